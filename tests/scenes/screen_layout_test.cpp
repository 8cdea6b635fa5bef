// Every screen at sizes from 4:3 to beyond 21:9, in every language, read through the interface
// dump: no shown control or label leaves the screen, none stands on the field (the field's
// rectangle through the camera), and none covers another. The editor's slot panel and save
// question, its share and import panels and the import's question are meant to stand over the
// field; they must still keep off the controls beside it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/draw_list.h"
#include "engine/scripts/ui_dump.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/world.h"
#include "harness/screen_tour.h"
#include "scenes/field_view.h"

namespace {

using testing_support::Harness;
using testing_support::TourStop;

struct Shown {
  std::string path;
  std::string kind;  // label, button, toggle, slider, or panel for a modal panel's own picture
  engine::RectF rect;
  std::string panel;  // the panel over the field that it belongs to, if any
  bool overField() const { return !panel.empty(); }
};

constexpr const char* kOverFieldPanels[] = {"SlotPanel",       "Confirmation",   "SharePanel", "ImportPanel",
                                            "ReplaceQuestion", "gameoverScreen", "Leaderboard"};

bool inPanel(const std::string& path, const char* panel) {
  const std::string part = std::string("/") + panel;
  const auto at = path.find(part);
  return at != std::string::npos && (path.size() == at + part.size() || path[at + part.size()] == '/');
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
  const engine::Vec2 screen = h.engine().screenSize();
  const engine::RectF field = scenes::fieldOnScreen(h.world());
  const std::vector<Shown> items = shownItems(h);
  ASSERT_FALSE(items.empty());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Shown& a = items[i];
    const engine::RectF& r = a.rect;
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= screen.x && r.y + r.h <= screen.y)
        << describe(a) << " leaves the screen";
    if (!a.overField()) {
      EXPECT_EQ(overlap(r, field), 0.0f) << describe(a) << " stands on the field";
    }
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const Shown& b = items[j];
      if (nested(a.path, b.path)) continue;
      // The save question stands over the slot panel, which it covers by design.
      if (a.overField() && b.overField() && a.panel != b.panel) continue;
      EXPECT_EQ(overlap(r, b.rect), 0.0f) << describe(a) << " covers " << describe(b);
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

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayout, testing::ValuesIn(testing_support::kTourSizes),
                         [](const testing::TestParamInfo<engine::Vec2>& info) {
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
