/*
 * Assembles the screens' widgets from engine components. Most builders start from element(), which
 * creates a child pinned by its centre, and then add an image, label, button, slider or toggle to
 * it; the button variants share one private helper that wires up the click sound. Captions are
 * separate child objects, so they have a rect of their own inside the control. Text comes either
 * from a component given a text index or from a string set here. The objects belong to the world,
 * and callers receive references for further set-up.
 */
#include "scenes/ui_builder.h"

#include <algorithm>

#include "actors/standalone_multi_touch_input_module.h"
#include "battle/play_on_destroy.h"
#include "engine/platform/sound_player.h"
#include "engine/ui/pointer_event_system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_scaler.h"
#include "engine/ui/ui_focus_navigator.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_toggle.h"
#include "scenes/game_fonts.h"
#include "settings/click_button.h"
#include "text/load_language_text.h"
#include "text/load_text.h"
#include "text/text_library.h"

namespace scenes::ui {

using engine::Object;
using engine::Vec2;
using engine::World;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

// A caption that fills its control.
engine::UiLabel& caption(World& world, Object& control) {
  // Only the colour is set here; the caller supplies the text, either through a text component or
  // directly on the label.
  Object& o = world.create("Label", &control);
  o.add<engine::UiRect>().fillParent(kWidgets.captionInset);
  auto& label = o.add<engine::UiLabel>();
  label.color = kText;
  return label;
}

}  // namespace

engine::Canvas& fitCanvas(Object& o) {
  auto& canvas = o.add<engine::Canvas>();
  auto& scaler = o.add<engine::CanvasScaler>();
  scaler.referenceResolution = kWidgets.referenceResolution;
  scaler.matchWidthOrHeight = 1;  // keep the layout's height: wide phones get room at the sides
  scaler.minimumAspect = kWidgets.narrowestAspect;
  scaler.uprightResolution = kWidgets.uprightResolution;
  o.add<engine::UiRect>().fillParent();
  return canvas;
}

Object& canvas(World& world) {
  Object& o = world.create("Canvas");
  fitCanvas(o);
  return o;
}

engine::FocusNavigator& eventSystem(World& world) {
  auto& events = world.create("EventSystem").add<engine::PointerEventSystem>();
  events.setInputModule(std::make_unique<actors::StandaloneMultiTouchInputModule>());
  // The navigator sits on the same object as the event system, so both are reached through one
  // object.
  return events.object().add<engine::FocusNavigator>();
}

Object& upright(Object& o, Vec2 centre, Vec2 size) { return upright(o, kCentre, centre, size); }

Object& upright(Object& o, Vec2 point, Vec2 offset, Vec2 size) {
  // The object must already have a UiRect, as everything made by element() does; the pointer is
  // not checked. The sideways placement is set separately, by pinAt.
  o.get<engine::UiRect>()->pinUpright(nullptr, point, offset, size);
  return o;
}

Object& element(World& world, Object& parent, const std::string& name, Vec2 centre, Vec2 size) {
  Object& o = world.create(name, &parent);
  o.add<engine::UiRect>().pinAt(kCentre, centre, size);
  return o;
}

Object& bannerStrip(World& world, Object& parent, const std::string& name, float centreY, float height,
                    engine::Color color) {
  Object& strip = world.create(name, &parent);
  auto& rect = strip.add<engine::UiRect>();
  // The anchors span the parent from edge to edge and the size counts on top of that span, so a
  // width of 0 means exactly the parent's width at any screen shape. Vertically both anchors are
  // at the middle, so the height is taken as given.
  rect.anchorMin = {0, 0.5f};
  rect.anchorMax = {1, 0.5f};
  rect.position = {0, centreY};
  rect.size = {0, height};
  strip.add<engine::UiImage>().look = {"", color};
  return strip;
}

Object& panel(World& world, Object& parent, const std::string& name, Vec2 centre, Vec2 size) {
  Object& o = element(world, parent, name, centre, size);
  o.add<engine::UiImage>().look.image = "ui.panel";
  return o;
}

engine::UiLabel& textLabel(World& world, Object& parent, const std::string& name, int textIndex, Vec2 centre, Vec2 size,
                           int enSize, int uaSize, engine::Color color) {
  Object& o = element(world, parent, name, centre, size);
  auto& label = o.add<engine::UiLabel>();
  label.color = color;
  // The label is left without text here; this component receives the text index and the two font
  // sizes, so a size set on the label by hand would compete with it.
  o.add<text::LoadLanguge_Text>(textIndex, enSize, uaSize);
  return label;
}

engine::UiLabel& fixedLabel(World& world, Object& parent, const std::string& name, const std::string& text, Vec2 centre,
                            Vec2 size, int enSize, int uaSize, engine::Color color) {
  Object& o = element(world, parent, name, centre, size);
  auto& label = o.add<engine::UiLabel>();
  label.text = text;
  label.color = color;
  o.add<text::Load_Text>(enSize, uaSize);
  return label;
}

engine::UiLabel& logo(World& world, Object& parent, Vec2 centre, Vec2 size, int fontSize) {
  Object& o = element(world, parent, "Title", centre, size);
  auto& label = o.add<engine::UiLabel>();
  label.text = "TANK WAVES";
  label.color = kTitle;
  // The font is fixed here and no text component is added, which is what keeps the logo
  // independent of the language.
  label.font = gameFonts().latin;
  label.fontSize = static_cast<float>(fontSize);
  return label;
}

namespace {
engine::UiButton& button(World& world, Object& parent, const std::string& name, Vec2 centre, Vec2 size,
                         std::function<void()> onClick) {
  Object& o = element(world, parent, name, centre, size);
  auto& b = o.add<engine::UiButton>();
  auto& click = o.add<settings::ClickButton>(clickSound());
  // Registered before the caller's handler so that the sound comes first. The lambda refers to the
  // ClickButton on the same object, which therefore has to stay there as long as the button can be
  // clicked.
  b.onClick.emplace_back([&click] { click.PlaySound(); });
  // An empty onClick is left out, since calling an empty std::function throws; such a button only
  // makes its sound until a handler is added.
  if (onClick) b.onClick.push_back(std::move(onClick));
  return b;
}
}  // namespace

engine::UiButton& textButton(World& world, Object& parent, const std::string& name, int textIndex, Vec2 centre,
                             Vec2 size, std::function<void()> onClick, int enSize, int uaSize) {
  auto& b = button(world, parent, name, centre, size, std::move(onClick));
  engine::UiLabel& label = caption(world, b.object());
  label.object().add<text::LoadLanguge_Text>(textIndex, enSize, uaSize);
  return b;
}

engine::UiButton& symbolButton(World& world, Object& parent, const std::string& name, const std::string& text,
                               Vec2 centre, Vec2 size, std::function<void()> onClick) {
  auto& b = button(world, parent, name, centre, size, std::move(onClick));
  engine::UiLabel& label = caption(world, b.object());
  label.text = text;
  // There is no text component to choose a size for a symbol, so it is set directly.
  label.fontSize = static_cast<float>(kWidgets.symbolTextSize);
  return b;
}

engine::UiSlider& slider(World& world, Object& parent, const std::string& name, Vec2 centre, Vec2 size) {
  Object& o = element(world, parent, name, centre, size);
  return o.add<engine::UiSlider>();
}

engine::UiToggle& textToggle(World& world, Object& parent, const std::string& name, int textIndex, Vec2 centre,
                             Vec2 size) {
  Object& o = element(world, parent, name, centre, size);
  auto& toggle = o.add<engine::UiToggle>();
  // The box is square and never taller than its control: a height of 120 gives 96, a height of 60
  // gives 60.
  const float box = std::min(size.y, kWidgets.toggleBox);
  toggle.boxSize = box;
  Object& l = world.create("Label", &o);
  // The caption sits right of the box.
  auto& rect = l.add<engine::UiRect>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  // The caption stretches with the control, so its offset and width are both corrected for the
  // box. For a control 400 wide with a box of 96, the centre moves right by 48 + 8 = 56 and the
  // width becomes 400 - 112 = 288: the caption starts 112 from the control's left edge and ends at
  // its right edge.
  rect.position = {box * 0.5f + kWidgets.toggleCaptionGap, 0};
  rect.size = {-(box + 2 * kWidgets.toggleCaptionGap), 0};
  auto& label = l.add<engine::UiLabel>();
  label.color = kText;
  label.hAlign = engine::HAlign::Left;
  l.add<text::LoadLanguge_Text>(textIndex, kWidgets.toggleTextSize, kWidgets.toggleTextSizeOther);
  return toggle;
}

Object& picture(World& world, Object& parent, const std::string& name, const std::string& image, Vec2 centre,
                Vec2 size) {
  Object& o = element(world, parent, name, centre, size);
  auto& img = o.add<engine::UiImage>();
  img.look.image = image;
  // Pictures are decoration, so they must not catch presses meant for a control they overlap.
  img.raycastTarget = false;
  return o;
}

engine::TemplateRef clickSound() {
  // Made once, on the first call, and shared by all buttons; each caller gets a reference to the
  // same template rather than building its own.
  static const engine::TemplateRef click = engine::makeTemplate("Click", [](Object& o) {
    o.add<engine::SoundPlayer>("click");
    o.add<battle::PlayOnDestroy>();
  });
  return click;
}

}  // namespace scenes::ui
