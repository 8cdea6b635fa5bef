/*
 * Steps the page shared through TextLibrary::lang, wraps it and stores that page's code; this
 * alone leaves the table in use unchanged until TextLibrary::SetLanguage() runs.
 */
#include "text/ui_language_switch.h"

#include "core/stored_keys.h"
#include "engine/engine.h"
#include "text/text_library.h"

namespace text {

void Ui_LanguageSwitch::NextLevelPage() {
  TextLibrary::lang += 1;
  CheckLevelsPages();
}

void Ui_LanguageSwitch::PrevLevelPage() {
  // From the initial 0 this gives -1, which wraps to page 5.
  TextLibrary::lang -= 1;
  CheckLevelsPages();
}

void Ui_LanguageSwitch::CheckLevelsPages() {
  // Wrap first, so that the lookup gets a page from 1 to 5.
  TextLibrary::lang = wrapLanguagePage(TextLibrary::lang);
  if (auto language = languageOnPage(TextLibrary::lang))
    engine().store().setString(core::keys::kLoadLanguage, language->code);
}

}  // namespace text
