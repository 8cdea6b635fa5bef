// Tanks, 16 × 16 px facing up. Each is put together from a hull (with its
// treads), a turret and a barrel. The grids use body keys 1 (highlight) to 4
// (darkest) so one drawing serves several colourings: gold for the player,
// silver for the enemies, red for the flash of a tank that carries a power-up.
// 'T' marks tread pixels; they are filled with moving ridges per frame.
#include <span>
#include <string>
#include <string_view>

#include "art/image_ops.h"
#include "art/palette.h"
#include "art/sprite_families.h"

namespace art::family {

namespace {

using Rows = std::span<const std::string_view>;
constexpr float kTreadSeconds = 0.08f;
constexpr int kTreadFrames = 2;

struct Coat {
  engine::Rgba highlight, body, shade, dark, accent;
};

constexpr Coat kPlayerCoat{colour::kCream, colour::kGold, colour::kOchre, colour::kUmber, colour::kRed};
constexpr Coat kBonusCoat{colour::kRose, colour::kRed, colour::kMaroon, colour::kUmber, colour::kCream};

Palette coatPalette(const Coat& c) {
  return gamePalette().with({{'1', c.highlight}, {'2', c.body}, {'3', c.shade}, {'4', c.dark}, {'a', c.accent}});
}

// Tread pixels become ridges and grooves that move one pixel per frame.
std::vector<std::string_view> treadRows(Rows rows, int phase, std::vector<std::string>& storage) {
  storage.assign(rows.begin(), rows.end());
  for (std::size_t y = 0; y < storage.size(); ++y)
    for (char& c : storage[y])
      if (c == 'T') c = (static_cast<int>(y) + phase) % 2 == 0 ? 'G' : 'S';
  return {storage.begin(), storage.end()};
}

struct Part {
  Rows rows;
  int x, y;
};

struct TankDrawing {
  std::string name;  // the picture's name, also in error messages
  Rows hull;
  std::vector<Part> parts;  // drawn in order over the hull
};

engine::Image tankFrame(const TankDrawing& d, int phase, const Palette& palette) {
  std::vector<std::string> storage;
  const auto rows = treadRows(d.hull, phase, storage);
  engine::Image image = buildImage(d.name, std::span<const std::string_view>(rows), palette);
  for (const Part& p : d.parts) overlay(image, buildImage(d.name, p.rows, palette), p.x, p.y);
  return image;
}

std::vector<engine::Image> tankFrames(const TankDrawing& d, const Palette& palette) {
  std::vector<engine::Image> frames;
  frames.reserve(kTreadFrames);
  for (int phase = 0; phase < kTreadFrames; ++phase) frames.push_back(tankFrame(d, phase, palette));
  return frames;
}

// ---- Player: gold, round turret; each star level adds to the one below:
// 0 short gun, 1 long gun with muzzle brake, 2 silver armour plates, 3 heavy
// gun and tail lamps.

// clang-format off
constexpr std::string_view kPlayerHull[] = {
    "................",
    "................",
    "KKKK........KKKK",
    "KTTKKKKKKKKKKTTK",
    "KTTK11111112KTTK",
    "KTTK12222223KTTK",
    "KTTK23333334KTTK",
    "KTTK23333334KTTK",
    "KTTK23333334KTTK",
    "KTTK23333334KTTK",
    "KTTK23333334KTTK",
    "KTTK23333334KTTK",
    "KTTK23333334KTTK",
    "KTTK4K4K4K4KKTTK",
    "KTTKKKKKKKKKKTTK",
    "KKKK........KKKK",
};
constexpr std::string_view kPlayerTurret[] = {
    ".KKKK.",
    "K1112K",
    "K1222K",
    "K1243K",
    "K2233K",
    ".KKKK.",
};
constexpr std::string_view kPlayerBarrelShort[] = {
    "KKKK",
    "K13K",
    "K13K",
    "K13K",
};
constexpr std::string_view kPlayerBarrelLong[] = {
    "KKKKKK",
    "K1113K",
    "KKKKKK",
    ".K13K.",
    ".K13K.",
    ".K13K.",
    ".K13K.",
};
constexpr std::string_view kPlayerArmour[] = {  // silver plates on the glacis and along the hull sides
    "KKKKKKKKKK",
    "KWLLLLLLGK",
    "KGK....KSK",
    "KL......GK",
    "KL......GK",
    "KL......GK",
    "KL......GK",
    "KGK....KSK",
    "KKK....KKK",
};
constexpr std::string_view kPlayerBarrelHeavy[] = {
    "KKKKKKKK",
    "KWLLLLGK",
    "KKKKKKKK",
    ".K1123K.",
    ".K1223K.",
    ".K1223K.",
    ".K1233K.",
};
// clang-format on
constexpr std::string_view kPlayerTail[] = {
    // rear lamps of the top level
    "aa....aa",
};

TankDrawing playerTank(int stars) {
  TankDrawing d{"tank.player." + std::to_string(stars), kPlayerHull, {}};
  if (stars >= 2) d.parts.push_back({kPlayerArmour, 3, 3});
  if (stars == 3) d.parts.push_back({kPlayerTail, 4, 13});
  d.parts.push_back({kPlayerTurret, 5, 7});
  if (stars == 0) d.parts.push_back({kPlayerBarrelShort, 6, 3});
  if (stars == 1 || stars == 2) d.parts.push_back({kPlayerBarrelLong, 5, 0});
  if (stars == 3) d.parts.push_back({kPlayerBarrelHeavy, 4, 0});
  return d;
}

// ---- Enemies: silver, each type with its own build.

// Type 1, basic: narrow treads, square turret with a hatch.
// clang-format off
constexpr std::string_view kBasicHull[] = {
    "................",
    "................",
    "................",
    "KKKK........KKKK",
    "KTTKKKKKKKKKKTTK",
    "KTTK11111111KTTK",
    "KTTK22222222KTTK",
    "KTTK22222222KTTK",
    "KTTK22222222KTTK",
    "KTTK22222222KTTK",
    "KTTK22222222KTTK",
    "KTTK33333333KTTK",
    "KTTK33333333KTTK",
    "KTTK44444444KTTK",
    "KTTKKKKKKKKKKTTK",
    "KKKK........KKKK",
};
constexpr std::string_view kBasicTurret[] = {
    "KKKKKK",
    "K1122K",
    "K1aa3K",
    "K1aa3K",
    "K2333K",
    "KKKKKK",
};
constexpr std::string_view kBasicBarrel[] = {
    "KKKK",
    "K13K",
    "K13K",
    "K13K",
    "K13K",
    "K13K",
};
// clang-format on

// Type 2, fast: slim and low, wedge nose, stubby gun.
// clang-format off
constexpr std::string_view kFastHull[] = {
    "................",
    "................",
    "................",
    "..KKK......KKK..",
    "..KTKKKKKKKKTK..",
    "..KTK112233KTK..",
    "..KTKK1223KKTK..",
    "..KTK2K22K3KTK..",
    "..KTK22aa33KTK..",
    "..KTK22aa33KTK..",
    "..KTK222333KTK..",
    "..KTK233333KTK..",
    "..KTK333333KTK..",
    "..KTK444444KTK..",
    "..KTKKKKKKKKTK..",
    "..KKK......KKK..",
};
constexpr std::string_view kFastBarrel[] = {
    "KKKK",
    "K13K",
    "K13K",
    "K13K",
};
// clang-format on

// Type 3, power: broad treads, big turret, twin guns for its quick shells.
// clang-format off
constexpr std::string_view kPowerHull[] = {
    "................",
    "................",
    "KKKKK......KKKKK",
    "KTTTKKKKKKKKTTTK",
    "KTTTK111111KTTTK",
    "KTTTK222222KTTTK",
    "KTTTK222222KTTTK",
    "KTTTK222222KTTTK",
    "KTTTK222222KTTTK",
    "KTTTK333333KTTTK",
    "KTTTK333333KTTTK",
    "KTTTK333333KTTTK",
    "KTTTK333333KTTTK",
    "KTTTK444444KTTTK",
    "KTTTK4a44a4KTTTK",
    "KKKKKKKKKKKKKKKK",
};
constexpr std::string_view kPowerTurret[] = {
    ".KKKKKKKK.",
    "K11122223K",
    "K12222223K",
    "K1KKKKKK3K",
    "K2KaaaaK3K",
    "K2KKKKKK3K",
    "K22333333K",
    ".KKKKKKKK.",
};
constexpr std::string_view kPowerGuns[] = {
    "KKK..KKK",
    "K1K..K1K",
    "K1K..K1K",
    "K1K..K1K",
    "K3K..K3K",
    "K3KKKK3K",
    "K3K..K3K",
};
// clang-format on

// Type 4, armoured: the whole cell wide, plated, thick gun. Drawn in light
// silver because the battle tints it to show the hits it can still take.
// clang-format off
constexpr std::string_view kHeavyHull[] = {
    "................",
    "................",
    "KKKKKKKKKKKKKKKK",
    "KTTTK111111KTTTK",
    "KTTTK2K22K2KTTTK",
    "KTTTK222222KTTTK",
    "KTTTK222222KTTTK",
    "KTTTK222222KTTTK",
    "KTTTK222222KTTTK",
    "KTTTK333333KTTTK",
    "KTTTK333333KTTTK",
    "KTTTK333333KTTTK",
    "KTTTK333333KTTTK",
    "KTTTK444444KTTTK",
    "KTTTK4K44K4KTTTK",
    "KKKKKKKKKKKKKKKK",
};
constexpr std::string_view kHeavyTurret[] = {
    "KKKKKKKKKK",
    "K11111122K",
    "K12222223K",
    "K12222223K",
    "K12244223K",
    "K22244233K",
    "K23333333K",
    "KKKKKKKKKK",
};
constexpr std::string_view kHeavyBarrel[] = {
    "KKKKKK",
    "K1122K",
    "KKKKKK",
    ".K13K.",
    ".K13K.",
    ".K13K.",
    ".K13K.",
};
// clang-format on

// Hits a tank can still take → the tint the battle gives it.
struct HitShade {
  int hits;
  engine::Rgba tint;
};
constexpr HitShade kHeavyShades[] = {
    {3, {255, 255, 185, 255}},
    {2, {200, 255, 200, 255}},
    {1, {255, 225, 255, 255}},
    {0, {255, 255, 255, 255}},
};

// One row per enemy look: its drawing (named as the picture), the accent of its silver coat, and
// the shades it also comes in already tinted for the hits it can still take (none: one look).
struct EnemyLook {
  TankDrawing drawing;
  engine::Rgba accent;
  std::span<const HitShade> shades;
};

std::vector<EnemyLook> enemyLooks() {
  return {
      {{"tank.enemy.1", kBasicHull, {{kBasicTurret, 5, 6}, {kBasicBarrel, 6, 1}}}, colour::kBlue, {}},
      {{"tank.enemy.2", kFastHull, {{kFastBarrel, 6, 1}}}, colour::kSky, {}},
      {{"tank.enemy.3", kPowerHull, {{kPowerTurret, 3, 6}, {kPowerGuns, 4, 0}}}, colour::kOrange, {}},
      {{"tank.enemy.4", kHeavyHull, {{kHeavyTurret, 3, 5}, {kHeavyBarrel, 5, 0}}}, colour::kSteel, kHeavyShades},
  };
}

Coat enemyCoat(engine::Rgba accent) {
  return {colour::kWhite, colour::kSilver, colour::kSteel, colour::kSlate, accent};
}

}  // namespace

std::vector<Sprite> tanks() {
  std::vector<Sprite> out;
  const Palette player = coatPalette(kPlayerCoat);
  for (int stars = 0; stars <= 3; ++stars)
    out.push_back(
        animated("tank.player." + std::to_string(stars), tankFrames(playerTank(stars), player), kTreadSeconds));

  for (const EnemyLook& look : enemyLooks()) {
    const std::string& name = look.drawing.name;
    const std::vector<engine::Image> frames = tankFrames(look.drawing, coatPalette(enemyCoat(look.accent)));
    out.push_back(animated(name, frames, kTreadSeconds));

    // Carrier of a power-up: each tread frame shown in its own colours, then
    // flashed red, so the tank blinks while it drives.
    Coat red = kBonusCoat;
    red.accent = look.accent;
    const std::vector<engine::Image> flash = tankFrames(look.drawing, coatPalette(red));
    out.push_back(animated(name + ".bonus", {frames[0], frames[1], flash[0], flash[1]}, kTreadSeconds));

    for (const HitShade& shade : look.shades) {
      std::vector<engine::Image> shaded;
      shaded.reserve(frames.size());
      for (const engine::Image& f : frames) shaded.push_back(tinted(f, shade.tint));
      out.push_back(animated(name + ".hits." + std::to_string(shade.hits), shaded, kTreadSeconds));
    }
  }
  return out;
}

}  // namespace art::family
