#pragma once
// Objects that open every scene, in this order:
//   "Boot": the first-run defaults, so no scene ever starts on an empty store, whichever scene
//           the game opens first;
//   "TextLibrary": the language tables, so every label has its texts from the first frame;
//   "GameManager": the global state copies;
//   "ResetAudioAndGameSpeed" (screens outside a battle): undoes a frozen game-over screen.
// And what every menu screen has on top: the pointer event system, the canvas, the menu music.

namespace engine {
class Object;
class World;
}  // namespace engine

namespace scenes {

enum class Freezing { Reset, KeepForBattle };

void addCommonObjects(engine::World& world, Freezing freezing);

enum class MenuMusic { Play, None };

/// The common objects, the event system, the menu music (unless the screen plays samples of its
/// own) and a canvas with the screen's background; returns the canvas.
engine::Object& menuScreen(engine::World& world, MenuMusic music = MenuMusic::Play);
/// The same for a battle screen: no reset of a frozen game, no menu music, and a canvas without a
/// background over the field.
engine::Object& battleScreen(engine::World& world);

}  // namespace scenes
