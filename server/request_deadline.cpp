/*
 * Runs connection jobs on a fixed set of worker threads while one watchdog thread cuts the sockets
 * that outlive their deadline. A job is queued together with a duplicate descriptor and a
 * deadline; the worker that ran it releases the duplicate afterwards. One mutex guards the queue,
 * the open duplicates and the known inodes, so a worker cannot close a descriptor while the
 * watchdog is acting on it.
 */
#include "server/request_deadline.h"

#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace server {

namespace {

// The local port of a TCP socket, or 0.
int localPort(int fd) {
  sockaddr_storage local{};
  socklen_t size = sizeof local;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
  if (local.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in*>(&local)->sin_port);
  if (local.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6*>(&local)->sin6_port);
  return 0;
}

// The inode of the socket behind `fd`, or 0 when it is no connected socket (or, with a `port`,
// none accepted on that port: the database's connections are not the clients').
unsigned long connectedSocket(int fd, int port) {
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode)) return 0;
  int listening = 0;
  socklen_t size = sizeof listening;
  if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || listening) return 0;
  sockaddr_storage peer{};
  socklen_t peerSize = sizeof peer;
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) return 0;
  if (port > 0 && localPort(fd) != port) return 0;
  return static_cast<unsigned long>(st.st_ino);
}

}  // namespace

DeadlineTaskQueue::DeadlineTaskQueue(std::size_t threads, std::chrono::milliseconds bound, int port)
    : bound_(bound), port_(port) {
  for (std::size_t i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
  watchdog_ = std::thread([this] { watch(); });
}

DeadlineTaskQueue::~DeadlineTaskQueue() { shutdown(); }

int DeadlineTaskQueue::findNewSocket() {
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return -1;
  int found = -1, candidates = 0;
  unsigned long inode = 0;
  while (dirent* entry = readdir(dir)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    // Skips "." and "..", which are not numbers, and the descriptor that reads this directory.
    if (end == entry->d_name || *end != '\0' || fd == dirfd(dir)) continue;
    const unsigned long ino = connectedSocket(static_cast<int>(fd), port_);
    if (ino == 0 || known_.count(ino)) continue;
    ++candidates;
    found = static_cast<int>(fd);
    inode = ino;
  }
  closedir(dir);
  if (candidates != 1) return -1;  // not sure which: serve it without the bound
  // The duplicate keeps the descriptor number ours even after httplib closes its own, and keeps
  // the inode in use, so no new connection can get that inode while known_ lists it.
  const int copy = dup(found);
  if (copy >= 0) known_.insert(inode);
  return copy;
}

void DeadlineTaskQueue::enqueue(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  // The clock starts here, so time spent waiting in the queue counts against the bound.
  Job job{std::move(fn), findNewSocket(), std::chrono::steady_clock::now() + bound_};
  if (job.watched >= 0) open_[job.watched] = job.deadline;
  jobs_.push_back(std::move(job));
  ready_.notify_one();
  // Wakes the watchdog to take in the new deadline: with a bound of 200 ms it could otherwise
  // sleep on for up to a second.
  tick_.notify_one();
}

void DeadlineTaskQueue::work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, nothing left
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job.fn();
    if (job.watched >= 0) {
      std::lock_guard lock(mutex_);
      struct stat st {};
      // The inode is forgotten before the close: once closed, the system may give it to a new
      // connection, which would then be taken for a known one.
      if (fstat(job.watched, &st) == 0) known_.erase(static_cast<unsigned long>(st.st_ino));
      open_.erase(job.watched);
      close(job.watched);
    }
  }
}

void DeadlineTaskQueue::watch() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    const auto now = std::chrono::steady_clock::now();
    auto next = now + std::chrono::seconds(1);
    for (auto& [fd, deadline] : open_) {
      // A shutdown acts on the connection itself, so it also reaches the descriptor httplib reads
      // from. The entry stays in open_ until the worker removes it.
      if (deadline <= now) {
        ::shutdown(fd, SHUT_RDWR);
        deadline = std::chrono::steady_clock::time_point::max();  // once
        ++cut_;
        continue;
      }
      if (deadline < next) next = deadline;
    }
    tick_.wait_until(lock, next);
  }
}

void DeadlineTaskQueue::shutdown() {
  {
    std::lock_guard lock(mutex_);
    if (stop_) return;
    stop_ = true;
  }
  // Notifies and joins without the lock, since the threads need the mutex to see stop_ and leave.
  // Workers first empty the queue.
  ready_.notify_all();
  tick_.notify_all();
  for (std::thread& t : workers_) t.join();
  watchdog_.join();
}

int DeadlineTaskQueue::cut() const {
  std::lock_guard lock(mutex_);
  return cut_;
}

}  // namespace server
