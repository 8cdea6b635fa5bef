/*
 * send() queues a job and wakes the thread, loop() runs one job at a time with the lock released,
 * and deliver() runs the callbacks on its caller's thread. The mutex guards both queues and both
 * flags.
 */
#include "online/http_worker.h"

namespace online {

// thread_ is the last member declared, so everything loop() uses exists before it starts.
HttpWorker::HttpWorker(std::unique_ptr<engine::HttpClient> client)
    : client_(std::move(client)), thread_([this] { loop(); }) {}

HttpWorker::~HttpWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  thread_.join();
}

void HttpWorker::send(Job job, Done done) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(job), std::move(done)});
  }
  wake_.notify_all();
}

void HttpWorker::deliver() {
  std::deque<std::pair<Done, Response>> answers;
  {
    std::lock_guard lock(mutex_);
    // Callbacks run on the swapped-out queue without the lock, so one may call send() without
    // deadlock.
    answers.swap(answers_);
  }
  for (auto& [done, response] : answers)
    if (done) done(response);
}

bool HttpWorker::idle() const {
  std::lock_guard lock(mutex_);
  return jobs_.empty() && !busy_ && answers_.empty();
}

void HttpWorker::loop() {
  for (;;) {
    Entry entry;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
      if (stop_) return;
      entry = std::move(jobs_.front());
      jobs_.pop_front();
      busy_ = true;
    }
    Response response;
    try {
      response = entry.job(*client_);
    } catch (const std::exception& e) {
      response.error = e.what();
    }
    // The answer is queued and busy_ cleared under one lock, so idle() cannot report true between
    // them.
    std::lock_guard lock(mutex_);
    answers_.emplace_back(std::move(entry.done), std::move(response));
    busy_ = false;
  }
}

}  // namespace online
