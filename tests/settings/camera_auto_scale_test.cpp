// The camera's size from the screen's shape, so the field fits every phone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/scene_numbers.h"
#include "engine/world/camera.h"
#include "harness/harness.h"
#include "levels/level_grid.h"
#include "scenes/field_view.h"
#include "settings/camera_auto_scale.h"

using testing_support::Harness;

TEST(CameraAutoScale, SizeFollowsTheAspectRatioWithWideScreensCorrected) {
  struct Case {
    engine::Vec2 screen;
    float size;
  };
  const Case cases[] = {
      {{1920, 1080}, 13.1625f},
      {{1024, 768}, 17.55f},
      {{2160, 1080}, 11.7f},  // exactly 2: no correction
      {{2400, 1080}, 13.689f},
      // Upright the field's width (30 units) spans the screen: 15 / a.
      {{1080, 1920}, 26.6667f},
      {{390, 844}, 32.4615f},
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

// The battle and editor scenes keep the whole field and a margin in view on every shape from 4:3
// to beyond 21:9, and keep the rule's size wherever the rule already shows that much.
TEST(CameraAutoScale, TheFieldWithItsMarginStaysInViewFromFourByThreeToBeyondTwentyOneByNine) {
  constexpr levels::WorldRect field = levels::fieldRect();
  const float margin = scenes::kFieldView.margin;
  Harness h;
  for (int scene : {core::RandomLevel, core::LevelEditor}) {
    for (float aspect = 4.0f / 3.0f; aspect <= 2.5f; aspect += 0.02f) {
      const engine::Vec2 screen{std::round(1080 * aspect), 1080};
      SCOPED_TRACE("scene " + std::to_string(scene) + " at " + std::to_string(static_cast<int>(screen.x)) + "x1080");
      h.engine().setScreenSize(screen);
      h.load(scene);
      h.step();
      const engine::Camera* camera = engine::Camera::current(h.world());
      ASSERT_NE(camera, nullptr);
      const float size = camera->orthographicSize;
      const float a = screen.x / screen.y;
      EXPECT_GE(size, field.height() / 2 + margin - 1e-4f);
      EXPECT_GE(size * a, field.width() / 2 + margin - 1e-4f);
      const float rule = settings::CameraAutoScale::sizeFor(screen, {});
      if (rule >= field.height() / 2 + margin && rule * a >= field.width() / 2 + margin) {
        EXPECT_FLOAT_EQ(size, rule) << "the rule already shows the field";
      }
      // And on the screen: the field's rectangle lies inside the window.
      const engine::RectF r = scenes::fieldOnScreen(h.world());
      EXPECT_GE(r.x, 0);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.x + r.w, screen.x);
      EXPECT_LE(r.y + r.h, screen.y);
    }
  }
}
