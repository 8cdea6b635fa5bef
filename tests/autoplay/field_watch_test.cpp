// The bot's sight kept from frame to frame gives, in every frame of real battles, the sight that
// a whole walk of the scene gives; in frames where nothing is made or removed it reads only the
// moving things again, and sees every move, turn and flag they change.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "actors/enemy_controller.h"
#include "autoplay/autoplay.h"
#include "autoplay/field_sight.h"
#include "core/scene_numbers.h"
#include "engine/ui/ui_button.h"
#include "harness/harness.h"
#include "levels/level_grid.h"
#include "levels/slot_keys.h"
#include "levels/tile_code.h"
#include "levels/tile_templates.h"

using testing_support::Harness;

namespace {

// Brick everywhere but two free rows: the tanks shoot bricks away all the time.
std::string brickSlot() {
  levels::LevelGrid grid;
  for (int r = 0; r < levels::kGridRows; ++r)
    for (int c = 0; c < levels::kGridColumns; ++c) grid[r][c] = r == 2 || r == 6 ? levels::kEmpty : levels::kBrick;
  return levels::writeLevelText(grid);
}

}  // namespace

TEST(FieldWatch, SeesWhatAWalkOfTheSceneSeesInEveryFrameOfABattle) {
  struct Case {
    const char* what;
    int scene;
  } cases[] = {{"a generated field", core::RandomLevel}, {"a field of brick", core::CustomBattle}};
  constexpr int kFrames = 60 * 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h(true, 3);
    h.store().setString(levels::slotKey(1), brickSlot());
    h.store().setInt("LevelsEditLoad", 1);
    h.store().setInt("Bomba", 5);
    h.store().setInt("Timer", 5);
    h.load(c.scene);
    h.step();
    autoplay::Autoplay player;  // plays, so that bullets fly, bricks go and stock is used
    autoplay::FieldWatch watch;
    autoplay::FieldSight before;
    int quiet = 0;  // frames with the structure as it was at the sight before
    std::uint64_t version = 0;
    const float dt = Harness::kFrameSeconds;
    for (int i = 0; i < kFrames && !player.battleOver(); ++i) {
      const autoplay::FieldSight walked = autoplay::look(h.world(), i > 0 ? &before : nullptr, dt);
      const autoplay::FieldSight& watched = watch.look(h.world(), dt);
      ASSERT_TRUE(watched == walked) << "frame " << i;
      quiet += i > 0 && h.world().structureVersion() == version ? 1 : 0;
      version = h.world().structureVersion();
      before = walked;
      player.beforeFrame(h.engine());
      h.step();
    }
    EXPECT_GT(quiet, kFrames / 2) << "most frames read the moving things again without a walk";
  }
}

// With the structure as it was, what moves and what changes its flags is still seen.
TEST(FieldWatch, SeesMovesTurnsAndFlagsWithoutAWalk) {
  Harness h(true, 5);
  h.store().setInt("Bomba", 1);
  h.load(core::RandomLevel);
  h.step(420);  // enemy tanks have entered
  const float dt = Harness::kFrameSeconds;
  auto* enemy = h.world().findComponent<actors::EnemyController>();
  ASSERT_NE(enemy, nullptr);
  engine::Object* bomb = h.world().find("Bomba");
  ASSERT_NE(bomb, nullptr);
  auto* button = bomb->get<engine::UiButton>();
  ASSERT_NE(button, nullptr);
  autoplay::FieldWatch watch;
  autoplay::FieldSight before = watch.look(h.world(), dt);
  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"an enemy moved",
       [&] {
         enemy->object().setPosition(enemy->object().position().xy() + engine::Vec2{2, 0});
       }},
      {"an enemy turned", [&] { enemy->object().setAngle(enemy->object().angle() + 90); }},
      {"a stock button out of use", [&] { button->interactable = !button->interactable; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint64_t version = h.world().structureVersion();
    c.change();
    ASSERT_EQ(h.world().structureVersion(), version) << "no walk is due";
    const autoplay::FieldSight walked = autoplay::look(h.world(), &before, dt);
    const autoplay::FieldSight& watched = watch.look(h.world(), dt);
    EXPECT_FALSE(walked == before) << "the change shows";
    EXPECT_TRUE(watched == walked);
    before = walked;
  }
}

// Walls that come and go between two looks are seen, whatever else changed with them: a tile
// placed, a piece shot away, a tile taken off, a tile moved among the roots, and a frame with
// only a bullet made.
TEST(FieldWatch, SeesWallsComeAndGo) {
  Harness h(true, 5);
  h.load(core::RandomLevel);
  h.step(300);
  const float dt = Harness::kFrameSeconds;
  auto* enemy = h.world().findComponent<actors::EnemyController>();
  ASSERT_NE(enemy, nullptr);
  engine::Object* tile = nullptr;
  // A cell of the grid that stands open.
  const autoplay::FieldSight first = autoplay::look(h.world(), nullptr, dt);
  levels::CellCentre open{};
  bool found = false;
  for (int r = 2; r < levels::kGridRows - 2 && !found; ++r)
    for (int c = 0; c < levels::kGridColumns && !found; ++c) {
      open = levels::cellCentre(r, c);
      const float x = static_cast<float>(open.x), y = static_cast<float>(open.y);
      found = true;
      for (engine::Vec2 p :
           {engine::Vec2{x - 0.5f, y - 0.5f}, {x + 0.5f, y - 0.5f}, {x - 0.5f, y + 0.5f}, {x + 0.5f, y + 0.5f}})
        found = found && first.atPoint(p) == autoplay::Cell::Open;
    }
  ASSERT_TRUE(found);
  struct Case {
    const char* what;
    std::function<void()> change;
    bool shows;
  } cases[] = {
      {"a bullet made",
       [&] {
         h.world().copy(enemy->bulletSlow, {-12, 0, 0}, 0);
       },
       true},
      {"a brick tile placed",
       [&] {
         tile = &h.world().copy(levels::makeTileTemplate(levels::kBrick, {}),
                                {static_cast<float>(open.x), static_cast<float>(open.y), 0}, 0);
       },
       true},
      {"a piece shot away, its cell still brick", [&] { tile->children().front()->children().front()->remove(); },
       false},
      {"a quarter of the tile shot away", [&] { tile->children().front()->remove(); }, true},
      {"the tile moved to the front of the roots", [&] { tile->setSiblingIndex(0); }, false},
      {"the tile taken off", [&] { tile->remove(); }, true},
  };
  autoplay::FieldWatch watch;
  autoplay::FieldSight before = watch.look(h.world(), dt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    h.world().flushRemovals();
    const autoplay::FieldSight walked = autoplay::look(h.world(), &before, dt);
    const autoplay::FieldSight& watched = watch.look(h.world(), dt);
    EXPECT_EQ(walked == before, !c.shows);
    EXPECT_TRUE(watched == walked);
    before = walked;
  }
}
