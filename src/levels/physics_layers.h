#pragma once
// The physics layers and tags of the field's colliders, the two layer sets that tanks test with
// circle overlaps, and the one pairing rule of the battle's layers. Layer 0 is the engine's
// default layer; the field uses 8 to 14.

#include <string_view>

#include "engine/world/physics_world.h"

namespace levels {

inline constexpr int kLayerIce = 8;       // ice tiles: trigger boxes the player's tank slides on
inline constexpr int kLayerObstacle = 9;  // water: a solid box that stops tanks
inline constexpr int kLayerWall = 10;     // brick and metal pieces
inline constexpr int kLayerBorder = 11;   // the walls around the field
inline constexpr int kLayerBase = 12;     // the base: stops tanks, is hit by bullets
inline constexpr int kLayerSight = 13;    // an enemy tank's line of sight, a long trigger strip
inline constexpr int kLayerPlayer = 14;   // the player's tank

/// Layers on which the player's tank slides.
inline constexpr engine::LayerMask whatIsIce = engine::layerBit(kLayerIce);
/// Layers that stop tanks: water, brick and metal pieces, the border and the base.
inline constexpr engine::LayerMask whatIsObsticle = engine::layerBit(kLayerObstacle) | engine::layerBit(kLayerWall) |
                                                    engine::layerBit(kLayerBorder) | engine::layerBit(kLayerBase);

/// What a line of sight looks for: the player's tank and the base. It pairs with nothing else,
/// so Box2D keeps no contact between it and the bricks it lies across.
inline constexpr engine::LayerMask whatSightSees = engine::layerBit(kLayerPlayer) | engine::layerBit(kLayerBase);

/// Sets the battle's pairing rule on `physics`: the line of sight meets only what it looks for;
/// every other pair of layers touches.
inline void applyLayerRules(engine::PhysicsWorld& physics) { physics.setLayerCollisions(kLayerSight, whatSightSees); }

// Tags. Bullets react to "brick", "metal" and "border"; "water" and "ice" are outside their
// tables, so bullets fly over water and ice untouched.
inline constexpr std::string_view kTagBrick = "brick";
inline constexpr std::string_view kTagMetal = "metal";
inline constexpr std::string_view kTagBorder = "border";
inline constexpr std::string_view kTagWater = "water";
inline constexpr std::string_view kTagIce = "ice";

}  // namespace levels
