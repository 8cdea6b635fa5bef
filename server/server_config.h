#pragma once
// The command line of tankwaves-server.

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace server {

struct ServerConfig {
  std::filesystem::path dataDir;            // the SQLite file and the replays' scratch store
  std::string db;                           // or a postgresql:// address (a secret: see connection_string.h)
  int verifyWorkers = 0;                    // with db: run this many verify workers, not the API
  int leaseSeconds = 60;                    // how long a worker holds a run before another may take it
  std::string host = "127.0.0.1";           // the address to listen on
  int port = 8080;                          // 0: any free port (printed when listening)
  std::vector<std::string> allowedOrigins;  // browser pages that may call the API (CORS)
  int threads = 8;                          // connections served at once
  int runsPerMinute = 10;                   // submissions per player token
  int requestsPerMinute = 60;               // requests per client address
  int requestSeconds = 10;                  // a whole request, from its connection on
};

std::variant<ServerConfig, std::string> parseServerCommandLine(const std::vector<std::string>& args);
std::string serverUsage();

}  // namespace server
