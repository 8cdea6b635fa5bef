/*
 * Keeps nonces, runs, each player's best run on a board and the counts behind the ranks in SQLite.
 * A run enters as pending, is leased to a worker by claimRun and is settled by finishRun, which
 * may also replace the player's entry in best. The rows of rank_counts must match the sort keys in
 * best, so both change in one transaction, and a rank is read from the counts instead of by
 * counting entries. The public methods take the mutex themselves; the private helpers take none
 * and rely on their caller.
 */
#include "server/sqlite_board_store.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>

#include "server/rank_key.h"

namespace server {

namespace {

// Seeds are TEXT because SQLite integers are signed: one above 9223372036854775807 would not fit.
// The unique index on the nonce leaves out rejected runs, so a nonce serves one pending or
// verified run at a time and is free again after a rejection.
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
CREATE TABLE IF NOT EXISTS rank_counts(
  board TEXT NOT NULL, depth INTEGER NOT NULL, prefix TEXT NOT NULL, n INTEGER NOT NULL,
  PRIMARY KEY(board, depth, prefix)) WITHOUT ROWID;
)sql";

// Made after the columns an older file lacks are added (upgradeOlderFile).
constexpr const char* kIndexes = R"sql(
DROP INDEX IF EXISTS best_rank;
CREATE INDEX IF NOT EXISTS best_order ON best(board, sort_key, token_hash);
CREATE INDEX IF NOT EXISTS best_run ON best(run_id);
)sql";

// Wall-clock time, since lease ends are stored in the file and compared with a later reading.
long long nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Numbered markers, such as "?2" for 2, let a value be bound by its number wherever it stands in
// the generated SQL.
std::string sqliteMarker(int n) { return "?" + std::to_string(n); }

// One prepared statement, its values bound by position, finalized with the object.
class Statement {
 public:
  // Compiles only the first statement in sql, so scripts of several go through exec. When this
  // throws, stmt_ is null and there is nothing to finalize.
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("the leaderboard database: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int at, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so a temporary such as
    // std::to_string(r.seed) may be gone before the statement runs. Positions count from 1, while
    // result columns count from 0.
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
  /// Runs a statement that returns no row; throws on an error.
  void done() {
    if (sqlite3_step(stmt_) != SQLITE_DONE)
      throw std::runtime_error(std::string("the leaderboard database: ") + sqlite3_errmsg(db_));
  }
  long long integer(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::string text(int column) const {
    // Read as a blob with its length, so the zero bytes inside a run log survive. NULL and an
    // empty value both come back as an empty string; isNull tells them apart.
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
    // The message belongs to SQLite, so it is copied before it is freed.
    const std::string reason = message ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error("the leaderboard database: " + reason);
  }
}

// BEGIN IMMEDIATE … COMMIT around `body`, rolled back when it throws.
template <typename Body>
auto transaction(sqlite3* db, Body&& body) {
  // IMMEDIATE takes the write lock at the start, so what the body reads cannot be changed by
  // another connection before it writes. Only an exception rolls back: a body that returns false
  // or nullopt is committed too. The body must return a value, as its result is held across the
  // COMMIT.
  exec(db, "BEGIN IMMEDIATE");
  try {
    auto result = body();
    exec(db, "COMMIT");
    return result;
  } catch (...) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

bool hasColumn(sqlite3* db, const char* table, const char* column) {
  Statement s(db, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
  s.bind(1, std::string(table)).bind(2, std::string(column));
  return s.step();
}

// The query must select name, kills, score, run_id and untimed in this order, as those in top and
// around do.
BoardEntry entryFrom(const Statement& s, int rank) {
  return {rank, s.text(0), static_cast<int>(s.integer(1)), s.integer(2), s.text(3), s.integer(4) != 0};
}

}  // namespace

SqliteBoardStore::SqliteBoardStore(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // A failed open usually still leaves a handle, which holds the reason and has to be closed; it
    // is null when SQLite could not allocate one.
    const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open " + file.string() + ": " + reason);
  }
  // A statement that meets another connection's lock retries for up to five seconds before it
  // fails.
  sqlite3_busy_timeout(db_, 5000);
  // The order matters: the tables must exist before columns are added to them, and best_order
  // needs the sort_key column that the upgrade adds.
  exec(db_, kSchema);
  upgradeOlderFile();
  exec(db_, kIndexes);
  // One server process keeps the file: a lease still running was its predecessor's, whose
  // replay ended with it.
  exec(db_, "UPDATE runs SET lease_until_ms = NULL WHERE status = 'pending' AND lease_until_ms IS NOT NULL");
}

SqliteBoardStore::~SqliteBoardStore() { sqlite3_close(db_); }

// A file of a server from before the queue's leases and the board's counts: the columns are
// added, and every entry gets its key and is counted, once.
void SqliteBoardStore::upgradeOlderFile() {
  // A new file passes through here as well, since kSchema makes the tables without these columns.
  // All of it is one transaction, so an upgrade cut short leaves no entry keyed but uncounted, and
  // the next start begins again without counting any twice.
  transaction(db_, [this] {
    if (!hasColumn(db_, "runs", "lease_owner"))
      exec(db_,
           "ALTER TABLE runs ADD COLUMN lease_owner TEXT; ALTER TABLE runs ADD COLUMN lease_until_ms INTEGER;"
           "ALTER TABLE runs ADD COLUMN attempts INTEGER NOT NULL DEFAULT 0;");
    if (!hasColumn(db_, "best", "sort_key")) exec(db_, "ALTER TABLE best ADD COLUMN sort_key TEXT");
    struct Uncounted {
      std::string board, tokenHash, key;
    };
    // The entries are gathered first, so that the updates below do not change the rows the SELECT
    // is still walking over.
    std::vector<Uncounted> entries;
    Statement uncounted(db_, "SELECT board, token_hash, kills, score, at_ms FROM best WHERE sort_key IS NULL");
    while (uncounted.step())
      entries.push_back({uncounted.text(0), uncounted.text(1),
                         rankKey(uncounted.integer(2), uncounted.integer(3), uncounted.integer(4))});
    for (const Uncounted& e : entries) {
      Statement set(db_, "UPDATE best SET sort_key = ? WHERE board = ? AND token_hash = ?");
      set.bind(1, e.key).bind(2, e.board).bind(3, e.tokenHash);
      set.done();
      // An empty earlier key says that this entry has not been counted before.
      applyRankDeltas(e.board, "", e.key);
    }
    return 0;
  });
}

// Moves an entry in the counts from its key before to its key after. Each delta is added to its
// row, or starts the row: a count of 7 with a delta of -1 becomes 6. Call it in the transaction
// that changes best, or the counts and the entries drift apart.
void SqliteBoardStore::applyRankDeltas(const std::string& board, const std::string& before, const std::string& after) {
  for (const RankDelta& d : rankDeltas(before, after)) {
    Statement s(db_,
                "INSERT INTO rank_counts(board, depth, prefix, n) VALUES(?, ?, ?, ?) "
                "ON CONFLICT(board, depth, prefix) DO UPDATE SET n = n + excluded.n");
    s.bind(1, board).bind(2, d.depth).bind(3, d.prefix).bind(4, d.delta);
    s.done();
  }
}

// Counts the board's entries with a smaller key by summing ranges of rank_counts. The entry itself
// is not included, so callers add 1 to get a rank.
int SqliteBoardStore::entriesBefore(const std::string& board, const std::string& key) {
  static const std::string sql = rankCountSql("rank_counts", sqliteMarker);
  Statement s(db_, sql.c_str());
  s.bind(1, board);
  int at = 2;
  // Each range fills three markers after the board's: the first takes 2, 3 and 4, the second 5, 6
  // and 7. The ranges must be as many as the SQL was built for.
  for (const RankRange& r : rankRanges(key)) {
    s.bind(at, r.depth).bind(at + 1, r.lo).bind(at + 2, r.hi);
    at += 3;
  }
  s.step();
  return static_cast<int>(s.integer(0));
}

void SqliteBoardStore::issueNonce(const std::string& nonce, const std::string& tokenHash, long long nowMs) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "INSERT INTO nonces(nonce, token_hash, issued_ms) VALUES(?, ?, ?)");
  s.bind(1, nonce).bind(2, tokenHash).bind(3, nowMs);
  // The nonce is the primary key, so issuing the same one twice throws.
  s.done();
}

// Stores a run as pending and wakes those in waitForRuns. The lock is released before the
// notification, so a woken thread does not run straight into a held mutex.
BoardStore::Insert SqliteBoardStore::insertRun(const NewRun& r) {
  {
    std::lock_guard lock(mutex_);
    Statement s(db_,
                "INSERT INTO runs(id, token_hash, name, board, version, nonce, seed, claimed_seed, start, waves, "
                "kills, score, log, status, submitted_ms) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'pending', ?)");
    s.bind(1, r.id).bind(2, r.tokenHash).bind(3, r.name).bind(4, r.board).bind(5, r.version).bind(6, r.nonce);
    s.bind(7, std::to_string(r.seed)).bind(8, std::to_string(r.claimedSeed)).bind(9, r.startJson).bind(10, r.waves);
    s.bind(11, r.kills).bind(12, r.score).blob(13, r.log).bind(14, r.submittedMs);
    const int rc = s.run();
    // Normally the unique index on the nonce: another run that was not rejected already uses it. A
    // repeated run id breaks a constraint too and gives the same answer.
    if (rc == SQLITE_CONSTRAINT) return Insert::NonceUsed;
    if (rc != SQLITE_DONE) throw std::runtime_error(std::string("the leaderboard database: ") + sqlite3_errmsg(db_));
    ++inserted_;
  }
  runInserted_.notify_all();
  return Insert::Inserted;
}

std::optional<PendingRun> SqliteBoardStore::claimRun(const std::string& worker, int leaseMs) {
  std::lock_guard lock(mutex_);
  // Choosing the run and leasing it are one transaction, so no two workers can be given the same
  // run under a live lease.
  return transaction(db_, [&]() -> std::optional<PendingRun> {
    const long long now = nowMs();
    Statement s(db_,
                "SELECT r.id, r.token_hash, r.name, r.board, r.version, r.nonce, r.seed, r.start, r.waves, r.kills, "
                "r.score, r.log, r.submitted_ms, n.token_hash, n.issued_ms, r.claimed_seed FROM runs r "
                "LEFT JOIN nonces n ON n.nonce = r.nonce "
                "WHERE r.status = 'pending' AND (r.lease_until_ms IS NULL OR r.lease_until_ms < ?) "
                "ORDER BY r.submitted_ms LIMIT 1");
    s.bind(1, now);
    if (!s.step()) return std::nullopt;
    PendingRun p;
    NewRun& r = p.run;
    r.id = s.text(0), r.tokenHash = s.text(1), r.name = s.text(2), r.board = s.text(3), r.version = s.text(4);
    r.nonce = s.text(5), r.seed = std::stoull(s.text(6)), r.startJson = s.text(7);
    r.waves = static_cast<int>(s.integer(8)), r.kills = static_cast<int>(s.integer(9)), r.score = s.integer(10);
    r.log = s.text(11), r.submittedMs = s.integer(12);
    // Without a matching nonce row the join gives NULLs: nonceOwner is left unset and
    // nonceIssuedMs becomes 0.
    if (!s.isNull(13)) p.nonceOwner = s.text(13);
    p.nonceIssuedMs = s.integer(14);
    r.claimedSeed = std::stoull(s.text(15));
    // Attempts are counted at the claim, so those that never reach finishRun count as well.
    Statement lease(db_, "UPDATE runs SET lease_owner = ?, lease_until_ms = ?, attempts = attempts + 1 WHERE id = ?");
    lease.bind(1, worker).bind(2, now + leaseMs).bind(3, r.id);
    lease.done();
    return p;
  });
}

// Settles a leased run and, when it is verified and beats the player's entry, puts it on the
// board. Returns false when the worker no longer holds the run, true otherwise, even if the board
// did not change.
bool SqliteBoardStore::finishRun(const std::string& id, const std::string& worker, bool verified,
                                 const std::string& reason, bool untimed, long long nowMs) {
  std::lock_guard lock(mutex_);
  return transaction(db_, [&] {
    Statement u(db_,
                "UPDATE runs SET status = ?, reason = ?, untimed = ?, verified_ms = ?, lease_until_ms = NULL "
                "WHERE id = ? AND status = 'pending' AND lease_owner = ?");
    u.bind(1, std::string(verified ? "verified" : "rejected")).bind(2, reason).bind(3, untimed ? 1 : 0);
    u.bind(4, nowMs).bind(5, id).bind(6, worker);
    u.done();
    // No row changed means that the run is unknown, already settled or since claimed by another
    // worker. A lease that merely ran out does not matter as long as nobody else took the run.
    if (sqlite3_changes(db_) != 1) return false;
    if (!verified) return true;
    // The board entry is built from the stored row, and its time is that of the submission, so a
    // slow verification does not cost the player a place.
    Statement mine(db_, "SELECT board, token_hash, name, kills, score, submitted_ms FROM runs WHERE id = ?");
    mine.bind(1, id);
    mine.step();
    const std::string board = mine.text(0), tokenHash = mine.text(1);
    const long long kills = mine.integer(3), score = mine.integer(4), atMs = mine.integer(5);
    Statement best(db_, "SELECT kills, score, sort_key FROM best WHERE board = ? AND token_hash = ?");
    best.bind(1, board).bind(2, tokenHash);
    // Stays empty when the player has no entry on this board yet, so that the counts only grow.
    std::string before;
    // Against an entry of 120 kills and score 5000, a run of 120 and 5200 replaces it, while 119
    // and 9000 does not; an exact tie keeps the earlier entry.
    if (best.step()) {
      // The player's entry is replaced only by a better run: more kills, or as many and more score.
      if (!(kills > best.integer(0) || (kills == best.integer(0) && score > best.integer(1)))) return true;
      before = best.text(2);
    }
    const std::string key = rankKey(kills, score, atMs);
    // The primary key on board and token_hash turns the insert into an update when the player
    // already has an entry.
    Statement put(db_,
                  "INSERT INTO best(board, token_hash, run_id, name, kills, score, at_ms, untimed, sort_key) "
                  "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(board, token_hash) DO UPDATE SET "
                  "run_id = excluded.run_id, name = excluded.name, kills = excluded.kills, score = excluded.score, "
                  "at_ms = excluded.at_ms, untimed = excluded.untimed, sort_key = excluded.sort_key");
    put.bind(1, board).bind(2, tokenHash).bind(3, id).bind(4, mine.text(2)).bind(5, kills).bind(6, score);
    put.bind(7, atMs).bind(8, untimed ? 1 : 0).bind(9, key);
    put.done();
    applyRankDeltas(board, before, key);
    return true;
  });
}

void SqliteBoardStore::waitForRuns(int milliseconds) {
  // Waits for an insertion made after this call; runs already in the queue do not end the wait. It
  // returns the same way on a timeout, so the caller has to try claimRun to find out.
  std::unique_lock lock(mutex_);
  const long long seen = inserted_;
  runInserted_.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return inserted_ != seen; });
}

// Only a run that is its player's current entry in best finds a sort key through the join.
// Pending, rejected and outdone runs keep rank 0.
std::optional<RunView> SqliteBoardStore::run(const std::string& id) {
  std::lock_guard lock(mutex_);
  Statement s(db_,
              "SELECT r.id, r.status, r.reason, r.board, r.name, r.waves, r.kills, r.score, r.untimed, b.sort_key "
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
  // With 12 entries of smaller keys the rank is 13. Entries with equal keys share a rank here,
  // whereas top and around part them by token hash.
  if (!s.isNull(9)) v.rank = entriesBefore(v.board, s.text(9)) + 1;
  return v;
}

// board and name are written only when the log is found. A pending or rejected run gives nullopt,
// just like an unknown id.
std::optional<std::string> SqliteBoardStore::verifiedLog(const std::string& id, std::string& board, std::string& name) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT log, board, name FROM runs WHERE id = ? AND status = 'verified'");
  s.bind(1, id);
  if (!s.step()) return std::nullopt;
  board = s.text(1);
  name = s.text(2);
  return s.text(0);
}

std::vector<BoardEntry> SqliteBoardStore::top(const std::string& board, int top) {
  std::lock_guard lock(mutex_);
  // Ranks are the positions in this order, and ties go by token hash as in around, so both
  // listings agree. SQLite reads a negative LIMIT as no limit.
  Statement s(db_,
              "SELECT name, kills, score, run_id, untimed FROM best WHERE board = ? "
              "ORDER BY sort_key, token_hash LIMIT ?");
  s.bind(1, board).bind(2, top);
  std::vector<BoardEntry> out;
  while (s.step()) out.push_back(entryFrom(s, static_cast<int>(out.size()) + 1));
  return out;
}

// Lists up to radius entries on either side of the player, or nothing when the player has no
// entry. For place 10 and radius 2, the first query yields 9 and 8, turned round to 8 and 9, and
// the second yields 10, 11 and 12.
std::vector<BoardEntry> SqliteBoardStore::around(const std::string& board, const std::string& tokenHash, int radius) {
  std::lock_guard lock(mutex_);
  Statement mine(db_, "SELECT sort_key FROM best WHERE board = ? AND token_hash = ?");
  mine.bind(1, board).bind(2, tokenHash);
  if (!mine.step()) return {};
  const std::string key = mine.text(0);
  // The player's place in the listing: the entries of smaller keys, then those of the same key
  // and a smaller token hash (a tie of the whole key, as good as never).
  Statement ties(db_, "SELECT COUNT(*) FROM best WHERE board = ? AND sort_key = ? AND token_hash < ?");
  ties.bind(1, board).bind(2, key).bind(3, tokenHash);
  ties.step();
  const int place = entriesBefore(board, key) + static_cast<int>(ties.integer(0)) + 1;
  // Runs backwards from the player, so that LIMIT keeps the nearest entries and not the top of the
  // board.
  Statement before(db_,
                   "SELECT name, kills, score, run_id, untimed FROM best WHERE board = ? AND "
                   "(sort_key, token_hash) < (?, ?) ORDER BY sort_key DESC, token_hash DESC LIMIT ?");
  before.bind(1, board).bind(2, key).bind(3, tokenHash).bind(4, radius);
  std::vector<BoardEntry> earlier;
  while (before.step()) earlier.push_back(entryFrom(before, place - 1 - static_cast<int>(earlier.size())));
  std::vector<BoardEntry> out(earlier.rbegin(), earlier.rend());
  // The comparison includes the player's own entry, hence radius + 1 rows.
  Statement after(db_,
                  "SELECT name, kills, score, run_id, untimed FROM best WHERE board = ? AND "
                  "(sort_key, token_hash) >= (?, ?) ORDER BY sort_key, token_hash LIMIT ?");
  after.bind(1, board).bind(2, key).bind(3, tokenHash).bind(4, radius + 1);
  while (after.step()) out.push_back(entryFrom(after, place + static_cast<int>(out.size() - earlier.size())));
  return out;
}

}  // namespace server
