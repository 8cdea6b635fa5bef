#pragma once
// The game's own advertisement: a full-screen panel over everything, with a picture, a headline
// and a countdown. When the countdown ends a close control appears (closing then means the
// advertisement was watched: Finished). A placement named in `skippable` also shows a skip control
// after `skipAfterSeconds` (Skipped). Escape presses the skip control, Enter or Space the close
// control, when they are shown.
//
// Like a real rewarded-video network it may cap how often a placement is shown: a placement in
// `caps` is shown at most once in its `everySeconds` of running time (the engine's real-time
// clock, from the start of one showing to the next request); a request sooner fails at once, and
// secondsUntilAvailable() says how long is left.
//
// The panel is a tree of interface objects in the engine's world, kept across scene loads and
// drawn above every other layout; it counts real time, so it runs while the game's time is frozen.
// It needs the scene's pointer event system for clicks, as every control does.
//
// Object names for scripts and dumps: "AdOverlay", "AdCountdown", "AdSkip", "AdClose".

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/advertisements.h"
#include "engine/platform/draw_list.h"
#include "engine/world/world.h"

namespace engine {

class UiButton;
class UiLabel;

/// What the overlay shows; the game supplies its own headline and picture.
struct AdOverlayLook {
  std::string headline;
  std::string picture;  // an image clip name; empty for none
  FontId font = kNoFont;
  float seconds = 5;           // the countdown
  float skipAfterSeconds = 2;  // for skippable placements
  std::string skippable = "skippableAds";
  struct Cap {
    std::string placement;
    float everySeconds = 0;
  };
  std::vector<Cap> caps;  // placements shown at most once in a while
};

class OverlayAdvertisements : public Advertisements {
 public:
  using Look = AdOverlayLook;

  OverlayAdvertisements() = default;
  explicit OverlayAdvertisements(Look look) : look_(std::move(look)) {}
  /// What the next placement shows (the game sets it once its fonts are loaded).
  void setLook(Look look) { look_ = std::move(look); }
  ~OverlayAdvertisements() override;

  void frame() override;

  /// Seconds of the countdown still to run; 0 when none is on screen.
  float secondsLeft() const { return showing() ? left_ : 0; }
  float secondsUntilAvailable(const std::string& placement) const override;

 protected:
  void begin(const std::string& placement) override;

 private:
  void build();
  void close(Result result);

  Look look_;
  bool skippable_ = false;
  float left_ = 0;
  float elapsed_ = 0;
  ObjectRef root_;
  UiLabel* countdown_ = nullptr;
  UiButton* skip_ = nullptr;
  UiButton* close_ = nullptr;
  int shownSecond_ = -1;
  std::unordered_map<std::string, double> shownAt_;  // capped placements: when last shown
};

}  // namespace engine
