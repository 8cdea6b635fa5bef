/*
 * Copies polled state into whatever label, button or toggle the view's own object carries, looking
 * the widget up anew each frame and doing nothing when it is absent.
 */
#include "scenes/state_views.h"

#include "engine/world/object.h"

namespace scenes {

namespace {
// The object's own label wins over a child's; only direct children are searched, not deeper ones.
engine::UiLabel* captionOf(engine::Object& o) {
  if (auto* l = o.get<engine::UiLabel>()) return l;
  for (engine::Object* child : o.children())
    if (auto* l = child->get<engine::UiLabel>()) return l;
  return nullptr;
}
}  // namespace

void LabelStateView::onFrame() {
  engine::UiLabel* label = captionOf(object());
  if (!label) return;
  label->color = state_->color;
  if (withText_) label->text = state_->text;
}

void SlotButtonView::onFrame() {
  if (auto* button = object().get<engine::UiButton>()) button->interactable = state_->usable;
  if (engine::UiLabel* label = captionOf(object())) label->color = state_->label.color;
}

void ToggleView::onFrame() {
  if (auto* toggle = object().get<engine::UiToggle>()) toggle->setIsOnWithoutNotify(isOn_());
}

}  // namespace scenes
