#pragma once
// The upgrade screen: for each of the four upgrades one lit indicator per level reached, a buy
// button with the price of the next level (or MAX at the top), and the coin label. Everything is
// recomputed from the store every frame, so a purchase shows in the next frame.

#include <array>

#include "engine/platform/draw_list.h"
#include "engine/world/component.h"

namespace engine {
class UiButton;
class UiImage;
class UiLabel;
}  // namespace engine

namespace progression {

class Ui_TankUpgrade : public engine::Component {
 public:
  static constexpr int kTopLevel = 10;
  static constexpr int kTopStars = 4;

  /// The coins read this frame.
  int Coins = 0;
  /// The colour of the indicators of reached levels.
  engine::Color Active{255, 196, 57, 255};

  /// Prices of the next levels; 0 until the first frame has computed them.
  int MoveSpeedPrice = 0;
  int LifesPrice = 0;
  int PowerupChancePrice = 0;
  int StarsPrice = 0;

  /// Indicator images, one per level.
  std::array<engine::UiImage*, kTopLevel> MoveSpeed{};
  std::array<engine::UiImage*, kTopLevel> Lifes{};
  std::array<engine::UiImage*, kTopLevel> PowerupChance{};
  std::array<engine::UiImage*, kTopStars> Stars{};

  engine::UiButton* BuyMoveSpeed = nullptr;
  engine::UiButton* BuyLifes = nullptr;
  engine::UiButton* BuyPowerupChance = nullptr;
  engine::UiButton* BuyStars = nullptr;

  engine::UiLabel* BuyMoveSpeedText = nullptr;
  engine::UiLabel* BuyLifesText = nullptr;
  engine::UiLabel* BuyPowerupChanceText = nullptr;
  engine::UiLabel* BuyStarsText = nullptr;

  engine::UiLabel* CoinsText = nullptr;

  void onFrame() override;

 private:
  template <std::size_t N>
  void lightIndicators(std::array<engine::UiImage*, N>& images, int level);
  void showButton(engine::UiButton* button, engine::UiLabel* label, int level, int topLevel, int price);
};

}  // namespace progression
