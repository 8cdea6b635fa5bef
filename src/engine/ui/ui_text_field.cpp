/*
 * Edits one line of UTF-8 text with a caret that counts characters, so each edit converts it to
 * byte offsets first. onFrame does the keyboard work: it decides whether the focus ends, then
 * inserts typed text, then erases, moves the caret and picks. A pointer press leaves a flag for
 * the next onFrame, so that the press which gave the focus does not also end it. Text edits end in
 * changed(), which restarts the blink and tells the listeners.
 */
#include "engine/ui/ui_text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/ui_focus_navigator.h"
#include "engine/ui/ui_rect.h"
#include "engine/utf8.h"
#include "engine/world/object.h"

namespace engine {

UiTextField::UiTextField()
    : look{"ui.textfield", {30, 30, 40, 255}}, focusedLook{"ui.textfield.focused", {45, 45, 70, 255}} {}

std::string UiTextField::sane(std::string_view text) const {
  std::string out;
  std::size_t count = 0;
  // Only kept characters count towards maxLength: with a limit of 3, "a", a control character and
  // "bcd" give "abc".
  for (std::size_t at = 0, n = 0; at < text.size() && (maxLength == 0 || count < maxLength); at += n) {
    const char32_t c = utf8::decode(text, at, n);
    if (utf8::isControl(c)) continue;
    // Malformed bytes decode to the replacement character, so its encoding is written in place of
    // the bytes themselves.
    if (c == utf8::kReplacement)
      out += utf8::encode(c);
    else
      out.append(text.substr(at, n));
    ++count;
  }
  return out;
}

void UiTextField::setTextWithoutNotify(std::string_view text) {
  text_ = sane(text);
  caret_ = utf8::length(text_);
}

void UiTextField::setText(std::string_view text) {
  std::string before = text_;
  setTextWithoutNotify(text);
  if (text_ != before) changed();
}

void UiTextField::changed() {
  // The clock is reached only once the field is created; text set earlier still notifies.
  if (created()) blinkFrom_ = engine().time().realNow();
  notifyListeners(onValueChanged, text_);
}

void UiTextField::focus() {
  if (!interactable || !created() || !object().activeInHierarchy() || focused_) return;
  focused_ = true;
  blinkFrom_ = engine().time().realNow();
  engine().input().requestTextInput();
  if (auto* navigator = object().world().findComponent<FocusNavigator>()) navigator->typingIn(this);
}

// Ends the typing only. UiSelectable has a private flag of the same name for the navigator's
// focus, which this does not touch.
void UiTextField::blur() { focused_ = false; }

void UiTextField::onActiveChanged(bool active) {
  UiSelectable::onActiveChanged(active);
  if (!active) blur();
}

void UiTextField::whenPressed(PointerRecord& pointer) {
  pressedThisFrame_ = true;
  focus();
  // The caret goes to the character boundary nearest the pointer.
  const RectF box = textBox();
  const float size = drawnFontSize(box);
  const float x = pointer.position.x - box.x;
  const std::size_t count = utf8::length(text_);
  std::size_t best = count;
  float bestDistance = INFINITY;
  // Measures the text before each boundary, from none of it to all of it. With widths 0, 10 and
  // 20, a press at 14 picks boundary 1, since 4 is less than 6.
  for (std::size_t i = 0; i <= count; ++i) {
    const float distance = std::fabs(widthOf(std::string_view(text_).substr(0, utf8::offsetOf(text_, i)), size) - x);
    if (distance <= bestDistance) bestDistance = distance, best = i;  // ties (no measure): the later
  }
  caret_ = best;
  blinkFrom_ = engine().time().realNow();
}

bool UiTextField::acts(const std::string& key, Repeat& repeat) const {
  const Input& input = engine().input();
  const double now = engine().time().realNow();
  if (input.pressed(key)) {
    repeat.nextAt = now + kRepeatDelay;
    return true;
  }
  // The tiny slack keeps rounding from delaying a repeat that falls due exactly on this frame.
  if (!input.held(key) || now + 1e-9 < repeat.nextAt) return false;
  // Counts from the time the repeat was due, not from now, so frame times do not slow the rate:
  // due at 0.45 and run at 0.46, the next is due at 0.50.
  repeat.nextAt += kRepeatInterval;
  if (repeat.nextAt < now) repeat.nextAt = now + kRepeatInterval;  // after a long frame: no burst
  return true;
}

void UiTextField::type(const std::string& typed) {
  std::size_t count = utf8::length(text_);
  bool any = false;
  for (std::size_t at = 0, n = 0; at < typed.size(); at += n) {
    const char32_t c = utf8::decode(typed, at, n);
    if (utf8::isControl(c) || (accepts && !accepts(c))) continue;
    // Refused characters are skipped before this test, so they use up no room.
    if (maxLength != 0 && count >= maxLength) break;
    const std::string piece = c == utf8::kReplacement ? utf8::encode(c) : typed.substr(at, n);
    text_.insert(utf8::offsetOf(text_, caret_), piece);
    ++caret_, ++count, any = true;
  }
  // Listeners run once for the whole batch, not once for each character.
  if (any) changed();
}

void UiTextField::eraseBeforeCaret() {
  if (caret_ == 0) return;
  // The two offsets span all the bytes of one character: in "aé" with the caret at 2 they are 1
  // and 3.
  const std::size_t from = utf8::offsetOf(text_, caret_ - 1), to = utf8::offsetOf(text_, caret_);
  text_.erase(from, to - from);
  --caret_;
  changed();
}

void UiTextField::pick(int direction) {
  // Must not be empty, as front() and the modulo below rely on it; onFrame checks that before
  // calling.
  const std::u32string& set = pickCharacters;
  const std::size_t count = utf8::length(text_);
  if (caret_ >= count) {
    // A full field takes no new character, though the branch below can still replace one.
    if (maxLength != 0 && count >= maxLength) return;
    text_ += utf8::encode(direction > 0 ? set.front() : set.back());
  } else {
    const std::size_t from = utf8::offsetOf(text_, caret_), to = utf8::offsetOf(text_, caret_ + 1);
    std::size_t n = 0;
    const std::size_t at = set.find(utf8::decode(text_, from, n));
    const std::size_t size = set.size();
    // Adding size - 1 steps back without going below zero in unsigned arithmetic: from index 0 of
    // 3, (0 + 2) % 3 is 2, the last. A character outside the set starts at the first going up, at
    // the last going down.
    const std::size_t next =
        at == std::u32string::npos ? (direction > 0 ? 0 : size - 1) : (at + (direction > 0 ? 1 : size - 1)) % size;
    text_.replace(from, to - from, utf8::encode(set[next]));
  }
  changed();
}

void UiTextField::onFrame() {
  const bool pressedHere = pressedThisFrame_;
  // Cleared even without focus, so an old press cannot hide a later one made elsewhere.
  pressedThisFrame_ = false;
  if (!focused_) return;
  Input& input = engine().input();
  bool pressedElsewhere = input.mousePressed() && !pressedHere;
  for (const Touch& t : input.touches())
    if (t.phase == TouchPhase::Began && !pressedHere) pressedElsewhere = true;
  // Leaving here drops whatever was typed in the same frame.
  if (!interactable || pressedElsewhere || input.pressed("return")) {
    blur();
    return;
  }
  input.requestTextInput();
  if (!input.typedText().empty()) type(input.typedText());
  if (acts("backspace", backspace_)) eraseBeforeCaret();
  // acts() comes before the caret test so that its repeat timer advances even at the start of the
  // text.
  if (acts("left", left_) && caret_ > 0) --caret_, blinkFrom_ = engine().time().realNow();
  if (acts("right", right_) && caret_ < utf8::length(text_)) ++caret_, blinkFrom_ = engine().time().realNow();
  if (!pickCharacters.empty()) {
    // Both keys are read before they are compared, which keeps both timers going; together they
    // cancel out.
    const bool up = acts("up", up_), down = acts("down", down_);
    if (up != down) pick(up ? 1 : -1);
  }
}

RectF UiTextField::textBox() const {
  const UiRect* r = rect();
  if (!r) return {};
  const RectF area = r->screenRect();
  // At most half the width, so a narrow field gives an empty box, not a negative one.
  const float inset = std::min(padding * r->pixelScale().x, area.w / 2);
  return {area.x + inset, area.y, area.w - 2 * inset, area.h};
}

float UiTextField::widthOf(std::string_view text, float size) const {
  const TextMeasure* measure = engine().textMeasure();
  if (!measure || text.empty() || size < 1) return 0;
  return measure->measure(std::string(text), font, size).x;
}

float UiTextField::drawnFontSize(const RectF& box) const {
  const UiRect* r = rect();
  const float size = std::min(fontSize * (r ? r->pixelScale().y : 1.0f), box.h);
  const float caretRoom = std::max(2.0f, size * 0.08f);
  const float need = widthOf(text_, size) + caretRoom;
  // Takes the width to grow in proportion to the size: size 40 needing 200 pixels in a box of 100
  // becomes 20.
  return need > box.w && need > 0 ? std::floor(size * std::max(0.0f, box.w) / need) : size;
}

void UiTextField::draw(DrawList& list, int order) {
  const UiRect* r = rect();
  if (!r) return;
  drawLook(list, order, r->screenRect(), focused_ ? focusedLook : look, multiply(color, stateTint()));
  const RectF box = textBox();
  const float size = drawnFontSize(box);
  if (!text_.empty()) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.order = order;
    command.dest = box;
    command.tint = multiply(textColor, color);
    command.text = text_;
    command.font = font;
    command.fontSize = size;
    command.hAlign = HAlign::Left;
    command.vAlign = VAlign::Middle;
    list.add(command);
  }
  // Edits and caret moves reset blinkFrom_, so the caret is visible right after them.
  const double phase = std::fmod(engine().time().realNow() - blinkFrom_, kBlinkPeriod);
  if (focused_ && phase < kBlinkPeriod / 2) {
    // Measured as in whenPressed, so the bar stands at the boundary the press chose.
    const float x = box.x + widthOf(std::string_view(text_).substr(0, utf8::offsetOf(text_, caret_)), size);
    const float height = std::max(size, 4.0f);
    DrawCommand caret;
    caret.kind = DrawCommand::Kind::Fill;
    caret.order = order;
    caret.dest = {x, box.y + (box.h - height) / 2, std::max(2.0f, std::round(size * 0.08f)), height};
    caret.tint = multiply(caretColor, color);
    list.add(caret);
  }
}

}  // namespace engine
