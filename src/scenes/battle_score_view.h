#pragma once
// The battle screen's score: "SCORE" over the battle's points, in the right-hand column between
// the stock buttons and the fire button, in a group that the pause hides with the counters.

namespace engine {
class Object;
class World;
}  // namespace engine

namespace scenes {

void addBattleScore(engine::World& world, engine::Object& group);

}  // namespace scenes
