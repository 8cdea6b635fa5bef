#pragma once
// The notice that tells the player that saving stopped working (the disk is full, or another
// failure of a write), and again that it works again: a strip across the top of the screen for a
// few seconds, over any scene and kept across scene loads, in the language in use. It takes no
// pointer or key: the game goes on under it. The store itself keeps the old values of every
// failed write (see store.h), and the run ends with exit 1.
//
// SaveNoticeWatch looks at the store's write state between frames and puts the notice up when it
// changes: at the first failure after writes worked, and at the first success after they failed.
// Repeated failures of a screen that retries every frame show it once.

#include "engine/platform/draw_list.h"
#include "engine/store/store.h"
#include "engine/world/component.h"

namespace engine {
class Engine;
class UiLabel;
}  // namespace engine

namespace scenes {

/// The notice's timing and look, reference pixels of the 1920 x 1080 canvas.
struct SaveNoticeLayout {
  float failedSeconds = 6.0f;    // a failure stays this long (real time)
  float workingSeconds = 3.0f;   // the news that saving works again
  float stripCentreY = -470.0f;  // from the screen's centre: across the top
  float stripHeight = 90.0f;     // the strip runs across the whole screen
  float textInset = 40.0f;       // the text keeps this far from the screen's sides
  int textSize = 48;             // the Latin face
  int textSizeOther = 40;        // the Cyrillic and Japanese faces
  engine::Color failedColor{150, 24, 24, 235};
  engine::Color workingColor{24, 110, 40, 235};
  engine::Color textColor{255, 244, 214, 255};
  int sortOrder = 60;  // above every screen's canvas and the menu's demo banner
};

inline constexpr SaveNoticeLayout kSaveNotice{};

/// Between frames: shows the notice when the store's write state changed since the last call.
class SaveNoticeWatch {
 public:
  void update(engine::Engine& engine);

 private:
  engine::StoreWrites seen_ = engine::StoreWrites::Working;
};

/// The notice on screen ("SaveNotice"): removes its object when its time is up.
class SaveNotice : public engine::Component {
 public:
  explicit SaveNotice(engine::StoreWrites state) : state_(state) {}
  void onCreate() override;
  void onFrame() override;
  /// Shows `state` from now on, for its full time.
  void show(engine::StoreWrites state);
  /// The label of the notice.
  engine::UiLabel* label() const { return label_; }

 private:
  engine::StoreWrites state_;
  float shownFor_ = 0;
  engine::UiLabel* label_ = nullptr;
  engine::Object* strip_ = nullptr;
};

}  // namespace scenes
