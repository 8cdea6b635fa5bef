#pragma once
// The options' field for the name the boards show ("PlayerDisplayName"). It opens on the stored
// name (kDefaultDisplayName while none is), holds at most kMaxNameCharacters and drops, as they
// are typed, the characters a name may not hold (player_identity.h: control characters, line and
// paragraph separators, direction marks and overrides): stripped, never stored. Every change
// that leaves a valid name stores it trimmed; a field typed blank forgets the key, so the boards
// show the default again. Once typing ends the field shows the name as stored.
//
// A controller picks letters with the d-pad (UiTextField::pickCharacters): up and down step the
// character at the caret through kPickedCharacters, left and right move the caret.
//
// The field's font follows what it shows: the Japanese face for a name with Japanese characters,
// the Latin one (which holds Cyrillic too) for every other.

#include <string_view>

#include "engine/platform/draw_list.h"
#include "engine/world/component.h"

namespace engine {
class UiTextField;
}

namespace online {

inline constexpr std::u32string_view kPickedCharacters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -_.";

class DisplayNameField : public engine::Component {
 public:
  DisplayNameField(engine::UiTextField* field, engine::FontId latin, engine::FontId japanese)
      : field_(field), latin_(latin), japanese_(japanese) {}

  void onCreate() override;
  void onFrame() override;

 private:
  void store(const std::string& typed);

  engine::UiTextField* field_;
  engine::FontId latin_, japanese_;
  bool wasFocused_ = false;
};

}  // namespace online
