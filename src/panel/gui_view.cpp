/*
 * Ties a set of scene controls to four stored values in both directions. The constructor refuses
 * missing controls, so later methods use them without null checks, apart from the optional close
 * button. On creation each stored value is loaded into its control silently, and the handlers
 * attached there write the player's changes straight back to the store. The shown highscore is
 * also kept in a member, and the two buttons count from that copy.
 */
#include "panel/gui_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_toggle.h"
#include "engine/utf8.h"

namespace panel {

namespace {

float saneProgress(float stored) {
  if (std::isnan(stored)) return 0;
  return std::fmin(std::fmax(stored, 0.0f), 1.0f);
}

// Chinese, Japanese and the wide forms start at U+2E80; the text font has none of them.
bool needsWideFont(const std::string& text) {
  // The loop moves on by the byte count that decode puts in n, so it relies on n being at least 1.
  for (std::size_t at = 0, n = 0; at < text.size(); at += n)
    if (engine::utf8::decode(text, at, n) >= 0x2E80) return true;
  return false;
}

}  // namespace

GUIView::GUIView(GUIViewControls controls, GUIViewFonts fonts, std::int32_t highscoreStep)
    : controls_(controls), fonts_(fonts), step_(highscoreStep) {
  const GUIViewControls& c = controls_;
  if (!c.progress || !c.progressValue || !c.soundMuted || !c.highscoreValue || !c.highscoreUp || !c.highscoreDown ||
      !c.playerName)
    throw std::invalid_argument("the store panel needs every one of its controls");
  // A positive step also means that -step_ in the lower button's handler cannot overflow.
  if (step_ <= 0) throw std::invalid_argument("the store panel's highscore step must be above 0");
}

void GUIView::onCreate() {
  engine::Store& store = engine().store();
  GUIViewControls& c = controls_;

  c.progress->minValue = 0;
  c.progress->maxValue = 1;
  c.progress->wholeNumbers = false;
  // Set without notifying, so that opening the panel does not write the corrected value over the
  // stored one.
  c.progress->setValueWithoutNotify(saneProgress(store.getFloat(core::keys::kProgress)));
  showProgress(c.progress->value());
  c.progress->onValueChanged.emplace_back([this](float value) {
    engine().store().setFloat(core::keys::kProgress, value);
    showProgress(value);
  });

  c.soundMuted->setIsOnWithoutNotify(store.getInt(core::keys::kIsSoundMuted) >= 1);
  c.soundMuted->onValueChanged.emplace_back(
      [this](bool on) { engine().store().setInt(core::keys::kIsSoundMuted, on ? 1 : 0); });

  showHighscore(store.getInt(core::keys::kHighscore));
  c.highscoreUp->onClick.emplace_back([this] { changeHighscore(step_); });
  c.highscoreDown->onClick.emplace_back([this] { changeHighscore(-step_); });

  c.playerName->maxLength = kNameLength;
  c.playerName->setTextWithoutNotify(store.getString(core::keys::kPlayerName));
  fitNameFont();
  c.playerName->onValueChanged.emplace_back([this](const std::string& name) {
    engine().store().setString(core::keys::kPlayerName, name);
    fitNameFont();
  });
}

// One press does one thing: while the name field has focus it is only blurred, and closing takes
// another press.
void GUIView::onFrame() {
  if (!engine().input().pressed("escape")) return;
  if (controls_.playerName->focused())
    controls_.playerName->blur();
  else if (controls_.close)
    controls_.close->click();
}

void GUIView::showProgress(float value) {
  // Halves round away from zero, so 0.375 gives 37.5 and shows as "38 %".
  controls_.progressValue->text = std::to_string(std::lround(value * 100)) + " %";
}

void GUIView::showHighscore(std::int32_t value) {
  highscore_ = value;
  controls_.highscoreValue->text = std::to_string(value);
  controls_.highscoreUp->interactable = value < std::numeric_limits<std::int32_t>::max();
  controls_.highscoreDown->interactable = value > std::numeric_limits<std::int32_t>::min();
}

void GUIView::changeHighscore(std::int32_t by) {
  // Worked out in 64 bits and held to the int range, so no step can wrap around.
  const std::int64_t wanted = static_cast<std::int64_t>(highscore_) + by;
  // With a step of 10, 2147483640 would become 2147483650 and is held at 2147483647.
  const auto value = static_cast<std::int32_t>(
      std::min<std::int64_t>(std::max<std::int64_t>(wanted, std::numeric_limits<std::int32_t>::min()),
                             std::numeric_limits<std::int32_t>::max()));
  if (value == highscore_) return;
  engine().store().setInt(core::keys::kHighscore, value);
  showHighscore(value);
}

// Judges the text the field holds, not the stored name, so it has to run after each change of that
// text.
void GUIView::fitNameFont() {
  controls_.playerName->font = needsWideFont(controls_.playerName->text()) ? fonts_.wide : fonts_.text;
}

}  // namespace panel
