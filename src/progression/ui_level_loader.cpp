#include "progression/ui_level_loader.h"

#include <charconv>

#include "core/scene_numbers.h"
#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/ui_label.h"

namespace progression {

void Ui_LevelLoader::onStart() {
  if (!caption_) return;
  const std::string& text = caption_->text;
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) {
    engine::log::warning("level button caption \"" + text + "\" is not a level number");
    return;
  }
  LevelToLoad = number;
}

void Ui_LevelLoader::LoadLevel() {
  engine().store().setInt(core::keys::kLevelToLoad, LevelToLoad);
  engine().scenes().requestLoad(core::LevelBattle);
}

}  // namespace progression
