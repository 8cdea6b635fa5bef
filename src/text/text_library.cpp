#include "text/text_library.h"

#include <algorithm>
#include <string>

#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scripts/store_dump.h"
#include "text/extra_texts.h"

namespace text {

std::string_view TextLibrary::Text(int index) {
  if (!load || index < 0 || index >= static_cast<int>(load->size())) return {};
  return (*load)[static_cast<std::size_t>(index)];
}

std::string_view TextLibrary::ExtraText(std::size_t index) {
  const LanguageInfo* language = languageOfTable(load);
  const ExtraTextTable& texts = language ? language->extraTexts : kLanguages[0].extraTexts;
  return index < texts.size() ? texts[index] : std::string_view();
}

void TextLibrary::onCreate() {
  engine::Store& store = engine().store();
  if (!store.hasKey(core::keys::kLoadLanguage)) {
    const LanguageInfo& first = languageFromSystemName(engine().systemLanguage().name());
    store.setString(core::keys::kLoadLanguage, first.code);
  }
  SetLanguage();
}

void TextLibrary::SetLanguage() {
  // Read in place: an edited store may hold a long value here, and a copy of it costs.
  const std::string_view code = engine().store().getStringView(core::keys::kLoadLanguage);
  const LanguageInfo* language = languageFromCode(code);
  if (!language) {
    // An old or edited store may hold a code the game never writes. With a table already in
    // use it stays; with none yet every caption would be blank, so English stands in. The
    // stored code is left as it is. One log line per such code and run.
    const bool fallBack = load == nullptr;
    // Looked up without making a string of the code (the set holds a handful).
    if (std::none_of(warnedCodes.begin(), warnedCodes.end(), [code](const std::string& c) { return c == code; })) {
      warnedCodes.emplace(code);
      engine::log::warning("LoadLanguage holds the unknown language code \"" + engine::excerptForMessage(code) +
                           "\": " + (fallBack ? "showing English" : "keeping the language in use"));
    }
    if (!fallBack) return;
    language = &kLanguages.front();  // English
  }
  load = &language->texts;
  switch (language->font) {
    case FontFamily::Latin: publicFont = ENFont; break;
    case FontFamily::Cyrillic: publicFont = UA_RUFont; break;
    case FontFamily::Japanese: publicFont = JAFont; break;
  }
}

}  // namespace text
