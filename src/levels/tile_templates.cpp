/*
 * Turns tile codes into object templates; each one keeps its code, mode and picture callback, and
 * makes the colliders and pictures when it is run on a root object. Brick and metal cells are cut
 * into quarters, of which a half tile keeps the two on its side, and each brick quarter is cut
 * again into four pieces. The static body goes on a tile's root before its colliders are made. The
 * border is a separate template of four boxes around the field.
 */
#include "levels/tile_templates.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/world/object.h"
#include "engine/world/physics_components.h"
#include "engine/world/world.h"
#include "levels/physics_layers.h"
#include "levels/tile_code.h"

namespace levels {
namespace {

// Indexed by tile code, so the order must follow the TileCode values.
constexpr std::array<std::string_view, kTileCodeCount> kTileNames{
    "Empty",       "Bush",      "Ice",   "Water",    "Brick",      "BrickTop",    "BrickRight",
    "BrickBottom", "BrickLeft", "Metal", "MetalTop", "MetalRight", "MetalBottom", "MetalLeft",
};

// The four quarters of a cell, as the centres of 1 x 1 squares about the tile's origin.
constexpr std::array<engine::Vec2, 4> kQuarters{{{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}}};
// The four pieces of a brick group, about the group's centre.
constexpr std::array<engine::Vec2, 4> kBrickPieces{
    {{-0.25f, 0.25f}, {0.25f, 0.25f}, {-0.25f, -0.25f}, {0.25f, -0.25f}}};

// Quarter centres lie at plus or minus 0.5 and never on an axis, so each half takes exactly two:
// Top keeps (-0.5, 0.5) and (0.5, 0.5).
bool covers(CellPart part, engine::Vec2 quarter) {
  switch (part) {
    case CellPart::Top: return quarter.y > 0;
    case CellPart::Right: return quarter.x > 0;
    case CellPart::Bottom: return quarter.y < 0;
    case CellPart::Left: return quarter.x < 0;
    case CellPart::Whole: break;
  }
  return true;
}

// Bricks alternate between two pictures over the field's 0.5-unit piece grid, which lays
// them in a bond across tile edges.
std::string_view brickPieceArt(engine::Vec2 centre) {
  // Piece centres lie half a piece inside their grid square, so taking off 0.5 leaves a whole
  // number and lround only removes float error: a centre 0.75 from the left edge gives 1.5 - 0.5 =
  // column 1.
  const long column = std::lround((centre.x - kFieldLeft) / kBrickPieceSize - 0.5f);
  const long row = std::lround((centre.y - kFieldBottom) / kBrickPieceSize - 0.5f);
  return (column + row) % 2 == 0 ? "tile.brick.piece.a" : "tile.brick.piece.b";
}

// Every tile with colliders carries a static body: its pieces' fixtures hang on it, so a tile
// or a piece is taken out of the physics world without walking every other fixed collider.
void addStaticBody(engine::Object& root) {
  root.add<engine::RigidBody>(engine::RigidBody::Settings{engine::RigidBody::Kind::Static});
}

// Brick and metal share one layer, so the tag is what tells bullets which of them they hit.
void makeWallPiece(engine::Object& piece, std::string_view tag, float size) {
  piece.setTag(std::string(tag));
  piece.setLayer(kLayerWall);
  piece.add<engine::BoxCollider>(engine::Vec2{size, size});
}

// A whole brick becomes 4 groups of 4 pieces, 16 in all; a half brick gets 2 groups and 8 pieces.
void buildBrick(engine::Object& root, CellPart part, const TileLook& look) {
  engine::World& world = root.world();
  addStaticBody(root);
  // Read once, so the tile must already stand in its final place when it is built: the choice of
  // brick pictures depends on it.
  const engine::Vec2 origin = root.position().xy();  // tiles are never turned
  for (engine::Vec2 q : kQuarters) {
    if (!covers(part, q)) continue;
    engine::Object& group = world.create("BrickGroup", &root);
    group.setLocalPosition({q.x, q.y, 0});
    for (engine::Vec2 p : kBrickPieces) {
      engine::Object& piece = world.create("BrickPiece", &group);
      piece.setLocalPosition({p.x, p.y, 0});
      makeWallPiece(piece, kTagBrick, kBrickPieceSize);
      if (look) look(piece, brickPieceArt(origin + q + p), kWallOrder);
    }
  }
}

// A metal quarter stays one piece, so a whole tile has 4 and a half tile 2.
void buildMetal(engine::Object& root, CellPart part, const TileLook& look) {
  engine::World& world = root.world();
  addStaticBody(root);
  for (engine::Vec2 q : kQuarters) {
    if (!covers(part, q)) continue;
    engine::Object& piece = world.create("MetalPiece", &root);
    piece.setLocalPosition({q.x, q.y, 0});
    makeWallPiece(piece, kTagMetal, kMetalPieceSize);
    if (look) look(piece, "tile.metal.piece", kWallOrder);
  }
}

void buildCell(engine::Object& root, std::int32_t code, TileMode mode, const TileLook& look) {
  auto show = [&](std::string_view image, int order) {
    // Calling an empty std::function throws; with this check a tile without a look still gets its
    // colliders.
    if (look) look(root, image, order);
  };
  switch (code) {
    case kBush: show("tile.bush", kBushOrder); return;
    case kIce:
      root.setTag(std::string(kTagIce));
      root.setLayer(kLayerIce);
      addStaticBody(root);
      // The last argument makes the box a trigger, so tanks drive onto ice, while the water box
      // below is solid.
      root.add<engine::BoxCollider>(engine::Vec2{kCellSize, kCellSize}, true);
      show("tile.ice", kFloorOrder);
      return;
    case kWater:
      root.setTag(std::string(kTagWater));
      root.setLayer(kLayerObstacle);
      addStaticBody(root);
      root.add<engine::BoxCollider>(engine::Vec2{kCellSize, kCellSize});
      show("tile.water", kFloorOrder);
      return;
    case kBrick:
    case kBrickTop:
    case kBrickRight:
    case kBrickBottom:
    case kBrickLeft:
      // The picture sits on the root at order 0, under the pieces at order 1, so it shows only
      // where the half tile leaves the cell uncovered.
      if (mode == TileMode::Editor && code != kBrick) show("tile.empty", kFloorOrder);  // the open half
      buildBrick(root, cellPart(code), look);
      return;
    case kMetal:
    case kMetalTop:
    case kMetalRight:
    case kMetalBottom:
    case kMetalLeft:
      if (mode == TileMode::Editor && code != kMetal) show("tile.empty", kFloorOrder);
      buildMetal(root, cellPart(code), look);
      return;
    default:  // the empty cell, and codes that have no tile
      if (mode == TileMode::Editor) show("tile.empty", kFloorOrder);
      return;
  }
}

}  // namespace

std::string_view tileName(std::int32_t code) {
  return isTileCode(code) ? kTileNames[static_cast<std::size_t>(code)] : kTileNames[kEmpty];
}

engine::TemplateRef makeTileTemplate(std::int32_t code, const TileLook& look, TileMode mode) {
  if (!isTileCode(code)) code = kEmpty;
  // The lambda holds copies because it can run after this call has returned, when the caller's
  // look may be gone.
  return engine::makeTemplate(std::string(tileName(code)),
                              [code, mode, look](engine::Object& root) { buildCell(root, code, mode, look); });
}

TileTemplates makeTileTemplates(const TileLook& look, TileMode mode) {
  TileTemplates tiles;
  tiles.reserve(kTileCodeCount);
  // Templates are added in code order, so the index in the list equals the tile code.
  for (std::int32_t code = kFirstTileCode; code <= kLastTileCode; ++code)
    tiles.push_back(makeTileTemplate(code, look, mode));
  return tiles;
}

engine::TemplateRef makeBorderTemplate() {
  return engine::makeTemplate("Border", [](engine::Object& root) {
    addStaticBody(root);
    constexpr float t = kBorderThickness;
    // Both lengths include the thickness at either end, so the walls overlap in the corners and
    // leave no gap.
    constexpr float width = kFieldRight - kFieldLeft + 2 * t;
    constexpr float height = kFieldTop - kFieldBottom + 2 * t;
    constexpr float midX = (kFieldLeft + kFieldRight) / 2;
    constexpr float midY = (kFieldBottom + kFieldTop) / 2;
    struct Wall {
      engine::Vec2 centre, size;
    };
    // Each centre lies half a thickness outside the field, which puts the wall's inner face
    // exactly on the field's edge.
    const Wall walls[] = {
        {{kFieldLeft - t / 2, midY}, {t, height}},
        {{kFieldRight + t / 2, midY}, {t, height}},
        {{midX, kFieldBottom - t / 2}, {width, t}},
        {{midX, kFieldTop + t / 2}, {width, t}},
    };
    for (const Wall& w : walls) {
      engine::Object& wall = root.world().create("BorderWall", &root);
      wall.setLocalPosition({w.centre.x, w.centre.y, 0});
      wall.setTag(std::string(kTagBorder));
      wall.setLayer(kLayerBorder);
      wall.add<engine::BoxCollider>(w.size);
    }
  });
}

}  // namespace levels
