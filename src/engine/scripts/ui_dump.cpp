/*
 * Lists the labels and controls of a World as text, and finds a control to click or the text an
 * object shows. The listing walks every object, active or not, while both searches leave out
 * inactive branches. Captions come from one label lookup that they all share, so a caption read in
 * the listing is the one a search compares, though there in escaped form.
 */
#include "engine/scripts/ui_dump.h"

#include <cmath>
#include <functional>

#include "engine/scripts/scene_dump.h"
#include "engine/scripts/store_dump.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_toggle.h"
#include "engine/world/world.h"

namespace engine {

namespace {

// Looks at the object itself before its children, depth first. It doesn't test whether a label is
// active, so a hidden label can still supply a caption.
const UiLabel* firstLabel(const Object& o) {
  if (const UiLabel* label = o.get<UiLabel>()) return label;
  for (const Object* child : o.children())
    if (const UiLabel* label = firstLabel(*child)) return label;
  return nullptr;
}

RectF rectOf(const Object& o) {
  const UiRect* r = o.get<UiRect>();
  return r ? r->screenRect() : RectF{};
}

// Rounds before formatting, so no decimals remain: 12.6 gives "13", and -0.4 gives "0" because the
// formatter drops the sign of zero.
std::string whole(float v) { return formatDumpNumber(std::round(v)); }

void dumpObject(const Object& o, const std::string& parentPath, std::string& out) {
  std::string path = parentPath.empty() ? escapeDumpText(o.name()) : parentPath + "/" + escapeDumpText(o.name());
  // Each matching component writes its own row, so an object with a label and a button gives two
  // rows with the same path and rectangle.
  for (const auto& c : o.components()) {
    std::string kind, value;
    bool usable = true;
    if (const auto* label = dynamic_cast<const UiLabel*>(c.get())) {
      kind = "label";
      value = escapeDumpText(label->text);
    } else if (const auto* button = dynamic_cast<const UiButton*>(c.get())) {
      kind = "button";
      usable = button->interactable;
      value = escapeDumpText(controlCaption(o));
    } else if (const auto* toggle = dynamic_cast<const UiToggle*>(c.get())) {
      kind = "toggle";
      usable = toggle->interactable;
      value = std::string(toggle->isOn() ? "1 " : "0 ") + escapeDumpText(controlCaption(o));
    } else if (const auto* slider = dynamic_cast<const UiSlider*>(c.get())) {
      kind = "slider";
      usable = slider->interactable;
      value = formatDumpNumber(slider->value());
    } else if (const auto* field = dynamic_cast<const UiTextField*>(c.get())) {
      kind = "textfield";
      usable = field->interactable;
      value = escapeDumpText(field->text());
    } else {
      continue;
    }
    RectF r = rectOf(o);
    out += path + '\t' + kind + (o.activeInHierarchy() ? "\t1" : "\t0") + (usable ? "\t1" : "\t0");
    out += '\t' + whole(r.x) + '\t' + whole(r.y) + '\t' + whole(r.w) + '\t' + whole(r.h) + '\t' + value + '\n';
  }
  for (const Object* child : o.children()) dumpObject(*child, path, out);
}

/// The first active, usable button, toggle or text field, depth first, for which `accept` holds.
std::optional<UiClickTarget> findControl(const World& world, const std::function<bool(const Object&)>& accept) {
  // A std::function rather than auto, because the lambda has to call itself by name.
  std::function<Object*(Object*)> search = [&](Object* o) -> Object* {
    if (!o->activeInHierarchy()) return nullptr;
    for (const auto& c : o->components()) {
      const auto* control = dynamic_cast<const UiSelectable*>(c.get());
      bool clickable = dynamic_cast<const UiButton*>(c.get()) || dynamic_cast<const UiToggle*>(c.get()) ||
                       dynamic_cast<const UiTextField*>(c.get());
      // The caption or name test comes last, so the label lookup runs only for controls that could
      // be clicked. A control that fails any of these tests doesn't end the search: its siblings
      // and children are still tried.
      if (control && clickable && control->created() && control->interactable && accept(*o)) return o;
    }
    for (Object* child : o->children())
      if (Object* found = search(child)) return found;
    return nullptr;
  };
  for (Object* root : world.roots())
    if (Object* found = search(root)) {
      RectF r = rectOf(*found);
      // The rectangle's x and y are its top-left corner, so x 100 and width 50 give a centre at
      // 125.
      return UiClickTarget{found, {r.x + r.w / 2, r.y + r.h / 2}};
    }
  return std::nullopt;
}

}  // namespace

std::string controlCaption(const Object& control) {
  const UiLabel* label = firstLabel(control);
  return label ? label->text : std::string();
}

std::optional<std::string> shownText(const World& world, const std::string& name) {
  std::function<const UiLabel*(const Object&)> search = [&](const Object& o) -> const UiLabel* {
    if (!o.activeInHierarchy()) return nullptr;
    // A match without a label doesn't settle the result; a later object of the same name can still
    // supply the text.
    if (o.name() == name)
      if (const UiLabel* label = firstLabel(o)) return label;
    for (const Object* child : o.children())
      if (const UiLabel* label = search(*child)) return label;
    return nullptr;
  };
  // A label that is found but empty returns an empty string, which callers can tell apart from no
  // label at all.
  for (const Object* root : world.roots())
    if (const UiLabel* label = search(*root)) return label->text;
  return std::nullopt;
}

std::string formatUiDump(const World& world) {
  std::string out;
  for (const Object* root : world.roots()) dumpObject(*root, "", out);
  return out;
}

std::optional<UiClickTarget> findControlByCaption(const World& world, const std::string& text) {
  // Compares the raw text, not the escaped form. An empty `text` also matches a control that has
  // no label, since its caption is empty too.
  return findControl(world, [&](const Object& o) { return controlCaption(o) == text; });
}

std::optional<UiClickTarget> findControlByName(const World& world, const std::string& name) {
  return findControl(world, [&](const Object& o) { return o.name() == name; });
}

}  // namespace engine
