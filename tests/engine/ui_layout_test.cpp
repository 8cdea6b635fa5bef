// Canvas scaling, anchoring, element scale and drawing order of the interface layout.
#include <gtest/gtest.h>

#include <cmath>

#include "ui_test_support.h"

using engine::RectF;
using engine::Vec2;

namespace {

void expectRect(const RectF& actual, const RectF& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01) << what;
  EXPECT_NEAR(actual.w, expected.w, 0.01) << what;
  EXPECT_NEAR(actual.h, expected.h, 0.01) << what;
}

}  // namespace

TEST(UiLayout, ScaleFactorFollowsWidthHeightOrTheirLogAverage) {
  struct Case {
    Vec2 screen;
    float match;
    float scale;
  };
  const Case cases[] = {
      {{1920, 1080}, 0, 1},
      {{1920, 1080}, 1, 1},
      {{1920, 1080}, 0.5f, 1},
      {{2400, 1080}, 0, 1.25f},
      {{2400, 1080}, 1, 1},
      {{2400, 1080}, 0.5f, std::sqrt(1.25f)},
      {{1280, 1024}, 0, 2 / 3.0f},
      {{1280, 1024}, 1, 1024 / 1080.0f},
      {{1280, 1024}, 0.5f, std::sqrt(2 / 3.0f * 1024 / 1080.0f)},
  };
  for (const Case& c : cases) {
    UiScreen s(c.screen);
    auto* scaler = s.canvasObject->get<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = c.match;
    auto* canvas = s.canvasObject->get<engine::Canvas>();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    Vec2 ref = canvas->referenceSize();
    EXPECT_NEAR(ref.x, c.screen.x / c.scale, 0.01);
    EXPECT_NEAR(ref.y, c.screen.y / c.scale, 0.01);
  }
}

// A layout that follows the height stays whole on a screen narrower than its minimum aspect (a
// phone held upright): the reference width it needs fits across, and nothing else changes.
TEST(UiLayout, AMinimumAspectKeepsAHeightMatchedLayoutWholeOnNarrowScreens) {
  struct Case {
    Vec2 screen;
    float scale;
  };
  const Case cases[] = {
      {{1920, 1080}, 1},                      // wider than 5:4: the height decides
      {{3440, 1440}, 1440 / 1080.0f},         //
      {{1280, 1024}, 1024 / 1080.0f},         // exactly 5:4: both agree
      {{1170, 2532}, 1170 / (1080 * 1.25f)},  // upright phone: 1350 reference pixels across
      {{1080, 1080}, 1080 / (1080 * 1.25f)},  // square
  };
  for (const Case& c : cases) {
    UiScreen s(c.screen);
    auto* scaler = s.canvasObject->get<engine::CanvasScaler>();
    scaler->matchWidthOrHeight = 1;
    scaler->minimumAspect = 1.25f;
    auto* canvas = s.canvasObject->get<engine::Canvas>();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5) << c.screen.x << "x" << c.screen.y;
    EXPECT_GE(canvas->referenceSize().x, 1080 * 1.25f - 0.01f) << c.screen.x << "x" << c.screen.y;
  }
}

TEST(UiLayout, AnchoredElementsKeepTheirPlaceOnEveryScreenShape) {
  const Vec2 screens[] = {{1920, 1080}, {2400, 1080}, {1280, 1024}};
  for (Vec2 screen : screens) {
    UiScreen s(screen);
    float k = s.canvasObject->get<engine::Canvas>()->scaleFactor();  // width match: screen.x / 1920
    std::string where = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
    auto place = [&](const char* name, Vec2 point, Vec2 offset) -> engine::UiRect& {
      return s.h.world().create(name, s.canvasObject).add<engine::UiRect>().pinAt(point, offset, {200, 100});
    };
    auto& topLeft = place("topLeft", {0, 0}, {20, 30});
    auto& bottomRight = place("bottomRight", {1, 1}, {-20, -30});
    auto& centre = place("centre", {0.5f, 0.5f}, {0, 0});
    auto& topRight = place("topRight", {1, 0}, {0, 0});
    auto& fill = s.h.world().create("fill", s.canvasObject).add<engine::UiRect>().fillParent(10);

    expectRect(topLeft.screenRect(), {20 * k, 30 * k, 200 * k, 100 * k}, where + " top-left");
    expectRect(bottomRight.screenRect(), {screen.x - 220 * k, screen.y - 130 * k, 200 * k, 100 * k},
               where + " bottom-right");
    expectRect(centre.screenRect(), {screen.x / 2 - 100 * k, screen.y / 2 - 50 * k, 200 * k, 100 * k},
               where + " centre");
    expectRect(topRight.screenRect(), {screen.x - 200 * k, 0, 200 * k, 100 * k}, where + " top-right");
    expectRect(fill.screenRect(), {10 * k, 10 * k, screen.x - 20 * k, screen.y - 20 * k}, where + " stretched");
  }
}

TEST(UiLayout, ChildrenResolveAgainstTheirParentAndTheNearestUiRectAbove) {
  UiScreen s({3840, 2160});  // scale 2
  auto& panel = s.h.world().create("panel", s.canvasObject);
  panel.add<engine::UiRect>().pinAt({0.5f, 0.5f}, {100, 0}, {800, 600});
  // An object without a UiRect in between is skipped.
  auto& holder = s.h.world().create("holder", &panel);
  auto& corner = s.h.world().create("corner", &holder);
  corner.add<engine::UiRect>().pinAt({1, 0}, {-10, 10}, {50, 40});
  // Panel: centre (1920 + 200, 1080), size 1600 × 1200 → top-left (1320, 480).
  expectRect(panel.get<engine::UiRect>()->screenRect(), {1320, 480, 1600, 1200}, "panel");
  expectRect(corner.get<engine::UiRect>()->screenRect(), {1320 + 1600 - 20 - 100, 480 + 20, 100, 80}, "corner");
}

TEST(UiLayout, ElementScaleShrinksAboutThePivotAndCarriesToTheSubtree) {
  UiScreen s({2400, 1080});
  s.canvasObject->get<engine::CanvasScaler>()->matchWidthOrHeight = 1;  // scale 1
  auto& panel = s.h.world().create("panel", s.canvasObject);
  panel.add<engine::UiRect>().pinAt({0, 1}, {0, 0}, {1000, 500});  // bottom-left corner
  auto& child = s.h.world().create("child", &panel);
  child.add<engine::UiRect>().pinAt({1, 0}, {-100, 50}, {200, 100});
  auto& label = child.add<engine::UiLabel>();
  label.fontSize = 40;

  panel.setLocalScale({0.8f, 0.8f});
  // The pivot (bottom-left corner) stays; the panel is 800 × 400.
  expectRect(panel.get<engine::UiRect>()->screenRect(), {0, 1080 - 400, 800, 400}, "panel");
  // The child keeps its place within the panel, shrunk with it.
  expectRect(child.get<engine::UiRect>()->screenRect(), {800 - 80 - 160, 680 + 40, 160, 80}, "child");
  EXPECT_FLOAT_EQ(label.screenFontSize(), 32);

  child.setLocalScale({0.5f, 0.5f});  // scales multiply, about the child's own pivot (its top-right)
  expectRect(child.get<engine::UiRect>()->screenRect(), {800 - 80 - 80, 680 + 40, 80, 40}, "child halved");
  EXPECT_FLOAT_EQ(label.screenFontSize(), 16);
}

TEST(UiLayout, DrawOrderIsCanvasSortOrderThenDepthFirstCreationOrder) {
  UiScreen s;
  std::vector<std::string> drawn;
  std::vector<int> orders;
  s.h.engine().onDraw = [&](const engine::DrawList& list) {
    drawn.clear();
    orders.clear();
    for (const engine::DrawCommand* c : list.sorted()) {
      drawn.push_back(c->text);
      orders.push_back(c->order);
    }
  };
  auto label = [&](engine::Object& parent, const std::string& name) -> engine::Object& {
    auto& o = s.h.world().create(name, &parent);
    o.add<engine::UiRect>();
    o.add<engine::UiLabel>().text = name;
    return o;
  };
  // Made out of tree order: the child of "first" after "second".
  auto& first = label(*s.canvasObject, "first");
  label(*s.canvasObject, "second");
  label(first, "first/child");
  // A second canvas created later but sorted below the first one.
  auto& under = s.h.world().create("Under");
  under.add<engine::Canvas>().sortOrder = -1;
  label(under, "under");
  // A canvas above everything, and a hidden element that draws nothing.
  auto& over = s.h.world().create("Over");
  over.add<engine::Canvas>().sortOrder = 5;
  label(over, "over");
  label(*s.canvasObject, "hidden").setActive(false);

  s.h.step();
  EXPECT_EQ(drawn, (std::vector<std::string>{"under", "first", "first/child", "second", "over"}));
  EXPECT_EQ(orders, (std::vector<int>{999, 1000, 1000, 1000, 1005}));
}

// A screen taller than wide lays out in the upright resolution, at the largest scale at which it
// fits both ways, and elements with an upright placement take it there; a sideways screen keeps
// the usual placement.
TEST(UiLayout, AnUprightScreenUsesTheUprightResolutionAndPlacements) {
  struct Case {
    Vec2 screen;
    float scale;
    bool upright;
  };
  const Case cases[] = {
      {{1920, 1080}, 1, false},
      {{1080, 1080}, 1080 / 1920.0f, false},  // square: sideways, height matched
      {{1080, 1920}, 1, true},
      {{390, 844}, 390 / 1080.0f, true},     // the width decides
      {{1080, 1350}, 1350 / 1920.0f, true},  // the height decides
  };
  for (const Case& c : cases) {
    UiScreen s(c.screen);
    auto* scaler = s.canvasObject->get<engine::CanvasScaler>();
    scaler->uprightResolution = {1080, 1920};
    auto* canvas = s.canvasObject->get<engine::Canvas>();
    const std::string where = std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y));
    EXPECT_EQ(canvas->upright(), c.upright) << where;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5) << where;
    auto& rect =
        s.element("a", {10, 20}, {100, 50}).get<engine::UiRect>()->pinUpright(nullptr, {1, 1}, {-10, -20}, {200, 60});
    const float k = c.scale;
    if (c.upright)
      expectRect(rect.screenRect(), {c.screen.x - 210 * k, c.screen.y - 80 * k, 200 * k, 60 * k}, where);
    else
      expectRect(rect.screenRect(), {10 * k, 20 * k, 100 * k, 50 * k}, where);
  }
}

// The safe-area insets move the canvas's area in from the screen's edges: pinned elements keep
// their distance from the safe edges, and the scale follows the safe size.
TEST(UiLayout, TheCanvasCoversTheSafeAreaOnly) {
  UiScreen s({1920, 1080});
  s.h.engine().setSafeArea({100, 20, 60, 40});
  auto* canvas = s.canvasObject->get<engine::Canvas>();
  auto* scaler = s.canvasObject->get<engine::CanvasScaler>();
  scaler->matchWidthOrHeight = 1;
  const float k = 1020 / 1080.0f;
  EXPECT_NEAR(canvas->scaleFactor(), k, 1e-5);
  expectRect(canvas->area(), {100, 20, 1760, 1020}, "the canvas's area");
  auto& topLeft = s.h.world().create("tl", s.canvasObject).add<engine::UiRect>().pinAt({0, 0}, {0, 0}, {10, 10});
  auto& bottomRight = s.h.world().create("br", s.canvasObject).add<engine::UiRect>().pinAt({1, 1}, {0, 0}, {10, 10});
  expectRect(topLeft.screenRect(), {100, 20, 10 * k, 10 * k}, "top-left");
  expectRect(bottomRight.screenRect(), {1860 - 10 * k, 1040 - 10 * k, 10 * k, 10 * k}, "bottom-right");
  s.h.engine().setSafeArea({2000, 0, 0, 0});  // insets wider than the screen leave nothing
  expectRect(s.h.engine().safeRect(), {2000, 0, 0, 1080}, "nothing left across");
}

// An element placed by code gives its rectangle and the scale of what it holds; an element laid
// out `within` it takes both, wherever it hangs in the tree; one cannot lay out within itself.
TEST(UiLayout, ElementsLayOutWithinARegionPlacedByCode) {
  UiScreen s({1920, 1080});
  auto& region = s.h.world().create("region", s.canvasObject);
  auto& regionRect = region.add<engine::UiRect>();
  regionRect.placedBy = [] { return engine::UiRect::Area{{1500, 100, 400, 900}, 0.5f}; };
  auto& group = s.element("group", {0, 0}, {1920, 1080});
  auto& inside =
      s.h.world().create("inside", &group).add<engine::UiRect>().pinIn(&region, {1, 1}, {-20, -40}, {200, 100});
  expectRect(regionRect.screenRect(), {1500, 100, 400, 900}, "the region");
  EXPECT_NEAR(regionRect.pixelScale().x, 0.5f, 1e-6);
  expectRect(inside.screenRect(), {1900 - 10 - 100, 1000 - 20 - 50, 100, 50}, "inside the region, at its scale");
  auto& child = s.h.world().create("child", &inside.object()).add<engine::UiRect>().fillParent();
  expectRect(child.screenRect(), inside.screenRect(), "a child of it follows it");

  auto& self =
      s.element("self", {10, 10}, {100, 100}).get<engine::UiRect>()->pinIn(nullptr, {0, 0}, {10, 10}, {100, 100});
  self.within = &self.object();
  expectRect(self.screenRect(), {10, 10, 100, 100}, "within itself: the parent instead");
  region.remove();
  s.h.step();
  expectRect(inside.screenRect(), {1920 - 20 - 200, 1080 - 40 - 100, 200, 100}, "the region gone: the parent");
}
