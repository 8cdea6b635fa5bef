// The run log's bytes: a log reads back as written, every rule of its reader refuses what it says
// with the offset of the fault, and the pieces under it (packing, base64, SHA-256, the seed, the
// display name, the JSON fields the game reads) keep their promises.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "online/base64.h"
#include "online/byte_packing.h"
#include "online/json_fields.h"
#include "online/player_identity.h"
#include "online/run_log.h"
#include "online/sha256.h"

using online::RunEvent;
using online::RunLog;

namespace {

// Builds a log that fills the start, every input kind used below and the three non-input event
// kinds, so that a field lost by the writer or reader shows up in the equality check of
// ReadsBackExactlyAsWritten. Several values sit right at an accepted edge: level 15, four stars
// and four battle starts pass here, while RefusesWhatItsRulesSay shows 16, 5 and 5 refused.
RunLog sampleLog() {
  RunLog log;
  log.start.set = 1;
  log.start.level = 15;
  log.start.seed = 0xFEDCBA9876543210ull;
  log.start.moveSpeed = 10, log.start.lifes = 3, log.start.powerupChance = 7, log.start.stars = 4;
  log.start.kaska = 5, log.start.bomba = 999999, log.start.lives = 3;
  log.start.score = 12345.5f;
  log.start.waveTimer = 17;
  log.start.adsShown = 4;
  log.start.offline = true;
  log.start.ads = online::RunAds::Skipped;
  log.start.screenWidth = 1280, log.start.screenHeight = 720;
  log.start.stepClock = 0.0123456789;
  log.start.timeScale = 0;
  // Held keys must be listed in increasing order or the reader refuses the log; left comes before
  // space.
  log.start.input.held = {"left", "space"};
  // A negative touch id has to survive the trip as well.
  log.start.input.touches = {{-3, {10.5f, 20.25f}, engine::TouchPhase::Moved}};
  log.start.input.stick = {0.5f, -1};
  log.start.input.mouse = {640, 360};
  log.start.input.mouseHeld = true;
  log.start.input.mousePresent = true;
  log.start.input.pending = {{engine::InputEvent::MouseUp, {}, 0, {640, 360}}};
  // Leaves the event's kind at its default and fills only the input part; the stick, click and
  // screen events below name their kind themselves.
  auto input = [](engine::InputEvent::Kind kind, std::string key = {}, int id = 0, engine::Vec2 p = {}) {
    RunEvent e;
    e.input = {kind, std::move(key), id, p};
    return e;
  };
  // Fourteen events in the order they happened. They carry no frame number: a frame only says how
  // many of them it takes from the front of what is left, so the counts set below must add up to
  // fourteen.
  log.events = {input(engine::InputEvent::KeyDown, "up"),
                input(engine::InputEvent::KeyUp, "rb"),
                input(engine::InputEvent::TouchDown, {}, 7, {1, 2}),
                input(engine::InputEvent::TouchMove, {}, 7, {3, 4}),
                input(engine::InputEvent::TouchUp, {}, 7),
                input(engine::InputEvent::MouseMove, {}, 0, {5, 6}),
                input(engine::InputEvent::MouseDown, {}, 0, {5, 6}),
                input(engine::InputEvent::MouseUp, {}, 0, {5, 6}),
                input(engine::InputEvent::MouseClick, {}, 0, {7, 8}),
                input(engine::InputEvent::Text, "ü é"),
                input(engine::InputEvent::FocusLost),
                RunEvent{RunEvent::Kind::Stick, {}, {0.25f, 0.75f}, {}},
                RunEvent{RunEvent::Kind::Click, {}, {}, "Kaska"},
                RunEvent{RunEvent::Kind::Screen, {}, {800, 600}, {}}};
  // Frames: a long run of equal steps, the events spread over a few, a change of step.
  for (int i = 0; i < 500; ++i) log.frames.push_back({1.0f / 144, 0});
  // Frame 10 takes the two key events, frame 11 the next eleven from the first touch to the click,
  // and frame 499 the screen change: 2 + 11 + 1 = 14.
  log.frames[10].events = 2;
  log.frames[11].events = 11;
  log.frames[499].events = 1;
  // A step of 0.1 is still accepted, where 0.2 is refused, and so is a frame of no time at all.
  log.frames.push_back({0.1f, 0});
  log.frames.push_back({0, 0});
  return log;
}

// The plain bytes of a log, for tests that patch them by offset. If unpacking failed, std::get
// would throw and end the test.
std::string unpacked(const RunLog& log) {
  return std::get<std::string>(online::unpack(online::encodeRunLog(log), online::kMaxUnpackedBytes));
}

// The reader's reason for refusing these packed bytes, or an empty string if it accepts them, so
// one comparison serves both outcomes.
std::string error(std::string_view packed) {
  auto parsed = online::parseRunLog(packed);
  if (auto* e = std::get_if<online::RunLogError>(&parsed)) return e->reason;
  return "";
}

// Offsets of the start's fields in the unpacked bytes of a log with nothing held or waiting.
constexpr std::size_t kAtSet = 5, kAtLevel = 6, kAtSeed = 7, kAtMoveSpeed = 15;

}  // namespace

TEST(RunLog, ReadsBackExactlyAsWritten) {
  const RunLog log = sampleLog();
  auto parsed = online::parseRunLog(online::encodeRunLog(log));
  // The message after the assertion is evaluated only when the check fails, so the std::get of the
  // error cannot throw on a log that was read well.
  ASSERT_TRUE(std::holds_alternative<RunLog>(parsed)) << std::get<online::RunLogError>(parsed).reason;
  EXPECT_EQ(std::get<RunLog>(parsed), log);
  // About 3.472 s from the equal steps plus 0.1 s. The steps are floats, hence a tolerance instead
  // of equality.
  EXPECT_NEAR(log.gameSeconds(), 500.0 / 144 + 0.1, 1e-6);
  // 500 frames of one step and three frames with events cost a few bytes, not one per frame.
  EXPECT_LT(online::encodeRunLog(log).size(), 200u);
}

// Every case starts from something valid and spoils one thing, then compares the exact text of the
// reason. A new rule needs a case here, and a reworded reason needs its text changed here too.
TEST(RunLog, RefusesWhatItsRulesSay) {
  RunLog plain;
  plain.frames = {{1.0f / 60, 0}};
  // The unpacked bytes of the smallest log used here: a start left at its defaults and a single
  // frame.
  const std::string good = unpacked(plain);
  // Overwrites bytes in place. As many bytes go out as come in, so the fields behind the patch
  // keep their offsets.
  auto with = [&](std::size_t at, const std::string& bytes) {
    std::string s = good;
    s.replace(at, bytes.size(), bytes);
    return online::pack(s);
  };
  // Adds operations behind a log that is already complete, so the reader gets through the start
  // and the first frame before it meets the fault.
  auto appended = [&](const std::string& tail) { return online::pack(good + tail); };
  // Spoils a field before encoding. This works because the writer does not check ranges; if it
  // began to, these cases would no longer reach the reader.
  auto logWith = [](auto change) {
    RunLog log;
    log.frames = {{1.0f / 60, 0}};
    change(log);
    return online::encodeRunLog(log);
  };
  // The four bytes of a float that is not a number, copied as memory holds them, to be placed
  // where a frame step is expected.
  const std::string nan = [] {
    const float f = std::numeric_limits<float>::quiet_NaN();
    std::string s(4, '\0');
    std::memcpy(s.data(), &f, 4);
    return s;
  }();
  struct Case {
    std::string packed;
    const char* reason;
  };
  // Byte strings with a zero inside are given an explicit length, since a string built from a bare
  // literal would stop at the first zero. The last two cases skip pack, so the fault lies in the
  // packing itself and its reason arrives with the prefix "packing: ".
  const Case cases[] = {
      {online::pack("TWRX\x01"), "not a run log"},
      {online::pack(std::string("TWRL\x02", 5)), "a run log of another version"},
      {online::pack(good.substr(0, 12)), "seed cut short"},
      {with(kAtSet, "\x02"), "level set out of range"},
      {with(kAtLevel, "\x2E"), "level out of range"},  // classic 46
      {logWith([](RunLog& l) { l.start.set = 1, l.start.level = 16; }), "level out of range"},
      {with(kAtMoveSpeed, "\x0B"), "MoveSpeed out of range"},
      {logWith([](RunLog& l) { l.start.stars = 5; }), "Stars out of range"},
      {logWith([](RunLog& l) { l.start.bomba = online::kMaxStock + 1; }), "stock out of range"},
      {logWith([](RunLog& l) { l.start.lives = 11; }), "spare lives out of range"},
      {logWith([](RunLog& l) { l.start.score = -1; }), "stored score out of range"},
      {logWith([](RunLog& l) { l.start.adsShown = 5; }), "battle starts out of range"},
      {logWith([](RunLog& l) { l.start.screenWidth = 16385; }), "screen width out of range"},
      {logWith([](RunLog& l) { l.start.stepClock = 0.03; }), "step clock out of range"},
      {logWith([](RunLog& l) { l.start.timeScale = 2; }), "time scale out of range"},
      {logWith([](RunLog& l) {
         l.start.input.held = {"up", "left", "down"};
       }),
       "held keys not in increasing order"},
      {logWith([](RunLog& l) { l.start.input.touches.assign(17, {}); }), "touches out of range"},
      {logWith([](RunLog& l) {
         l.start.input.stick = {1.5f, 0};
       }),
       "stick out of range"},
      {logWith([](RunLog& l) {
         l.start.input.mouse = {1e6f, 0};
       }),
       "mouse position out of range"},
      {logWith([](RunLog& l) { l.frames[0].step = 0.2f; }), "step out of range"},
      {appended("\xC1" + nan + "\x80"), "step not a finite number"},
      {appended("\xFF"), "unknown operation 255"},
      {appended("\x31"), "unknown key index 49"},
      {appended(std::string(1, '\0')), "events after the last frame"},
      {appended(std::string("\xC8\x00\x80", 3)), "typed text empty or longer than 256 bytes"},
      {appended("\xC8\x01\xFF\x80"), "typed text not UTF-8"},
      {appended("\xCB\x01\x07\x80"), "click name not printable ASCII"},
      {appended("\xC2\xFE\xFF\xFF\xFF\x3F"), "touch id beyond 32 bits"},
      {appended(std::string("\xC0\x80\x00", 3)), "frame count not in its shortest form"},
      {appended("\xC0\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F"), "frame count beyond 64 bits"},
      {appended("\xC0\xC1\xEE\x6D"), "more than 1800000 frames"},
      {appended("\xC1\xCD\xCC\xCC\x3D\xC0\xA0\x8D\x06"), "longer than 30 minutes of battle"},  // 0.1 s x 18,080
      {appended(std::string(257, '\x04') + "\x80"), "more than 256 events in one frame"},
      {online::pack(good.substr(0, good.size() - 1)), "no frame"},
      {online::pack(good.substr(0, good.size() - 6) + "\x80"), "a frame before the first step"},
      {std::string("\x05TWRL", 5), "packing: literal bytes cut short"},
      {std::string("\x80\x01", 2), "packing: copy from before the start"},
  };
  for (const Case& c : cases) EXPECT_EQ(error(c.packed), c.reason) << c.reason;
  // The unspoiled log must pass, otherwise the refusals above could come from the base log and not
  // from the change.
  EXPECT_EQ(error(online::encodeRunLog(plain)), "");
}

TEST(RunLog, PackingRoundTripsAndRefusesBadCopies) {
  const std::string text = std::string(1000, 'a') + "abcabcabc" + std::string("\x00\xFF", 2) + "tail";
  const std::string packed = online::pack(text);
  // The text is 1,015 bytes long, so this holds only if the repeats are stored as copies.
  EXPECT_LT(packed.size(), 40u);
  // A limit of exactly the unpacked size is enough; one byte less is refused on the next line.
  EXPECT_EQ(std::get<std::string>(online::unpack(packed, text.size())), text);
  EXPECT_EQ(std::get<online::UnpackError>(online::unpack(packed, text.size() - 1)).reason,
            "unpacks to more than the limit");
  // The literal is split after \x00 because a hex escape takes in every hex digit that follows,
  // and the letter a is one: joined, the two characters would become a single byte 0x0A.
  EXPECT_EQ(std::get<online::UnpackError>(online::unpack(std::string("\x00"
                                                                     "a\x80\x00",
                                                                     4),
                                                         99))
                .reason,
            "copy from before the start");
  // The same beginning, but the bytes end right after 0x80, where the distance should follow.
  EXPECT_EQ(std::get<online::UnpackError>(online::unpack(std::string("\x00"
                                                                     "a\x80",
                                                                     3),
                                                         99))
                .reason,
            "copy distance cut short");
  // The distance is spelled in two bytes where one would do. Such a spelling is refused, so a
  // distance has just one valid form.
  EXPECT_EQ(std::get<online::UnpackError>(online::unpack(std::string("\x00"
                                                                     "a\x80\x81\x00",
                                                                     5),
                                                         99))
                .reason,
            "copy distance not in its shortest form");
  // Empty input is valid and unpacks to nothing, even with a limit of zero.
  EXPECT_EQ(std::get<std::string>(online::unpack("", 0)), "");
}

TEST(RunLog, Base64Sha256AndSeeds) {
  EXPECT_EQ(online::base64Encode("foobar"), "Zm9vYmFy");
  EXPECT_EQ(online::base64Encode("fo"), "Zm8=");
  EXPECT_EQ(online::base64Decode("Zm8=").value_or("?"), "fo");
  // In turn: padding missing, a character after the padding, leftover bits not zero, a character
  // outside the alphabet, and padding in the middle. In Zm9= the 9 stands for 61, binary 111101,
  // whose last two bits belong to no byte and must be zero; the 8 of Zm8= is 60, binary 111100,
  // and passes.
  for (const char* bad : {"Zm8", "Zm=8", "Zm9=", "Z!8=", "Zg==Zg=="}) EXPECT_FALSE(online::base64Decode(bad)) << bad;
  EXPECT_EQ(online::sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(online::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // A million bytes are exactly 15,625 blocks of 64, so the padding needs a block of its own.
  EXPECT_EQ(online::sha256Hex(std::string(1000000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
  // With 56 bytes, the end mark and the eight-byte length no longer fit into the first block (56 +
  // 1 + 8 = 65), so the padding runs over into a second.
  EXPECT_EQ(online::sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  const std::string a = online::freshToken(), b = online::freshToken();
  EXPECT_TRUE(online::isTokenText(a));
  EXPECT_NE(a, b);
  // Changing only the first token changes the seed, and the same pair gives the same seed again.
  EXPECT_NE(online::battleSeed(a, b), online::battleSeed(b, b));
  EXPECT_EQ(online::battleSeed(a, b), online::battleSeed(a, b));
}

TEST(RunLog, DisplayNamesAndJsonFields) {
  struct Name {
    const char* typed;
    const char* kept;  // nullptr: refused
  };
  // Length counts characters, not bytes: the five Japanese characters take 15 bytes and pass,
  // while 17 ASCII characters are refused. Outer spaces are trimmed first, so a name of spaces
  // counts as empty. The last row holds a control character in two-byte form, two marks that
  // change text direction, and a byte that is not UTF-8.
  const Name names[] = {
      {"  Ada  ", "Ada"},        {"Żółw żwawy", "Żółw żwawy"},   {"戦車の名手", "戦車の名手"}, {"", nullptr},
      {"   ", nullptr},          {"0123456789abcdefg", nullptr}, {"tab\there", nullptr},       {"bell\x07", nullptr},
      {"\xC2\x85next", nullptr}, {"evil\u202Eeman", nullptr},    {"iso\u2067late", nullptr},   {"\xFF", nullptr}};
  for (const Name& n : names) {
    const auto kept = online::displayName(n.typed);
    if (n.kept)
      EXPECT_EQ(kept.value_or("?"), n.kept) << n.typed;
    else
      EXPECT_FALSE(kept) << n.typed;
  }
  // The nested object has an id of its own ahead of the outer one, so a plain search for the key
  // would return "no". The reader has to skip whole values, including lists with objects inside.
  const std::string answer = R"({"nested":{"id":"no"},"list":[1,"x",{"a":[]}],"id":"a\"b\u00e9","rank":12})";
  EXPECT_EQ(online::jsonString(answer, "id").value_or("?"), "a\"b\xC3\xA9");
  EXPECT_EQ(online::jsonInteger(answer, "rank").value_or(-1), 12);
  // A field of another type counts as absent and is not converted.
  EXPECT_FALSE(online::jsonInteger(answer, "id"));
  EXPECT_FALSE(online::jsonString(answer, "missing"));
  EXPECT_FALSE(online::jsonString(R"({"id":"unterminated)", "id"));
  // Here id is a list element followed by a string, not a key, so nothing is found.
  EXPECT_FALSE(online::jsonString(R"(["id","x"])", "id"));
  EXPECT_EQ(online::jsonQuoted("a\"\\\n"), "\"a\\\"\\\\\\u000a\"");
}
