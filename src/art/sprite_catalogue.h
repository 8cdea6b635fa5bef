#pragma once
// Every picture of the game by name. Built from the source grids on first use,
// once per process; the references stay valid until the process ends.
// Sizes are in pixels at 8 pixels per world unit (sprite.h); tanks, tiles,
// pickups and most effects are one 16 × 16 cell.
//
// Field tiles
//   "tile.empty", "tile.bush" (drawn above tanks; has see-through gaps),
//   "tile.ice", "tile.water" (4 frames)
//   "tile.brick.piece.a" / ".b" (4 × 4): a piece whose (column + row) in the
//     field's 4-px piece grid is even uses "a", odd uses "b"; laid that way the
//     pieces form a brick bond. "tile.metal.piece" (8 × 8).
//   "tile.brick", "tile.metal" and variants ".1" top half, ".2" right half,
//     ".3" bottom half, ".4" left half (16 × 16 previews, clear elsewhere).
// Tanks (16 × 16, facing up, 2 tread frames each)
//   "tank.player.0" .. "tank.player.3" by star level.
//   "tank.enemy.1" .. "tank.enemy.4" by type (1 basic, 2 fast, 3 power,
//     4 armoured); "tank.enemy.N.bonus" (4 frames: the two tread frames, then
//     the same flashed red) for a tank that carries a power-up.
//   "tank.enemy.4.hits.3" .. ".hits.0": the armoured tank already tinted for
//     the hits it can still take. Use these, or tint "tank.enemy.4" by the same
//     table at draw time, not both.
// Effects: "bullet" (4 × 4, facing up), "explosion.small" (16 × 16, 3 frames),
//   "explosion.big" (32 × 32, 5 frames), "base", "base.destroyed",
//   "forcefield" (2 frames, drawn over the tank), "spawner" (4 frames).
// Pickups (kinds 0..6): "pickup.helmet", ".timer", ".shovel", ".star",
//   ".bomb", ".life", ".threestars".
// On-screen controls (32 × 32, see-through): "button.up", ".down", ".left",
//   ".right", ".fire". Editor: "editor.cursor" (2 frames), "editor.noentry".
// Interface: "ui.panel", "ui.button", "ui.button.pressed", "ui.button.disabled",
//   "ui.slider.track", "ui.slider.fill" (nine-slice sources, borders in
//   ui_metrics.h), "ui.slider.knob", "ui.toggle.on", "ui.toggle.off",
//   "ui.coin", "ui.star".
// "icon" (32 × 32): the window icon.

#include <string_view>
#include <vector>

#include "art/sprite.h"

namespace art {

/// All sprites, in the order listed above. Safe to call from any thread; the
/// first call builds them (a few milliseconds).
const std::vector<Sprite>& allSprites();

/// The sprite called `name`; throws std::out_of_range naming it when unknown.
const Sprite& sprite(std::string_view name);

}  // namespace art
