/*
 * Builds a label or a button with an empty caption, then adds a LoadExtra_Text component, given
 * the text's index and both font sizes, to the object that carries the caption.
 */
#include "scenes/extra_text_widgets.h"

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "text/extra_text.h"

namespace scenes::ui {

engine::UiLabel& extraTextLabel(engine::World& world, engine::Object& parent, const std::string& name,
                                std::size_t index, engine::Vec2 centre, engine::Vec2 size, int enSize, int uaSize,
                                engine::Color color) {
  engine::UiLabel& label = fixedLabel(world, parent, name, "", centre, size, enSize, uaSize, color);
  label.object().add<text::LoadExtra_Text>(index, enSize, uaSize);
  return label;
}

engine::UiButton& extraTextButton(engine::World& world, engine::Object& parent, const std::string& name,
                                  std::size_t index, engine::Vec2 centre, engine::Vec2 size,
                                  std::function<void()> onClick, int enSize, int uaSize) {
  engine::UiButton& button = symbolButton(world, parent, name, "", centre, size, std::move(onClick));
  // The component belongs on the child that holds the caption, not on the button. The child is
  // used directly, so symbolButton has to keep creating one named "Label".
  button.object().findChild("Label")->add<text::LoadExtra_Text>(index, enSize, uaSize);
  return button;
}

}  // namespace scenes::ui
