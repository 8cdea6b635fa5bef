// The field in the physics world: its fixed pieces are never paired with each other, so a
// standing field costs Box2D no contacts, while a moving body among them still gets its own.
#include <gtest/gtest.h>

#include "engine/world/physics_components.h"
#include "harness/harness.h"
#include "levels/field_build.h"
#include "levels/tile_code.h"

namespace levels {
namespace {

using testing_support::Harness;

TEST(FieldPhysics, FixedPiecesMakeNoContactsWithEachOther) {
  // Every kind of tile with colliders, side by side, so that pieces of one tile and of
  // neighbouring tiles touch.
  LevelGrid grid;
  const std::int32_t codes[] = {kBrick, kMetal, kWater, kIce, kBrickTop, kMetalLeft};
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column)
      grid[row][column] = codes[static_cast<std::size_t>((row + column) % 6)];
  LongLvl wide;
  spreadLevel(grid, wide);
  Harness h(false);
  buildField(h.world(), wide, makeTileTemplates({}));
  h.world().copy(makeBorderTemplate(), {}, 0);
  h.step(3, 0.02f);
  EXPECT_EQ(h.engine().physics().box2d().GetContactCount(), 0);

  // A tank-sized body in the middle of the field touches the pieces around it.
  auto& tank = h.world().create("tank");
  tank.setPosition(engine::Vec2{0, 0});
  tank.add<engine::RigidBody>();
  tank.add<engine::CircleCollider>(0.9f);
  h.step(1, 0.02f);
  EXPECT_GT(h.engine().physics().box2d().GetContactCount(), 0);
}

}  // namespace
}  // namespace levels
