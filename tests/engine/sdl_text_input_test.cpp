// SDL's typed text into the engine: taken only while a focused text field asks for it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "engine/platform/input.h"
#include "engine/platform/sdl_input.h"
#include "engine/ui/ui_text_field.h"
#include "ui_test_support.h"

namespace {

SDL_Event typed(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  return e;
}

}  // namespace

TEST(SdlTextInput, TypedTextReachesOnlyAFocusedField) {
  UiScreen s;
  engine::SdlInput sdl(s.input());
  auto& field = s.element("Name", {100, 100}, {600, 80}).add<engine::UiTextField>();
  s.h.step();

  EXPECT_FALSE(sdl.handle(typed("lost"))) << "no field asked: SDL's text is left alone";
  s.h.step();
  EXPECT_EQ(s.input().typedText(), "");

  s.mouseClick({400, 140});
  ASSERT_TRUE(field.focused());
  EXPECT_TRUE(sdl.handle(typed("Zoë")));
  EXPECT_TRUE(sdl.handle(typed("東京")));
  s.h.step();
  EXPECT_EQ(s.input().typedText(), "Zoë東京") << "the events of one frame, in order";
  EXPECT_EQ(field.text(), "Zoë東京");

  field.object().setActive(false);  // a hidden field stops asking
  s.h.step();
  EXPECT_FALSE(sdl.handle(typed("x")));
}
