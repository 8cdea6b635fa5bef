#include "engine/store/store.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstring>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/log.h"
#include "engine/scripts/store_dump.h"
#include "engine/std_compat.h"
#include "engine/store/corrupt_file.h"
#include "engine/store/store_checkpointer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A path in a message: cut and escaped like any outside value (a data folder comes from the
// command line or the environment).
std::string shown(const fs::path& path) { return excerptForMessage(path.string()); }

// Marks a file as ours in its header ("TWKV"), so a foreign SQLite file is never taken
// for a store. `kSchemaVersion` leaves room for a later change of the table.
constexpr std::int32_t kApplicationId = 0x54574B56;
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 500;
// The thread copies the log into the main file once it holds this many pages; the file
// left on disk after a copy is cut back to kLogSizeLimit bytes.
constexpr int kCheckpointPages = 256;
// Without the thread (a build with no threads) the log is copied inside a write at this size.
constexpr int kInlineCheckpointPages = 32;
constexpr const char* kLogSizeLimit = "PRAGMA journal_size_limit=4194304";

// One row per key. The kind codes are part of the file format and never change. A float
// is kept as its 32 IEEE-754 bits, which reads back exactly (a REAL column would turn
// NaN into NULL). STRICT and the CHECK keep every row of exactly one well-formed kind.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
constexpr int kKindString = 2;
constexpr const char* kCreateTable =
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, "
    "fbits INTEGER, sval TEXT, CHECK ("
    "(kind = 0 AND ival BETWEEN -2147483648 AND 2147483647 AND fbits IS NULL AND sval IS NULL) OR "
    "(kind = 1 AND ival IS NULL AND fbits BETWEEN 0 AND 4294967295 AND sval IS NULL) OR "
    "(kind = 2 AND ival IS NULL AND fbits IS NULL AND sval IS NOT NULL))) STRICT, WITHOUT ROWID";
constexpr const char* kPutSql = "INSERT OR REPLACE INTO kv(key, kind, ival, fbits, sval) VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kRemoveSql = "DELETE FROM kv WHERE key = ?1";
constexpr const char* kLoadSql = "SELECT key, kind, ival, fbits, sval FROM kv";

// Why a file could not be used as a store. `code` is SQLite's result code, or SQLITE_OK
// when the file opened fine but its content is not a store. Only a damaged or foreign
// file is moved aside; any other failure (permissions, I/O, full disk, a lock) says
// nothing about the bytes, which stay where they are.
class OpenError : public std::runtime_error {
 public:
  OpenError(const std::string& what, int code, bool damaged = false)
      : std::runtime_error(what), code_(code), damaged_(damaged) {}
  bool damaged() const {
    const int primary = code_ & 0xff;
    return damaged_ || primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
  }

 private:
  int code_;
  bool damaged_;
};

[[noreturn]] void fail(sqlite3* db, const std::string& doing, int code) {
  std::string message = doing + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
  if (const int error = db ? sqlite3_system_errno(db) : 0; error != 0)
    message += " (" + std::string(std::strerror(error)) + ")";
  throw OpenError(message, code);
}

// A one-off statement, finalized when it goes out of scope.
class Query {
 public:
  Query(sqlite3* db, const char* sql) : db_(db) {
    const int rc = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    if (rc != SQLITE_OK) fail(db, sql, rc);
  }
  ~Query() { sqlite3_finalize(statement_); }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  // True while there is a row to read.
  bool next() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) fail(db_, sqlite3_sql(statement_), rc);
    return false;
  }
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  const int bytes = sqlite3_column_bytes(statement, column);
  return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

std::string firstText(sqlite3* db, const char* sql) {
  Query query(db, sql);
  return query.next() ? columnText(query.get(), 0) : std::string();
}

std::int64_t firstInt(sqlite3* db, const char* sql) {
  Query query(db, sql);
  return query.next() ? sqlite3_column_int64(query.get(), 0) : 0;
}

void exec(sqlite3* db, const char* sql) {
  Query query(db, sql);
  while (query.next()) {
  }
}

// Structural damage only: a row that breaks the table's CHECK is not damage of the file
// (`loadValues` drops that one key), so the check leaves CHECK constraints out.
void checkIntegrity(sqlite3* db) {
  exec(db, "PRAGMA ignore_check_constraints=ON");
  Query query(db, "PRAGMA integrity_check");
  std::string first;
  int rows = 0;
  while (query.next()) {
    if (rows++ == 0) first = columnText(query.get(), 0);
  }
  if (rows != 1 || first != "ok") {
    throw OpenError("integrity check failed: " + first, SQLITE_OK, true);
  }
  exec(db, "PRAGMA ignore_check_constraints=OFF");
}

sqlite3_stmt* prepareKept(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (rc != SQLITE_OK) fail(db, sql, rc);
  return statement;
}

// Binds text by length: any bytes, and never NULL (an empty view may carry a null pointer).
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool sameValue(const std::variant<std::int32_t, float, std::string>& a,
               const std::variant<std::int32_t, float, std::string>& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) {
    return bitCast<std::uint32_t>(*f) == bitCast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

fs::path withSuffix(const fs::path& path, const char* suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

bool present(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

// Whether "<file>-wal" is absent, empty or starts with a write-ahead log header. SQLite
// ignores a log with a bad header and overwrites it at the next write.
bool logLooksValid(const fs::path& file) {
  const fs::path log = withSuffix(file, "-wal");
  std::error_code ec;
  const auto size = fs::file_size(log, ec);
  if (ec || size == 0) return true;
  std::ifstream in(log, std::ios::binary);
  std::array<unsigned char, 8> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
  const auto word = [&header](int at) {
    return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
           (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
  };
  constexpr std::uint32_t kWalVersion = 3007000;
  return size >= 32 && (word(0) == 0x377f0682 || word(0) == 0x377f0683) && word(4) == kWalVersion;
}

// Moves aside what SQLite would apply to the store or throw away on its own: side files
// with no store next to them, a rollback journal (the store only ever uses its log, and
// SQLite plays a journal back into the file) and a log that is not a log.
void keepStraySideFilesAside(const fs::path& file) {
  const auto now = std::chrono::system_clock::now();
  if (!present(file)) {
    if (!hasSideFiles(file)) return;
    const fs::path moved = moveCorruptFileAside(file, now);
    log::error("store: side files of a missing store " + shown(file) + " moved to " + shown(moved) + "-*");
    return;
  }
  if (present(withSuffix(file, "-journal"))) {
    const fs::path moved = moveSideFileAside(file, "-journal", now);
    log::error("store: a rollback journal next to " + shown(file) + " moved to " + shown(moved));
  }
  if (!logLooksValid(file)) {
    const fs::path moved = moveSideFileAside(file, "-wal", now);
    log::error("store: " + shown(file) + "-wal is not a write-ahead log; moved it to " + shown(moved));
  }
}

// A new, empty store file readable by the owner only, whatever the umask. SQLite gives the
// side files it creates the mode of the main file.
void createPrivateFile(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    throw std::runtime_error("cannot create the store " + shown(file) + ": " + std::system_category().message(errno));
  }
  const bool changed = ::fchmod(fd, 0600) == 0;
  const int error = errno;
  ::close(fd);
  if (!changed) {
    throw std::runtime_error("cannot make the store " + shown(file) +
                             " private: " + std::system_category().message(error));
  }
}

// A new store is built whole under a name of its own and then renamed into place: SQLite runs
// the first transactions of a file with a rollback journal until the file is in WAL mode, and a
// kill then would leave a journal beside the store. The building file never holds anything of
// the player's, so a leftover one is simply removed.
void createStoreFile(const fs::path& file, bool synced) {
  const fs::path building = withSuffix(file, ".creating");
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    std::error_code ignored;
    fs::remove(withSuffix(building, suffix), ignored);
  }
  createPrivateFile(building);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(building.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  const std::string schema = std::string(synced ? "" : "PRAGMA synchronous=OFF; ") + "BEGIN; " + kCreateTable +
                             "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                             "; PRAGMA user_version=" + std::to_string(kSchemaVersion) +
                             "; COMMIT; PRAGMA journal_mode=WAL;";
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr);
  const std::string message = rc == SQLITE_OK ? "" : (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  // The close copies the log into the file and removes it: one whole file.
  if (sqlite3_close(db) != SQLITE_OK && rc == SQLITE_OK) rc = SQLITE_ERROR;
  if (rc == SQLITE_OK && synced) {
    const int fd = ::open(building.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) rc = SQLITE_IOERR;
    if (fd >= 0) ::close(fd);
  }
  std::error_code ec;
  if (rc == SQLITE_OK) fs::rename(building, file, ec);
  if (rc != SQLITE_OK || ec) {
    fs::remove(building, ec);
    throw OpenError("cannot build a new store " + shown(building) + ": " + (message.empty() ? "I/O error" : message),
                    rc == SQLITE_OK ? SQLITE_IOERR : rc);
  }
  // The rename reaches the disk with the folder.
  if (!synced) return;
  if (const int dir = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
      dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

// `file` as an SQLite URI: every byte but letters, digits and "/._-~" percent-encoded, so no
// part of a path can read as a parameter of the URI.
std::string fileUri(const fs::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : fs::absolute(file).string()) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (plain || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xF];
    }
  }
  return uri;
}

// Whether `path` lies inside `folder` (both already resolved).
bool inside(const fs::path& path, const fs::path& folder) {
  const auto [end, _] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return end == folder.end();
}

// Brings an existing store and its side files to 0600 (an older store may be 0644). A link is
// followed only into the data folder: a file elsewhere is not the game's to change.
void makePrivate(const fs::path& file) {
  std::error_code ec;
  const fs::path folder = fs::canonical(file.has_parent_path() ? file.parent_path() : fs::path("."), ec);
  if (ec) return;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path path = withSuffix(file, suffix);
    const fs::path real = fs::canonical(path, ec);
    if (ec || !inside(real, folder)) continue;
    const auto status = fs::status(real, ec);
    if (ec || !fs::is_regular_file(status)) continue;
    if ((status.permissions() & fs::perms::all) == (fs::perms::owner_read | fs::perms::owner_write)) continue;
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write, ec);
    if (ec) log::warning("store: cannot make " + shown(path) + " private: " + ec.message());
  }
}

// One line when the store is a symbolic link: where it points, and whether its mode is left alone.
void reportLink(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(file, ec))) return;
  const fs::path target = fs::read_symlink(file, ec);
  const fs::path real = fs::weakly_canonical(file, ec);
  const fs::path folder = fs::weakly_canonical(file.has_parent_path() ? file.parent_path() : fs::path("."), ec);
  log::info("store: " + shown(file) + " is a link to " + shown(target) + " (" + shown(real) + ")" +
            (inside(real, folder) ? "" : ", outside the data folder: its mode is left as it is"));
}

// Whether a failed write ran out of room: on the disk, in the quota, or under the file size limit
// (SQLite reports a short write as full, a refused one as an I/O error with the system's cause).
// `systemError` counts only with an I/O error: it is the cause of the last failed system call on
// the store's files.
bool isFullDisk(int rc, int systemError) {
  return (rc & 0xff) == SQLITE_FULL ||
         ((rc & 0xff) == SQLITE_IOERR && (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG));
}

// The reason of a file system error without its paths, which the message names already.
std::string reasonOf(const fs::filesystem_error& e) { return e.code().message(); }

}  // namespace

Store::Store(fs::path file) : file_(std::move(file)) {}

Store::~Store() {
  checkpointer_.reset();  // before the close, which copies the whole log and removes it
  sqlite3_finalize(put_);
  sqlite3_finalize(remove_);
  if (db_ && sqlite3_close(db_) != SQLITE_OK) {
    log::error("store: closing " + shown(file_) + " failed: " + sqlite3_errmsg(db_));
  }
}

std::unique_ptr<Store> Store::open(const fs::path& file) { return openFile(file, true); }

std::unique_ptr<Store> Store::openUnsynced(const fs::path& file) { return openFile(file, false); }

std::unique_ptr<Store> Store::openFile(const fs::path& file, bool synced) {
  // `mustBeStore`: a file that reads as empty is not taken as a new store (its content may
  // have lived in the log that was moved aside).
  const auto attempt = [&file, synced](bool mustBeStore = false) {
    if (!present(file)) createStoreFile(file, synced);
    std::unique_ptr<Store> store(new Store(file));
    store->synced_ = synced;
    store->prepareFile(mustBeStore);
    store->loadValues();
#ifndef TANKWAVES_NO_THREADS
    store->startCheckpointer();
#endif
    return store;
  };

  try {
    keepStraySideFilesAside(file);
  } catch (const fs::filesystem_error& e) {
    throw std::runtime_error("store " + shown(file) + ": cannot move stray side files aside: " + reasonOf(e));
  }
  reportLink(file);
  const bool existed = present(file);
  std::string problem;
  try {
    auto store = attempt();
    makePrivate(file);
    log::info("store: opened " + shown(file) + " with " + std::to_string(store->values_.size()) + " keys");
    return store;
  } catch (const OpenError& e) {
    if (!existed) throw std::runtime_error("cannot create the store " + shown(file) + ": " + e.what());
    if (!e.damaged()) {
      throw std::runtime_error("cannot use the store " + shown(file) + " (" + e.what() +
                               "); the file is left as it is");
    }
    problem = e.what();
  }

  // A log that is not the store's own (another program's, or damaged) makes a good store read
  // as foreign or damaged: the main file alone is a whole database as of its last checkpoint,
  // so the log goes aside first, and the store only when it is bad without it too.
  if (present(withSuffix(file, "-wal"))) {
    fs::path movedLog;
    try {
      movedLog = moveSideFileAside(file, "-wal", std::chrono::system_clock::now());
      // The index of the log that went: SQLite builds a new one.
      std::error_code ignored;
      fs::remove(withSuffix(file, "-shm"), ignored);
    } catch (const fs::filesystem_error& e) {
      throw std::runtime_error("store " + shown(file) + " is unusable (" + problem +
                               ") and its log could not be moved aside: " + reasonOf(e));
    }
    try {
      auto store = attempt(true);
      makePrivate(file);
      log::error("store: the log beside " + shown(file) + " made it unusable (" + problem + "); moved the log to " +
                 shown(movedLog) + " and kept the store as of its last checkpoint, with " +
                 std::to_string(store->values_.size()) + " keys");
      return store;
    } catch (const OpenError& e) {
      if (!e.damaged()) {
        throw std::runtime_error("cannot use the store " + shown(file) + " (" + e.what() +
                                 "); the file is left as it is");
      }
      // Bad on its own too: the file and its log go aside together, as they were (the first
      // reason, read through the log, says most).
      std::error_code ignored;
      fs::remove(withSuffix(file, "-shm"), ignored);
      fs::rename(movedLog, withSuffix(file, "-wal"), ignored);
    }
  }

  fs::path moved;
  try {
    moved = moveCorruptFileAside(file, std::chrono::system_clock::now());
  } catch (const fs::filesystem_error& e) {
    throw std::runtime_error("store " + shown(file) + " is unusable (" + problem +
                             ") and could not be moved aside: " + reasonOf(e));
  }
  log::error("store: " + shown(file) + " is unusable (" + problem + "); moved it to " + shown(moved) +
             " and started a fresh store");
  try {
    return attempt();
  } catch (const OpenError& e) {
    throw std::runtime_error("cannot create a fresh store " + shown(file) + ": " + e.what());
  }
}

// Opens the connection, checks the file and makes it a store when it is new.
void Store::prepareFile(bool mustBeStore) {
  const int rc =
      sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) fail(db_, "cannot open the file", rc);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // Until the file is known to be a store, closing must not copy a log into it: a stale
  // log of another database would overwrite the bytes that are to be kept aside.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // SQLite quietly opens a file it may not write read-only; the game could then save nothing.
  if (sqlite3_db_readonly(db_, "main") == 1) throw OpenError("the file is read-only", SQLITE_READONLY);
#ifdef TANKWAVES_NO_THREADS
  // One connection and no thread: exclusive locking keeps the log's index in this process's
  // memory, so no shared-memory side file is needed, and the log is copied inline.
  exec(db_, "PRAGMA locking_mode=EXCLUSIVE");
#endif

  // Only reads until the file is known to be a store (or new): a foreign file moved aside
  // keeps its bytes.
  const bool isNew = checkIsStore(mustBeStore);

  // WAL keeps every commit whole across a crash and makes a commit one append. NORMAL
  // skips the sync of each commit: a killed process loses nothing that returned; the
  // thread's sync soon after each commit (see onCommit) covers a power cut.
  if (firstText(db_, "PRAGMA journal_mode=WAL") != "wal") throw OpenError("cannot switch to WAL", SQLITE_CANTOPEN);
  exec(db_, synced_ ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=OFF");
  exec(db_, kLogSizeLimit);
  // Copies of the log into the file run on the store's thread, never inside a write.
  sqlite3_wal_hook(db_, &Store::onCommit, this);
  if (isNew) {
    exec(db_, "BEGIN IMMEDIATE");
    exec(db_, kCreateTable);
    exec(db_, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str());
    exec(db_, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
    exec(db_, "COMMIT");
  }

  put_ = prepareKept(db_, kPutSql);
  remove_ = prepareKept(db_, kRemoveSql);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

bool Store::checkIsStore(bool mustBeStore) {
  checkIntegrity(db_);
  const std::int64_t applicationId = firstInt(db_, "PRAGMA application_id");
  const std::int64_t schemaVersion = firstInt(db_, "PRAGMA user_version");
  const std::int64_t objects = firstInt(db_, "SELECT count(*) FROM sqlite_schema");
  const bool isNew = applicationId == 0 && schemaVersion == 0 && objects == 0;
  if (isNew && mustBeStore) throw OpenError("an empty database without its log", SQLITE_OK, true);
  if (!isNew) {
    if (applicationId != kApplicationId) throw OpenError("an SQLite file of another program", SQLITE_OK, true);
    if (schemaVersion != kSchemaVersion) {
      throw OpenError("store schema version " + std::to_string(schemaVersion), SQLITE_OK, true);
    }
    if (firstText(db_, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'kv'") != kCreateTable) {
      throw OpenError("the store table has a different shape", SQLITE_OK, true);
    }
  }
  return isNew;
}

std::unique_ptr<Store> Store::openReadOnly(const fs::path& file) {
  if (!present(file)) throw std::runtime_error("no store at " + shown(file));
  std::unique_ptr<Store> store(new Store(file));
  store->readOnly_ = true;
  // A running game keeps its log beside the file. Without one no game has the file open, and
  // the file alone is the whole store: it is read as unchanging, which makes no side files.
  const bool alone = !present(withSuffix(file, "-wal"));
  const std::string uri = fileUri(file) + (alone ? "?immutable=1" : "");
  try {
    const int rc = sqlite3_open_v2(uri.c_str(), &store->db_,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) fail(store->db_, "cannot open the file", rc);
    sqlite3_extended_result_codes(store->db_, 1);
    sqlite3_busy_timeout(store->db_, kBusyTimeoutMs);
    // The game that may have the file open copies its own log; this connection never does.
    sqlite3_db_config(store->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // One read transaction: the checks and the values see the same state of the file.
    exec(store->db_, "BEGIN");
    if (store->checkIsStore(false)) throw OpenError("an empty database, not a store", SQLITE_OK, true);
    store->loadValues();
    exec(store->db_, "COMMIT");
  } catch (const OpenError& e) {
    throw std::runtime_error("cannot read the store " + shown(file) + ": " + e.what());
  }
  return store;
}

void Store::startCheckpointer() {
  try {
    checkpointer_ =
        std::make_unique<StoreCheckpointer>(file_, "PRAGMA user_version=" + std::to_string(kSchemaVersion), synced_);
  } catch (const std::runtime_error& e) {
    throw OpenError(e.what(), SQLITE_CANTOPEN);
  }
}

int Store::onCommit(void* self, sqlite3* db, const char* name, int pages) {
  Store& store = *static_cast<Store*>(self);
  if (store.checkpointer_ && store.synced_) store.checkpointer_->syncSoon();
  if (pages >= kMaxLogPages) {
    // The thread fell behind a burst of writes: bound the log here, once per burst.
    sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  } else if (!store.checkpointer_ && pages >= kInlineCheckpointPages) {
    // Without a thread the copy runs here, while the log is still short, and empties the
    // log file, so that the files copied out after each write stay small.
    sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  } else if (pages >= kCheckpointPages && store.checkpointer_) {
    store.checkpointer_->request();
  }
  return SQLITE_OK;
}

long long Store::logSyncs() const { return checkpointer_ ? checkpointer_->synced() : 0; }

void Store::checkpointSoon() {
  if (checkpointer_) checkpointer_->request();
}

void Store::loadValues() {
  Query query(db_, kLoadSql);
  sqlite3_stmt* row = query.get();
  while (query.next()) {
    std::string key = columnText(row, 0);
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
      log::error("store: " + shown(file_) + " holds a key that is not text (\"" + excerptForMessage(key) +
                 "\"); it is ignored");
      continue;
    }
    const std::int64_t kind = sqlite3_column_int64(row, 1);
    const std::int64_t ival = sqlite3_column_int64(row, 2);
    const std::int64_t fbits = sqlite3_column_int64(row, 3);
    const auto isType = [row](int column, int type) { return sqlite3_column_type(row, column) == type; };
    Value value;
    if (kind == kKindInt && isType(2, SQLITE_INTEGER) && ival >= std::numeric_limits<std::int32_t>::min() &&
        ival <= std::numeric_limits<std::int32_t>::max()) {
      value = static_cast<std::int32_t>(ival);
    } else if (kind == kKindFloat && isType(3, SQLITE_INTEGER) && fbits >= 0 &&
               fbits <= std::numeric_limits<std::uint32_t>::max()) {
      value = bitCast<float>(static_cast<std::uint32_t>(fbits));
    } else if (kind == kKindString && isType(4, SQLITE_TEXT)) {
      value = columnText(row, 4);
    } else {
      // One bad row costs that key alone: it reads as absent until it is written again.
      log::error("store: " + shown(file_) + " holds a malformed value under key \"" + excerptForMessage(key) +
                 "\"; the key reads as absent");
      continue;
    }
    values_.emplace(std::move(key), std::move(value));
  }
}

const Store::Value* Store::find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

std::int32_t Store::getInt(std::string_view key) const {
  const Value* value = find(key);
  const std::int32_t* i = value ? std::get_if<std::int32_t>(value) : nullptr;
  return i ? *i : 0;
}

float Store::getFloat(std::string_view key) const {
  const Value* value = find(key);
  const float* f = value ? std::get_if<float>(value) : nullptr;
  return f ? *f : 0.0f;
}

std::string Store::getString(std::string_view key) const { return std::string(getStringView(key)); }

std::string_view Store::getStringView(std::string_view key) const {
  const Value* value = find(key);
  const std::string* s = value ? std::get_if<std::string>(value) : nullptr;
  return s ? std::string_view(*s) : std::string_view();
}

bool Store::hasKey(std::string_view key) const { return find(key) != nullptr; }

void Store::setInt(std::string_view key, std::int32_t value) { write(key, value); }
void Store::setFloat(std::string_view key, float value) { write(key, value); }
void Store::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

void Store::write(std::string_view key, Value value) {
  if (const Value* old = find(key); old && sameValue(*old, value)) return;
  if (saved_) {
    values_.insert_or_assign(std::string(key), std::move(value));
    return;
  }
  if (refuseReadOnly(key)) return;

  std::string message;
  const int rc = stepPut(key, value, message);
  if (rc != SQLITE_DONE) {
    const bool full = explainFailure(rc, message);
    reportFailure(
        key, "store: writing key \"" + excerptForMessage(key) + "\" to " + shown(file_) + " failed: " + message, full);
    return;
  }
  reportSuccess(key);

  if (const auto it = values_.find(key); it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  if (afterWrite_) afterWrite_();
}

void Store::deleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  if (saved_) {
    values_.erase(it);
    return;
  }
  if (refuseReadOnly(key)) return;

  std::string message;
  const int rc = stepRemove(key, message);
  if (rc != SQLITE_DONE) {
    const bool full = explainFailure(rc, message);
    reportFailure(key,
                  "store: deleting key \"" + excerptForMessage(key) + "\" from " + shown(file_) + " failed: " + message,
                  full);
    return;
  }
  reportSuccess(key);
  values_.erase(it);
  if (afterWrite_) afterWrite_();
}

int Store::stepPut(std::string_view key, const Value& value, std::string& message) {
  bindText(put_, 1, key);
  for (int column = 3; column <= 5; ++column) sqlite3_bind_null(put_, column);
  if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(put_, 2, kKindInt);
    sqlite3_bind_int(put_, 3, *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(put_, 2, kKindFloat);
    sqlite3_bind_int64(put_, 4, bitCast<std::uint32_t>(*f));
  } else {
    sqlite3_bind_int(put_, 2, kKindString);
    bindText(put_, 5, std::get<std::string>(value));
  }
  const int rc = sqlite3_step(put_);
  if (rc != SQLITE_DONE) message = sqlite3_errmsg(db_);
  sqlite3_reset(put_);
  sqlite3_clear_bindings(put_);
  return rc;
}

int Store::stepRemove(std::string_view key, std::string& message) {
  bindText(remove_, 1, key);
  const int rc = sqlite3_step(remove_);
  if (rc != SQLITE_DONE) message = sqlite3_errmsg(db_);
  sqlite3_reset(remove_);
  sqlite3_clear_bindings(remove_);
  return rc;
}

StoreBatch& StoreBatch::setInt(std::string_view key, std::int32_t value) {
  changes_.emplace_back(std::string(key), Value(value));
  return *this;
}
StoreBatch& StoreBatch::setFloat(std::string_view key, float value) {
  changes_.emplace_back(std::string(key), Value(value));
  return *this;
}
StoreBatch& StoreBatch::setString(std::string_view key, std::string_view value) {
  changes_.emplace_back(std::string(key), Value(std::string(value)));
  return *this;
}
StoreBatch& StoreBatch::deleteKey(std::string_view key) {
  changes_.emplace_back(std::string(key), std::nullopt);
  return *this;
}

bool Store::commit(const StoreBatch& batch) {
  if (batch.empty()) return true;
  auto apply = [this](const std::string& key, const std::optional<Value>& value) {
    if (value) {
      values_.insert_or_assign(key, *value);
    } else if (const auto it = values_.find(key); it != values_.end()) {
      values_.erase(it);
    }
  };
  if (saved_) {
    for (const auto& [key, value] : batch.changes_) apply(key, value);
    return true;
  }

  // The failure line and its once-only rule go by the batch's keys together.
  std::string keys;
  for (const auto& change : batch.changes_) {
    if (keys.find("\"" + change.first + "\"") != std::string::npos) continue;
    keys += (keys.empty() ? "\"" : ", \"") + excerptForMessage(change.first) + "\"";
  }
  if (refuseReadOnly(keys)) return false;
  std::string message;
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    for (const auto& [key, value] : batch.changes_) {
      rc = value ? stepPut(key, *value, message) : stepRemove(key, message);
      if (rc != SQLITE_DONE) break;
      rc = SQLITE_OK;
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  }
  if (rc != SQLITE_OK) {
    if (message.empty()) message = sqlite3_errmsg(db_);
    // The cause is read before the rollback, which may fail a system call of its own.
    const bool full = explainFailure(rc, message);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    reportFailure(keys, "store: writing the keys " + keys + " together to " + shown(file_) + " failed: " + message,
                  full);
    return false;
  }
  reportSuccess(keys);
  for (const auto& [key, value] : batch.changes_) apply(key, value);
  if (afterWrite_) afterWrite_();
  return true;
}

void Store::setAfterWrite(std::function<void()> hook) { afterWrite_ = std::move(hook); }

bool Store::explainFailure(int rc, std::string& message) const {
  const int cause = (rc & 0xff) == SQLITE_IOERR ? lastFileError() : 0;
  if (cause != 0) message += " (" + std::string(std::strerror(cause)) + ")";
  return isFullDisk(rc, cause);
}

int Store::lastFileError() const {
  // SQLite keeps the cause of a failed call with each file, not with the connection (whose
  // sqlite3_system_errno is often 0 by the time the error is reported): the log first, where
  // commits go, then the main file.
  int error = 0;
  sqlite3_file* log = nullptr;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log && log->pMethods)
    log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &error);
  if (error == 0) sqlite3_file_control(db_, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
  return error;
}

bool Store::refuseReadOnly(std::string_view key) {
  if (!readOnly_) return false;
  reportFailure(
      key, "store: " + shown(file_) + " is open to read only; the write of " + excerptForMessage(key) + " is refused",
      false);
  return true;
}

void Store::reportFailure(std::string_view key, const std::string& line, bool diskFull) {
  ++failedWrites_;
  writes_ = diskFull ? StoreWrites::DiskFull : StoreWrites::Failing;
  if (failingKeys_.find(key) != failingKeys_.end()) return;
  failingKeys_.emplace(key);
  log::error(line + " (further failures of this key are not logged until it writes again)");
}

void Store::reportSuccess(std::string_view key) {
  writes_ = StoreWrites::Working;
  if (const auto it = failingKeys_.find(key); it != failingKeys_.end()) failingKeys_.erase(it);
  if (checkpointer_) {
    if (auto failure = checkpointer_->takeFailure())
      log::error("store: copying the log into " + shown(file_) + " failed: " + *failure);
  }
}

void Store::beginScratch() {
  if (saved_) return;
  saved_ = std::make_unique<std::map<std::string, Value, std::less<>>>(values_);
}

void Store::endScratch() {
  if (!saved_) return;
  values_ = std::move(*saved_);
  saved_.reset();
}

std::vector<StoreEntry> Store::entries() const {
  std::vector<StoreEntry> result;
  result.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    StoreEntry entry;
    entry.key = key;
    if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) {
      entry.kind = StoreKind::Int;
      entry.i = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      entry.kind = StoreKind::Float;
      entry.f = *f;
    } else {
      entry.kind = StoreKind::String;
      entry.s = std::get<std::string>(value);
    }
    result.push_back(std::move(entry));
  }
  return result;
}

const fs::path& Store::file() const { return file_; }

}  // namespace engine
