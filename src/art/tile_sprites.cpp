// Field tiles: empty cell, bush, ice, water, and the brick and metal walls,
// which are built from breakable pieces (brick 4 × 4 px, metal 8 × 8 px).
#include <array>

#include "art/image_ops.h"
#include "art/palette.h"
#include "art/sprite_families.h"

namespace art::family {

namespace {

constexpr int kCell = kCellPixels;
constexpr int kBrickPiece = 4;  // half a world unit
constexpr int kMetalPiece = 8;  // one world unit

// Bricks are 8 × 4 px laid in offset courses, so one piece is half a brick:
// piece "a" the left half, piece "b" the right half with the vertical joint.
// A wall of pieces reads as a proper bond when piece (column + row) even is
// "a" and odd is "b".
engine::Image brickPieceA() {
  // clang-format off
  return buildImage("tile.brick.piece.a", {
      "BBBB",
      "Bbbb",
      "bbbb",
      "NNNN",
  }, gamePalette());
  // clang-format on
}
engine::Image brickPieceB() {
  // clang-format off
  return buildImage("tile.brick.piece.b", {
      "BBBN",
      "bbbN",
      "brrN",
      "NNNN",
  }, gamePalette());
  // clang-format on
}

engine::Image metalPiece() {
  // clang-format off
  return buildImage("tile.metal.piece", {
      "WWWWWWWL",
      "WLLLLLLS",
      "WLGGGGLS",
      "WLGWLGLS",
      "WLGLSGLS",
      "WLGGGGLS",
      "WLLLLLLS",
      "LSSSSSSS",
  }, gamePalette());
  // clang-format on
}

// Which pieces of a cell a variant keeps: 0 full, 1 top half, 2 right half,
// 3 bottom half, 4 left half. (px, py) is the piece's top-left in the cell.
bool variantKeeps(int variant, int px, int py) {
  const int half = kCell / 2;
  switch (variant) {
    case 1: return py < half;
    case 2: return px >= half;
    case 3: return py >= half;
    case 4: return px < half;
    default: return true;
  }
}

engine::Image emptyTile();

// A half wall shows the floor's own pattern where its missing half would be, as the field does
// around it, not a flat square.
engine::Image wallBase(int variant) { return variant == 0 ? engine::Image(kCell, kCell) : emptyTile(); }

engine::Image brickTile(int variant) {
  const engine::Image a = brickPieceA(), b = brickPieceB();
  engine::Image tile = wallBase(variant);
  for (int py = 0; py < kCell; py += kBrickPiece)
    for (int px = 0; px < kCell; px += kBrickPiece)
      if (variantKeeps(variant, px, py)) overlay(tile, ((px + py) / kBrickPiece) % 2 == 0 ? a : b, px, py);
  return tile;
}

engine::Image metalTile(int variant) {
  const engine::Image piece = metalPiece();
  engine::Image tile = wallBase(variant);
  for (int py = 0; py < kCell; py += kMetalPiece)
    for (int px = 0; px < kCell; px += kMetalPiece)
      if (variantKeeps(variant, px, py)) overlay(tile, piece, px, py);
  return tile;
}

engine::Image emptyTile() {
  // clang-format off
  return buildImage("tile.empty", {
      "DDKKKKKKKKKKKKDD",
      "DKKKKKKKKKKKKKKD",
      "KKKKKKKKKKKKKKKK",
      "KKKKKKKKKKKKKKKK",
      "KKKKKKKKKKKKKKKK",
      "KKKKKKKKKKKKKKKK",
      "KKKKKKKKKKKKKKKK",
      "KKKKKKKDDKKKKKKK",
      "KKKKKKKDDKKKKKKK",
      "KKKKKKKKKKKKKKKK",
      "KKKKKKKKKKKKKKKK",
      "KKKKKKKKKKKKKKKK",
      "KKKKKKKKKKKKKKKK",
      "KKKKKKKKKKKKKKKK",
      "DKKKKKKKKKKKKKKD",
      "DDKKKKKKKKKKKKDD",
  }, gamePalette());
  // clang-format on
}

// A bush is one leaf clump stamped in a pattern that wraps at the cell edges,
// so a block of bush cells joins up with no seam; the gaps let a tank show.
engine::Image bushTile() {
  // clang-format off
  const engine::Image clump = buildImage("tile.bush", {
      "..fgg..",
      ".fglgg.",
      "fgllggf",
      "fgglggf",
      "fggggff",
      ".fgfff.",
      "..ff...",
  }, gamePalette());
  // clang-format on
  constexpr std::array<std::array<int, 2>, 7> kSpots{{
      {0, 0},
      {8, 1},
      {4, 5},
      {12, 6},
      {1, 10},
      {8, 10},
      {13, 13},
  }};
  engine::Image tile(kCell, kCell);
  for (const auto& [x, y] : kSpots)
    for (int wy = -kCell; wy <= kCell; wy += kCell)
      for (int wx = -kCell; wx <= kCell; wx += kCell) overlay(tile, clump, x + wx, y + wy);
  return tile;
}

engine::Image iceTile() {
  // clang-format off
  return buildImage("tile.ice", {
      "iiiiiiiiiiiiiiic",
      "iWWiiiiiiiiicici",
      "iWiiiiiiiiiiiiic",
      "iiiiiiciiiiiiWii",
      "iiiiiciiiiiiWiii",
      "iiiiciiiiiiWiiii",
      "iiiiiiiiiiWiiici",
      "iiiiiiiiiiiiicii",
      "iciiiiiiiiiiciii",
      "ciiiiiiiiiiiiiii",
      "iiiiiiiWiiiiiiii",
      "iiiiiiWiiiiiiiic",
      "iiiiiWiiiiiiiici",
      "iiiiWiiiciiiiiii",
      "iciiiiiiciiiiiWi",
      "cciiiiiciiiiiiii",
  }, gamePalette());
  // clang-format on
}

std::vector<engine::Image> waterFrames() {
  // The crests move right two pixels a frame; four frames bring the 8-px wave
  // pattern back where it started, so the loop has no jump.
  // clang-format off
  const engine::Image water = buildImage("tile.water", {
      "uuuuuuuuuuuuuuuu",
      "uucWuuuuuucWuuuu",
      "ucuucuuuucuucuuu",
      "uuuuunuuuuuuunuu",
      "uuuuuuuuuuuuuuuu",
      "uuuuuuucWuuuuuuc",
      "nuuuuucuucuuuucu",
      "uunuuuuuuuunuuuu",
      "uuuuuuuuuuuuuuuu",
      "uucWuuuuuucWuuuu",
      "ucuucuuuucuucuuu",
      "uuuuunuuuuuuunuu",
      "uuuuuuuuuuuuuuuu",
      "uuuuuuucWuuuuuuc",
      "nuuuuucuucuuuucu",
      "uunuuuuuuuunuuuu",
  }, gamePalette());
  // clang-format on
  std::vector<engine::Image> frames;
  frames.reserve(4);
  for (int i = 0; i < 4; ++i) frames.push_back(shiftedWrap(water, 2 * i, 0));
  return frames;
}

}  // namespace

std::vector<Sprite> tiles() {
  std::vector<Sprite> out;
  out.push_back(still("tile.empty", emptyTile()));
  out.push_back(still("tile.bush", bushTile()));
  out.push_back(still("tile.ice", iceTile()));
  out.push_back(animated("tile.water", waterFrames(), 0.25f));
  out.push_back(still("tile.brick.piece.a", brickPieceA()));
  out.push_back(still("tile.brick.piece.b", brickPieceB()));
  out.push_back(still("tile.brick", brickTile(0)));
  for (int v = 1; v <= 4; ++v) out.push_back(still("tile.brick." + std::to_string(v), brickTile(v)));
  out.push_back(still("tile.metal.piece", metalPiece()));
  out.push_back(still("tile.metal", metalTile(0)));
  for (int v = 1; v <= 4; ++v) out.push_back(still("tile.metal." + std::to_string(v), metalTile(v)));
  return out;
}

}  // namespace art::family
