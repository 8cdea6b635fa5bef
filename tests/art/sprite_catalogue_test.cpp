/*
 * Checks the sprite catalogue as it is built in memory: the first test walks every sprite for
 * rules that hold for all, and the second compares a table of names with the size and frame count
 * each must have. The later tests fetch sprites by name and compare their pixels, so that walls,
 * tanks and buttons keep their relations to one another. Those tests work on references into the
 * one shared catalogue and take the first frame without checking for it, which relies on the first
 * test's rule that each sprite has at least one.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "art/image_ops.h"
#include "art/sprite_catalogue.h"

namespace {

using engine::Image;

// True at the first pixel with any alpha above zero, so a faint, half see-through pixel counts
// too; false for an image with no pixels.
bool anyOpaque(const Image& image) {
  for (const auto& p : image.pixels)
    if (p.a > 0) return true;
  return false;
}
// True only when some pixel has alpha exactly 0; partly see-through pixels do not count as clear.
bool anyClear(const Image& image) {
  for (const auto& p : image.pixels)
    if (p.a == 0) return true;
  return false;
}

TEST(SpriteCatalogue, EverySpriteBuildsWithFramesOfOneSize) {
  const auto& all = art::allSprites();
  // An empty catalogue would let the loop below pass without checking anything.
  ASSERT_FALSE(all.empty());
  std::set<std::string> names;
  for (const art::Sprite& s : all) {
    SCOPED_TRACE(s.name);
    EXPECT_TRUE(names.insert(s.name).second) << "name used twice";
    // Fatal, because the next line takes front(), which is undefined on an empty vector.
    ASSERT_GE(s.frames.size(), 1u);
    const Image& first = s.frames.front();
    EXPECT_GT(first.width, 0);
    EXPECT_GT(first.height, 0);
    for (std::size_t i = 0; i < s.frames.size(); ++i) {
      const Image& f = s.frames[i];
      EXPECT_EQ(f.width, first.width) << "frame " << i;
      EXPECT_EQ(f.height, first.height) << "frame " << i;
      // Pixels are stored as one flat array, so a count other than width times height would put
      // rows out of step.
      EXPECT_EQ(f.pixels.size(), static_cast<std::size_t>(f.width) * f.height);
      EXPECT_TRUE(anyOpaque(f)) << "frame " << i << " is blank";
      // Neighbouring frames of an animation must differ, or it does not move.
      if (i > 0) {
        // Only direct neighbours are compared, so a cycle such as A, B, A passes.
        EXPECT_NE(f.pixels, s.frames[i - 1].pixels) << "frame " << i << " repeats the one before";
      }
    }
    // A frame time goes with animation only: more than one frame needs a positive time, a still
    // sprite must have exactly zero.
    if (s.frames.size() > 1) {
      EXPECT_GT(s.frameSeconds, 0.0f);
    } else {
      EXPECT_EQ(s.frameSeconds, 0.0f);
    }
  }
}

// One row of the table below; sizes are in pixels.
struct Expected {
  const char* name;
  int width, height;
  std::size_t frames;  // exact count
};

// Everything the game asks for by name, with its size and frame count.
const Expected kExpected[] = {
    {"tile.empty", 16, 16, 1},
    {"tile.bush", 16, 16, 1},
    {"tile.ice", 16, 16, 1},
    {"tile.water", 16, 16, 4},
    {"tile.brick.piece.a", 4, 4, 1},
    {"tile.brick.piece.b", 4, 4, 1},
    {"tile.brick", 16, 16, 1},
    {"tile.brick.1", 16, 16, 1},
    {"tile.brick.2", 16, 16, 1},
    {"tile.brick.3", 16, 16, 1},
    {"tile.brick.4", 16, 16, 1},
    {"tile.metal.piece", 8, 8, 1},
    {"tile.metal", 16, 16, 1},
    {"tile.metal.1", 16, 16, 1},
    {"tile.metal.2", 16, 16, 1},
    {"tile.metal.3", 16, 16, 1},
    {"tile.metal.4", 16, 16, 1},
    {"tank.player.0", 16, 16, 2},
    {"tank.player.1", 16, 16, 2},
    {"tank.player.2", 16, 16, 2},
    {"tank.player.3", 16, 16, 2},
    {"tank.enemy.1", 16, 16, 2},
    {"tank.enemy.2", 16, 16, 2},
    {"tank.enemy.3", 16, 16, 2},
    {"tank.enemy.4", 16, 16, 2},
    {"tank.enemy.1.bonus", 16, 16, 4},
    {"tank.enemy.2.bonus", 16, 16, 4},
    {"tank.enemy.3.bonus", 16, 16, 4},
    {"tank.enemy.4.bonus", 16, 16, 4},
    {"tank.enemy.4.hits.3", 16, 16, 2},
    {"tank.enemy.4.hits.2", 16, 16, 2},
    {"tank.enemy.4.hits.1", 16, 16, 2},
    {"tank.enemy.4.hits.0", 16, 16, 2},
    {"bullet", 4, 4, 1},
    {"bullet.enemy", 4, 4, 1},
    {"explosion.small", 10, 10, 3},
    {"explosion.big", 32, 32, 5},
    {"explosion.player", 56, 56, 7},
    {"points.0", 5, 7, 1},
    {"points.1", 5, 7, 1},
    {"points.2", 5, 7, 1},
    {"points.3", 5, 7, 1},
    {"points.4", 5, 7, 1},
    {"points.5", 5, 7, 1},
    {"points.6", 5, 7, 1},
    {"points.7", 5, 7, 1},
    {"points.8", 5, 7, 1},
    {"points.9", 5, 7, 1},
    {"base", 16, 16, 1},
    {"base.destroyed", 16, 16, 1},
    {"forcefield", 16, 16, 2},
    {"spawner", 16, 16, 4},
    {"pickup.helmet", 16, 16, 1},
    {"pickup.timer", 16, 16, 1},
    {"pickup.shovel", 16, 16, 1},
    {"pickup.star", 16, 16, 1},
    {"pickup.bomb", 16, 16, 1},
    {"pickup.life", 16, 16, 1},
    {"pickup.threestars", 16, 16, 1},
    {"button.up", 32, 32, 1},
    {"button.down", 32, 32, 1},
    {"button.left", 32, 32, 1},
    {"button.right", 32, 32, 1},
    {"button.fire", 32, 32, 1},
    {"editor.cursor", 16, 16, 2},
    {"editor.noentry", 16, 16, 1},
    {"ui.panel", 24, 24, 1},
    {"ui.button", 24, 24, 1},
    {"ui.button.pressed", 24, 24, 1},
    {"ui.button.disabled", 24, 24, 1},
    {"ui.slider.track", 24, 8, 1},
    {"ui.slider.fill", 24, 8, 1},
    {"ui.slider.knob", 12, 12, 1},
    {"ui.toggle.on", 28, 16, 1},
    {"ui.toggle.off", 28, 16, 1},
    {"ui.coin", 12, 12, 1},
    {"ui.star", 12, 12, 1},
    {"icon", 32, 32, 1},
};

TEST(SpriteCatalogue, HoldsEveryExpectedSpriteAtItsSize) {
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.name);
    const art::Sprite& s = art::sprite(e.name);
    EXPECT_EQ(s.name, e.name);
    EXPECT_EQ(s.frames.size(), e.frames);
    // Measuring the first frame is enough, since the first test holds the other frames to the same
    // size.
    EXPECT_EQ(s.frames.front().width, e.width);
    EXPECT_EQ(s.frames.front().height, e.height);
  }
}

TEST(SpriteCatalogue, LookupGivesTheCatalogueEntryAndNamesUnknownOnes) {
  const auto& all = art::allSprites();
  // Compares addresses, not contents: the lookup must return the catalogue's own element. Taking
  // the last entry makes the search get past all the others.
  EXPECT_EQ(&art::sprite(all.back().name), &all.back());
  EXPECT_EQ(&art::allSprites(), &all);  // built once
  try {
    art::sprite("tank.enemy.9");
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    // The message must carry the name asked for, so that a mistyped name can be found from the
    // error alone.
    EXPECT_NE(std::string(e.what()).find("tank.enemy.9"), std::string::npos);
  }
}

// Which half of a cell a wall variant keeps: 1 top, 2 right, 3 bottom, 4 left.
bool inKeptHalf(int variant, int x, int y) {
  // The cell is 16 pixels wide and high, so 8 is the first column or row of the second half:
  // variant 2 keeps x 8 to 15 and drops 0 to 7.
  switch (variant) {
    case 1: return y < 8;
    case 2: return x >= 8;
    case 3: return y >= 8;
    default: return x < 8;
  }
}

TEST(TileSprites, WallVariantsCoverExactlyTheirHalfOverTheFloorPattern) {
  const Image& floor = art::sprite("tile.empty").frames.front();
  for (const char* wall : {"tile.brick", "tile.metal"}) {
    const Image& full = art::sprite(wall).frames.front();
    for (int v = 1; v <= 4; ++v) {
      const std::string name = std::string(wall) + "." + std::to_string(v);
      SCOPED_TRACE(name);
      const Image& tile = art::sprite(name).frames.front();
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          // Both sides use the same x, y, so the kept half must stay in place and not be shifted.
          // For variant 2, pixel (8, 0) must match the full wall and (7, 0) the floor.
          if (inKeptHalf(v, x, y))
            ASSERT_EQ(tile.at(x, y), full.at(x, y)) << x << "," << y;
          else
            ASSERT_EQ(tile.at(x, y), floor.at(x, y)) << x << "," << y << ": the floor shows in the missing half";
        }
    }
    EXPECT_FALSE(anyClear(full)) << wall << " has holes";
  }
}

TEST(TileSprites, FullWallsAreLaidFromTheirPieces) {
  // The field is built from pieces; the editor shows the full-tile preview.
  // Both must look the same: bricks alternate a/b like a chequerboard.
  const Image& a = art::sprite("tile.brick.piece.a").frames.front();
  const Image& b = art::sprite("tile.brick.piece.b").frames.front();
  const Image& brick = art::sprite("tile.brick").frames.front();
  for (int py = 0; py < 4; ++py)
    for (int px = 0; px < 4; ++px)
      EXPECT_EQ(art::cropped(brick, px * 4, py * 4, 4, 4).pixels, ((px + py) % 2 == 0 ? a : b).pixels)
          << "brick piece " << px << "," << py;
  // If the two pieces were equal, the chequerboard check above would pass for any arrangement of
  // them.
  EXPECT_NE(a.pixels, b.pixels);
  const Image& metalPiece = art::sprite("tile.metal.piece").frames.front();
  const Image& metal = art::sprite("tile.metal").frames.front();
  // Metal has a single piece, so all four quarters must equal it, with no alternation.
  for (int py = 0; py < 2; ++py)
    for (int px = 0; px < 2; ++px) EXPECT_EQ(art::cropped(metal, px * 8, py * 8, 8, 8).pixels, metalPiece.pixels);
}

TEST(TileSprites, BushLetsTanksShowThroughAndWaterStaysOpaque) {
  const Image& bush = art::sprite("tile.bush").frames.front();
  int clear = 0;
  for (const auto& p : bush.pixels) clear += p.a == 0;
  // Of 256 pixels, 17 to 127 must be fully clear: enough to see a tank through, yet more than half
  // still drawn.
  EXPECT_GT(clear, 16);
  EXPECT_LT(clear, 16 * 16 / 2);
  for (const char* solid : {"tile.ice", "tile.empty"})
    EXPECT_FALSE(anyClear(art::sprite(solid).frames.front())) << solid;
  for (const Image& f : art::sprite("tile.water").frames) EXPECT_FALSE(anyClear(f));
}

TEST(TankSprites, LooksChangeWithStarLevelTypeAndDamage) {
  std::vector<const Image*> looks;
  for (int stars = 0; stars <= 3; ++stars)
    looks.push_back(&art::sprite("tank.player." + std::to_string(stars)).frames.front());
  for (int type = 1; type <= 4; ++type)
    looks.push_back(&art::sprite("tank.enemy." + std::to_string(type)).frames.front());
  // Each pair is compared once: four player and four enemy looks give 28 pairs.
  for (std::size_t i = 0; i < looks.size(); ++i)
    for (std::size_t j = i + 1; j < looks.size(); ++j)
      EXPECT_NE(looks[i]->pixels, looks[j]->pixels) << i << " vs " << j;

  // A carrier drives in its own colours, then flashes red.
  for (int type = 1; type <= 4; ++type) {
    const std::string name = "tank.enemy." + std::to_string(type);
    const auto& plain = art::sprite(name).frames;
    const auto& bonus = art::sprite(name + ".bonus").frames;
    EXPECT_EQ(bonus[0].pixels, plain[0].pixels) << name;
    EXPECT_EQ(bonus[1].pixels, plain[1].pixels) << name;
    // Sums how far red exceeds the mean of green and blue. A pixel of 200, 10, 10 adds 190, a grey
    // one 0, a greenish one takes away, and a clear one is skipped whatever colour it holds.
    auto redness = [](const Image& im) {
      long sum = 0;
      for (const auto& p : im.pixels) sum += p.a ? p.r - (p.g + p.b) / 2 : 0;
      return sum;
    };
    // The margin of 1000 over 256 pixels is about 4 a pixel on average, so a few changed pixels of
    // slight tint do not pass as a flash.
    EXPECT_GT(redness(bonus[2]), redness(plain[0]) + 1000) << name;
  }
  // With no hits left to absorb the armoured tank shows as drawn.
  EXPECT_EQ(art::sprite("tank.enemy.4.hits.0").frames[0].pixels, art::sprite("tank.enemy.4").frames[0].pixels);
}

TEST(ControlSprites, PadsAreSeeThrough) {
  for (const char* name : {"button.up", "button.down", "button.left", "button.right", "button.fire"}) {
    const Image& pad = art::sprite(name).frames.front();
    // Counts alpha 1 to 254 only; over 512 of the 1024 pixels must blend, so neither a solid pad
    // nor a mostly empty one passes.
    int partial = 0;
    for (const auto& p : pad.pixels) partial += p.a > 0 && p.a < 255;
    EXPECT_GT(partial, 32 * 32 / 2) << name;
  }
  // Left and right sit under the two thumbs and must mirror each other.
  EXPECT_EQ(art::flippedX(art::sprite("button.left").frames[0]).pixels, art::sprite("button.right").frames[0].pixels);
  // Guards against one arrow's art being used for both directions.
  EXPECT_NE(art::sprite("button.up").frames[0].pixels, art::sprite("button.down").frames[0].pixels);
}

}  // namespace
