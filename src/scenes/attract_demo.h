#pragma once
// The menu's demo: after a while on the menu without the player pressing anything, a muted
// battle on a random built-in level plays by itself (the autoplay bot drives the tank) behind a
// "press any key" banner, until any key, controller button, mouse button or finger ends it and
// the menu is back exactly as it was.
//
// How it stays without trace: the demo runs in a side world of the engine (requestSideWorld in
// engine.h), so the menu's objects (the page, the focused control, the hovered button, the
// music) are set aside untouched, not updated and not rebuilt; the store runs a scratch
// session; every class-wide field is kept in a ClassWideSnapshot; the sound is muted at the
// mixer; the engine itself puts back the time scale and the listener volume. All of it is undone
// between two frames, after the frame whose input ended the demo, so that input reaches nothing
// else: the menu never sees the press (only its release, which clicks nothing), and what the
// press did to the demo's battle in its own frame goes with the side world.
//
// The demo is not a battle start: the count of battle starts towards the fifth battle's
// advertisement is held below it for the demo's battles and restored after, so the demo shows no
// advertisement; the controller does not rumble (the demo's store says no vibration). A demo
// battle that ends is followed by another on a new random level.
//
// Ownership: AttractMode is a component of the menu scene; AttractDemo lives in the side world
// and points back at the AttractMode that started it (the set-aside world outlives the side one).

#include "autoplay/autoplay.h"
#include "engine/math.h"
#include "engine/platform/draw_list.h"
#include "engine/world/component.h"
#include "scenes/class_wide_fields.h"

namespace engine {
class Engine;
class UiLabel;
}  // namespace engine

namespace scenes {

/// The demo's timing and its banner, reference pixels of the 1920 x 1080 canvas.
struct AttractLayout {
  float idleSeconds = 30.0f;                   // on the menu without a press before the demo starts
  float nextBattleSeconds = 4.0f;              // from the end of a demo battle to the next one
  float bannerCentreY = 330.0f;                // the banner's centre, below the screen's centre
  float bannerHeight = 120.0f;                 // the strip runs across the whole screen
  float bannerTextInset = 40.0f;               // the text keeps this far from the screen's sides
  int bannerTextSize = 64;                     // the Latin face
  int bannerTextSizeOther = 56;                // the Cyrillic and Japanese faces
  engine::Color bannerColor{14, 14, 20, 240};  // the strip, over the battle (a little see-through)
  engine::Color bannerTextColor{255, 196, 57, 255};
  int bannerSortOrder = 50;  // above the battle's own canvas
};

inline constexpr AttractLayout kAttract{};

/// On the menu: counts the seconds without a press (real time) and starts the demo when they
/// reach kAttract.idleSeconds. A press, a mouse or finger that moves, an advertisement on
/// screen or a scene load on its way puts the count back to 0.
class AttractMode : public engine::Component {
 public:
  void onFrame() override;

  /// Seconds counted towards the demo.
  float idleSeconds() const { return idle_; }
  /// Demos played since this menu was built.
  int demosPlayed() const { return demos_; }

  // --- for AttractDemo, between frames ---
  /// Loads a demo battle on a random built-in level into the side world.
  void startBattle();
  /// Ends the demo: the store, the class-wide fields and the mute come back.
  void demoEnded();

 private:
  void startDemo();

  float idle_ = 0;
  int demos_ = 0;
  engine::Vec2 lastMouse_{};
  ClassWideSnapshot before_;
  bool wasMuted_ = false;
};

/// In the side world: the banner, the bot and the watch for the press that ends the demo.
class AttractDemo : public engine::Component {
 public:
  explicit AttractDemo(AttractMode* mode) : mode_(mode), bot_(engine::InputSource::Program) {}

  void onCreate() override;
  void onFrame() override;

  /// Between frames: ends the demo at once, as a press would after its frame (this component
  /// goes with the side world before it returns).
  void endNow();

  /// The banner's text label.
  engine::UiLabel* banner() const { return banner_; }
  /// The bot's battles so far.
  const autoplay::Autoplay& bot() const { return bot_; }

 private:
  AttractMode* mode_;
  autoplay::Autoplay bot_;
  engine::UiLabel* banner_ = nullptr;
  float overFor_ = 0;  // seconds since the running battle ended
  bool ending_ = false;
};

/// Between frames: ends the menu's demo at once when one runs, so that what comes next reaches
/// the player's store and menu rather than the demo's scratch copy (an input script's store step).
void endAttractDemo(engine::Engine& engine);

}  // namespace scenes
