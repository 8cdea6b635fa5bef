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
/// Every clip of the game into the engine's sound library, each group synthesised when first
/// needed and shared by every engine of the process.
void registerGameSounds(engine::Engine& engine);
/// The house advertisement service's numbers, in one place. It behaves like a real rewarded-video
/// network: a video runs 15 s, the skippable one may be skipped after 5 s, and the free-coins
/// button's own placement is shown at most once in three minutes of running time (a request
/// sooner fails). The rules' pay (25 coins a finished video) is not here: it is the rules'.
struct AdvertisementTuning {
  float seconds = 15.0f;
  float skipAfterSeconds = 5.0f;
  float freeCoinsEverySeconds = 180.0f;
};

/// The game's own advertisement: its name in its own letters over the player's tank, with the
/// numbers of `tuning`. Call once the fonts are loaded.
engine::AdOverlayLook advertisementLook(const AdvertisementTuning& tuning = {});

}  // namespace scenes
