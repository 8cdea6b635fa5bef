/*
 * Copies the click template into the world; an empty template is skipped.
 */
#include "settings/click_button.h"

#include "engine/engine.h"

namespace settings {

void ClickButton::PlaySound() {
  if (Click) engine().world().copy(Click, {}, 0);
}

}  // namespace settings
