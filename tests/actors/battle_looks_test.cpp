// What makes a battle readable: enemy bullets look unlike the player's, a bullet's end is a
// spark well under a tank's explosion, a kill's points rise from the tank and fade, and the
// player's own tank goes in a blast of its own that shakes the view, only while vibration is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actor_rig.h"
#include "art/sprite_catalogue.h"
#include "battle/camera_shake.h"
#include "engine/engine.h"
#include "engine/platform/sprite_renderer.h"
#include "engine/world/camera.h"
#include "scenes/field_view.h"
#include "scenes/game_assets.h"

using actors::EnemyController;
using actors::testing::Rig;

namespace {

std::string lookOf(const engine::TemplateRef& bullet, Rig& r) {
  engine::Object& o = r.world().copy(bullet, {40, 40, 0}, 0);
  const std::string clip = o.get<engine::SpriteRenderer>()->imageName();
  o.remove();
  return clip;
}

// Widest opaque extent, in pixels, over the frames of a sprite.
int drawnSize(const char* name) {
  int widest = 0;
  for (const engine::Image& frame : art::sprite(name).frames) {
    int left = frame.width, right = -1;
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x)
        if (frame.at(x, y).a > 0) left = std::min(left, x), right = std::max(right, x);
    widest = std::max(widest, right - left + 1);
  }
  return widest;
}

std::vector<std::string> digitsOf(engine::Object& popup) {
  std::vector<std::string> clips;
  for (engine::Object* digit : popup.children()) clips.push_back(digit->get<engine::SpriteRenderer>()->imageName());
  return clips;
}

}  // namespace

TEST(BattleLooks, EnemyBulletsLookUnlikeThePlayersAndABulletEndsInASmallSpark) {
  Rig r;
  EnemyController& enemy = r.enemy({-30, 30});
  const std::string player = lookOf(r.player({30, -30}).bullet, r);
  EXPECT_EQ(player, "bullet");
  for (const engine::TemplateRef* t : {&enemy.bulletSlow, &enemy.bulletFast}) EXPECT_EQ(lookOf(*t, r), "bullet.enemy");
  EXPECT_NE(art::sprite("bullet").frames[0].pixels, art::sprite("bullet.enemy").frames[0].pixels);

  // A tile is 16 pixels: a bullet's end stays under two thirds of one, under half a tank's
  // explosion; the player's own is larger than an enemy's.
  EXPECT_LE(drawnSize("explosion.small"), 10);
  EXPECT_LT(2 * drawnSize("explosion.small"), drawnSize("explosion.big"));
  EXPECT_GT(drawnSize("explosion.player"), drawnSize("explosion.big") + 8);
}

TEST(BattleLooks, AKillsPointsRiseFromTheTankAndFade) {
  const struct {
    int type;
    std::vector<std::string> digits;
  } cases[] = {{1, {"points.1", "points.0", "points.0"}}, {4, {"points.4", "points.0", "points.0"}}};
  for (const auto& c : cases) {
    Rig r;
    EnemyController& tank = r.enemy({2, 4}, c.type);
    r.step();
    tank.Kill();
    r.step();
    engine::Object* popup = r.world().find("ScorePopup");
    ASSERT_NE(popup, nullptr) << "type " << c.type;
    EXPECT_EQ(digitsOf(*popup), c.digits);
    EXPECT_NEAR(popup->position().x, 2, 1e-4);
    const float startY = popup->position().y;
    EXPECT_NEAR(startY, 4, 0.1);
    r.step(30);
    EXPECT_GT(popup->position().y, startY + 0.5f) << "it rises";
    EXPECT_LT(popup->children().front()->get<engine::SpriteRenderer>()->tint.a, 255) << "and fades";
    r.step(60);
    EXPECT_EQ(r.world().find("ScorePopup"), nullptr) << "then it is gone";
  }
}

TEST(BattleLooks, ThePlayersOwnTankGoesInItsOwnBlastAndShakesTheViewOnlyWithVibrationOn) {
  for (const int vibrate : {1, 0}) {
    Rig r;
    state::GameManager::VibrateOption = vibrate;
    engine::Object& view = r.world().create("Camera");
    view.add<engine::Camera>(13.0f);
    view.setPosition({2, 0, -10});
    EnemyController& shooter = r.enemy({-30, 30});
    actors::PlayerController& tank = r.player({0, 3});
    tank.invincibilityTime = 0;
    r.step();
    r.world().copy(shooter.bulletSlow, {0, 0, 0}, 0);
    const engine::RectF field = scenes::fieldOnScreen(r.world());
    float farthest = 0;
    bool blasted = false;
    for (int frame = 0; frame < 90; ++frame) {
      r.step();
      blasted = blasted || r.count("ExplosionPlayer") > 0;
      EXPECT_EQ(scenes::fieldOnScreen(r.world()), field) << "what is laid out round the field holds still";
      const engine::Vec2 at = view.get<engine::Camera>()->centre();
      farthest = std::max(farthest, std::hypot(at.x - 2, at.y));
    }
    EXPECT_TRUE(blasted);
    if (vibrate == 1) {
      EXPECT_GT(farthest, 0.1f) << "the view shook";
      EXPECT_LE(farthest, 0.5f);
    } else {
      EXPECT_EQ(farthest, 0.0f) << "vibration off: the view stays";
    }
    EXPECT_EQ(view.get<engine::Camera>()->centre(), (engine::Vec2{2, 0})) << "and is back at rest";
  }
}

TEST(BattleLooks, AShakeOverAShakeStillLeavesTheViewAtRest) {
  Rig r;
  state::GameManager::VibrateOption = 1;
  engine::Object& view = r.world().create("Camera");
  view.add<engine::Camera>(13.0f);
  auto shake = [&] {
    auto& s = r.world().create("Shake").add<battle::CameraShake>();
    s.seconds = 0.3f;
    return &s;
  };
  const engine::Camera& camera = *view.get<engine::Camera>();
  shake();
  r.step(8);
  ASSERT_NE(camera.centre(), engine::Vec2{});
  shake();  // takes over from the first one
  r.step(60);
  EXPECT_EQ(camera.centre(), engine::Vec2{});
}
