#pragma once
// A whole request's time, bounded. cpp-httplib's timeouts count per read, so a client that sends
// one byte a second keeps its connection (and a thread) for as long as it likes. This task queue
// takes the place of httplib's thread pool: when the server hands it a connection, it finds the
// connection's socket (the one socket of the process it has not seen, in /proc/self/fd, since
// httplib hands the connection over right after accepting it), keeps a duplicate of it, and a
// watchdog shuts the socket down once the connection has been open for the bound. The read that
// waits then fails and httplib closes the connection; the thread is free for the others.
//
// Where the socket cannot be found (no /proc), connections are served without the bound.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace server {

class DeadlineTaskQueue : public httplib::TaskQueue {
 public:
  /// `port`: the one the server listens on, whose accepted sockets alone are clients' (others,
  /// such as a database's connections, open and close beside them); 0 for any socket.
  DeadlineTaskQueue(std::size_t threads, std::chrono::milliseconds bound, int port = 0);
  ~DeadlineTaskQueue() override;

  void enqueue(std::function<void()> fn) override;
  void shutdown() override;
  /// Connections cut at the bound so far.
  int cut() const;

 private:
  struct Job {
    std::function<void()> fn;
    int watched = -1;  // our duplicate of the connection's socket, or -1
    std::chrono::steady_clock::time_point deadline;
  };
  void work();
  void watch();
  int findNewSocket();

  std::chrono::milliseconds bound_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable ready_, tick_;
  std::deque<Job> jobs_;
  std::map<int, std::chrono::steady_clock::time_point> open_;  // watched duplicates and their deadlines
  std::set<unsigned long> known_;                              // socket inodes already handed over
  bool stop_ = false;
  int cut_ = 0;
  std::vector<std::thread> workers_;
  std::thread watchdog_;
};

}  // namespace server
