// The leaderboard panel: identifier tables, the choice by level set, and the rank label.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/scene_numbers.h"
#include "engine/ui/ui_label.h"
#include "harness/harness.h"
#include "levels/classic_levels.h"
#include "levels/levels.h"
#include "online/leaderboard_ids.h"
#include "online/ui_leaderboard.h"
#include "online/ui_leaderboard_google_id.h"
#include "text/language.h"

using testing_support::Harness;

namespace {

// Sets up one stored choice of level and language for the leaderboard components. The two flags
// are statics that outlive a Panel, so the constructor sets both each time. The label pointer
// stays null until open() has run.
struct Panel {
  Harness h;
  engine::UiLabel* rank = nullptr;
  Panel(int classicFlag, int newFlag, int level, const char* language = "EN") {
    h.store().setString("LoadLanguage", language);
    h.store().setInt("LevelToLoad", level);
    levels::ClassicLevels::classiclevelload = classicFlag;
    levels::Levels::newlevelload = newFlag;
    h.load(core::Menu);  // a scene with the text library
  }
  online::UI_leaderboard& open() {
    engine::Object& panel = h.world().create("Leaderboard");
    engine::Object& area = h.world().create("TextRankScore", &panel);
    // The area starts out hidden, so a test that finds it active knows the component switched it
    // on.
    area.setActive(false);
    rank = &h.world().create("RankText", &area).add<engine::UiLabel>();
    auto& board = panel.add<online::UI_leaderboard>(&area, rank);
    // Tests read the identifier and the label after this step, when the component has had its
    // first run.
    h.step();
    return board;
  }
};

}  // namespace

TEST(Leaderboard, SixtyIdentifiersOfEighteenCharactersAllDifferent) {
  EXPECT_EQ(online::kClassicLeaderboards[0], "000");
  EXPECT_EQ(online::kNewLeaderboards[0], "000");
  std::set<std::string_view> seen;
  // Index 0 holds the placeholder "000", so counting starts at 1 and a level number is its own
  // index. The set drops duplicates: a repeated identifier would bring the total below 60.
  for (std::size_t i = 1; i < online::kClassicLeaderboards.size(); ++i) seen.insert(online::kClassicLeaderboards[i]);
  for (std::size_t i = 1; i < online::kNewLeaderboards.size(); ++i) seen.insert(online::kNewLeaderboards[i]);
  EXPECT_EQ(seen.size(), 60u);
  for (std::string_view id : seen) EXPECT_EQ(id.size(), 18u) << id;
}

// An identifier needs exactly one flag set and a level inside that set's table; otherwise it stays
// empty. The area and its label appear in every case.
TEST(Leaderboard, TheIdentifierFollowsTheSetThatWasChosen) {
  struct Case {
    int classicFlag, newFlag, level;
    std::string_view expected;
  };
  const Case cases[] = {
      {1, 0, 45, online::kClassicLeaderboards[45]},
      {1, 0, 1, online::kClassicLeaderboards[1]},
      {0, 1, 15, online::kNewLeaderboards[15]},
      {0, 0, 3, ""},   // no set chosen
      {1, 1, 3, ""},   // both flagged
      {0, 1, 16, ""},  // past the new table
      {1, 0, -1, ""},
  };
  for (const Case& c : cases) {
    Panel p(c.classicFlag, c.newFlag, c.level);
    auto& board = p.open();
    EXPECT_EQ(board.LEADERBOARD_ID, c.expected) << c.classicFlag << c.newFlag << " level " << c.level;
    EXPECT_TRUE(board.TextRankScore->activeSelf());
    EXPECT_EQ(p.rank->text, "NO INTERNET");
  }
}

TEST(Leaderboard, TheRankLabelSpeaksTheStoredLanguage) {
  Panel p(1, 0, 2, "RU");
  p.open();
  EXPECT_EQ(p.rank->text, text::kRussianTexts[65]);
  // Guards against a Russian table entry that merely repeats the English words.
  EXPECT_NE(p.rank->text, "NO INTERNET");
}

TEST(Leaderboard, ThePublishedIdentifierIsAlwaysFromTheClassicTable) {
  // The new set is flagged here, yet the classic entry for level 7 is expected: unlike the panel,
  // this component doesn't go by the flags. No step follows, so adding it must be enough to
  // publish the identifier.
  Panel p(0, 1, 7);
  p.h.world().create("Id").add<online::UI_LeaderboardGoogleID>();
  EXPECT_EQ(online::UI_LeaderboardGoogleID::LeaderboardID, online::kClassicLeaderboards[7]);
}
