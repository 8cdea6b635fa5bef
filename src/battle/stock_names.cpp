/*
 * Times how long each button is pressed, turns a long press into a disabled button and a timed
 * name, then picks which name to show. A long press goes before the focus, and kPowerupCount
 * stands for no kind. endLongPresses runs after the loop over the buttons, so it also handles
 * those stopped in the same frame.
 */
#include "battle/stock_names.h"

#include "engine/engine.h"
#include "engine/world/object.h"
#include "text/extra_text.h"
#include "text/powerup_texts.h"

namespace battle {

void StockNames::endLongPresses() {
  const engine::Input& input = engine().input();
  bool down = input.mouseHeld() || input.held("return");
  // A touch still listed with phase Ended counts as lifted.
  for (const engine::Touch& touch : input.touches()) down = down || touch.phase != engine::TouchPhase::Ended;
  for (std::size_t i = 0; i < core::kPowerupCount; ++i) {
    engine::UiButton* b = buttons[i].get();
    if (!stopped_[i] || !b) continue;
    if (down) {
      b->interactable = false;  // whatever else switched it meanwhile
      continue;
    }
    stopped_[i] = false;
    b->interactable = wasUsable_[i];
  }
}

void StockNames::onFrame() {
  const float dt = engine().time().unscaledDelta();
  std::size_t focused = core::kPowerupCount;
  for (std::size_t i = 0; i < core::kPowerupCount; ++i) {
    engine::UiButton* b = buttons[i].get();
    if (!b) continue;
    if (b->hasFocus()) focused = i;
    if (!b->isPressed()) {
      // Short presses do not add up: two of 0.3 s never reach a longPress of 0.5 s.
      held_[i] = 0;
      continue;
    }
    held_[i] += dt;
    if (held_[i] < longPress) continue;
    // A question, not a use: an unusable button clicks nothing when the press ends.
    held_[i] = 0;
    stopped_[i] = true;
    wasUsable_[i] = b->interactable;
    b->interactable = false;
    longPressed_ = i;
    longPressLeft_ = shownFor;
  }
  endLongPresses();
  // The frame that starts the display already counts: at 0.1 s a frame, 1.5 becomes 1.4.
  if (longPressLeft_ > 0) longPressLeft_ -= dt;
  const std::size_t now =
      longPressLeft_ > 0 ? longPressed_ : focused;  // a long press speaks over the focus for a while
  shown_ = now;
  const bool naming = now < core::kPowerupCount;
  // The caption is shown exactly when no name is, and is switched only on a change.
  if (engine::Object* o = caption.get(); o && o->activeSelf() == naming) o->setActive(!naming);
  engine::UiLabel* label = name.get();
  if (!label) return;
  if (label->object().activeSelf() != naming) label->object().setActive(naming);
  if (naming) label->text = text::extraText(text::powerupTexts(core::kPowerups[now].effect).name);
}

}  // namespace battle
