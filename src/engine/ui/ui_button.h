#pragma once
// A push button. Listeners run on press (a usable button goes down: the first pointer or key
// that holds it), on release (the last of them lets go, wherever the pointer is) and on click (a
// pointer goes up over the button it went down on). A key press through the focus does the same:
// press at the key's down, release and click at its up. So two fingers on one button press it
// once, and it is released when the second one lifts. Its caption is a UiLabel on a child object.
//
// With slideOn (the arrows of a direction pad) a finger that is down and slides onto the button
// holds it as a press would, and sliding off lets go of it: a thumb rolled from one arrow to the
// next drives the new direction at once. Only touches slide on; a slide never clicks.

#include <functional>
#include <vector>

#include "engine/ui/ui_selectable.h"

namespace engine {

class UiButton : public UiSelectable,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler {
 public:
  UiButton();

  /// A touch that slides onto the button holds it; sliding off lets go.
  bool slideOn = false;

  UiLook normalLook, pressedLook, disabledLook;

  std::vector<std::function<void()>> onClick;
  std::vector<std::function<void()>> onPress;
  std::vector<std::function<void()>> onRelease;

  /// Runs the click listeners as a click would, if the button is usable and active.
  void click();

  void onPointerClick(PointerRecord& pointer) override;
  void onPointerEnter(PointerRecord& pointer) override;
  void onPointerExit(PointerRecord& pointer) override;
  void draw(DrawList& list, int order) override;

 protected:
  void whenPressed(PointerRecord& pointer) override;
  void whenReleased(PointerRecord& pointer) override;
  void whenKeyDown() override;
  void whenKeyUp(bool activate) override;
  void whenLetGo() override;
};

}  // namespace engine
