#include "levels/field_reach.h"

#include <cstdint>
#include <vector>

#include "levels/tile_code.h"

namespace levels {
namespace {

enum class Piece : std::uint8_t { Open, Brick, Metal, Water, Base };

// Half-unit squares over the whole field: column i covers x from -13 + i / 2, row j y from
// -13 + j / 2.
constexpr int kPieceColumns = 60;
constexpr int kPieceRows = 52;
using Pieces = std::array<std::array<Piece, kPieceColumns>, kPieceRows>;

constexpr int kBaseRow = 12, kBaseColumn = 7;

// The first piece column (or row) of the cell or tank body centred on `centre`.
constexpr int firstPiece(int centre) { return 2 * centre + 24; }

bool covers(CellPart part, int dc, int dr) {
  switch (part) {
    case CellPart::Top: return dr >= 2;
    case CellPart::Right: return dc >= 2;
    case CellPart::Bottom: return dr < 2;
    case CellPart::Left: return dc < 2;
    case CellPart::Whole: break;
  }
  return true;
}

Pieces piecesOf(const LevelGrid& codes) {
  Pieces pieces{};
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      const std::int32_t code = isKeptClearCell(r, c) ? kEmpty : codes[r][c];
      Piece kind = Piece::Open;
      if (r == kBaseRow && c == kBaseColumn)
        kind = Piece::Base;
      else if (code == kWater)
        kind = Piece::Water;
      else if (code >= kBrick && code <= kBrickLeft)
        kind = Piece::Brick;
      else if (code >= kMetal && code <= kMetalLeft)
        kind = Piece::Metal;
      if (kind == Piece::Open) continue;
      const CellCentre centre = cellCentre(r, c);
      const CellPart part = kind == Piece::Brick || kind == Piece::Metal ? cellPart(code) : CellPart::Whole;
      for (int dr = 0; dr < 4; ++dr)
        for (int dc = 0; dc < 4; ++dc)
          if (covers(part, dc, dr)) {
            const int pieceRow = firstPiece(centre.y) + dr;
            const int pieceColumn = firstPiece(centre.x) + dc;
            pieces[static_cast<std::size_t>(pieceRow)][static_cast<std::size_t>(pieceColumn)] = kind;
          }
    }
  return pieces;
}

Piece& at(Pieces& pieces, int column, int row) {
  return pieces[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// A tank's body on (x, y) touches four piece columns and four piece rows.
bool bodyFree(Pieces& pieces, int x, int y) {
  for (int dr = 0; dr < 4; ++dr)
    for (int dc = 0; dc < 4; ++dc)
      if (at(pieces, firstPiece(x) + dc, firstPiece(y) + dr) != Piece::Open) return false;
  return true;
}

// Which stretches of which strips have been shot along already, per direction: a strip is
// shot open from its first place on, so a later shot that comes to a stretch already shot
// along finds the rest as the first one left it.
// [direction: up, down, right, left][strip][piece along]; 60 covers either way's count.
struct Swept {
  std::array<std::array<std::array<bool, kPieceColumns>, kPieceColumns>, 4> done{};
};

// Shots from (x, y) along (dx, dy), again and again: every brick piece of the one-unit strip
// goes, up to the first metal, the base or the edge.
void shootOpen(Pieces& pieces, Swept& swept, int x, int y, int dx, int dy) {
  const bool vertical = dx == 0;
  const int lane = firstPiece(vertical ? x : y) + 1;  // the strip's two piece columns (or rows)
  const int limit = vertical ? kPieceRows : kPieceColumns;
  const int step = vertical ? dy : dx;
  const int way = vertical ? (step > 0 ? 0 : 1) : (step > 0 ? 2 : 3);
  auto& done = swept.done[static_cast<std::size_t>(way)][static_cast<std::size_t>(lane)];
  for (int along = firstPiece(vertical ? y : x) + (step > 0 ? 2 : 1); along >= 0 && along < limit; along += step) {
    bool& seen = done[static_cast<std::size_t>(along)];
    if (seen) return;
    seen = true;
    Piece& a = vertical ? at(pieces, lane, along) : at(pieces, along, lane);
    Piece& b = vertical ? at(pieces, lane + 1, along) : at(pieces, along, lane + 1);
    auto stops = [](Piece p) { return p == Piece::Metal || p == Piece::Base; };
    if (stops(a) || stops(b)) return;
    if (a == Piece::Brick) a = Piece::Open;
    if (b == Piece::Brick) b = Piece::Open;
  }
}

constexpr int kSteps[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// The centre of a cell in rows 11 and 12, columns 4 to 9.
bool inBaseBlock(CellCentre p) {
  const CellCentre first = cellCentre(12, 4), last = cellCentre(11, 9);
  return p.x >= first.x && p.x <= last.x && p.y >= first.y && p.y <= last.y && p.x % 2 == 0 && p.y % 2 == 0;
}

}  // namespace

FieldReach::FieldReach(const LevelGrid& codes, int row, int column, Until until) {
  if (row < 0 || row >= kGridRows || column < 0 || column >= kGridColumns) return;
  Pieces pieces = piecesOf(codes);
  const CellCentre start = cellCentre(row, column);
  if (!bodyFree(pieces, start.x, start.y)) return;
  // Places reached and not shot from yet; places beside the reached ones whose body was not
  // free when last looked at.
  std::vector<CellCentre> fresh;
  std::vector<CellCentre> waiting;
  std::array<bool, kPlaceCount> isWaiting{};
  std::vector<CellCentre> queue;
  Swept swept;
  bool found = false;  // a place in the base block, when that is all that is asked
  auto drive = [&](CellCentre from) {
    reached_[placeIndex(from.x, from.y)] = true;
    queue.assign(1, from);
    for (std::size_t k = 0; k < queue.size() && !found; ++k) {
      fresh.push_back(queue[k]);
      found = until == Until::BaseBlock && inBaseBlock(queue[k]);
      for (const auto& s : kSteps) {
        const int x = queue[k].x + s[0], y = queue[k].y + s[1];
        if (x < kMinX || x > kMaxX || y < kMinY || y > kMaxY || reached_[placeIndex(x, y)]) continue;
        if (bodyFree(pieces, x, y)) {
          reached_[placeIndex(x, y)] = true;
          queue.push_back({x, y});
        } else if (!isWaiting[placeIndex(x, y)]) {
          isWaiting[placeIndex(x, y)] = true;
          waiting.push_back({x, y});
        }
      }
    }
  };
  drive(start);
  while (!fresh.empty() && !found) {
    for (const CellCentre& p : fresh)
      for (const auto& s : kSteps) shootOpen(pieces, swept, p.x, p.y, s[0], s[1]);
    fresh.clear();
    const std::vector<CellCentre> looked = std::move(waiting);
    waiting.clear();
    for (const CellCentre& p : looked) isWaiting[placeIndex(p.x, p.y)] = false;
    for (const CellCentre& p : looked) {
      if (found) break;
      if (reached_[placeIndex(p.x, p.y)]) continue;
      if (bodyFree(pieces, p.x, p.y)) {
        drive(p);
      } else if (!isWaiting[placeIndex(p.x, p.y)]) {
        isWaiting[placeIndex(p.x, p.y)] = true;
        waiting.push_back(p);
      }
    }
  }
}

bool FieldReach::reached(int x, int y) const {
  if (x < kMinX || x > kMaxX || y < kMinY || y > kMaxY) return false;
  return reached_[placeIndex(x, y)];
}

bool FieldReach::reachesCell(int row, int column) const {
  if (row < 0 || row >= kGridRows || column < 0 || column >= kGridColumns) return false;
  const CellCentre c = cellCentre(row, column);
  return reached(c.x, c.y);
}

bool FieldReach::reachesBaseBlock() const {
  for (int row = 11; row <= 12; ++row)
    for (int column = 4; column <= 9; ++column)
      if (reachesCell(row, column)) return true;
  return false;
}

}  // namespace levels
