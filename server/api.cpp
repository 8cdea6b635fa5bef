/*
 * Binds the leaderboard's routes to an httplib server and turns requests into calls on the store
 * held by `Api`. A request meets the pre-routing handler first (CORS headers, address limit,
 * preflight), then its route; an error status without a body gets its JSON reason from the error
 * handler. Player tokens are hashed before they reach the store. A submitted run is only stored as
 * pending here, and clients poll the run's own route for the verdict.
 */
#include "server/api.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>

#include "online/base64.h"
#include "online/player_identity.h"
#include "online/sha256.h"
#include "server/submission.h"

namespace server {

namespace {

using nlohmann::json;

// Wall-clock time, since the value is stored with nonces and runs and must still compare after a
// restart; the rate limiters are fed the same clock.
long long nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void reply(httplib::Response& res, int status, const json& body) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

void refuse(httplib::Response& res, int status, const std::string& reason) {
  reply(res, status, json{{"reason", reason}});
}

// The reason of an error status that no handler explained.
const char* reasonOf(int status) {
  switch (status) {
    case 400: return "malformed request";
    case 404: return "no such resource";
    case 405: return "method not allowed";
    case 413: return "the body is larger than 1 MB";
    case 414: return "the address is too long";
    case 429: return "too many requests";
    default: return status >= 500 ? "internal error" : "refused";
  }
}

json entryJson(const BoardEntry& e) {
  return {{"rank", e.rank},   {"name", e.name}, {"kills", e.kills},
          {"score", e.score}, {"run", e.run},   {"untimed", e.untimed}};
}

// Ids come from freshToken(), so a text of another form cannot name a run and gets its 404 without
// a query.
bool isRunId(const std::string& id) { return online::isTokenText(id); }

}  // namespace

void installApi(httplib::Server& server, Api& api) {
  server.set_payload_max_length(kMaxBodyBytes);

  server.set_pre_routing_handler([&api](const httplib::Request& req, httplib::Response& res) {
    // The CORS headers go on before any refusal, so that a page of an allowed origin can read a
    // 429 too. The header names one origin, hence the echo, and Vary keeps a cache from handing
    // one origin's answer to another.
    const std::string origin = req.get_header_value("Origin");
    if (!origin.empty() &&
        std::find(api.allowedOrigins.begin(), api.allowedOrigins.end(), origin) != api.allowedOrigins.end()) {
      res.set_header("Access-Control-Allow-Origin", origin);
      res.set_header("Vary", "Origin");
    }
    // Preflights count against the address as well, because this test stands before the OPTIONS
    // branch.
    if (!api.perAddress.allow(req.remote_addr, nowMs())) {
      refuse(res, 429, "too many requests from this address in a minute");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (req.method == "OPTIONS") {
      res.status = 204;
      res.set_header("Access-Control-Allow-Methods", "GET, POST");
      res.set_header("Access-Control-Allow-Headers", "Content-Type");
      res.set_header("Access-Control-Max-Age", "600");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // httplib also calls this for statuses the handlers set through refuse(); the test for an
    // empty body keeps their more exact reasons.
    if (res.body.empty()) refuse(res, res.status, reasonOf(res.status));
  });
  server.set_exception_handler([](const httplib::Request&, httplib::Response& res, const std::exception_ptr&) {
    refuse(res, 500, "internal error");
  });

  server.Get("/v1/health", [&api](const httplib::Request&, httplib::Response& res) {
    reply(res, 200, json{{"ok", true}, {"service", "tankwaves-server"}, {"version", api.version}});
  });

  server.Post("/v1/nonces", [&api](const httplib::Request& req, httplib::Response& res) {
    // With exceptions off, broken JSON yields a discarded value that is not an object, so it ends
    // as a 400 and not a 500. contains() must come before the subscript: on a const json a missing
    // key is undefined behaviour.
    const json body = json::parse(req.body, nullptr, false);
    if (!body.is_object() || !body.contains("token") || !body["token"].is_string())
      return refuse(res, 400, "the body must be {\"token\": ...}");
    const std::string token = body["token"].get<std::string>();
    if (!online::isTokenText(token)) return refuse(res, 400, "token must be 32 lower-case hex digits");
    const std::string nonce = online::freshToken();
    api.db.issueNonce(nonce, online::sha256Hex(token), nowMs());
    reply(res, 201, json{{"nonce", nonce}});
  });

  server.Post("/v1/runs", [&api](const httplib::Request& req, httplib::Response& res) {
    auto read = readSubmission(req.body);
    if (auto* refusal = std::get_if<Refusal>(&read)) return refuse(res, refusal->status, refusal->reason);
    Submission& s = std::get<Submission>(read);
    if (!api.perToken.allow(s.token, nowMs())) return refuse(res, 429, "too many runs from this player a minute");
    NewRun run;
    run.id = online::freshToken();
    run.tokenHash = online::sha256Hex(s.token);
    run.name = s.name;
    run.board = s.board;
    run.version = s.version;
    run.nonce = s.nonce;
    // Has to be derived while the token is at hand, as the store gets only its hash. The claimed
    // seed is stored beside it and not compared here.
    run.seed = online::battleSeed(s.token, s.nonce);  // the token itself is not kept
    run.claimedSeed = s.seed;
    run.startJson = s.startJson;
    run.waves = s.waves, run.kills = s.kills, run.score = s.score;
    run.log = std::move(s.log);
    run.submittedMs = nowMs();
    if (api.db.insertRun(run) == BoardStore::Insert::NonceUsed) return refuse(res, 409, "this nonce was used before");
    reply(res, 202, json{{"id", run.id}, {"status", "pending"}});
  });

  server.Get(R"(/v1/runs/([^/]+))", [&api](const httplib::Request& req, httplib::Response& res) {
    const std::string id = req.matches[1];
    const auto run = isRunId(id) ? api.db.run(id) : std::nullopt;
    if (!run) return refuse(res, 404, "no such run");
    json body{{"id", run->id},       {"status", run->status}, {"board", run->board}, {"name", run->name},
              {"waves", run->waves}, {"kills", run->kills},   {"score", run->score}, {"untimed", run->untimed}};
    // Both fields are left out when they say nothing: an empty reason, or rank 0 for a run that is
    // not its player's board entry.
    if (!run->reason.empty()) body["reason"] = run->reason;
    if (run->rank > 0) body["rank"] = run->rank;
    reply(res, 200, body);
  });

  server.Get(R"(/v1/runs/([^/]+)/log)", [&api](const httplib::Request& req, httplib::Response& res) {
    const std::string id = req.matches[1];
    std::string board, name;
    const auto log = isRunId(id) ? api.db.verifiedLog(id, board, name) : std::nullopt;
    if (!log) return refuse(res, 404, "no verified run with this id");
    reply(res, 200, json{{"id", id}, {"board", board}, {"name", name}, {"log", online::base64Encode(*log)}});
  });

  server.Get(R"(/v1/leaderboards/([^/]+))", [&api](const httplib::Request& req, httplib::Response& res) {
    const std::string board = req.matches[1];
    if (!isBoard(board)) return refuse(res, 404, "no such leaderboard");
    int top = 10;
    if (req.has_param("top")) {
      const std::string text = req.get_param_value("top");
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), top);
      // The number must use up the whole text: "10x" stops early, an empty text gives an error,
      // and "101" parses but is out of range.
      if (ec != std::errc{} || end != text.data() + text.size() || top < 1 || top > 100)
        return refuse(res, 400, "top must be a whole number from 1 to 100");
    }
    json body{{"board", board}, {"top", json::array()}};
    for (const BoardEntry& e : api.db.top(board, top)) body["top"].push_back(entryJson(e));
    if (req.has_param("around")) {
      const std::string token = req.get_param_value("around");
      if (!online::isTokenText(token)) return refuse(res, 400, "around must be a player token");
      // Set to an array first, so a player without an entry gets [] and not a missing key; radius
      // 2 asks for at most five entries.
      body["around"] = json::array();
      for (const BoardEntry& e : api.db.around(board, online::sha256Hex(token), 2))
        body["around"].push_back(entryJson(e));
    }
    reply(res, 200, body);
  });
}

}  // namespace server
