/*
 * Fills the engine's image library from the sprite catalogue, registers the sounds by name, and
 * builds the look of the advertisement overlay from the tuning numbers.
 */
#include "scenes/game_assets.h"

#include <string>
#include <string_view>

#include "art/sound_library.h"
#include "art/sprite_catalogue.h"
#include "art/ui_metrics.h"
#include "battle/ads_coins.h"
#include "engine/engine.h"
#include "scenes/game_fonts.h"

namespace scenes {

namespace {

int nineSliceBorderOf(std::string_view name) {
  // The border depends on the name alone: every sprite whose name starts with "ui.button" shares
  // one border, and a name that matches no case gets 0.
  if (name == "ui.panel") return art::kPanelBorder;
  if (name.starts_with("ui.button")) return art::kButtonBorder;
  if (name == "ui.slider.track" || name == "ui.slider.fill") return art::kSliderTrackBorder;
  return 0;
}

}  // namespace

void registerGameArt(engine::ImageLibrary& images) {
  // The floor of the field: one pixel, stretched under the whole field.
  engine::ImageClip floor;
  // addFieldView asks for the floor's picture by this exact name, so the two must change together.
  floor.name = "field.floor";
  floor.frames.emplace_back(1, 1);
  floor.frames[0].at(0, 0) = {24, 24, 34, 255};
  images.add(std::move(floor));

  for (const art::Sprite& s : art::allSprites()) {
    engine::ImageClip clip;
    clip.name = s.name;
    clip.frames = s.frames;
    clip.frameSeconds = s.frameSeconds;
    clip.nineSliceBorder = nineSliceBorderOf(s.name);
    images.add(std::move(clip));
  }
}

void registerGameSounds(engine::Engine& engine) {
  // Only a maker function is registered here. It keeps its own copy of the name because it runs
  // later, after the loop has ended.
  for (const std::string& name : art::soundNames())
    engine.audio().addMadeOnDemand(name, [name] { return art::sharedSoundSamples(name); });
}

engine::AdOverlayLook advertisementLook(const AdvertisementTuning& tuning) {
  engine::AdOverlayLook look;
  look.headline = "TANK WAVES";
  look.picture = "tank.player.3";
  look.font = gameFonts().latin;
  look.seconds = tuning.seconds;
  look.skipAfterSeconds = tuning.skipAfterSeconds;
  // The cap is tied to one placement name, the one AdsCoins defines, with 180 seconds by default.
  look.caps.push_back({std::string(battle::AdsCoins::kPlacement), tuning.freeCoinsEverySeconds});
  return look;
}

}  // namespace scenes
