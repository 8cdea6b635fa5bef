// The browser's clipboard, through navigator.clipboard, in place of SDL's (whose browser backend
// keeps its text inside the page). The browser answers later: writeText and readText are
// promises, readText may first ask the player, and both need a secure page (https or
// localhost). A text is handed over at once and a refusal arrives in the console; a read is
// asked for and its answer polled, an empty text when the browser has no clipboard to read or
// refused. A newer request wins over one still waiting.

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/platform/clipboard.h"

namespace {

// JavaScript bodies: clang-format would break their operators apart.
// clang-format off
// 1: handed to the browser; 0: it has no clipboard to write.
EM_JS(int, tw_clipboard_write, (const char* text), {
  if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
  navigator.clipboard.writeText(UTF8ToString(text))
    .catch((error) => { console.warn("clipboard: the text was not taken: " + error); });
  return 1;
});

// Asks for the clipboard's text; the answer waits in Module.tankwavesClipboardText.
EM_JS(void, tw_clipboard_request, (), {
  const asked = (Module.tankwavesClipboardAsked = (Module.tankwavesClipboardAsked || 0) + 1);
  Module.tankwavesClipboardText = undefined;
  const answer = (text) => { if (asked === Module.tankwavesClipboardAsked) Module.tankwavesClipboardText = String(text); };
  if (!navigator.clipboard || !navigator.clipboard.readText) { answer(""); return; }
  navigator.clipboard.readText().then(answer, (error) => {
    console.warn("clipboard: cannot read it: " + error);
    answer("");
  });
});

// The answer, once, as a malloc'd string; 0 while none is there.
EM_JS(char*, tw_clipboard_take, (), {
  const text = Module.tankwavesClipboardText;
  if (typeof text !== "string") return 0;
  Module.tankwavesClipboardText = undefined;
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

class BrowserClipboard : public engine::Clipboard {
 public:
  bool setText(const std::string& text) override { return tw_clipboard_write(text.c_str()) != 0; }
  void requestText() override { tw_clipboard_request(); }
  std::optional<std::string> takeText() override {
    char* raw = tw_clipboard_take();
    if (!raw) return std::nullopt;
    std::string text = raw;
    std::free(raw);
    return text;
  }
};

}  // namespace

namespace engine {

std::unique_ptr<Clipboard> makeSystemClipboard() { return std::make_unique<BrowserClipboard>(); }

}  // namespace engine
