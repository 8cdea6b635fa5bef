// The text step of input scripts: what it types, its escapes and bad forms, and recorded typing
// that plays back byte for byte on the frame it was typed.
#include <gtest/gtest.h>

#include "engine/scripts/input_script.h"
#include "harness/harness.h"

using engine::ScriptPlayer;
using testing_support::Harness;

TEST(InputScriptText, TheRestOfTheLineIsTypedWithItsEscapes) {
  struct Case {
    const char* line;
    // A std::string, as one case types a zero byte that a C string could not hold.
    std::string typed;
  };
  // Backslashes are doubled for C++, so \\x20 here is \x20 in the script. Blanks before the step
  // and the one character after its name are not typed, a # does not start a comment here, and the
  // carriage return of a Windows line end is dropped.
  const Case cases[] = {
      {"text hello", "hello"},
      {"text two  spaces inside", "two  spaces inside"},
      {"  text\tafter a tab", "after a tab"},
      {"text Zoë 東京", "Zoë 東京"},
      {"text back\\\\slash", "back\\slash"},
      {"text \\x20edges\\x20", " edges "},
      {"text \\xFF\\x00", std::string("\xFF\x00", 2)},
      {"text #not a comment", "#not a comment"},
      {"text crlf\r", "crlf"},
  };
  for (const Case& c : cases) {
    auto parsed = engine::parseInputScript(std::string("wait 1\n") + c.line + "\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<engine::ScriptStep>>(parsed)) << c.line;
    const auto& steps = std::get<std::vector<engine::ScriptStep>>(parsed);
    ASSERT_EQ(steps.size(), 2u) << c.line;
    EXPECT_EQ(steps[1].kind, engine::ScriptStep::Kind::Text) << c.line;
    EXPECT_EQ(steps[1].text, c.typed) << c.line;
  }

  // Nothing to type, twice; an unknown escape; one hex digit where two are needed; digits that are
  // not hex; and a backslash with nothing after it.
  const char* bad[] = {"text", "text ", "text a\\qb", "text \\x4", "text \\xZZ", "text end\\"};
  for (const char* line : bad) {
    auto parsed = engine::parseInputScript(std::string("wait 1\n") + line + "\n");
    ASSERT_TRUE(std::holds_alternative<engine::ScriptError>(parsed)) << line;
    EXPECT_EQ(std::get<engine::ScriptError>(parsed).line, 2) << line;
  }
}

TEST(InputScriptText, RecordedTypingPlaysBackExactly) {
  // Hard cases for the escapes: spaces at the edges, control bytes, 0xC3 followed by a byte that
  // cannot continue it in UTF-8, and a typed backslash with x41, which must not come back as the
  // letter A.
  const std::vector<std::string> typed = {
      "plain", " edge spaces ", "back\\slash", "Zoë 東京😀", std::string("ctl\x01\x7F", 5), "bad\xC3(", "\\x41"};
  std::string recorded;
  std::vector<std::string> live;
  {
    Harness h(false);
    engine::InputRecorder recorder([&](const std::string& line) { recorded += line + "\n"; });
    auto& in = h.engine().input();
    in.setRecorder(&recorder);
    for (std::size_t frame = 0; frame < typed.size() * 2; ++frame) {
      // Types on odd frames only: entry 0 on frame 1, entry 6 on frame 13. The idle frames between
      // make the recording depend on its waits.
      if (frame % 2 == 1) in.textInput(typed[frame / 2]);
      h.step();
      live.push_back(in.typedText());
    }
    in.setRecorder(nullptr);
  }
  auto parsed = engine::parseInputScript(recorded);
  ASSERT_TRUE(std::holds_alternative<std::vector<engine::ScriptStep>>(parsed)) << recorded;

  Harness h(false);
  ScriptPlayer player(std::get<std::vector<engine::ScriptStep>>(std::move(parsed)), {});
  std::vector<std::string> replayed;
  // Runs for the live number of frames and ignores the player's status, so the text typed on the
  // last frame is still stepped and compared.
  for (std::size_t frame = 0; frame < live.size(); ++frame) {
    player.beforeFrame(h.engine());
    h.step();
    replayed.push_back(h.engine().input().typedText());
  }
  EXPECT_EQ(replayed, live) << recorded;
}
