#pragma once
// The developer log: one line per call, at three levels, through SDL's log.
// Tests can capture the lines with a sink.

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

/// Receives every line after it is written; replaces the previous sink. Pass an
/// empty function to remove it. Meant for tests.
using Sink = std::function<void(Level, const std::string&)>;
void setSink(Sink sink);

}  // namespace engine::log
