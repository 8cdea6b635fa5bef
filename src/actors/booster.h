#pragma once
// An enemy tank's line of sight: a trigger zone on the tank or a child of it. Once the player's
// tank or the base ("Player", "Finish") enters it, the tank fires at every decision for the rest
// of its life. It acts on the EnemyController of its own object or the nearest one above it.

#include "engine/world/component.h"

namespace actors {

class Booster : public engine::Component {
 public:
  void onTriggerContact(engine::Collider& other) override;
};

}  // namespace actors
