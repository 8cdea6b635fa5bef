/*
 * Waits out the counter, then in a single frame copies the tank, draws its type and power-up,
 * writes both to the copy and removes the spawner.
 */
#include "battle/enemy_spawner.h"

#include "actors/enemy_controller.h"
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
  float before = 0;  // the weights of the rows already passed
  const std::size_t last = kinds.size() - 1;
  for (std::size_t row = 0; row < last; ++row) {
    const float weight = kinds[row].spawnWeight;
    // With weights 50, 30 and 20, row one wins for 0 to 49, 50 chances in 101; row two then draws
    // from 0 to 51 and wins 30/51 of the rest, 30/101 overall.
    const float r =
        row == 0 ? static_cast<float>(random.intInclusive(0, 100)) : random.floatInclusive(0.0f, 101.0f - before);
    if (weight > r) return static_cast<int>(row) + 1;
    before += weight;
  }
  return static_cast<int>(last) + 1;
}

void EnemySpawner::onFrame() {
  counter -= engine().time().delta();
  if (counter >= 0) return;
  engine::Object* tank = nullptr;
  if (enemy) tank = &engine().world().copy(enemy, object().position(), object().angle());
  // Drawn even when no tank was copied, so the random sequence advances the same way.
  const int type = kinds.empty() ? 0 : chooseType();
  const bool gotPowerup = powerup > static_cast<float>(engine().random().intInclusive(0, 100));
  if (actors::EnemyController* armed = tank ? tank->get<actors::EnemyController>() : nullptr) {
    if (type != 0) armed->type = type;
    armed->gotPowerup = gotPowerup;
  }
  object().remove();
}

}  // namespace battle
