#pragma once
// Whole-image transforms, so one drawing can serve as several sprites: mirrored
// or turned copies, colour variants, pieces cut from a larger picture, layers
// put on top of a shared base. All return new images; none changes its input
// except overlay, which draws into its destination.

#include <span>

#include "engine/platform/image.h"

namespace art {

struct ColourSwap {
  engine::Rgba from;
  engine::Rgba to;
};

/// Mirrored left-right.
engine::Image flippedX(const engine::Image& image);
/// Mirrored top-bottom.
engine::Image flippedY(const engine::Image& image);
/// Turned by `quarterTurns` × 90 degrees counter-clockwise (the game's angle
/// direction: an up-facing sprite turned once faces left). Any integer works.
engine::Image rotated(const engine::Image& image, int quarterTurns);

/// Every pixel whose colour equals a swap's `from` (alpha included) becomes its
/// `to`; the first matching swap wins.
engine::Image recoloured(const engine::Image& image, std::span<const ColourSwap> swaps);
/// Each channel multiplied by the tint's (255 keeps it): the same rule the
/// renderer applies to a tinted sprite.
engine::Image tinted(const engine::Image& image, engine::Rgba tint);
/// Alpha multiplied by `opacity` in 0..1.
engine::Image faded(const engine::Image& image, float opacity);

/// Draws `layer` onto `target` with its top-left at (x, y), blending by the
/// layer's alpha ("source over"); the parts outside the target are dropped.
void overlay(engine::Image& target, const engine::Image& layer, int x = 0, int y = 0);
/// The rectangle (x, y, width, height) of `image`; parts outside are transparent.
engine::Image cropped(const engine::Image& image, int x, int y, int width, int height);
/// `image` placed at (x, y) on a transparent canvas of the given size.
engine::Image placed(const engine::Image& image, int width, int height, int x, int y);
/// Shifted by (dx, dy) with wrap-around: what leaves one edge enters the other.
engine::Image shiftedWrap(const engine::Image& image, int dx, int dy);
/// Each pixel repeated `factor` × `factor` times (nearest neighbour).
engine::Image scaled(const engine::Image& image, int factor);
/// Transparent pixels that touch an opaque one side-on get `colour`.
engine::Image outlined(const engine::Image& image, engine::Rgba colour);

/// The share of an icon's side that a launcher's mask always leaves visible: a circle of this
/// diameter around the middle (the "maskable" icon's safe zone).
inline constexpr double kMaskableSafeDiameter = 0.8;
/// An icon a launcher may cut to any shape: a `size` × `size` square of opaque `ground` with
/// `image` on it, centred, its pixels repeated by the largest whole factor that keeps every
/// pixel with any opacity inside the safe circle (at least 1).
engine::Image maskableIcon(const engine::Image& image, int size, engine::Rgba ground);

}  // namespace art
