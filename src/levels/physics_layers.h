#pragma once
// The physics layers and tags of the field's colliders, and the two layer sets that tanks test
// with circle overlaps. Layer 0 is the engine's default layer; the field uses 8 to 11.

#include <string_view>

#include "engine/world/physics_world.h"

namespace levels {

inline constexpr int kLayerIce = 8;       // ice tiles: trigger boxes the player's tank slides on
inline constexpr int kLayerObstacle = 9;  // water: a solid box that stops tanks
inline constexpr int kLayerWall = 10;     // brick and metal pieces
inline constexpr int kLayerBorder = 11;   // the walls around the field

/// Layers on which the player's tank slides.
inline constexpr engine::LayerMask whatIsIce = engine::layerBit(kLayerIce);
/// Layers that stop tanks: water, brick and metal pieces, and the border.
inline constexpr engine::LayerMask whatIsObsticle =
    engine::layerBit(kLayerObstacle) | engine::layerBit(kLayerWall) | engine::layerBit(kLayerBorder);

// Tags. Bullets react to "brick", "metal" and "border"; "water" and "ice" are outside their
// tables, so bullets fly over water and ice untouched.
inline constexpr std::string_view kTagBrick = "brick";
inline constexpr std::string_view kTagMetal = "metal";
inline constexpr std::string_view kTagBorder = "border";
inline constexpr std::string_view kTagWater = "water";
inline constexpr std::string_view kTagIce = "ice";

}  // namespace levels
