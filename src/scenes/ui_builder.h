#pragma once
// Building blocks of the screens' layouts, in reference pixels of a 1920 x 1080 canvas.
// Positions are the centres of the elements relative to the canvas centre unless said otherwise.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/platform/draw_list.h"
#include "engine/world/world.h"

namespace engine {
class Canvas;
class FocusNavigator;
class UiButton;
class UiLabel;
class UiSlider;
class UiToggle;
}  // namespace engine

namespace scenes::ui {

inline constexpr engine::Color kText{255, 244, 214, 255};
inline constexpr engine::Color kTitle{255, 196, 57, 255};
inline constexpr engine::Color kDim{140, 140, 160, 255};
inline constexpr engine::Color kBackdrop{14, 14, 20, 255};  // behind every menu screen

/// The widgets' own measures, reference pixels.
struct WidgetLayout {
  engine::Vec2 referenceResolution{1920.0f, 1080.0f};  // the canvas every layout is designed for
  // Screens taller than wide (a phone held upright) lay out in this one instead: each element at
  // its upright place where it has one (UiRect::upright), else where it stands sideways.
  engine::Vec2 uprightResolution{1080.0f, 1920.0f};
  float captionInset = 8.0f;      // a caption inside its control, each side
  float toggleCaptionGap = 8.0f;  // between a toggle's box and its caption
  // The narrowest sideways shape (5:4) the layouts fill; on a narrower one (up to square) the
  // whole layout shrinks to fit across.
  float narrowestAspect = 1.25f;
  int toggleTextSize = 40, toggleTextSizeOther = 34;
  float toggleBox = 96.0f;  // a toggle's box at most, however tall its control
  int symbolTextSize = 56;  // "<", ">" and the slot numbers
};

inline constexpr WidgetLayout kWidgets{};

/// The screen's canvas with its scaler; everything else goes under it.
/// Makes `o` a screen-filling canvas scaled from the layouts' reference resolution (the set-up
/// of every canvas of the game, overlays included); returns its canvas.
engine::Canvas& fitCanvas(engine::Object& o);
engine::Object& canvas(engine::World& world);
/// The event system with the game's multi-touch input module and the keyboard focus.
engine::FocusNavigator& eventSystem(engine::World& world);

/// Gives `o` an upright placement: its centre at `centre` from its parent's centre, with `size`.
engine::Object& upright(engine::Object& o, engine::Vec2 centre, engine::Vec2 size);
/// The same pinned to a point of its parent (0 to 1 each way), as UiRect::pinAt does.
engine::Object& upright(engine::Object& o, engine::Vec2 point, engine::Vec2 offset, engine::Vec2 size);

/// An empty element pinned at `centre` (from the canvas centre) with `size`.
engine::Object& element(engine::World& world, engine::Object& parent, const std::string& name, engine::Vec2 centre,
                        engine::Vec2 size);
/// A strip of `color` across the whole width, `height` high, its middle `centreY` below the
/// canvas's middle: the banner over a battle the game plays by itself (the demo, a watched run).
engine::Object& bannerStrip(engine::World& world, engine::Object& parent, const std::string& name, float centreY,
                            float height, engine::Color color);
/// A panel picture behind a group of controls.
engine::Object& panel(engine::World& world, engine::Object& parent, const std::string& name, engine::Vec2 centre,
                      engine::Vec2 size);
/// A label showing text index `textIndex` in the current language.
engine::UiLabel& textLabel(engine::World& world, engine::Object& parent, const std::string& name, int textIndex,
                           engine::Vec2 centre, engine::Vec2 size, int enSize, int uaSize, engine::Color color = kText);
/// A label with fixed text (or text set by code), in the current language's font.
engine::UiLabel& fixedLabel(engine::World& world, engine::Object& parent, const std::string& name,
                            const std::string& text, engine::Vec2 centre, engine::Vec2 size, int enSize, int uaSize,
                            engine::Color color = kText);
/// The game's name, always in its own Latin letters whatever the language.
engine::UiLabel& logo(engine::World& world, engine::Object& parent, engine::Vec2 centre, engine::Vec2 size,
                      int fontSize);
/// A button whose caption is text index `textIndex`; a click plays the click sound, then runs
/// `onClick`.
engine::UiButton& textButton(engine::World& world, engine::Object& parent, const std::string& name, int textIndex,
                             engine::Vec2 centre, engine::Vec2 size, std::function<void()> onClick, int enSize = 44,
                             int uaSize = 36);
/// A button with a fixed caption ("<", ">").
engine::UiButton& symbolButton(engine::World& world, engine::Object& parent, const std::string& name,
                               const std::string& caption, engine::Vec2 centre, engine::Vec2 size,
                               std::function<void()> onClick);
engine::UiSlider& slider(engine::World& world, engine::Object& parent, const std::string& name, engine::Vec2 centre,
                         engine::Vec2 size);
/// A toggle with a caption of text index `textIndex` beside its box.
engine::UiToggle& textToggle(engine::World& world, engine::Object& parent, const std::string& name, int textIndex,
                             engine::Vec2 centre, engine::Vec2 size);
/// A picture from the art, drawn at a whole multiple of its pixel size.
engine::Object& picture(engine::World& world, engine::Object& parent, const std::string& name, const std::string& image,
                        engine::Vec2 centre, engine::Vec2 size);

/// The template of the click: a one-shot sound object.
engine::TemplateRef clickSound();

}  // namespace scenes::ui
