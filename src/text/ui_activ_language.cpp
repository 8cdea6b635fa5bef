/*
 * Opens the language panel at start and leads back to the menu from it, both only while `option`
 * is 1.
 */
#include "text/ui_activ_language.h"

#include "core/scene_numbers.h"
#include "engine/engine.h"
#include "text/text_library.h"

namespace text {

void UI_ActivLanguage::onStart() {
  if (engine().scenes().current() != core::Options || TextLibrary::option != 1 || !ActivLang) return;
  if (Menu) Menu->setActive(false);
  ActivLang->setActive(true);
}

void UI_ActivLanguage::FirstLoadButton() {
  if (engine().scenes().current() != core::Options || TextLibrary::option != 1) return;
  engine().scenes().requestLoad(core::Menu);
  // From here a second press returns early above.
  TextLibrary::option = 0;
}

}  // namespace text
