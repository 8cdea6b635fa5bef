#pragma once
// The store panel: shows and edits four keys of its own in the persistent store, for anyone who
// wants to see the store's write-through at work. No other part of the game reads these keys; the
// table of stored keys (core/stored_keys.h) lists them as the panel's.
//
//   kProgress      float 0 to 1          a slider, with the value beside it in per cent
//   kIsSoundMuted  integer 0 or 1        a toggle
//   kHighscore     integer               a label between a lower and a raise button, which move
//                                        it by `highscoreStep` and stop at the ends of int
//   kPlayerName    string                a text field of at most kNameLength characters
//
// Reading: the panel reads the keys once, when it is created (so a restart shows what was set);
// absent keys read 0, 0.0 and "". Stored values the controls cannot show are shown sanely and
// left in the store as they are until the player changes that control:
//   a NaN or negative Progress shows 0, above 1 (infinity too) shows 1;
//   IsSoundMuted shows on for 1 and above, off for 0 and below;
//   a value of another kind reads as absent (the store's rule);
//   a name that is not valid UTF-8 shows U+FFFD for each bad byte, control characters are not
//   shown, and only its first kNameLength characters are (a 1 MB name costs one copy).
// Writing: every change goes to the store at once (one committed write), as every setting does.
//
// The controls belong to the scene; the panel only needs them alive while it is. Escape leaves
// the name field first, then presses the panel's close button.

#include <cstddef>
#include <cstdint>

#include "engine/platform/draw_list.h"
#include "engine/world/component.h"

namespace engine {
class UiButton;
class UiLabel;
class UiSlider;
class UiTextField;
class UiToggle;
}  // namespace engine

namespace panel {

/// The controls the panel drives; each must be set.
struct GUIViewControls {
  engine::UiSlider* progress = nullptr;
  engine::UiLabel* progressValue = nullptr;
  engine::UiToggle* soundMuted = nullptr;
  engine::UiLabel* highscoreValue = nullptr;
  engine::UiButton* highscoreUp = nullptr;
  engine::UiButton* highscoreDown = nullptr;
  engine::UiTextField* playerName = nullptr;
  engine::UiButton* close = nullptr;  // may be null: escape then only leaves the field
};

/// The name field's fonts: `text` for Latin and Cyrillic, `wide` for names with Chinese or
/// Japanese characters, which the text font does not have.
struct GUIViewFonts {
  engine::FontId text = engine::kNoFont;
  engine::FontId wide = engine::kNoFont;
};

class GUIView : public engine::Component {
 public:
  static constexpr std::size_t kNameLength = 32;

  /// Throws std::invalid_argument when a control other than `close` is missing or the step is not
  /// above 0.
  GUIView(GUIViewControls controls, GUIViewFonts fonts, std::int32_t highscoreStep);

  void onCreate() override;
  void onFrame() override;

 private:
  void showProgress(float value);
  void showHighscore(std::int32_t value);
  void changeHighscore(std::int32_t by);
  void fitNameFont();

  GUIViewControls controls_;
  GUIViewFonts fonts_;
  std::int32_t step_;
  std::int32_t highscore_ = 0;
};

}  // namespace panel
