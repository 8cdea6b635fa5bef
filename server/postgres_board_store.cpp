/*
 * Carries a run from nonce to leaderboard in PostgreSQL: the nonce is stored, the run is inserted
 * as pending and announced, a worker leases it, and the verdict updates the player's best entry
 * and the prefix counts together. Ranks are summed from those counts, so they have to change in
 * the same transaction as the best table. Queries go through Pool::with, which lends a connection;
 * waiting for notices uses one kept apart. A transaction object destroyed before its commit rolls
 * back, so an early return or an exception before that point leaves nothing written.
 */
#include "server/postgres_board_store.h"

#include <pqxx/pqxx>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "server/connection_string.h"
#include "server/rank_key.h"

namespace server {

namespace {

// The tables, made once under an advisory lock. Keys and prefixes compare byte by byte ("C"),
// as rank_key.h orders them; the database's clock times the leases, so that workers on machines
// whose clocks differ agree.
constexpr const char* kSchema = R"sql(
SELECT pg_advisory_xact_lock(7243001);
CREATE TABLE IF NOT EXISTS nonces(
  nonce TEXT COLLATE "C" PRIMARY KEY, token_hash TEXT COLLATE "C" NOT NULL, issued_ms BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS runs(
  id TEXT COLLATE "C" PRIMARY KEY, token_hash TEXT COLLATE "C" NOT NULL, name TEXT NOT NULL,
  board TEXT COLLATE "C" NOT NULL, version TEXT NOT NULL, nonce TEXT COLLATE "C" NOT NULL,
  seed TEXT NOT NULL, claimed_seed TEXT NOT NULL, start TEXT NOT NULL,
  waves INTEGER NOT NULL, kills INTEGER NOT NULL, score BIGINT NOT NULL, log BYTEA NOT NULL,
  status TEXT NOT NULL, reason TEXT NOT NULL DEFAULT '', untimed INTEGER NOT NULL DEFAULT 0,
  submitted_ms BIGINT NOT NULL, verified_ms BIGINT,
  lease_owner TEXT, lease_until_ms BIGINT, attempts INTEGER NOT NULL DEFAULT 0);
CREATE UNIQUE INDEX IF NOT EXISTS runs_nonce ON runs(nonce) WHERE status <> 'rejected';
CREATE INDEX IF NOT EXISTS runs_pending ON runs(submitted_ms) WHERE status = 'pending';
CREATE TABLE IF NOT EXISTS best(
  board TEXT COLLATE "C" NOT NULL, token_hash TEXT COLLATE "C" NOT NULL, run_id TEXT COLLATE "C" NOT NULL,
  name TEXT NOT NULL, kills INTEGER NOT NULL, score BIGINT NOT NULL, at_ms BIGINT NOT NULL,
  untimed INTEGER NOT NULL, sort_key TEXT COLLATE "C" NOT NULL,
  PRIMARY KEY(board, token_hash));
CREATE INDEX IF NOT EXISTS best_order ON best(board, sort_key, token_hash);
CREATE INDEX IF NOT EXISTS best_run ON best(run_id);
CREATE TABLE IF NOT EXISTS rank_counts(
  board TEXT COLLATE "C" NOT NULL, depth INTEGER NOT NULL, prefix TEXT COLLATE "C" NOT NULL,
  n BIGINT NOT NULL, PRIMARY KEY(board, depth, prefix));
)sql";

// Milliseconds since the epoch by the database's clock at the moment of evaluation; now() would
// stay at the start of the transaction. 12.345 seconds gives 12345.
constexpr const char* kNowMs = "(extract(epoch from clock_timestamp()) * 1000)::bigint";
// Shared by the notify statement and RunNotice: both must name the same channel.
constexpr const char* kChannel = "tankwaves_runs";

std::string postgresMarker(int n) { return "$" + std::to_string(n); }

// The constructor's first connection comes through here before the tables are made, so on a new
// database a statement must not need its table before it is first used.
void prepareStatements(pqxx::connection& c) {
  c.prepare("nonce", "INSERT INTO nonces(nonce, token_hash, issued_ms) VALUES($1, $2, $3)");
  // ON CONFLICT DO NOTHING turns a taken id or nonce into zero affected rows instead of an error.
  // The nonce index leaves out rejected runs, so their nonce can be used again.
  c.prepare("insert_run",
            "INSERT INTO runs(id, token_hash, name, board, version, nonce, seed, claimed_seed, start, waves, kills, "
            "score, log, status, submitted_ms) VALUES($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, "
            "'pending', $14) ON CONFLICT DO NOTHING");
  c.prepare("notify", std::string("SELECT pg_notify('") + kChannel + "', '')");
  // Takes the oldest pending run with no lease or an expired one; SKIP LOCKED makes workers
  // claiming at once pass over each other's row. The LEFT JOIN keeps a run whose nonce is not
  // stored, with its last two columns null. claimRun reads by position, so the RETURNING list and
  // its indexes change together.
  c.prepare("claim",
            std::string("WITH claimed AS (UPDATE runs SET lease_owner = $1, lease_until_ms = ") + kNowMs +
                " + $2, attempts = attempts + 1 WHERE id = (SELECT id FROM runs WHERE status = 'pending' "
                "AND (lease_until_ms IS NULL OR lease_until_ms < " +
                kNowMs +
                ") ORDER BY submitted_ms LIMIT 1 FOR UPDATE SKIP LOCKED) "
                "RETURNING id, token_hash, name, board, version, nonce, seed, start, waves, kills, score, "
                "log, submitted_ms, claimed_seed) "
                "SELECT c.*, n.token_hash, n.issued_ms FROM claimed c LEFT JOIN nonces n ON n.nonce = c.nonce");
  // A verdict counts once, and only from the worker named in the lease. The lease time is not
  // checked: a late worker still succeeds if nobody else has claimed the run.
  c.prepare("finish",
            "UPDATE runs SET status = $1, reason = $2, untimed = $3, verified_ms = $4, lease_until_ms = NULL "
            "WHERE id = $5 AND status = 'pending' AND lease_owner = $6 "
            "RETURNING board, token_hash, name, kills, score, submitted_ms");
  // FOR UPDATE holds the entry until the transaction ends, so a second verdict for the same player
  // waits and then reads the key that the counts hold.
  c.prepare("best_of", "SELECT kills, score, sort_key FROM best WHERE board = $1 AND token_hash = $2 FOR UPDATE");
  c.prepare("best_new",
            "INSERT INTO best(board, token_hash, run_id, name, kills, score, at_ms, untimed, sort_key) "
            "VALUES($1, $2, $3, $4, $5, $6, $7, $8, $9) ON CONFLICT DO NOTHING");
  c.prepare("best_better",
            "UPDATE best SET run_id = $3, name = $4, kills = $5, score = $6, at_ms = $7, untimed = $8, sort_key = $9 "
            "WHERE board = $1 AND token_hash = $2");
  // The changed counts in one statement, in (depth, prefix) order (rank_key.h: no two writers
  // wait for each other in a circle). Prefixes are hex digits, depths and changes small whole
  // numbers: the three arrays are bound as array texts.
  c.prepare("counts",
            "INSERT INTO rank_counts(board, depth, prefix, n) SELECT $1, d, p, x FROM "
            "unnest($2::int[], $3::text[], $4::int[]) AS u(d, p, x) ORDER BY d, p COLLATE \"C\" "
            "ON CONFLICT (board, depth, prefix) DO UPDATE SET n = rank_counts.n + excluded.n");
  c.prepare("entries_before", rankCountSql("rank_counts", postgresMarker));
  // The join finds a sort_key only for a run that is its player's current best entry; for others
  // it is null.
  c.prepare("run",
            "SELECT r.id, r.status, r.reason, r.board, r.name, r.waves, r.kills, r.score, r.untimed, b.sort_key "
            "FROM runs r LEFT JOIN best b ON b.run_id = r.id WHERE r.id = $1");
  c.prepare("log", "SELECT log, board, name FROM runs WHERE id = $1 AND status = 'verified'");
  c.prepare("top",
            "SELECT name, kills, score, run_id, untimed FROM best WHERE board = $1 "
            "ORDER BY sort_key, token_hash LIMIT $2");
  c.prepare("key_of", "SELECT sort_key FROM best WHERE board = $1 AND token_hash = $2");
  c.prepare("key_ties", "SELECT COUNT(*) FROM best WHERE board = $1 AND sort_key = $2 AND token_hash < $3");
  // The pair comparison follows the best_order index. DESC makes LIMIT keep the entries nearest to
  // the player, so they arrive in reverse board order.
  c.prepare("before",
            "SELECT name, kills, score, run_id, untimed FROM best WHERE board = $1 AND (sort_key, token_hash) < "
            "($2, $3) ORDER BY sort_key DESC, token_hash DESC LIMIT $4");
  c.prepare("after",
            "SELECT name, kills, score, run_id, untimed FROM best WHERE board = $1 AND (sort_key, token_hash) >= "
            "($2, $3) ORDER BY sort_key, token_hash LIMIT $4");
}

// Reads by position the columns that top, before and after select in the same order. The rows hold
// no rank, so the caller works it out.
BoardEntry entryFrom(const pqxx::row& row, int rank) {
  return {rank,
          row[0].as<std::string>(),
          row[1].as<int>(),
          row[2].as<long long>(),
          row[3].as<std::string>(),
          row[4].as<int>() != 0};
}

// Turns 00 and 0a into {00,0a}. Nothing is quoted or escaped, so an item must not be empty or hold
// commas, braces, quotes or backslashes.
std::string arrayText(const std::vector<std::string>& items) {
  std::string out = "{";
  for (const std::string& item : items) out += (out.size() > 1 ? "," : "") + item;
  return out + "}";
}

// Binds the board and three values for each of 16 ranges, 49 parameters in the order rankCountSql
// numbers them. The sum gives one row even for an empty board, as exec_prepared1 requires.
int entriesBefore(pqxx::transaction_base& t, const std::string& board, const std::string& key) {
  std::vector<std::string> params{board};
  for (const RankRange& r : rankRanges(key)) {
    params.push_back(std::to_string(r.depth));
    params.push_back(r.lo);
    params.push_back(r.hi);
  }
  return t.exec_prepared1("entries_before", pqxx::prepare::make_dynamic_params(params))[0].as<int>();
}

// Must run in the transaction that changes the best table. A new entry adds 1 at all 16 depths;
// replacing a key that shares just its first 3 bytes with the new one changes depths 4 to 16, a -1
// and a +1 each, 26 counts.
void applyRankDeltas(pqxx::transaction_base& t, const std::string& board, const std::string& before,
                     const std::string& after) {
  std::vector<std::string> depths, prefixes, changes;
  for (const RankDelta& d : rankDeltas(before, after)) {
    depths.push_back(std::to_string(d.depth));
    prefixes.push_back(d.prefix);
    changes.push_back(std::to_string(d.delta));
  }
  if (!depths.empty()) t.exec_prepared("counts", board, arrayText(depths), arrayText(prefixes), arrayText(changes));
}

// Wakes waitForRuns on a notice of a new run.
class RunNotice final : public pqxx::notification_receiver {
 public:
  // Constructing the receiver makes the connection LISTEN on the channel.
  explicit RunNotice(pqxx::connection_base& c) : pqxx::notification_receiver(c, kChannel) {}
  // Empty because the arrival of a notice is enough to end the wait; the run itself is fetched
  // with claimRun.
  void operator()(const std::string&, int) override {}
};

}  // namespace

// Lends connections to the calling threads. The mutex guards `idle` and `open`, and is not held
// while connecting or querying; `listening` and `notice` are outside both the mutex and the limit.
struct PostgresBoardStore::Pool {
  std::string address;
  int most = 1;
  std::mutex mutex;
  std::condition_variable returned;
  std::vector<std::unique_ptr<pqxx::connection>> idle;
  // Counts connections idle, lent or still being made; it never passes `most`.
  int open = 0;
  // The listening connection of waitForRuns, made at its first call.
  std::unique_ptr<pqxx::connection> listening;
  // Declared after `listening` so that it is destroyed first: the receiver removes itself from the
  // connection, which must still exist.
  std::unique_ptr<RunNotice> notice;

  std::unique_ptr<pqxx::connection> connect() const {
    try {
      auto c = std::make_unique<pqxx::connection>(address);
      prepareStatements(*c);
      return c;
    } catch (const std::exception& e) {
      throw std::runtime_error("cannot connect to " + maskedAddress(address) + ": " + e.what());
    }
  }

  /// Runs `body` with a connection of the pool; a connection that broke is not given back.
  template <typename Body>
  auto with(Body&& body) {
    std::unique_ptr<pqxx::connection> c;
    {
      std::unique_lock lock(mutex);
      // With `most` at 2 and both connections lent, a third caller sleeps here until giveBack
      // returns one or frees a slot.
      returned.wait(lock, [this] { return !idle.empty() || open < most; });
      if (!idle.empty()) {
        c = std::move(idle.back());
        idle.pop_back();
      } else {
        // The slot is taken under the lock and the connection made after it: a slow connect holds
        // up no other borrower, and two threads cannot take the same last slot.
        ++open;
      }
    }
    auto giveBack = [&](bool keep) {
      std::lock_guard lock(mutex);
      // `c` is null when connect() failed; then only the slot is freed.
      if (keep && c && c->is_open()) {
        idle.push_back(std::move(c));
      } else {
        --open;
      }
      returned.notify_one();
    };
    try {
      if (!c) c = connect();
      // The body's transaction is over once it returns, so the next borrower gets a connection
      // without one. The result is kept in a variable, which is why bodies with nothing to report
      // return 0.
      auto result = body(*c);
      giveBack(true);
      return result;
    } catch (const pqxx::broken_connection&) {
      giveBack(false);
      throw;
    } catch (...) {
      // After an error such as a broken constraint the connection can be used again: unwinding has
      // already rolled the transaction back.
      giveBack(true);
      throw;
    }
  }
};

PostgresBoardStore::PostgresBoardStore(const std::string& address, int connections) : pool_(std::make_unique<Pool>()) {
  pool_->address = address;
  // With a limit below 1 the first caller would wait forever, as no slot could ever open.
  pool_->most = connections < 1 ? 1 : connections;
  pool_->with([](pqxx::connection& c) {
    pqxx::work t(c);
    t.exec(kSchema);
    // The commit also releases the advisory lock, letting the next starting process find the
    // tables made.
    t.commit();
    return 0;
  });
}

PostgresBoardStore::~PostgresBoardStore() = default;

// A nonce that is already stored breaks the primary key and throws.
void PostgresBoardStore::issueNonce(const std::string& nonce, const std::string& tokenHash, long long nowMs) {
  pool_->with([&](pqxx::connection& c) {
    pqxx::work t(c);
    t.exec_prepared("nonce", nonce, tokenHash, nowMs);
    t.commit();
    return 0;
  });
}

BoardStore::Insert PostgresBoardStore::insertRun(const NewRun& r) {
  return pool_->with([&](pqxx::connection& c) {
    pqxx::work t(c);
    // The seeds travel as text because claimRun reads them back as unsigned 64-bit numbers, whose
    // upper half a BIGINT cannot hold.
    const pqxx::result inserted =
        t.exec_prepared("insert_run", r.id, r.tokenHash, r.name, r.board, r.version, r.nonce, std::to_string(r.seed),
                        std::to_string(r.claimedSeed), r.startJson, r.waves, r.kills, r.score,
                        pqxx::binarystring(r.log.data(), r.log.size()), r.submittedMs);
    if (inserted.affected_rows() == 0) return Insert::NonceUsed;
    // PostgreSQL delivers a notice only at commit, so a worker woken by it can already see the
    // run.
    t.exec_prepared("notify");
    t.commit();
    return Insert::Inserted;
  });
}

std::optional<PendingRun> PostgresBoardStore::claimRun(const std::string& worker, int leaseMs) {
  return pool_->with([&](pqxx::connection& c) -> std::optional<PendingRun> {
    pqxx::work t(c);
    const pqxx::result claimed = t.exec_prepared("claim", worker, leaseMs);
    // Committed before the row is read, so the lease is visible to other workers at once; the
    // result stays in this process's memory.
    t.commit();
    if (claimed.empty()) return std::nullopt;
    const pqxx::row row = claimed[0];
    PendingRun p;
    NewRun& r = p.run;
    r.id = row[0].as<std::string>(), r.tokenHash = row[1].as<std::string>(), r.name = row[2].as<std::string>();
    r.board = row[3].as<std::string>(), r.version = row[4].as<std::string>(), r.nonce = row[5].as<std::string>();
    r.seed = std::stoull(row[6].as<std::string>()), r.startJson = row[7].as<std::string>();
    r.waves = row[8].as<int>(), r.kills = row[9].as<int>(), r.score = row[10].as<long long>();
    r.log = pqxx::binarystring(row[11]).str(), r.submittedMs = row[12].as<long long>();
    r.claimedSeed = std::stoull(row[13].as<std::string>());
    // A run whose nonce is not stored keeps the default nonceOwner and gets an issue time of 0.
    if (!row[14].is_null()) p.nonceOwner = row[14].as<std::string>();
    p.nonceIssuedMs = row[15].is_null() ? 0 : row[15].as<long long>();
    return p;
  });
}

bool PostgresBoardStore::finishRun(const std::string& id, const std::string& worker, bool verified,
                                   const std::string& reason, bool untimed, long long nowMs) {
  // A deadlock or a serialization failure rolls the whole verdict back: it is tried again.
  for (int attempt = 1;; ++attempt) {
    try {
      return pool_->with([&](pqxx::connection& c) {
        pqxx::work t(c);
        const pqxx::result mine = t.exec_prepared("finish", std::string(verified ? "verified" : "rejected"), reason,
                                                  untimed ? 1 : 0, nowMs, id, worker);
        if (mine.empty()) return false;  // the lease went to another worker, or the verdict is in
        if (verified) {
          const std::string board = mine[0][0].as<std::string>(), tokenHash = mine[0][1].as<std::string>();
          const std::string name = mine[0][2].as<std::string>();
          const long long kills = mine[0][3].as<long long>(), score = mine[0][4].as<long long>();
          const long long atMs = mine[0][5].as<long long>();
          // Ranks by submission time, not nowMs, so the wait for a verifier does not cost a player
          // a tie.
          const std::string key = rankKey(kills, score, atMs);
          // Goes round again only when another transaction made the entry first; the next read
          // finds that row, locks it and compares with it.
          for (;;) {
            const pqxx::result best = t.exec_prepared("best_of", board, tokenHash);
            if (best.empty()) {
              // A first entry; another run of the same player may have made it meanwhile.
              if (t.exec_prepared("best_new", board, tokenHash, id, name, kills, score, atMs, untimed ? 1 : 0, key)
                      .affected_rows() == 0)
                continue;
              applyRankDeltas(t, board, "", key);
              break;
            }
            // The player's entry is replaced only by a better run: more kills, or as many and more score.
            const long long bestKills = best[0][0].as<long long>(), bestScore = best[0][1].as<long long>();
            // Against 10 kills and 500 points, 10 and 600 wins, 10 and 500 does not, and 9 kills
            // lose at any score.
            if (kills > bestKills || (kills == bestKills && score > bestScore)) {
              t.exec_prepared("best_better", board, tokenHash, id, name, kills, score, atMs, untimed ? 1 : 0, key);
              applyRankDeltas(t, board, best[0][2].as<std::string>(), key);
            }
            break;
          }
        }
        t.commit();
        return true;
      });
    } catch (const pqxx::transaction_rollback&) {
      // The connection is back in the pool by now, and each retry reads everything afresh. The
      // fifth failure goes to the caller.
      if (attempt >= 5) throw;
    }
  }
}

// Returns on a notice or when the time is up, without saying which. Runs inserted before the first
// call's LISTEN send no notice here, so the caller should try claimRun either way.
void PostgresBoardStore::waitForRuns(int milliseconds) {
  if (!pool_->listening) {
    pool_->listening = pool_->connect();
    pool_->notice = std::make_unique<RunNotice>(*pool_->listening);
  }
  try {
    // Takes seconds and microseconds: 2500 becomes 2 and 500000.
    pool_->listening->await_notification(milliseconds / 1000, (milliseconds % 1000) * 1000L);
  } catch (const pqxx::broken_connection&) {
    // The receiver goes before its connection; the next call makes both again.
    pool_->notice.reset();
    pool_->listening.reset();
    throw;
  }
}

std::optional<RunView> PostgresBoardStore::run(const std::string& id) {
  return pool_->with([&](pqxx::connection& c) -> std::optional<RunView> {
    pqxx::read_transaction t(c);
    const pqxx::result found = t.exec_prepared("run", id);
    if (found.empty()) return std::nullopt;
    const pqxx::row row = found[0];
    RunView v{row[0].as<std::string>(), row[1].as<std::string>(),
              row[2].as<std::string>(), row[3].as<std::string>(),
              row[4].as<std::string>(), row[5].as<int>(),
              row[6].as<int>(),         row[7].as<long long>(),
              row[8].as<int>() != 0,    0};
    // Four entries with smaller keys give rank 5. A run that is not its player's best entry keeps
    // rank 0.
    if (!row[9].is_null()) v.rank = entriesBefore(t, v.board, row[9].as<std::string>()) + 1;
    return v;
  });
}

// `board` and `name` are set only when a log is returned.
std::optional<std::string> PostgresBoardStore::verifiedLog(const std::string& id, std::string& board,
                                                           std::string& name) {
  return pool_->with([&](pqxx::connection& c) -> std::optional<std::string> {
    pqxx::read_transaction t(c);
    const pqxx::result found = t.exec_prepared("log", id);
    if (found.empty()) return std::nullopt;
    board = found[0][1].as<std::string>();
    name = found[0][2].as<std::string>();
    return pqxx::binarystring(found[0][0]).str();
  });
}

std::vector<BoardEntry> PostgresBoardStore::top(const std::string& board, int top) {
  return pool_->with([&](pqxx::connection& c) {
    pqxx::read_transaction t(c);
    std::vector<BoardEntry> out;
    for (const pqxx::row& row : t.exec_prepared("top", board, top))
      out.push_back(entryFrom(row, static_cast<int>(out.size()) + 1));
    return out;
  });
}

std::vector<BoardEntry> PostgresBoardStore::around(const std::string& board, const std::string& tokenHash, int radius) {
  return pool_->with([&](pqxx::connection& c) {
    // One snapshot for the place and the neighbours.
    pqxx::transaction<pqxx::repeatable_read, pqxx::read_only> t(c);
    const pqxx::result mine = t.exec_prepared("key_of", board, tokenHash);
    std::vector<BoardEntry> out;
    if (mine.empty()) return out;
    const std::string key = mine[0][0].as<std::string>();
    // The player's place in the listing: the entries of smaller keys, then those of the same key
    // and a smaller token hash (a tie of the whole key, as good as never).
    const int place =
        entriesBefore(t, board, key) + t.exec_prepared1("key_ties", board, key, tokenHash)[0].as<int>() + 1;
    const pqxx::result before = t.exec_prepared("before", board, key, tokenHash, radius);
    // Walks backwards to restore board order. At place 10 with 3 entries before, the ranks come
    // out as 7, 8 and 9.
    for (auto row = before.rbegin(); row != before.rend(); ++row)
      out.push_back(entryFrom(*row, place - static_cast<int>(before.size()) + static_cast<int>(out.size())));
    // One more than the radius, because this query starts with the player's own entry, which gets
    // `place` itself.
    const pqxx::result after = t.exec_prepared("after", board, key, tokenHash, radius + 1);
    for (int i = 0; i < static_cast<int>(after.size()); ++i)
      out.push_back(entryFrom(after[static_cast<pqxx::result::size_type>(i)], place + i));
    return out;
  });
}

}  // namespace server
