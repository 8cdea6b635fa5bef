#include "engine/ui/ui_focus_navigator.h"

#include <algorithm>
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

}  // namespace

PointerEventSystem* FocusNavigator::events() const { return object().get<PointerEventSystem>(); }

bool FocusNavigator::reachable(const UiSelectable& control) const {
  if (!control.created() || !control.interactable || !control.focusable || !control.object().activeInHierarchy())
    return false;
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

std::vector<UiSelectable*> FocusNavigator::focusOrder() const {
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
      if (auto* control = dynamic_cast<UiSelectable*>(g); control && reachable(*control))
        entries.push_back({control, control->rect()->screenRect()});
  }
  // Rows from the top: a control joins the row of the topmost control not yet placed when the
  // centre of either lies within the height of the other.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return centreOf(a.area).y < centreOf(b.area).y; });
  auto within = [](float y, const RectF& r) { return y >= r.y && y < r.y + r.h; };
  std::vector<UiSelectable*> order;
  order.reserve(entries.size());
  for (std::size_t first = 0; first < entries.size();) {
    const RectF& head = entries[first].area;
    std::size_t end = first + 1;
    while (end < entries.size() &&
           (within(centreOf(entries[end].area).y, head) || within(centreOf(head).y, entries[end].area)))
      ++end;
    std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(first),
                     entries.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const Entry& a, const Entry& b) { return a.area.x < b.area.x; });
    for (std::size_t i = first; i < end; ++i) order.push_back(entries[i].control);
    first = end;
  }
  return order;
}

void FocusNavigator::setFocus(UiSelectable* control) {
  if (control && !reachable(*control)) return;
  UiSelectable* old = focus_.get();
  if (old == control) {
    if (control) shown_ = true;
    return;
  }
  if (old) old->focused_ = false;
  if (keyTarget_.get() && keyTarget_.get() != control) releaseKey(false);
  focus_ = control;
  if (control) {
    control->focused_ = true;
    shown_ = true;
  }
}

void FocusNavigator::releaseKey(bool activate) {
  UiSelectable* target = keyTarget_.get();
  keyTarget_ = nullptr;
  pressKey_ = nullptr;
  if (target) target->keyUp(activate);
}

void FocusNavigator::move(int steps) {
  const std::vector<UiSelectable*> order = focusOrder();
  if (order.empty()) return;
  const int n = static_cast<int>(order.size());
  const int stops = emptyStop ? n + 1 : n;  // stop n: no focus
  auto wrap = [stops](int i) { return (i % stops + stops) % stops; };
  auto it = std::find(order.begin(), order.end(), focus_.get());
  int next;
  if (it != order.end())
    next = wrap(static_cast<int>(it - order.begin()) + steps);
  else if (emptyStop)
    next = wrap(n + steps);
  else
    next = steps > 0 ? 0 : n - 1;  // the first move shows the first control, or the last going back
  if (next == n) {
    setFocus(nullptr);
    shown_ = false;
  } else {
    setFocus(order[static_cast<std::size_t>(next)]);
  }
}

void FocusNavigator::navigate() {
  const Input& in = engine().input();

  // The pointer is in use: the focus hides until the keys move it again.
  bool touched = in.mousePressed();
  for (const Touch& t : in.touches()) touched = touched || t.phase == TouchPhase::Began;
  if (touched) {
    setFocus(nullptr);
    shown_ = false;
  }
  if (UiSelectable* field = typing_.get(); field && field->takesKeys()) return;  // the keys are the field's
  typing_ = nullptr;

  keepFocus();

  // The press key: down presses the focused control, up lets go (and clicks if it kept the focus).
  if (keyTarget_.get() && (!pressKey_ || !in.held(pressKey_)))
    releaseKey(keyTarget_.get() == focus_.get() && reachable(*keyTarget_.get()));
  else if (!keyTarget_.get())
    pressKey_ = nullptr;
  if (UiSelectable* f = focus_.get(); f && !keyTarget_.get()) {
    for (const char* key : {"return", "space"}) {
      if (key == std::string_view("space") && !spaceKey) continue;
      if (!in.pressed(key)) continue;
      keyTarget_ = f;
      pressKey_ = key;
      f->keyDown();
      break;
    }
  }

  int steps = 0;
  if (in.pressed("tab")) steps += in.held("shift") ? -1 : 1;
  if (in.pressed("rb")) ++steps;
  if (in.pressed("lb")) --steps;
  if (arrowKeys) {
    if (in.pressed("down")) ++steps;
    if (in.pressed("up")) --steps;
    int sideways = (in.pressed("right") ? 1 : 0) - (in.pressed("left") ? 1 : 0);
    if (auto* slider = dynamic_cast<UiSlider*>(focus_.get()))
      slider->stepBy(sideways, sliderStep);
    else
      steps += sideways;
  }
  if (steps != 0) move(steps);
  keepFocus();  // a press may have changed the page under the focus
}

void FocusNavigator::keepFocus() {
  if (UiSelectable* f = focus_.get(); f && !reachable(*f)) setFocus(nullptr);
  if (!focus_.get() && shown_ && !emptyStop) {
    const std::vector<UiSelectable*> order = focusOrder();
    if (!order.empty()) setFocus(order.front());
  }
}

void FocusNavigator::onActiveChanged(bool active) {
  if (active) return;
  releaseKey(false);
  setFocus(nullptr);
  shown_ = false;
}

}  // namespace engine
