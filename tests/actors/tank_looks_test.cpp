// What the tanks look like: a picture per star level and per enemy type, treads that run only
// while the tank moves, and pictures that exist in the game's art.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "engine/engine.h"
#include "engine/platform/sprite_renderer.h"
#include "scenes/game_assets.h"

using actors::testing::Rig;

namespace {
// The tank's own object must carry the sprite renderer, as the pointer is followed unchecked.
engine::SpriteRenderer& spriteOf(engine::Component& c) { return *c.object().get<engine::SpriteRenderer>(); }
}  // namespace

// Star levels outside 0 to 3 take the nearest picture: -1 shows tank.player.0 and 7 shows
// tank.player.3.
TEST(TankLooks, EachStarLevelHasItsPictureAndTheTreadsRunOnlyWhileDriving) {
  struct Case {
    int storedStars;  // "Stars" - 1
    const char* clip;
  } cases[] = {{0, "tank.player.0"}, {1, "tank.player.1"},  {2, "tank.player.2"},
               {3, "tank.player.3"}, {-1, "tank.player.0"}, {7, "tank.player.3"}};
  for (const Case& c : cases) {
    Rig r;
    // Without the game's art registered, the clip names would have no pictures to find.
    scenes::registerGameArt(r.h.engine().images());
    auto& tank = r.player({0, 0}, c.storedStars);
    r.step();
    auto& sprite = spriteOf(tank);
    EXPECT_EQ(sprite.imageName(), c.clip) << "stars " << c.storedStars;
    // The name alone proves little, since a sprite can carry the name of a picture that is not
    // there.
    EXPECT_NE(sprite.image(), engine::kNoImage) << c.clip << " is in the art";
    EXPECT_FALSE(sprite.animated()) << "standing";
    r.h.engine().input().keyDown("up");
    r.step();
    EXPECT_TRUE(sprite.animated()) << "driving";
  }
}

TEST(TankLooks, EachEnemyTypeHasItsPictureAndAFrozenTankStandsStill) {
  for (int type = 1; type <= 4; ++type) {
    Rig r;
    scenes::registerGameArt(r.h.engine().images());
    auto& tank = r.enemy({0, 0}, type);
    // An enemy drives by itself, so a few frames without any input are enough to set its treads
    // running.
    r.step(3);
    auto& sprite = spriteOf(tank);
    EXPECT_EQ(sprite.imageName(), "tank.enemy." + std::to_string(type));
    EXPECT_NE(sprite.image(), engine::kNoImage);
    EXPECT_TRUE(sprite.animated()) << "type " << type << " drives";
    // Frozen and stopped by hand, so one frame is enough to see the treads stand.
    tank.Paralyse();
    tank.Stop();
    r.step();
    EXPECT_FALSE(sprite.animated()) << "type " << type << " frozen";
  }
}
