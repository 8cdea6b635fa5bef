// The interface dump and the lookups that replays use to click a control by caption or name.
#include <gtest/gtest.h>

#include "engine/scripts/ui_dump.h"
#include "ui_test_support.h"

using engine::Vec2;

namespace {

/// A small menu: a title, a usable and an unusable button, a toggle, a slider and a hidden
/// panel with a button, on a screen at half the reference size.
struct Menu {
  // The canvas matches width by default, so everything below lands at 960 / 1920 = 0.5 of its
  // reference position and size.
  UiScreen s{{960, 540}};
  // These point into the world inside `s` and are not owned here, so they are good only while the
  // menu lives.
  engine::UiButton* play = nullptr;
  engine::UiButton* shop = nullptr;
  engine::UiToggle* vibrate = nullptr;
  engine::UiButton* hiddenOk = nullptr;

  Menu() {
    // Pinned by its top centre: x is (960 - 800 / 2) * 0.5 = 280 and y is 40 * 0.5 = 20 on screen.
    s.h.world().create("Title", s.canvasObject).add<engine::UiRect>().pinAt({0.5f, 0}, {0, 40}, {800, 120});
    // The tab and newline are deliberate: the dump uses both as separators, so it has to write
    // them escaped.
    s.canvasObject->findChild("Title")->add<engine::UiLabel>().text = "TANK\tWAVES\n2";
    play = &s.button("Play", {100, 200}, {300, 100});
    s.caption(play->object(), "PLAY");
    shop = &s.button("Shop", {100, 320}, {300, 100});
    s.caption(shop->object(), "SHOP");
    shop->interactable = false;
    // Odd sizes give 150.5 by 40.5 pixels, which the dump must round to 151 by 41.
    vibrate = &s.element("Vibrate", {100, 440}, {301, 81}).add<engine::UiToggle>();
    vibrate->setIsOnWithoutNotify(true);
    s.caption(vibrate->object(), "ON");
    auto& volume = s.element("Volume", {500, 200}, {600, 50}).add<engine::UiSlider>();
    volume.setValueWithoutNotify(0.125f);
    // With only an image, the panel gets no row of its own in the dump, yet its name stays in its
    // children's paths.
    auto& panel = s.element("Panel", {0, 0}, {1920, 1080});
    panel.add<engine::UiImage>();
    hiddenOk = &s.button("Ok", {0, 0}, {200, 100}, &panel);
    s.caption(hiddenOk->object(), "PLAY");
    panel.setActive(false);
  }
};

}  // namespace

TEST(UiDump, ListsLabelsAndControlsDepthFirstWithTheirScreenRectangles) {
  Menu m;
  // Columns are path, kind, active, usable, x, y, width, height and content. Hidden elements are
  // still listed, with active 0, and a label under an unusable button keeps usable 1.
  EXPECT_EQ(engine::formatUiDump(m.s.h.world()),
            "Canvas/Title\tlabel\t1\t1\t280\t20\t400\t60\tTANK\\tWAVES\\n2\n"
            "Canvas/Play\tbutton\t1\t1\t50\t100\t150\t50\tPLAY\n"
            "Canvas/Play/PlayLabel\tlabel\t1\t1\t50\t100\t150\t50\tPLAY\n"
            "Canvas/Shop\tbutton\t1\t0\t50\t160\t150\t50\tSHOP\n"
            "Canvas/Shop/ShopLabel\tlabel\t1\t1\t50\t160\t150\t50\tSHOP\n"
            "Canvas/Vibrate\ttoggle\t1\t1\t50\t220\t151\t41\t1 ON\n"
            "Canvas/Vibrate/VibrateLabel\tlabel\t1\t1\t50\t220\t151\t41\tON\n"
            "Canvas/Volume\tslider\t1\t1\t250\t100\t300\t25\t0.125\n"
            "Canvas/Panel/Ok\tbutton\t0\t1\t0\t0\t100\t50\tPLAY\n"
            "Canvas/Panel/Ok/OkLabel\tlabel\t0\t1\t0\t0\t100\t50\tPLAY\n");
}

TEST(UiDump, FindsTheFirstActiveUsableControlByCaptionOrName) {
  Menu m;
  const engine::World& w = m.s.h.world();
  auto play = engine::findControlByCaption(w, "PLAY");
  ASSERT_TRUE(play);
  EXPECT_EQ(play->object, &m.play->object()) << "the hidden PLAY button is skipped";
  // Play covers (50, 100) to (200, 150) in screen pixels, so the centre can go straight to `tap`.
  EXPECT_EQ(play->centre, (Vec2{125, 125}));
  EXPECT_FALSE(engine::findControlByCaption(w, "SHOP")) << "unusable";
  // Part of a caption is not a match.
  EXPECT_FALSE(engine::findControlByCaption(w, "PLA"));
  EXPECT_FALSE(engine::findControlByCaption(w, "TANK\tWAVES\n2")) << "a plain label is no control";
  auto vibrate = engine::findControlByName(w, "Vibrate");
  ASSERT_TRUE(vibrate);
  EXPECT_EQ(vibrate->object, &m.vibrate->object());
  // Ok itself was never deactivated; its inactive parent panel is enough to rule it out.
  EXPECT_FALSE(engine::findControlByName(w, "Ok"));
  EXPECT_FALSE(engine::findControlByName(w, "Volume")) << "sliders are not clicked by name";

  // A click at the centre found by caption reaches that control.
  Calls clicks;
  // The listener keeps a pointer to `clicks`, so Play must not be clicked after `clicks` is gone.
  m.play->onClick.push_back(clicks.listener());
  m.s.tap(play->centre);
  EXPECT_EQ(clicks.n, 1);
  m.s.tap(vibrate->centre);
  EXPECT_FALSE(m.vibrate->isOn()) << "a click flips a toggle";
}
