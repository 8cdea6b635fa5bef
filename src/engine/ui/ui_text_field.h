#pragma once
// A one-line text field: UTF-8 text edited with the keyboard.
//
//   focus     a press on a usable field focuses it and puts the caret at the nearest character
//             boundary, and so does the focus navigator's press key (Enter, Space) on it; return,
//             a press anywhere else, becoming unusable or hidden end the focus. While focused it
//             takes the keys: the navigator leaves them to it
//   typing    while focused, the frame's typed text (Input::typedText) goes in at the caret, one
//             character at a time; control characters, characters `accepts` refuses and every
//             character past maxLength are dropped
//   editing   backspace removes the whole character before the caret, left and right move the
//             caret by one character; held, they repeat after kRepeatDelay every kRepeatInterval
//             (real time, so a frozen game still edits)
//   picking   with pickCharacters set, up and down step the character after the caret through
//             them (the next one, the one before, round), or at the end of the text add the first
//             or the last of them there, the caret staying before it: a controller's d-pad has no
//             letters. Held, they repeat as the other keys do
//   caret     a bar after the character it stands behind, blinking while focused
//
// Lengths count characters (code points), not bytes. Text set by code is made sane first:
// malformed UTF-8 becomes U+FFFD, control characters go, and it is cut to maxLength characters,
// so the field never shows or hands out anything it could not have been typed into. Listeners
// hear every change of the text by the keyboard or by setText, not setTextWithoutNotify.
//
// While focused the field asks for the system's text input every frame (Input::requestTextInput).
// Escape is left to the screen: it is that screen's "back".

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui_selectable.h"

namespace engine {

class UiTextField : public UiSelectable {
 public:
  static constexpr double kRepeatDelay = 0.45;
  static constexpr double kRepeatInterval = 0.05;
  static constexpr double kBlinkPeriod = 1.0;  // caret shown for the first half

  UiTextField();

  UiLook look, focusedLook;
  FontId font = kNoFont;
  float fontSize = 40;  // reference pixels; smaller when the text would not fit
  Color textColor{255, 255, 255, 255};
  Color caretColor{255, 255, 255, 255};
  float padding = 16;  // reference pixels between the edges and the text
  /// Most characters the field holds; 0 for no limit.
  std::size_t maxLength = 0;
  /// Whether a typed character may go in (control characters never do); null takes every one.
  std::function<bool(char32_t)> accepts;
  /// The characters up and down step through (see picking above); empty: they do nothing here.
  std::u32string pickCharacters;

  std::vector<std::function<void(const std::string&)>> onValueChanged;

  const std::string& text() const { return text_; }
  /// Replaces the text (made sane, see above) and puts the caret at its end; listeners run when
  /// it changed.
  void setText(std::string_view text);
  void setTextWithoutNotify(std::string_view text);
  /// The caret's place, in characters from the start.
  std::size_t caret() const { return caret_; }

  bool focused() const { return focused_; }
  bool takesKeys() const override { return focused_; }
  /// Focuses a usable, active field (the caret stays where it was).
  void focus();
  void blur();

  void onFrame() override;
  void draw(DrawList& list, int order) override;

 protected:
  void whenPressed(PointerRecord& pointer) override;
  void whenKeyUp(bool activate) override {
    if (activate) focus();
  }
  void onActiveChanged(bool active) override;

 private:
  struct Repeat {
    double nextAt = 0;
  };
  /// Whether the held `key` acts this frame: when pressed, then repeating.
  bool acts(const std::string& key, Repeat& repeat) const;
  void type(const std::string& typed);
  void eraseBeforeCaret();
  /// Steps the character after the caret by `direction` (+1 or -1) through pickCharacters.
  void pick(int direction);
  void changed();
  std::string sane(std::string_view text) const;
  /// The text's box (inside the padding) and the font size it is drawn at, in window pixels.
  RectF textBox() const;
  float drawnFontSize(const RectF& box) const;
  float widthOf(std::string_view text, float size) const;

  std::string text_;
  std::size_t caret_ = 0;
  bool focused_ = false;
  bool pressedThisFrame_ = false;
  double blinkFrom_ = 0;
  Repeat backspace_, left_, right_, up_, down_;
};

}  // namespace engine
