#pragma once
// The battle controller: runs one battle from its first frame to the game-over screen. It owns
// the battle counters (state::LevelManager), places a player tank whenever none is on the field
// and a life can be spent, feeds enemy spawners in at a limited rate, builds and swaps the walls
// round the base, ends the battle and brings up the game-over screen after a delay. It also
// starts the advertisement of every fifth battle and the extra-life advertisement.
//
// Ownership: the scene builds it with its settings (placements, templates, the objects of the
// screen it switches) before its first frame; it holds every scene object by ObjectRef, so an
// object the scene lacks or that is already gone is skipped, never touched. It publishes itself
// in actors::BattleController::current when created.
//
// Finding the field's tanks: a tank is a root object tagged "Player" or "Enemy" (the tags the
// hit rules test). A tank removed this frame still counts until the frame ends, like every
// removed object; a deactivated tank does not count.
//
// Bad scene data: more than 8 wall positions keeps the first 8; fewer than three entry points
// draws among those there are (none: no enemy is placed); no power-up template drops nothing.
// GameOver() has no guard: a second call repeats every step (one more splash and sound), and
// nothing is removed twice.

#include <array>
#include <string>
#include <vector>

#include "actors/battle_controller.h"
#include "engine/math.h"
#include "engine/platform/advertisements.h"
#include "engine/ui/ui_label.h"
#include "engine/world/object_template.h"
#include "engine/world/world.h"
#include "state/battle_counters.h"

namespace battle {

/// A place on the field and the rotation there, degrees.
struct Placement {
  engine::Vec3 position;
  float angle = 0;
};

class LevelManager : public actors::BattleController, public state::LevelManager {
 public:
  static constexpr int kMaxWalls = 8;
  static constexpr int kAdsEvery = 5;  // every fifth battle start shows the skippable advert
  static constexpr const char* kSkippablePlacement = "skippableAds";

  // --- scene data ---
  std::vector<Placement> wallPosition;  // at most 8
  Placement playerResp;
  std::vector<Placement> enemyResps;  // the first three are used
  engine::TemplateRef brick, metal;   // the normal and the reinforced wall piece
  engine::TemplateRef player;         // the player tank
  engine::TemplateRef enemy;          // the enemy spawner
  engine::TemplateRef splash;         // the explosion on the base at game over
  std::vector<engine::TemplateRef> powerups;
  engine::ObjectRef eagle, deadEagle;  // the base's two pictures
  engine::ObjectRef gameoverScreen, gameoverButonAds, Leaderboard, Background;
  engine::ComponentRef<engine::UiLabel> Conected;
  float enemyShotChance = 0, enemyMoveSpeed = 0, step = 1;
  float gameoverTime = 3, spawnDelay = 2.5f, defTime = 20;

  // --- running state ---
  std::array<engine::ObjectRef, kMaxWalls> walls;
  float gameoverCounter = 0;
  float spawnDelayCounter = 0;
  float defCounter = 0;
  bool defence = false;
  bool NoLeaderboard = false;
  int AllTanksKills = 0;
  float scoreAtStart = 0;  // `score` as the battle began: the stored "Score" it carries on from

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

  void GameOver() override;
  void Defence() override;
  void SpawnPowerup() override;
  int GetMoveSpeed() const override { return static_cast<int>(enemyMoveSpeed); }
  int GetShotChance() const override { return static_cast<int>(enemyShotChance); }
  float GetStep() const override { return step; }
  /// Resumes an ended battle with one life (a finished extra-life advertisement).
  void addLife();
  /// Writes the score and the kill total of this battle to the store.
  void Prefs();
  /// Loads the current scene again, then writes the kill total.
  void RestartLevel();
  static void addKilsTank() { TanksKills += 1; }

  /// The skippable advertisement; freezes time and sound as it starts.
  void adsShowScip();
  /// The extra-life advertisement (the game-over screen's button).
  void adsShow();
  void HandleSkippableAdResult(engine::Advertisements::Result result);
  void HandleLifeAdResult(engine::Advertisements::Result result);

  /// True while the game-over screen is up and holds time and sound at 0: the pause switch
  /// leaves them alone then.
  bool freezesTime() const { return gameOver && gameoverCounter < 0; }
  bool gameOverScreenUp() const override { return freezesTime(); }

  /// The points of this battle alone: `score` less what it started from, pinned to 0 and the
  /// int range (a stored "Score" may hold anything).
  int battleScore() const;

  /// Enemy tanks plus spawners on the field, and the active player tank (or null).
  int enemiesOnField() const;
  engine::Object* activePlayerTank() const;

 private:
  void buildWalls(const engine::TemplateRef& piece);
  void removeWalls();
  void setActive(const engine::ObjectRef& ref, bool active);
  void showPicture(const engine::ObjectRef& ref, bool shown);
  void freeze(bool frozen);
};

/// The small component of the scene or template data that only counts a kill.
class addKilTank : public engine::Component {
 public:
  void addKilsTank() { LevelManager::addKilsTank(); }
};

}  // namespace battle
