#include "harness/harness.h"

#include <SDL_log.h>

#include "engine/scripts/ui_dump.h"
#include "engine/store/store_folder.h"
#include "scenes/class_wide_fields.h"
#include "scenes/scene_registry.h"

namespace testing_support {

Harness::Harness(bool registerGameScenes, std::uint64_t seed) : registerGameScenes_(registerGameScenes), seed_(seed) {
  start();
}

Harness::~Harness() = default;

void Harness::start() {
  // A started game is a fresh process: nothing left over from an earlier harness or run.
  scenes::resetClassWideFields();
  // Information lines would drown the test output; tests that read the log use its sink.
  SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
  engine::Engine::Services services;
  services.store = engine::Store::open(folder_.path() / engine::kStoreFileName);
  services.seed = seed_;
  services.language = std::make_unique<engine::FixedSystemLanguage>(systemLanguage_);
  engine_ = std::make_unique<engine::Engine>(std::move(services));
  if (registerGameScenes_) scenes::registerScenes(engine_->scenes());
}

void Harness::restart() {
  engine_.reset();
  start();
}

void Harness::restartWithLanguage(std::string name) {
  systemLanguage_ = std::move(name);
  restart();
}

bool Harness::click(const std::string& text) {
  auto target = text.size() > 1 && text[0] == '#' ? engine::findControlByName(world(), text.substr(1))
                                                  : engine::findControlByCaption(world(), text);
  if (!target) return false;
  engine::Input& in = engine_->input();
  in.mouseMove(target->centre);
  in.mouseDown(target->centre);
  step();
  in.mouseUp(target->centre);
  step();
  return true;
}

void Harness::step(int frames, float seconds) {
  for (int i = 0; i < frames; ++i) engine_->frame(seconds);
}

}  // namespace testing_support
