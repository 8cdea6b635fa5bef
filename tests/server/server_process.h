#pragma once
// tankwaves-server as a child process for the server's tests: a server on a free loopback port
// (its port read from the line it prints), or a verify process beside a PostgreSQL server
// (started once its first line says its workers run). Stopped (SIGTERM, then waited for) when
// the object goes. All traffic stays on 127.0.0.1 and the database's unix socket.

#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/temp_folder.h"

namespace testing_support {

class ChildServer {
 public:
  ~ChildServer() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  ChildServer(const ChildServer&) = delete;
  ChildServer& operator=(const ChildServer&) = delete;

  /// True while the process runs.
  bool alive() const { return waitpid(pid_, nullptr, WNOHANG) == 0; }
  pid_t pid() const { return pid_; }

 protected:
  /// Starts TANKWAVES_SERVER_EXE with `options` and reads the first line it prints.
  explicit ChildServer(std::vector<std::string> options) {
    std::vector<std::string> args{TANKWAVES_SERVER_EXE};
    args.insert(args.end(), options.begin(), options.end());
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(out[1]);
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') firstLine_ += c;
    close(out[0]);
  }
  std::string firstLine_;
  pid_t pid_ = -1;
};

// A folder made before the process starts (a base listed before ChildServer is made first).
struct OwnFolder {
  TempFolder folder;
};

class ServerProcess : private OwnFolder, public ChildServer {
 public:
  /// The SQLite server on a data folder of its own, with extra options.
  explicit ServerProcess(std::vector<std::string> options = {}) : ServerProcess(Storage{}, std::move(options)) {}
  /// A server on the PostgreSQL database at `db`, with extra options.
  static std::unique_ptr<ServerProcess> onDatabase(const std::string& db, std::vector<std::string> options = {}) {
    options.insert(options.begin(), {"--db", db});
    return std::unique_ptr<ServerProcess>(new ServerProcess(Storage{false}, std::move(options)));
  }

  int port() const { return port_; }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::unique_ptr<httplib::Client> client() const {
    auto c = std::make_unique<httplib::Client>("127.0.0.1", port_);
    c->set_connection_timeout(5);
    c->set_read_timeout(10);
    return c;
  }

 private:
  struct Storage {
    bool ownFolder = true;
  };
  // Tests poll: a high address limit unless the options say otherwise (a later option wins).
  static std::vector<std::string> withDefaults(const TempFolder& folder, Storage storage,
                                               std::vector<std::string> options) {
    std::vector<std::string> args{"--port", "0", "--requests-per-minute", "100000"};
    if (storage.ownFolder) args.insert(args.begin(), {"--data-dir", (folder.path() / "data").string()});
    args.insert(args.end(), options.begin(), options.end());
    return args;
  }
  ServerProcess(Storage storage, std::vector<std::string> options)
      : ChildServer(withDefaults(folder, storage, std::move(options))) {
    // "tankwaves-server VERSION listening on 127.0.0.1:PORT"
    const auto colon = firstLine_.rfind(':');
    port_ = colon == std::string::npos ? 0 : std::atoi(firstLine_.c_str() + colon + 1);
    if (port_ <= 0) throw std::runtime_error("the server did not start: " + firstLine_);
  }
  int port_ = 0;
};

/// `tankwaves-server --db DB --verify-workers N`.
class VerifyProcess : public ChildServer {
 public:
  VerifyProcess(const std::string& db, int workers, std::vector<std::string> options = {})
      : ChildServer(args(db, workers, std::move(options))) {
    if (firstLine_.find("verify workers on") == std::string::npos)
      throw std::runtime_error("the verify process did not start: " + firstLine_);
  }

 private:
  static std::vector<std::string> args(const std::string& db, int workers, std::vector<std::string> options) {
    std::vector<std::string> a{"--db", db, "--verify-workers", std::to_string(workers)};
    a.insert(a.end(), options.begin(), options.end());
    return a;
  }
};

}  // namespace testing_support
