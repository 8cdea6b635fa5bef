// The tile templates: pieces, groups, layers, tags and looks, and how the tiles meet tanks
// and bullets in the physics world.
#include "levels/tile_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/probe.h"
#include "engine/world/physics_components.h"
#include "field_test_support.h"
#include "harness/harness.h"
#include "levels/physics_layers.h"
#include "levels/tile_code.h"

namespace levels {
namespace {

using testing::RecordingLook;
using testing_support::Harness;

// The tags the bullets' contact rules test; any other tag is flown through.
const std::set<std::string> kBulletTableTags{"Player", "Enemy", "EnemyBullet", "brick", "metal", "border", "Finish"};

// Puts one tile into the harness's world and returns the copy itself. The template is built anew
// on each call, so a test can change the look or the mode from one tile to the next. Tests that
// leave the look out are about structure and physics.
engine::Object& copyTile(Harness& h, std::int32_t code, engine::Vec2 at = {0, 0}, const TileLook& look = {},
                         TileMode mode = TileMode::Battle) {
  return h.world().copy(makeTileTemplate(code, look, mode), {at.x, at.y, 0}, 0);
}

// Piece centres relative to the tile, as sorted pairs.
std::vector<std::pair<float, float>> pieceOffsets(const engine::Object& tile, const std::string& name) {
  std::vector<std::pair<float, float>> out;
  // Taking the tile's own position off makes the result the same wherever the test put the tile.
  // Centres lie on quarter units, which floats hold exactly, so callers may compare with == and
  // need no tolerance.
  const engine::Vec2 origin = tile.position().xy();
  for (const engine::Object* p : testing::descendantsNamed(tile, name))
    out.emplace_back(p->position().x - origin.x, p->position().y - origin.y);
  // Pairs sort by x, then y, so the comparison doesn't depend on the order in which the pieces
  // hang under the tile.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(TileTemplates, BrickIsSixteenPiecesInFourQuarterGroups) {
  Harness h(false);
  // The tile stands away from the origin, so an offset taken for a world position would show up in
  // the checks below.
  engine::Object& tile = copyTile(h, kBrick, {4, -2});
  ASSERT_EQ(tile.children().size(), 4u);
  std::set<std::pair<float, float>> groupCentres;
  for (const engine::Object* group : tile.children()) {
    EXPECT_EQ(group->name(), "BrickGroup");
    EXPECT_EQ(group->get<engine::Collider>(), nullptr) << "a group is only a parent";
    // Subtracting 4 and adding 2 undoes the tile's place at (4, -2). A group at (3.5, -2.5) is
    // stored as (-0.5, -0.5).
    groupCentres.emplace(group->position().x - 4, group->position().y + 2);
    ASSERT_EQ(group->children().size(), 4u) << "one heavy hit clears four pieces";
    for (const engine::Object* piece : group->children()) {
      EXPECT_EQ(piece->parent(), group);
      EXPECT_EQ(piece->tag(), "brick");
      EXPECT_EQ(piece->layer(), kLayerWall);
      const auto* box = piece->get<engine::BoxCollider>();
      ASSERT_NE(box, nullptr);
      EXPECT_FALSE(box->isTrigger);
      EXPECT_EQ(box->size, (engine::Vec2{0.5f, 0.5f}));
      // This one is an ASSERT because the next line goes through the pointer; a missing body must
      // end the test there and not crash it.
      ASSERT_NE(box->attachedBody(), nullptr);
      EXPECT_EQ(&box->attachedBody()->object(), &tile) << "pieces hang on the tile's own static body";
      EXPECT_EQ(piece->body(), nullptr) << "no piece has a body of its own";
      EXPECT_NE(box->fixture(), nullptr);
    }
  }
  EXPECT_EQ(groupCentres,
            (std::set<std::pair<float, float>>{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}}));
  // The sixteen pieces tile the cell on a 0.5 grid.
  std::vector<std::pair<float, float>> expected;
  // Pieces are 0.5 wide, so centres at -0.75, -0.25, 0.25 and 0.75 have edges running from -1 to
  // 1, the full width of a cell, with neither gap nor overlap.
  for (float x : {-0.75f, -0.25f, 0.25f, 0.75f})
    for (float y : {-0.75f, -0.25f, 0.25f, 0.75f}) expected.emplace_back(x, y);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(pieceOffsets(tile, "BrickPiece"), expected);
}

// The steps build on one another: the tank is driven against the whole brick first, then the brick
// loses a piece, a group and at last everything, while the metal tile four units away loses one
// piece.
TEST(TileTemplates, WallTilesStandStillAndLosePiecesOneByOne) {
  Harness h(false);
  engine::Object& brick = copyTile(h, kBrick, {0, 0});
  engine::Object& metal = copyTile(h, kMetal, {4, 0});
  for (engine::Object* tile : {&brick, &metal}) {
    ASSERT_NE(tile->body(), nullptr);
    EXPECT_EQ(tile->body()->settings().kind, engine::RigidBody::Kind::Static);
  }
  // A tank driven into the brick is stopped, and the brick doesn't give way.
  engine::Object& tank = h.world().create("Tank");
  tank.setPosition(engine::Vec3{0, -3, 0});
  tank.add<engine::RigidBody>();
  tank.add<engine::CircleCollider>(0.9f);
  for (int i = 0; i < 40; ++i) {
    // The velocity is set again before each step, because contact with the wall takes it away and
    // the test wants a steady push.
    tank.body()->setVelocity({0, 5});
    h.step();
  }
  // The brick's lower edge is at y = -1 and the tank's radius is 0.9, so it comes to rest near
  // -1.9. The bound of -1.85 leaves 0.05 for the solver's slack.
  EXPECT_LT(tank.position().y, -1.85f);
  EXPECT_EQ(brick.position(), (engine::Vec3{0, 0, 0}));

  auto& physics = h.engine().physics();
  // Reports any collider on the obstacle mask near the point, metal as well as brick, which is why
  // the last check can use it on the metal tile. The radius of 0.05 keeps a probe at a piece's
  // centre well inside that piece.
  auto brickAt = [&](engine::Vec2 p) { return physics.overlapCircle(p, 0.05f, whatIsObsticle) != nullptr; };
  // An ordinary hit takes one piece; a heavy hit takes the piece's group, a quarter of the cell.
  engine::Object* piece = brick.children()[0]->children()[0];
  // The position is copied before the removal, since the piece must not be read once it is gone.
  // The step after it lets the removal reach the physics world before the probes ask.
  const engine::Vec2 pieceAt = piece->position().xy();
  piece->remove();
  h.step();
  EXPECT_FALSE(brickAt(pieceAt));
  // Half a unit to the right is the centre of the next piece, which must have survived. This holds
  // as long as the first child isn't in the tile's rightmost column, at x = 0.75.
  EXPECT_TRUE(brickAt(pieceAt + engine::Vec2{0.5f, 0}));
  engine::Object* group = brick.children()[1];
  const engine::Vec2 groupAt = group->position().xy();
  group->remove();
  h.step();
  // A group covers one unit by one, so its four piece centres lie 0.25 from its own centre in both
  // directions.
  for (engine::Vec2 d : {engine::Vec2{-0.25f, -0.25f}, {0.25f, -0.25f}, {-0.25f, 0.25f}, {0.25f, 0.25f}})
    EXPECT_FALSE(brickAt(groupAt + d));
  // This is the centre of the lower left quarter, where four pieces meet. The probe touches all
  // four, so it still finds brick if the single piece taken earlier came from here. The group
  // removed above has to be another one.
  EXPECT_TRUE(brickAt({-0.5f, -0.5f}));
  brick.remove();
  metal.children()[3]->remove();
  h.step();
  EXPECT_FALSE(brickAt({-0.5f, -0.5f}));
  EXPECT_EQ(metal.children().size(), 3u);
  // The metal tile is centred on (4, 0), so this is its upper left piece. The child removed at
  // index 3 must therefore be one of the other three.
  EXPECT_TRUE(brickAt({3.5f, 0.5f}));
}

// Unlike brick, metal has no groups in between: its four pieces, each one unit square, are direct
// children of the tile, so each is removed on its own.
TEST(TileTemplates, MetalIsFourPiecesUnderTheTile) {
  Harness h(false);
  engine::Object& tile = copyTile(h, kMetal, {-6, 6});
  ASSERT_EQ(tile.children().size(), 4u);
  for (const engine::Object* piece : tile.children()) {
    EXPECT_EQ(piece->name(), "MetalPiece");
    EXPECT_EQ(piece->tag(), "metal");
    EXPECT_EQ(piece->layer(), kLayerWall);
    const auto* box = piece->get<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isTrigger);
    EXPECT_EQ(box->size, (engine::Vec2{1, 1}));
  }
  EXPECT_EQ(pieceOffsets(tile, "MetalPiece"),
            (std::vector<std::pair<float, float>>{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}}));
}

TEST(TileTemplates, VariantsCoverExactlyTheirHalf) {
  struct Half {
    float minX, maxX, minY, maxY;  // relative to the tile's centre
  };
  // The halves are given in the tile's own coordinates with y pointing up, and a cell runs from -1
  // to 1 on both axes.
  constexpr Half kTop{-1, 1, 0, 1}, kRight{0, 1, -1, 1}, kBottom{-1, 1, -1, 0}, kLeft{-1, 0, -1, 1};
  struct Case {
    std::int32_t code;
    Half half;
    const char* piece;
    float size;
    std::size_t pieces;
  };
  const Case cases[] = {
      {kBrickTop, kTop, "BrickPiece", 0.5f, 8},       {kBrickRight, kRight, "BrickPiece", 0.5f, 8},
      {kBrickBottom, kBottom, "BrickPiece", 0.5f, 8}, {kBrickLeft, kLeft, "BrickPiece", 0.5f, 8},
      {kMetalTop, kTop, "MetalPiece", 1.0f, 2},       {kMetalRight, kRight, "MetalPiece", 1.0f, 2},
      {kMetalBottom, kBottom, "MetalPiece", 1.0f, 2}, {kMetalLeft, kLeft, "MetalPiece", 1.0f, 2},
  };
  Harness h(false);
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    // Tiles of earlier cases stay on the same spot. That does no harm, since the offsets are read
    // from this tile's descendants and not from a physics query.
    engine::Object& tile = copyTile(h, c.code, {2, 0});
    const auto offsets = pieceOffsets(tile, c.piece);
    ASSERT_EQ(offsets.size(), c.pieces);
    const std::set<std::pair<float, float>> distinct(offsets.begin(), offsets.end());
    EXPECT_EQ(distinct.size(), offsets.size()) << "no two pieces on one spot";
    for (const auto& [x, y] : offsets) {
      // The piece's edges are tested, not its centre. For the top brick half the lower row has
      // centres at y = 0.25, and 0.25 - 0.25 = 0 just meets the limit.
      EXPECT_GE(x - c.size / 2, c.half.minX);
      EXPECT_LE(x + c.size / 2, c.half.maxX);
      EXPECT_GE(y - c.size / 2, c.half.minY);
      EXPECT_LE(y + c.size / 2, c.half.maxY);
    }
    // Distinct pieces inside the half whose areas add up to the half's cover all of it.
    EXPECT_FLOAT_EQ(static_cast<float>(offsets.size()) * c.size * c.size, 2.0f);
    // The piece size tells brick from metal here; metal pieces have no groups to count.
    if (c.size == 0.5f) {
      EXPECT_EQ(tile.children().size(), 2u) << "two quarter groups";
    }
  }
}

TEST(TileTemplates, WaterStopsTanksButCarriesNoBulletTag) {
  Harness h(false);
  engine::Object& water = copyTile(h, kWater, {0, 0});
  EXPECT_EQ(water.layer(), kLayerObstacle);
  EXPECT_EQ(kBulletTableTags.count(water.tag()), 0u) << water.tag();
  const auto* box = water.get<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isTrigger) << "a solid box: tank bodies can't drive into it";

  auto& physics = h.engine().physics();
  // The water box ends at x = 1. A circle at 0.9 reaches over that edge, while one at 1.2 with
  // radius 0.1 starts at 1.1 and misses it. The third query shows that water doesn't count as ice.
  EXPECT_EQ(physics.overlapCircle({0.9f, 0}, 0.1f, whatIsObsticle), box);
  EXPECT_EQ(physics.overlapCircle({1.2f, 0}, 0.1f, whatIsObsticle), nullptr);
  EXPECT_EQ(physics.overlapCircle({0, 0}, 0.1f, whatIsIce), nullptr);

  // A tank-sized body driven at the water stops at its edge.
  engine::Object& tank = h.world().create("Tank");
  tank.setPosition(engine::Vec3{-4, 0, 0});
  tank.add<engine::RigidBody>().setVelocity({5, 0});
  tank.add<engine::CircleCollider>(0.9f);
  for (int i = 0; i < 60; ++i) {
    tank.body()->setVelocity({5, 0});
    h.step();
  }
  // The water's left edge is at x = -1, so a tank of radius 0.9 stops near -1.9. The lower bound
  // of -2.2 proves that it really drove up from -4 and wasn't held back earlier.
  EXPECT_LT(tank.position().x, -1.85f);
  EXPECT_GT(tank.position().x, -2.2f);

  // A bullet, a small trigger, flies on over the water; the contact it reports has no tag of
  // the bullets' tables.
  Journal journal;
  engine::Object& bullet = h.world().create("Bullet");
  bullet.setPosition(engine::Vec3{0, -3, 0});
  bullet.add<engine::RigidBody>().setVelocity({0, 10});
  bullet.add<engine::CircleCollider>(0.1f, true);
  auto& probe = bullet.add<Probe>(journal, "bullet");
  (void)probe;
  h.step(40);
  // From y = -3 the bullet has to cross the whole water tile, which spans -1 to 1, to get past 3;
  // a solid contact would have held it below.
  EXPECT_GT(bullet.position().y, 3.0f);
  EXPECT_EQ(journal.count("bullet.trigger:Water:water"), 1);
}

TEST(TileTemplates, IceIsATriggerOnTheIceLayer) {
  Harness h(false);
  engine::Object& ice = copyTile(h, kIce, {6, 2});
  EXPECT_EQ(ice.layer(), kLayerIce);
  EXPECT_EQ(kBulletTableTags.count(ice.tag()), 0u);
  const auto* box = ice.get<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger);
  EXPECT_EQ(box->size, (engine::Vec2{2, 2}));
  auto& physics = h.engine().physics();
  // The overlap query finds triggers too, so a tank-sized circle standing off centre on the ice
  // still gets the ice box back.
  EXPECT_EQ(physics.overlapCircle({6.5f, 2.5f}, 0.9f, whatIsIce), box);
  EXPECT_EQ(physics.overlapCircle({6, 2}, 0.9f, whatIsObsticle), nullptr) << "ice never stops a tank";
}

TEST(TileTemplates, EmptyAndBushHaveNoCollider) {
  Harness h(false);
  for (std::int32_t code : {kEmpty, kBush}) {
    engine::Object& tile = copyTile(h, code, {0, 0});
    EXPECT_TRUE(tile.children().empty());
    EXPECT_EQ(tile.get<engine::Collider>(), nullptr);
    EXPECT_EQ(h.engine().physics().overlapCircle({0, 0}, 0.9f, engine::kAllLayers), nullptr) << code;
    // Each tile is taken away and the removal flushed at once, so the query for the next code runs
    // in a world without the previous tile.
    tile.remove();
    h.world().flushRemovals();
  }
}

TEST(TileTemplates, WallPiecesStopTanksAndCarryTheirBulletTags) {
  Harness h(false);
  copyTile(h, kBrick, {0, 0});
  copyTile(h, kMetal, {4, 0});
  auto& physics = h.engine().physics();
  // The circle lies wholly inside the top right brick piece, which spans 0.5 to 1 on both axes, so
  // the collider found can only be that piece's.
  const engine::Collider* brick = physics.overlapCircle({0.8f, 0.8f}, 0.1f, whatIsObsticle);
  ASSERT_NE(brick, nullptr);
  EXPECT_EQ(brick->tag(), "brick");
  const engine::Collider* metal = physics.overlapCircle({3.2f, -0.8f}, 0.1f, whatIsObsticle);
  ASSERT_NE(metal, nullptr);
  EXPECT_EQ(metal->tag(), "metal");
}

TEST(TileTemplates, ACodeWithoutATileMakesAnEmptyCell) {
  Harness h(false);
  // Valid codes run from 0 to 13, so -1 and 14 are the nearest values outside on either side, and
  // 1000 is far beyond.
  for (std::int32_t code : {-1, 14, 1000}) {
    EXPECT_EQ(tileName(code), "Empty");
    engine::Object& tile = copyTile(h, code);
    EXPECT_EQ(tile.name(), "Empty");
    EXPECT_TRUE(tile.children().empty());
    EXPECT_EQ(tile.get<engine::Collider>(), nullptr);
  }
}

TEST(TileTemplates, TheArrayHoldsTheFourteenInCodeOrder) {
  const TileTemplates tiles = makeTileTemplates({});
  ASSERT_EQ(tiles.size(), 14u);
  const char* names[] = {"Empty",       "Bush",      "Ice",   "Water",    "Brick",      "BrickTop",    "BrickRight",
                         "BrickBottom", "BrickLeft", "Metal", "MetalTop", "MetalRight", "MetalBottom", "MetalLeft"};
  // A tile's index in the array is its code, so changing the order would give every stored code a
  // different tile.
  for (std::size_t code = 0; code < tiles.size(); ++code) EXPECT_EQ(tiles[code]->name(), names[code]);
}

TEST(TileLooks, EachVisiblePartAsksForItsPicture) {
  struct Case {
    std::int32_t code;
    TileMode mode;
    std::vector<std::pair<std::string, int>> pictures;  // image, order, per call
  };
  const Case cases[] = {
      {kEmpty, TileMode::Battle, {}},
      {kEmpty, TileMode::Editor, {{"tile.empty", kFloorOrder}}},
      {kBush, TileMode::Battle, {{"tile.bush", kBushOrder}}},
      {kIce, TileMode::Battle, {{"tile.ice", kFloorOrder}}},
      {kWater, TileMode::Battle, {{"tile.water", kFloorOrder}}},
      {kMetal, TileMode::Battle, std::vector<std::pair<std::string, int>>(4, {"tile.metal.piece", kWallOrder})},
      {kMetalLeft, TileMode::Battle, std::vector<std::pair<std::string, int>>(2, {"tile.metal.piece", kWallOrder})},
      // In the editor a half wall's open half shows the floor pattern, as the empty cells beside it do.
      {kMetalLeft,
       TileMode::Editor,
       {{"tile.empty", kFloorOrder}, {"tile.metal.piece", kWallOrder}, {"tile.metal.piece", kWallOrder}}},
      {kMetal, TileMode::Editor, std::vector<std::pair<std::string, int>>(4, {"tile.metal.piece", kWallOrder})},
  };
  Harness h(false);
  for (const Case& c : cases) {
    RecordingLook rec;
    copyTile(h, c.code, {0, 0}, rec.look(), c.mode);
    std::vector<std::pair<std::string, int>> got;
    // The calls are compared in the order they came in, so the floor pattern of an editor half
    // wall has to be asked for before its pieces.
    for (const auto& call : rec.calls) got.emplace_back(call.image, call.order);
    EXPECT_EQ(got, c.pictures) << "code " << c.code;
  }
  // The difference must be at least two, which leaves a whole number free between the two orders
  // for the tanks.
  EXPECT_GT(kBushOrder, kWallOrder + 1) << "tanks draw between the walls and the bushes";
}

TEST(TileLooks, BrickPiecesAlternateOverTheWholeField) {
  Harness h(false);
  RecordingLook rec;
  // Two bricks side by side and one above: the bond must run on across tile edges.
  copyTile(h, kBrick, {-12, -12}, rec.look());
  copyTile(h, kBrick, {-10, -12}, rec.look());
  copyTile(h, kBrick, {-12, -10}, rec.look());
  ASSERT_EQ(rec.calls.size(), 48u);
  // Looks a piece up by its exact world position. Spots beyond the three tiles give "missing", and
  // the loop below passes over those neighbours.
  auto imageAt = [&](float x, float y) {
    for (const auto& c : rec.calls)
      if (c.at.x == x && c.at.y == y) return c.image;
    return std::string("missing");
  };
  EXPECT_EQ(imageAt(-12.75f, -12.75f), "tile.brick.piece.a") << "the field's first piece";
  for (const auto& c : rec.calls) {
    EXPECT_EQ(c.order, kWallOrder);
    // Looking right and up is enough: the left and lower neighbours form the same pairs, seen from
    // the other piece.
    const std::string right = imageAt(c.at.x + 0.5f, c.at.y);
    const std::string up = imageAt(c.at.x, c.at.y + 0.5f);
    if (right != "missing") {
      EXPECT_NE(right, c.image) << c.at.x << "," << c.at.y;
    }
    if (up != "missing") {
      EXPECT_NE(up, c.image) << c.at.x << "," << c.at.y;
    }
  }
  // The edge between the two lower tiles is at x = -11, so these are the last column of one and
  // the first column of the next.
  EXPECT_NE(imageAt(-11.25f, -12.75f), imageAt(-10.75f, -12.75f)) << "across the vertical tile edge";
  EXPECT_NE(imageAt(-12.75f, -11.25f), imageAt(-12.75f, -10.75f)) << "across the horizontal tile edge";
}

TEST(Border, WallsCloseTheFieldOnEverySide) {
  Harness h(false);
  engine::Object& border = h.world().copy(makeBorderTemplate(), {0, 0, 0}, 0);
  ASSERT_EQ(border.children().size(), 4u);
  for (const engine::Object* wall : border.children()) {
    EXPECT_EQ(wall->tag(), "border");
    EXPECT_EQ(wall->layer(), kLayerBorder);
    EXPECT_NE(wall->get<engine::BoxCollider>(), nullptr);
  }
  auto& physics = h.engine().physics();
  // The field runs from -13 to 17 across and from -13 to 13 up, so its middle is at x = 2. Each
  // probe lies 0.2 outside an edge, and the last two show that the walls also close the corners.
  const engine::Vec2 outside[] = {{-13.2f, 0}, {17.2f, 5}, {2, 13.2f}, {-5, -13.2f}, {-13.2f, 13.2f}, {17.2f, -13.2f}};
  for (engine::Vec2 p : outside) {
    const engine::Collider* c = physics.overlapCircle(p, 0.1f, whatIsObsticle);
    ASSERT_NE(c, nullptr) << p.x << "," << p.y;
    EXPECT_EQ(c->tag(), "border");
  }
  const engine::Vec2 inside[] = {{-12.8f, 0}, {16.8f, 5}, {2, 12.8f}, {-5, -12.8f}};
  // Here the query takes all layers, so it also proves that nothing else of the border reaches
  // into the field.
  for (engine::Vec2 p : inside) EXPECT_EQ(physics.overlapCircle(p, 0.1f, engine::kAllLayers), nullptr);
}

}  // namespace
}  // namespace levels
