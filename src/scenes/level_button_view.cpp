/*
 * Builds one cell of a level page in a single pass: the button with its number, the preview and
 * lock inside it, and the bests label beside it on the page. The parts are then handed to a
 * LevelButtonLook on the button, which is created with the set and level.
 */
#include "scenes/level_button_view.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "levels/level_grid.h"
#include "progression/level_button_look.h"
#include "scenes/level_preview.h"
#include "scenes/ui_builder.h"

namespace scenes {

// No click action is set here; the button is returned so that the caller can go on with it.
engine::UiButton& addLevelButton(engine::World& world, engine::Object& page, state::BuiltinSet set, int level,
                                 engine::Vec2 centre) {
  const LevelButtonLayout& l = kLevelButton;
  const std::string number = std::to_string(level);
  engine::UiButton& button =
      ui::symbolButton(world, page, "Level" + number, number, {centre.x, centre.y + l.buttonY}, l.buttonSize, {});
  // Relies on symbolButton naming its caption child "Label".
  engine::Object& caption = *button.object().findChild("Label");
  caption.get<engine::UiRect>()->pinAt({0.5f, 0}, {0, 0}, {l.buttonSize.x, l.numberBand});
  caption.get<engine::UiLabel>()->fontSize = static_cast<float>(l.numberTextSize);

  // The field under the number, at whole pixels of its picture, and the lock over it.
  const float top = -l.buttonSize.y / 2 + l.numberBand;
  const engine::Vec2 previewSize{static_cast<float>(levels::kGridColumns * kPreviewCell),
                                 static_cast<float>(levels::kGridRows * kPreviewCell)};
  // Middle of the space between the number band and the bottom gap, from the button's centre: top
  // is -70 + 36 = -34, the lower limit 70 - 10 = 60, so previewY is 13.
  const float previewY = (top + l.buttonSize.y / 2 - l.previewBottom) / 2;
  engine::Object& preview = ui::picture(world, button.object(), "Preview",
                                        levelPreview(world.engine().images(), set, level), {0, previewY}, previewSize);
  engine::Object& lock = ui::picture(world, button.object(), "Lock", "ui.lock", {0, previewY}, l.lockSize);

  auto& look = button.object().add<progression::LevelButtonLook>(set, level);
  look.button = &button;
  look.preview = preview.get<engine::UiImage>();
  look.lock = &lock;
  // A child of the page, not of the button, so its position starts from the cell's centre.
  engine::UiLabel& bests = ui::fixedLabel(world, page, "Bests" + number, "", {centre.x, centre.y + l.bestsY},
                                          l.bestsSize, l.bestsTextSize, l.bestsTextSizeOther);
  bests.wrap = true;
  look.bests = &bests;
  return button;
}

}  // namespace scenes
