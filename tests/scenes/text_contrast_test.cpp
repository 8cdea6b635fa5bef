// Every label on every screen against what it is drawn on: the face of its button, the panel
// behind it, or the screen's backdrop. Text must reach a contrast of 4.5:1 (relative luminance,
// as the web's accessibility guidelines measure it) so it reads on a phone in daylight.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "art/sprite_catalogue.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/world/camera.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "harness/screen_tour.h"

namespace {

using engine::Color;

double channel(std::uint8_t v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Color c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }

double contrast(Color a, Color b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(TextContrast, TheFormulaGivesTheKnownRatios) {
  EXPECT_NEAR(contrast({0, 0, 0, 255}, {255, 255, 255, 255}), 21.0, 1e-9);
  EXPECT_NEAR(contrast({119, 119, 119, 255}, {255, 255, 255, 255}), 4.48, 0.01);
  EXPECT_NEAR(contrast({40, 40, 40, 255}, {40, 40, 40, 255}), 1.0, 1e-9);
}

// The colour in the middle of a picture of the game's art, where a caption sits; none for a
// picture the art does not have.
std::optional<Color> middleOf(const std::string& image) {
  for (const art::Sprite& s : art::allSprites()) {
    if (s.name != image || s.frames.empty()) continue;
    const engine::Image& f = s.frames[0];
    const engine::Rgba p = f.at(f.width / 2, f.height / 2);
    return Color{p.r, p.g, p.b, p.a};
  }
  return std::nullopt;
}

Color lookColour(const engine::UiLook& look, Color tint) {
  return engine::multiply(middleOf(look.image).value_or(look.fallback), tint);
}

// What the label is drawn on: the nearest button or picture above it, else the screen's backdrop.
std::optional<Color> behind(const engine::Object& label) {
  for (const engine::Object* o = label.parent(); o; o = o->parent()) {
    if (const auto* button = o->get<engine::UiButton>())
      return lookColour(button->interactable ? button->normalLook : button->disabledLook, button->color);
    if (const auto* image = o->get<engine::UiImage>()) return lookColour(image->look, image->color);
    if (o->get<engine::Canvas>()) {
      // A screen's backdrop, or the advertisement's over the whole screen.
      for (const char* name : {"Background", "AdBackdrop"})
        if (const engine::Object* backdrop = o->findChild(name))
          if (const auto* image = backdrop->get<engine::UiImage>()) return lookColour(image->look, image->color);
      if (const engine::Camera* camera = engine::Camera::current(label.world())) return camera->background;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

TEST(TextContrast, EveryLabelOfEveryScreenReadsAgainstWhatItStandsOn) {
  int checked = 0;
  testing_support::tourScreens({1920, 1080}, "EN", [&](testing_support::Harness& h, const testing_support::TourStop&) {
    std::function<void(const engine::Object&)> walk = [&](const engine::Object& o) {
      if (!o.activeInHierarchy()) return;
      const auto* label = o.get<engine::UiLabel>();
      if (label && label->text.find_first_not_of(' ') != std::string::npos) {
        const std::optional<Color> back = behind(o);
        ASSERT_TRUE(back.has_value()) << o.name() << " \"" << label->text << "\" stands on nothing known";
        ++checked;
        const Color c = label->color;
        EXPECT_GE(contrast(c, *back), 4.5)
            << o.parent()->name() << "/" << o.name() << " \"" << label->text << "\": text " << int(c.r) << ","
            << int(c.g) << "," << int(c.b) << " on " << int(back->r) << "," << int(back->g) << "," << int(back->b);
      }
      for (const engine::Object* child : o.children()) walk(*child);
    };
    for (const engine::Object* root : h.world().roots()) walk(*root);
  });
  EXPECT_GT(checked, 0);
}

}  // namespace
