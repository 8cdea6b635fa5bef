#pragma once
// A text label: UTF-8 text in a font at a size given in reference pixels, with a colour, an
// alignment inside its rectangle and optional word wrap. The text is read when the frame is
// drawn, so code may rewrite it at any time; shaping and rasterising are the renderer's work.

#include <string>

#include "engine/platform/draw_list.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class UiLabel : public UiGraphic {
 public:
  UiLabel() { raycastTarget = false; }  // text lets pointers through to the control under it

  std::string text;
  FontId font = kNoFont;  // kNoFont: the renderer's default font
  float fontSize = 36;    // reference pixels
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = false;
  /// Draws the text smaller when it would not fit its rectangle at fontSize (needs the engine's
  /// text measure; headless runs without fonts draw nothing anyway).
  bool shrinkToFit = true;

  /// The font size in window pixels, after the canvas and element scales.
  float screenFontSize() const;
  /// The size the text takes in window pixels, by the engine's text measure; {0, 0} while there
  /// is none (headless runs without fonts).
  Vec2 measuredSize() const;

  /// The window-pixel size the text is drawn at inside `box`.
  float fittedFontSize(const RectF& box) const;

  void draw(DrawList& list, int order) override;
};

}  // namespace engine
