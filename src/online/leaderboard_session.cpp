/*
 * Carries finished battles to a web server and brings the rank back. A battle takes its seed from
 * the stored token and a nonce; when it ends, the run is kept in a store slot as a JSON body and
 * posted from there, and an accepted run is polled for its verdict. Requests take copied strings
 * to the worker, and their answers change the session's fields when worker_.deliver() runs.
 * seedForBattle has to come before the battle's runEnded, which submits the nonce chosen there.
 */
#include "online/leaderboard_session.h"

#include <algorithm>
#include <thread>

#include "core/prefs_check.h"
#include "engine/log.h"
#include "online/base64.h"
#include "online/json_fields.h"
#include "online/leaderboard_ids.h"
#include "online/online_keys.h"
#include "online/player_identity.h"
#include "online/ui_leaderboard.h"

namespace online {

namespace {

constexpr auto kNonceFreshFor = std::chrono::minutes(10);
constexpr auto kPollEvery = std::chrono::milliseconds(500);
// At least half a second passes before each poll, so 240 of them span two minutes or more before
// the session stops asking.
constexpr int kMostPolls = 240;
constexpr std::size_t kAnswerBytes = 64u << 10;
constexpr std::string_view kHealthy = R"({"ok":true)";

std::string hostOf(const std::string& address) {
  std::size_t start = address.find("://");
  start = start == std::string::npos ? 0 : start + 3;
  return address.substr(start, address.find('/', start) - start);
}

}  // namespace

// Set 0 picks the classic table, any other value the new one. The level is used as the index as it
// is, so it has to lie within the chosen table: 1 to 45 or 1 to 15.
std::string boardOf(const RunStart& s) {
  const auto& table = s.set == 0 ? std::string_view(kClassicLeaderboards[static_cast<std::size_t>(s.level)])
                                 : std::string_view(kNewLeaderboards[static_cast<std::size_t>(s.level)]);
  return std::string(table);
}

std::string submissionBody(const RunLog& log, const RunResult& result, const std::string& token,
                           const std::string& name, const std::string& version, const std::string& nonce) {
  const RunStart& s = log.start;
  auto field = [](const char* key, long long v) { return std::string("\"") + key + "\":" + std::to_string(v); };
  // The seed goes as a string because it may use all 64 bits, and JSON readers that hold numbers
  // as doubles are exact only up to 2^53. The log needs no jsonQuoted, as base64 text has no
  // character that JSON must escape.
  return "{\"token\":" + jsonQuoted(token) + ",\"name\":" + jsonQuoted(name) + ",\"board\":" + jsonQuoted(boardOf(s)) +
         ",\"version\":" + jsonQuoted(version) + ",\"nonce\":" + jsonQuoted(nonce) + ",\"seed\":\"" +
         std::to_string(s.seed) + "\",\"start\":{" + field("moveSpeed", s.moveSpeed) + "," + field("lifes", s.lifes) +
         "," + field("powerupChance", s.powerupChance) + "," + field("stars", s.stars) + "," + field("kaska", s.kaska) +
         "," + field("timer", s.timer) + "," + field("lopata", s.lopata) + "," + field("bomba", s.bomba) + "," +
         field("lifePowerUp", s.lifePowerUp) + "," + field("lives", s.lives) + "},\"log\":\"" +
         base64Encode(encodeRunLog(log)) + "\",\"claim\":{" + field("waves", result.waves) + "," +
         field("kills", result.kills) + "," + field("score", result.score) + "}}";
}

// host_ is made from server_, not from the moved parameter, so server_ must stay declared before
// it. Trailing slashes are dropped because the paths added later begin with one.
LeaderboardSession::LeaderboardSession(engine::Engine& engine, std::string server, std::string version,
                                       std::unique_ptr<engine::HttpClient> client)
    : engine_(engine),
      server_(std::move(server)),
      host_(hostOf(server_)),
      version_(std::move(version)),
      worker_(std::move(client)) {
  while (!server_.empty() && server_.back() == '/') server_.pop_back();
}

// A stored value that is not a token is replaced, and the new one is saved before use, so the
// nonce request, the seed and the submission carry the same token.
std::string LeaderboardSession::token() {
  engine::Store& store = engine_.store();
  std::string t = store.getString(std::string(kTokenKey));
  if (!isTokenText(t)) {
    t = freshToken();
    store.setString(std::string(kTokenKey), t);
  }
  return t;
}

void LeaderboardSession::start() {
  const std::string health = server_ + "/v1/health";
  worker_.send(
      [health](engine::HttpClient& client) {
        engine::HttpClient::Response r;
        r.body = core::PrefsCheck::GetHtmlFromUri(client, health);
        r.ok = !r.body.empty();
        return r;
      },
      [this](const engine::HttpClient::Response& r) {
        online_ = r.body.compare(0, kHealthy.size(), kHealthy) == 0;
        core::PrefsCheck::Noconnection = !online_;
        if (!online_) {
          engine::log::warning("leaderboard: no answer from " + host_ + "; the game counts as offline");
          return;
        }
        askNonce();
        sendQueued();
      });
}

void LeaderboardSession::askNonce() {
  // One request at a time: the probe's answer and seedForBattle both come here. After a failed
  // answer nothing asks again until the next battle starts.
  if (!online_ || askingNonce_) return;
  askingNonce_ = true;
  const std::string body = "{\"token\":" + jsonQuoted(token()) + "}";
  const std::string address = server_ + "/v1/nonces";
  worker_.send(
      [address, body](engine::HttpClient& c) { return c.post(address, body, "application/json", kAnswerBytes); },
      [this](const engine::HttpClient::Response& r) {
        askingNonce_ = false;
        auto nonce = r.ok && r.status == 201 ? jsonString(r.body, "nonce") : std::nullopt;
        if (nonce && isTokenText(*nonce)) {
          nonce_ = *nonce;
          nonceAt_ = std::chrono::steady_clock::now();
        }
      });
}

std::uint64_t LeaderboardSession::seedForBattle() {
  // A nonce serves one battle: it moves to battleNonce_ and is cleared before the next is
  // requested. One that has waited ten minutes or more gives way to a local one, which also stands
  // in when there is none.
  const bool fresh = nonce_ && std::chrono::steady_clock::now() - nonceAt_ < kNonceFreshFor;
  battleNonce_ = fresh ? *nonce_ : freshToken();
  nonce_.reset();
  askNonce();  // for the battle after this one
  return battleSeed(token(), battleNonce_);
}

void LeaderboardSession::runEnded(const RunLog& log, const RunResult& result) {
  engine::Store& store = engine_.store();
  std::string name = store.getString(std::string(kDisplayNameKey));
  if (!displayName(name)) name = std::string(kDefaultDisplayName);
  const std::string body = submissionBody(log, result, token(), *displayName(name), version_, battleNonce_);
  for (int slot = 1; slot <= kMaxQueuedRuns; ++slot) {
    if (store.hasKey(queuedRunKey(slot))) continue;
    // Stored before it is sent, so a run whose request fails is still there at the next start. The
    // body is complete: it goes out later with the name, token and version of this moment.
    store.setString(queuedRunKey(slot), body);
    if (online_) send(slot);
    return;
  }
  engine::log::warning("leaderboard: " + std::to_string(kMaxQueuedRuns) + " runs wait already; this one is not kept");
}

void LeaderboardSession::sendQueued() {
  for (int slot = 1; slot <= kMaxQueuedRuns; ++slot)
    if (engine_.store().hasKey(queuedRunKey(slot))) send(slot);
}

void LeaderboardSession::send(int slot) {
  // A slot whose answer is outstanding is skipped, or the same run would be posted twice.
  if (std::find(sending_.begin(), sending_.end(), slot) != sending_.end()) return;
  sending_.push_back(slot);
  const std::string body = engine_.store().getString(queuedRunKey(slot));
  const std::string address = server_ + "/v1/runs";
  worker_.send(
      [address, body](engine::HttpClient& c) { return c.post(address, body, "application/json", kAnswerBytes); },
      [this, slot](const engine::HttpClient::Response& r) {
        std::erase(sending_, slot);
        if (!r.ok || r.status >= 500 || r.status == 429) return;  // kept for the next start
        engine_.store().deleteKey(queuedRunKey(slot));
        if (r.status == 202) {
          if (auto id = jsonString(r.body, "id")) {
            shownHost_ = host_;
            pollId_ = *id;
            polls_ = 0;
            nextPoll_ = std::chrono::steady_clock::now() + kPollEvery;
            showOnPanel();
          }
        } else if (r.status != 409) {  // 409: the server has it already
          engine::log::warning("leaderboard: the server refused a run: " +
                               jsonString(r.body, "reason").value_or(std::to_string(r.status)));
        }
      });
}

void LeaderboardSession::poll() {
  polling_ = true;
  ++polls_;
  const std::string address = server_ + "/v1/runs/" + pollId_;
  const std::string id = pollId_;
  worker_.send([address](engine::HttpClient& c) { return c.get(address, kAnswerBytes); },
               [this, id](const engine::HttpClient::Response& r) {
                 polling_ = false;
                 // Another run may have been accepted while this poll was out; the old answer must
                 // not end the polling of the new id.
                 if (id != pollId_) return;
                 const auto status = r.ok && r.status == 200 ? jsonString(r.body, "status") : std::nullopt;
                 if (status && *status == "verified") {
                   shownRank_ = static_cast<int>(jsonInteger(r.body, "rank").value_or(0));
                   pollId_.clear();
                   showOnPanel();
                 } else if (status && *status == "rejected") {
                   engine::log::warning("leaderboard: the run was rejected: " +
                                        jsonString(r.body, "reason").value_or("no reason given"));
                   pollId_.clear();
                 } else if (polls_ >= kMostPolls) {
                   pollId_.clear();
                 }
                 nextPoll_ = std::chrono::steady_clock::now() + kPollEvery;
               });
}

void LeaderboardSession::showOnPanel() {
  if (engine_.inSideWorld()) return;
  UI_leaderboard* panel = engine_.world().findComponent<UI_leaderboard>();
  if (!panel) return;
  if (!shownHost_.empty()) panel->OnPlayerConnected(shownHost_);
  if (shownRank_ > 0) panel->ActionScoreRequestReceived(shownRank_);
}

void LeaderboardSession::beforeFrame() {
  // Answers come first: one of them may change pollId_ or polling_, which decide whether to poll
  // now.
  worker_.deliver();
  if (!pollId_.empty() && !polling_ && std::chrono::steady_clock::now() >= nextPoll_) poll();
}

void LeaderboardSession::finish(std::chrono::milliseconds most) {
#ifdef TANKWAVES_NO_THREADS
  most = std::chrono::milliseconds(0);  // nothing would answer while the page is held here
#endif
  const auto until = std::chrono::steady_clock::now() + most;
  // An answer's handler can send further requests, so idle() is asked again after each deliver().
  while (!worker_.idle() && std::chrono::steady_clock::now() < until) {
    worker_.deliver();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  worker_.deliver();
}

}  // namespace online
