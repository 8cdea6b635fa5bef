// The level buttons of the selection screens: each shows its field's preview, its bests in a
// label of their own (its caption stays the number), and a lock while it is locked, which an
// unlock takes away; and the preview is the level's field, cell by cell.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/level_bests.h"
#include "core/scene_numbers.h"
#include "engine/platform/image_library.h"
#include "engine/ui/ui_image.h"
#include "engine/world/object.h"
#include "harness/harness.h"
#include "levels/builtin_levels.h"
#include "levels/level_grid.h"
#include "progression_test_support.h"
#include "scenes/game_assets.h"
#include "scenes/level_preview.h"
#include "scenes/tile_looks.h"

using testing_support::Harness;
using testing_support::labelText;

namespace {

// A missing object counts as not shown, and so does an active one under an inactive parent. A
// false result alone therefore doesn't prove that the object exists; the test below also expects
// true for the same name after the unlock.
bool shown(Harness& h, const std::string& name) {
  engine::Object* o = h.object(name);
  return o && o->activeInHierarchy();
}

// Returns null when the button or its child is missing. The tests dereference the result directly,
// so a renamed part stops the run instead of failing one expectation.
engine::Object* part(Harness& h, int level, const char* name) {
  engine::Object* button = h.object("Level" + std::to_string(level));
  return button ? button->findChild(name) : nullptr;
}

// Average colour on the 0 to 255 scale of the pixels; black when nothing visible was measured.
struct Mean {
  double r = 0, g = 0, b = 0;
};

// Averages the w by h pixels from (x0, y0), each weighted by its alpha, so see-through pixels
// don't darken the result: an opaque red of 200 beside a fully transparent pixel gives 200, not
// 100. The area must lie inside the image.
Mean mean(const engine::Image& image, int x0, int y0, int w, int h) {
  Mean m;
  double weight = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const engine::Rgba p = image.at(x, y);
      const double a = p.a / 255.0;
      m.r += p.r * a, m.g += p.g * a, m.b += p.b * a;
      weight += a;
    }
  // A fully transparent area has no weight and keeps its zeros rather than dividing by zero.
  if (weight > 0) m.r /= weight, m.g /= weight, m.b /= weight;
  return m;
}

}  // namespace

TEST(LevelButtons, EachShowsItsFieldItsBestsAndALockUntilItOpens) {
  Harness h;
  h.store().setInt("BestScoreClassic2", 2400);
  h.store().setInt("BestWaveClassic2", 3);
  h.store().setInt("MostKillsClassic2", 11);
  // Levels 1 and 2 are open, so 3 is the first locked one and the one the unlock button opens.
  h.store().setInt("ClassicLevels", 2);
  h.store().setInt("Coins", 500);
  h.load(core::ClassicLevelSelect);
  h.step(2);
  EXPECT_EQ(part(h, 2, "Label")->get<engine::UiLabel>()->text, "2") << "scripts click the number";
  EXPECT_EQ(labelText(h, "Bests2"), "SCORE 2400\nWAVE 3  KILLS 11");
  EXPECT_EQ(labelText(h, "Bests1"), "") << "never played";
  EXPECT_EQ(part(h, 2, "Preview")->get<engine::UiImage>()->look.image, "preview.classic.2");
  EXPECT_TRUE(h.engine().images().find("preview.classic.2") != engine::kNoImage);
  EXPECT_FALSE(part(h, 2, "Lock")->activeSelf());
  EXPECT_TRUE(part(h, 3, "Lock")->activeSelf()) << "level 3 is locked";
  EXPECT_FALSE(shown(h, "Bests3"));
  const engine::Color locked = part(h, 3, "Preview")->get<engine::UiImage>()->color;
  EXPECT_LT(locked.r, 255) << "a locked field is dimmed";

  // One frame after the press must be enough for the lock, the bests and the preview's tint to
  // follow the store.
  ASSERT_TRUE(h.click("#UnlockNextLevel"));
  h.step();
  EXPECT_FALSE(part(h, 3, "Lock")->activeSelf()) << "an unlock takes the lock away at once";
  EXPECT_TRUE(shown(h, "Bests3"));
  EXPECT_EQ(part(h, 3, "Preview")->get<engine::UiImage>()->color, (engine::Color{255, 255, 255, 255}));
}

TEST(LevelPreview, EachCellIsItsTileShrunkAndTheBaseStandsInItsPlace) {
  engine::ImageLibrary images;
  scenes::registerGameArt(images);
  const int n = scenes::kPreviewCell;
  for (auto [set, level] :
       {std::pair{state::BuiltinSet::Classic, 1}, {state::BuiltinSet::Classic, 30}, {state::BuiltinSet::New, 9}}) {
    SCOPED_TRACE(std::to_string(level));
    const engine::Image preview = scenes::levelPreviewImage(images, set, level);
    ASSERT_EQ(preview.width, levels::kGridColumns * n);
    ASSERT_EQ(preview.height, levels::kGridRows * n);
    // Dereferenced unchecked: every pair in the list above has to name an existing level.
    const levels::LevelGrid grid = *levels::resolvedLevel(set, level);
    for (int r = 0; r < levels::kGridRows; ++r)
      for (int c = 0; c < levels::kGridColumns; ++c) {
        if (r == 12 && c == 7) continue;  // the base
        // Cells that are kept clear are expected as code 0, whatever the level's grid holds there.
        const int code = levels::isKeptClearCell(r, c) ? 0 : grid[r][c];
        const engine::Image& tile = images.clip(images.find(scenes::tilePicture(code))).frames.front();
        // Tile and cell differ in size, so their average colours are compared. Shrinking shifts an
        // average a little, hence the tolerance of 40 per channel.
        const Mean want = mean(tile, 0, 0, tile.width, tile.height);
        const Mean got = mean(preview, c * n, r * n, n, n);
        EXPECT_NEAR(got.r, want.r, 40) << "row " << r << " column " << c << " code " << code;
        EXPECT_NEAR(got.g, want.g, 40) << "row " << r << " column " << c << " code " << code;
        EXPECT_NEAR(got.b, want.b, 40) << "row " << r << " column " << c << " code " << code;
      }
    const engine::Image& base = images.clip(images.find("base")).frames.front();
    const Mean want = mean(base, 0, 0, base.width, base.height);
    const Mean got = mean(preview, 7 * n, 12 * n, n, n);
    // The three channels are summed here, so the tolerance is 3 x 40 = 120.
    EXPECT_NEAR(got.r + got.g + got.b, want.r + want.g + want.b, 120) << "the base";
  }
  EXPECT_EQ(scenes::levelPreviewImage(images, state::BuiltinSet::New, 16).width, 0) << "no such level";
}
