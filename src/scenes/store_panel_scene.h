#pragma once
// The screen of the store panel: the panel alone, opened with --store-panel. It is not one of the
// game's numbered scenes (0 to 10, a contract of the command line) and no menu leads to it: it is
// registered, under a number of its own outside that range, only by a run that asks for it.

namespace engine {
class Scenes;
class World;
}  // namespace engine

namespace scenes {

/// The panel screen's number in the engine's scene table; no game scene ever loads it.
inline constexpr int kStorePanelScene = 100;

/// Registers the panel screen as kStorePanelScene.
void registerStorePanelScene(engine::Scenes& scenes);
void buildStorePanelScene(engine::World& world);

}  // namespace scenes
