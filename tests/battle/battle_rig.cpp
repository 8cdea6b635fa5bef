#include "battle_rig.h"

#include "battle/destroy_object_over_time.h"
#include "battle/enemy_spawner.h"
#include "engine/ui/ui_label.h"
#include "engine/world/world.h"
#include "scenes/battle_screen.h"
#include "scenes/game_assets.h"
#include "state/battle_counters.h"

namespace testing_support {

namespace {

// The tag is captured by value because the lambda runs when the template is used, after this
// call's arguments are gone.
engine::TemplateRef tagged(const std::string& name, const std::string& tag) {
  return engine::makeTemplate(name, [tag](engine::Object& o) { o.setTag(tag); });
}

scenes::BattleTemplates testTemplates() {
  scenes::BattleTemplates t;
  t.player = tagged("PlayerTank", "Player");
  t.enemy = engine::makeTemplate("EnemyTank", [](engine::Object& o) {
    o.setTag("Enemy");
    o.add<ArmedTank>();
  });
  t.splash = engine::makeTemplate("Splash", [](engine::Object& o) { o.add<battle::DestroyObjectOverTime>(0.5f); });
  for (int kind = 0; kind < 7; ++kind) t.powerups.push_back(tagged("Pickup" + std::to_string(kind), "Pickup"));
  return t;
}

}  // namespace

BattleRig::BattleRig(int lifes, scenes::BattleTuning tuning) : tuning_(tuning) {
  h.store().setInt("Lifes", lifes);
  scenes::registerGameSounds(h.engine());  // the channels' clips: is-playing follows their length
  const scenes::BattleHooks hooks{};
  const struct {
    int scene;
    scenes::BattleField field;
  } battles[] = {{4, scenes::BattleField::Random}, {8, scenes::BattleField::Level}, {10, scenes::BattleField::Custom}};
  for (const auto& b : battles)
    h.engine().scenes().add(b.scene, "TestBattle", [field = b.field, hooks, this](engine::World& world) {
      // Runs at each load and reads tuning_ through the captured this, so the rig must stay where
      // it was built.
      scenes::buildBattleScreen(world, field, testTemplates(), hooks, tuning_);
    });
}

void BattleRig::open(int scene) {
  h.load(scene);
  h.step();
}

battle::LevelManager& BattleRig::lm() { return *h.find<battle::LevelManager>(); }

std::vector<engine::Object*> BattleRig::enemies() {
  std::vector<engine::Object*> out;
  // A tank already marked for removal is skipped, so clearWave can't count the same tank twice.
  for (engine::Object* o : h.world().roots())
    if (o->activeInHierarchy() && o->tag() == "Enemy" && !o->removalPending()) out.push_back(o);
  return out;
}

engine::Object* BattleRig::playerTank() { return lm().activePlayerTank(); }

int BattleRig::spawners() { return h.world().countComponents<battle::EnemySpawner>(); }

void BattleRig::kill(engine::Object& tank) {
  state::LevelManager::TanksKills += 1;
  state::LevelManager::TanksKillsOnWave += 1;
  tank.remove();
}

void BattleRig::clearWave(int frames) {
  for (int i = 0; i < frames && state::LevelManager::TanksKillsOnWave < state::LevelManager::LvlCompilt; ++i) {
    for (engine::Object* e : enemies()) kill(*e);
    h.step();
  }
}

std::string BattleRig::label(const std::string& name) {
  engine::Object* o = h.object(name);
  return o && o->get<engine::UiLabel>() ? o->get<engine::UiLabel>()->text : "<none>";
}

bool BattleRig::shown(const std::string& name) {
  engine::Object* o = h.object(name);
  return o && o->activeInHierarchy();
}

}  // namespace testing_support
