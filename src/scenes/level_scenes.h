#pragma once
// The scenes of the level screens: the three battle fields (random, built-in, custom), the
// custom level screen and the level editor.

namespace engine {
class World;
}

namespace scenes {

/// The builder of scene `sceneNumber` if it is one of these (4, 7, 8, 9, 10), else null.
using SceneBuild = void (*)(engine::World& world);
SceneBuild levelSceneBuilder(int sceneNumber);

/// The number of custom level slots: the slot buttons of the custom level screen and of the
/// editor's slot panel, labelled 1 to this number.
inline constexpr int kSlotCount = 12;

}  // namespace scenes
