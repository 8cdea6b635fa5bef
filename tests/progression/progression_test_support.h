#pragma once
// Reading a screen of the shop and the level pages the way a player sees it: captions and
// whether a control can be pressed, by object name.

#include <string>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/world/object.h"
#include "harness/harness.h"

namespace testing_support {

inline std::string labelText(Harness& h, const std::string& name) {
  engine::Object* o = h.object(name);
  if (!o) return "<no " + name + ">";
  auto* label = o->get<engine::UiLabel>();
  return label ? label->text : "<no label on " + name + ">";
}

inline bool usable(Harness& h, const std::string& name) {
  engine::Object* o = h.object(name);
  auto* button = o ? o->get<engine::UiButton>() : nullptr;
  return button && button->interactable;
}

}  // namespace testing_support
