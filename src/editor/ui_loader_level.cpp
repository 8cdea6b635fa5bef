#include "editor/ui_loader_level.h"

#include "editor/create_level_board.h"
#include "editor/ui_save_level_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "levels/level_grid.h"
#include "levels/slot_keys.h"
#include "text/text_ids.h"
#include "text/text_library.h"

namespace levels {

void Ui_LoaderLevel::onStart() {
  engine::World& world = object().world();
  if (!createlevelboard) createlevelboard = world.findComponent<CreateLevelBoard>();
  if (!ui_savelevelmanager) ui_savelevelmanager = world.findComponent<UI_SaveLevelManager>();
  writeQuestion();
}

void Ui_LoaderLevel::writeQuestion() {
  const auto& mode = UI_SaveLevelManager::regime;
  if (mode != "SaveLevel" && mode != "LoadLevel") return;
  // Rebuilt in place each frame; the label's buffer is reused, so this allocates nothing.
  const std::string n = std::to_string(LevelToSave);
  if (mode == "SaveLevel") {
    regime.text.assign(text::TextLibrary::Text(text::kTextReallySave));
    regime.text += n;
    regime.text += ' ';
    regime.text += text::TextLibrary::Text(text::kTextSlot);
    regime.text += '?';
  } else {
    regime.text.assign(text::TextLibrary::Text(text::kTextReallyLoad));
    regime.text += n;
    regime.text += '?';
  }
}

void Ui_LoaderLevel::Save_LoadLevel() {
  const auto& mode = UI_SaveLevelManager::regime;
  const int n = LevelToSave;
  if (mode == "SaveLevel") {
    if (n < 1) {
      // The confirmation opens only after a slot press, so this is a slip in the screen's
      // wiring; nothing is written over a slot.
      engine::log::warning("SaveLevel: no slot chosen");
      return;
    }
    // The level as it stands now, when YES is pressed: the text made by the editor's save
    // button, made again from the edit grid.
    CreateLevelBoard::LvlString = writeLevelText(CreateLevelBoard::CreateLevel);
    engine().store().setString(slotKey(n), *CreateLevelBoard::LvlString);
    CreateLevelBoard::EditSlot = n;
    engine::log::info("SaveLevel");
    if (ui_savelevelmanager) ui_savelevelmanager->СheckLevel();
  } else if (mode == "LoadLevel") {
    CreateLevelBoard::LvlString = engine().store().getString(slotKey(n));
    CreateLevelBoard::EditSlot = n;
    if (createlevelboard) createlevelboard->LoadLvlFromText();
    engine::log::info("LoadLevel");
  }
}

}  // namespace levels
