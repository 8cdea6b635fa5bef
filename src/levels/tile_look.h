#pragma once
// How field objects get their pictures without the levels code knowing how pictures are drawn:
// the scene data hands a decorator to the template makers, and the templates call it once for
// each visible part with the picture's name and its drawing order.

#include <functional>
#include <string_view>

namespace engine {
class Object;
}

namespace levels {

/// Gives `piece` the picture `imageName`, drawn at `order` (lower first).
using TileLook = std::function<void(engine::Object& piece, std::string_view imageName, int order)>;

// Drawing orders of the field. Tanks, bullets and pickups draw between kWallOrder and
// kBushOrder, so bushes hide tanks and everything else lies under them.
inline constexpr int kFloorOrder = 0;        // empty cells (editor), ice, water
inline constexpr int kWallOrder = 1;         // brick and metal pieces
inline constexpr int kBushOrder = 50;        // bushes, above tanks
inline constexpr int kEditorMarkOrder = 60;  // the editor's cursor and no-entry marker

}  // namespace levels
