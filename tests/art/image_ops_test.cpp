/*
 * Checks the pixel operations on tiny images whose results can be worked out by hand. The
 * geometric cases start from sample(), which builds a fresh image of six distinct colours, so a
 * pixel that lands in the wrong place shows up as a wrong colour. They look at the few positions
 * that tell a right result from a mirrored, shifted or badly clipped one. The tint and blend cases
 * build their own images, with channel values chosen for the arithmetic.
 */
#include <gtest/gtest.h>

#include "art/image_ops.h"

namespace {

using engine::Image;
using engine::Rgba;

const Rgba kA{10, 0, 0, 255}, kB{20, 0, 0, 255}, kC{30, 0, 0, 255}, kD{40, 0, 0, 255};
const Rgba kE{50, 0, 0, 255}, kF{60, 0, 0, 255};
const Rgba kClear{0, 0, 0, 0};

// 3 wide, 2 tall:  A B C
//                  D E F
Image sample() {
  Image image(3, 2);
  image.at(0, 0) = kA, image.at(1, 0) = kB, image.at(2, 0) = kC;
  image.at(0, 1) = kD, image.at(1, 1) = kE, image.at(2, 1) = kF;
  return image;
}

TEST(ImageOps, FlipsMirrorEachAxis) {
  const Image x = art::flippedX(sample());
  EXPECT_EQ(x.at(0, 0), kC);
  EXPECT_EQ(x.at(2, 1), kD);
  const Image y = art::flippedY(sample());
  EXPECT_EQ(y.at(0, 0), kD);
  EXPECT_EQ(y.at(2, 1), kC);
}

TEST(ImageOps, QuarterTurnIsCounterClockwise) {
  // An up-facing sprite turned once must face left: its top row becomes the
  // left column, read from the bottom.   C F
  //                                      B E
  //                                      A D
  const Image left = art::rotated(sample(), 1);
  ASSERT_EQ(left.width, 2);
  ASSERT_EQ(left.height, 3);
  EXPECT_EQ(left.at(0, 0), kC);
  EXPECT_EQ(left.at(1, 0), kF);
  EXPECT_EQ(left.at(0, 2), kA);
  EXPECT_EQ(left.at(1, 2), kD);
  // Three counter-clockwise turns equal one clockwise turn: the left column, read from the bottom,
  // becomes the top row D A.
  const Image right = art::rotated(sample(), 3);
  EXPECT_EQ(right.at(0, 0), kD);
  EXPECT_EQ(right.at(1, 0), kA);
  EXPECT_EQ(right.at(0, 2), kF);
}

TEST(ImageOps, TurnsComposeAndWrap) {
  const Image s = sample();
  EXPECT_EQ(art::rotated(s, 4).pixels, s.pixels);
  // Turn counts wrap modulo four for negatives too; a plain C++ % would leave -1 as it is.
  EXPECT_EQ(art::rotated(s, -1).pixels, art::rotated(s, 3).pixels);
  EXPECT_EQ(art::rotated(art::rotated(s, 1), 1).pixels, art::rotated(s, 2).pixels);
  EXPECT_EQ(art::rotated(s, 2).pixels, art::flippedX(art::flippedY(s)).pixels);
}

TEST(ImageOps, TintMultipliesLikeTheRenderer) {
  Image image(1, 1);
  image.at(0, 0) = {200, 100, 255, 255};
  // Channels are multiplied and divided by 255: green is 100 * 128 / 255 = 50.2, stored as 50.
  const Rgba t = art::tinted(image, {255, 128, 0, 255}).at(0, 0);
  EXPECT_EQ(t.r, 200);
  EXPECT_EQ(t.g, 50);
  EXPECT_EQ(t.b, 0);
  EXPECT_EQ(t.a, 255);
}

TEST(ImageOps, OverlayKeepsWhatTheLayerLeavesClearAndBlendsHalfAlpha) {
  Image target(2, 1);
  target.at(0, 0) = {0, 0, 200, 255};
  target.at(1, 0) = {0, 0, 200, 255};
  Image layer(2, 1);
  // Alpha 128 weighs 128 / 255, about 0.502, so red comes to 100.4 and blue to 99.6; the tolerance
  // of 1 accepts either rounding.
  layer.at(1, 0) = {200, 0, 0, 128};
  art::overlay(target, layer);
  EXPECT_EQ(target.at(0, 0), (Rgba{0, 0, 200, 255}));
  const Rgba mixed = target.at(1, 0);
  EXPECT_NEAR(mixed.r, 100, 1);
  EXPECT_NEAR(mixed.b, 100, 1);
  EXPECT_EQ(mixed.a, 255);
}

TEST(ImageOps, OverlayClipsAtTheEdges) {
  Image target(2, 2);
  art::overlay(target, sample(), 1, 1);
  EXPECT_EQ(target.at(1, 1), kA);
  EXPECT_EQ(target.at(0, 0), kClear);
  // A negative offset skips source pixels: target (0, 0) takes source (2, 1), which is F.
  art::overlay(target, sample(), -2, -1);
  EXPECT_EQ(target.at(0, 0), kF);
}

TEST(ImageOps, CropPlaceAndShift) {
  // The crop asks for columns 1 to 3 of row 1, and column 3 lies past the edge, so it comes out
  // clear.
  const Image crop = art::cropped(sample(), 1, 1, 3, 1);
  EXPECT_EQ(crop.at(0, 0), kE);
  EXPECT_EQ(crop.at(1, 0), kF);
  EXPECT_EQ(crop.at(2, 0), kClear);
  const Image placed = art::placed(sample(), 4, 4, 1, 2);
  EXPECT_EQ(placed.at(1, 2), kA);
  EXPECT_EQ(placed.at(0, 0), kClear);
  const Image shifted = art::shiftedWrap(sample(), 1, 1);
  EXPECT_EQ(shifted.at(1, 1), kA);
  EXPECT_EQ(shifted.at(0, 1), kC);  // C wrapped round from the right edge
  EXPECT_EQ(shifted.at(0, 0), kF);
  // A shift by the full width and height brings every pixel back to its place.
  EXPECT_EQ(art::shiftedWrap(sample(), 3, 2).pixels, sample().pixels);
}

TEST(ImageOps, ScaleRecolourFadeOutline) {
  const Image big = art::scaled(sample(), 2);
  ASSERT_EQ(big.width, 6);
  // Target (x, y) takes source (x / 2, y / 2) in whole numbers, so (2, 1) reads (1, 0), which is
  // B.
  EXPECT_EQ(big.at(1, 1), kA);
  EXPECT_EQ(big.at(2, 1), kB);
  EXPECT_EQ(big.at(5, 3), kF);

  const art::ColourSwap swaps[] = {{kA, kF}, {kF, kA}};
  const Image swapped = art::recoloured(sample(), swaps);
  EXPECT_EQ(swapped.at(0, 0), kF);  // one pass: A becomes F and stays F
  EXPECT_EQ(swapped.at(2, 1), kA);
  EXPECT_EQ(swapped.at(1, 0), kB);

  // 255 * 0.5 is 127.5, which must round up.
  EXPECT_EQ(art::faded(sample(), 0.5f).at(0, 0).a, 128);

  Image dot(3, 3);
  dot.at(1, 1) = kA;
  const Image ring = art::outlined(dot, kB);
  EXPECT_EQ(ring.at(1, 0), kB);
  EXPECT_EQ(ring.at(0, 1), kB);
  EXPECT_EQ(ring.at(0, 0), kClear);  // corners only touch diagonally
  EXPECT_EQ(ring.at(1, 1), kA);
}

}  // namespace
