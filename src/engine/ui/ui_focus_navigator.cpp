#include "engine/ui/ui_focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/engine.h"
#include "engine/ui/pointer_event_system.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/world/object.h"

namespace engine {

namespace {

bool isAncestorOrSelf(const Object* ancestor, const Object* o) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

Vec2 centreOf(const RectF& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// How far apart two intervals are (0 when they overlap).
float apart(float a0, float a1, float b0, float b1) { return std::max({0.0f, b0 - a1, a0 - b1}); }

constexpr float kOutsideTheLine = 1e6f;  // added for a control that shares no width (or height)

// How far `to` lies from `from` in `direction`. Only a control whose centre lies beyond `from`'s
// edge that way counts: one level with it is not below it. One that shares some of `from`'s
// width (going up or down) or height (going sideways) beats every one that does not, however
// near; among either kind what lies off the line counts double.
float distanceTowards(const RectF& from, const RectF& to, Vec2 direction) {
  const Vec2 a = centreOf(from), b = centreOf(to);
  const float along = (b.x - a.x) * direction.x + (b.y - a.y) * direction.y;
  const float halfSize = direction.x != 0 ? from.w / 2 : from.h / 2;
  if (along <= halfSize) return std::numeric_limits<float>::infinity();
  const bool across = direction.x != 0;
  const float off =
      across ? apart(from.y, from.y + from.h, to.y, to.y + to.h) : apart(from.x, from.x + from.w, to.x, to.x + to.w);
  const float centreOff = across ? std::abs(b.y - a.y) : std::abs(b.x - a.x);
  return (off > 0 ? kOutsideTheLine : 0) + along + 2 * off + 0.1f * centreOff;
}

}  // namespace

PointerEventSystem* FocusNavigator::events() const { return object().get<PointerEventSystem>(); }

bool FocusNavigator::visible(const UiSelectable& control) const {
  if (!control.created() || !control.focusable || !control.object().activeInHierarchy()) return false;
  if (const UiDialog* d = dialog_.get(); d && !d->holds(control.object())) return false;
  const UiRect* r = control.rect();
  const PointerEventSystem* system = events();
  if (!r || !system) return false;
  const RectF area = r->screenRect();
  if (!(area.w > 0 && area.h > 0)) return false;
  const Vec2 centre = centreOf(area);
  const Vec2 screen = engine().screenSize();
  if (centre.x < 0 || centre.y < 0 || centre.x >= screen.x || centre.y >= screen.y) return false;
  // What a pointer at its centre would hit: the control itself or a part of it (its caption).
  return isAncestorOrSelf(&control.object(), system->raycast(centre));
}

bool FocusNavigator::reachable(const UiSelectable& control) const { return control.interactable && visible(control); }

bool FocusNavigator::holdable(const UiSelectable& control) const { return visible(control); }

std::vector<UiSelectable*> FocusNavigator::focusOrder() const { return orderWith(nullptr); }

std::vector<UiSelectable*> FocusNavigator::orderWith(const UiSelectable* held) const {
  struct Entry {
    UiSelectable* control;
    RectF area;
  };
  std::vector<Entry> entries;
  std::vector<UiGraphic*> graphics;
  for (const Canvas* canvas : object().world().findComponents<Canvas>()) {
    if (!canvas->created()) continue;
    graphics.clear();
    canvas->collectGraphics(graphics);
    for (UiGraphic* g : graphics)
      if (auto* control = dynamic_cast<UiSelectable*>(g);
          control && (reachable(*control) || (control == held && holdable(*control))))
        entries.push_back({control, control->rect()->screenRect()});
  }
  // By group, then rows from the top: a control joins the row of the topmost control not yet
  // placed when the centre of either lies within the height of the other.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.control->focusGroup != b.control->focusGroup) return a.control->focusGroup < b.control->focusGroup;
    return centreOf(a.area).y < centreOf(b.area).y;
  });
  auto within = [](float y, const RectF& r) { return y >= r.y && y < r.y + r.h; };
  std::vector<UiSelectable*> order;
  order.reserve(entries.size());
  for (std::size_t first = 0; first < entries.size();) {
    const Entry& head = entries[first];
    std::size_t end = first + 1;
    while (end < entries.size() && entries[end].control->focusGroup == head.control->focusGroup &&
           (within(centreOf(entries[end].area).y, head.area) || within(centreOf(head.area).y, entries[end].area)))
      ++end;
    std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(first),
                     entries.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const Entry& a, const Entry& b) { return a.area.x < b.area.x; });
    for (std::size_t i = first; i < end; ++i) order.push_back(entries[i].control);
    first = end;
  }
  return order;
}

void FocusNavigator::show(bool shown) {
  shown_ = shown;
  if (UiSelectable* f = focus_.get()) f->focused_ = shown_;
}

void FocusNavigator::take(UiSelectable* control) {
  UiSelectable* old = focus_.get();
  if (old == control) return;
  if (old) old->focused_ = false;
  if (keyTarget_.get() && keyTarget_.get() != control) releaseKey(false);
  focus_ = control;
  if (control) control->focused_ = shown_;
}

void FocusNavigator::setFocus(UiSelectable* control) {
  if (control && !reachable(*control)) return;
  take(control);
  show(control != nullptr);
}

void FocusNavigator::releaseKey(bool activate) {
  UiSelectable* target = keyTarget_.get();
  keyTarget_ = nullptr;
  pressKey_ = nullptr;
  if (target) target->keyUp(activate);
}

void FocusNavigator::move(int steps) {
  // A focus held by a control that turned unusable counts in the order from where it stands.
  std::vector<UiSelectable*> order = orderWith(focus_.get());
  if (order.empty()) return;
  const int n = static_cast<int>(order.size());
  const bool stop = emptyStop && !dialog_.get();
  const int stops = stop ? n + 1 : n;  // stop n: no focus
  auto wrap = [stops](int i) { return (i % stops + stops) % stops; };
  auto it = std::find(order.begin(), order.end(), focus_.get());
  int next;
  if (it != order.end())
    next = wrap(static_cast<int>(it - order.begin()) + steps);
  else if (stop)
    next = wrap(n + steps);
  else
    next = steps > 0 ? 0 : n - 1;
  if (next == n) {
    take(nullptr);
    show(false);
    return;
  }
  UiSelectable* to = order[static_cast<std::size_t>(next)];
  if (to->interactable) take(to);
  show(true);
}

UiSelectable* FocusNavigator::neighbour(Vec2 direction) const {
  const std::vector<UiSelectable*> order = focusOrder();
  const UiSelectable* from = focus_.get();
  if (!from || !from->rect()) return order.empty() ? nullptr : order.front();
  const RectF start = from->rect()->screenRect();
  auto nearest = [&](const RectF& a) -> UiSelectable* {
    UiSelectable* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (UiSelectable* c : order) {
      if (c == from) continue;
      const float d = distanceTowards(a, c->rect()->screenRect(), direction);
      if (d < bestDistance) {
        best = c;
        bestDistance = d;
      }
    }
    return best;
  };
  if (UiSelectable* found = nearest(start)) return found;
  // Nothing that way: round to the far side, as if the focus stood just beyond the opposite edge,
  // to a control in line with it; with none in line the focus stays.
  const Vec2 screen = engine().screenSize();
  RectF beyond = start;
  beyond.x -= direction.x * 2 * screen.x;
  beyond.y -= direction.y * 2 * screen.y;
  UiSelectable* round = nearest(beyond);
  if (round && distanceTowards(beyond, round->rect()->screenRect(), direction) >= kOutsideTheLine) return nullptr;
  return round;
}

void FocusNavigator::followDialogs() {
  std::vector<UiDialog*>& shown = dialogScratch_;
  object().world().findComponents(shown);
  std::erase_if(shown, [](const UiDialog* d) { return !d->created(); });
  std::erase_if(opened_, [&shown](const ComponentRef<UiDialog>& d) {
    return !d.get() || std::find(shown.begin(), shown.end(), d.get()) == shown.end();
  });
  for (UiDialog* d : shown)
    if (std::none_of(opened_.begin(), opened_.end(), [d](const ComponentRef<UiDialog>& o) { return o.get() == d; }))
      opened_.emplace_back(d);
  UiDialog* top = opened_.empty() ? nullptr : opened_.back().get();
  if (top == dialog_.get()) return;
  dialog_ = top;
  if (top) {
    const std::vector<UiSelectable*> order = focusOrder();
    take(order.empty() ? nullptr : order.front());
  }
}

void FocusNavigator::navigate() {
  const Input& in = engine().input();

  // The pointer is in use: the focus frame hides until the keys are used again; where the keys
  // drive the field, the focus goes and they are the field's again.
  bool touched = in.mousePressed();
  for (const Touch& t : in.touches()) touched = touched || t.phase == TouchPhase::Began;
  if (touched) {
    if (emptyStop && !dialog_.get()) take(nullptr);
    show(false);
  }
  if (UiSelectable* field = typing_.get(); field && field->takesKeys()) return;  // the keys are the field's
  typing_ = nullptr;

  followDialogs();
  keepFocus();

  // The press key: down presses the focused control, up lets go (and clicks if it kept the focus).
  if (keyTarget_.get() && (!pressKey_ || !in.held(pressKey_)))
    releaseKey(keyTarget_.get() == focus_.get() && holdable(*keyTarget_.get()));
  else if (!keyTarget_.get())
    pressKey_ = nullptr;
  if (UiSelectable* f = focus_.get(); f && !keyTarget_.get()) {
    for (const char* key : {"return", "space"}) {
      if (key == std::string_view("space") && !spaceKey) continue;
      if (!in.pressed(key)) continue;
      keyTarget_ = f;
      pressKey_ = key;
      show(true);
      f->keyDown();
      break;
    }
  }

  int steps = 0;
  if (in.pressed("tab")) steps += in.held("shift") ? -1 : 1;
  if (in.pressed("rb")) ++steps;
  if (in.pressed("lb")) --steps;
  if (steps != 0) move(steps);
  const UiDialog* d = dialog_.get();
  if (arrowKeys || (d && d->arrowKeys)) {
    const int down = (in.pressed("down") ? 1 : 0) - (in.pressed("up") ? 1 : 0);
    const int sideways = (in.pressed("right") ? 1 : 0) - (in.pressed("left") ? 1 : 0);
    auto* slider = dynamic_cast<UiSlider*>(focus_.get());
    if (slider && sideways != 0 && slider->interactable) {
      slider->stepBy(sideways, sliderStep);
      show(true);
    }
    for (Vec2 direction : {Vec2{0, static_cast<float>(down)}, Vec2{slider ? 0.0f : static_cast<float>(sideways), 0}}) {
      if (direction.x == 0 && direction.y == 0) continue;
      if (UiSelectable* next = neighbour(direction)) take(next);
      show(focus_.get() != nullptr);
    }
  }
  followDialogs();  // a press may have opened or closed a dialog
  keepFocus();      // or changed the page under the focus
}

void FocusNavigator::keepFocus() {
  if (UiSelectable* f = focus_.get(); f && !holdable(*f)) take(nullptr);
  if (!focus_.get() && (!emptyStop || dialog_.get())) {
    const std::vector<UiSelectable*> order = focusOrder();
    if (!order.empty()) take(order.front());
  }
}

void FocusNavigator::onActiveChanged(bool active) {
  if (active) return;
  releaseKey(false);
  take(nullptr);
  show(false);
}

}  // namespace engine
