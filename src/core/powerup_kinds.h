#pragma once
// The power-ups the player keeps in stock, one row per kind, in the order the shop and the battle
// screen show them: the stored stock, the class-wide copy of it, the price, the picture, the names
// of the controls that show and sell it, and what using one does. The shop, the battle screen's
// stock buttons, the stock check, the bot and the global state's refresh all read this table.
// The stock's first-run value is its row in the table of stored keys.
//
// The pickups on the field are another list (seven kinds, stars among them); only their looks
// are shared.

#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

#include "core/stored_keys.h"
#include "state/global_state.h"

namespace core {

/// What using one from the stock does; UsePowerup (actors/) gives each its behaviour.
enum class PowerupEffect {
  Invincibility,   // the player's tank invincible for its full time
  FreezeEnemies,   // every enemy tank paralysed and stopped
  FortifyBase,     // the battle controller's metal walls round the base
  DestroyEnemies,  // every enemy tank killed
  ExtraLife,       // one more spare life
};

struct PowerupKind {
  std::string_view key;           // the stored stock
  int* stock;                     // its class-wide copy in the global state
  int price;                      // coins one costs in the shop
  std::string_view picture;       // sprite on the shop's row and on the stock button
  std::string_view battleButton;  // the battle screen's stock button
  std::string_view battleLabel;   // the stock ("X5") beside it
  std::string_view shopButton;    // the shop's buy button
  std::string_view shopStock;     // the shop's stock label
  std::string_view shopPrice;     // the shop's price label
  PowerupEffect effect;
};

// The battle screen's stock buttons bear the names of the stored keys.
inline constexpr std::array kPowerups{
    // clang-format off
    PowerupKind{keys::kKaska, &state::GameManager::Kaska, state::GameManager::KaskaPrice, "pickup.helmet",
                keys::kKaska, "KaskaText", "BuyKaska", "KaskaOnStock", "KaskaPrice", PowerupEffect::Invincibility},
    PowerupKind{keys::kTimer, &state::GameManager::Timer, state::GameManager::TimerPrice, "pickup.timer",
                keys::kTimer, "TimerText", "BuyTimer", "TimerOnStock", "TimerPrice", PowerupEffect::FreezeEnemies},
    PowerupKind{keys::kLopata, &state::GameManager::Lopata, state::GameManager::LopataPrice, "pickup.shovel",
                keys::kLopata, "LopataText", "BuyLopata", "LopataOnStock", "LopataPrice", PowerupEffect::FortifyBase},
    PowerupKind{keys::kBomba, &state::GameManager::Bomba, state::GameManager::BombaPrice, "pickup.bomb",
                keys::kBomba, "BombaText", "BuyBomba", "BombaOnStock", "BombaPrice", PowerupEffect::DestroyEnemies},
    PowerupKind{keys::kLifePowerUp, &state::GameManager::LifePowerUp, state::GameManager::LifePrice, "pickup.life",
                keys::kLifePowerUp, "LifePowerUpText", "BuyLife", "LifeOnStock", "LifeOnPrice", PowerupEffect::ExtraLife},
    // clang-format on
};

inline constexpr std::size_t kPowerupCount = kPowerups.size();

/// The place in the table of the kind with `effect`.
constexpr std::size_t powerupIndex(PowerupEffect effect) {
  for (std::size_t i = 0; i < kPowerupCount; ++i)
    if (kPowerups[i].effect == effect) return i;
  return kPowerupCount;
}

/// The kind with `effect`.
constexpr const PowerupKind& powerup(PowerupEffect effect) { return kPowerups.at(powerupIndex(effect)); }

// Each kind has an effect of its own, and its stock is an integer key with a first-run value.
constexpr bool everyKindIsWhole() {
  for (std::size_t i = 0; i < kPowerupCount; ++i) {
    if (powerupIndex(kPowerups[i].effect) != i) return false;
    const std::size_t row = keys::storedKeyIndex(kPowerups[i].key);
    if (row == keys::kStoredKeys.size()) return false;
    const keys::StoredKey& key = keys::kStoredKeys[row];
    if (key.kind != engine::StoreKind::Int || !std::holds_alternative<std::int32_t>(key.firstRun)) return false;
  }
  return true;
}
static_assert(everyKindIsWhole());

}  // namespace core
