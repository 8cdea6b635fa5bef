#include "core/prefs_check.h"

#include "engine/engine.h"

namespace core {

void PrefsCheck::onCreate() {
  engine::Store& store = engine().store();
  auto defaultInt = [&](const char* key, int value) {
    if (!store.hasKey(key)) store.setInt(key, value);
  };
  auto defaultFloat = [&](const char* key, float value) {
    if (!store.hasKey(key)) store.setFloat(key, value);
  };
  defaultInt("PowerupChance", 1);
  defaultInt("Lifes", 1);
  defaultInt("MoveSpeed", 1);
  defaultInt("Stars", 1);
  defaultInt("Coins", 50);
  for (const char* stock : {"Lopata", "Kaska", "Bomba", "Timer", "LifePowerUp"}) defaultInt(stock, 5);
  defaultInt("ClassicLevels", 1);
  defaultInt("NewLevels", 1);
  defaultFloat("SoundEffects", 1.0f);
  defaultFloat("Music", 1.0f);
  defaultInt("VibrateOption", 1);
}

}  // namespace core
