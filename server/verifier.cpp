#include "server/verifier.h"

#include <unistd.h>

#include <chrono>
#include <iostream>

#include "server/verify_run.h"

namespace server {

namespace {
long long nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}
}  // namespace

std::string workerName() {
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
  return std::string(host) + ":" + std::to_string(getpid());
}

VerifyWorker::VerifyWorker(BoardStore& store, std::string version, std::filesystem::path replayStore, int leaseMs)
    : store_(store),
      version_(std::move(version)),
      replayStore_(std::move(replayStore)),
      leaseMs_(leaseMs),
      name_(workerName()) {}

void VerifyWorker::run(const std::atomic<bool>& stop) {
  while (!stop) {
    try {
      while (!stop) {
        const auto pending = store_.claimRun(name_, leaseMs_);
        if (!pending) break;
        const Verdict v = verifyRun(*pending, version_, replayStore_);
        // False when the lease ran out and another worker took the run: its verdict counts.
        store_.finishRun(pending->run.id, name_, v.verified, v.reason, v.untimed, nowMs());
      }
      if (!stop) store_.waitForRuns(250);
    } catch (const std::exception& e) {
      std::cerr << "tankwaves-server: verifying: " << e.what() << std::endl;
      std::this_thread::sleep_for(std::chrono::seconds(1));
    }
  }
}

Verifier::Verifier(BoardStore& store, std::string version, std::filesystem::path replayStore, int leaseMs)
    : worker_(store, std::move(version), std::move(replayStore), leaseMs), thread_([this] { worker_.run(stop_); }) {}

Verifier::~Verifier() {
  stop_ = true;
  thread_.join();
}

}  // namespace server
