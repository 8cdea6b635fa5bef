// Input scripts: parsing with line numbers, frame-exact playback, expectations, recording.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scripts/input_script.h"
#include "engine/scripts/ui_dump.h"
#include "harness/harness.h"
#include "probe.h"
#include "ui_test_support.h"

using engine::ScriptPlayer;
using testing_support::Harness;

namespace {

// On a bad script the failure names the line first; std::get then throws bad_variant_access, so a
// test never goes on with a script that did not parse.
std::vector<engine::ScriptStep> parse(const std::string& text) {
  auto parsed = engine::parseInputScript(text);
  if (auto* e = std::get_if<engine::ScriptError>(&parsed)) ADD_FAILURE() << "line " << e->line << ": " << e->reason;
  return std::get<std::vector<engine::ScriptStep>>(parsed);
}

// Plays a script, one frame per call, and writes down which keys are held each frame.
std::vector<std::string> heldPerFrame(Harness& h, ScriptPlayer& player, const char* key, int frames) {
  std::vector<std::string> seen;
  for (int i = 0; i < frames; ++i) {
    // Finished and Failed both end the run, so the result can be shorter than the frames asked
    // for, and its length shows when the script ended.
    if (player.beforeFrame(h.engine()) != ScriptPlayer::Status::Continue) break;
    h.step();
    auto& in = h.engine().input();
    // Read after the step, when the events fed by beforeFrame have reached the input. "HP" is a
    // key that went down this frame, "H" one still held, "-R" one let go this frame, "-" one at
    // rest.
    seen.push_back(std::string(in.held(key) ? "H" : "-") + (in.pressed(key) ? "P" : "") +
                   (in.released(key) ? "R" : ""));
  }
  return seen;
}

}  // namespace

TEST(InputScript, MalformedLinesAreReportedWithTheirNumber) {
  struct Case {
    const char* script;
    // Counted from 1, with comments and blank lines included: "# fine", an empty line and "wait
    // -1" give 3.
    int line;
  };
  // Some values sit just past a limit: 4294967297 is 2^32 + 1 and would wrap to touch id 1,
  // -2147483649 is one below the smallest 32-bit id, and 1e39 is a fine double but too large for a
  // float.
  const Case cases[] = {
      {"wait 3\nwiat 2\n", 2},
      {"# fine\n\nwait -1\n", 3},
      {"key tap space\n", 1},
      {"key down\n", 1},
      {"touch down 1 10\n", 1},
      {"touch up\n", 1},
      {"mouse move 1 x\n", 1},
      {"click\n", 1},
      {"screenshot\n", 1},
      {"expect-store\n", 1},
      {"quit now\n", 1},
      {"wait 1\nwait 1\nmouse press 1 1\n", 3},
      // Only names of the key table; numbers decimal and finite; touch ids of 32 bits.
      {"wait 1\nkey press nosuchkey\n", 2},
      {"key down \xff\n", 1},
      {"key up SPACE\n", 1},
      {"mouse move nan 1\n", 1},
      {"mouse down 1 inf\n", 1},
      {"touch down 1 -inf 3\n", 1},
      {"touch move 1 0x1p3 2\n", 1},
      {"mouse up 1e39 1\n", 1},
      {"touch down 4294967297 1 1\n", 1},
      {"touch up -2147483649\n", 1},
      // A stick within -1 to 1 on both axes; a lost focus is the two words alone.
      {"stick 0.5\n", 1},
      {"wait 1\nstick 1.5 0\n", 2},
      {"stick 0 -1.01\n", 1},
      {"stick nan 0\n", 1},
      {"focus\n", 1},
      {"focus gained\n", 1},
      {"focus lost now\n", 1},
      // wait-for: a number of frames above 0, then a button text or #name.
      {"wait-for #Play\n", 1},
      {"wait 1\nwait-for 0 #Play\n", 2},
      {"wait-for 10\n", 1},
      {"wait-for x PLAY\n", 1},
  };
  for (const Case& c : cases) {
    auto parsed = engine::parseInputScript(c.script);
    // One bad line refuses the whole script: the result holds the error in place of the steps, so
    // the good lines before it cannot be played.
    ASSERT_TRUE(std::holds_alternative<engine::ScriptError>(parsed)) << c.script;
    EXPECT_EQ(std::get<engine::ScriptError>(parsed).line, c.line) << c.script;
  }
}

TEST(InputScript, EveryKeyOfTheTableAndOnlyThoseParse) {
  // A sample of the names: arrows, named keys, a function key, and both ends of the letters and
  // the digits. Names that must be refused, such as SPACE in capitals, are among the malformed
  // lines above.
  for (const char* name :
       {"up", "down", "left", "right", "space", "escape", "return", "backspace", "tab", "f11", "a", "z", "0", "9"}) {
    EXPECT_TRUE(std::holds_alternative<std::vector<engine::ScriptStep>>(
        engine::parseInputScript(std::string("key press ") + name + "\n")))
        << name;
  }
  // The edges of what still parses: 32-bit touch ids, decimal numbers in any form.
  EXPECT_TRUE(std::holds_alternative<std::vector<engine::ScriptStep>>(
      engine::parseInputScript("touch down 2147483647 1e2 -0.5\ntouch up -2147483648\n")));
}

TEST(InputScript, MessagesQuoteAtMost200BytesOfTheInput) {
  const std::string huge(10'000'000, 'x');  // NOLINT(bugprone-string-constructor): ten megabytes on purpose
  // The error must stay short however long the line is: the message gives the size of the name,
  // 10000000 bytes, instead of its whole text.
  auto parsed = engine::parseInputScript("key press " + huge + "\n");
  ASSERT_TRUE(std::holds_alternative<engine::ScriptError>(parsed));
  const std::string& reason = std::get<engine::ScriptError>(parsed).reason;
  EXPECT_LT(reason.size(), 300u) << reason.substr(0, 300);
  EXPECT_NE(reason.find("10000000 bytes"), std::string::npos) << reason.substr(0, 300);

  // The length is given because the text holds a zero byte, at which a plain C string would end:
  // four letters, the zero, 0xFF and the newline make 7.
  auto unknown = engine::parseInputScript(std::string("jump\0\xff\n", 7));
  ASSERT_TRUE(std::holds_alternative<engine::ScriptError>(unknown));
  // Bytes that do not print are spelled out, so the message holds a backslash and a 0, then a
  // backslash and xFF, and no raw zero byte that could cut it short.
  EXPECT_NE(std::get<engine::ScriptError>(unknown).reason.find("'jump\\0\\xFF'"), std::string::npos)
      << std::get<engine::ScriptError>(unknown).reason;
}

TEST(InputScript, KeysActExactlyOnTheFramesTheScriptSays) {
  Harness h(false);
  ScriptPlayer player(parse("key press space\nwait 2\nkey down space\nwait 3\nkey up space\nwait 2\n"), {});
  // The press is down on frame 0 and lets go by itself on frame 1, which together are the "wait
  // 2". The key down on frame 2 holds through its three frames, the key up shows on frame 5, and
  // frame 6 is idle. The script then ends, so 7 entries come back although 10 were allowed.
  EXPECT_EQ(heldPerFrame(h, player, "space", 10), (std::vector<std::string>{"HP", "-R", "HP", "H", "H", "-R", "-"}));
}

TEST(InputScript, AClickIsADownAndAnUpInOneFrameOnTheTargetsCentre) {
  Harness h(false);
  engine::ScriptHost host;
  host.findClickTarget = [](const std::string& text, bool byName) -> std::optional<engine::Vec2> {
    // The script writes the line break of a button's text as backslash n; the host must be asked
    // with a real newline, or this lookup finds nothing.
    if (!byName && text == "PLAY\nNOW") return engine::Vec2{100, 50};
    return std::nullopt;
  };
  ScriptPlayer player(parse("click PLAY\\nNOW\nclick #Nothing\n"), host);
  // A click takes a frame of its own: the player returns here and leaves the second click, which
  // will fail, for the next call.
  ASSERT_EQ(player.beforeFrame(h.engine()), ScriptPlayer::Status::Continue);
  h.step();
  EXPECT_TRUE(h.engine().input().mousePressed());
  EXPECT_TRUE(h.engine().input().mouseReleased()) << "the click lets go in its own frame";
  EXPECT_FALSE(h.engine().input().mouseHeld());
  EXPECT_EQ(h.engine().input().mousePosition(), (engine::Vec2{100, 50}));
  // The # asks for a control by name. A lookup that finds nothing fails the script, and the
  // message gives the name without the #.
  EXPECT_EQ(player.beforeFrame(h.engine()), ScriptPlayer::Status::Failed);
  EXPECT_EQ(player.message(), "line 2: no active, usable button or toggle named Nothing");
}

TEST(InputScript, ClicksOnConsecutiveFramesEachLandOnTheirOwnButton) {
  UiScreen screen;
  Calls a, b;
  screen.button("A", {0, 0}).onClick.push_back(a.listener());
  screen.button("B", {400, 0}).onClick.push_back(b.listener());
  screen.h.step();
  engine::ScriptHost host;
  // Answers from the live world at the moment of the click, not from positions noted earlier. All
  // clicks here go by name, so a lookup by text finds nothing.
  host.findClickTarget = [&screen](const std::string& text, bool byName) -> std::optional<engine::Vec2> {
    auto target = byName ? engine::findControlByName(screen.h.world(), text) : std::nullopt;
    if (!target) return std::nullopt;
    return target->centre;
  };
  ScriptPlayer player(parse("click #A\nclick #B\nclick #A\nclick #A\n"), host);
  // Running totals of calls for A and B after each frame. The last two clicks hit A on frames that
  // follow each other and must count twice, from 2 to 3, not merge into one long press.
  const std::vector<std::pair<int, int>> expected = {{1, 0}, {1, 1}, {2, 1}, {3, 1}};
  for (std::size_t frame = 0; frame < expected.size(); ++frame) {
    ASSERT_EQ(player.beforeFrame(screen.h.engine()), ScriptPlayer::Status::Continue) << player.message();
    screen.h.step();
    EXPECT_EQ(std::make_pair(a.n, b.n), expected[frame]) << "after frame " << frame + 1;
  }
  EXPECT_EQ(player.beforeFrame(screen.h.engine()), ScriptPlayer::Status::Finished);
  // One more frame after the script's end, to catch a click that was put off instead of delivered
  // in its own frame.
  screen.h.step();
  EXPECT_EQ(std::make_pair(a.n, b.n), std::make_pair(3, 1)) << "nothing is left to land later";
}

// wait-for lets frames run until its control shows, and the next step acts before the frame that
// first finds it; a control that never comes fails the script after the frames it was given.
TEST(InputScript, WaitForRunsFramesUntilItsControlShowsOrFailsAfterItsFrames) {
  Harness h(false);
  int frame = 0;
  engine::ScriptHost host;
  // Holds frame by reference, so the answer changes as the loop below counts on: Later exists from
  // frame 3, SOON from frame 1.
  host.findClickTarget = [&frame](const std::string& text, bool byName) -> std::optional<engine::Vec2> {
    if (byName && text == "Later" && frame >= 3) return engine::Vec2{10, 20};
    if (!byName && text == "SOON" && frame >= 1) return engine::Vec2{30, 40};
    return std::nullopt;
  };
  ScriptPlayer player(parse("wait-for 5 #Later\nkey press space\nwait-for 1 SOON\nwait-for 2 #Never\n"), host);
  std::vector<std::string> seen;
  // The bound of 10 only keeps a wait that does not end from hanging the test; reaching it would
  // fail the check that frame is 5.
  for (; frame < 10; ++frame) {
    const ScriptPlayer::Status status = player.beforeFrame(h.engine());
    if (status != ScriptPlayer::Status::Continue) {
      EXPECT_EQ(status, ScriptPlayer::Status::Failed);
      break;
    }
    h.step();
    seen.emplace_back(h.engine().input().pressed("space") ? "P" : "-");
  }
  // Frames 0-2 wait for Later; the press acts before frame 3, SOON is there already, and #Never
  // is given frames 3 and 4: the check before frame 5 fails.
  EXPECT_EQ(seen, (std::vector<std::string>{"-", "-", "-", "P", "-"}));
  EXPECT_EQ(frame, 5);
  EXPECT_EQ(player.message(), "line 4: no active, usable button or toggle named Never after 2 frames");
}

TEST(InputScript, AScriptsClickIsRecordedAsAOneFrameClick) {
  std::string recorded;
  Harness h(false);
  engine::InputRecorder recorder([&](const std::string& line) { recorded += line + "\n"; });
  h.engine().input().setRecorder(&recorder);
  // Fed straight to the input, as no script plays here: the recorder listens to the input itself,
  // so the source of a click does not matter to it.
  h.engine().input().mouseClick({100, 50});
  h.step();
  // No wait line follows, although a frame has run: waits are written when the next event comes or
  // when the recorder is finished, and neither happens here.
  EXPECT_EQ(recorded, "mouse click 100 50\n");
  const auto steps = parse(recorded);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].kind, engine::ScriptStep::Kind::MouseClick);
  EXPECT_EQ(steps[0].position, (engine::Vec2{100, 50}));
}

TEST(InputScript, ExpectStoreComparesWithTheDumpForm) {
  Harness h(false);
  h.store().setInt("Coins", 70);
  h.store().setFloat("Music", 0.5f);
  h.store().setString("Levels3", "1/2/");
  // The values are compared as text in the form of the dump, so one step serves an int, a float
  // and a string without naming the kind.
  ScriptPlayer ok(parse("expect-store Coins 70\nexpect-store Music 0.5\nexpect-store Levels3 1/2/\nquit\n"), {});
  EXPECT_EQ(ok.beforeFrame(h.engine()), ScriptPlayer::Status::Finished) << ok.message();

  ScriptPlayer wrong(parse("wait 1\nexpect-store Coins 71\n"), {});
  EXPECT_EQ(wrong.beforeFrame(h.engine()), ScriptPlayer::Status::Continue);
  // No frame is stepped between the two calls: a wait counts the calls of beforeFrame, so the
  // second one already reaches the check.
  EXPECT_EQ(wrong.beforeFrame(h.engine()), ScriptPlayer::Status::Failed);
  EXPECT_EQ(wrong.message(), "line 2: expected Coins to be 71, but it is 70");
  // A missing key is not taken for 0, and the message says that it is not stored.
  ScriptPlayer absent(parse("expect-store Score 0\n"), {});
  EXPECT_EQ(absent.beforeFrame(h.engine()), ScriptPlayer::Status::Failed);
  EXPECT_EQ(absent.message(), "line 1: expected Score to be 0, but it is not stored");
}

// Every step that writes a file asks the host where it goes, and a refusal stops the script
// with the host's reason before anything is written.
TEST(InputScript, TheHostPlacesOrRefusesEveryFileAStepWrites) {
  const std::filesystem::path folder = testing::TempDir() + "script_files_placed";
  // Clears what an earlier run that broke off may have left, since an old file would pass the
  // check that the step wrote one.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const std::string step : {"screenshot", "dump-store", "dump-scene", "dump-ui"}) {
    SCOPED_TRACE(step);
    Harness h(false);
    std::vector<std::string> shots;
    engine::ScriptHost host;
    // Only notes the path it is given; the player leaves the writing of the picture to the host.
    host.screenshot = [&shots](const std::string& file) {
      shots.push_back(file);
      return true;
    };
    host.uiDump = [] { return std::string("ui\n"); };
    // Changes the path in place and returns an empty string to allow it; any other text is the
    // reason for the refusal.
    host.placeFile = [&folder](std::string& file) -> std::string {
      if (file.rfind("store/", 0) == 0) return "the store's folder takes no script files";
      file = (folder / file).string();
      return "";
    };
    // Two steps of the same kind: the first is allowed and moved into the folder, the second is
    // refused. Both run in one call, so the first file is already written when the script fails.
    ScriptPlayer player(parse(step + " " + step + ".out\n" + step + " store/store.sqlite3-wal\n"), host);
    EXPECT_EQ(player.beforeFrame(h.engine()), ScriptPlayer::Status::Failed);
    EXPECT_EQ(player.message(),
              "line 2: cannot write store/store.sqlite3-wal: the store's folder takes no script files");
    const std::string placed = (folder / (step + ".out")).string();
    if (step == "screenshot") {
      // A single entry shows two things: the host got the placed path and not the script's own,
      // and the refused file did not reach it.
      EXPECT_EQ(shots, std::vector<std::string>{placed});
    } else {
      EXPECT_TRUE(std::filesystem::is_regular_file(placed));
      EXPECT_FALSE(std::filesystem::exists(step + ".out")) << "written where the script named it";
    }
  }
  std::filesystem::remove_all(folder);
}

TEST(InputScript, ARecordingPlaysBackTheSameInput) {
  // Record a session fed by hand, then play the recording into a fresh engine: keys, touches,
  // the stick, a lost focus and the frames after the last event, all on the same frames.
  std::string recorded;
  std::vector<std::string> live;
  // One line per frame to compare live play with the replay. Only the horizontal axis is in it;
  // the stick's vertical value is checked through the recorded text alone.
  auto state = [](const engine::Input& in) {
    return std::string(in.held("left") ? "L" : "-") + std::to_string(in.touches().size()) + " " +
           std::to_string(in.axis("Horizontal")) + (in.focusLost() ? " lost" : "");
  };
  {
    Harness h(false);
    engine::InputRecorder recorder([&](const std::string& line) { recorded += line + "\n"; });
    h.engine().input().setRecorder(&recorder);
    auto& in = h.engine().input();
    for (int frame = 0; frame < 12; ++frame) {
      if (frame == 1) in.keyDown("left");
      if (frame == 2) in.setStick({0.3f, -0.25f});
      if (frame == 3) in.setStick({0.3f, -0.25f});  // no change: nothing recorded
      if (frame == 4) in.touchDown(3, {10, 20});
      if (frame == 6) in.keyUp("left");
      if (frame == 7) in.touchUp(3);
      if (frame == 8) in.loseFocus();
      if (frame == 9) in.setStick({});
      h.step();
      live.push_back(state(in));
    }
    // Writes the frames since the last event, here the closing "wait 3" for frames 9 to 11.
    // Without it the replay would end too early.
    recorder.finish();
    // The recorder is declared after the harness and so is destroyed first; the input must drop
    // its pointer before that.
    h.engine().input().setRecorder(nullptr);
  }
  // Each wait is the distance between two events: the key goes down before frame 1, hence "wait 1"
  // first, and the touch comes two frames after the stick, hence "wait 2". All waits add up to the
  // 12 frames played.
  EXPECT_EQ(recorded,
            "wait 1\nkey down left\nwait 1\nstick 0.3 -0.25\nwait 2\ntouch down 3 10 20\nwait 2\nkey up left\n"
            "wait 1\ntouch up 3\nwait 1\nfocus lost\nwait 1\nstick 0 0\nwait 3\n");

  Harness h(false);
  ScriptPlayer player(parse(recorded), {});
  std::vector<std::string> replayed;
  for (int frame = 0; frame < 12; ++frame) {
    ASSERT_EQ(player.beforeFrame(h.engine()), ScriptPlayer::Status::Continue) << frame;
    h.step();
    replayed.push_back(state(h.engine().input()));
  }
  EXPECT_EQ(player.beforeFrame(h.engine()), ScriptPlayer::Status::Finished) << "no frame more than recorded";
  EXPECT_EQ(replayed, live);
}

TEST(InputScript, StepsLeftCountWhatARunEndedBeforeAndWhichOfThemAreChecks) {
  struct Case {
    const char* script;
    int frames;  // frames played before the run ends
    // What is still to run when the play stops, and how many of those steps are checks.
    std::size_t steps, checks;
  };
  // In the first case the run stops inside "wait 2". That wait no longer counts, which leaves 5
  // steps; expect-store, screenshot and dump-ui are the 3 checks, as a step that writes a file for
  // the test counts as one.
  const Case cases[] = {
      {"wait 2\nkey press a\nexpect-store Coins 1\nscreenshot x.png\ndump-ui u.txt\nwait 5\n", 1, 5, 3},
      {"wait 2\nkey press a\nwait 3\nmouse click 1 1\n", 1, 3, 0},
      {"wait 1\ndump-store s.txt\ndump-scene c.txt\n", 1, 2, 2},
      {"wait 1\nset-store Coins int 5\n", 1, 1, 0},       // a write the script makes, not one it checks
      {"wait 1\nquit\nexpect-store Coins 1\n", 3, 0, 0},  // quit ends the script
      {"wait 1\nkey press a\n", 5, 0, 0},                 // played to the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Harness h(false);
    // An empty host is enough, because each case with a screenshot or a dump stops before reaching
    // it.
    ScriptPlayer player(parse(c.script), {});
    for (int frame = 0; frame < c.frames; ++frame) {
      // Scripts shorter than their frames end here, such as the one with quit, whose later
      // expect-store must not count as left.
      if (player.beforeFrame(h.engine()) != ScriptPlayer::Status::Continue) break;
      h.step();
    }
    EXPECT_EQ(player.stepsLeft(), c.steps);
    EXPECT_EQ(player.checksLeft(), c.checks);
  }
}
