/*
 * Forks a child that sends its standard output and error to two files in a temporary folder,
 * changes its environment and becomes the program; the parent waits and reads both files into the
 * result. Files, unlike pipes, can't fill up and block the child while the parent waits. The wait
 * has no time limit, so the program must end by itself.
 */
#include "app/run_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/store_test_support.h"
#include "harness/temp_folder.h"

namespace testing_support {

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env) {
  TempFolder folder;
  auto outPath = folder.path() / "out";
  auto errPath = folder.path() / "err";
  std::fflush(stdout);  // or the child would write our buffered output a second time
  std::fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    FILE* out = std::freopen(outPath.c_str(), "w", stdout);
    FILE* err = std::freopen(errPath.c_str(), "w", stderr);
    if (!out || !err) _exit(127);
    for (const std::string& e : env) {
      auto eq = e.find('=');
      std::string name = e.substr(0, eq), value = e.substr(eq + 1);
      if (value.empty())
        unsetenv(name.c_str());
      else
        setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails; 127 is also the shell's code for a command not found.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ProcessResult r;
  // Death by a signal is reported as a shell does it: SIGABRT, number 6, gives 134.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = store_test::readBytes(outPath);
  r.err = store_test::readBytes(errPath);
  return r;
}

}  // namespace testing_support
