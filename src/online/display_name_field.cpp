/*
 * Creation loads the stored name into the field and registers a callback that passes each edit to
 * store(). The per-frame step picks the font and, when focus has just left, puts the stored name
 * back in place of what was typed. Both of these set the text without notifying, so showing the
 * stored name does not count as an edit.
 */
#include "online/display_name_field.h"

#include "engine/engine.h"
#include "engine/ui/ui_text_field.h"
#include "engine/utf8.h"
#include "online/online_keys.h"
#include "online/player_identity.h"

namespace online {

namespace {

// The name the boards show for the store as it is.
std::string storedName(engine::Store& store) {
  const std::string key(kDisplayNameKey);
  if (auto name = displayName(store.getString(key)); name && store.hasKey(key)) return *name;
  return std::string(kDefaultDisplayName);
}

bool holdsJapanese(std::string_view text) {
  for (std::size_t at = 0, n = 0; at < text.size(); at += n) {
    const char32_t c = engine::utf8::decode(text, at, n);
    // The first range runs from CJK punctuation through kana to the common ideographs; the second
    // holds the full-width and half-width forms.
    if ((c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF)) return true;
  }
  return false;
}

}  // namespace

void DisplayNameField::onCreate() {
  engine::UiTextField& field = *field_;
  field.maxLength = kMaxNameCharacters;
  field.accepts = [](char32_t c) { return allowedInName(c); };
  field.pickCharacters = std::u32string(kPickedCharacters);
  field.setTextWithoutNotify(storedName(engine().store()));
  field.onValueChanged.emplace_back([this](const std::string& typed) { store(typed); });
}

void DisplayNameField::store(const std::string& typed) {
  engine::Store& store = engine().store();
  const std::string key(kDisplayNameKey);
  // Text that is neither a valid name nor blank reaches neither branch, so the last stored name
  // stays.
  if (auto name = displayName(typed)) {
    if (store.getString(key) != *name || !store.hasKey(key)) store.setString(key, *name);
  } else if (typed.find_first_not_of(' ') == std::string::npos && store.hasKey(key)) {
    store.deleteKey(key);
  }
}

void DisplayNameField::onFrame() {
  engine::UiTextField& field = *field_;
  field.font = holdsJapanese(field.text()) ? japanese_ : latin_;
  const bool focused = field.focused();
  if (wasFocused_ && !focused) field.setTextWithoutNotify(storedName(engine().store()));
  wasFocused_ = focused;
}

}  // namespace online
