#pragma once
// A verify process (tankwaves-server --db ADDRESS --verify-workers N): N worker processes, each
// with its own connection, taking runs from the shared queue, and this one watching them. A
// worker that dies is started again a second later; what it held comes back to the queue when
// its lease runs out. SIGTERM or SIGINT stops them all, each after the run it is replaying.
// Forked before any thread exists, so each child starts clean.

#include "server/server_config.h"

namespace server {

/// Runs until stopped; the process's exit code.
int runVerifyWorkers(const ServerConfig& config, const char* version);

}  // namespace server
