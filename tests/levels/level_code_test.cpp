// The level code: every level comes back from its code, the codes stay short, and anything that
// is not a code of this format is refused with the right kind of reason, never partly read.

#include "levels/level_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/world/random.h"
#include "levels/builtin_levels.h"
#include "levels/floor_tiles.h"
#include "levels/random_field.h"
#include "levels/tile_code.h"

namespace levels {
namespace {

// A letter's place is its five-bit value: '0' is 0, 'A' is 10, 'Z' is 31. I, L, O and U are left
// out, so 32 letters remain. The order matters, since forged() and bitsOf() both turn values into
// letters or back through it.
constexpr std::string_view kLetters = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// A code of format 1 around `bits` (a string of '0' and '1', padded with zeros to whole letters),
// with a check that matches: the way to reach what the reader does after the check.
std::string forged(std::string bits) {
  while (bits.size() % 5 != 0) bits += '0';
  // The check is taken over the format number and dot as well as the body, so the prefix has to be
  // in place before levelCodeCheck runs.
  std::string code = "1.";
  // Five bits are read as one binary number with the highest bit first: "01010" is 10 and gives
  // 'A'.
  for (std::size_t at = 0; at < bits.size(); at += 5) code += kLetters[std::stoul(bits.substr(at, 5), nullptr, 2)];
  return code + levelCodeCheck(code);
}

// The bits of the body of `code` (between the format's dot and the check).
std::string bitsOf(std::string_view code) {
  std::string bits;
  // The 7 characters taken off are the two of "1." and the five of the check. The code must come
  // straight from writeLevelCode, because a small letter or a separator would not be found in
  // kLetters.
  for (char letter : code.substr(2, code.size() - 7)) {
    const auto value = kLetters.find(letter);
    // Highest bit first, the same order forged() reads, so forged(bitsOf(code)) gives the code
    // back. The zeros that pad the last letter are part of the result.
    for (int shift = 4; shift >= 0; --shift) bits += ((value >> shift) & 1) != 0 ? '1' : '0';
  }
  return bits;
}

std::string repeated(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Elias gamma of n, as bits.
std::string gamma(int n) {
  // The number in binary, with one zero in front for each digit after the first: 5 is "101" and
  // becomes "00101", and 195 has eight digits and becomes 15 bits. n must be at least 1, because
  // for 0 the binary is empty and size() - 1 wraps round.
  std::string binary;
  for (int v = n; v > 0; v /= 2) binary.insert(binary.begin(), static_cast<char>('0' + v % 2));
  return std::string(binary.size() - 1, '0') + binary;
}

std::vector<LevelGrid> builtinGrids() {
  std::vector<LevelGrid> grids;
  // Levels are numbered from 1 in both sets.
  for (LevelSet set : {LevelSet::Classic, LevelSet::New})
    for (int n = 1; n <= levelCount(set); ++n) grids.push_back(*resolvedLevel(set, n));
  return grids;
}

bool allTiles(const LevelGrid& grid) { return cellsWithoutTile(grid) == 0; }

TEST(LevelCode, EveryBuiltinLevelComesBackFromItsCodeInAtMost104Characters) {
  std::size_t longest = 0;
  for (const LevelGrid& grid : builtinGrids()) {
    const std::string code = writeLevelCode(grid);
    longest = std::max(longest, code.size());
    const LevelCodeRead read = readLevelCode(code);
    // An ASSERT, since the next line dereferences the grid, which a refused code does not have.
    ASSERT_TRUE(read.taken()) << code << ": " << read.reason;
    EXPECT_EQ(*read.grid, grid) << code;
    EXPECT_TRUE(read.reason.empty());
    EXPECT_EQ(read.format, kLevelCodeFormat);
    EXPECT_FALSE(read.baseOutOfReach()) << code << ": " << read.warning();
  }
  // The figure the header gives; a change of packing that makes levels longer shows here.
  EXPECT_EQ(longest, 104u);
}

TEST(LevelCode, TenThousandRandomFieldsComeBackAndNoneIsLongerThanTheFormatsLimit) {
  // The fixed seed draws the same fields on every run, which the exact length below depends on.
  engine::Random random(2024);
  const std::vector<std::int32_t> codes = randomFloorCodes();
  std::size_t longest = 0;
  for (int i = 0; i < 10000; ++i) {
    const LevelGrid grid = drawRandomField(random, codes).code;
    const std::string code = writeLevelCode(grid);
    longest = std::max(longest, code.size());
    const LevelCodeRead read = readLevelCode(code);
    ASSERT_TRUE(read.taken()) << code << ": " << read.reason;
    ASSERT_EQ(*read.grid, grid) << code;
  }
  // One packing bit and 195 cells of 4 bits make 781 bits, which fill 157 letters of 5 bits; with
  // the two characters of "1." and the five of the check that is 164.
  EXPECT_EQ(longest, 164u) << "a field that never repeats a tile takes the cells packing, 164 characters";
  EXPECT_LE(longest, kMaxLevelCodeLength);
}

TEST(LevelCode, FieldsOfEveryTileComeBackWhicheverPackingTheyTake) {
  // One field of all fourteen codes in turn (the cells packing), one of long runs (runs), and
  // one of each single code.
  std::vector<LevelGrid> grids;
  // Counting through the grid in row order, each cell differs from the one before it, even across
  // the end of a row, so every run would be one cell long and packing by runs gains nothing.
  LevelGrid turns;
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) turns[r][c] = (r * kGridColumns + c) % kTileCodeCount;
  grids.push_back(turns);
  LevelGrid halves;
  // Rows 0 to 5 are brick and the rest metal, which makes two runs, of 90 and 105 cells.
  for (int r = 0; r < kGridRows; ++r) halves[r].fill(r < 6 ? kBrick : kMetalLeft);
  grids.push_back(halves);
  for (std::int32_t code = kFirstTileCode; code <= kLastTileCode; ++code) {
    LevelGrid one;
    for (auto& row : one.cells) row.fill(code);
    grids.push_back(one);
  }
  for (const LevelGrid& grid : grids) {
    const std::string code = writeLevelCode(grid);
    const LevelCodeRead read = readLevelCode(code);
    ASSERT_TRUE(read.taken()) << code << ": " << read.reason;
    EXPECT_EQ(*read.grid, grid) << code;
    // Writing the grid again must give the same text, so two players who share one field share one
    // code.
    EXPECT_EQ(writeLevelCode(*read.grid), code) << "one grid, one code";
  }
  EXPECT_EQ(writeLevelCode(turns).size(), 164u);
  EXPECT_LT(writeLevelCode(halves).size(), 20u);
}

TEST(LevelCode, TheFormatIsFixed) {
  // Codes already shared must keep reading: these two are pinned.
  EXPECT_EQ(writeLevelCode(LevelGrid{}), "1.W01GREC19M");
  EXPECT_EQ(writeLevelCode(*resolvedLevel(LevelSet::Classic, 38)).substr(0, 2), "1.");
  const std::string level38 = writeLevelCode(*resolvedLevel(LevelSet::Classic, 38));
  EXPECT_EQ(level38.size(), 37u);
  // The writer uses only the capital letters of the alphabet and the dot. Small letters,
  // look-alikes and separators are accepted by the reader but never written.
  EXPECT_EQ(level38.find_first_not_of(std::string(kLetters) + "."), std::string::npos) << level38;
}

TEST(LevelCode, CellsWithoutATileAreWrittenAsTheEmptyCellTheyBuildAs) {
  LevelGrid grid = *resolvedLevel(LevelSet::New, 4);
  // Copied before the two cells are spoiled, so everything else in the field must come back
  // unchanged.
  LevelGrid expected = grid;
  grid[3][4] = 99;
  grid[12][14] = -1;
  expected[3][4] = kEmpty;
  expected[12][14] = kEmpty;
  // Exactly 2 also shows that the built-in level had no such cell of its own.
  EXPECT_EQ(cellsWithoutTile(grid), 2);
  const LevelCodeRead read = readLevelCode(writeLevelCode(grid));
  ASSERT_TRUE(read.taken()) << read.reason;
  EXPECT_EQ(*read.grid, expected);
  EXPECT_EQ(cellsWithoutTile(*read.grid), 0);
}

TEST(LevelCode, GroupsCaseLookAlikesAndLinksReadAsTheCodeItself) {
  const LevelGrid grid = *resolvedLevel(LevelSet::Classic, 12);
  const std::string code = writeLevelCode(grid);
  std::string small = code;
  std::transform(small.begin(), small.end(), small.begin(),
                 [](char ch) { return static_cast<char>(std::tolower(ch)); });
  std::string lookAlikes = code;
  for (std::size_t i = 2; i < lookAlikes.size(); ++i) {
    if (lookAlikes[i] == '1') lookAlikes[i] = (i % 2) ? 'I' : 'l';
    if (lookAlikes[i] == '0') lookAlikes[i] = 'o';
  }
  // The third kind of split needs a code of at least 50 characters, as substr(50) throws on a
  // shorter one. In the last link the code sits between other arguments, so the reader has to find
  // "level=" and stop at the next '&'.
  const std::string texts[] = {
      groupedLevelCode(code),
      groupedLevelCode(code, 4),
      "  " + code + "\r\n",
      code.substr(0, 20) + "\n" + code.substr(20, 30) + "\t" + code.substr(50),
      code.substr(0, 10) + "-" + code.substr(10),
      small,
      lookAlikes,
      "https://example.org/tankwaves.html?level=" + code,
      "tankwaves.html?arg=--seed&level=" + code + "&arg=1#top",
  };
  for (const std::string& text : texts) {
    const LevelCodeRead read = readLevelCode(text);
    ASSERT_TRUE(read.taken()) << text << ": " << read.reason;
    EXPECT_EQ(*read.grid, grid) << text;
  }
  // Groups are counted from after the dot, five letters by default; the last group may be short,
  // as in the next line.
  EXPECT_EQ(groupedLevelCode("1.ABCDEFGHJK"), "1.ABCDE FGHJK");
  EXPECT_EQ(groupedLevelCode("1.ABCDEFG", 3), "1.ABC DEF G");
}

// The text is a std::string because one case has a NUL in its middle. reasonHolds is only a piece
// of the expected reason, so the wording around it is free to change.
struct Refused {
  std::string text;
  LevelCodeRefusal why;
  std::string_view reasonHolds;
};

TEST(LevelCode, WhatIsNotACodeOfThisFormatIsRefusedWithItsReason) {
  const std::string good = writeLevelCode(*resolvedLevel(LevelSet::Classic, 5));
  // Everything after "1.", so the five check letters are still at its end.
  const std::string body = good.substr(2);
  const std::string cells = std::string("0");  // the cells packing's first bit
  // Text that fails early comes first: nothing to read, no format number, a foreign letter, or 2 +
  // 199 = 201 characters against a limit of 200. The forged bodies then get past the check. A
  // whole cells body has 781 bits and 4 zeros of padding; five extra zeros leave more than padding
  // needs, while "0001" has the right length but a bit set. In the runs bodies, 100 + 96 cells
  // pass the 195th, and eight zeros before a 1 announce a nine-bit length, at least 256.
  const Refused cases[] = {
      {"", LevelCodeRefusal::Empty, "empty"},
      {" \t\r\n - ", LevelCodeRefusal::Empty, "empty"},
      {"?level=&x=1", LevelCodeRefusal::Empty, "empty"},
      {"hello", LevelCodeRefusal::NotACode, "format number and a dot"},
      {"1", LevelCodeRefusal::NotACode, "format number and a dot"},
      {body, LevelCodeRefusal::NotACode, "format number and a dot"},
      {"." + body, LevelCodeRefusal::NotACode, "format number and a dot"},
      {"01." + body, LevelCodeRefusal::NotACode, "format number and a dot"},
      {"+1." + body, LevelCodeRefusal::NotACode, "format number and a dot"},
      {"0." + body, LevelCodeRefusal::NotACode, "format 0 does not exist"},
      {"1." + body.substr(0, 10) + "U" + body.substr(10), LevelCodeRefusal::NotACode,
       "\"U\" is not one of its letters"},
      {"1." + body + ".", LevelCodeRefusal::NotACode, "\".\" is not one of its letters"},
      {"1." + body.substr(0, 3) + std::string(1, '\0') + body.substr(3), LevelCodeRefusal::NotACode, "byte 0x00"},
      {"1." + body + "\xC3\xA9", LevelCodeRefusal::NotACode, "byte 0xC3"},
      {"1." + std::string(199, '0'), LevelCodeRefusal::NotACode, "longer than 200"},
      {"2." + body, LevelCodeRefusal::NewerFormat, "format 2, made by a newer version"},
      {"2.", LevelCodeRefusal::NewerFormat, "format 2"},
      {"37.anything at all?", LevelCodeRefusal::NewerFormat, "format 37"},
      {"123456789.X", LevelCodeRefusal::NewerFormat, "format 123456789"},
      {"12345678901234567890.X", LevelCodeRefusal::NewerFormat, "newer than this game reads"},
      {"1.", LevelCodeRefusal::Damaged, "too short"},
      {"1.ABCDE", LevelCodeRefusal::Damaged, "too short"},
      {"1.ABCDEF", LevelCodeRefusal::Damaged, "check does not match"},
      {good.substr(0, good.size() - 1), LevelCodeRefusal::Damaged, "check does not match"},
      {good + "0", LevelCodeRefusal::Damaged, "check does not match"},
      // A check that matches around a body that holds no level.
      {forged(""), LevelCodeRefusal::Damaged, "too short"},
      {forged(cells + repeated("0000", 194)), LevelCodeRefusal::Damaged, "ends after 194 of the 195 cells"},
      {forged(cells + "1110" + repeated("0000", 194)), LevelCodeRefusal::Damaged, "cell 1 holds 14, which is no tile"},
      {forged(cells + repeated("0000", 100) + "1111" + repeated("0000", 94)), LevelCodeRefusal::Damaged,
       "cell 101 holds 15"},
      {forged(cells + repeated("0000", 195) + "00000"), LevelCodeRefusal::Damaged, "more than one level"},
      {forged(cells + repeated("0000", 195) + "0001"), LevelCodeRefusal::Damaged, "more than one level"},
      {forged("1" + std::string("11") + "1110" + gamma(195)), LevelCodeRefusal::Damaged, "cell 1 holds 14"},
      {forged("1" + std::string("11") + "0100" + gamma(100)), LevelCodeRefusal::Damaged, "ends after 100"},
      {forged("1" + std::string("11") + "0100" + gamma(100) + "0" + gamma(96)), LevelCodeRefusal::Damaged,
       "the run from cell 101 runs past the last cell"},
      {forged("1" + std::string("11") + "0100" + gamma(196)), LevelCodeRefusal::Damaged,
       "the run from cell 1 is cut off or longer than the field"},
      {forged("1" + std::string("11") + "0100" + "00000000" + "1"), LevelCodeRefusal::Damaged,
       "cut off or longer than the field"},
      {forged("1" + std::string("11") + "0100" + "0000"), LevelCodeRefusal::Damaged, "cut off"},
      {forged("1" + std::string("11") + "0100" + gamma(195) + "01"), LevelCodeRefusal::Damaged, "more than one level"},
  };
  for (const Refused& c : cases) {
    const LevelCodeRead read = readLevelCode(c.text);
    EXPECT_FALSE(read.taken()) << c.text;
    EXPECT_EQ(read.refusal, c.why) << c.text << ": " << read.reason;
    // The kind alone would not show which fault was found, so the text of the reason is checked
    // too.
    EXPECT_NE(read.reason.find(c.reasonHolds), std::string::npos) << c.text << ": " << read.reason;
    EXPECT_FALSE(read.baseOutOfReach()) << "no warning for a field never taken";
  }
  // The forged bodies are right in all but the one fault: the same bits made whole are taken.
  EXPECT_TRUE(readLevelCode(forged(cells + repeated("0000", 195))).taken());
  // 100 + 95 is exactly 195, one cell less than the refused pair of runs above.
  EXPECT_TRUE(readLevelCode(forged("1" + std::string("11") + "0100" + gamma(100) + "0" + gamma(95))).taken());
}

TEST(LevelCode, EveryChangedLetterAndEverySwapOfTwoNeighboursIsCaught) {
  // A long code and the very short one of the empty field, so the check is tried over bodies of
  // different lengths.
  for (const std::string& code : {writeLevelCode(*resolvedLevel(LevelSet::New, 13)), writeLevelCode(LevelGrid{})}) {
    // From 2 on, because a changed format number or dot is refused for another reason than damage.
    for (std::size_t at = 2; at < code.size(); ++at) {
      for (char letter : kLetters) {
        if (letter == code[at]) continue;
        std::string changed = code;
        changed[at] = letter;
        ASSERT_EQ(readLevelCode(changed).refusal, LevelCodeRefusal::Damaged) << changed;
      }
      // Swapping two equal letters changes nothing, and the code would rightly be taken.
      if (at + 1 < code.size() && code[at] != code[at + 1]) {
        std::string swapped = code;
        std::swap(swapped[at], swapped[at + 1]);
        ASSERT_FALSE(readLevelCode(swapped).taken()) << swapped;
      }
    }
    // Every cut of the code is refused too, and so is every letter left out.
    for (std::size_t length = 0; length < code.size(); ++length)
      ASSERT_FALSE(readLevelCode(code.substr(0, length)).taken()) << code.substr(0, length);
    // Only a refusal is asked for, not its kind: without its first character the code has no
    // format number, without its second no dot, and without a later one it is damaged.
    for (std::size_t at = 0; at < code.size(); ++at)
      ASSERT_FALSE(readLevelCode(code.substr(0, at) + code.substr(at + 1)).taken()) << at;
  }
}

TEST(LevelCode, AFieldWhoseBaseSomeEntryCannotReachIsTakenWithAWarningNamingThem) {
  struct Case {
    std::vector<std::array<int, 3>> cells;  // row, column, code
    // In the order left, middle, right, the same as in entryCutOff.
    std::array<bool, 3> cutOff;
    std::string_view warning;
  };
  // A whole row of metal, which ordinary shots do not open, directly under the row the entries are
  // in; it shuts off all three at once.
  std::vector<std::array<int, 3>> metalRow;
  metalRow.reserve(kGridColumns);
  for (int c = 0; c < kGridColumns; ++c) metalRow.push_back({1, c, kMetal});
  // Water at row 0 column 1 and row 1 column 0 closes the top left corner. The second case adds
  // metal around the top right one, so two sides are named and the middle entry stays open.
  const Case cases[] = {
      {{{0, 1, kWater}, {1, 0, kWater}}, {true, false, false}, "from the left entry (the field is taken as drawn)"},
      {{{0, 1, kWater}, {1, 0, kWater}, {0, 13, kMetal}, {1, 14, kMetal}},
       {true, false, true},
       "from the left and right entries"},
      {metalRow, {true, true, true}, "from the left, middle and right entries"},
      // Bricks are shot away: a row of them under the corner, with room to aim, closes nothing.
      {{{1, 0, kBrick}, {1, 1, kBrick}, {1, 2, kBrick}}, {false, false, false}, ""},
  };
  for (const Case& c : cases) {
    LevelGrid grid;
    for (const auto& [row, column, code] : c.cells) grid[row][column] = code;
    const LevelCodeRead read = readLevelCode(writeLevelCode(grid));
    ASSERT_TRUE(read.taken()) << read.reason;
    // A warning changes nothing in the field: it is taken cell for cell as written.
    EXPECT_EQ(*read.grid, grid);
    EXPECT_EQ(read.entryCutOff, c.cutOff) << read.warning();
    // One entry cut off is enough for baseOutOfReach(), even when the others get through.
    EXPECT_EQ(read.baseOutOfReach(), !c.warning.empty());
    if (c.warning.empty()) {
      EXPECT_EQ(read.warning(), "");
    } else {
      EXPECT_NE(read.warning().find(c.warning), std::string::npos) << read.warning();
      // rfind with position 0 can match only at the very start, so this asks that the warning
      // begins with these words.
      EXPECT_EQ(read.warning().rfind("the base cannot be reached", 0), 0u) << read.warning();
    }
  }
}

TEST(LevelCode, EveryCodeTakenHoldsOnlyTilesAndReadsTheSameTwice) {
  // Bodies of real codes with a few bits flipped, put in or taken out, under a check made to
  // match: what the check lets through must still be a whole field of tiles, or be refused.
  std::vector<std::string> bodies;
  // The bits include the padding zeros of the last letter, so some changes below fall on padding
  // rather than on the level.
  for (const LevelGrid& grid : builtinGrids()) bodies.push_back(bitsOf(writeLevelCode(grid)));
  engine::Random random(99);
  const std::vector<std::int32_t> codes = randomFloorCodes();
  for (int i = 0; i < 20; ++i) bodies.push_back(bitsOf(writeLevelCode(drawRandomField(random, codes).code)));
  int taken = 0, refused = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string bits = bodies[static_cast<std::size_t>(random.intInclusive(0, static_cast<int>(bodies.size()) - 1))];
    // One to three changes. Even a single run of 195 cells takes over twenty bits, so erasing
    // cannot empty the body and the index range stays valid.
    for (int change = random.intInclusive(1, 3); change > 0; --change) {
      const auto at = static_cast<std::size_t>(random.intInclusive(0, static_cast<int>(bits.size()) - 1));
      // Flipping keeps the length, so later cells stay in place; putting a bit in or taking one
      // out shifts everything after it.
      switch (random.intInclusive(0, 2)) {
        case 0: bits[at] = bits[at] == '0' ? '1' : '0'; break;
        case 1: bits.insert(at, 1, random.intInclusive(0, 1) == 0 ? '0' : '1'); break;
        default: bits.erase(at, 1); break;
      }
    }
    // forged() pads the changed bits to whole letters again and works out a new check, so the
    // reader gets as far as the body.
    const std::string code = forged(bits);
    const LevelCodeRead read = readLevelCode(code);
    if (!read.taken()) {
      ++refused;
      // The prefix, letters and check are all right by construction, so damage is the only kind of
      // refusal left.
      EXPECT_EQ(read.refusal, LevelCodeRefusal::Damaged) << code;
      continue;
    }
    ++taken;
    EXPECT_TRUE(allTiles(*read.grid)) << code;
    // The grids are compared and not the texts, because the changed body may hold the same field
    // in a packing the writer would not choose.
    const LevelCodeRead again = readLevelCode(writeLevelCode(*read.grid));
    ASSERT_TRUE(again.taken());
    EXPECT_EQ(*again.grid, *read.grid);
  }
  // Both outcomes need a fair share of the 20000 rounds; if nearly all went one way, the checks in
  // the other branch would prove little.
  EXPECT_GT(taken, 1000) << "a flipped code bit in a body is still a level";
  EXPECT_GT(refused, 1000) << "a bit put in or taken out mostly breaks it";
}

}  // namespace
}  // namespace levels
