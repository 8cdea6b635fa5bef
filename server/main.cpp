// tankwaves-server: the leaderboard of Tank Waves, every score verified by replaying its run.
#include <SDL_log.h>

#include <sys/socket.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <variant>

#include "server/api.h"
#include "server/connection_string.h"
#include "server/postgres_board_store.h"
#include "server/request_deadline.h"
#include "server/server_config.h"
#include "server/sqlite_board_store.h"
#include "server/verifier.h"
#include "server/verify_workers.h"
#include "tankwaves_version.h"

namespace {

httplib::Server* running = nullptr;

extern "C" void stopServer(int) {
  if (running) running->stop();
}

// Overwrites the password of a --db address in this process's own command line, which every user
// of the machine can read (/proc/PID/cmdline); the parsed copy keeps it.
void hidePasswords(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--db") != 0) continue;
    for (const auto& [at, length] : server::passwordSpans(argv[i + 1])) std::memset(argv[i + 1] + at, '*', length);
  }
}

int run(const server::ServerConfig& config) {
  std::unique_ptr<server::BoardStore> store;
  std::optional<server::Verifier> verifier;
  if (config.db.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(config.dataDir, ec);
    if (ec) {
      std::cerr << "tankwaves-server: cannot make " << config.dataDir << ": " << ec.message() << "\n";
      return 1;
    }
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);  // the replays' engine would log every start
    store = std::make_unique<server::SqliteBoardStore>(config.dataDir / "leaderboard.sqlite3");
    verifier.emplace(*store, TANKWAVES_VERSION, config.dataDir / "replay-store.sqlite3", config.leaseSeconds * 1000);
  } else {
    // One connection per serving thread; the runs wait for the verify processes.
    store = std::make_unique<server::PostgresBoardStore>(config.db, config.threads);
    std::cerr << "tankwaves-server: boards in " << server::maskedAddress(config.db) << std::endl;
  }
  server::Api api{*store, TANKWAVES_VERSION, config.allowedOrigins, server::RateLimiter(config.requestsPerMinute),
                  server::RateLimiter(config.runsPerMinute)};
  httplib::Server http;
  const auto bound = std::chrono::seconds(config.requestSeconds);
  int port = config.port;
  // Made when listening starts, once the port is known.
  http.new_task_queue = [&config, bound, &port] {
    return new server::DeadlineTaskQueue(static_cast<std::size_t>(config.threads), bound, port);
  };
  http.set_read_timeout(5);
  http.set_write_timeout(5);
  http.set_keep_alive_timeout(2);
  http.set_tcp_nodelay(true);  // an answer goes out whole at once, not after the client's delayed ACK
  // Debian's cpp-httplib listens with a backlog of 5: under a crowd of clients new connections
  // are dropped and come back a second later. The socket is kept as it is made and, once bound,
  // listened on again with the system's largest backlog (Linux takes a second listen() as a new
  // backlog).
  int listeningSocket = -1;
  http.set_socket_options([&listeningSocket](socket_t socket) {
    httplib::default_socket_options(socket);
    listeningSocket = socket;
  });
  server::installApi(http, api);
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
  if (listeningSocket >= 0 && ::listen(listeningSocket, SOMAXCONN) != 0)
    std::cerr << "tankwaves-server: keeping the library's short backlog: " << std::strerror(errno) << "\n";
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
  hidePasswords(argc, argv);
  try {
    const auto& config = std::get<server::ServerConfig>(parsed);
    if (config.verifyWorkers > 0) return server::runVerifyWorkers(config, TANKWAVES_VERSION);
    return run(config);
  } catch (const std::exception& e) {
    std::cerr << "tankwaves-server: " << e.what() << "\n";
    return 1;
  }
}
