/*
 * Redraws the upgrade screen from the store each frame. The four levels and the coins are read
 * first, then the indicators, buttons and labels are set from them, and last the prices are looked
 * up for the following frame. Nothing here writes to the store.
 */
#include "progression/ui_tank_upgrade.h"

#include <algorithm>
#include <string>

#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "progression/price_lookup.h"
#include "text/text_ids.h"
#include "text/text_library.h"

namespace progression {

using text::TextLibrary;

void Ui_TankUpgrade::onFrame() {
  engine::Store& store = engine().store();
  const int speed = store.getInt(core::keys::kMoveSpeed);
  const int lifes = store.getInt(core::keys::kLifes);
  const int chance = store.getInt(core::keys::kPowerupChance);
  const int stars = store.getInt(core::keys::kStars);

  // Must be read before the showButton calls, which compare each price with this member.
  Coins = store.getInt(core::keys::kCoins);

  lightIndicators(MoveSpeed, speed);
  lightIndicators(Lifes, lifes);
  lightIndicators(PowerupChance, chance);
  lightIndicators(Stars, stars);

  // Buttons and labels use last frame's prices: 0 on the first frame and right after a purchase.
  showButton(BuyMoveSpeed, BuyMoveSpeedText, speed, kTopLevel, MoveSpeedPrice);
  showButton(BuyLifes, BuyLifesText, lifes, kTopLevel, LifesPrice);
  showButton(BuyPowerupChance, BuyPowerupChanceText, chance, kTopLevel, PowerupChancePrice);
  showButton(BuyStars, BuyStarsText, stars, kTopStars, StarsPrice);

  // The lookup holds the level within the price table, so an odd stored level still yields an
  // entry.
  MoveSpeedPrice = upgradePriceAt(speed);
  LifesPrice = upgradePriceAt(lifes);
  PowerupChancePrice = upgradePriceAt(chance);
  StarsPrice = starPriceAt(stars);

  if (CoinsText) {
    CoinsText->text.assign(TextLibrary::Text(text::kTextCoins));
    CoinsText->text += ": ";
    CoinsText->text += std::to_string(Coins);
  }
}

// N is taken from the array passed, 10 for three of the upgrades and 4 for the stars, so one body
// serves both sizes.
template <std::size_t N>
void Ui_TankUpgrade::lightIndicators(std::array<engine::UiImage*, N>& images, int level) {
  // Level 3 lights images 0 to 2, a negative level lights none, and 12 in a row of ten lights all
  // ten. Images above the level keep the colour they have.
  const int lit = std::clamp(level, 0, static_cast<int>(N));
  for (int i = 0; i < lit; ++i)
    if (images[static_cast<std::size_t>(i)]) images[static_cast<std::size_t>(i)]->color = Active;
}

void Ui_TankUpgrade::showButton(engine::UiButton* button, engine::UiLabel* label, int level, int topLevel, int price) {
  // A level past the top (only an edited store holds one) sells nothing either.
  if (button) button->interactable = price <= Coins && level < topLevel;
  if (!label) return;
  std::string& text = label->text;
  // From the top level on, the caption replaces the price, as there is no next level to sell.
  if (level >= topLevel) {
    text.assign(TextLibrary::Text(text::kTextMax));
    text += '\n';
    text += TextLibrary::Text(text::kTextUpgrade);
  } else {
    text.assign(TextLibrary::Text(text::kTextUpgrade));
    text += '\n';
    text += std::to_string(price);
    text += TextLibrary::Text(text::kTextCoins);
  }
}

}  // namespace progression
