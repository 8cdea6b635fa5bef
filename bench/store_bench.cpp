// What a store write (committed to disk) and a store read cost.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

#include "engine/store.h"

namespace {

// A folder of its own under the system's temporary folder, removed afterwards.
class BenchFolder {
 public:
  BenchFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("tankwaves-store-bench-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A store shaped like the game's: a few dozen keys of all three kinds.
void fillLikeTheGame(engine::Store& store) {
  for (int n = 0; n < 20; ++n) store.setInt("Key" + std::to_string(n), n);
  store.setFloat("SoundEffects", 1.0f);
  store.setFloat("Music", 0.5f);
  store.setString("Levels1", std::string(195 * 2, '0'));
  store.setInt("Coins", 50);
}

void BM_StoreWriteCommitted(benchmark::State& state) {
  BenchFolder folder;
  auto store = engine::Store::open(folder.path() / "store.sqlite3");
  fillLikeTheGame(*store);
  std::int32_t coins = 0;
  for (auto _ : state) store->setInt("Coins", ++coins);  // a new value each time: a real commit
}
BENCHMARK(BM_StoreWriteCommitted);

void BM_StoreRead(benchmark::State& state) {
  BenchFolder folder;
  auto store = engine::Store::open(folder.path() / "store.sqlite3");
  fillLikeTheGame(*store);
  for (auto _ : state) benchmark::DoNotOptimize(store->getInt("Coins"));
}
BENCHMARK(BM_StoreRead);

}  // namespace
