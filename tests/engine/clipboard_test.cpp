// The clipboard service: a text put on it is what a request reads back, the answer comes once,
// and SDL's clipboard (under the dummy video driver, which keeps it in SDL) behaves the same.
#include "engine/platform/clipboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

void checkClipboard(engine::Clipboard& clipboard) {
  EXPECT_FALSE(clipboard.takeText().has_value()) << "no answer without a request";
  ASSERT_TRUE(clipboard.setText("1.W01GR EC19M \xE6\x97\xA5"));
  clipboard.requestText();
  EXPECT_EQ(clipboard.takeText(), "1.W01GR EC19M \xE6\x97\xA5");
  EXPECT_FALSE(clipboard.takeText().has_value()) << "an answer is taken once";
  ASSERT_TRUE(clipboard.setText("second"));
  clipboard.requestText();
  clipboard.requestText();  // a new request replaces the one waiting
  EXPECT_EQ(clipboard.takeText(), "second");
  EXPECT_FALSE(clipboard.takeText().has_value());
}

TEST(Clipboard, MemoryClipboardAnswersWithWhatItWasGiven) {
  engine::MemoryClipboard clipboard;
  clipboard.requestText();
  EXPECT_EQ(clipboard.takeText(), "") << "an empty clipboard answers an empty text";
  checkClipboard(clipboard);
  EXPECT_EQ(clipboard.text(), "second");
}

TEST(Clipboard, SdlClipboardAnswersWithWhatItWasGiven) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    engine::SdlClipboard clipboard;
    checkClipboard(clipboard);
    ASSERT_TRUE(clipboard.setText(""));
    clipboard.requestText();
    EXPECT_EQ(clipboard.takeText(), "") << "a clipboard without text";
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
