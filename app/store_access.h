#pragma once
// Opening the player's store for a run of the game: the data folder's lock first, so that a
// second game on the same save refuses to start and changes nothing, then the store itself.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "command_line.h"
#include "engine/store/store.h"
#include "engine/store/store_folder_lock.h"

namespace app {

/// The store of a run that writes, and the lock of its folder, which must outlive the store.
struct WritableStore {
  std::unique_ptr<engine::StoreFolderLock> lock;  // null in the browser, whose page allows one game
  std::unique_ptr<engine::Store> store;
};

/// Locks the data folder of `options` and opens its store. When another game holds the folder,
/// says so in the save's language (a dialog too when `withWindow`) and returns nothing; any other
/// failure prints one line. Either way the store is left as it was.
std::optional<WritableStore> openStoreToWrite(const Options& options, bool withWindow);

/// "Tank Waves is already running with this save" in the language the store keeps (read through
/// a read-only connection beside the running game), or in the system language `systemLanguage`
/// when the store can't tell.
std::string alreadyRunningText(const std::filesystem::path& storeFile, const std::string& systemLanguage);

}  // namespace app
