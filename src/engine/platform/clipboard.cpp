/*
 * Reads SDL's clipboard at once in requestText() and keeps the text, empty if there is none, for
 * takeText().
 */
#include "engine/platform/clipboard.h"

#include <SDL.h>

#include "engine/log.h"

namespace engine {

bool SdlClipboard::setText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  log::warning(std::string("clipboard: the text was not taken: ") + SDL_GetError());
  return false;
}

void SdlClipboard::requestText() {
  answer_ = std::string();
  if (SDL_HasClipboardText() != SDL_TRUE) return;
  if (char* text = SDL_GetClipboardText()) {
    *answer_ = text;
    SDL_free(text);
  }
}

std::optional<std::string> SdlClipboard::takeText() {
  std::optional<std::string> answer = std::move(answer_);
  // A moved-from optional still counts as holding a value; without the reset the next poll would
  // get a second answer.
  answer_.reset();
  return answer;
}

std::unique_ptr<Clipboard> makeSystemClipboard() { return std::make_unique<SdlClipboard>(); }

}  // namespace engine
