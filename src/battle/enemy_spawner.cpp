#include "battle/enemy_spawner.h"

#include "engine/engine.h"
#include "engine/world/object.h"
#include "state/global_state.h"

namespace battle {

void EnemySpawner::onStart() {
  counter = timeToSpawn;
  powerup = state::GameManager::PowerupChance;
}

int EnemySpawner::chooseType() {
  engine::Random& random = engine().random();
  const int r1 = random.intInclusive(0, 100);
  if (typeOne > static_cast<float>(r1)) return 1;
  const float r2 = random.floatInclusive(0.0f, 101.0f - typeOne);
  if (r2 < typeTwo) return 2;
  const float r3 = random.floatInclusive(0.0f, 101.0f - (typeOne + typeTwo));
  if (r3 < typeThree) return 3;
  return 4;
}

void EnemySpawner::onFrame() {
  counter -= engine().time().delta();
  if (counter >= 0) return;
  engine::Object* tank = nullptr;
  if (enemy) tank = &engine().world().copy(enemy, object().position(), object().angle());
  const int type = chooseType();
  const bool gotPowerup = powerup > static_cast<float>(engine().random().intInclusive(0, 100));
  if (tank && arm) arm(*tank, type, gotPowerup);
  object().remove();
}

}  // namespace battle
