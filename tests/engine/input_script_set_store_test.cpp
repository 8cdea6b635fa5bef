// The script step that sets up a stored value: each kind written as its kind, a bad value or
// kind reported with its line before any frame runs.
#include <gtest/gtest.h>

#include <variant>

#include "engine/scripts/input_script.h"
#include "harness/harness.h"

using engine::ScriptPlayer;
using testing_support::Harness;

TEST(InputScriptSetStore, WritesEachKindAndRefusesBadValues) {
  Harness h(false);
  // A string value is the rest of its line, inner space included, so Levels2 becomes "1/2/ 3";
  // with nothing after the kind, PlayerName is stored empty.
  auto parsed = engine::parseInputScript(
      "set-store Coins int -40\nset-store Music float 0.25\nset-store Levels2 string 1/2/ 3\n"
      "set-store PlayerName string\nexpect-store Coins -40\nquit\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<engine::ScriptStep>>(parsed));
  ScriptPlayer player(std::get<std::vector<engine::ScriptStep>>(parsed), {});
  // None of these steps waits, so a single call runs them all up to quit, without a frame.
  EXPECT_EQ(player.beforeFrame(h.engine()), ScriptPlayer::Status::Finished) << player.message();
  EXPECT_EQ(h.store().getInt("Coins"), -40);
  EXPECT_EQ(h.store().getFloat("Music"), 0.25f);
  EXPECT_EQ(h.store().getString("Levels2"), "1/2/ 3");
  // Tells a stored empty string from a key that was not written at all.
  EXPECT_TRUE(h.store().hasKey("PlayerName"));
  EXPECT_EQ(h.store().getString("PlayerName"), "");

  // In order: no kind, no value, a fraction for an int, 2^32 (too big for 32 bits), a word for a
  // float, an unknown kind.
  const char* bad[] = {"set-store Coins\n",         "set-store Coins int\n",
                       "set-store Coins int 1.5\n", "set-store Coins int 4294967296\n",
                       "set-store Music float x\n", "set-store Coins long 1\n"};
  for (const char* script : bad) {
    auto result = engine::parseInputScript(std::string("wait 1\n") + script);
    ASSERT_TRUE(std::holds_alternative<engine::ScriptError>(result)) << script;
    EXPECT_EQ(std::get<engine::ScriptError>(result).line, 2) << script;
  }
}
