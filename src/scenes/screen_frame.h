#pragma once
// The frame every screen shares: the title at the top centre and the back button, so titles
// line up from screen to screen and Escape always does what the back button does. Positions are
// reference pixels of the 1920 x 1080 canvas (ui_builder.h).

#include <vector>

#include "engine/math.h"

namespace engine {
class Object;
class UiButton;
class UiLabel;
class World;
}  // namespace engine

namespace scenes {

struct ScreenFrameLayout {
  // The top-right corner of the screen's safe area that every layout leaves free: a browser page
  // puts its fullscreen button there, 48 logical pixels 8 in from both edges. It spans 64 logical
  // pixels, which the reference pixels below cover on the smallest screen (667 x 375).
  float pageCornerLogical = 64.0f;
  float pageCorner = 190.0f;
  float edgeMargin = 20.0f;                // every control keeps this far from the screen's edges
  float titleTop = 30.0f;                  // top edge of every title, from the top of the screen
  engine::Vec2 titleSize{940.0f, 130.0f};  // the title's box, clear of the page's corner
  engine::Vec2 uprightTitleSize{680.0f, 130.0f};
  int titleTextSize = 96;                 // Latin and Japanese titles
  int titleTextSizeOther = 80;            // Polish and Cyrillic titles, which run longer
  engine::Vec2 backSize{520.0f, 140.0f};  // the back button at the bottom centre
  float backBottom = 24.0f;               // gap under the back button
  // Every control is at least this big each way, and this far from the next: 48 and 8 logical
  // pixels on a 667 x 375 phone held sideways, the smallest screen the layouts are made for.
  float fingerSize = 140.0f;
  float fingerGap = 24.0f;
};

inline constexpr ScreenFrameLayout kScreenFrame{};

/// Where a back button sits: `anchor` is the point of the screen (0 to 1 on each axis) that the
/// same point of the button keeps `offset` reference pixels from.
struct BackPlacement {
  engine::Vec2 anchor{0.5f, 1.0f};
  engine::Vec2 offset{0.0f, -kScreenFrame.backBottom};
  engine::Vec2 size = kScreenFrame.backSize;
  bool uprightElsewhere = false;  // upright it stands at the bottom centre instead
};

/// The screen's title, text index `textIndex`, at the shared place. Returns its label.
engine::UiLabel& addTitle(engine::World& world, engine::Object& canvas, int textIndex);

/// A back button that loads scene `backScene`, and Escape bound to it. `closers` are the closing
/// buttons of panels that can stand over the screen: Escape clicks the first of them shown
/// before it falls back to the back button.
engine::UiButton& addBackButton(engine::World& world, engine::Object& canvas, int backScene,
                                std::vector<engine::UiButton*> closers = {}, const BackPlacement& placement = {});

/// Title and back button at their shared places.
engine::UiButton& addScreenFrame(engine::World& world, engine::Object& canvas, int titleText, int backScene);

}  // namespace scenes
