#pragma once
// Sizes the interface needs to draw the "ui.*" sprites. The panel, button and
// slider track sprites are nine-slice sources: the border is the width, in
// pixels, of the edge strips kept unscaled (corners kept whole, edges stretched
// along their length, the middle stretched both ways).

namespace art {

/// "ui.panel" (24 × 24): outline, two-pixel bevel and corner rivets.
inline constexpr int kPanelBorder = 6;
/// "ui.button", "ui.button.pressed", "ui.button.disabled" (24 × 24).
inline constexpr int kButtonBorder = 5;
/// "ui.slider.track" and "ui.slider.fill" (24 × 8): stretch horizontally only.
inline constexpr int kSliderTrackBorder = 4;

}  // namespace art
