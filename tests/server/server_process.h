#pragma once
// tankwaves-server as a child process on a free loopback port, for the server's tests: started
// with extra options, its port read from the line it prints, stopped (SIGTERM, then waited for)
// when the object goes. All traffic stays on 127.0.0.1.

#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/temp_folder.h"

namespace testing_support {

class ServerProcess {
 public:
  explicit ServerProcess(std::vector<std::string> options = {}) {
    // Tests poll: a high address limit unless the options say otherwise (a later option wins).
    std::vector<std::string> args{
        TANKWAVES_SERVER_EXE,    "--data-dir", (folder_.path() / "data").string(), "--port", "0",
        "--requests-per-minute", "100000"};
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
    // "tankwaves-server VERSION listening on 127.0.0.1:PORT"
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    const auto colon = line.rfind(':');
    port_ = colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
    if (port_ <= 0) throw std::runtime_error("the server did not start: " + line);
  }
  ~ServerProcess() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int port() const { return port_; }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::unique_ptr<httplib::Client> client() const {
    auto c = std::make_unique<httplib::Client>("127.0.0.1", port_);
    c->set_connection_timeout(5);
    c->set_read_timeout(10);
    return c;
  }
  /// True while the process runs.
  bool alive() const { return waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  TempFolder folder_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace testing_support
