#include "server/verify_workers.h"

#include <SDL_log.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include "server/connection_string.h"
#include "server/postgres_board_store.h"
#include "server/verifier.h"

namespace server {

namespace {

volatile sig_atomic_t stopRequested = 0;
std::atomic<bool> workerStop{false};

extern "C" void requestStop(int) { stopRequested = 1; }
extern "C" void stopWorker(int) { workerStop = true; }

void onSignals(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: waitpid returns on the signal
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

// One worker, in a child process: its own connection, and its own scratch store for replays in
// `folder` (which the watching process made, and removes when the worker ends, however it ends).
int workerMain(const ServerConfig& config, const char* version, const std::filesystem::path& folder) {
  onSignals(stopWorker);
  try {
    PostgresBoardStore store(config.db, 1);
    VerifyWorker worker(store, version, folder / "replay-store.sqlite3", config.leaseSeconds * 1000);
    worker.run(workerStop);
  } catch (const std::exception& e) {
    std::cerr << "tankwaves-server: verify worker: " << e.what() << std::endl;
    return 1;
  }
  return 0;
}

struct Worker {
  pid_t pid = -1;
  std::filesystem::path folder;
};

Worker startWorker(const ServerConfig& config, const char* version) {
  char folder[] = "/tmp/tankwaves-verify-XXXXXX";
  if (!mkdtemp(folder)) {
    std::cerr << "tankwaves-server: no scratch folder for a verify worker's replays" << std::endl;
    return {};
  }
  const pid_t pid = fork();
  if (pid == 0) std::_Exit(workerMain(config, version, folder));
  if (pid < 0) std::cerr << "tankwaves-server: cannot start a verify worker" << std::endl;
  return {pid, folder};
}

void removeFolder(Worker& w) {
  std::error_code ec;
  if (!w.folder.empty()) std::filesystem::remove_all(w.folder, ec);
  w = {};
}

}  // namespace

int runVerifyWorkers(const ServerConfig& config, const char* version) {
  SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);  // the replays' engine would log every start
  { PostgresBoardStore check(config.db, 1); }    // the tables, and a clear error before any fork
  onSignals(requestStop);
  std::cout << "tankwaves-server " << version << ": " << config.verifyWorkers << " verify workers on "
            << maskedAddress(config.db) << std::endl;
  std::vector<Worker> workers;
  workers.reserve(static_cast<std::size_t>(config.verifyWorkers));
  for (int i = 0; i < config.verifyWorkers; ++i) workers.push_back(startWorker(config, version));
  while (!stopRequested) {
    int status = 0;
    const pid_t ended = waitpid(-1, &status, 0);
    if (ended < 0) {
      if (errno == EINTR) continue;
      break;  // no child left: none could be started
    }
    for (Worker& w : workers) {
      if (w.pid != ended) continue;
      std::cerr << "tankwaves-server: verify worker " << ended << " ended ("
                << (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                        : "exit " + std::to_string(WEXITSTATUS(status)))
                << "); another starts in a second" << std::endl;
      removeFolder(w);
      sleep(1);
      if (!stopRequested) w = startWorker(config, version);
    }
  }
  for (const Worker& w : workers)
    if (w.pid > 0) kill(w.pid, SIGTERM);
  for (Worker& w : workers) {
    if (w.pid > 0) waitpid(w.pid, nullptr, 0);
    removeFolder(w);
  }
  return 0;
}

}  // namespace server
