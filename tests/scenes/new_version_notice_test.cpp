// The menu's line that a newer build of the game waits (the browser's service worker has stored
// it): nothing until the host says so, then the text in the player's language, on both pages
// of the menu and again after a visit to another screen, inside the screen and clear of the
// buttons and the brick wall.
#include <gtest/gtest.h>

#include <string>

#include "core/scene_numbers.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/object.h"
#include "harness/harness.h"
#include "scenes/game_fonts.h"
#include "text/extra_texts.h"
#include "text/language.h"

using testing_support::Harness;

namespace {

const engine::UiLabel* notice(Harness& h) {
  const engine::Object* o = h.object("NewVersionNotice");
  return o && o->activeInHierarchy() ? o->get<engine::UiLabel>() : nullptr;
}

engine::RectF rectOf(Harness& h, const std::string& name) {
  const engine::Object* o = h.object(name);
  return o && o->get<engine::UiRect>() ? o->get<engine::UiRect>()->screenRect() : engine::RectF{};
}

bool overlap(const engine::RectF& a, const engine::RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TEST(NewVersionNotice, IsEmptyUntilTheHostHasANewBuildThenStaysOnEveryMenuPage) {
  Harness h;
  h.load(core::Menu);
  h.step(5);
  ASSERT_NE(notice(h), nullptr);
  EXPECT_EQ(notice(h)->text, "");
  h.engine().setNewVersionReady();
  h.step();
  const std::string english(text::kLanguages.front().extraTexts[text::kExtraTextNewVersion]);
  EXPECT_EQ(english, "A NEW VERSION IS READY — RESTART TO UPDATE");
  EXPECT_EQ(notice(h)->text, english);

  ASSERT_TRUE(h.click("PLAY GAMES"));
  ASSERT_NE(notice(h), nullptr) << "the play page shows it too";
  EXPECT_EQ(notice(h)->text, english);
  ASSERT_TRUE(h.click("PLAY CLASSIC LEVELS"));
  h.step();
  EXPECT_EQ(h.engine().scenes().current(), core::ClassicLevelSelect);
  ASSERT_TRUE(h.click("BACK"));
  h.step();
  ASSERT_EQ(h.engine().scenes().current(), core::Menu);
  ASSERT_NE(notice(h), nullptr);
  EXPECT_EQ(notice(h)->text, english) << "a menu built anew says it from its first frame";
}

TEST(NewVersionNotice, SpeaksEachLanguageAndFitsBetweenTheButtonsAndTheWall) {
  const engine::Vec2 screens[] = {{1024, 768}, {1920, 1080}, {2560, 1080}, {844, 390}, {390, 844}};
  for (const text::LanguageInfo& language : text::kLanguages) {
    for (const engine::Vec2 screen : screens) {
      SCOPED_TRACE(std::string(language.code) + " " + std::to_string(static_cast<int>(screen.x)) + "x" +
                   std::to_string(static_cast<int>(screen.y)));
      Harness h;
      h.store().setString("LoadLanguage", std::string(language.code));
      h.engine().setScreenSize(screen);
      h.load(core::Menu);
      h.engine().setNewVersionReady();
      h.step(2);
      const engine::UiLabel* label = notice(h);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text, language.extraTexts[text::kExtraTextNewVersion]);
      const scenes::GameFonts& fonts = scenes::gameFonts();
      const engine::FontId font = language.font == text::FontFamily::Japanese   ? fonts.japanese
                                  : language.font == text::FontFamily::Cyrillic ? fonts.cyrillic
                                                                                : fonts.latin;
      EXPECT_EQ(label->font, font);
      const engine::RectF r = label->object().get<engine::UiRect>()->screenRect();
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.w, screen.x);
      EXPECT_LE(r.y + r.h, screen.y);
      for (const char* other : {"ExitButton", "AdsCoins", "TankKiledTotal"})
        EXPECT_FALSE(overlap(r, rectOf(h, other))) << other;
      const engine::Object* wall = h.object("Wall");
      ASSERT_NE(wall, nullptr);
      ASSERT_FALSE(wall->children().empty());
      EXPECT_LE(r.y + r.h, wall->children().front()->get<engine::UiRect>()->screenRect().y + 0.5f)
          << "above the brick wall";
    }
  }
}
