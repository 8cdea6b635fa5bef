/*
 * Gives a benchmark an engine whose store lies in a temporary folder named by process id.
 */
#pragma once
// An engine on a throw-away store, for benchmarks.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/store/store_folder.h"

struct BenchEngine {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tankwaves-bench-" + std::to_string(getpid()));
  std::unique_ptr<engine::Engine> engine;
  BenchEngine() {
    std::filesystem::create_directories(folder);
    engine::Engine::Services s;
    s.store = engine::Store::open(folder / engine::kStoreFileName);
    engine = std::make_unique<engine::Engine>(std::move(s));
  }
  ~BenchEngine() {
    // The engine goes first, so that its store is no longer in use when the folder is deleted.
    engine.reset();
    std::filesystem::remove_all(folder);
  }
  engine::World& world() { return engine->world(); }
};
