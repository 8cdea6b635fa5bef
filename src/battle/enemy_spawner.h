#pragma once
// The enemy spawner: the object the battle controller places at an entry point. After
// `timeToSpawn` seconds of scaled time it copies the enemy tank there, draws the tank's type from
// the spawn weights of `kinds` and whether the tank carries a power-up, sets both on the tank's
// EnemyController before the tank's first frame, and removes itself.
//
// Draws, each uniform with both ends included, in this order and only while the type is open,
// with w1, w2, … the weights of the rows and W the sum of the weights before the row:
//   first row          integer r 0..100:   its type if w1 > r
//   every further row  float r 0..(101 - W): its type if r < w
//   the last row       no draw: it takes what the others leave (its weight is never read)
//   then               integer r 0..100:   a power-up if powerup > r
// With whole-number weights a row's type comes with probability w / 101. Weights are not
// checked: a first weight of 101 makes every tank type 1, all weights 0 the last type.
// Without kinds no type is drawn and the tank keeps its template's.

#include <span>

#include "actors/enemy_kind.h"
#include "engine/world/component.h"
#include "engine/world/object_template.h"

namespace battle {

class EnemySpawner : public engine::Component {
 public:
  engine::TemplateRef enemy;
  std::span<const actors::EnemyKind> kinds;  // the battle's table of types, row i for type i + 1
  float powerup = 0;                         // percent; replaced by the global power-up chance before the first frame
  float timeToSpawn = 1;
  float counter = 0;

  void onStart() override;
  void onFrame() override;

  /// The type (1 for the first row) for the draws above; `kinds` must not be empty.
  int chooseType();
};

}  // namespace battle
