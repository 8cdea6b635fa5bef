// An idle frame allocates nothing: gathering the world's drawing and executing the list reuse
// what earlier frames set up, on a bare field and on every screen of the game in every language.
// Counted by replacing the global allocation functions (for the whole test program; they only
// count while a test asks them to).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/engine.h"
#include "render_rig.h"
#include "scenes/game_assets.h"
#include "scenes/game_fonts.h"
#include "scenes/scene_registry.h"
#include "text/font_files.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace render_test;

struct Counting {
  Counting() {
    allocations = 0;
    counting = true;
  }
  ~Counting() { counting = false; }
  long count() const { return allocations.load(); }
};

struct Label : engine::Component, engine::Drawable {
  engine::DrawCommand command;
  void addDrawing(engine::DrawList& list) override { list.add(command); }
};

TEST(RenderIdleFrame, GatheringAndDrawingAFullFieldAllocatesNothing) {
  {
    Counting count;  // the counter itself sees allocations
    auto kept = std::make_unique<std::vector<int>>(100);
    EXPECT_EQ(count.count(), 2);
  }
  RenderRig rig(960, 540);
  rig.addClip("tile", {solid(16, 16, kRed)});
  rig.addClip("tank", {solid(16, 16, kGreen), solid(16, 16, kBlue)}, 0.1f);
  rig.addClip("panel", {solid(6, 6, kWhite)}, 0.1f, 2);
  rig.addCamera(13.1625f);
  for (int r = 0; r < 13; ++r)
    for (int c = 0; c < 15; ++c) rig.addSprite("tile", {-14.0f + 2 * c, 12.0f - 2 * r});
  for (int i = 0; i < 20; ++i) rig.addSprite("tank", {-10.0f + i, 0}).order = 2;
  for (int i = 0; i < 4; ++i) {
    auto& label = rig.world().create("label").add<Label>();
    label.command.kind = engine::DrawCommand::Kind::Text;
    label.command.order = 1000 + i;
    // Short texts: a command owns a copy of its text, and longer ones would be the labels' allocations.
    label.command.text = "SCORE " + std::to_string(1000 + i);
    label.command.font = 0;
    label.command.fontSize = 24;
    label.command.dest = {10, 10 + 40.0f * i, 400, 40};
  }
  auto& panel = rig.world().create("panel").add<Label>();
  panel.command.image = rig.engine().images().find("panel");
  panel.command.order = 1000;
  panel.command.dest = {500, 100, 300, 80};
  rig.frame(5);  // textures, labels and vectors are set up

  {
    Counting count;
    rig.frame();
    EXPECT_EQ(count.count(), 0) << "a whole engine frame";
  }
  engine::DrawList& list = rig.engine().drawList();
  {
    Counting count;
    list.clear();
    rig.world().collectDrawing(list);
    EXPECT_EQ(count.count(), 0) << "gathering the world's drawing";
  }
  // Long texts are looked up in the text cache without a copy.
  engine::DrawCommand longText;
  longText.kind = engine::DrawCommand::Kind::Text;
  longText.text = "PLEASE CONNECT TO INTERNET TO GET FREE COINS";
  longText.fontSize = 20;
  longText.wrap = true;
  longText.dest = {500, 300, 200, 200};
  list.add(longText);
  rig.renderer->draw(list, rig.engine().images());
  {
    Counting count;
    rig.renderer->draw(list, rig.engine().images());
    EXPECT_EQ(count.count(), 0) << "executing the list";
  }
}

// Every screen of the game, drawn at 1920 x 1080 with the game's art and fonts, in one language.
class RenderIdleScreens : public testing::TestWithParam<const char*> {};

TEST_P(RenderIdleScreens, EveryScreenIdlesWithoutAllocating) {
  engine::FontSystem fonts;
  scenes::GameFonts& gameFonts = scenes::gameFonts();
  gameFonts.latin = fonts.addFont(text::fontFile(text::FontFamily::Latin));
  gameFonts.cyrillic = fonts.addFont(text::fontFile(text::FontFamily::Cyrillic));
  gameFonts.japanese = fonts.addFont(text::fontFile(text::FontFamily::Japanese));
  for (const scenes::SceneRow& row : scenes::sceneRows()) {
    const int scene = row.number;
    SCOPED_TRACE(std::string(GetParam()) + ", scene " + std::to_string(scene) + " (" + row.name + ")");
    testing_support::Harness h;
    h.restartWithLanguage(GetParam());  // a first start on a device in this language
    engine::Engine& e = h.engine();
    scenes::registerGameArt(e.images());
    scenes::registerGameSounds(e);
    auto renderer = engine::Renderer::createOffscreen(1920, 1080);
    renderer->setFonts(&fonts);
    e.setScreenSize({1920, 1080});
    e.setTextMeasure(&fonts);
    e.onDraw = [&](const engine::DrawList& list) {
      renderer->draw(list, e.images());
      fonts.newFrame();
    };
    h.load(scene);
    h.step(10);  // the scene built, its texts laid out and rasterised
    ASSERT_GT(e.drawList().size(), 0u) << "the screen draws";
    ASSERT_GT(renderer->textCache().size(), 0u) << "and shows text";
    {
      Counting count;
      h.step();
      EXPECT_EQ(count.count(), 0) << "one idle frame, input to drawing";
    }
    e.onDraw = nullptr;
    e.setTextMeasure(nullptr);
  }
  gameFonts = {};
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, RenderIdleScreens,
                         testing::Values("English", "German", "Polish", "Japanese", "Ukrainian", "Russian"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
