#pragma once
// The game's one colour palette: 24 colours chosen to read well on the
// near-black battle field. Every sprite draws from these, through the
// character keys of gamePalette(), so the whole game shares one look.
//
// Keys (one character each, as used in the sprite grids):
//   K ink        D charcoal   S slate      G steel      L silver     W white
//   N umber      b brick      B clay       r maroon     R red        O orange
//   y ochre      Y gold       P cream
//   f pine       g grass      l lime
//   n navy       u blue       c sky        i frost      m plum       p rose

#include "art/pixel_grid.h"
#include "engine/platform/image.h"

namespace art {

namespace colour {
inline constexpr engine::Rgba kInk{14, 12, 22};
inline constexpr engine::Rgba kCharcoal{38, 36, 52};
inline constexpr engine::Rgba kSlate{70, 72, 94};
inline constexpr engine::Rgba kSteel{112, 116, 140};
inline constexpr engine::Rgba kSilver{170, 176, 194};
inline constexpr engine::Rgba kWhite{240, 242, 246};
inline constexpr engine::Rgba kUmber{76, 40, 26};
inline constexpr engine::Rgba kBrick{158, 64, 38};
inline constexpr engine::Rgba kClay{214, 112, 62};
inline constexpr engine::Rgba kMaroon{128, 28, 44};
inline constexpr engine::Rgba kRed{226, 60, 48};
inline constexpr engine::Rgba kOrange{244, 140, 44};
inline constexpr engine::Rgba kOchre{190, 132, 36};
inline constexpr engine::Rgba kGold{246, 204, 72};
inline constexpr engine::Rgba kCream{255, 242, 176};
inline constexpr engine::Rgba kPine{28, 84, 52};
inline constexpr engine::Rgba kGrass{62, 152, 64};
inline constexpr engine::Rgba kLime{156, 214, 76};
inline constexpr engine::Rgba kNavy{26, 40, 96};
inline constexpr engine::Rgba kBlue{48, 100, 200};
inline constexpr engine::Rgba kSky{108, 190, 238};
inline constexpr engine::Rgba kFrost{178, 216, 236};
inline constexpr engine::Rgba kPlum{112, 52, 140};
inline constexpr engine::Rgba kRose{236, 120, 168};

/// The same colour with another opacity (0 transparent, 255 opaque).
constexpr engine::Rgba withAlpha(engine::Rgba c, std::uint8_t alpha) {
  c.a = alpha;
  return c;
}
}  // namespace colour

/// The palette with the 24 keys listed above; sprites add keys of their own
/// with Palette::with.
const Palette& gamePalette();

}  // namespace art
