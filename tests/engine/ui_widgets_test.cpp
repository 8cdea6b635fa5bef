// What the widgets draw, and their values: looks by state, missing pictures, labels, images,
// toggles and sliders.
#include <gtest/gtest.h>

#include "ui_test_support.h"

using engine::DrawCommand;
using engine::Vec2;

namespace {

// Keeps a copy of the latest frame's draw commands, in sorted order. The callback captures `this`
// and takes the engine's `onDraw` slot, so a Drawn has to stay in place and outlive every later
// step of its screen.
struct Drawn {
  std::vector<DrawCommand> commands;
  explicit Drawn(UiScreen& s) {
    s.h.engine().onDraw = [this](const engine::DrawList& list) {
      // Emptied per frame, so the size checks count one frame's commands and not a running total.
      commands.clear();
      for (const DrawCommand* c : list.sorted()) commands.push_back(*c);
    };
  }
};

// Registers a one-frame picture under `name`, the key by which a widget's look finds it. The size
// matters only where proportions are kept.
engine::ImageId addClip(UiScreen& s, const std::string& name, int w = 8, int h = 8) {
  engine::ImageClip clip;
  clip.name = name;
  clip.frames.emplace_back(w, h);
  return s.h.engine().images().add(std::move(clip));
}

}  // namespace

TEST(UiWidgets, ButtonShowsTheLookOfItsStateAndFillsWhenThePictureIsMissing) {
  UiScreen s;
  Drawn d(s);
  auto& button = s.button("b", {100, 100});
  s.h.step();
  ASSERT_EQ(d.commands.size(), 1u);
  EXPECT_EQ(d.commands[0].kind, DrawCommand::Kind::Fill) << "no art yet: a plain rectangle";
  EXPECT_EQ(d.commands[0].tint, button.normalLook.fallback);
  EXPECT_EQ(d.commands[0].dest, (engine::RectF{100, 100, 200, 100}));

  // Added after the button has already drawn its fallback: the next draw must pick the pictures up
  // by name.
  engine::ImageId normal = addClip(s, "ui.button");
  engine::ImageId pressed = addClip(s, "ui.button.pressed");
  struct Case {
    bool usable, held;
    engine::ImageId image;
    engine::Color tint;
  };
  engine::Color white{255, 255, 255, 255};
  // No "ui.button.disabled" clip: the normal picture, tinted for the state.
  const Case cases[] = {
      {true, false, normal, white}, {true, true, pressed, white}, {false, false, normal, {160, 160, 160, 160}}};
  for (const Case& c : cases) {
    button.interactable = c.usable;
    // The point lies inside the button (100 to 300 across, 100 to 200 down), and the press must
    // show in the very next frame drawn.
    if (c.held) s.input().touchDown(0, {150, 150});
    s.h.step();
    ASSERT_EQ(d.commands.size(), 1u);
    EXPECT_EQ(d.commands[0].kind, DrawCommand::Kind::Image);
    EXPECT_EQ(d.commands[0].image, c.image) << "usable " << c.usable << " held " << c.held;
    EXPECT_EQ(d.commands[0].tint, c.tint);
    // Let go and step once, so the next case starts from a button that is not held.
    if (c.held) {
      s.input().touchUp(0);
      s.h.step();
    }
  }
}

TEST(UiWidgets, LabelDrawsItsCurrentTextAtTheScaledSizeOverTheControl) {
  // Both sides are halved, so the scale is 0.5 whichever side the canvas follows: font 40 becomes
  // 20, and 200 × 100 at (100, 100) becomes 100 × 50 at (50, 50).
  UiScreen s({960, 540});  // half the reference resolution
  Drawn d(s);
  auto& button = s.button("b", {100, 100});
  auto& label = s.caption(button.object(), "PLAY");
  label.fontSize = 40;
  label.color = {255, 0, 0, 255};
  label.font = 2;
  label.hAlign = engine::HAlign::Left;
  label.wrap = true;
  s.h.step();
  ASSERT_EQ(d.commands.size(), 2u);
  // Refers into `commands`, which the next step clears and refills, so later checks index the
  // vector afresh.
  const DrawCommand& text = d.commands[1];
  EXPECT_EQ(text.kind, DrawCommand::Kind::Text) << "the caption draws after its button";
  EXPECT_EQ(text.text, "PLAY");
  EXPECT_FLOAT_EQ(text.fontSize, 20);
  EXPECT_EQ(text.dest, (engine::RectF{50, 50, 100, 50}));
  EXPECT_EQ(text.tint, label.color);
  EXPECT_EQ(text.font, 2);
  EXPECT_EQ(text.hAlign, engine::HAlign::Left);
  EXPECT_TRUE(text.wrap);

  label.text = "ИГРАТЬ";  // read at every draw
  s.h.step();
  EXPECT_EQ(d.commands[1].text, "ИГРАТЬ");
  label.text.clear();
  s.h.step();
  EXPECT_EQ(d.commands.size(), 1u) << "an empty label draws nothing";
}

TEST(UiWidgets, ImageStretchesOrKeepsItsProportions) {
  UiScreen s;
  Drawn d(s);
  auto& image = s.element("icon", {0, 0}, {100, 100}).add<engine::UiImage>();
  s.h.step();
  ASSERT_EQ(d.commands.size(), 1u);
  EXPECT_EQ(d.commands[0].kind, DrawCommand::Kind::Fill) << "no \"ui.panel\" clip yet";

  engine::ImageId wide = addClip(s, "wide", 20, 10);
  image.imageId = wide;
  image.color = {10, 20, 30, 40};
  s.h.step();
  EXPECT_EQ(d.commands[0].image, wide);
  EXPECT_EQ(d.commands[0].dest, (engine::RectF{0, 0, 100, 100}));
  EXPECT_EQ(d.commands[0].tint, image.color);
  // A 20 × 10 picture in a 100 × 100 box grows by min(100 / 20, 100 / 10) = 5 to 100 × 50, centred
  // with (100 - 50) / 2 = 25 above it.
  image.preserveAspect = true;
  s.h.step();
  EXPECT_EQ(d.commands[0].dest, (engine::RectF{0, 25, 100, 50}));

  // An id that is set wins over the look's name, so it has to be cleared before the name counts.
  image.imageId = engine::kNoImage;
  image.look.image = "ui.panel";
  engine::ImageId panel = addClip(s, "ui.panel");
  s.h.step();
  EXPECT_EQ(d.commands[0].image, panel) << "by name when no id is set";
}

TEST(UiWidgets, ToggleDrawsItsOnOrOffLookInItsBox) {
  UiScreen s;
  Drawn d(s);
  auto& toggle = s.element("t", {0, 0}, {400, 100}).add<engine::UiToggle>();
  engine::ImageId on = addClip(s, "ui.toggle.on");
  engine::ImageId off = addClip(s, "ui.toggle.off");
  s.h.step();
  EXPECT_EQ(d.commands.at(0).image, off);
  // With `boxSize` left alone the look covers the whole element.
  EXPECT_EQ(d.commands[0].dest, (engine::RectF{0, 0, 400, 100}));
  toggle.setIsOnWithoutNotify(true);
  // A box of 60 sits at the left edge, centred in the height: (100 - 60) / 2 = 20.
  toggle.boxSize = 60;
  s.h.step();
  EXPECT_EQ(d.commands.at(0).image, on);
  EXPECT_EQ(d.commands[0].dest, (engine::RectF{0, 20, 60, 60}));
}

TEST(UiWidgets, ToggleAndSliderTellTheirListenersOfChangesOnly) {
  UiScreen s;
  auto& toggle = s.element("t", {0, 0}, {100, 100}).add<engine::UiToggle>();
  std::vector<bool> heard;
  toggle.onValueChanged.emplace_back([&](bool on) { heard.push_back(on); });
  toggle.setIsOn(true);
  toggle.setIsOn(true);
  // Changes the value silently, so the next `setIsOn(true)` is a real change and is heard; the
  // repeated one above is not.
  toggle.setIsOnWithoutNotify(false);
  toggle.setIsOn(true);
  EXPECT_EQ(heard, (std::vector<bool>{true, true}));

  auto& slider = s.element("s", {0, 200}, {500, 50}).add<engine::UiSlider>();
  std::vector<float> values;
  slider.onValueChanged.emplace_back([&](float v) { values.push_back(v); });
  struct Case {
    float set, expected;
  };
  const Case cases[] = {{0.25f, 0.25f}, {0.25f, 0.25f}, {3, 1}, {-1, 0}};
  for (const Case& c : cases) {
    slider.setValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.set;
  }
  // Four sets, three calls: the second 0.25 changes nothing, while 3 and -1 are heard as the
  // clamped 1 and 0.
  EXPECT_EQ(values, (std::vector<float>{0.25f, 1, 0}));

  slider.minValue = 0;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  // Rounds to 4, which is 0.4 of the range 0 to 10. The knob is as wide as the slider is high,
  // leaving 500 - 50 = 450 to travel, so its left edge is at 0.4 * 450 = 180.
  slider.setValue(3.6f);
  EXPECT_FLOAT_EQ(slider.value(), 4);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.4f);
  // The knob (50 × 50) travels over 450 pixels.
  EXPECT_EQ(slider.knobRect(), (engine::RectF{180, 200, 50, 50}));
}
