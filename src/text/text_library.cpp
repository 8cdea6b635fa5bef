#include "text/text_library.h"

#include "engine/engine.h"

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
  auto language = languageFromCode(engine().store().getString("LoadLanguage"));
  if (!language) return;
  load = &table(*language);
  switch (fontFor(*language)) {
    case FontFamily::Latin: publicFont = ENFont; break;
    case FontFamily::Cyrillic: publicFont = UA_RUFont; break;
    case FontFamily::Japanese: publicFont = JAFont; break;
  }
}

}  // namespace text
