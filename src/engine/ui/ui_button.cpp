#include "engine/ui/ui_button.h"

#include "engine/engine.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/object.h"

namespace engine {

UiButton::UiButton()
    : normalLook{"ui.button", {70, 90, 140, 255}},
      pressedLook{"ui.button.pressed", {50, 64, 100, 255}},
      disabledLook{"ui.button.disabled", {80, 80, 80, 200}} {}

void UiButton::click() {
  if (interactable && created() && object().activeInHierarchy()) notifyListeners(onClick);
}

void UiButton::onPointerClick(PointerRecord&) { click(); }

void UiButton::onPointerEnter(PointerRecord& pointer) {
  if (slideOn && !pointer.isMouse()) holdBy(pointer);
}

void UiButton::onPointerExit(PointerRecord& pointer) {
  if (slideOn && !pointer.isMouse()) letGoOf(pointer);
}

// The listeners follow the button's own state: press when the first holder comes, release when
// the last one goes.
void UiButton::whenPressed(PointerRecord&) {
  if (holders() == 1) notifyListeners(onPress);
}

void UiButton::whenReleased(PointerRecord&) {
  if (holders() == 0) notifyListeners(onRelease);
}

void UiButton::whenKeyDown() {
  if (holders() == 1) notifyListeners(onPress);
}

void UiButton::whenLetGo() {
  if (holders() == 0) notifyListeners(onRelease);
}

void UiButton::whenKeyUp(bool activate) {
  if (holders() == 0) notifyListeners(onRelease);
  if (activate) click();
}

void UiButton::draw(DrawList& list, int order) {
  const UiRect* r = rect();
  if (!r) return;
  const UiLook* look = &normalLook;
  State s = state();
  if (s == State::Pressed) look = &pressedLook;
  if (s == State::Disabled) look = &disabledLook;
  // A state without a picture of its own shows the normal picture tinted for the state.
  if (look != &normalLook && engine().images().find(look->image) == kNoImage &&
      engine().images().find(normalLook.image) != kNoImage)
    drawLook(list, order, r->screenRect(), normalLook, multiply(color, stateTint()));
  else
    drawLook(list, order, r->screenRect(), *look, color);
  drawMarks(list, order, r->screenRect());
}

}  // namespace engine
