// Bullets, explosions, the points of a kill, the base, the force field and the
// spawner's twinkle.
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <string_view>

#include "art/image_ops.h"
#include "art/palette.h"
#include "art/sprite_families.h"

namespace art::family {

namespace {

using engine::Rgba;

engine::Image bullet() {
  // clang-format off
  return buildImage("bullet", {
      ".PP.",
      "PWWP",
      "YPPY",
      "yOOy",
  }, gamePalette());
  // clang-format on
}

// An enemy's shell: round and red with a hot pink heart, where the player's
// bullet is a pointed gold one, so the two never read alike.
engine::Image enemyBullet() {
  // clang-format off
  return buildImage("bullet.enemy", {
      ".RR.",
      "RWpR",
      "RppR",
      ".rr.",
  }, gamePalette());
  // clang-format on
}

// A fixed pixel hash in 0..1: the same "noise" on every run, used to dither
// colour bands and fray edges the way a pixel artist would.
float pixelNoise(int x, int y, int salt) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(salt) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffff) / 65535.0f;
}

// One frame of a blast (the rim reaches at most radius × (1 + 1.5 wobble),
// which must stay inside the frame): a ragged disc whose rim wobbles with the angle, banded
// from the hot centre out to the rim. `hollow` (share of the radius) burns a
// hole in the middle as the fire dies.
struct Blast {
  float radius;
  float wobble;
  int lobes;
  float twist;
  float hollow;
  std::array<Rgba, 5> bands;  // centre to rim
};

engine::Image blastFrame(int size, const Blast& b, int salt) {
  engine::Image image(size, size);
  const float c = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = x + 0.5f - c, dy = y + 0.5f - c;
      const float d = std::hypot(dx, dy);
      const float th = std::atan2(dy, dx);
      const float rim = b.radius * (1.0f + b.wobble * std::sin(b.lobes * th + b.twist) +
                                    0.5f * b.wobble * std::sin((2 * b.lobes + 1) * th - 1.7f * b.twist));
      const float t = d / rim + (pixelNoise(x, y, salt) - 0.5f) * 0.16f;
      if (t > 1.0f || (b.hollow > 0 && t < b.hollow)) continue;
      const float u = b.hollow >= 1.0f ? 0.0f : (t - b.hollow) / (1.0f - b.hollow);
      const int band = std::min(4, static_cast<int>(u * 5.0f));
      image.at(x, y) = b.bands[static_cast<std::size_t>(band)];
    }
  return image;
}

std::vector<engine::Image> blastFrames(int size, std::span<const Blast> steps) {
  std::vector<engine::Image> frames;
  int salt = size;
  for (const Blast& b : steps) frames.push_back(blastFrame(size, b, ++salt));
  return frames;
}

// Where a bullet ends (a wall, the border, a tank it hit): a spark burst
// about half a tile across, well under a tank's explosion.
std::vector<engine::Image> smallExplosion() {
  using namespace colour;
  const Blast steps[] = {
      {2.2f, 0.10f, 4, 0.0f, 0.0f, {kWhite, kWhite, kCream, kGold, kOrange}},
      {3.6f, 0.16f, 5, 0.8f, 0.0f, {kWhite, kCream, kGold, kOrange, kRed}},
      {3.6f, 0.20f, 5, 1.9f, 0.45f, {kGold, kOrange, kRed, kMaroon, kSlate}},
  };
  return blastFrames(10, steps);
}

std::vector<engine::Image> bigExplosion() {
  using namespace colour;
  const Blast steps[] = {
      {5.5f, 0.12f, 5, 0.0f, 0.0f, {kWhite, kWhite, kCream, kGold, kOrange}},
      {9.5f, 0.15f, 6, 0.6f, 0.0f, {kWhite, kCream, kGold, kOrange, kRed}},
      {11.8f, 0.17f, 7, 1.4f, 0.0f, {kCream, kGold, kOrange, kRed, kMaroon}},
      {12.4f, 0.17f, 7, 2.3f, 0.36f, {kOrange, kRed, kMaroon, kSlate, kCharcoal}},
      {12.2f, 0.20f, 6, 3.1f, 0.62f, {kMaroon, kSlate, kSlate, kCharcoal, kCharcoal}},
  };
  return blastFrames(32, steps);
}

// The player's own tank destroyed: twice the enemy's blast and longer, with a
// white flash and a ring of smoke that spreads as the fire dies.
std::vector<engine::Image> playerExplosion() {
  using namespace colour;
  const Blast steps[] = {
      {7.0f, 0.10f, 5, 0.0f, 0.0f, {kWhite, kWhite, kWhite, kCream, kGold}},
      {13.0f, 0.14f, 6, 0.5f, 0.0f, {kWhite, kWhite, kCream, kGold, kOrange}},
      {18.0f, 0.15f, 7, 1.1f, 0.0f, {kWhite, kCream, kGold, kOrange, kRed}},
      {21.5f, 0.16f, 7, 1.8f, 0.0f, {kCream, kGold, kOrange, kRed, kMaroon}},
      {21.8f, 0.17f, 8, 2.4f, 0.3f, {kGold, kOrange, kRed, kMaroon, kSlate}},
      {22.0f, 0.18f, 8, 3.0f, 0.55f, {kOrange, kRed, kMaroon, kSlate, kCharcoal}},
      {21.0f, 0.20f, 7, 3.6f, 0.75f, {kMaroon, kSlate, kSlate, kCharcoal, kCharcoal}},
  };
  return blastFrames(56, steps);
}

// The digits of the points a destroyed tank gives, rising from where it
// stood: gold with a cream top and an ink outline, 5 x 7 pixels with it.
std::vector<Sprite> pointDigits() {
  // clang-format off
  static constexpr std::string_view kDigits[10][5] = {
      {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
      {"###", "..#", "###", "#..", "###"}, {"###", "..#", ".##", "..#", "###"},
      {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
      {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."},
      {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
  };
  // clang-format on
  using namespace colour;
  std::vector<Sprite> out;
  for (int d = 0; d < 10; ++d) {
    engine::Image image(5, 7);
    const auto filled = [&](int x, int y) {
      return x >= 0 && x < 3 && y >= 0 && y < 5 && kDigits[d][y][static_cast<std::size_t>(x)] == '#';
    };
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 5; ++x) {
        if (filled(x - 1, y - 1)) {
          image.at(x, y) = y <= 2 ? kCream : kGold;
          continue;
        }
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (filled(x - 1 + dx, y - 1 + dy)) image.at(x, y) = kInk;
      }
    out.push_back(still("points." + std::to_string(d), image));
  }
  return out;
}

// The base: a shield with a crown, the thing the whole battle is about.
// clang-format off
constexpr std::string_view kBase[] = {
    ".KKKKKKKKKKKKKK.",
    "KWWWWWWWWWWWWWLK",
    "KWnnnnnnnnnnnnGK",
    "KWnYnnnYYnnnYnGK",
    "KWnYYnYPPYnYYnGK",
    "KWnYPYYPYYYYYnGK",
    "KWnPYYYYYYYYYnGK",
    "KWnYRYYcYYRYynGK",
    "KWnyyyyyyyyyynGK",
    "KWnnnnnnnnnnnnGK",
    ".KWnnnnnnnnnnGK.",
    ".KWPnnnnnnnnPGK.",
    "..KWPnnnnnnPGK..",
    "...KWPnnnnPGK...",
    "....KKWPPGKK....",
    "......KKKK......",
};
// clang-format on
// Cracks and rubble laid over the darkened shield once it has been hit.
// clang-format off
constexpr std::string_view kBaseRuin[] = {
    "................",
    "........K.......",
    "......KK........",
    "....K.K.........",
    "....KK...K......",
    ".....K..K.......",
    "......KK........",
    "......K.KK......",
    ".....K....K.....",
    "....K......KK...",
    "...K.........K..",
    ".....K..........",
    "......K.........",
    ".......K........",
    "................",
    "................",
};
// clang-format on

std::vector<Sprite> base() {
  using namespace colour;
  std::vector<Sprite> out;
  out.push_back(still("base", buildImage("base", kBase, gamePalette())));
  // The same shield, burnt: every colour dulled, the crown gone to ash.
  const Palette burnt = gamePalette().with({{'W', kSteel},
                                            {'L', kSlate},
                                            {'G', kSlate},
                                            {'n', kCharcoal},
                                            {'u', kSlate},
                                            {'Y', kSteel},
                                            {'P', kSilver},
                                            {'y', kSlate},
                                            {'R', kMaroon},
                                            {'c', kSlate}});
  engine::Image ruin = buildImage("base.destroyed", kBase, burnt);
  overlay(ruin, buildImage("base.destroyed", kBaseRuin, gamePalette()));
  out.push_back(still("base.destroyed", ruin));
  return out;
}

// The force field: a ring of light whose bright arcs trade places each frame.
std::vector<engine::Image> forceField() {
  using namespace colour;
  std::vector<engine::Image> frames;
  for (int f = 0; f < 2; ++f) {
    engine::Image image(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const float dx = x + 0.5f - 8.0f, dy = y + 0.5f - 8.0f;
        const float d = std::hypot(dx, dy);
        if (d < 6.0f || d > 8.0f) continue;
        const float th = std::atan2(dy, dx) + f * std::numbers::pi_v<float> / 6.0f;
        const float wave = std::sin(6.0f * th);
        const bool edge = d > 7.2f;
        if (wave > 0.35f)
          image.at(x, y) = edge ? withAlpha(kSky, 230) : withAlpha(kWhite, 240);
        else if (wave > -0.35f)
          image.at(x, y) = withAlpha(kSky, edge ? 150 : 190);
        else
          image.at(x, y) = withAlpha(kBlue, edge ? 90 : 130);
      }
    frames.push_back(image);
  }
  return frames;
}

// Where an enemy is about to appear: a four-pointed star that grows, flares
// and shrinks again.
engine::Image twinkle(int arm, int diagonal) {
  using namespace colour;
  engine::Image image(16, 16);
  auto plot = [&](int x, int y, Rgba c) {
    for (int oy = 0; oy < 2; ++oy)  // the centre is a 2 × 2 block: mirror into all four
      for (int ox = 0; ox < 2; ++ox) {
        const int px = ox ? 8 + x : 7 - x, py = oy ? 8 + y : 7 - y;
        if (px >= 0 && py >= 0 && px < 16 && py < 16) image.at(px, py) = c;
      }
  };
  for (int i = 0; i <= arm; ++i) {
    const float t = arm == 0 ? 0.0f : static_cast<float>(i) / arm;
    const Rgba c = t < 0.3f ? kWhite : t < 0.6f ? kFrost : t < 0.85f ? kSky : kBlue;
    plot(i, 0, c);
    plot(0, i, c);
  }
  for (int i = 1; i <= diagonal; ++i) plot(i, i, i == diagonal ? kBlue : kSky);
  if (arm >= 3) plot(1, 1, kFrost);  // a soft glow around the heart
  return image;
}

std::vector<engine::Image> spawnerFrames() { return {twinkle(2, 0), twinkle(4, 1), twinkle(7, 3), twinkle(5, 2)}; }

}  // namespace

std::vector<Sprite> effects() {
  std::vector<Sprite> out;
  out.push_back(still("bullet", bullet()));
  out.push_back(still("bullet.enemy", enemyBullet()));
  out.push_back(animated("explosion.small", smallExplosion(), 0.06f));
  out.push_back(animated("explosion.big", bigExplosion(), 0.09f));
  out.push_back(animated("explosion.player", playerExplosion(), 0.12f));
  for (Sprite& s : pointDigits()) out.push_back(std::move(s));
  for (Sprite& s : base()) out.push_back(std::move(s));
  out.push_back(animated("forcefield", forceField(), 0.06f));
  out.push_back(animated("spawner", spawnerFrames(), 0.1f));
  return out;
}

}  // namespace art::family
