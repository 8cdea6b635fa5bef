/*
 * Sends each line to SDL's log under the application category, then hands the same text to the
 * sink if one is set.
 */
#include "engine/log.h"

#include <SDL.h>

namespace engine::log {
namespace {

Sink& sink() {
  static Sink s;
  return s;
}

void write(Level level, std::string_view line) {
  // The copy gives %s the terminating null that a string_view may lack.
  std::string text(line);
  switch (level) {
    // Passing the line as an argument keeps percent signs in it literal.
    case Level::Info: SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str()); break;
    case Level::Warning: SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str()); break;
    case Level::Error: SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str()); break;
  }
  if (sink()) sink()(level, text);
}

}  // namespace

void info(std::string_view line) { write(Level::Info, line); }
void warning(std::string_view line) { write(Level::Warning, line); }
void error(std::string_view line) { write(Level::Error, line); }
void setSink(Sink s) { sink() = std::move(s); }

}  // namespace engine::log
