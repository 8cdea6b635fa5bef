// Every screen at sizes from 4:3 to beyond 21:9 and on phones held both ways, in every language,
// read through the interface dump: no shown control or label leaves the screen or comes closer
// to its edges than a margin, none stands on the field (the field's rectangle through the
// camera) or in the top-right corner kept for the browser page's fullscreen button, and none
// covers another. Every control is at least 48 logical pixels each way, a finger's size, and 8
// from the next one it can be pressed beside. The editor's slot panel and save question, its
// share and import panels and the import's question, the game-over screen and the pause menu
// are meant to stand over the field; they must still keep off the controls beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/draw_list.h"
#include "engine/scripts/ui_dump.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/world.h"
#include "harness/screen_tour.h"
#include "scenes/field_view.h"
#include "scenes/screen_frame.h"

namespace {

using testing_support::Harness;
using testing_support::TourStop;

struct Shown {
  std::string path;
  std::string kind;  // label, button, toggle, slider, or panel for a modal panel's own picture
  engine::RectF rect;
  std::string panel;  // the panel over the field that it belongs to, if any
  bool overField() const { return !panel.empty(); }
  bool pressable() const { return kind == "button" || kind == "toggle" || kind == "slider" || kind == "textfield"; }
};

constexpr float kFingerSize = 48;  // logical pixels each way
constexpr float kFingerGap = 8;    // between two controls
constexpr float kEdgeMargin = 6;   // from the screen's edges
constexpr float kWholePixel = 1;   // the dump rounds rectangles to whole pixels

constexpr const char* kOverFieldPanels[] = {"SlotPanel",       "Confirmation",   "SharePanel",  "ImportPanel",
                                            "ReplaceQuestion", "gameoverScreen", "Leaderboard", "PauseMenu",
                                            "PauseOptions",    "LeaveQuestion",  "EditorNotice"};
// A shade that takes every pointer with its question over a whole screen (or the advertisement
// that does): while it is up, what it covers is out of play, and only what is on it is checked.
constexpr const char* kModalShades[] = {"ExitShade", "AdOverlay"};

// Whether `path` is `panel` or inside it; a panel may be a root of its own (the advertisement).
bool inPanel(const std::string& path, const char* panel) {
  const std::string whole = "/" + path;
  const std::string part = std::string("/") + panel;
  for (auto at = whole.find(part); at != std::string::npos; at = whole.find(part, at + 1))
    if (whole.size() == at + part.size() || whole[at + part.size()] == '/') return true;
  return false;
}

// The shown lines of the dump, and the modal panels that are up.
std::vector<Shown> shownItems(Harness& h) {
  std::vector<Shown> out;
  std::istringstream dump(engine::formatUiDump(h.world()));
  std::string line;
  while (std::getline(dump, line)) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string part; std::getline(fields, part, '\t');) f.push_back(part);
    if (f.size() < 8 || f[2] != "1") continue;
    Shown s{f[0], f[1], {std::stof(f[4]), std::stof(f[5]), std::stof(f[6]), std::stof(f[7])}, {}};
    if (s.kind == "label" && (f.size() < 9 || f[8].find_first_not_of(' ') == std::string::npos)) continue;  // no text
    for (const char* panel : kOverFieldPanels)
      if (inPanel(s.path, panel)) s.panel = panel;
    out.push_back(s);
  }
  for (const char* shade : kModalShades) {
    if (!h.object(shade)) continue;
    std::erase_if(out, [shade](const Shown& s) { return !inPanel(s.path, shade); });
  }
  for (const char* panel : kOverFieldPanels) {
    const engine::Object* o = h.object(panel);
    if (!o || !o->activeInHierarchy()) continue;
    std::string path;
    for (const engine::Object* p = o; p; p = p->parent()) path = path.empty() ? p->name() : p->name() + "/" + path;
    out.push_back({path, "panel", o->get<engine::UiRect>()->screenRect(), panel});
  }
  return out;
}

float overlap(const engine::RectF& a, const engine::RectF& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// How far apart two rectangles are: the larger of the gaps across and down (0 or less: they meet).
float gap(const engine::RectF& a, const engine::RectF& b) {
  return std::max({b.x - (a.x + a.w), a.x - (b.x + b.w), b.y - (a.y + a.h), a.y - (b.y + b.h)});
}

bool nested(const std::string& a, const std::string& b) {
  auto under = [](const std::string& inner, const std::string& outer) {
    return inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0 && inner[outer.size()] == '/';
  };
  return under(a, b) || under(b, a);
}

std::string describe(const Shown& s) {
  std::ostringstream o;
  o << s.path << " (" << s.kind << " at " << s.rect.x << "," << s.rect.y << " size " << s.rect.w << "x" << s.rect.h
    << ")";
  return o.str();
}

void checkLayout(Harness& h, const TourStop&) {
  const engine::RectF safe = h.engine().safeRect();
  const float density = h.engine().pixelDensity();
  const engine::RectF field = scenes::fieldOnScreen(h.world());
  const float cornerSize = scenes::kScreenFrame.pageCornerLogical * density;
  const engine::RectF corner{safe.x + safe.w - cornerSize, safe.y, cornerSize, cornerSize};
  const float margin = kEdgeMargin * density - kWholePixel;
  const std::vector<Shown> items = shownItems(h);
  ASSERT_FALSE(items.empty());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Shown& a = items[i];
    const engine::RectF& r = a.rect;
    EXPECT_TRUE(r.x >= safe.x + margin && r.y >= safe.y + margin && r.x + r.w <= safe.x + safe.w - margin &&
                r.y + r.h <= safe.y + safe.h - margin)
        << describe(a) << " leaves the screen or comes closer to its edge than " << kEdgeMargin << " pixels";
    if (!a.overField()) {
      EXPECT_EQ(overlap(r, field), 0.0f) << describe(a) << " stands on the field";
    }
    EXPECT_EQ(overlap(r, corner), 0.0f) << describe(a) << " stands in the page's corner";
    if (a.pressable()) {
      EXPECT_GE(std::min(r.w, r.h), kFingerSize * density - kWholePixel) << describe(a) << " is smaller than a finger";
    }
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const Shown& b = items[j];
      if (nested(a.path, b.path)) continue;
      // The save question stands over the slot panel, which it covers by design.
      if (a.overField() && b.overField() && a.panel != b.panel) continue;
      EXPECT_EQ(overlap(r, b.rect), 0.0f) << describe(a) << " covers " << describe(b);
      // Controls that can be pressed at the same time: both on the screen, or both on one panel.
      if (a.pressable() && b.pressable() && a.panel == b.panel) {
        EXPECT_GE(gap(r, b.rect), kFingerGap * density - kWholePixel)
            << describe(a) << " is too close to " << describe(b);
      }
    }
  }
}

class ScreenLayout : public testing::TestWithParam<engine::Vec2> {};

TEST_P(ScreenLayout, NothingLeavesTheScreenStandsOnTheFieldOrCoversAnotherControl) {
  for (const std::string& code : testing_support::kTourLanguages) {
    SCOPED_TRACE(code);
    testing_support::tourScreens(GetParam(), code, checkLayout);
  }
}

// A phone with a notch and rounded corners: the browser's safe-area insets (those of a phone of
// 844 x 390 held either way) keep every control inside, by the same checks.
TEST(ScreenLayout, EverythingStaysInsideTheSafeAreaOfAPhoneWithANotch) {
  struct Case {
    engine::Vec2 screen;
    engine::Insets insets;
  };
  const Case cases[] = {{{844, 390}, {47, 0, 47, 21}}, {{390, 844}, {0, 47, 0, 34}}, {{844, 390}, {47, 0, 0, 21}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.screen.x)) + "x" + std::to_string(static_cast<int>(c.screen.y)));
    testing_support::tourScreens(c.screen, "EN", checkLayout, c.insets);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayout, testing::ValuesIn(testing_support::kTourSizes),
                         [](const testing::TestParamInfo<engine::Vec2>& info) {
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
