#pragma once
// Puts the game's own art and sounds into the engine's libraries at start-up, and gives the
// advertisement overlay the game's own look.

#include "engine/platform/ad_overlay.h"

namespace engine {
class Engine;
class ImageLibrary;
}  // namespace engine

namespace scenes {

/// Every sprite of the catalogue into the image library, with the nine-slice borders the
/// interface pictures need.
void registerGameArt(engine::ImageLibrary& images);
/// Every synthesised clip into the engine's sound library.
void registerGameSounds(engine::Engine& engine);
/// The game's own advertisement: its name in its own letters over the player's tank. Call once
/// the fonts are loaded.
engine::AdOverlayLook advertisementLook();

}  // namespace scenes
