#pragma once
// A push button. Listeners run on press (a usable button goes down under a pointer), on release
// (that pointer goes up, wherever it is) and on click (it goes up over the same button). A key
// press through the focus does the same: press at the key's down, release and click at its up.
// Its caption is a UiLabel on a child object.

#include <functional>
#include <vector>

#include "engine/ui/ui_selectable.h"

namespace engine {

class UiButton : public UiSelectable, public PointerClickHandler {
 public:
  UiButton();

  UiLook normalLook, pressedLook, disabledLook;

  std::vector<std::function<void()>> onClick;
  std::vector<std::function<void()>> onPress;
  std::vector<std::function<void()>> onRelease;

  /// Runs the click listeners as a click would, if the button is usable and active.
  void click();

  void onPointerClick(PointerRecord& pointer) override;
  void draw(DrawList& list, int order) override;

 protected:
  void whenPressed(PointerRecord& pointer) override;
  void whenReleased(PointerRecord& pointer) override;
  void whenKeyDown() override;
  void whenKeyUp(bool activate) override;
  void whenLetGo() override;
};

}  // namespace engine
