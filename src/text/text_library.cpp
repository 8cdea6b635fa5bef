#include "text/text_library.h"

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "text/extra_texts.h"

namespace text {

std::string_view TextLibrary::Text(int index) {
  if (!load || index < 0 || index >= static_cast<int>(load->size())) return {};
  return (*load)[static_cast<std::size_t>(index)];
}

std::string_view TextLibrary::ExtraText(std::size_t index) {
  Language language = Language::English;
  for (Language l : kLanguages)
    if (load == &table(l)) language = l;
  const ExtraTextTable& texts = extraTable(language);
  return index < texts.size() ? texts[index] : std::string_view();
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
  const std::string code = engine().store().getString("LoadLanguage");
  auto language = languageFromCode(code);
  if (!language) {
    // An old or edited store may hold a code the game never writes. With a table already in
    // use it stays; with none yet every caption would be blank, so English stands in. The
    // stored code is left as it is. One log line per such code and run.
    const bool fallBack = load == nullptr;
    if (warnedCodes.insert(code).second) {
      engine::log::warning("LoadLanguage holds the unknown language code \"" + code +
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
