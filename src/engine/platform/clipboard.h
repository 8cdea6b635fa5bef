#pragma once
// The system clipboard, for text: put a text on it, and ask for the text it holds.
//
// Reading is a request and an answer, because some systems answer later: the browser's
// clipboard answers asynchronously, and may first ask the player for permission. A screen calls
// requestText() once and polls takeText() every frame until the answer is there; on the desktop
// it is there at once. A new request replaces one still waiting.
//
// Forms: SdlClipboard (the desktop's, through SDL; needs SDL's video subsystem), the browser's
// (clipboard_web.cpp, through navigator.clipboard), and MemoryClipboard (a text kept in the
// process: headless runs and tests, where there is no system clipboard to share).
// makeSystemClipboard() gives the platform's own. Main thread only.

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  /// Puts `text` (UTF-8) on the clipboard. False when there is no clipboard or it refused the
  /// text; the clipboard then holds what it held. The browser takes the text later: true there
  /// means it was handed over, and a later refusal is logged.
  virtual bool setText(const std::string& text) = 0;
  /// Asks for the clipboard's text; collect the answer with takeText().
  virtual void requestText() = 0;
  /// The answer to the last request, once, when it is there: the clipboard's text, or an empty
  /// text when it holds none or could not be read. Nothing while no answer is there (or none was
  /// asked for).
  virtual std::optional<std::string> takeText() = 0;
};

/// A clipboard of the process alone, that every request answers at once.
class MemoryClipboard : public Clipboard {
 public:
  bool setText(const std::string& text) override {
    text_ = text;
    return true;
  }
  void requestText() override { answer_ = text_; }
  std::optional<std::string> takeText() override {
    std::optional<std::string> answer = std::move(answer_);
    answer_.reset();
    return answer;
  }
  /// What it holds now.
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::optional<std::string> answer_;
};

/// The desktop's clipboard, through SDL (shared with every other program).
class SdlClipboard : public Clipboard {
 public:
  bool setText(const std::string& text) override;
  void requestText() override;
  std::optional<std::string> takeText() override;

 private:
  std::optional<std::string> answer_;
};

/// The platform's clipboard: SdlClipboard on the desktop, the page's in the browser.
std::unique_ptr<Clipboard> makeSystemClipboard();

}  // namespace engine
