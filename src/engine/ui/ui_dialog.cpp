/*
 * Decides whether an object belongs to a dialog by climbing its parents until one is the dialog's
 * own object or a panel from alsoInside.
 */
#include "engine/ui/ui_dialog.h"

#include <algorithm>

#include "engine/world/object.h"

namespace engine {

namespace {

bool under(const Object* panel, const Object* o) {
  for (; o; o = o->parent())
    if (o == panel) return true;
  return false;
}

}  // namespace

bool UiDialog::holds(const Object& o) const {
  if (under(&object(), &o)) return true;
  return std::any_of(alsoInside.begin(), alsoInside.end(),
                     [&o](const ObjectRef& panel) { return panel.get() && under(panel.get(), &o); });
}

}  // namespace engine
