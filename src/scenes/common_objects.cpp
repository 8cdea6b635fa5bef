#include "scenes/common_objects.h"

#include "core/game_manager.h"
#include "core/prefs_check.h"
#include "core/reset_audio_and_game_speed.h"
#include "engine/platform/sound_player.h"
#include "engine/ui/ui_focus_navigator.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/world.h"
#include "scenes/game_fonts.h"
#include "scenes/ui_builder.h"
#include "settings/ui_music_play.h"
#include "text/text_library.h"

namespace scenes {

void addCommonObjects(engine::World& world, Freezing freezing) {
  world.create("Boot").add<core::PrefsCheck>();
  const GameFonts& fonts = gameFonts();
  world.create("TextLibrary").add<text::TextLibrary>(fonts.latin, fonts.cyrillic, fonts.japanese);
  world.create("GameManager").add<core::GameManager>();
  if (freezing == Freezing::Reset) world.create("ResetAudioAndGameSpeed").add<core::ResetAudioAndGameSpeed>();
}

namespace {

engine::Object& canvasWithBackground(engine::World& world) {
  engine::Object& canvas = ui::canvas(world);
  engine::Object& background = world.create("Background", &canvas);
  background.add<engine::UiRect>().fillParent();
  auto& image = background.add<engine::UiImage>();
  image.look.image = "";
  image.look.fallback = ui::kBackdrop;
  image.raycastTarget = false;
  return canvas;
}

}  // namespace

engine::Object& menuScreen(engine::World& world, MenuMusic music) {
  addCommonObjects(world, Freezing::Reset);
  ui::eventSystem(world);
  if (music == MenuMusic::Play) {
    engine::Object& o = world.create("Music");
    auto& player = o.add<engine::SoundPlayer>("music.menu", true);
    o.add<settings::UI_MusicPlay>(&player);
  }
  return canvasWithBackground(world);
}

engine::Object& battleScreen(engine::World& world) {
  addCommonObjects(world, Freezing::KeepForBattle);
  // The arrows and Space drive and fire here: the focus moves with Tab and a controller's
  // shoulder buttons, Enter presses, and after the last control the keys go back to the field.
  engine::FocusNavigator& focus = ui::eventSystem(world);
  focus.arrowKeys = false;
  focus.spaceKey = false;
  focus.emptyStop = true;
  return ui::canvas(world);  // no background: the field shows through
}

}  // namespace scenes
