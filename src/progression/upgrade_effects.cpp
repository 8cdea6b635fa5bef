/*
 * Turns an upgrade's level into a readable line about its effect and keeps a label showing it. The
 * label's component reads the stored level each frame and rebuilds the line only when the level or
 * the language has changed.
 */
#include "progression/upgrade_effects.h"

#include <algorithm>

#include "core/stored_keys.h"
#include "engine/engine.h"
#include "progression/ui_tank_upgrade.h"
#include "text/extra_text.h"
#include "text/extra_texts.h"
#include "text/text_library.h"

namespace progression {

std::string_view upgradeKey(Upgrade upgrade) {
  switch (upgrade) {
    case Upgrade::MoveSpeed: return core::keys::kMoveSpeed;
    case Upgrade::Lifes: return core::keys::kLifes;
    case Upgrade::PowerupChance: return core::keys::kPowerupChance;
    case Upgrade::Stars: return core::keys::kStars;
  }
  return {};
}

int upgradeTop(Upgrade upgrade) {
  return upgrade == Upgrade::Stars ? Ui_TankUpgrade::kTopStars : Ui_TankUpgrade::kTopLevel;
}

std::string effectFigure(Upgrade upgrade, int level) {
  // Levels outside the range read as the nearest end, so the figures below stay within their
  // limits.
  const int l = std::clamp(level, 0, upgradeTop(upgrade));
  switch (upgrade) {
    case Upgrade::MoveSpeed: {
      // Counted in tenths to avoid float formatting: level 3 gives 8 and "0.8", level 10 gives 15
      // and "1.5".
      const int tenths = l + 5;
      return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    }
    case Upgrade::Lifes: return std::to_string(l);
    case Upgrade::PowerupChance: return std::to_string(3 * l + 10) + "%";
    // Levels 0 and 1 both show 0, and the top level 4 shows 3.
    case Upgrade::Stars: return std::to_string(std::max(0, l - 1));
  }
  return {};
}

std::string effectLine(Upgrade upgrade, int level) {
  std::size_t pattern = text::kExtraTextSpeedEffect;
  switch (upgrade) {
    case Upgrade::MoveSpeed: pattern = text::kExtraTextSpeedEffect; break;
    case Upgrade::Lifes: pattern = text::kExtraTextLifesEffect; break;
    case Upgrade::PowerupChance: pattern = text::kExtraTextChanceEffect; break;
    case Upgrade::Stars: pattern = text::kExtraTextStarsEffect; break;
  }
  std::string figure = effectFigure(upgrade, level);
  // Speed level 3 reads "0.8 → 0.9", while the top level shows its figure alone. Raising a
  // negative level to 0 first makes the next step level 1, not 0 again.
  if (level < upgradeTop(upgrade)) figure += " \u2192 " + effectFigure(upgrade, std::max(level, 0) + 1);
  return text::fillIn(text::extraText(pattern), {figure});
}

void Ui_UpgradeEffect::onFrame() {
  engine::UiLabel* label = label_.get();
  if (!label) return;
  const int level = engine().store().getInt(upgradeKey(upgrade_));
  if (written_ && level == level_ && language_ == text::TextLibrary::load) return;  // an idle frame makes nothing
  written_ = true;
  level_ = level;
  language_ = text::TextLibrary::load;
  label->text = effectLine(upgrade_, level);
}

}  // namespace progression
