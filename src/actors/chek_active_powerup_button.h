#pragma once
// Keeps the five stock buttons of the battle screen and their labels up to date, every frame:
// a button whose stock in the global state is 0 (or less) becomes unusable, and nothing here
// makes it usable again; each label reads "X" and the stock ("X5", "X0"). A button or label
// not given (or gone) is skipped.

#include <array>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/world/world.h"

namespace actors {

class ChekActivePowerupButton : public engine::Component {
 public:
  using Button = engine::ComponentRef<engine::UiButton>;
  using Label = engine::ComponentRef<engine::UiLabel>;

  Button Kaska, Timer, Lopata, Bomba, LifePowerUp;
  Label KaskaText, TimerText, LopataText, BombaText, LifePowerUpText;

  ChekActivePowerupButton() = default;
  /// The buttons and the labels, each in the order helmet, timer, shovel, bomb, life.
  ChekActivePowerupButton(std::array<engine::UiButton*, 5> buttons, std::array<engine::UiLabel*, 5> labels);

  void onFrame() override;
};

}  // namespace actors
