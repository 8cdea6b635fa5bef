#pragma once
// The persistent key-value store: integer, float and string values by key, kept in one
// SQLite file. Every write is committed before the call returns, so killing the process
// at any moment loses no write that returned and never leaves a half-written file.
//
// Reads come from an in-memory copy loaded when the store opens, so reading several keys
// every frame costs no disk access. A write goes to SQLite first; the copy changes only
// after the commit succeeded. A write that fails (disk full, file locked, I/O error) logs
// one error line and leaves both the copy and the file as they were: later reads keep
// returning the old value.
//
// Keys are case-sensitive byte strings (any bytes, also empty); string values are any
// UTF-8, tabs and newlines included. One key holds one value of one kind; writing a key
// replaces whatever it held, of any kind.
//
// A store belongs to one thread (the main thread): no call may run concurrently with
// another, and no other process may write the same file while it is open.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class StoreKind { Int, Float, String };

/// One key with its value, as listed by `Store::entries`. Only the field of `kind` is
/// meaningful; the others hold 0, 0.0f and "".
struct StoreEntry {
  std::string key;
  StoreKind kind = StoreKind::Int;
  std::int32_t i = 0;
  float f = 0.0f;
  std::string s;
};

class Store {
 public:
  /// Opens the store file, or creates it (and only it: the folder must exist). The caller
  /// owns the returned store; destroying it closes the file.
  ///
  /// A file that can't be opened, is not an SQLite database, fails `PRAGMA integrity_check`
  /// or is not shaped like a store is never deleted: it is renamed to
  /// "<name>.corrupt-YYYYMMDD-HHMMSS" (local time, "-2", "-3", ... appended when taken),
  /// together with its SQLite side files, an error line naming both paths is logged, and a
  /// fresh empty store is created in its place.
  ///
  /// Throws std::runtime_error when even a fresh store can't be created (folder missing or
  /// not writable), when a bad file can't be moved aside, or when another connection holds
  /// the file locked (a file in use is not corrupt and is left alone).
  static std::unique_ptr<Store> open(const std::filesystem::path& file);

  /// Finalizes the statements and closes the file. Every write has already been committed.
  ~Store();

  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  /// The integer under `key`; 0 when the key is absent or holds another kind.
  std::int32_t getInt(std::string_view key) const;
  /// The float under `key`, bit for bit as written; 0.0f when absent or another kind.
  float getFloat(std::string_view key) const;
  /// The string under `key`; "" when absent or another kind.
  std::string getString(std::string_view key) const;
  /// Whether `key` holds a value of any kind (a stored 0 or "" counts).
  bool hasKey(std::string_view key) const;

  /// Stores `value` under `key`, replacing any value of any kind, and commits it before
  /// returning. Writing the value the key already holds costs nothing: it is on disk.
  /// On failure: one error line, the old value stays (see the top of this header).
  void setInt(std::string_view key, std::int32_t value);
  /// As `setInt`; the float is kept bit-exactly (also -0.0f, infinities and NaNs).
  void setFloat(std::string_view key, float value);
  /// As `setInt`. `value` is copied; the caller keeps ownership of its buffer.
  void setString(std::string_view key, std::string_view value);
  /// Removes `key` and commits before returning; removing an absent key does nothing.
  /// On failure: one error line, the key keeps its value.
  void deleteKey(std::string_view key);

  /// Every key with its value, sorted by key in byte order (unsigned bytes, shorter first).
  std::vector<StoreEntry> entries() const;
  /// The path the store was opened with.
  const std::filesystem::path& file() const;

 private:
  using Value = std::variant<std::int32_t, float, std::string>;

  explicit Store(std::filesystem::path file);
  void prepareFile();
  void loadValues();
  void write(std::string_view key, Value value);
  const Value* find(std::string_view key) const;

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::map<std::string, Value, std::less<>> values_;  // std::string orders bytes as unsigned
};

}  // namespace engine
