/*
 * Turns events fed between frames into the state a frame reads. Feeding calls show an event to the
 * observer, put it in one queue and give the recorder a script line. beginFrame then clears what
 * lasts a single frame and plays the queue in order into the keys, touches and mouse; an event
 * that would hide an earlier one stays queued for the next frame. The stick goes round the queue.
 * carry and restore move this state, waiting events included, from one Input to another.
 */
#include "engine/platform/input.h"

#include <algorithm>
#include <cmath>

#include "engine/scripts/input_script.h"

namespace engine {

namespace {
// Compares sizes but returns the signed value: -1 against 0.5 gives -1. On a tie the first
// argument wins, which in axis() is the keys.
float furthest(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }
}  // namespace

float Input::axis(const std::string& name) const {
  if (blocked_) return 0;
  // Opposite keys cancel out, and then the stick decides: left and right held with the stick at
  // 0.4 read 0.4.
  auto keys = [&](const char* minus1, const char* minus2, const char* plus1, const char* plus2) {
    float v = 0;
    if (held(minus1) || held(minus2)) v -= 1;
    if (held(plus1) || held(plus2)) v += 1;
    return v;
  };
  if (name == "Horizontal") return furthest(keys("left", "a", "right", "d"), stick_.x);
  if (name == "Vertical") return furthest(keys("down", "s", "up", "w"), stick_.y);
  return 0;
}

namespace {
// Script lines carry whole pixels: 10.6 is written as 11, while the queued event keeps 10.6.
std::string xy(Vec2 p) { return std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y)); }
}  // namespace

void Input::record(const std::string& line) {
  if (recorder_) recorder_->event(line);
}

void Input::queue(Event event) {
  // The observer comes before the push, because the move below empties the event's key.
  if (observer_) observer_->fed(event);
  queue_.push_back(std::move(event));
}

void Input::keyDown(const std::string& key, InputSource source) {
  queue({Event::KeyDown, key, 0, {}, source});
  if (source == InputSource::Player) record("key down " + key);
}
void Input::keyUp(const std::string& key, InputSource source) {
  queue({Event::KeyUp, key, 0, {}, source});
  if (source == InputSource::Player) record("key up " + key);
}
void Input::touchDown(int id, Vec2 p) {
  queue({Event::TouchDown, {}, id, p});
  record("touch down " + std::to_string(id) + " " + xy(p));
}
void Input::touchMove(int id, Vec2 p) {
  queue({Event::TouchMove, {}, id, p});
  record("touch move " + std::to_string(id) + " " + xy(p));
}
void Input::touchUp(int id) {
  queue({Event::TouchUp, {}, id, {}});
  record("touch up " + std::to_string(id));
}
void Input::mouseMove(Vec2 p) {
  queue({Event::MouseMove, {}, 0, p});
  record("mouse move " + xy(p));
}
void Input::mouseDown(Vec2 p) {
  queue({Event::MouseDown, {}, 0, p});
  record("mouse down " + xy(p));
}
void Input::mouseUp(Vec2 p) {
  queue({Event::MouseUp, {}, 0, p});
  record("mouse up " + xy(p));
}
void Input::mouseClick(Vec2 p) {
  queue({Event::MouseClick, {}, 0, p});
  record("mouse click " + xy(p));
}

void Input::textInput(const std::string& utf8) {
  if (utf8.empty()) return;
  queue({Event::Text, utf8, 0, {}});
  record("text " + scriptTextArgument(utf8));
}

// The value is stored at once, with no event queued and none shown to the observer. An unchanged
// value adds no line to the record.
void Input::setStick(Vec2 value) {
  if (value == stick_) return;
  stick_ = value;
  record("stick " + scriptNumber(value.x) + " " + scriptNumber(value.y));
}

void Input::loseFocus() {
  queue({Event::FocusLost, {}, 0, {}});
  record("focus lost");
}

// Goes through the public calls, so a fed event is observed and recorded as a direct one is.
void Input::feed(const InputEvent& e) {
  switch (e.kind) {
    case Event::KeyDown: keyDown(e.key, e.source); return;
    case Event::KeyUp: keyUp(e.key, e.source); return;
    case Event::TouchDown: touchDown(e.id, e.position); return;
    case Event::TouchMove: touchMove(e.id, e.position); return;
    case Event::TouchUp: touchUp(e.id); return;
    case Event::MouseMove: mouseMove(e.position); return;
    case Event::MouseDown: mouseDown(e.position); return;
    case Event::MouseUp: mouseUp(e.position); return;
    case Event::MouseClick: mouseClick(e.position); return;
    case Event::Text: textInput(e.key); return;
    case Event::FocusLost: loseFocus(); return;
  }
}

InputCarry Input::carry() const {
  InputCarry c;
  c.held.assign(held_.begin(), held_.end());
  // The set has no fixed order; sorting lets two carries with the same keys compare equal.
  std::sort(c.held.begin(), c.held.end());
  c.touches = touches_;
  c.stick = stick_;
  c.mouse = mouse_;
  c.mouseHeld = mouseHeld_;
  c.mousePresent = mousePresent_;
  c.pending = queue_;
  return c;
}

// Typed text, lost focus and player activity are not touched here, since the next beginFrame sets
// them afresh.
void Input::restore(const InputCarry& c) {
  held_ = {c.held.begin(), c.held.end()};
  pressed_.clear();
  released_.clear();
  touches_ = c.touches;
  stick_ = c.stick;
  mouse_ = c.mouse;
  mouseHeld_ = c.mouseHeld;
  mousePresent_ = c.mousePresent;
  mousePressed_ = mouseReleased_ = false;
  queue_ = c.pending;
}

void Input::beginFrame() {
  if (recorder_) recorder_->frame();
  typed_.clear();
  textInputWanted_ = false;
  // A lost focus counts in the frame after it, whatever else waits in the queue.
  focusLost_ = std::erase_if(queue_, [](const Event& e) { return e.kind == Event::FocusLost; }) > 0;
  pressed_.clear();
  released_.clear();
  mousePressed_ = mouseReleased_ = false;
  playerPressed_ = false;
  // Ended touches are gone; the others stand still until an event moves them.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  // Has to follow the erase: an Ended touch set to Stationary first would stay in the list.
  for (Touch& t : touches_) t.phase = TouchPhase::Stationary;

  auto touch = [&](int id) -> Touch* {
    auto it = std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; });
    return it == touches_.end() ? nullptr : &*it;
  };
  // A touch or click that begins and ends between two frames is seen down in one frame and
  // up in the next, so no tap is lost.
  std::vector<Event> nextFrame;
  for (const Event& e : queue_) {
    // Once one event waits, all behind it wait too, which keeps their order: after down, up, down
    // of one new finger, the up and the second down are left for later.
    if (!nextFrame.empty()) {
      nextFrame.push_back(e);
      continue;
    }
    switch (e.kind) {
      case Event::KeyDown:
        // A repeated down of a held key inserts nothing, so it does not count as pressed again.
        if (held_.insert(e.key).second) pressed_.insert(e.key);
        playerPressed_ = playerPressed_ || e.source == InputSource::Player;
        break;
      case Event::KeyUp:
        // Key releases never wait: a key tapped between two frames reads pressed and released in
        // the same frame, but not held. An up for a key that is not held is ignored.
        if (held_.erase(e.key)) released_.insert(e.key);
        break;
      case Event::TouchDown:
        if (Touch* t = touch(e.id)) {
          t->position = e.position;
        } else {
          touches_.push_back({e.id, e.position, TouchPhase::Began});
        }
        playerPressed_ = true;
        break;
      case Event::TouchMove:
        if (Touch* t = touch(e.id)) {
          t->position = e.position;
          // A touch that began in this frame keeps Began even when it moves, so its start is still
          // seen; only the position changes.
          if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        }
        break;
      case Event::TouchUp:
        if (Touch* t = touch(e.id)) {
          // By the next frame the touch is Stationary, so the waiting up then ends it.
          if (t->phase == TouchPhase::Began)
            nextFrame.push_back(e);
          else
            t->phase = TouchPhase::Ended;
        }
        break;
      case Event::MouseMove:
        mouse_ = e.position;
        mousePresent_ = true;
        break;
      case Event::MouseDown:
        mouse_ = e.position;
        mousePresent_ = true;
        if (!mouseHeld_) mousePressed_ = true;
        mouseHeld_ = true;
        playerPressed_ = true;
        break;
      case Event::MouseUp:
        // Only a press made in this frame delays the release; the pointer position waits with it.
        if (mousePressed_) {
          nextFrame.push_back(e);
          break;
        }
        mouse_ = e.position;
        mousePresent_ = true;
        if (mouseHeld_) mouseReleased_ = true;
        mouseHeld_ = false;
        break;
      case Event::MouseClick:
        // A click sets both flags, so it needs a frame where neither is set: three clicks fed
        // together take three frames.
        if (mousePressed_ || mouseReleased_) {
          nextFrame.push_back(e);
          break;
        }
        mouse_ = e.position;
        mousePresent_ = true;
        mousePressed_ = mouseReleased_ = true;
        mouseHeld_ = false;
        playerPressed_ = true;
        break;
      case Event::Text: typed_ += e.key; break;
      case Event::FocusLost: break;  // taken out above
    }
  }
  // Waiting events go first in the next frame, ahead of those fed from now on.
  queue_ = std::move(nextFrame);
}

}  // namespace engine
