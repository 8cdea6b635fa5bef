#pragma once
// Marks a panel as a dialog: while it is shown, the keyboard focus (FocusNavigator) stays among
// the controls under it. It opens with its first control focused; Tab, the arrow keys and the
// press keys reach nothing outside it, and the arrow keys move the focus inside it even on a
// screen where they otherwise drive (a battle's game-over screen, the editor's slot panel).
// Of several dialogs shown at once, the one shown last owns the focus; when it goes, the focus
// returns to the one under it.
//
//   engine::Object& panel = …;
//   panel.add<engine::UiDialog>();
//   dialog.alsoInside.push_back(&panelBeside);  // its controls count as the dialog's

#include <vector>

#include "engine/world/component.h"
#include "engine/world/world.h"

namespace engine {

class UiDialog : public Component {
 public:
  /// The arrow keys move the focus inside the dialog (left and right still step a slider).
  bool arrowKeys = true;
  /// Panels beside the dialog whose controls belong to it too (a panel over it with a control of
  /// its own); one that is gone counts no more.
  std::vector<ObjectRef> alsoInside;
  /// Whether `o` is the dialog's object, one of alsoInside, or under one of them.
  bool holds(const Object& o) const;
};

}  // namespace engine
