#pragma once
// The pause switch of the battle screen. While it is on, time stands still and every sound is
// muted (time scale and listener volume 0), and the on-screen groups UI_Control and UI_Game are
// hidden; off, both values are 1 and the groups are shown. The groups are switched once per
// change of the switch, and once in the first frame.
//
// Who decides time and sound: this switch, every frame, while the battle runs. It leaves both
// alone while the game-over screen holds them at 0 and while an advertisement is on screen, so
// a frozen game stays frozen under either.
//
// Escape (a controller's Start) or P flips the switch, except under the game-over screen; the window
// losing the focus, or the app going to the background, switches it on. Hiding the pad releases
// its flags, since a hidden button never hears its finger lift.
//
// With a pause menu (pause_menu.h) the switch shows it with each change, and Escape first
// closes what the menu has open over it (a question, the options).

#include <utility>

#include "battle/pause_menu.h"
#include "engine/ui/ui_toggle.h"
#include "engine/world/component.h"
#include "engine/world/world.h"

namespace battle {

class PauseToggle : public engine::Component {
 public:
  PauseToggle(engine::ObjectRef control, engine::ObjectRef game)
      : UI_Control(std::move(control)), UI_Game(std::move(game)) {}

  engine::ComponentRef<engine::UiToggle> PauseButton;
  bool PauseActive = false;
  bool ChangeCheck = false;
  engine::ObjectRef UI_Control, UI_Game;
  engine::ComponentRef<PauseMenu> menu;  // none: the rules' pause alone

  void onStart() override;
  void onFrame() override;
  void CheckUI();
};

}  // namespace battle
