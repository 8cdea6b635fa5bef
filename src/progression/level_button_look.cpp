/*
 * Writes a level's best results under its button once at the start, then switches the lock, the
 * bests label and the preview's tint whenever the button's usable state changes.
 */
#include "progression/level_button_look.h"

#include "engine/engine.h"
#include "engine/world/object.h"
#include "text/extra_text.h"
#include "text/text_ids.h"
#include "text/text_library.h"

namespace progression {

std::string LevelButtonLook::bestsText(const core::LevelBests& b) {
  // Bests equal to a default-made record count as never played and give no text.
  if (b == core::LevelBests{}) return {};
  std::string s(text::extraText(text::kExtraTextScore));
  s += ' ' + std::to_string(b.score) + '\n';
  s += text::TextLibrary::Text(text::kTextWave);
  s += ' ' + std::to_string(b.wave) + "  ";
  s += text::extraText(text::kExtraTextKills);
  s += ' ' + std::to_string(b.kills);
  return s;
}

void LevelButtonLook::onStart() {
  if (engine::UiLabel* label = bests.get()) label->text = bestsText(core::readBests(engine().store(), set_, level_));
  onFrame();
}

void LevelButtonLook::onFrame() {
  const engine::UiButton* b = button.get();
  const bool locked = b && !b->interactable;
  // applied_ lets the first pass through: locked_ starts as false, so an open level would
  // otherwise look unchanged and never be set up.
  if (applied_ && locked == locked_) return;
  applied_ = true;
  locked_ = locked;
  if (engine::Object* o = lock.get()) o->setActive(locked);
  if (engine::UiLabel* label = bests.get()) label->object().setActive(!locked);
  if (engine::UiImage* image = preview.get()) image->color = locked ? lockedTint : engine::Color{255, 255, 255, 255};
}

}  // namespace progression
