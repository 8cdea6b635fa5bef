#pragma once
// The battle screen's pause menu (battle/pause_menu.h): a shade over the field and, centred on
// it (the battle screen's field region, `field`), the menu panel, the options panel and the
// question, all hidden until the game pauses.

namespace battle {
class LevelManager;
class PauseMenu;
}  // namespace battle

namespace core {
class Functions;
}  // namespace core

namespace engine {
class Object;
class World;
}  // namespace engine

namespace scenes {

/// Builds the pause menu under `canvas`; RESTART restarts through `battle` and a confirmed leave
/// loads the scene of `back`. The caller connects it to the pause switch.
battle::PauseMenu& addPauseMenu(engine::World& world, engine::Object& canvas, engine::Object* field,
                                battle::LevelManager& battle, core::Functions& back);

}  // namespace scenes
