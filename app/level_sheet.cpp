/*
 * Draws the built-in levels side by side into one offscreen picture and saves it as an image. Art
 * and font are loaded first, then the renderer is sized from the level count, and one draw list
 * collects a label, tiles and a base for each level. That list is drawn once, and the screenshot
 * is read from the result. Exceptions from these steps become a false return with their message.
 */
#include "level_sheet.h"

#include <SDL.h>

#include "engine/platform/draw_list.h"
#include "engine/platform/fonts.h"
#include "engine/platform/renderer.h"
#include "levels/builtin_levels.h"
#include "levels/level_grid.h"
#include "scenes/game_assets.h"
#include "scenes/tile_looks.h"
#include "text/font_files.h"

namespace app {

namespace {

// Tiles at their own pixel size; ten levels a row.
constexpr int kCell = 16;
constexpr int kFieldW = levels::kGridColumns * kCell, kFieldH = levels::kGridRows * kCell;
constexpr int kColumns = 10;
constexpr int kGap = 16, kLabelH = 28;
// A slot includes the gap to its right and below it; the picture adds one more kGap for the left
// and top margins.
constexpr int kSlotW = kFieldW + kGap, kSlotH = kFieldH + kLabelH + kGap;
constexpr int kBaseRow = 12, kBaseColumn = 7;

void addImage(engine::DrawList& list, const engine::ImageLibrary& images, std::string_view name, engine::RectF at,
              int order) {
  engine::DrawCommand c;
  c.kind = engine::DrawCommand::Kind::Image;
  c.image = images.find(name);
  c.dest = at;
  c.order = order;
  list.add(c);
}

}  // namespace

bool writeLevelSheet(const std::filesystem::path& file, std::string& error) {
  try {
    engine::ImageLibrary images;
    scenes::registerGameArt(images);
    engine::FontSystem fonts;
    engine::FontId font = fonts.addFont(text::fontFile(text::FontFamily::Latin).string());

    const int total = levels::kClassicLevelCount + levels::kNewLevelCount;
    // Rounds up so that a part-filled last row still gets its height: 60 levels make 6 rows, 61
    // would make 7.
    const int rows = (total + kColumns - 1) / kColumns;
    auto renderer = engine::Renderer::createOffscreen(kColumns * kSlotW + kGap, rows * kSlotH + kGap);
    // The renderer keeps a pointer to the fonts, which are declared before it and so are destroyed
    // after it.
    renderer->setFonts(&fonts);
    renderer->setClearColor({24, 24, 32, 255});

    engine::DrawList list;
    int slot = 0;
    for (levels::LevelSet set : {levels::LevelSet::Classic, levels::LevelSet::New}) {
      // The slot number runs on across both sets while n restarts at 1, so NEW 1 takes the slot
      // right after the last classic level.
      for (int n = 1; n <= levels::levelCount(set); ++n, ++slot) {
        const int row = slot / kColumns, column = slot % kColumns;
        const float x0 = static_cast<float>(kGap + column * kSlotW);
        const float y0 = static_cast<float>(kGap + row * kSlotH);
        engine::DrawCommand label;
        label.kind = engine::DrawCommand::Kind::Text;
        label.text = std::string(set == levels::LevelSet::Classic ? "CLASSIC " : "NEW ") + std::to_string(n);
        label.font = font;
        label.fontSize = 18;
        label.hAlign = engine::HAlign::Left;
        label.dest = {x0, y0, static_cast<float>(kFieldW), static_cast<float>(kLabelH)};
        label.tint =
            set == levels::LevelSet::Classic ? engine::Color{255, 196, 57, 255} : engine::Color{120, 200, 255, 255};
        list.add(label);

        const levels::LevelGrid grid = *levels::resolvedLevel(set, n);
        for (int r = 0; r < levels::kGridRows; ++r)
          for (int c = 0; c < levels::kGridColumns; ++c) {
            const int code = levels::isKeptClearCell(r, c) ? 0 : grid[r][c];
            engine::RectF at{x0 + static_cast<float>(c * kCell), y0 + kLabelH + static_cast<float>(r * kCell), kCell,
                             kCell};
            addImage(list, images, scenes::tilePicture(code), at, 0);
            // The base shares its cell's rectangle with the tile, with order 1 against the tile's
            // 0.
            if (r == kBaseRow && c == kBaseColumn) addImage(list, images, "base", at, 1);
          }
      }
    }
    renderer->draw(list, images);
    renderer->takeScreenshot(file);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace app
