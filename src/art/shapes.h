#pragma once
// Filled shapes for the larger, smoother pictures (pads, panels, blasts) where
// typing every pixel would add nothing. Coordinates are pixels; a pixel is
// inside a round shape when its centre is.

#include "engine/platform/image.h"

namespace art {

void fillRect(engine::Image& image, int x, int y, int width, int height, engine::Rgba colour);
/// A rectangle with its corners cut round by `radius` pixels.
void fillRoundedRect(engine::Image& image, int x, int y, int width, int height, int radius, engine::Rgba colour);
/// A disc of radius `r` around (cx, cy); half-pixel centres allowed.
void fillDisc(engine::Image& image, float cx, float cy, float r, engine::Rgba colour);
/// A ring between radii `inner` and `outer` around (cx, cy).
void fillRing(engine::Image& image, float cx, float cy, float inner, float outer, engine::Rgba colour);

}  // namespace art
