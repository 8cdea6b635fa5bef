// A font whose file arrives after the start (the browser fetches the Japanese one when it is
// first needed): nothing drawn and no error meanwhile, the real text once it is there.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/fonts.h"
#include "store_test_support.h"
#include "text/font_files.h"

namespace {

using store_test::LogCapture;
using store_test::TempFolder;

struct Sdl {
  Sdl() { SDL_Init(0); }
  ~Sdl() { SDL_Quit(); }
};

TEST(FontOnDemand, AnEmptyFileIsWaitedForThenRead) {
  Sdl sdl;
  TempFolder folder;
  const auto file = folder / "late.ttf";
  std::ofstream(file).close();  // the placeholder the page writes before the game starts

  engine::FontSystem fonts;
  std::vector<std::filesystem::path> asked;
  fonts.setFetchOnDemand([&](const std::filesystem::path& path) {
    asked.push_back(path);
    return true;
  });
  const engine::FontId id = fonts.addFont(file);
  LogCapture log;
  EXPECT_EQ(fonts.measure("待つ", id, 24).x, 0.0f);
  EXPECT_EQ(fonts.measure("待つ", id, 24).x, 0.0f);  // cached while it waits: asked once per size
  EXPECT_EQ(fonts.measure("待つ", id, 30).x, 0.0f);
  EXPECT_EQ(asked, (std::vector<std::filesystem::path>{file, file}));
  EXPECT_TRUE(log.errors().empty());

  std::filesystem::copy_file(text::fontFile(text::FontFamily::Japanese), file,
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(fonts.measure("待つ", id, 24).x, 0.0f);  // not before it is told
  fonts.faceArrived();
  EXPECT_GT(fonts.measure("待つ", id, 24).x, 20.0f);
  EXPECT_GT(fonts.measure("待つ", id, 30).x, fonts.measure("待つ", id, 24).x);
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_TRUE(log.errors().empty());
}

TEST(FontOnDemand, WithoutAFetcherAnEmptyFileIsAnErrorOnce) {
  Sdl sdl;
  TempFolder folder;
  const auto file = folder / "empty.ttf";
  std::ofstream(file).close();
  engine::FontSystem fonts;
  const engine::FontId id = fonts.addFont(file);
  LogCapture log;
  EXPECT_EQ(fonts.measure("text", id, 24).x, 0.0f);
  EXPECT_EQ(fonts.measure("text", id, 24).x, 0.0f);
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("empty.ttf"), std::string::npos);
}

}  // namespace
