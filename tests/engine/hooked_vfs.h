#pragma once
// A file system for SQLite that passes every call to the default one and tells a hook before
// each write and each sync of any file, with the file's path. Tests install it as the default
// in a child process to kill it at a chosen write, or to keep an image of every file as it was
// at its last sync (a power cut keeps only what was synced).

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace store_test {

enum class FileCall { Write, Sync };

class HookedVfs {
 public:
  using Hook = std::function<void(FileCall, const std::string& path)>;

  /// Registers the file system as SQLite's default for the rest of the process. Meant for a
  /// child process: there is no way back.
  static void installAsDefault(Hook hook) {
    hook_() = std::move(hook);
    static sqlite3_vfs vfs;
    real() = sqlite3_vfs_find(nullptr);
    vfs = *real();
    vfs.zName = "hooked";
    vfs.szOsFile = static_cast<int>(sizeof(File));
    vfs.xOpen = open;
    sqlite3_vfs_register(&vfs, 1);
  }

 private:
  struct File {
    sqlite3_file base;  // first: SQLite sees this struct as its file
    sqlite3_file* real;
    char path[512];
  };

  static Hook& hook_() {
    static Hook hook;
    return hook;
  }
  static sqlite3_vfs*& real() {
    static sqlite3_vfs* vfs = nullptr;
    return vfs;
  }
  static sqlite3_file* realOf(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
  static void tell(FileCall call, sqlite3_file* file) {
    if (hook_()) hook_()(call, reinterpret_cast<File*>(file)->path);
  }

  static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    tell(FileCall::Write, file);
    return realOf(file)->pMethods->xWrite(realOf(file), data, amount, offset);
  }
  static int sync(sqlite3_file* file, int flags) {
    const int rc = realOf(file)->pMethods->xSync(realOf(file), flags);
    tell(FileCall::Sync, file);  // after: the image is what the sync made durable
    return rc;
  }
  static int close(sqlite3_file* file) {
    sqlite3_file* inner = realOf(file);
    const int rc = inner->pMethods ? inner->pMethods->xClose(inner) : SQLITE_OK;
    sqlite3_free(inner);
    return rc;
  }
  template <auto Member, typename... Args>
  static int forward(sqlite3_file* file, Args... args) {
    return (realOf(file)->pMethods->*Member)(realOf(file), args...);
  }
  static void shmBarrier(sqlite3_file* file) { realOf(file)->pMethods->xShmBarrier(realOf(file)); }

  static const sqlite3_io_methods* methods(const sqlite3_io_methods& inner) {
    static sqlite3_io_methods wrapped;
    wrapped = inner;
    wrapped.xClose = close;
    wrapped.xWrite = write;
    wrapped.xSync = sync;
    wrapped.xRead = forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>;
    wrapped.xTruncate = forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>;
    wrapped.xFileSize = forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>;
    wrapped.xLock = forward<&sqlite3_io_methods::xLock, int>;
    wrapped.xUnlock = forward<&sqlite3_io_methods::xUnlock, int>;
    wrapped.xCheckReservedLock = forward<&sqlite3_io_methods::xCheckReservedLock, int*>;
    wrapped.xFileControl = forward<&sqlite3_io_methods::xFileControl, int, void*>;
    wrapped.xSectorSize = forward<&sqlite3_io_methods::xSectorSize>;
    wrapped.xDeviceCharacteristics = forward<&sqlite3_io_methods::xDeviceCharacteristics>;
    wrapped.xShmMap = forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>;
    wrapped.xShmLock = forward<&sqlite3_io_methods::xShmLock, int, int, int>;
    wrapped.xShmBarrier = shmBarrier;
    wrapped.xShmUnmap = forward<&sqlite3_io_methods::xShmUnmap, int>;
    wrapped.xFetch = forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>;
    wrapped.xUnfetch = forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>;
    return &wrapped;
  }

  static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapper = reinterpret_cast<File*>(file);
    wrapper->base.pMethods = nullptr;
    wrapper->real = static_cast<sqlite3_file*>(sqlite3_malloc(real()->szOsFile));
    std::memset(wrapper->real, 0, static_cast<std::size_t>(real()->szOsFile));
    std::snprintf(wrapper->path, sizeof wrapper->path, "%s", name ? name : "");
    const int rc = real()->xOpen(real(), name, wrapper->real, flags, outFlags);
    if (rc != SQLITE_OK || !wrapper->real->pMethods) {
      sqlite3_free(wrapper->real);
      return rc;
    }
    // Every file of one process shares the default file system's methods.
    static const sqlite3_io_methods* wrapped = methods(*wrapper->real->pMethods);
    wrapper->base.pMethods = wrapped;
    return SQLITE_OK;
  }
};

}  // namespace store_test
