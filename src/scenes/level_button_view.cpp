#include "scenes/level_button_view.h"

#include <string>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "progression/level_button_look.h"
#include "scenes/ui_builder.h"

namespace scenes {

engine::UiButton& addLevelButton(engine::World& world, engine::Object& page, state::BuiltinSet set, int level,
                                 engine::Vec2 centre) {
  const LevelButtonLayout& l = kLevelButton;
  const std::string number = std::to_string(level);
  engine::UiButton& button =
      ui::symbolButton(world, page, "Level" + number, number, {centre.x, centre.y + l.buttonY}, l.buttonSize, {});
  engine::Object& caption = *button.object().findChild("Label");
  caption.get<engine::UiRect>()->pinAt({0.5f, 0}, {0, 0}, {l.buttonSize.x, l.numberBand});
  caption.get<engine::UiLabel>()->fontSize = static_cast<float>(l.numberTextSize);

  auto& look = button.object().add<progression::LevelButtonLook>(set, level);
  look.button = &button;
  engine::UiLabel& bests = ui::fixedLabel(world, page, "Bests" + number, "", {centre.x, centre.y + l.bestsY},
                                          l.bestsSize, l.bestsTextSize, l.bestsTextSizeOther);
  bests.wrap = true;
  look.bests = &bests;
  return button;
}

}  // namespace scenes
