/*
 * Defines the single table that turns sprite grid characters into colours.
 */
#include "art/palette.h"

namespace art {

const Palette& gamePalette() {
  using namespace colour;
  // Built on the first call and shared after that, so references to it stay valid between calls.
  static const Palette palette{
      {'K', kInk},   {'D', kCharcoal}, {'S', kSlate}, {'G', kSteel},  {'L', kSilver}, {'W', kWhite},
      {'N', kUmber}, {'b', kBrick},    {'B', kClay},  {'r', kMaroon}, {'R', kRed},    {'O', kOrange},
      {'y', kOchre}, {'Y', kGold},     {'P', kCream}, {'f', kPine},   {'g', kGrass},  {'l', kLime},
      {'n', kNavy},  {'u', kBlue},     {'c', kSky},   {'i', kFrost},  {'m', kPlum},   {'p', kRose},
  };
  return palette;
}

}  // namespace art
