#pragma once
// Runs the game's executable with arguments and collects its exit code and output.

#include <string>
#include <vector>

namespace testing_support {

struct ProcessResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

/// Runs `program` with `args`; `env` entries ("NAME=value", or "NAME=" to unset) change the
/// child's environment only.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env = {});

}  // namespace testing_support
