// Text: drawn where and how big it is measured, aligned, broken into lines, in both faces, and
// rasterised only when a label changes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/engine.h"
#include "engine/platform/text_texture_cache.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "render_rig.h"

using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using engine::FontSystem;
using engine::HAlign;
using engine::VAlign;
using engine::Vec2;
using namespace render_test;

namespace {

// Font ids are given out from 0 in the order of adding, so these two must match the order in which
// RenderRig adds its files.
constexpr engine::FontId kLatin = 0;
constexpr engine::FontId kJapanese = 1;

// Wrap is not set here: a test that wants lines broken at the width of dest turns it on itself.
DrawCommand textCommand(std::string text, engine::RectF dest, float size = 32, HAlign h = HAlign::Left,
                        VAlign v = VAlign::Top) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.order = 1000;
  c.text = std::move(text);
  c.font = kLatin;
  c.fontSize = size;
  c.dest = dest;
  c.hAlign = h;
  c.vAlign = v;
  return c;
}

// A component that shows one label every frame, as an interface label would.
struct Label : engine::Component, engine::Drawable {
  DrawCommand command;
  void addDrawing(DrawList& list) override { list.add(command); }
};

TEST(RenderText, IsDrawnInsideItsMeasuredBoxInTheTintColour) {
  RenderRig rig(400, 200);
  DrawCommand c = textCommand("HELLO", {20, 30, 300, 100});
  c.tint = {255, 200, 0, 255};
  DrawList list;
  list.add(c);
  rig.draw(list);

  // Measured with the same text, font and size as the command, so the box expected on screen
  // starts at dest's corner and is this large.
  const Vec2 size = rig.fonts.measure("HELLO", kLatin, 32);
  Bounds ink = rig.ink();
  ASSERT_FALSE(ink.empty());
  EXPECT_GE(ink.left, 20);
  EXPECT_GE(ink.top, 30);
  EXPECT_LT(ink.right, 20 + static_cast<int>(size.x));
  EXPECT_LT(ink.bottom, 30 + static_cast<int>(size.y));
  // The box is the glyphs' advance and the font's line: the letters fill most of its width.
  EXPECT_GT(ink.width(), size.x - 8);
  EXPECT_GT(ink.height(), size.y / 2);

  // Pixels at a glyph's edge can be a blend of tint and background, which does not compare equal,
  // so this counts fully covered ones.
  int tinted = 0;
  for (int y = ink.top; y <= ink.bottom; ++y)
    for (int x = ink.left; x <= ink.right; ++x) tinted += rig.at(x, y) == Color{255, 200, 0, 255};
  EXPECT_GT(tinted, 100) << "solid glyph pixels take the tint";
}

TEST(RenderText, MeasureIsTheSizeOfTheRasterisedLabel) {
  RenderRig rig(64, 64);
  // A wrap of 0 means that lines break only at new lines. The empty text checks that measuring,
  // layout and rasterising agree even without glyphs.
  const struct {
    std::string text;
    engine::FontId font;
    float size, wrap;
  } cases[] = {
      {"GET FREE COINS", kLatin, 25, 0},      {"Wave 12", kLatin, 40, 0},
      {"POLSKA ŻÓŁW", kLatin, 18, 0},         {"РУССКИЙ", kLatin, 30, 0},
      {"日本の", kJapanese, 30, 0},           {"TWO\nLINES", kLatin, 20, 0},
      {"WRAPPED INTO LINES", kLatin, 20, 90}, {"", kLatin, 20, 0},
  };
  // Separate from the renderer's own cache, so labels can be fetched and inspected without drawing
  // them.
  engine::TextTextureCache cache(rig.renderer->sdl());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // measure() takes the size and wrap as given, while the cache and the layout take whole
    // pixels. pixelSize and wrapPixels do that conversion; with any other rounding the sizes
    // compared below could belong to different layouts.
    const Vec2 measured = rig.fonts.measure(c.text, c.font, c.size, c.wrap);
    const auto& label =
        cache.get(rig.fonts, c.text, c.font, FontSystem::pixelSize(c.size), FontSystem::wrapPixels(c.wrap));
    EXPECT_EQ(label.width, static_cast<int>(measured.x));
    EXPECT_EQ(label.height, static_cast<int>(measured.y));
    const auto& layout =
        rig.fonts.layout(c.text, c.font, FontSystem::pixelSize(c.size), FontSystem::wrapPixels(c.wrap));
    // Stops the test on a mismatch, because the loop indexes both vectors by the layout's line
    // count.
    ASSERT_EQ(label.lines.size(), layout.lines.size());
    int widest = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      EXPECT_EQ(label.lines[i].width, layout.lines[i].width);
      // A line may have no texture, so the height is checked only where there is one.
      if (label.lines[i].texture) {
        EXPECT_EQ(label.lines[i].height, layout.lineHeight);
      }
      widest = std::max(widest, label.lines[i].width);
    }
    EXPECT_EQ(widest, label.width);
    if (!c.text.empty()) {
      EXPECT_GT(measured.x, 0);
    }
  }
}

TEST(RenderText, BreaksAtNewLinesAndWrapsAtSpaces) {
  RenderRig rig(64, 64);
  auto lines = [&](const std::string& text, int wrap) {
    std::vector<std::string> out;
    // A laid out line is a begin and a length into the text, so cutting those ranges out shows
    // exactly which characters each line keeps. The new line or space at which a line was broken
    // is in neither neighbour.
    const auto& layout = rig.fonts.layout(text, kLatin, 20, wrap);
    for (const auto& line : layout.lines) out.push_back(text.substr(line.begin, line.length));
    return out;
  };
  // The exact width of the first two words puts the wrap limit right on the boundary: at this
  // width they still fit on one line, and one pixel less pushes CONNECT down to the next, where TO
  // joins it.
  const int one = static_cast<int>(rig.fonts.measure("PLEASE CONNECT", kLatin, 20).x);
  using Lines = std::vector<std::string>;
  EXPECT_EQ(lines("PLEASE CONNECT TO\nINTERNET TO GET\nFREE COINS", 0),
            (Lines{"PLEASE CONNECT TO", "INTERNET TO GET", "FREE COINS"}));
  EXPECT_EQ(lines("PLEASE CONNECT TO INTERNET", one), (Lines{"PLEASE CONNECT", "TO INTERNET"}));
  EXPECT_EQ(lines("PLEASE CONNECT TO INTERNET", one - 1), (Lines{"PLEASE", "CONNECT TO", "INTERNET"}));
  EXPECT_EQ(lines("A  B", 0), (Lines{"A  B"}));
  // Two new lines in a row keep the empty line between them, so the lines below it do not move up.
  EXPECT_EQ(lines("A\n\nB", 0), (Lines{"A", "", "B"}));
  EXPECT_EQ(lines("SUPERCALIFRAGILISTIC X", 10), (Lines{"SUPERCALIFRAGILISTIC", "X"})) << "a long word stands alone";

  // Wrapped text is as wide as its widest line and as tall as its lines.
  const auto& l = rig.fonts.layout("PLEASE CONNECT TO INTERNET", kLatin, 20, one);
  EXPECT_LE(l.width, one);
  // In whole pixels this means at least two line heights, one for each of the two lines found
  // above.
  EXPECT_GT(l.height, 2 * l.lineHeight - 1);
  // Without a wrap width the same text is a single line, wider than the limit and one line high.
  const Vec2 unwrapped = rig.fonts.measure("PLEASE CONNECT TO INTERNET", kLatin, 20);
  EXPECT_GT(unwrapped.x, static_cast<float>(one));
  EXPECT_EQ(unwrapped.y, static_cast<float>(l.lineHeight));
}

TEST(RenderText, IsAlignedInsideItsBox) {
  const engine::RectF box{50, 40, 300, 120};
  struct Case {
    HAlign h;
    VAlign v;
  };
  const Case cases[] = {{HAlign::Left, VAlign::Top},
                        {HAlign::Center, VAlign::Middle},
                        {HAlign::Right, VAlign::Bottom},
                        {HAlign::Center, VAlign::Top},
                        {HAlign::Right, VAlign::Middle}};
  for (const Case& c : cases) {
    // The number in the trace holds both alignments: 21 stands for a horizontal value of 2 and a
    // vertical value of 1.
    SCOPED_TRACE(static_cast<int>(c.h) * 10 + static_cast<int>(c.v));
    // A new rig for each case, so the ink found is this label's alone.
    RenderRig rig(400, 200);
    DrawList list;
    list.add(textCommand("WAVE", box, 32, c.h, c.v));
    rig.draw(list);
    const Vec2 size = rig.fonts.measure("WAVE", kLatin, 32);
    // Where the measured box must start.
    const float x = c.h == HAlign::Left    ? box.x
                    : c.h == HAlign::Right ? box.x + box.w - size.x
                                           : box.x + (box.w - size.x) / 2;
    const float y = c.v == VAlign::Top      ? box.y
                    : c.v == VAlign::Bottom ? box.y + box.h - size.y
                                            : box.y + (box.h - size.y) / 2;
    Bounds ink = rig.ink();
    // Centring can put the start on half a pixel: a text 95 wide in this box starts at 50 + (300 -
    // 95) / 2 = 152.5, which the cast turns into 152. The one pixel of slack covers rounding
    // either way.
    EXPECT_GE(ink.left, static_cast<int>(x) - 1);
    EXPECT_LE(ink.right, static_cast<int>(x + size.x));
    EXPECT_GE(ink.top, static_cast<int>(y) - 1);
    EXPECT_LE(ink.bottom, static_cast<int>(y + size.y));
    EXPECT_LT(ink.left, static_cast<int>(x) + 6) << "the letters start near the box's left";
  }
}

TEST(RenderText, LinesOfAMultiLineLabelAlignEachOnItsOwn) {
  RenderRig rig(400, 200);
  DrawList list;
  list.add(textCommand("WWWWWW\nI", {0, 0, 400, 200}, 32, HAlign::Right, VAlign::Top));
  rig.draw(list);
  const auto& layout = rig.fonts.layout("WWWWWW\nI", kLatin, 32, 0);
  // The short second line sits at the right edge, not under the first line's start.
  Bounds second;
  // The box starts at 0,0 and is aligned to the top, so the layout's line positions are screen
  // rows as well. Rows that the first line's height still reaches are left out, or its wide
  // letters could be taken for the second line.
  for (int y = layout.lines[1].y; y < layout.lines[1].y + layout.lineHeight; ++y)
    for (int x = 0; x < 400; ++x)
      if (!(rig.at(x, y) == kBackground) && y >= layout.lines[0].y + layout.lineHeight) {
        second.left = std::min(second.left, x);
        second.right = std::max(second.right, x);
      }
  ASSERT_FALSE(second.empty());
  EXPECT_GT(second.left, 400 - layout.lines[1].width - 2);
}

TEST(RenderText, WrappedTextStaysInsideItsBox) {
  RenderRig rig(400, 200);
  DrawCommand c = textCommand("PLEASE CONNECT TO INTERNET TO GET FREE COINS", {10, 10, 150, 180}, 20);
  // The wrap width is that of dest, 150, so the ink has to end by 10 + 150 = 160.
  c.wrap = true;
  DrawList list;
  list.add(c);
  rig.draw(list);
  Bounds ink = rig.ink();
  EXPECT_GE(ink.left, 10);
  EXPECT_LE(ink.right, 160);
  // At size 20 a single line cannot make ink more than 60 pixels high.
  EXPECT_GT(ink.height(), 3 * 20) << "several lines";
}

TEST(RenderText, JapaneseIsDrawnWithItsFace) {
  RenderRig rig(200, 100);
  DrawCommand c = textCommand("日本の", {10, 10, 180, 80}, 30);
  // textCommand picks the Latin face, so it is replaced before drawing.
  c.font = kJapanese;
  DrawList list;
  list.add(c);
  rig.draw(list);
  Bounds ink = rig.ink();
  ASSERT_FALSE(ink.empty());
  EXPECT_GT(ink.width(), 60);  // three full-width characters of about 30 px
}

TEST(RenderText, ALabelIsRasterisedOnceAndAgainOnlyWhenItChanges) {
  RenderRig rig(400, 100);
  auto& label = rig.world().create("label").add<Label>();
  label.command = textCommand("SCORE 100", {0, 0, 400, 100});
  rig.frame(100);
  // The counter is a running total, so each number expected below is the one before plus the
  // labels that had to be rasterised anew.
  EXPECT_EQ(rig.fonts.rasterisations(), 1);

  label.command.text = "SCORE 200";
  rig.frame(50);
  EXPECT_EQ(rig.fonts.rasterisations(), 2);

  label.command.text = "SCORE 100";  // still cached: drawn a moment ago
  rig.frame(50);
  EXPECT_EQ(rig.fonts.rasterisations(), 2);

  label.command.fontSize = 40;  // the size is part of the label
  rig.frame();
  EXPECT_EQ(rig.fonts.rasterisations(), 3);
  label.command.wrap = true;
  label.command.dest.w = 90;  // so is the wrap width
  rig.frame();
  EXPECT_EQ(rig.fonts.rasterisations(), 4);

  label.command.tint = {255, 0, 0, 255};  // the tint is not
  label.command.hAlign = HAlign::Right;   // nor the alignment
  rig.frame();
  EXPECT_EQ(rig.fonts.rasterisations(), 4);
  // Measuring never rasterises.
  rig.fonts.measure("SOMETHING ELSE", kLatin, 30);
  EXPECT_EQ(rig.fonts.rasterisations(), 4);
}

TEST(RenderText, LabelsNotDrawnForAFewSecondsAreFreed) {
  RenderRig rig(400, 100);
  auto& label = rig.world().create("label").add<Label>();
  label.command = textCommand("FIRST", {0, 0, 400, 100});
  rig.frame();
  label.command.text = "SECOND";
  rig.frame();
  EXPECT_EQ(rig.renderer->textCache().size(), 2u);
  // SECOND is drawn in each of these frames and so stays fresh, while FIRST was last drawn before
  // them. The 40 extra frames keep the check from depending on the exact frame in which old labels
  // are freed.
  rig.frame(static_cast<int>(engine::TextTextureCache::kKeepFrames) + 40);
  EXPECT_EQ(rig.renderer->textCache().size(), 1u) << "FIRST was dropped, SECOND is still drawn";
  label.command.text = "FIRST";
  rig.frame();
  // FIRST, SECOND and FIRST once more make three.
  EXPECT_EQ(rig.fonts.rasterisations(), 3) << "FIRST is rasterised again";
}

// Interface labels on a canvas of the rig's screen, as the game shows them.
struct LabelScreen {
  RenderRig rig{800, 300};
  // Created in the rig's world, so it has to be declared after rig.
  engine::Object* canvas = &rig.world().create("Canvas");
  LabelScreen() { canvas->add<engine::Canvas>(); }
  engine::UiLabel& label(const std::string& text, Vec2 topLeft, float size = 64) {
    // Each label gets a box 100 high, so labels placed 120 apart do not overlap.
    auto& o = rig.world().create("Label", canvas);
    o.add<engine::UiRect>().pinAt({0, 0}, topLeft, {800, 100});
    auto& l = o.add<engine::UiLabel>();
    l.text = text;
    l.font = kLatin;
    l.fontSize = size;
    return l;
  }
  const engine::TextTextureCache& cache() const { return rig.renderer->textCache(); }
};

TEST(RenderText, ALabelChangingEveryFrameHoldsNoMoreThanTwoOfItsTexts) {
  LabelScreen screen;
  screen.label("SCORE", {0, 0});
  auto& changing = screen.label("FRAME 0", {0, 120});
  screen.rig.frame();
  const std::size_t oneEach = screen.cache().bytes();  // one text of each label
  ASSERT_GT(oneEach, 0u);
  // Twenty seconds of a new text every frame, far longer than unused texts are otherwise kept.
  std::size_t most = 0, mostLabels = 0;
  for (int frame = 1; frame <= 1200; ++frame) {
    // Adding 10000 gives every text five digits, from 10001 to 11200, so the sizes hardly vary
    // from frame to frame.
    changing.text = "FRAME " + std::to_string(10000 + frame);
    screen.rig.frame();
    most = std::max(most, screen.cache().bytes());
    mostLabels = std::max(mostLabels, screen.cache().size());
  }
  EXPECT_LE(mostLabels, 3u) << "the unchanged label, the changing one's text and the one before";
  // At most SCORE and two FRAME texts are held. Three times the first total leaves room for these
  // texts being longer than the FRAME 0 it was measured with.
  EXPECT_LT(most, 3 * oneEach) << "memory stays flat";
  // Two for the first frame, then one for each of the 1200 changed texts.
  EXPECT_EQ(screen.rig.fonts.rasterisations(), 2 + 1200) << "the unchanged label rasterised once";
}

TEST(RenderText, AChangedLabelLeavesATextAnotherLabelStillShows) {
  LabelScreen screen;
  auto& first = screen.label("BACK", {0, 0});
  screen.label("BACK", {0, 120});
  screen.rig.frame();
  // Both labels share the one cached BACK. Dropping the old text of a label that changed must not
  // take it away from the other, which still draws it in the same frames.
  first.text = "NEXT";
  screen.rig.frame(3);
  EXPECT_EQ(screen.cache().size(), 2u) << "BACK is still drawn by the second label";
  // One for the shared BACK and one for NEXT.
  EXPECT_EQ(screen.rig.fonts.rasterisations(), 2);
  first.text = "BACK";
  screen.rig.frame();
  EXPECT_EQ(screen.rig.fonts.rasterisations(), 2) << "BACK was kept";
}

// Texts without an owner that change all the time: those not drawn in the last frame stay within
// the byte budget, the least recently drawn going first, and a text drawn every frame stays.
TEST(RenderText, TextsNotDrawnStayWithinTheByteBudgetOldestFirst) {
  RenderRig rig(100, 100);
  constexpr std::size_t kBudget = 100'000;
  engine::TextTextureCache cache(rig.renderer->sdl(), kBudget);
  std::size_t mostIdle = 0, previous = 0;
  for (int frame = 0; frame < 200; ++frame) {
    cache.newFrame();
    // Besides these two, the last frame's text is not idle yet.
    const std::size_t kept = cache.get(rig.fonts, "KEPT", kLatin, 40, 0).bytes;
    const std::size_t fresh = cache.get(rig.fonts, "TEXT " + std::to_string(frame), kLatin, 40, 0).bytes;
    // Idle bytes are what is left after this frame's two texts and the last frame's. With 110,000
    // bytes held and 5,000 for each of those three, 95,000 are idle, which is within the budget
    // although the total is above it.
    mostIdle = std::max(mostIdle, cache.bytes() - kept - fresh - previous);
    previous = fresh;
  }
  EXPECT_LE(mostIdle, kBudget);
  EXPECT_GT(mostIdle, kBudget / 2) << "the budget is used, not emptied at once";
  const long long before = rig.fonts.rasterisations();
  cache.newFrame();
  cache.get(rig.fonts, "KEPT", kLatin, 40, 0);
  // The loop ended with TEXT 199, so 198 is among the last drawn and must have outlived the older
  // ones.
  cache.get(rig.fonts, "TEXT 198", kLatin, 40, 0);
  EXPECT_EQ(rig.fonts.rasterisations(), before) << "drawn every frame, and among the most recent";
  // TEXT 0 was last drawn in the first of the 200 frames, so it has to be rasterised again.
  cache.get(rig.fonts, "TEXT 0", kLatin, 40, 0);
  EXPECT_EQ(rig.fonts.rasterisations(), before + 1) << "the oldest went first";
}

TEST(RenderText, LayoutsNotAskedForAFewSecondsAreDropped) {
  FontSystem fonts;
  fonts.addFont(kLatinFontFile);
  fonts.measure("KEPT", 0, 20);
  fonts.measure("DROPPED", 0, 20);
  EXPECT_EQ(fonts.cachedLayouts(), 2u);
  for (long long i = 0; i < FontSystem::kKeepFrames + 40; ++i) {
    // Asking for KEPT in each frame renews it, while DROPPED is measured once before the loop and
    // ages with every newFrame().
    fonts.measure("KEPT", 0, 20);
    fonts.newFrame();
  }
  EXPECT_EQ(fonts.cachedLayouts(), 1u);
}

TEST(RenderFonts, AMissingFileIsNamedAndFontIdsAreStable) {
  FontSystem fonts;
  try {
    fonts.addFont("/no/such/folder/missing.ttf");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/no/such/folder/missing.ttf"), std::string::npos) << e.what();
  }
  // A failed add leaves no entry behind, so the first file that does load still gets id 0.
  EXPECT_EQ(fonts.fontCount(), 0);
  EXPECT_EQ(fonts.measure("X", engine::kNoFont, 20), (Vec2{0, 0})) << "no font: nothing to measure";

  EXPECT_EQ(fonts.addFont(kLatinFontFile), 0);
  EXPECT_EQ(fonts.addFont(kJapaneseFontFile), 1);
  EXPECT_EQ(fonts.addFont(kLatinFontFile), 0) << "the same file again";
  // An unknown font draws with the first one.
  EXPECT_EQ(fonts.measure("ABC", engine::kNoFont, 20), fonts.measure("ABC", 0, 20));
  // Only ids 0 and 1 exist, so 7 falls back to font 0 just as kNoFont does.
  EXPECT_EQ(fonts.measure("ABC", 7, 20), fonts.measure("ABC", 0, 20));
  // Shows that the two fonts measure differently; without that, the fallback checks above would
  // prove nothing.
  EXPECT_NE(fonts.measure("ABC", 1, 20), fonts.measure("ABC", 0, 20));
  // Sizes are whole pixels; below one pixel nothing is drawn or measured.
  EXPECT_EQ(fonts.measure("ABC", 0, 20.4f), fonts.measure("ABC", 0, 20));
  // 0.4 rounds to zero pixels, just as 20.4 above rounds to 20.
  EXPECT_EQ(fonts.measure("ABC", 0, 0.4f), (Vec2{0, 0}));
  EXPECT_GT(fonts.measure("ABC", 0, 40).x, fonts.measure("ABC", 0, 20).x);
}

}  // namespace
