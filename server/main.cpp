// tankwaves-server: the leaderboard of Tank Waves, every score verified by replaying its run.
#include <SDL_log.h>

#include <csignal>
#include <iostream>
#include <memory>
#include <variant>

#include "server/api.h"
#include "server/board_db.h"
#include "server/request_deadline.h"
#include "server/server_config.h"
#include "server/verifier.h"
#include "tankwaves_version.h"

namespace {

httplib::Server* running = nullptr;

extern "C" void stopServer(int) {
  if (running) running->stop();
}

int run(const server::ServerConfig& config) {
  std::error_code ec;
  std::filesystem::create_directories(config.dataDir, ec);
  if (ec) {
    std::cerr << "tankwaves-server: cannot make " << config.dataDir << ": " << ec.message() << "\n";
    return 1;
  }
  SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);  // the replays' engine would log every start
  server::BoardDb db(config.dataDir / "leaderboard.sqlite3");
  server::Verifier verifier(db, TANKWAVES_VERSION, config.dataDir / "replay-store.sqlite3");
  server::Api api{db,
                  verifier,
                  TANKWAVES_VERSION,
                  config.allowedOrigins,
                  server::RateLimiter(config.requestsPerMinute),
                  server::RateLimiter(config.runsPerMinute)};
  httplib::Server http;
  const auto bound = std::chrono::seconds(config.requestSeconds);
  http.new_task_queue = [&config, bound] {
    return new server::DeadlineTaskQueue(static_cast<std::size_t>(config.threads), bound);
  };
  http.set_read_timeout(5);
  http.set_write_timeout(5);
  http.set_keep_alive_timeout(2);
  server::installApi(http, api);
  int port = config.port;
  if (port == 0) {
    port = http.bind_to_any_port(config.host);
    if (port < 0) port = 0;
  } else if (!http.bind_to_port(config.host, port)) {
    port = 0;
  }
  if (port <= 0) {
    std::cerr << "tankwaves-server: cannot listen on " << config.host << ":" << config.port << "\n";
    return 1;
  }
  std::cout << "tankwaves-server " TANKWAVES_VERSION " listening on " << config.host << ":" << port << std::endl;
  running = &http;
  std::signal(SIGINT, stopServer);
  std::signal(SIGTERM, stopServer);
  http.listen_after_bind();
  running = nullptr;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = server::parseServerCommandLine(args);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    if (error->empty()) {
      std::cout << server::serverUsage();
      return 0;
    }
    std::cerr << "tankwaves-server: " << *error << "\n" << server::serverUsage();
    return 2;
  }
  try {
    return run(std::get<server::ServerConfig>(parsed));
  } catch (const std::exception& e) {
    std::cerr << "tankwaves-server: " << e.what() << "\n";
    return 1;
  }
}
