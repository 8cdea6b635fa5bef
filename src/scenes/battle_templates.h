#pragma once
// The object templates of a battle: the tanks, their bullets, the pickups and the effects, built
// from the battle's tuning and the game's art. The battle scenes hand them to the battle
// controller and the spawners.

#include <vector>

#include "engine/world/object_template.h"
#include "scenes/battle_tuning.h"

namespace scenes {

struct BattleTemplates {
  engine::TemplateRef player;                 // the player's tank (PlayerController), tag "Player"
  engine::TemplateRef enemy;                  // an enemy tank (EnemyController), tag "Enemy"
  engine::TemplateRef splash;                 // the big explosion on the base at game over
  std::vector<engine::TemplateRef> powerups;  // one pickup per kind, 0 helmet to 6 three stars
};

/// Builds the templates once per battle scene; the bullets, explosions and the tanks' own parts
/// are made inside them.
BattleTemplates makeBattleTemplates(const BattleTuning& tuning = kBattleTuning);

}  // namespace scenes
