// The lifetime kill total on the menu: set once when the menu opens, sized by language.
#include <gtest/gtest.h>

#include "core/scene_numbers.h"
#include "engine/ui/ui_label.h"
#include "harness/harness.h"
#include "progression/tank_kiled_total.h"

using testing_support::Harness;

TEST(KillStatistics, TheMenuShowsTheStoredTotalInTheLanguagesSize) {
  struct Case {
    const char* language;
    bool hasTotal;
    int total;
    std::string text;
  };
  const Case cases[] = {{"EN", false, 0, "TANKS KILLS: 0"},
                        {"EN", true, 1234, "TANKS KILLS: 1234"},
                        {"DE", true, 7, ""},
                        {"JA", true, 7, ""}};
  for (const Case& c : cases) {
    Harness h;
    h.store().setString("LoadLanguage", c.language);
    if (c.hasTotal) h.store().setInt("TotaltankKill", c.total);
    h.load(core::Menu);
    h.step();
    engine::Object* o = h.object("TankKiledTotal");
    ASSERT_NE(o, nullptr);
    auto& label = *o->get<engine::UiLabel>();
    auto& total = *o->get<progression::TankKiledTotal>();
    if (!c.text.empty()) {
      EXPECT_EQ(label.text, c.text);
    }
    EXPECT_TRUE(label.text.ends_with(std::to_string(c.total))) << label.text;
    // Only English takes EN_Size here; German and Japanese take the other size too.
    EXPECT_FLOAT_EQ(label.fontSize, std::string(c.language) == "EN" ? total.EN_Size : total.UA_Size) << c.language;
    h.store().setInt("TotaltankKill", c.total + 5);
    h.step();
    EXPECT_TRUE(label.text.ends_with(std::to_string(c.total))) << "set once, when the menu opens";
  }
}
