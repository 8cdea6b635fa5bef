// What a store write (committed to disk) and a store read cost.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/store.h"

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
  store.setString("Levels1", std::string(std::size_t{195} * 2, '0'));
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

// The time of each of 100,000 committed writes: the median and the tail, in microseconds, and
// the largest the log grew. The writes come in bursts of 1,000 with one frame (16 ms) between
// bursts, far more than a game writes in a frame; the argument 0 writes without any pause,
// where the log can only be copied at its size bound, inside a write.
void BM_StoreWriteLatency(benchmark::State& state) {
  constexpr int kWrites = 100'000;
  constexpr int kBurst = 1'000;
  const auto pause = std::chrono::milliseconds(state.range(0));
  std::vector<double> micros(kWrites);
  double logBytes = 0;
  for (auto _ : state) {
    BenchFolder folder;
    const auto file = folder.path() / "store.sqlite3";
    auto store = engine::Store::open(file);
    fillLikeTheGame(*store);
    logBytes = 0;
    for (int n = 0; n < kWrites; ++n) {
      if (n % kBurst == 0) {
        std::error_code ec;
        logBytes = std::max(logBytes, static_cast<double>(std::filesystem::file_size(file.string() + "-wal", ec)));
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
      }
      const auto start = std::chrono::steady_clock::now();
      store->setInt(n % 2 ? "Coins" : "Kaska", n);
      micros[n] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
  }
  std::sort(micros.begin(), micros.end());
  const auto at = [&micros](double fraction) {
    return micros[static_cast<std::size_t>(fraction * (micros.size() - 1))];
  };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["p999_us"] = at(0.999);
  state.counters["worst_us"] = micros.back();
  state.counters["over_2ms"] =
      static_cast<double>(micros.end() - std::upper_bound(micros.begin(), micros.end(), 2000.0));
  state.counters["log_MB"] = logBytes / (1 << 20);
}
BENCHMARK(BM_StoreWriteLatency)->Arg(16)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// From a commit's return to the end of the store thread's sync that makes it survive a power
// cut, one write a frame (16 ms apart) as a purchase or a slider would; the write itself never
// waits for the sync (BM_StoreWriteLatency measures it).
void BM_StoreCommitToDurable(benchmark::State& state) {
  BenchFolder folder;
  auto store = engine::Store::open(folder.path() / "store.sqlite3");
  fillLikeTheGame(*store);
  std::vector<double> millis;
  std::int32_t coins = 0;
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    const long long before = store->logSyncs();
    const auto start = std::chrono::steady_clock::now();
    store->setInt("Coins", ++coins);
    // The next sync to finish covers this commit (unless one was already running when it
    // returned, which the pause between writes makes rare).
    while (store->logSyncs() < before + 1) std::this_thread::yield();
    millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(millis.begin(), millis.end());
  state.counters["median_ms"] = millis[millis.size() / 2];
  state.counters["worst_ms"] = millis.back();
}
BENCHMARK(BM_StoreCommitToDurable)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_StoreRead(benchmark::State& state) {
  BenchFolder folder;
  auto store = engine::Store::open(folder.path() / "store.sqlite3");
  fillLikeTheGame(*store);
  for (auto _ : state) benchmark::DoNotOptimize(store->getInt("Coins"));
}
BENCHMARK(BM_StoreRead);

}  // namespace
