#pragma once
// A shared library opened when it is first needed instead of linked, so that a start does not load
// it and what it links (libcurl, SDL_image, SDL_ttf). Once open it stays open for the whole run.

#include <dlfcn.h>

#include <string>

namespace engine {

/// Opens `file`; null when it cannot be, with `missing` saying why ("cannot load `name`: …").
inline void* openLibrary(const char* file, const char* name, std::string& missing) {
  void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    missing = std::string("cannot load ") + name + ": " + (why ? why : "not found");
  }
  return library;
}

/// Points `out` at the function `symbol` of `library`; false when the library has none.
template <typename Function>
bool resolve(void* library, const char* symbol, Function& out) {
  out = reinterpret_cast<Function>(dlsym(library, symbol));  // NOLINT: dlsym hands out untyped addresses
  return out != nullptr;
}

/// What `missing` says of a library that lacks one of the functions asked of it.
inline std::string missingFunction(const char* name) {
  return std::string("cannot load ") + name + ": a function is missing from the library";
}

}  // namespace engine
