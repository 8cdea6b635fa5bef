#pragma once
// The battle screen's score: "SCORE" over the battle's points, in a group that the pause hides
// with the counters. The battle screen places both labels with its counters (battle_screen.cpp).

namespace engine {
class Object;
class UiLabel;
class World;
}  // namespace engine

namespace scenes {

struct BattleScoreLabels {
  engine::UiLabel* caption = nullptr;  // "SCORE"
  engine::UiLabel* number = nullptr;   // the points, kept up to date
};

BattleScoreLabels addBattleScore(engine::World& world, engine::Object& group);

}  // namespace scenes
