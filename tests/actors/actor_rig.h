#pragma once
// A small battle without the battle: a bare engine, the game's tank, bullet and pickup templates,
// a fake battle controller that records what the actors ask of it, the thirteen sound channels
// on long silent clips, and helpers that build field pieces and a base.

#include <gtest/gtest.h>

#include <string>

#include "actors/battle_controller.h"
#include "actors/enemy_controller.h"
#include "actors/player_controller.h"
#include "actors/projectile_enemy.h"
#include "actors/projectile_player.h"
#include "engine/platform/sound_player.h"
#include "engine/world/physics_components.h"
#include "harness/harness.h"
#include "levels/tile_code.h"
#include "levels/tile_templates.h"
#include "scenes/battle_templates.h"
#include "state/battle_counters.h"
#include "state/global_state.h"
#include "state/sound_channels.h"

namespace actors::testing {

/// The battle controller as the actors see it, recording every call.
class FakeBattle : public BattleController {
 public:
  int moveSpeed = 2;
  int shotChance = 0;
  float step = 1.0f;
  int gameOverCalls = 0, defenceCalls = 0, spawnPowerupCalls = 0;
  bool screenUp = false;  // the game-over screen

  void onCreate() override { current = this; }
  void GameOver() override {
    ++gameOverCalls;
    gameOver = true;
  }
  void Defence() override { ++defenceCalls; }
  void SpawnPowerup() override { ++spawnPowerupCalls; }
  int GetMoveSpeed() const override { return moveSpeed; }
  int GetShotChance() const override { return shotChance; }
  float GetStep() const override { return step; }
  bool gameOverScreenUp() const override { return screenUp; }
};

struct Rig {
  testing_support::Harness h{false};
  scenes::BattleTuning tuning;
  scenes::BattleTemplates templates;
  FakeBattle* battle = nullptr;

  explicit Rig(const scenes::BattleTuning& t = scenes::kBattleTuning) : tuning(t) {
    templates = scenes::makeBattleTemplates(tuning);
    battle = &h.world().create("Battle").add<FakeBattle>();
    state::GameManager::SoundEffects = 1.0f;
    engine::SoundClip clip;
    clip.name = "long";
    clip.samples.assign(10 * engine::SoundClip::kSampleRate, 0);
    h.engine().audio().add(clip);
    using state::SoundHandler;
    for (SoundHandler::Channel* channel :
         {&SoundHandler::borderHit, &SoundHandler::enemyBang, &SoundHandler::life, &SoundHandler::pause,
          &SoundHandler::playerBang, &SoundHandler::powerup, &SoundHandler::shot, &SoundHandler::star,
          &SoundHandler::typeFourHit, &SoundHandler::wallHit, &SoundHandler::move, &SoundHandler::stop,
          &SoundHandler::Music})
      *channel = &h.world().create("Sound").add<engine::SoundPlayer>("long");
  }

  engine::World& world() { return h.world(); }
  void step(int frames = 1) { h.step(frames); }

  /// The player's tank at `at`, facing up, with "Stars" = stars + 1 and "MoveSpeed" = speed.
  PlayerController& player(engine::Vec2 at, int stars = 0, int speed = 5) {
    h.store().setInt("Stars", stars + 1);
    h.store().setInt("MoveSpeed", speed);
    return *world().copy(templates.player, {at.x, at.y, 0}, 0).get<PlayerController>();
  }
  /// An enemy tank at `at` with the given angle, type and bonus flag, as a spawner leaves it.
  EnemyController& enemy(engine::Vec2 at, int type = 1, bool bonus = false, float angle = 180) {
    auto& tank = *world().copy(templates.enemy, {at.x, at.y, 0}, angle).get<EnemyController>();
    tank.type = type;
    tank.gotPowerup = bonus;
    return tank;
  }
  /// The tile of `code` centred at `at`.
  engine::Object& tile(levels::TileCode code, engine::Vec2 at) {
    return world().copy(levels::makeTileTemplate(code, {}), {at.x, at.y, 0}, 0);
  }
  /// A single fixed piece with a tag, `size` square, on the wall layer.
  engine::Object& piece(const std::string& tag, engine::Vec2 at, float size = 0.5f) {
    engine::Object& o = world().create(tag + "Piece");
    o.setTag(tag);
    o.setPosition(engine::Vec3{at.x, at.y, 0});
    o.add<engine::BoxCollider>(engine::Vec2{size, size});
    return o;
  }

  int count(const char* objectName) {
    int n = 0;
    countNamed(h.world().roots(), objectName, n);
    return n;
  }
  int playerBullets() { return world().countComponents<ProjectilePlayer>(); }
  int enemyBullets() { return world().countComponents<ProjectileEnemy>(); }

  static bool playing(const state::SoundHandler::Channel& channel) { return channel->isPlaying(); }
  static void silence() {
    using state::SoundHandler;
    for (SoundHandler::Channel* channel : {&SoundHandler::borderHit, &SoundHandler::enemyBang, &SoundHandler::life,
                                           &SoundHandler::playerBang, &SoundHandler::powerup, &SoundHandler::shot,
                                           &SoundHandler::star, &SoundHandler::typeFourHit, &SoundHandler::wallHit})
      (*channel)->stop();
  }

 private:
  static void countNamed(const std::vector<engine::Object*>& objects, const char* name, int& n) {
    for (const engine::Object* o : objects) {
      if (o->name() == name) ++n;
      countNamed(o->children(), name, n);
    }
  }
};

}  // namespace actors::testing
