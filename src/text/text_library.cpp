#include "text/text_library.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scripts/store_dump.h"

namespace text {

std::string_view TextLibrary::Text(int index) {
  if (!load || index < 0 || index >= static_cast<int>(load->size())) return {};
  return (*load)[static_cast<std::size_t>(index)];
}

void TextLibrary::onCreate() {
  engine::Store& store = engine().store();
  if (!store.hasKey("LoadLanguage")) {
    Language first = languageFromSystemName(engine().systemLanguage().name());
    store.setString("LoadLanguage", codeOf(first));
  }
  SetLanguage();
}

void TextLibrary::SetLanguage() {
  // Read in place: an edited store may hold a long value here, and a copy of it costs.
  const std::string_view code = engine().store().getStringView("LoadLanguage");
  auto language = languageFromCode(code);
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
    language = Language::English;
  }
  load = &table(*language);
  switch (fontFor(*language)) {
    case FontFamily::Latin: publicFont = ENFont; break;
    case FontFamily::Cyrillic: publicFont = UA_RUFont; break;
    case FontFamily::Japanese: publicFont = JAFont; break;
  }
}

}  // namespace text
