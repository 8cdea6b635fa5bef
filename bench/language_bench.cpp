// What a stored language code costs the labels that follow it every frame:
//
//   BM_MenuFrameByLanguageCode/0   one headless frame of the options screen with "EN" stored
//   BM_MenuFrameByLanguageCode/1   the same with an unknown code of ten megabytes (an edited
//                                  store): the labels read the code in place, so the frame costs
//                                  about what it costs with "EN".
#include <benchmark/benchmark.h>

#include <string>

#include "bench_engine.h"
#include "core/scene_numbers.h"
#include "scenes/class_wide_fields.h"
#include "scenes/scene_registry.h"

namespace {

void BM_MenuFrameByLanguageCode(benchmark::State& state) {
  BenchEngine bench;
  engine::Engine& e = *bench.engine;
  scenes::resetClassWideFields();
  scenes::registerScenes(e.scenes());
  const std::string huge(10'000'000, 'Z');  // NOLINT(bugprone-string-constructor): ten megabytes on purpose
  e.store().setString("LoadLanguage", state.range(0) == 0 ? std::string("EN") : huge);
  e.loadScene(core::Options);
  for (int i = 0; i < 5; ++i) e.frame(1.0f / 60);
  for (auto _ : state) e.frame(1.0f / 60);
}
BENCHMARK(BM_MenuFrameByLanguageCode)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
