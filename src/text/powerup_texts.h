#pragma once
// What each stock power-up is called and what it does, in the extra texts: one row per kind of
// the power-up table (core/powerup_kinds.h), found by its effect. The shop shows both, the battle
// screen the name. An effect text may hold "{1}", the seconds it lasts.

#include <array>
#include <cstddef>

#include "core/powerup_kinds.h"
#include "text/extra_texts.h"

namespace text {

struct PowerupTexts {
  core::PowerupEffect effect;
  std::size_t name;
  std::size_t effectText;
};

inline constexpr std::array kPowerupTexts{
    PowerupTexts{core::PowerupEffect::Invincibility, kExtraTextHelmet, kExtraTextHelmetEffect},
    PowerupTexts{core::PowerupEffect::FreezeEnemies, kExtraTextTimer, kExtraTextTimerEffect},
    PowerupTexts{core::PowerupEffect::FortifyBase, kExtraTextShovel, kExtraTextShovelEffect},
    PowerupTexts{core::PowerupEffect::DestroyEnemies, kExtraTextBomb, kExtraTextBombEffect},
    PowerupTexts{core::PowerupEffect::ExtraLife, kExtraTextExtraLife, kExtraTextExtraLifeEffect},
};

/// The texts of the kind with `effect`.
constexpr const PowerupTexts& powerupTexts(core::PowerupEffect effect) {
  for (const PowerupTexts& row : kPowerupTexts)
    if (row.effect == effect) return row;
  return kPowerupTexts.front();
}

// Every kind of the power-up table has its own row.
constexpr bool everyKindIsNamed() {
  for (const core::PowerupKind& kind : core::kPowerups) {
    int rows = 0;
    for (const PowerupTexts& row : kPowerupTexts) rows += row.effect == kind.effect ? 1 : 0;
    if (rows != 1) return false;
  }
  return kPowerupTexts.size() == core::kPowerupCount;
}
static_assert(everyKindIsNamed(), "each stock power-up has one row of texts");

}  // namespace text
