// Shrinking chosen elements on screens wider than the layout.
#include <gtest/gtest.h>

#include "engine/ui/ui_canvas_scaler.h"
#include "harness/harness.h"
#include "settings/canvas_auto_scaler.h"

using testing_support::Harness;

TEST(CanvasAutoScaler, WiderScreensShrinkTheElementsNarrowerOnesLeaveThem) {
  struct Case {
    engine::Vec2 screen;
    float scale;
  };
  // At equal height the widths decide: 1920 / 2400 gives 0.8. The 4:3 screen is narrower than the
  // 16:9 reference, and there the pad keeps 1 instead of growing.
  for (Case c : {Case{{2400, 1080}, 0.8f}, Case{{1024, 768}, 1.0f}, Case{{1920, 1080}, 1.0f}}) {
    Harness h(false);
    h.engine().setScreenSize(c.screen);
    auto& canvas = h.world().create("Canvas");
    canvas.add<engine::CanvasScaler>().referenceResolution = {1920, 1080};
    auto& pad = h.world().create("Pad", &canvas);
    // The scaler is given a reference to the pad, so the pad has to exist first.
    canvas.add<settings::CanvasAutoScaler>(std::vector<engine::ObjectRef>{&pad});
    h.step();
    EXPECT_FLOAT_EQ(pad.localScale().x, c.scale) << c.screen.x << "x" << c.screen.y;
    EXPECT_FLOAT_EQ(pad.localScale().y, c.scale);
  }
}
