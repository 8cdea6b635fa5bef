/*
 * Draws whole random fields until one lets a tank from each entry cell reach the block round the
 * base, as FieldReach judges it. If the allowed draws run out, the last field is kept and ways are
 * cleared through it. Each cell's list index and tile code are written together, so the two grids
 * of a field stay in step.
 */
#include "levels/random_field.h"

#include <array>
#include <deque>
#include <limits>

#include "levels/field_build.h"
#include "levels/field_reach.h"
#include "levels/tile_code.h"

namespace levels {
namespace {

struct Cell {
  int row = 0;
  int column = 0;
};

// The inverse of cellCentre: (2, -12) gives row 12, column 7.
Cell cellOf(CellCentre centre) { return {(12 - centre.y) / 2, (centre.x + 12) / 2}; }

// Ground a tank drives over without a shot.
bool ground(const LevelGrid& codes, int row, int column) {
  if (isKeptClearCell(row, column)) return true;
  const std::int32_t code = codes[row][column];
  // Half bricks and half metal count as obstacles for the whole cell, a coarser view than the
  // half-unit pieces FieldReach works on.
  return !blocksTanks(code) && !(code >= kBrick && code <= kBrickLeft);
}

constexpr std::array<Cell, 4> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

bool inside(int row, int column) { return row >= 0 && row < kGridRows && column >= 0 && column < kGridColumns; }

void draw(engine::Random& random, std::span<const std::int32_t> codes, RandomField& field) {
  const int last = static_cast<int>(codes.size()) - 1;
  walkField({}, [&](int x, int y, bool keptClear) {
    // A kept-clear cell takes entry 0 without using up a random number.
    const int r = keptClear ? 0 : random.intInclusive(0, last);
    const Cell cell = cellOf({x, y});
    field.entry[cell.row][cell.column] = r;
    field.code[cell.row][cell.column] = codes[static_cast<std::size_t>(r)];
  });
}

// Clears the fewest cells that join every entry to the base over open ground: a 0-1 search
// from the base (stepping onto a wall or a brick costs one), then each entry's cheapest way
// back. A way over ground alone needs no shot, so no wall beside it can close it.
void repair(std::span<const std::int32_t> codes, RandomField& field) {
  constexpr int kFar = std::numeric_limits<int>::max();
  std::array<std::array<int, kGridColumns>, kGridRows> cost;
  std::array<std::array<Cell, kGridColumns>, kGridRows> from{};
  for (auto& row : cost) row.fill(kFar);
  const Cell base = cellOf(kBaseCell);
  std::deque<Cell> queue{base};
  cost[base.row][base.column] = 0;
  while (!queue.empty()) {
    const Cell at = queue.front();
    queue.pop_front();
    for (const Cell& step : kSteps) {
      const Cell next{at.row + step.row, at.column + step.column};
      if (!inside(next.row, next.column)) continue;
      const int extra = ground(field.code, next.row, next.column) ? 0 : 1;
      const int total = cost[at.row][at.column] + extra;
      // Only a strictly cheaper way replaces the old one, so equal ways are not queued again and
      // the search ends.
      if (total >= cost[next.row][next.column]) continue;
      cost[next.row][next.column] = total;
      from[next.row][next.column] = at;
      // Free steps go to the front and costly ones to the back, which keeps the queue in order of
      // cost: cells at cost 2 are handled before those at 3.
      if (extra == 0) {
        queue.push_front(next);
      } else {
        queue.push_back(next);
      }
    }
  }
  for (const CellCentre& entry : kEntryCells) {
    // Walls cost a step but never bar it, so each cell has a link back. The base's own link is
    // never set, so the walk must stop there.
    for (Cell at = cellOf(entry); at.row != base.row || at.column != base.column; at = from[at.row][at.column]) {
      if (ground(field.code, at.row, at.column)) continue;
      field.entry[at.row][at.column] = 0;
      field.code[at.row][at.column] = codes[0];
    }
  }
  field.repaired = true;
}

}  // namespace

bool blocksTanks(std::int32_t code) { return code == kWater || (code >= kMetal && code <= kMetalLeft); }

bool entriesReachBase(const LevelGrid& codes) {
  for (const CellCentre& entry : kEntryCells) {
    const Cell cell = cellOf(entry);
    // The search may stop at the first place in the base block, since nothing else is asked of it.
    if (!FieldReach(codes, cell.row, cell.column, FieldReach::Until::BaseBlock).reachesBaseBlock()) return false;
  }
  return true;
}

RandomField drawRandomField(engine::Random& random, std::span<const std::int32_t> codes) {
  RandomField field;
  // With no codes the last index would be -1 and there would be no entry 0 to clear cells with.
  if (codes.empty()) return field;
  while (field.draws < kMaxFieldDraws) {
    draw(random, codes, field);
    ++field.draws;
    if (entriesReachBase(field.code)) return field;
  }
  repair(codes, field);
  return field;
}

}  // namespace levels
