/*
 * Checks how sprites written as rows of characters become images through a palette that maps each
 * character to a colour. Good grids are compared pixel by pixel. Bad grids run through one
 * parameterised test, which expects an exception whose text leads the artist to the sprite, the
 * row and the character. The last test checks the shared game palette itself.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <stdexcept>
#include <string>

#include "art/palette.h"
#include "art/pixel_grid.h"

namespace {

const engine::Rgba kRed{255, 0, 0, 255};
// Half transparent, so the image test also shows that a palette colour keeps its alpha.
const engine::Rgba kBlue{0, 0, 255, 128};

TEST(PixelGrid, BuildsPixelsRowByRowWithTransparentDots) {
  const art::Palette palette{{'r', kRed}, {'b', kBlue}};
  const engine::Image image = art::buildImage("test", {"r.b", "bbr"}, palette);
  ASSERT_EQ(image.width, 3);
  ASSERT_EQ(image.height, 2);
  EXPECT_EQ(image.at(0, 0), kRed);
  EXPECT_EQ(image.at(1, 0).a, 0);
  EXPECT_EQ(image.at(2, 0), kBlue);
  EXPECT_EQ(image.at(0, 1), kBlue);
  EXPECT_EQ(image.at(2, 1), kRed);
}

TEST(PixelGrid, PaletteWithAddsKeysWithoutChangingTheOriginal) {
  const art::Palette base{{'r', kRed}};
  const art::Palette variant = base.with('r', kBlue).with('x', kRed);
  EXPECT_EQ(*base.find('r'), kRed);
  EXPECT_EQ(base.find('x'), nullptr);
  EXPECT_EQ(*variant.find('r'), kBlue);
  EXPECT_EQ(*variant.find('x'), kRed);
  // The dot already means a transparent pixel in a grid, so it can't be given a colour.
  EXPECT_THROW(static_cast<void>(base.with('.', kRed)), std::invalid_argument);
}

// One rejected grid: messageParts holds the pieces of text that must all appear in the exception,
// with rows and columns counted from zero.
struct BadGrid {
  const char* what;
  std::vector<std::string_view> rows;
  std::vector<std::string> messageParts;
};

class PixelGridErrors : public ::testing::TestWithParam<BadGrid> {};

TEST_P(PixelGridErrors, NameTheSpriteAndTheRow) {
  const art::Palette palette{{'r', kRed}};
  const BadGrid& c = GetParam();
  try {
    art::buildImage("tank.broken", std::span<const std::string_view>(c.rows), palette);
    // Reached only if the bad grid was accepted.
    FAIL() << c.what << ": no error";
  } catch (const std::invalid_argument& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("tank.broken"), std::string::npos) << message;
    for (const std::string& part : c.messageParts) EXPECT_NE(message.find(part), std::string::npos) << message;
  }
}

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const BadGrid& c, std::ostream* os) { *os << c.what; }

// The first row sets the width, so in the long row case it is row 1 that gets the blame.
INSTANTIATE_TEST_SUITE_P(Cases, PixelGridErrors,
                         ::testing::Values(BadGrid{"short row", {"rrr", "rrr", "rr"}, {"row 2"}},
                                           BadGrid{"long row", {"rr", "rrr"}, {"row 1"}},
                                           BadGrid{"unknown key", {"rrr", "r.r", "rQr"}, {"row 2", "column 1", "'Q'"}},
                                           BadGrid{
                                               "keys of the game palette are not implied", {"rK"}, {"row 0", "'K'"}},
                                           BadGrid{"no rows", {}, {"no pixels"}}),
                         [](const ::testing::TestParamInfo<BadGrid>& info) {
                           // Test names may hold only letters, digits and underscores, so "short
                           // row" becomes short_row. Two cases must not end up with the same name.
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

TEST(GamePalette, DefinesItsKeysOnce) {
  const art::Palette& p = art::gamePalette();
  const std::string keys = "KDSGLWNbBrROyYPfglnucimp";
  std::vector<engine::Rgba> seen;
  for (char k : keys) {
    const engine::Rgba* c = p.find(k);
    // Must stop the test here, since the next lines dereference the pointer.
    ASSERT_NE(c, nullptr) << k;
    EXPECT_EQ(c->a, 255) << k;
    for (const engine::Rgba& other : seen) EXPECT_FALSE(other == *c) << "key " << k << " repeats a colour";
    seen.push_back(*c);
  }
}

}  // namespace
