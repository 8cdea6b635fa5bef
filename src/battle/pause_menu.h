#pragma once
// The pause menu over the frozen field: "PAUSED", a line with the wave, the kills and the score,
// and RESUME, RESTART, OPTIONS and QUIT. The pause switch (PauseToggle) shows it while it is on,
// and it switches the pause switch's caption from the pause sign to the play sign.
//
// OPTIONS swaps the menu for a panel of the sound and music sliders (their samples are heard
// though the paused game's listener volume is 0); its BACK swaps them back, ends the samples and
// gives the battle's music and engine loops the new volumes. QUIT, and BACK on
// the battle screen, ask once whether to leave: YES leaves, NO goes back to where the question
// came from (the menu, or the running battle for BACK, which paused it to ask). Escape closes
// what is open on top, question or options, before it switches the pause off.
//
// Ownership: the scene builds the objects, shown, and sets the fields before the first frame;
// the menu hides what is not wanted from its first frame on. Every object is held by reference,
// and one that is missing is skipped.

#include <functional>
#include <string>

#include "engine/ui/ui_label.h"
#include "engine/ui/ui_toggle.h"
#include "engine/world/component.h"
#include "engine/world/world.h"
#include "settings/ui_audio_options.h"

namespace battle {

class PauseMenu : public engine::Component {
 public:
  engine::ObjectRef shade;                                       // dims the field while paused; takes no pointer
  engine::ObjectRef menu;                                        // the title, the line and the four buttons
  engine::ObjectRef options;                                     // the sliders and their BACK
  engine::ObjectRef question;                                    // the question, NO and YES
  engine::ComponentRef<engine::UiLabel> line;                    // the wave, the kills and the score
  engine::ComponentRef<engine::UiToggle> pauseSwitch;            // the battle screen's pause switch
  engine::ComponentRef<engine::UiLabel> switchCaption;           // its caption
  engine::ComponentRef<settings::UI_AudioOptions> audioOptions;  // the options' sliders
  std::string pauseSign = "II", playSign = "\u25B6";
  std::function<void()> restart;  // RESTART: the battle controller's restart
  std::function<void()> leave;    // YES: back to the menu

  /// The pause switch's change: shows the shade with the menu (or what is open over it), or
  /// hides everything and forgets an open question.
  void Show(bool paused);
  void Resume();
  void Restart();
  void OpenOptions();
  void CloseOptions();
  /// QUIT: the question over the paused game; NO goes back to the menu.
  void AskToLeave();
  /// BACK on the battle screen: pauses the game and asks; NO resumes it.
  void AskToLeaveBattle();
  void Yes();
  void No();
  /// Escape while paused: closes the question or the options and returns true; false when only
  /// the menu is up (the switch then goes off).
  bool Back();

  bool questionOpen() const { return questionOpen_; }
  bool optionsOpen() const { return optionsOpen_; }

  void onFrame() override;

  /// The menu's line for wave `wave`, `kills` kills and `score` points in the current language.
  static std::string statusLine(int wave, int kills, int score);

 private:
  void showPanels();

  struct Shown {
    int wave = -1, kills = -1, score = -1;
    const void* language = nullptr;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  Shown shown_;  // what the line says now
  bool paused_ = false;
  bool questionOpen_ = false;
  bool optionsOpen_ = false;
  bool resumeOnNo_ = false;
};

}  // namespace battle
