#pragma once
// The persistent key-value store: integer, float and string values by key, kept in one
// SQLite file. Every write is committed before the call returns, so killing the process
// at any moment loses no write that returned and never leaves a half-written file. The
// commit itself does not wait for the disk: the store's thread syncs the log soon after
// (StoreCheckpointer::kSyncSpacing apart at most, plus the sync's own time), so a power cut
// or a crash of the system loses at most the commits of that last moment, never the file.
//
// Reads come from an in-memory copy loaded when the store opens, so reading several keys
// every frame costs no disk access. A write goes to SQLite first; the copy changes only
// after the commit succeeded. A write that fails (disk full, file locked, I/O error) leaves
// both the copy and the file as they were: later reads keep returning the old value. It
// logs one error line, and further failures of the same key stay silent until a write of
// that key succeeds again (a screen that retries every frame must not flood the log).
//
// No write waits for a checkpoint: commits append to the WAL, and a thread of the store's
// own copies the log into the main file once it has grown by a few hundred pages, or when
// `checkpointSoon` asks. Only a log that outgrows kMaxLogPages (the thread could not keep
// up) is copied inside a write, which bounds its size on disk. A build without threads
// (TANKWAVES_NO_THREADS, the browser) has no such thread: it locks the file exclusively (the
// log's index then lives in memory, no shared-memory file) and copies the log inside the
// write that makes it a few dozen pages long.
//
// The store file and its side files are readable and writable by the owner only (0600).
//
// Keys are case-sensitive byte strings (any bytes, also empty); string values are any
// UTF-8, tabs and newlines included. One key holds one value of one kind; writing a key
// replaces whatever it held, of any kind.
//
// A scratch session (`beginScratch` .. `endScratch`) lets a part of the game run that must
// leave no trace (a demo): during it writes and deletes change only the in-memory copy, reads
// and `entries` see them, the file gets none of them, and ending it puts every value back as
// it was when the session began.
//
// A batch (`StoreBatch`, then `commit`) writes several keys in one transaction: after a kill, a
// full disk or an I/O error at any moment either every change of the batch is in the file or
// none is, and the in-memory copy follows the file.
//
// Whether writes reach the file is kept as the store's write state (`writes`): a screen can tell
// the player when saving stops working, and again when it works again, and the run can end
// saying that changes were lost (`failedWrites`).
//
// A store belongs to one thread (the main thread): no call may run concurrently with
// another, and no other process may write the same file while it is open (the game takes the
// data folder's lock first, StoreFolderLock). A read-only store (`openReadOnly`) may be open
// beside it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreCheckpointer;

enum class StoreKind { Int, Float, String };

/// Whether writes reach the file: Working until a write fails, then DiskFull (no room on the
/// disk or under the file size limit) or Failing (any other cause: an I/O error, a read-only
/// store) until a write succeeds again.
enum class StoreWrites { Working, DiskFull, Failing };

/// One key with its value, as listed by `Store::entries`. Only the field of `kind` is
/// meaningful; the others hold 0, 0.0f and "".
struct StoreEntry {
  std::string key;
  StoreKind kind = StoreKind::Int;
  std::int32_t i = 0;
  float f = 0.0f;
  std::string s;
  friend bool operator==(const StoreEntry&, const StoreEntry&) = default;
};

/// Changes to several keys that `Store::commit` writes together, all or none. Building a batch
/// touches no store; the changes apply in the order they were added (a later change of the same
/// key wins).
class StoreBatch {
 public:
  StoreBatch& setInt(std::string_view key, std::int32_t value);
  StoreBatch& setFloat(std::string_view key, float value);
  StoreBatch& setString(std::string_view key, std::string_view value);
  StoreBatch& deleteKey(std::string_view key);
  bool empty() const { return changes_.empty(); }

 private:
  friend class Store;
  using Value = std::variant<std::int32_t, float, std::string>;
  std::vector<std::pair<std::string, std::optional<Value>>> changes_;  // no value: delete
};

class Store {
 public:
  /// Opens the store file, or creates it (and only it: the folder must exist). The caller
  /// owns the returned store; destroying it closes the file.
  ///
  /// A file that is damaged or not ours (not an SQLite database, fails
  /// `PRAGMA integrity_check`, has another application id, schema version or table) is
  /// never deleted: it is renamed to "<name>.corrupt-YYYYMMDD-HHMMSS" (local time, "-2",
  /// "-3", ... appended when taken), together with its SQLite side files, an error line
  /// naming both paths is logged, and a fresh empty store is created in its place. Checking
  /// a file writes nothing to it (no checkpoint of a foreign log into it).
  ///
  /// A file that can't be read for another reason (permissions, I/O error, full disk,
  /// read-only file system, locked by another connection) is left exactly as it is: open
  /// throws std::runtime_error with one line naming the file and the cause. It also throws
  /// when no fresh store can be created (folder missing or not writable) and when a bad file
  /// can't be moved aside.
  ///
  /// One row that holds no well-formed value (unknown kind, value out of range) does not
  /// make the file bad: that key is logged and reads as absent; the row stays in the file
  /// until the key is written again.
  ///
  /// Side files with no store next to them, a "-wal" that is not a write-ahead log and a
  /// rollback "-journal" (a store never uses one) are moved aside the same way before the
  /// store opens; SQLite would otherwise apply them to the store or overwrite them.
  ///
  /// A store that is a symbolic link is followed; one line says where it points, and a file
  /// outside the store's folder keeps its mode.
  static std::unique_ptr<Store> open(const std::filesystem::path& file);

  /// The same for a store thrown away after one run of a tool (each battle of the balance
  /// report): every write still commits, but nothing is synced to the disk, so a crash or a
  /// power cut may lose it, and many such stores at once do not queue on the disk's syncs.
  static std::unique_ptr<Store> openUnsynced(const std::filesystem::path& file);

  /// Opens an existing store for reading only, also while a game has it open (a tool that reads
  /// a save): nothing is created, moved aside, checked into or written, and only a malformed row
  /// is logged. Reads see the store as of this open. A store with no log beside it (no game has
  /// it open) is read from its file alone, which makes no side files; with a log, through it.
  /// Throws std::runtime_error with one line when the file is missing, damaged or not a store,
  /// or can't be read. Every write, delete and batch of the returned store is refused like a
  /// failed one (one error line per key, the copy unchanged, `commit` false).
  static std::unique_ptr<Store> openReadOnly(const std::filesystem::path& file);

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
  /// The same without a copy (a label that reads a long value every frame): valid until the
  /// store next changes.
  std::string_view getStringView(std::string_view key) const;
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

  /// Writes every change of `batch` in one transaction and commits it before returning; true
  /// when it was committed (an empty batch commits trivially). On failure nothing of the batch
  /// is in the file or the copy, and one error line names the batch's keys (further failures of
  /// the same set of keys stay silent until it commits again). In a scratch session the changes
  /// touch only the copy.
  bool commit(const StoreBatch& batch);

  /// Called after every write and removal that was committed (not after a failed one, nor
  /// after a write of the value a key already holds). Where the file must be copied elsewhere
  /// to last (the browser's storage), the hook schedules that copy. Empty: none.
  void setAfterWrite(std::function<void()> hook);

  /// Asks the store's thread to copy the write-ahead log into the main file now; returns at
  /// once. Meant for moments when a stall would not show anyway (a scene load). Nothing is
  /// lost when it never runs: every write is committed in the log.
  void checkpointSoon();

  /// Syncs of the log the store's thread has finished (for benchmarks); 0 without a thread.
  long long logSyncs() const;

  /// Log size, in pages, from which a write copies the log into the main file itself.
  static constexpr int kMaxLogPages = 16384;  // 64 MB with 4 KB pages

  /// Starts a scratch session: from now on writes and deletes touch only the in-memory copy,
  /// never the file, and can't fail. Starting one while one runs does nothing.
  void beginScratch();
  /// Ends the scratch session: every key holds again exactly what it held at beginScratch()
  /// (keys written since are gone, deleted ones are back). Without a session it does nothing.
  void endScratch();
  /// Whether a scratch session runs.
  bool scratch() const { return saved_ != nullptr; }

  /// Whether the last write (a set, a delete or a batch that reached SQLite) was committed, and
  /// why not. Writes of a value a key already holds and writes in a scratch session don't count.
  StoreWrites writes() const { return writes_; }
  /// Writes, deletes and batches that failed since the store opened: none of their changes is in
  /// the file or the copy.
  long long failedWrites() const { return failedWrites_; }
  /// Whether the store was opened with openReadOnly.
  bool readOnly() const { return readOnly_; }

  /// Every key with its value, sorted by key in byte order (unsigned bytes, shorter first).
  std::vector<StoreEntry> entries() const;
  /// The path the store was opened with.
  const std::filesystem::path& file() const;

 private:
  using Value = std::variant<std::int32_t, float, std::string>;

  explicit Store(std::filesystem::path file);
  static std::unique_ptr<Store> openFile(const std::filesystem::path& file, bool synced);
  void prepareFile(bool mustBeStore);
  // Throws OpenError unless the open file is a store, or an empty database (true).
  bool checkIsStore(bool mustBeStore);
  void startCheckpointer();
  void loadValues();
  void write(std::string_view key, Value value);
  // Binds and runs one change of a batch or a single write; SQLite's result code.
  int stepPut(std::string_view key, const Value& value, std::string& message);
  int stepRemove(std::string_view key, std::string& message);
  const Value* find(std::string_view key) const;
  // Logs a failed write of `key` unless the last write of that key failed too, and keeps the
  // write state.
  void reportFailure(std::string_view key, const std::string& line, bool diskFull);
  // The system's error of the last failed call on the store's files, or 0.
  int lastFileError() const;
  // Adds the system's cause of a failed write (result code `rc`) to `message`; true when the
  // write found no room.
  bool explainFailure(int rc, std::string& message) const;
  // Refuses a write of a read-only store as a failed one; true when it refused.
  bool refuseReadOnly(std::string_view key);
  void reportSuccess(std::string_view key);
  static int onCommit(void* self, sqlite3* db, const char* name, int pages);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::map<std::string, Value, std::less<>> values_;  // std::string orders bytes as unsigned
  std::set<std::string, std::less<>> failingKeys_;    // keys whose last write failed
  std::unique_ptr<StoreCheckpointer> checkpointer_;
  std::unique_ptr<std::map<std::string, Value, std::less<>>> saved_;  // values_ at beginScratch()
  std::function<void()> afterWrite_;
  StoreWrites writes_ = StoreWrites::Working;
  long long failedWrites_ = 0;
  bool readOnly_ = false;
  bool synced_ = true;  // false: SQLite and the thread never sync (openUnsynced)
};

}  // namespace engine
