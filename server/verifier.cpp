#include "server/verifier.h"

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

Verifier::Verifier(BoardDb& db, std::string version, std::filesystem::path replayStore)
    : db_(db), version_(std::move(version)), replayStore_(std::move(replayStore)), thread_([this] { loop(); }) {}

Verifier::~Verifier() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void Verifier::wake() {
  {
    std::lock_guard lock(mutex_);
    woken_ = true;
  }
  wake_.notify_all();
}

void Verifier::loop() {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      if (stop_) return;
    }
    try {
      while (auto pending = db_.nextPending()) {
        const Verdict v = verifyRun(*pending, version_, replayStore_);
        db_.finishRun(pending->run.id, v.verified, v.reason, v.untimed, nowMs());
        std::unique_lock lock(mutex_);
        if (stop_) return;
      }
    } catch (const std::exception& e) {
      std::cerr << "tankwaves-server: verifying: " << e.what() << "\n";
    }
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, std::chrono::seconds(1), [this] { return woken_ || stop_; });
    woken_ = false;
  }
}

}  // namespace server
