// Interface pieces: bevelled panel and buttons (nine-slice sources, borders in
// ui_metrics.h), slider, toggle switch, coin, star and lock icons.
#include <string_view>
#include <vector>

#include "art/image_ops.h"
#include "art/palette.h"
#include "art/shapes.h"
#include "art/sprite_families.h"
#include "art/symbol_grids.h"
#include "art/ui_metrics.h"

namespace art::family {

namespace {

using engine::Rgba;
using namespace colour;

// A box with a one-pixel outline (corners cut) and bevel bands inside it; the
// band lists go from the outline inwards. Light edges are painted last so they
// win where they meet the dark ones.
struct Bevel {
  Rgba outline, face;
  std::vector<Rgba> top, left, bottom, right;
};

engine::Image bevelBox(int w, int h, const Bevel& b) {
  engine::Image image(w, h);
  fillRect(image, 0, 0, w, h, b.outline);
  for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
    image.at(x, y) = Rgba{0, 0, 0, 0};
  fillRect(image, 1, 1, w - 2, h - 2, b.face);
  for (std::size_t i = 0; i < b.bottom.size(); ++i)
    fillRect(image, 1, h - 2 - static_cast<int>(i), w - 2, 1, b.bottom[i]);
  for (std::size_t i = 0; i < b.right.size(); ++i)
    fillRect(image, w - 2 - static_cast<int>(i), 1, 1, h - 2, b.right[i]);
  for (std::size_t i = 0; i < b.top.size(); ++i)
    fillRect(image, 1, 1 + static_cast<int>(i), w - 2 - static_cast<int>(i), 1, b.top[i]);
  for (std::size_t i = 0; i < b.left.size(); ++i)
    fillRect(image, 1 + static_cast<int>(i), 1, 1, h - 2 - static_cast<int>(i), b.left[i]);
  return image;
}

engine::Image panel() {
  engine::Image image =
      bevelBox(24, 24, {kInk, kCharcoal, {kSilver, kSteel}, {kSilver, kSteel}, {kSlate, kInk}, {kSlate, kInk}});
  // Rivets in the corners, clear of the bevel and inside the fixed border.
  for (const auto& [x, y] : {std::pair{3, 3}, {19, 3}, {3, 19}, {19, 19}}) {
    image.at(x, y) = kSteel;
    image.at(x + 1, y) = kSlate;
    image.at(x, y + 1) = kSlate;
    image.at(x + 1, y + 1) = kInk;
  }
  return image;
}

engine::Image button() { return bevelBox(24, 24, {kInk, kBlue, {kSky}, {kSky}, {kNavy, kNavy, kNavy}, {kNavy}}); }
engine::Image buttonPressed() {
  // Sunken: shadow along the top, the face one pixel lower than when raised.
  return bevelBox(24, 24, {kInk, kBlue, {kNavy, kNavy, kNavy}, {kNavy}, {kSky}, {kBlue}});
}
engine::Image buttonDisabled() {
  return bevelBox(24, 24, {kInk, kSlate, {kSteel}, {kSteel}, {kCharcoal, kCharcoal, kCharcoal}, {kCharcoal}});
}

engine::Image sliderTrack() { return bevelBox(24, 8, {kSlate, kCharcoal, {kInk, kInk}, {kInk}, {kSteel}, {kSteel}}); }
engine::Image sliderFill() { return bevelBox(24, 8, {kInk, kGold, {kCream}, {kCream}, {kOchre, kOchre}, {kOchre}}); }

// clang-format off
constexpr std::string_view kKnob[] = {
    "...KKKKKK...",
    ".KKWWWWLLKK.",
    ".KWWLLLLLLK.",
    "KWWLLLLLLLGK",
    "KWLLSLLSLLGK",
    "KWLLSLLSLLGK",
    "KWLLSLLSLLGK",
    "KWLLSLLSLGGK",
    "KLLLLLLLLGGK",
    ".KLLLLLLGGK.",
    ".KKGGGGGGKK.",
    "...KKKKKK...",
};
// clang-format on

// clang-format off
constexpr std::string_view kCoin[] = {
    "...KKKKKK...",
    ".KKPPPPYYKK.",
    ".KPPYYYYYyK.",
    "KPPYYyyYYYyK",
    "KPYYyPPyYYyK",
    "KPYyPYYPyYyK",
    "KPYyPYYPyYyK",
    "KPYYyPPyYyyK",
    "KYYYYyyYYyyK",
    ".KYYYYYYyyK.",
    ".KKyyyyyyKK.",
    "...KKKKKK...",
};
// clang-format on

// A padlock: a steel shackle over a gold body with a keyhole, over a locked level's field.
// clang-format off
constexpr std::string_view kLock[] = {
    "...KKKKKK...",
    "..KGLLLLGK..",
    ".KGK....KGK.",
    ".KLK....KLK.",
    ".KLK....KLK.",
    "KKKKKKKKKKKK",
    "KYPPPPPPPPyK",
    "KYYYYYYYYyyK",
    "KYYYYKKYYyyK",
    "KYYYYKKYYyyK",
    "KYYYYYKYYyyK",
    "KYYYYYKYYyyK",
    "KyyyyyyyyyyK",
    "KKKKKKKKKKKK",
};
// clang-format on

// A switch: a rounded track, lit green when on, with the knob at that end.
engine::Image toggle(bool on) {
  engine::Image image(28, 16);
  fillRoundedRect(image, 0, 0, 28, 16, 8, kInk);
  fillRoundedRect(image, 1, 1, 26, 14, 7, on ? kGrass : kCharcoal);
  fillRoundedRect(image, 4, 2, 20, 2, 1, on ? kLime : kSlate);
  const float cx = on ? 20.0f : 8.0f;
  fillDisc(image, cx, 8.0f, 6.0f, kInk);
  fillDisc(image, cx, 8.0f, 5.0f, kSteel);
  fillDisc(image, cx - 0.5f, 7.5f, 4.0f, kSilver);
  fillDisc(image, cx - 2.0f, 6.0f, 1.2f, kWhite);
  return image;
}

}  // namespace

std::vector<Sprite> interface() {
  std::vector<Sprite> out;
  out.push_back(still("ui.panel", panel()));
  out.push_back(still("ui.button", button()));
  out.push_back(still("ui.button.pressed", buttonPressed()));
  out.push_back(still("ui.button.disabled", buttonDisabled()));
  out.push_back(still("ui.slider.track", sliderTrack()));
  out.push_back(still("ui.slider.fill", sliderFill()));
  out.push_back(still("ui.slider.knob", buildImage("ui.slider.knob", kKnob, gamePalette())));
  out.push_back(still("ui.toggle.on", toggle(true)));
  out.push_back(still("ui.toggle.off", toggle(false)));
  out.push_back(still("ui.coin", buildImage("ui.coin", kCoin, gamePalette())));
  out.push_back(still("ui.star", buildImage("ui.star", symbol::kStar, gamePalette())));
  out.push_back(still("ui.lock", buildImage("ui.lock", kLock, gamePalette())));
  return out;
}

}  // namespace art::family
