// The window icon: the player's tank drawn larger (22 × 24) on a round-cornered
// badge in the game's blue.
#include <string_view>

#include "art/image_ops.h"
#include "art/palette.h"
#include "art/shapes.h"
#include "art/sprite_families.h"

namespace art::family {

namespace {

// clang-format off
constexpr std::string_view kBigTank[] = {
    "........KKKKKK........",
    "........KPPYyK........",
    "........KKKKKK........",
    ".........KPyK.........",
    "KKKKKK...KPyK...KKKKKK",
    "KGGGLKKKKKPyKKKKKGGGLK",
    "KSSSGKPPPKPyKPPYKSSSGK",
    "KGGGLKPYYKPyKYYyKGGGLK",
    "KSSSGKYyyKPyKyyNKSSSGK",
    "KGGGLKYy..PY..yNKGGGLK",
    "KSSSGKYy......yNKSSSGK",
    "KGGGLKYy......yNKGGGLK",
    "KSSSGKYy......yNKSSSGK",
    "KGGGLKYy......yNKGGGLK",
    "KSSSGKYy......yNKSSSGK",
    "KGGGLKYy......yNKGGGLK",
    "KSSSGKYy......yNKSSSGK",
    "KGGGLKYy......yNKGGGLK",
    "KSSSGKYyyyyyyyyNKSSSGK",
    "KGGGLKYNyNyNyNyNKGGGLK",
    "KSSSGKyNNNNNNNNNKSSSGK",
    "KGGGLKKKKKKKKKKKKGGGLK",
    "KSSSGK..........KSSSGK",
    "KKKKKK..........KKKKKK",
};
// clang-format on

// clang-format off
constexpr std::string_view kBigTurret[] = {
    "..KKKKKK..",
    ".KPPPYYYK.",
    "KPPYYYYYyK",
    "KPYYYYYYyK",
    "KPYYNNYYyK",
    "KYYYNNYyyK",
    "KYYYYYyyyK",
    "KYyyyyyyyK",
    ".KyyyyyyK.",
    "..KKKKKK..",
};
// clang-format on

// clang-format off
constexpr std::string_view kBigBarrelBase[] = {
    "KPyK",
    "KPyK",
};
// clang-format on

}  // namespace

// Layers the badge first and the tank last, because each step paints over the one before.
std::vector<Sprite> icon() {
  using namespace colour;
  engine::Image image(32, 32);
  // Each rectangle is inset one pixel further with a radius one smaller (32, 30, 28 wide; 7, 6,
  // 5), which leaves two even one-pixel rims around the navy face.
  fillRoundedRect(image, 0, 0, 32, 32, 7, kInk);
  fillRoundedRect(image, 1, 1, 30, 30, 6, kSky);
  fillRoundedRect(image, 2, 2, 28, 28, 5, kNavy);
  // Covers rows 3 to 14 only, so the badge is blue above and navy below.
  fillRoundedRect(image, 3, 3, 26, 12, 4, kBlue);
  const Palette& p = gamePalette();
  engine::Image tank = buildImage("icon", kBigTank, p);
  // The turret also fills the transparent hole in the hull grid, so moving it would let the badge
  // show through.
  overlay(tank, buildImage("icon", kBigTurret, p), 6, 9);
  // Goes on after the turret, in the barrel's own columns 9 to 12, so the barrel crosses the
  // turret's top outline unbroken.
  overlay(tank, buildImage("icon", kBigBarrelBase, p), 9, 9);
  // Centres the 22 × 24 tank: (32 - 22) / 2 = 5 and (32 - 24) / 2 = 4.
  overlay(image, tank, 5, 4);
  return {still("icon", image)};
}

}  // namespace art::family
