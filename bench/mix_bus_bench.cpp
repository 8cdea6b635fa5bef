// The mix bus at work, as the sound device pulls it: one device buffer (1024 stereo frames, 23 ms
// of sound) mixed from 16 voices at once, the most a battle sounds (its sixteen channels), with
// the limiter holding them back; and from 4, a quiet moment.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/mix_bus.h"

namespace {

void BM_MixBusBuffer(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  engine::MixBus bus;
  auto clip = std::make_shared<std::vector<std::int16_t>>(44100);
  for (std::size_t i = 0; i < clip->size(); ++i) (*clip)[i] = static_cast<std::int16_t>((i * 37) % 20000 - 10000);
  for (int v = 0; v < voices; ++v) bus.start(v, clip, 0.9f, true);
  std::vector<std::int16_t> out(std::size_t{2} * 1024);
  for (auto _ : state) {
    bus.render(out.data(), 1024, 2);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixBusBuffer)->Arg(4)->Arg(16);

}  // namespace
