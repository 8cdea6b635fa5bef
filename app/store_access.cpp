/*
 * Settles who owns the folder before the store is opened for writing. A lock held elsewhere ends
 * in a refusal worded from that store's language, while an exception from any step ends in one
 * line on standard error; both return an empty optional.
 */
#include "store_access.h"

#include <SDL.h>

#include <iostream>

#include "core/stored_keys.h"
#include "engine/platform/platform_services.h"
#include "engine/scripts/store_dump.h"
#include "engine/store/store_folder.h"
#include "text/extra_texts.h"
#include "text/language.h"

namespace app {

std::string alreadyRunningText(const std::filesystem::path& storeFile, const std::string& systemLanguage) {
  const text::LanguageInfo* language = nullptr;
  try {
    // A null result for the stored code falls through to the system's language, just as an
    // exception does.
    language = text::languageFromCode(engine::Store::openReadOnly(storeFile)->getString(core::keys::kLoadLanguage));
  } catch (const std::exception&) {
    // No store yet, or one that can't be read now: the system's language says it as well.
  }
  if (!language) language = &text::languageFromSystemName(systemLanguage);
  return std::string(language->extraTexts[text::kExtraTextAlreadyRunning]);
}

std::optional<WritableStore> openStoreToWrite(const Options& options, bool withWindow) {
  WritableStore result;
  std::filesystem::path file;
  try {
    const std::filesystem::path folder = engine::storeFolder(options.dataDir);
    file = folder / engine::kStoreFileName;
#ifndef __EMSCRIPTEN__
    result.lock = engine::StoreFolderLock::take(folder);
    if (!result.lock) {
      const std::string message = alreadyRunningText(file, engine::SdlSystemLanguage().name());
      std::cerr << "tankwaves: " << message << " (" << engine::excerptForMessage(file.string()) << ")\n";
      if (withWindow) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tank Waves", message.c_str(), nullptr);
      return std::nullopt;
    }
#endif
    // If this throws, `result` still owns the lock and destroys it on the way out.
    result.store = engine::Store::open(file);
  } catch (const std::exception& e) {
    std::cerr << "tankwaves: cannot open the save store: " << e.what() << "\n";
    return std::nullopt;
  }
  // Members are destroyed in reverse order of declaration, so the store goes before its lock.
  return result;
}

}  // namespace app
