#pragma once
// A short note on a screen ("SAVED", "SLOT 3 IS EMPTY"): Show() puts a text in its label and
// shows its object for `seconds` of real time, then hides it again. A note can also be carried
// to the next opening of a screen (the custom level screen loads itself again when an empty
// slot's PLAY is pressed): the first notice of that scene shows it before its first frame.

#include <string>

#include "engine/ui/ui_label.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace levels {

class Ui_Notice : public engine::Component {
 public:
  engine::ComponentRef<engine::UiLabel> label;
  engine::ObjectRef shown;  // the object shown with the note (the label's own, or a panel round it)
  float seconds = 2.0f;

  void Show(const std::string& note);
  /// Keeps `note` for the next opening of scene `scene`.
  static void Carry(int scene, const std::string& note);

  void onStart() override;
  void onFrame() override;

  /// Seconds the note is still shown; 0 when none is.
  float left() const { return left_; }

  /// The carried note and the scene it waits for (-1: none).
  static inline std::string carried;
  static inline int carriedTo = -1;

 private:
  float left_ = 0;
};

}  // namespace levels
