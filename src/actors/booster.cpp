#include "actors/booster.h"

#include "actors/enemy_controller.h"
#include "engine/world/object.h"
#include "engine/world/physics_components.h"

namespace actors {

void Booster::onTriggerContact(engine::Collider& other) {
  const std::string& tag = other.tag();
  if (tag != "Player" && tag != "Finish") return;
  if (auto* tank = object().getInParents<EnemyController>()) tank->maxShooting = true;
}

}  // namespace actors
