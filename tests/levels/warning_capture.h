#pragma once
// Collects the warning lines of the developer log while it is alive.

#include <string>
#include <vector>

#include "engine/log.h"

namespace levels::testing {

class WarningCapture {
 public:
  WarningCapture() {
    engine::log::setSink([this](engine::log::Level level, const std::string& line) {
      if (level == engine::log::Level::Warning) lines_.push_back(line);
    });
  }
  ~WarningCapture() { engine::log::setSink({}); }
  WarningCapture(const WarningCapture&) = delete;
  WarningCapture& operator=(const WarningCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace levels::testing
