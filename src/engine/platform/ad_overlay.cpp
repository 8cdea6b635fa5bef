/*
 * Shows an advertisement as a tree of interface objects in the engine's world. begin resets the
 * timers and builds the tree, frame counts down in real time and brings up the skip and close
 * buttons, and close takes the tree down and reports the result through finish. Buttons and keys
 * both end in close. The raw pointers to the label and buttons are usable only while root_ still
 * refers to a living object.
 */
#include "engine/platform/ad_overlay.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_canvas_scaler.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"

namespace engine {

namespace {

// Above every layout of the game.
constexpr int kOverlaySortOrder = 100000;
constexpr Color kBackdrop{8, 8, 14, 245};
constexpr Color kFrame{36, 40, 60, 255};
constexpr Color kText{255, 244, 214, 255};
constexpr Color kHeadline{255, 196, 57, 255};
// Skip and close: at least 48 logical pixels each way on the smallest phones, either way up (the
// canvas is 1350 reference pixels across a 390-pixel-wide upright screen).
constexpr Vec2 kButtonSize{300, 170};
// The panel's lower edge is at -40 + 350 = 310 and the buttons' upper edge at 420 - 85 = 335,
// which leaves 25 units between them.
constexpr float kButtonsY = 420;      // down from the middle, under the panel
// The buttons' inner edges are at 320 - 150 = 170, clear of the countdown, which reaches 100 from
// the middle.
constexpr float kButtonsApart = 320;  // each one's centre from the middle

Object& pinned(World& world, Object& parent, const char* name, Vec2 offset, Vec2 size) {
  Object& o = world.create(name, &parent);
  o.add<UiRect>().pinAt({0.5f, 0.5f}, offset, size);
  return o;
}

UiLabel& label(Object& o, const std::string& text, float size, Color color, FontId font) {
  auto& l = o.add<UiLabel>();
  l.text = text;
  l.fontSize = size;
  l.color = color;
  l.font = font;
  return l;
}

UiButton& button(World& world, Object& parent, const char* name, const std::string& caption, Vec2 offset, FontId font) {
  Object& o = pinned(world, parent, name, offset, kButtonSize);
  auto& b = o.add<UiButton>();
  Object& text = world.create("Label", &o);
  text.add<UiRect>().fillParent(8);
  label(text, caption, 56, kText, font);
  // Starts hidden; frame() switches it on when its time comes.
  o.setActive(false);
  return b;
}

}  // namespace

// The button handlers hold this object's address, so the overlay must not stay in the world after
// it.
OverlayAdvertisements::~OverlayAdvertisements() {
  if (Object* root = root_.get()) root->remove();
}

// The first cap that names the placement decides; without a cap or an earlier showing the answer
// is 0. With a cap of 60 s, shown at 100 and asked at 130, it gives 30.
float OverlayAdvertisements::secondsUntilAvailable(const std::string& placement) const {
  auto shown = shownAt_.find(placement);
  if (shown == shownAt_.end() || !engine_) return 0;
  for (const Look::Cap& cap : look_.caps) {
    if (cap.placement != placement) continue;
    const double left = shown->second + cap.everySeconds - engine_->time().realNow();
    return left > 0 ? static_cast<float>(left) : 0.0f;
  }
  return 0;
}

void OverlayAdvertisements::begin(const std::string& placement) {
  for (const Look::Cap& cap : look_.caps)
    if (cap.placement == placement) shownAt_[placement] = engine_->time().realNow();
  skippable_ = placement == look_.skippable;
  left_ = look_.seconds;
  elapsed_ = 0;
  // No real second is -1, so the first frame always writes the countdown.
  shownSecond_ = -1;
  build();
}

void OverlayAdvertisements::build() {
  World& world = engine_->world();
  Object& root = world.create("AdOverlay");
  root.keepAcrossLoads();
  root.add<Canvas>().sortOrder = kOverlaySortOrder;
  auto& scaler = root.add<CanvasScaler>();
  scaler.referenceResolution = {1920, 1080};
  scaler.matchWidthOrHeight = 1;
  // 1080 * 1.25 gives a width of 1350 units, so the 1100 wide panel keeps 125 on each side.
  scaler.minimumAspect = 1.25f;  // whole on a phone held upright
  root.add<UiRect>().fillParent();

  // The backdrop takes every pointer, so nothing under the advertisement can be pressed.
  Object& backdrop = world.create("AdBackdrop", &root);
  backdrop.add<UiRect>().fillParent();
  auto& shade = backdrop.add<UiImage>();
  shade.look = {"", kBackdrop};

  Object& panel = pinned(world, root, "AdPanel", {0, -40}, {1100, 700});
  panel.add<UiImage>().look = {"ui.panel", kFrame};
  // The panel and picture let pointers through to the backdrop, which takes them.
  panel.get<UiImage>()->raycastTarget = false;
  if (!look_.picture.empty()) {
    Object& picture = pinned(world, panel, "AdPicture", {0, -80}, {320, 320});
    auto& image = picture.add<UiImage>();
    image.look.image = look_.picture;
    image.preserveAspect = true;
    image.raycastTarget = false;
  }
  label(pinned(world, panel, "AdHeadline", {0, 190}, {1000, 130}), look_.headline, 110, kHeadline, look_.font);
  countdown_ = &label(pinned(world, root, "AdCountdown", {0, kButtonsY}, {200, 100}), "", 72, kText, look_.font);
  // Symbols rather than words: the panel speaks every language.
  skip_ = &button(world, root, "AdSkip", ">>", {-kButtonsApart, kButtonsY}, look_.font);
  close_ = &button(world, root, "AdClose", "X", {kButtonsApart, kButtonsY}, look_.font);
  skip_->onClick.emplace_back([this] { close(Result::Skipped); });
  close_->onClick.emplace_back([this] { close(Result::Finished); });
  root_ = &root;
}

void OverlayAdvertisements::frame() {
  // If the root is gone, the label and button pointers below would dangle.
  if (!showing() || !root_) return;
  // Unscaled time, so the countdown also runs while the time scale is 0.
  const float dt = engine_->time().unscaledDelta();
  elapsed_ += dt;
  left_ = std::max(0.0f, left_ - dt);

  // Rounded up: 4.2 s left shows 5, and the text goes blank only at 0. It is rewritten only when
  // the number changes.
  const int second = static_cast<int>(std::ceil(left_));
  if (second != shownSecond_) {
    shownSecond_ = second;
    countdown_->text = second > 0 ? std::to_string(second) : "";
  }
  if (skippable_ && left_ > 0 && elapsed_ >= look_.skipAfterSeconds) skip_->object().setActive(true);
  if (left_ <= 0) {
    // Close replaces skip once the time is up, so the two are not shown together.
    skip_->object().setActive(false);
    close_->object().setActive(true);
  }

  Input& input = engine_->input();
  // A key works only while its button is visible, so Escape can't skip early. The buttons were
  // updated above, so a key counts in the very frame its button appears.
  if (input.pressedThroughBlock("escape") && skip_->object().activeInHierarchy()) {
    close(Result::Skipped);
  } else if ((input.pressedThroughBlock("return") || input.pressedThroughBlock("space")) &&
             close_->object().activeInHierarchy()) {
    close(Result::Finished);
  }
}

void OverlayAdvertisements::close(Result result) {
  if (!showing()) return;
  if (Object* root = root_.get()) root->remove();
  // The pointers are cleared before finish(), so nothing it leads to can meet objects already
  // marked for removal through them.
  root_ = {};
  countdown_ = nullptr;
  skip_ = close_ = nullptr;
  finish(result);
}

}  // namespace engine
