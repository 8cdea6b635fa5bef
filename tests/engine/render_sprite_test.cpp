// Sprites through the camera into pixels: placement at two screen shapes, crisp scaling, tint,
// visibility, draw order, turning and mirroring, and nine-slice pictures.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "render_rig.h"

using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using engine::Vec2;
using namespace render_test;

namespace {

// An 8 × 8 px picture is one world unit at the default 8 px per unit.
constexpr int kUnitPixels = 8;

TEST(RenderSprite, LandsWhereTheCameraPutsItAtTwoScreenShapes) {
  struct Case {
    int width, height;
    float cameraSize;
    Vec2 cameraAt, spriteAt;
    int left, top, side;  // expected pixels of the sprite's square
  };
  // One unit is height / (2 × size) pixels; the camera's position is the screen's centre.
  const Case cases[] = {
      {200, 100, 5, {0, 0}, {2, 1}, 115, 35, 10},        // 2:1, 10 px a unit
      {120, 160, 5, {0, 0}, {2, 1}, 84, 56, 16},         // portrait 3:4, 16 px a unit
      {200, 100, 5, {1, -1}, {2, 1}, 105, 25, 10},       // the camera moved right and down
      {192, 108, 13.5f, {0, 0}, {-23.5f, 13}, 0, 0, 4},  // 16:9, 4 px a unit: the top-left corner
  };
  // In the first row a unit is 100 / (2 × 5) = 10 px. The sprite's centre is at x = 100 + 2 × 10 =
  // 120 and y = 50 - 1 × 10 = 40, as world y points up, and half its side is 5 px, which gives
  // left 115 and top 35.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    RenderRig rig(c.width, c.height);
    rig.addClip("block", {solid(kUnitPixels, kUnitPixels, kRed)});
    rig.addCamera(c.cameraSize, c.cameraAt);
    rig.addSprite("block", c.spriteAt);
    rig.frame();
    Bounds b = rig.ink();
    EXPECT_EQ(b.left, c.left);
    EXPECT_EQ(b.top, c.top);
    EXPECT_EQ(b.width(), c.side);
    EXPECT_EQ(b.height(), c.side);
    EXPECT_EQ(rig.at(c.left + c.side / 2, c.top + c.side / 2), color(kRed));
  }
}

TEST(RenderSprite, CameraMapsBothWaysAndReportsTheVisibleWidth) {
  RenderRig rig(1920, 1080);
  auto& camera = rig.addCamera(13.1625f, {3, -2});
  const Vec2 screen{1920, 1080};
  // The size is half the visible height, so the width is 26.325 times the screen's aspect: 46.8
  // units in landscape and about 14.8 in portrait.
  EXPECT_NEAR(camera.visibleWidth(screen), 13.1625f * 2 * 1920 / 1080, 1e-4);
  EXPECT_NEAR(camera.visibleWidth(Vec2{1080, 1920}), 13.1625f * 2 * 1080 / 1920, 1e-4);
  EXPECT_FLOAT_EQ(camera.visibleHeight(), 26.325f);
  for (Vec2 world : {Vec2{3, -2}, Vec2{-12, 12}, Vec2{14.5f, -13}}) {
    Vec2 pixel = camera.worldToScreen(world, screen);
    Vec2 back = camera.screenToWorld(pixel, screen);
    EXPECT_NEAR(back.x, world.x, 1e-4);
    EXPECT_NEAR(back.y, world.y, 1e-4);
  }
  // Without a screen argument the result matches the 1920 x 1080 the rig gave the engine. The
  // point is the camera's own position, so it lands in the middle.
  Vec2 centre = camera.worldToScreen(Vec2{3, -2});
  EXPECT_FLOAT_EQ(centre.x, 960);
  EXPECT_FLOAT_EQ(centre.y, 540);
  Vec2 up = camera.worldToScreen(Vec2{3, -1});
  EXPECT_LT(up.y, centre.y);  // world y up is screen y down
}

TEST(RenderSprite, TheFirstActiveCameraDrawsAndWithoutOneNoSpriteIs) {
  RenderRig rig(200, 100);
  rig.addClip("block", {solid(kUnitPixels, kUnitPixels, kRed)});
  rig.addSprite("block", {0, 0});
  rig.frame();
  EXPECT_TRUE(rig.ink().empty()) << "no camera: the clear colour only";

  auto& wide = rig.addCamera(5, {0, 0}, Color{0, 0, 80, 255});
  auto& close = rig.addCamera(1, {0, 0}, Color{0, 80, 0, 255});
  rig.frame();
  EXPECT_EQ(rig.at(0, 0), (Color{0, 0, 80, 255})) << "the first camera's background";
  // This background differs from the rig's, so the box spans the full 200 px, not just the sprite.
  EXPECT_EQ(rig.ink().width(), 200);

  // An inactive camera is passed over and the next one takes its place.
  wide.object().setActive(false);
  rig.frame();
  EXPECT_EQ(rig.at(0, 0), (Color{0, 80, 0, 255}));
  EXPECT_EQ(rig.at(100, 50), color(kRed));
  // At 50 px a unit the sprite covers x from 75 to 124, so 75 is its first red column and 74 is
  // still background.
  EXPECT_EQ(rig.at(100 - 25, 50), color(kRed)) << "size 1: one unit is 50 px";
  EXPECT_EQ(rig.at(100 - 26, 50), (Color{0, 80, 0, 255}));
  (void)close;
}

// The camera's view is worked out once per frame's gathering: a camera moved or resized between
// frames shows in the very next one.
TEST(RenderSprite, ACameraMovedOrResizedShowsInTheNextFrame) {
  RenderRig rig(200, 100);
  rig.addClip("block", {solid(kUnitPixels, kUnitPixels, kRed)});
  rig.addSprite("block", {0, 0});
  auto& camera = rig.addCamera(5);  // 10 px a unit
  for (int step = 0; step < 3; ++step) {
    // Moving the camera right shifts the sprite left by 10 px a unit: at step 2 its left edge is
    // 95 - 20 = 75.
    camera.object().setPosition(engine::Vec2{static_cast<float>(step), 0});
    rig.frame();
    const Bounds b = rig.ink();
    EXPECT_EQ(b.left, 95 - 10 * step) << "step " << step;
    EXPECT_EQ(b.width(), 10);
  }
  camera.orthographicSize = 2.5f;  // 20 px a unit
  rig.frame();
  EXPECT_EQ(rig.ink().width(), 20);
}

TEST(RenderSprite, NearestScalingKeepsHardEdges) {
  RenderRig rig(200, 100);
  // Four 1 px columns, scaled 10 times.
  rig.addClip("stripes", {columns({kRed, kGreen, kBlue, kWhite}, 1, 1)});
  rig.addCamera(5);
  auto& sprite = rig.addSprite("stripes", {0, 0});
  // An explicit size replaces the one worked out from the picture: 4 by 1 units become 40 by 10
  // px, which leaves exactly 10 px for each column.
  sprite.size = Vec2{4, 1};
  rig.frame();
  Bounds b = rig.ink();
  ASSERT_EQ(b.width(), 40);
  ASSERT_EQ(b.height(), 10);
  const engine::Rgba expected[] = {kRed, kGreen, kBlue, kWhite};
  // The offset from the left edge divided by 10 is the source column: offset 9 is still red and
  // offset 10 already green. Each pixel must match exactly, so a single blended one at a border
  // fails the test.
  for (int x = b.left; x <= b.right; ++x)
    for (int y = b.top; y <= b.bottom; ++y)
      ASSERT_EQ(rig.at(x, y), color(expected[(x - b.left) / 10])) << x << "," << y;
}

TEST(RenderSprite, TintVisibilityAndInactiveObjects) {
  struct Case {
    const char* what;
    Color tint;
    bool visible, active;
    Color expected;  // at the sprite's centre, over the background
  };
  const Case cases[] = {
      {"plain", {255, 255, 255, 255}, true, true, {255, 255, 255, 255}},
      {"tinted", {200, 100, 50, 255}, true, true, {200, 100, 50, 255}},
      {"hidden", {255, 255, 255, 255}, false, true, kBackground},
      {"transparent", {255, 255, 255, 0}, true, true, kBackground},
      {"inactive", {255, 255, 255, 255}, true, false, kBackground},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RenderRig rig(200, 100);
    // The picture is white because the tint multiplies it, so the result on screen is the tint
    // itself.
    rig.addClip("block", {solid(kUnitPixels, kUnitPixels, kWhite)});
    rig.addCamera(5);
    auto& sprite = rig.addSprite("block", {0, 0});
    sprite.tint = c.tint;
    sprite.visible = c.visible;
    sprite.object().setActive(c.active);
    rig.frame();
    EXPECT_EQ(rig.at(100, 50), c.expected);
  }
  // Half alpha blends with what is below.
  RenderRig rig(200, 100);
  rig.addClip("block", {solid(kUnitPixels, kUnitPixels, kWhite)});
  rig.addCamera(5, {0, 0}, Color{0, 0, 0, 255});
  rig.addSprite("block", {0, 0}).tint = Color{255, 0, 0, 128};
  rig.frame();
  Color mixed = rig.at(100, 50);
  // White tinted to (255, 0, 0) at alpha 128 over black gives 255 × 128 / 255 = 128; the tolerance
  // of 2 allows for rounding in the blend.
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_EQ(mixed.g, 0);
}

TEST(RenderSprite, DrawOrderIsByOrderThenCreationAndStaysBelowTheInterface) {
  RenderRig rig(200, 100);
  rig.addClip("red", {solid(kUnitPixels, kUnitPixels, kRed)});
  rig.addClip("green", {solid(kUnitPixels, kUnitPixels, kGreen)});
  rig.addClip("blue", {solid(kUnitPixels, kUnitPixels, kBlue)});
  rig.addCamera(5);
  auto& first = rig.addSprite("red", {0, 0});
  auto& second = rig.addSprite("green", {0, 0});
  rig.frame();
  EXPECT_EQ(rig.at(100, 50), color(kGreen)) << "same order: the later one on top";

  first.order = 1;
  rig.frame();
  EXPECT_EQ(rig.at(100, 50), color(kRed)) << "higher order on top";

  // An interface command at 1000 covers even a sprite that asks for more.
  second.order = 5000;
  struct Panel : engine::Component, engine::Drawable {
    void addDrawing(DrawList& list) override {
      DrawCommand c;
      c.kind = DrawCommand::Kind::Fill;
      c.order = 1000;
      // In screen pixels, covering 98 to 101 both ways. The sprites cover 95 to 104, so a rim of
      // sprite stays visible around the panel, and x = 96 lies in it.
      c.dest = {98, 48, 4, 4};
      c.tint = {0, 0, 255, 255};
      list.add(c);
    }
  };
  rig.world().create("panel").add<Panel>();
  rig.frame();
  EXPECT_EQ(rig.at(100, 50), color(kBlue));
  EXPECT_EQ(rig.at(98, 48), color(kBlue));
  EXPECT_EQ(rig.at(96, 50), color(kGreen)) << "beside the panel the high sprite is on top";
}

TEST(RenderSprite, TurnsCounterClockwiseAndMirrors) {
  // Left half red, right half blue; which screen side shows blue after the transform.
  struct Case {
    const char* what;
    float angle;
    bool flipX;
    Vec2 scale;
    // Offsets are in screen pixels with y pointing down, so a side that comes up has a negative y.
    // The sprite is 10 px wide with 5 px to each half, so 3 px from the centre is well inside a
    // half, away from the border and the outer edge.
    Vec2 bluePixel, redPixel;  // offsets from the centre
  };
  const Case cases[] = {
      {"as drawn", 0, false, {1, 1}, {3, 0}, {-3, 0}},
      {"turned 90", 90, false, {1, 1}, {0, -3}, {0, 3}},  // right side comes up
      {"turned 180", 180, false, {1, 1}, {-3, 0}, {3, 0}},
      {"turned 270", 270, false, {1, 1}, {0, 3}, {0, -3}},
      {"flipped", 0, true, {1, 1}, {-3, 0}, {3, 0}},
      {"mirrored by scale", 0, false, {-1, 1}, {-3, 0}, {3, 0}},
      {"flip undone by scale", 0, true, {-1, 1}, {3, 0}, {-3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RenderRig rig(200, 100);
    rig.addClip("half", {columns({kRed, kBlue}, kUnitPixels / 2, kUnitPixels)});
    rig.addCamera(5);
    auto& sprite = rig.addSprite("half", {0, 0});
    sprite.flipX = c.flipX;
    sprite.object().setAngle(c.angle);
    // A negative x scale mirrors like flipX does, so the two together cancel out and the last row
    // looks as drawn.
    sprite.object().setLocalScale(c.scale);
    rig.frame();
    EXPECT_EQ(rig.at(100 + static_cast<int>(c.bluePixel.x), 50 + static_cast<int>(c.bluePixel.y)), color(kBlue));
    EXPECT_EQ(rig.at(100 + static_cast<int>(c.redPixel.x), 50 + static_cast<int>(c.redPixel.y)), color(kRed));
  }
}

TEST(RenderSprite, SizeDefaultsToPixelsOverPixelsPerUnitAndFollowsScale) {
  struct Case {
    int imageW, imageH;
    float pixelsPerUnit;
    // Empty means the size comes from the picture's pixels divided by pixelsPerUnit.
    std::optional<Vec2> size;
    Vec2 scale;
    int expectW, expectH;  // screen pixels at 10 px a unit
  };
  const Case cases[] = {
      {16, 16, 8, {}, {1, 1}, 20, 20},  // a 16 px tile is 2 units
      {4, 2, 8, {}, {1, 1}, 5, 2},      // a small bullet: 0.5 × 0.25 units, edges rounded
      {16, 16, 16, {}, {1, 1}, 10, 10}, {16, 16, 8, Vec2{3, 1}, {1, 1}, 30, 10}, {16, 16, 8, {}, {1.5f, 0.5f}, 30, 10},
  };
  // Scale multiplies the size: 16 px / 8 = 2 units, times (1.5, 0.5) makes 3 by 1 units, or 30 by
  // 10 px. The bullet is 2.5 px high around y = 50, from 48.75 to 51.25; its edges round to 49 and
  // 51, leaving 2 px.
  for (const Case& c : cases) {
    RenderRig rig(200, 100);
    rig.addClip("pic", {solid(c.imageW, c.imageH, kWhite)});
    rig.addCamera(5);
    auto& sprite = rig.addSprite("pic", {0, 0});
    sprite.pixelsPerUnit = c.pixelsPerUnit;
    sprite.size = c.size;
    sprite.object().setLocalScale(c.scale);
    rig.frame();
    Bounds b = rig.ink();
    EXPECT_EQ(b.width(), c.expectW) << c.imageW << "x" << c.imageH;
    EXPECT_EQ(b.height(), c.expectH) << c.imageW << "x" << c.imageH;
  }
}

TEST(RenderSprite, NeighbouringTilesMeetWithoutGapsAtAnUnevenScale) {
  // 1080 / 26.325 is about 41.03 px a unit: tiles of 2 units are 82 or 83 px wide.
  RenderRig rig(1920, 1080);
  rig.addClip("tile", {solid(16, 16, kWhite)});
  rig.addCamera(13.1625f);
  // Centres run from -14 to 14 in steps of 2, so each tile ends where the next begins, at -13, -11
  // and so on. Those shared edges fall between pixels and must round the same way for both tiles.
  for (int c = 0; c < 15; ++c) rig.addSprite("tile", {-14.0f + 2 * c, 0});
  rig.frame();
  Bounds b = rig.ink();
  // A gap between two tiles would show up as a background pixel in this row.
  for (int x = b.left; x <= b.right; ++x) ASSERT_EQ(rig.at(x, 540), color(kWhite)) << x;
  EXPECT_NEAR(b.width(), 30 * 1080 / 26.325, 1.0);
}

TEST(RenderNineSlice, CornersKeepAWholeScaleWhileTheMiddleStretches) {
  // 6 × 6: red 2 px corners, green edges, blue centre.
  engine::Image image(6, 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      // Two pixels on each side form the border, matching the border of 2 given to the clip below:
      // both flags together mark a corner, one alone marks an edge.
      bool edgeX = x < 2 || x >= 4, edgeY = y < 2 || y >= 4;
      image.at(x, y) = edgeX && edgeY ? kRed : (edgeX || edgeY ? kGreen : kBlue);
    }
  struct Case {
    float w, h;
    int corner;  // expected corner size in pixels
  };
  const Case cases[] = {
      {60, 30, 10},   // scale 5: min(60 / 6, 30 / 6)
      {150, 30, 10},  // wider only: the corners stay
      {60, 60, 20},   // scale 10
      {13, 13, 4},    // scale 2
      {5, 5, 2},      // below the picture's size: scale 1, at most half the box
  };
  // The scale is the smaller of width / 6 and height / 6, cut to a whole number and at least 1,
  // and a corner is 2 px times that. For 13 by 13, 13 / 6 is 2.17, so the scale is 2 and the
  // corner 4 px.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    RenderRig rig(200, 100);
    rig.addClip("panel", {image}, 0.1f, 2);
    DrawList list;
    DrawCommand cmd;
    cmd.image = rig.engine().images().find("panel");
    // The command skips the world, so dest is in screen pixels and no camera is needed.
    cmd.dest = {10, 10, c.w, c.h};
    list.add(cmd);
    rig.draw(list);
    // These are the last pixels inside the box: a width of 60 starting at 10 ends at 69.
    const int x0 = 10, y0 = 10, x1 = 10 + static_cast<int>(c.w) - 1, y1 = 10 + static_cast<int>(c.h) - 1;
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) {
      EXPECT_EQ(rig.at(x, y), color(kRed));
    }
    EXPECT_EQ(rig.at(x0 + c.corner - 1, y0 + c.corner - 1), color(kRed));
    EXPECT_EQ(rig.at(x1 - c.corner + 1, y1 - c.corner + 1), color(kRed));
    EXPECT_EQ(rig.at(x0 + c.corner, y0), color(kGreen)) << "top edge starts after the corner";
    EXPECT_EQ(rig.at(x0, y0 + c.corner), color(kGreen)) << "left edge below the corner";
    // The centre shows just when the box is larger than two corners. At 5 by 5 with 2 px corners a
    // single blue pixel is left, and both checks read that one.
    if (c.w > 2 * c.corner && c.h > 2 * c.corner) {
      EXPECT_EQ(rig.at(x0 + c.corner, y0 + c.corner), color(kBlue));
      EXPECT_EQ(rig.at(x1 - c.corner, y1 - c.corner), color(kBlue));
    }
    EXPECT_EQ(rig.ink().width(), static_cast<int>(c.w));
  }
}

TEST(RenderImage, ClipsChangedInTheLibraryAreUploadedAgain) {
  RenderRig rig(200, 100);
  rig.addClip("block", {solid(kUnitPixels, kUnitPixels, kRed)});
  rig.addCamera(5);
  rig.addSprite("block", {0, 0});
  rig.frame();
  EXPECT_EQ(rig.at(100, 50), color(kRed));
  // The sprite is not touched, so the new colour can appear only if the renderer notices that the
  // picture behind the id has changed.
  rig.addClip("block", {solid(kUnitPixels, kUnitPixels, kGreen)});  // same name, same id
  rig.frame();
  EXPECT_EQ(rig.at(100, 50), color(kGreen));
  rig.addClip("block", {solid(2 * kUnitPixels, kUnitPixels, kBlue)});  // another size
  rig.frame();
  EXPECT_EQ(rig.at(100, 50), color(kBlue));
  // 16 px at 8 px a unit is 2 units, so the sprite also doubles to 20 px; its size follows the new
  // picture.
  EXPECT_EQ(rig.ink().width(), 20);
}

TEST(RenderImage, ASpriteNamedBeforeItsClipExistsDrawsOnceItDoes) {
  RenderRig rig(200, 100);
  rig.addCamera(5);
  auto& sprite = rig.addSprite("later", {0, 0});
  rig.frame();
  // The name finds no clip yet, so the sprite draws nothing. It has to keep the name and look it
  // up again later, because the test never sets the image a second time.
  EXPECT_EQ(sprite.image(), engine::kNoImage);
  EXPECT_EQ(rig.at(100, 50), kBackground);
  rig.addClip("later", {solid(kUnitPixels, kUnitPixels, kRed)});
  rig.frame();
  EXPECT_NE(sprite.image(), engine::kNoImage);
  EXPECT_EQ(rig.at(100, 50), color(kRed));
}

}  // namespace
