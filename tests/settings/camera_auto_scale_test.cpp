// The camera's size from the screen's shape, so the field fits every phone.
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "settings/camera_auto_scale.h"

using testing_support::Harness;

TEST(CameraAutoScale, SizeFollowsTheAspectRatioWithWideScreensCorrected) {
  struct Case {
    engine::Vec2 screen;
    float size;
  };
  const Case cases[] = {
      {{1920, 1080}, 13.1625f}, {{1024, 768}, 17.55f}, {{2160, 1080}, 11.7f},  // exactly 2: no correction
      {{2400, 1080}, 13.689f},  {{1080, 1920}, 41.6f},
  };
  for (const Case& c : cases) {
    Harness h(false);
    h.engine().setScreenSize(c.screen);
    auto& o = h.world().create("Camera");
    auto& camera = o.add<engine::Camera>(5.0f);
    o.add<settings::CameraAutoScale>();
    EXPECT_NEAR(camera.orthographicSize, c.size, 1e-3) << "before the first frame, " << c.screen.x << "x" << c.screen.y;
    h.step();
    EXPECT_NEAR(camera.orthographicSize, c.size, 1e-3);
  }
}
