// On-screen controls (32 × 32 see-through pads) and the level editor's marks.
#include <string_view>

#include "art/image_ops.h"
#include "art/palette.h"
#include "art/shapes.h"
#include "art/sprite_families.h"

namespace art::family {

namespace {

using namespace colour;

constexpr int kPad = 32;

// A rounded pad that lets the field show through: faint fill, brighter rim,
// a lit top edge.
engine::Image pad() {
  engine::Image image(kPad, kPad);
  fillRoundedRect(image, 0, 0, kPad, kPad, 8, withAlpha(kInk, 150));
  fillRoundedRect(image, 1, 1, kPad - 2, kPad - 2, 7, withAlpha(kSilver, 150));
  fillRoundedRect(image, 3, 3, kPad - 6, kPad - 6, 5, withAlpha(kSlate, 120));
  fillRect(image, 7, 2, kPad - 14, 1, withAlpha(kWhite, 170));
  return image;
}

// clang-format off
constexpr std::string_view kArrowUp[] = {
    ".......KK.......",
    "......KWWK......",
    ".....KWWWWK.....",
    "....KWWWWWWK....",
    "...KWWWWWWWWK...",
    "..KWWWWWWWWWWK..",
    ".KWWWWWWWWWWWWK.",
    "KKKKKWWWWWWKKKKK",
    "....KWWWWWWK....",
    "....KWWWWWWK....",
    "....KWWWWWWK....",
    "....KLLLLLLK....",
    "....KKKKKKKK....",
};
// clang-format on

engine::Image arrowButton(int quarterTurns) {
  engine::Image image = pad();
  const engine::Image arrow = faded(buildImage("button.up", kArrowUp, gamePalette()), 0.88f);
  // Drawn upright and centred, then the whole pad is turned: the lit edge
  // stays on top because the pad itself is symmetric apart from it.
  engine::Image symbol(kPad, kPad);
  overlay(symbol, arrow, 8, 9);
  overlay(image, rotated(symbol, quarterTurns));
  return image;
}

engine::Image fireButton() {
  engine::Image image = pad();
  engine::Image target(kPad, kPad);
  fillRing(target, 16, 16, 7.5f, 10.0f, kOrange);
  fillRect(target, 15, 4, 2, 7, kCream);
  fillRect(target, 15, 21, 2, 7, kCream);
  fillRect(target, 4, 15, 7, 2, kCream);
  fillRect(target, 21, 15, 7, 2, kCream);
  fillDisc(target, 16, 16, 3.0f, kRed);
  fillDisc(target, 15.5f, 15.5f, 1.2f, kCream);
  overlay(image, faded(outlined(target, kInk), 0.9f));
  return image;
}

// clang-format off
constexpr std::string_view kCursor[] = {
    "KKKKKK....KKKKKK",
    "KaaaaK....KaaaaK",
    "KaKKKK....KKKKaK",
    "KaK..........KaK",
    "KaK..........KaK",
    "KKK..........KKK",
    "................",
    "................",
    "................",
    "................",
    "KKK..........KKK",
    "KaK..........KaK",
    "KaK..........KaK",
    "KaKKKK....KKKKaK",
    "KaaaaK....KaaaaK",
    "KKKKKK....KKKKKK",
};
// clang-format on

// clang-format off
constexpr std::string_view kNoEntry[] = {
    ".....KKKKKK.....",
    "...KKRRRRRRKK...",
    "..KRRppRRRRRRK..",
    ".KRpRRRRRRRRRrK.",
    ".KRRRRRRRRRRRrK.",
    "KRRRRRRRRRRRRRrK",
    "KRKKKKKKKKKKKKrK",
    "KRKWWWWWWWWWWKrK",
    "KRKWWWWWWWWLLKrK",
    "KRKKKKKKKKKKKKrK",
    "KRRRRRRRRRRRRRrK",
    ".KRRRRRRRRRRRrK.",
    ".KrRRRRRRRRRrrK.",
    "..KrrRRRRRRrrK..",
    "...KKrrrrrrKK...",
    ".....KKKKKK.....",
};
// clang-format on

}  // namespace

std::vector<Sprite> controls() {
  std::vector<Sprite> out;
  out.push_back(still("button.up", arrowButton(0)));
  out.push_back(still("button.down", arrowButton(2)));
  out.push_back(still("button.left", arrowButton(1)));
  out.push_back(still("button.right", arrowButton(3)));
  out.push_back(still("button.fire", fireButton()));
  // The cursor pulses between gold and white so it shows on every tile.
  out.push_back(animated("editor.cursor",
                         {buildImage("editor.cursor", kCursor, gamePalette().with('a', kGold)),
                          buildImage("editor.cursor", kCursor, gamePalette().with('a', kWhite))},
                         0.3f));
  out.push_back(still("editor.noentry", buildImage("editor.noentry", kNoEntry, gamePalette())));
  return out;
}

}  // namespace art::family
