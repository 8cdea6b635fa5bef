/*
 * Keeps nonces, runs and each player's best run per board in SQLite, through one connection that
 * the public calls share under a mutex. A run enters `runs` as pending through insertRun(), is
 * read by nextPending(), and gets its verdict from finishRun(), which also carries a verified run
 * into `best` in the same transaction. Boards and ranks are worked out from `best`, by kills,
 * score and submission time. Statements are prepared per call and finalized on leaving it.
 */
#include "server/board_db.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {

namespace {

// Runs on each open, so tables and indexes are created only when absent; synchronous is a
// per-connection setting and has to be set again. runs_nonce leaves out rejected runs, which is
// what frees their nonces for another try. best_rank has the sort order of the board queries, so
// SQLite can read a page without sorting.
constexpr const char* kSchema = R"sql(
PRAGMA journal_mode=WAL;
PRAGMA synchronous=NORMAL;
CREATE TABLE IF NOT EXISTS nonces(
  nonce TEXT PRIMARY KEY, token_hash TEXT NOT NULL, issued_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS runs(
  id TEXT PRIMARY KEY, token_hash TEXT NOT NULL, name TEXT NOT NULL, board TEXT NOT NULL,
  version TEXT NOT NULL, nonce TEXT NOT NULL, seed TEXT NOT NULL, claimed_seed TEXT NOT NULL,
  start TEXT NOT NULL,
  waves INTEGER NOT NULL, kills INTEGER NOT NULL, score INTEGER NOT NULL, log BLOB NOT NULL,
  status TEXT NOT NULL, reason TEXT NOT NULL DEFAULT '', untimed INTEGER NOT NULL DEFAULT 0,
  submitted_ms INTEGER NOT NULL, verified_ms INTEGER);
CREATE UNIQUE INDEX IF NOT EXISTS runs_nonce ON runs(nonce) WHERE status != 'rejected';
CREATE INDEX IF NOT EXISTS runs_pending ON runs(submitted_ms) WHERE status = 'pending';
CREATE TABLE IF NOT EXISTS best(
  board TEXT NOT NULL, token_hash TEXT NOT NULL, run_id TEXT NOT NULL, name TEXT NOT NULL,
  kills INTEGER NOT NULL, score INTEGER NOT NULL, at_ms INTEGER NOT NULL, untimed INTEGER NOT NULL,
  PRIMARY KEY(board, token_hash));
CREATE INDEX IF NOT EXISTS best_rank ON best(board, kills DESC, score DESC, at_ms);
)sql";

// One prepared statement, its values bound by position, finalized with the object.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("the leaderboard database: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary such as std::to_string(...) may
  // be bound. Parameters count from 1, while the columns read below count from 0.
  Statement& bind(int at, const std::string& text) {
    sqlite3_bind_text(stmt_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& blob(int at, const std::string& bytes) {
    sqlite3_bind_blob(stmt_, at, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& bind(int at, long long v) {
    sqlite3_bind_int64(stmt_, at, v);
    return *this;
  }
  /// True while a row is there; throws on an error.
  bool step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("the leaderboard database: ") + sqlite3_errmsg(db_));
  }
  /// Runs a statement that returns no row; the SQLite result code.
  int run() { return sqlite3_step(stmt_); }
  long long integer(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::string text(int column) const {
    // Read as a blob with its byte count, so zero bytes inside a log survive. SQL NULL and an
    // empty value both come out as an empty string; isNull() tells them apart.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_blob(stmt_, column));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
  }
  bool isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string reason = message ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error("the leaderboard database: " + reason);
  }
}

// Expects the columns name, kills, score, run_id, untimed in this order; top() and around() must
// select them so.
BoardEntry entryFrom(const Statement& s, int rank) {
  return {rank, s.text(0), static_cast<int>(s.integer(1)), s.integer(2), s.text(3), s.integer(4) != 0};
}

}  // namespace

BoardDb::BoardDb(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // A failed open usually still gives a handle. It holds the message, so that is read before the
    // close, and it is closed here because the destructor does not run when the constructor
    // throws.
    const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open " + file.string() + ": " + reason);
  }
  sqlite3_busy_timeout(db_, 5000);
  exec(db_, kSchema);
}

BoardDb::~BoardDb() { sqlite3_close(db_); }

void BoardDb::issueNonce(const std::string& nonce, const std::string& tokenHash, long long nowMs) {
  // Declared before the statement, here and in the other calls, so that the statement is finalized
  // while the mutex is still held.
  std::lock_guard lock(mutex_);
  Statement s(db_, "INSERT INTO nonces(nonce, token_hash, issued_ms) VALUES(?, ?, ?)");
  s.bind(1, nonce).bind(2, tokenHash).bind(3, nowMs);
  if (s.run() != SQLITE_DONE) throw std::runtime_error(std::string("the leaderboard database: ") + sqlite3_errmsg(db_));
}

BoardDb::Insert BoardDb::insertRun(const NewRun& r) {
  std::lock_guard lock(mutex_);
  Statement s(db_,
              "INSERT INTO runs(id, token_hash, name, board, version, nonce, seed, claimed_seed, start, waves, kills, "
              "score, log, status, submitted_ms) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'pending', ?)");
  s.bind(1, r.id).bind(2, r.tokenHash).bind(3, r.name).bind(4, r.board).bind(5, r.version).bind(6, r.nonce);
  // Seeds are stored as text because an unsigned 64-bit value can exceed SQLite's signed integer,
  // which ends at 9223372036854775807.
  s.bind(7, std::to_string(r.seed)).bind(8, std::to_string(r.claimedSeed)).bind(9, r.startJson).bind(10, r.waves);
  s.bind(11, r.kills).bind(12, r.score).blob(13, r.log).bind(14, r.submittedMs);
  const int rc = s.run();
  // The runs_nonce index refuses a nonce that a pending or verified run holds. A nonce that was
  // never issued is not refused here; nextPending() shows it by an empty nonceOwner.
  if (rc == SQLITE_CONSTRAINT) return Insert::NonceUsed;
  if (rc != SQLITE_DONE) throw std::runtime_error(std::string("the leaderboard database: ") + sqlite3_errmsg(db_));
  return Insert::Inserted;
}

// Only reads: the run stays pending, so another call before finishRun() can return the same one
// again.
std::optional<PendingRun> BoardDb::nextPending() {
  std::lock_guard lock(mutex_);
  Statement s(db_,
              "SELECT r.id, r.token_hash, r.name, r.board, r.version, r.nonce, r.seed, r.start, r.waves, r.kills, "
              "r.score, r.log, r.submitted_ms, n.token_hash, n.issued_ms, r.claimed_seed FROM runs r "
              "LEFT JOIN nonces n "
              "ON n.nonce = r.nonce WHERE r.status = 'pending' ORDER BY r.submitted_ms LIMIT 1");
  if (!s.step()) return std::nullopt;
  PendingRun p;
  NewRun& r = p.run;
  r.id = s.text(0), r.tokenHash = s.text(1), r.name = s.text(2), r.board = s.text(3), r.version = s.text(4);
  r.nonce = s.text(5), r.seed = std::stoull(s.text(6)), r.startJson = s.text(7);
  r.waves = static_cast<int>(s.integer(8)), r.kills = static_cast<int>(s.integer(9)), r.score = s.integer(10);
  r.log = s.text(11), r.submittedMs = s.integer(12);
  // The LEFT JOIN keeps a run whose nonce is not in `nonces`; columns 13 and 14 are then NULL,
  // leaving nonceOwner empty and nonceIssuedMs 0.
  if (!s.isNull(13)) p.nonceOwner = s.text(13);
  p.nonceIssuedMs = s.integer(14);
  r.claimedSeed = std::stoull(s.text(15));
  return p;
}

void BoardDb::finishRun(const std::string& id, bool verified, const std::string& reason, bool untimed,
                        long long nowMs) {
  std::lock_guard lock(mutex_);
  // Takes the write lock at once, before the verdict and the board entry are written as one
  // transaction. It stands outside the try because there is nothing to roll back if it fails.
  exec(db_, "BEGIN IMMEDIATE");
  try {
    Statement u(db_, "UPDATE runs SET status = ?, reason = ?, untimed = ?, verified_ms = ? WHERE id = ?");
    u.bind(1, std::string(verified ? "verified" : "rejected")).bind(2, reason).bind(3, untimed ? 1 : 0);
    u.bind(4, nowMs).bind(5, id);
    u.run();
    if (verified) {
      // The player's entry is replaced only by a better run: more kills, or as many and more score.
      Statement b(db_,
                  "INSERT INTO best(board, token_hash, run_id, name, kills, score, at_ms, untimed) "
                  "SELECT board, token_hash, id, name, kills, score, submitted_ms, ? FROM runs WHERE id = ? "
                  "ON CONFLICT(board, token_hash) DO UPDATE SET run_id = excluded.run_id, name = excluded.name, "
                  "kills = excluded.kills, score = excluded.score, at_ms = excluded.at_ms, untimed = excluded.untimed "
                  "WHERE excluded.kills > best.kills OR (excluded.kills = best.kills AND excluded.score > best.score)");
      // at_ms is taken from submitted_ms, so ties go by submission and not by verification time.
      // With 40 kills and score 900 on the board, 40 and 950 replaces the entry; 40 and 900, or 39
      // and 5000, does not.
      b.bind(1, untimed ? 1 : 0).bind(2, id);
      b.run();
    }
    exec(db_, "COMMIT");
  } catch (...) {
    // Plain sqlite3_exec with its result ignored: the throwing exec() could replace the exception
    // being passed on.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// Counts the entries strictly ahead and adds one: behind an entry of 50 kills and an earlier one
// with the same 40 kills and score 900, a run gets rank 3. The caller must already hold mutex_,
// which is not recursive and so is not locked here.
int BoardDb::rankOf(const std::string& board, int kills, long long score, long long atMs) {
  Statement s(db_,
              "SELECT COUNT(*) FROM best WHERE board = ? AND (kills > ? OR (kills = ? AND score > ?) OR "
              "(kills = ? AND score = ? AND at_ms < ?))");
  s.bind(1, board).bind(2, kills).bind(3, kills).bind(4, score).bind(5, kills).bind(6, score).bind(7, atMs);
  s.step();
  return static_cast<int>(s.integer(0)) + 1;
}

std::optional<RunView> BoardDb::run(const std::string& id) {
  std::lock_guard lock(mutex_);
  Statement s(db_,
              "SELECT r.id, r.status, r.reason, r.board, r.name, r.waves, r.kills, r.score, r.untimed, b.at_ms "
              "FROM runs r LEFT JOIN best b ON b.run_id = r.id WHERE r.id = ?");
  s.bind(1, id);
  if (!s.step()) return std::nullopt;
  RunView v{s.text(0),
            s.text(1),
            s.text(2),
            s.text(3),
            s.text(4),
            static_cast<int>(s.integer(5)),
            static_cast<int>(s.integer(6)),
            s.integer(7),
            s.integer(8) != 0,
            0};
  // `best` points at this run only while it is the player's entry; otherwise at_ms is NULL and the
  // rank stays 0.
  if (!s.isNull(9)) v.rank = rankOf(v.board, v.kills, v.score, s.integer(9));
  return v;
}

std::optional<std::string> BoardDb::verifiedLog(const std::string& id, std::string& board, std::string& name) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT log, board, name FROM runs WHERE id = ? AND status = 'verified'");
  s.bind(1, id);
  if (!s.step()) return std::nullopt;
  board = s.text(1);
  name = s.text(2);
  return s.text(0);
}

std::vector<BoardEntry> BoardDb::top(const std::string& board, int top) {
  std::lock_guard lock(mutex_);
  Statement s(db_,
              "SELECT name, kills, score, run_id, untimed FROM best WHERE board = ? "
              "ORDER BY kills DESC, score DESC, at_ms LIMIT ?");
  s.bind(1, board).bind(2, top);
  std::vector<BoardEntry> out;
  while (s.step()) out.push_back(entryFrom(s, static_cast<int>(out.size()) + 1));
  return out;
}

std::vector<BoardEntry> BoardDb::around(const std::string& board, const std::string& tokenHash, int radius) {
  std::lock_guard lock(mutex_);
  Statement mine(db_, "SELECT kills, score, at_ms FROM best WHERE board = ? AND token_hash = ?");
  mine.bind(1, board).bind(2, tokenHash);
  if (!mine.step()) return {};
  const int rank = rankOf(board, static_cast<int>(mine.integer(0)), mine.integer(1), mine.integer(2));
  // The window is cut off at the top: with radius 2, rank 7 reads up to 5 entries from offset 4
  // (ranks 5 to 9), and rank 1 reads up to 3 from offset 0.
  const int first = rank - radius < 1 ? 1 : rank - radius;
  Statement s(db_,
              "SELECT name, kills, score, run_id, untimed FROM best WHERE board = ? "
              "ORDER BY kills DESC, score DESC, at_ms LIMIT ? OFFSET ?");
  s.bind(1, board).bind(2, rank + radius - first + 1).bind(3, first - 1);
  std::vector<BoardEntry> out;
  while (s.step()) out.push_back(entryFrom(s, first + static_cast<int>(out.size())));
  return out;
}

int BoardDb::pendingCount() {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT COUNT(*) FROM runs WHERE status = 'pending'");
  s.step();
  return static_cast<int>(s.integer(0));
}

}  // namespace server
