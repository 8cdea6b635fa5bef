// Whatever a player writes into the store, no scene breaks and no arithmetic on a stored
// value overflows: the game's sums and products pin at the int range.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "core/functions.h"
#include "core/game_manager.h"
#include "core/scene_numbers.h"
#include "engine/saturate.h"
#include "harness/harness.h"
#include "levels/slot_keys.h"

using testing_support::Harness;

namespace {

const char* const kIntKeys[] = {"PowerupChance", "Lifes",     "MoveSpeed",     "Stars",          "Coins",
                                "Lopata",        "Kaska",     "Bomba",         "Timer",          "LifePowerUp",
                                "ClassicLevels", "NewLevels", "VibrateOption", "LevelsEditLoad", "LevelToLoad"};
const char* const kFloatKeys[] = {"SoundEffects", "Music"};

// Every value of one profile is written under every key, of the key's own kind and of the
// two other kinds (a key of the wrong kind reads as absent).
struct Profile {
  const char* name;
  int i;
  float f;
  std::string s;
};

void writeProfile(engine::Store& store, const Profile& p, bool ownKind) {
  for (const char* key : kIntKeys) ownKind ? store.setInt(key, p.i) : store.setString(key, p.s);
  for (const char* key : kFloatKeys) ownKind ? store.setFloat(key, p.f) : store.setInt(key, p.i);
  ownKind ? store.setString("LoadLanguage", p.s) : store.setFloat("LoadLanguage", p.f);
  for (int slot = 1; slot <= 12; ++slot) store.setString(levels::slotKey(slot), p.s);
}

}  // namespace

TEST(HostileValues, EveryScenePlaysAFewFramesOnAnyStoredValue) {
  const Profile profiles[] = {
      {"largest", INT_MAX, std::numeric_limits<float>::max(), std::string(100000, '9')},
      {"smallest", INT_MIN, std::numeric_limits<float>::lowest(), ""},
      {"minus one", -1, -1.0f, "\xff\xfe\x80 not UTF-8"},
      {"not a number", 0, std::numeric_limits<float>::quiet_NaN(), std::string("a\0b\n\t\\", 6)},
      {"infinite", 12, std::numeric_limits<float>::infinity(), "13"},
      {"minus infinite", 13, -std::numeric_limits<float>::infinity(), "-1"},
  };
  for (const Profile& p : profiles) {
    for (bool ownKind : {true, false}) {
      for (int scene = 0; scene <= 10; ++scene) {
        SCOPED_TRACE(std::string(p.name) + (ownKind ? "" : ", other kinds") + ", scene " + std::to_string(scene));
        Harness h;
        h.load(core::Menu);  // the menu writes the first-run defaults; the profile overwrites them
        h.step();
        writeProfile(h.store(), p, ownKind);
        h.load(scene);
        h.step(5);
        EXPECT_EQ(h.engine().scenes().current(), scene);
      }
    }
  }
}

TEST(HostileValues, SumsAndProductsOfStoredValuesPinAtTheIntRange) {
  struct Case {
    int stored;
    float powerupChance;  // stored x 3 + 10
    int coinsAfterBonus;  // stored + 20
  };
  const Case cases[] = {
      {INT_MAX, static_cast<float>(INT_MAX), INT_MAX},
      {INT_MAX - 10, static_cast<float>(INT_MAX), INT_MAX},
      {715827880, 2147483650.0f, 715827900},  // the first level whose chance passes the range
      {INT_MIN, static_cast<float>(INT_MIN), INT_MIN + 20},
      {-715827880, -2147483630.0f, -715827860},
      {1, 13.0f, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Harness h;
    h.load(core::Menu);
    h.step();
    h.store().setInt("PowerupChance", c.stored);
    h.store().setInt("Coins", c.stored);
    h.load(core::Menu);
    h.step();
    EXPECT_EQ(core::GameManager::PowerupChance, c.powerupChance);
    auto* functions = h.find<core::Functions>();
    ASSERT_NE(functions, nullptr);
    functions->Addcoint();
    EXPECT_EQ(h.store().getInt("Coins"), c.coinsAfterBonus);
    EXPECT_EQ(core::GameManager::Coins, c.coinsAfterBonus);
  }
  EXPECT_EQ(engine::saturatingAdd(INT_MAX, INT_MAX), INT_MAX);
  EXPECT_EQ(engine::saturatingAdd(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(engine::saturatingMultiply(INT_MIN, -1), INT_MAX);
  EXPECT_EQ(engine::saturatingMultiply(INT_MAX, -2), INT_MIN);
  EXPECT_EQ(engine::saturatingMultiply(-46341, 46341), INT_MIN);
}
