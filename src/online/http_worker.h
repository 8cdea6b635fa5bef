#pragma once
// One worker thread for the leaderboard's requests, so that a slow or absent server never holds
// a frame up. The main thread hands it jobs; each runs on the worker with the worker's own HTTP
// client and touches nothing of the game; its answer waits in an inbox until the main thread
// calls deliver() between frames, where the job's `done` runs (as advertisement results arrive).
// A deliberate addition to the game's single thread: only this class crosses threads. The
// browser build has no threads: there (http_worker_web.cpp) each request goes out with the
// page's fetch and the job runs on the main thread once its answers are in, still delivered
// between frames. A job may therefore run more than once; it must only make requests.
//
// Ownership: the worker owns its client. Destroying it waits for the job in flight (bounded by
// the client's time-outs) and drops the others, with their answers.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/platform/http_client.h"

namespace online {

class HttpWorker {
 public:
  using Response = engine::HttpClient::Response;
  using Job = std::function<Response(engine::HttpClient& client)>;
  using Done = std::function<void(const Response& response)>;

  explicit HttpWorker(std::unique_ptr<engine::HttpClient> client);
  ~HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  /// Main thread: queues `job`; `done` runs in a later deliver().
  void send(Job job, Done done);
  /// Main thread: runs `done` of every job answered since the last call, in the order sent.
  void deliver();
  /// True when no job waits, runs or has an answer waiting.
  bool idle() const;

 private:
  void loop();
  struct Entry {
    Job job;
    Done done;
  };
  std::unique_ptr<engine::HttpClient> client_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Entry> jobs_;
  std::deque<std::pair<Done, Response>> answers_;
  bool busy_ = false, stop_ = false;
  std::thread thread_;
};

}  // namespace online
