#pragma once
// Every number that tunes a battle, in one place: the battle controller's delays and enemy
// settings, the enemy types, the spawners, the tanks, the bullets, the pickups and the effects.
// The three battle scenes share it. World units: a tile is 2 units across, the field 30 x 26.

#include <span>

#include "actors/enemy_kind.h"

namespace scenes {

// The armoured type's tint by the hits it still absorbs: none, pinkish, greenish, yellowish.
inline constexpr engine::Color kArmouredTints[] = {
    {255, 255, 255, 255}, {255, 225, 255, 255}, {200, 255, 200, 255}, {255, 255, 185, 255}};

// The enemy types, one row each; row i is type i + 1, and the spawner draws them in this order
// (the last row's weight is never read: it takes what the others leave). A new type is one more
// row here and its picture in src/art/tank_sprites.cpp.
// clang-format off
inline constexpr actors::EnemyKind kEnemyKinds[] = {
    // speed  fast bullet  hits  tint by hits left  look            weight  points
    {  1.0f,  false,       1,    {},                "tank.enemy.1", 40.0f,  100},  // basic
    {  2.0f,  false,       1,    {},                "tank.enemy.2", 25.0f,  200},  // fast
    {  1.0f,  true,        1,    {},                "tank.enemy.3", 20.0f,  300},  // power
    {  1.0f,  false,       4,    kArmouredTints,    "tank.enemy.4", 16.0f,  400},  // armoured
};
// clang-format on

struct BattleTuning {
  // --- battle controller ---
  float gameoverTime = 3.0f;      // seconds from the end of the battle to the game-over screen
  float spawnDelay = 2.5f;        // seconds at least between two enemy placements
  float defTime = 20.0f;          // seconds the shovel's metal walls stand
  float enemyMoveSpeed = 2.0f;    // enemy base speed (whole units per second; times a type's speed)
  float enemyShotChance = 30.0f;  // percent chance of a shot at each enemy decision
  float step = 1.0f;              // seconds between two enemy decisions

  // --- enemy types and spawners ---
  std::span<const actors::EnemyKind> enemyKinds = kEnemyKinds;  // static: tanks keep a view of it
  float timeToSpawn = 1.0f;                                     // seconds a spawner twinkles before its tank appears

  // --- player tank ---
  float invincibilityTime = 5.0f;  // seconds of the force field, at each new tank and per helmet
  float playerBulletSpeed = 9.0f;  // units per second at star level 0; doubled from level 1

  // --- enemy tanks ---
  int turnChance = 25;           // percent chance of a random turn at each decision
  float paralyseTime = 8.0f;     // seconds a timer freezes the enemies
  float enemyBulletSlow = 7.0f;  // units per second
  float enemyBulletFast = 13.0f;

  // --- bodies ---
  float tankMass = 4.0f;       // a frame's impulse of moveSpeed adds a quarter of the speed
                               // limit, so a tank is up to speed in four frames and ends
                               // a little above it
  float tankDrag = 1.5f;       // linear damping: how fast a tank stops sliding on ice
  float tankRadius = 0.9f;     // a tank fits a one-tile corridor with room to spare
  float sensorOffset = 1.05f;  // obstacle sensor, ahead of the tank's centre
  float sensorSpread = 0.6f;   // an enemy's side probes, either side of its sensor: what stops
                               // the edge of its body (brick pieces 0.5 to 1 off its line)
  float bulletMass = 1.0f;
  float bulletRadius = 0.25f;  // the drawn bullet (4 pixels)
  float boosterWidth = 1.6f;   // the enemy's line of sight, a strip ahead of it
  float boosterLength = 26.0f;
  int physicsSubsteps = 1;    // Box2D steps per physics step once a bullet flies. A touch is
                              // never stepped over while two bullets close less than 2 x
                              // (the sum of their radii) per step (head-on at full speed:
                              // 31 x 0.02 = 0.62 < 1.0), or a bullet passes less than the
                              // piece plus its diameter (0.36 < 1.0); raise this if the
                              // speeds grow past that
  bool timeOfImpact = false;  // Box2D's continuous physics. Off: the fastest tank moves 0.1
                              // in a step (5 units a second at most), against pieces 0.5 thick
                              // and its own radius 0.9, so it never passes into a piece; it
                              // ends a step at most that far inside one and is pushed out.
                              // Bullets are triggers, which never had it

  // --- pickups and effects ---
  float glimpseStep = 0.25f;          // seconds between two blinks of a pickup
  float smallExplosionTime = 0.18f;   // a bullet's end: a spark half a tile across
  float bigExplosionTime = 0.6f;      // an enemy tank's end, the base
  float playerExplosionTime = 0.84f;  // the player's own tank: larger and longer (7 frames)
  float shakeTime = 0.45f;            // the view shakes as the player's tank goes (vibration on)
  float shakeAmplitude = 0.35f;       // world units at the start of the shake
  float pointsRiseSpeed = 1.5f;       // a kill's points rise from the tank, units a second
  float pointsTime = 0.9f;            // and fade away within this time
  float pickupSize = 1.8f;            // side of a pickup's trigger square

  // --- drawing orders on the field (between the walls and the bushes) ---
  int pickupOrder = 5;
  int tankOrder = 10;
  int forceFieldOrder = 11;
  int bulletOrder = 12;
  int explosionOrder = 20;
  int pointsOrder = 25;
};

inline constexpr BattleTuning kBattleTuning{};

}  // namespace scenes
