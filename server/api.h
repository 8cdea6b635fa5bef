#pragma once
// The leaderboard's HTTP API, JSON over HTTP/1.1 (TLS is the reverse proxy's):
//   GET  /v1/health                         {"ok": true, "service", "version"}: the game's probe
//   POST /v1/nonces   {"token"}             201 {"nonce"}: a battle about to start online
//   POST /v1/runs     (submission.h)        202 {"id", "status": "pending"}
//   GET  /v1/runs/{id}                      {"id", "status", "reason", "board", "name", "waves",
//                                           "kills", "score", "untimed", "rank"}
//   GET  /v1/runs/{id}/log                  {"id", "board", "name", "log"}: a verified run's log
//   GET  /v1/leaderboards/{id}?top=N&around=TOKEN
//                                           {"board", "top": [...], "around": [...]}, each entry
//                                           {"rank", "name", "kills", "score", "run", "untimed"}
// Every answer is JSON. Bad input is always a 4xx with {"reason"}: 400 malformed, wrong types or
// values; 404 an unknown id or path; 409 a nonce used before; 413 a body over 1 MB; 422 a run log
// its reader refuses; 429 over a rate limit (per client address on every request, per player
// token on submissions). Pages of the allowed origins get CORS headers (and preflights an answer).

#include <httplib.h>

#include <string>
#include <vector>

#include "server/board_store.h"
#include "server/rate_limiter.h"

namespace server {

inline constexpr std::size_t kMaxBodyBytes = 1u << 20;

struct Api {
  BoardStore& db;  // SQLite or PostgreSQL: the API does not know which
  std::string version;
  std::vector<std::string> allowedOrigins;
  RateLimiter perAddress;
  RateLimiter perToken;
};

/// Routes, limits, error bodies and CORS onto `server`. `api` must outlive the server's run.
void installApi(httplib::Server& server, Api& api);

}  // namespace server
