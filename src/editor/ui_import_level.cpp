/*
 * Turns the field's text into a level grid, then stores it, hands it to the editor for saving by
 * hand, or parks it in waiting_ until the question is answered. Import() calls write() directly
 * for an empty slot, while a used one gets there through Replace(); KeepSlot() drops the waiting
 * level. Paste() only starts a clipboard request, whose answer onFrame() collects.
 */
#include "editor/ui_import_level.h"

#include <string>

#include "editor/create_level_board.h"
#include "editor/ui_code_panel_switch.h"
#include "editor/ui_save_level_manager.h"
#include "editor/ui_slot_panel_switch.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "levels/level_code.h"
#include "levels/slot_keys.h"
#include "text/extra_texts.h"
#include "text/text_ids.h"
#include "text/text_library.h"

namespace levels {

namespace {

std::size_t refusalText(LevelCodeRefusal why) {
  switch (why) {
    case LevelCodeRefusal::Empty: return text::kExtraTextTypeCode;
    case LevelCodeRefusal::NotACode: return text::kExtraTextNotACode;
    case LevelCodeRefusal::NewerFormat: return text::kExtraTextNewerCode;
    case LevelCodeRefusal::Damaged: return text::kExtraTextDamagedCode;
  }
  // A value that no case lists gets the general refusal.
  return text::kExtraTextNotACode;
}

// "SLOT n: " and the extra text `index`.
std::string aboutSlot(int slot, std::size_t index) {
  std::string out(text::TextLibrary::Text(text::kTextSlot));
  out += ' ';
  out += std::to_string(slot);
  out += ": ";
  out += text::TextLibrary::ExtraText(index);
  return out;
}

}  // namespace

void Ui_ImportLevel::onStart() {
  engine::World& world = object().world();
  if (!createlevelboard) createlevelboard = world.findComponent<CreateLevelBoard>();
  if (!ui_savelevelmanager) ui_savelevelmanager = world.findComponent<UI_SaveLevelManager>();
  status.text = text::TextLibrary::ExtraText(text::kExtraTextTypeCode);
}

void Ui_ImportLevel::onFrame() {
  if (!pasting_) return;
  std::optional<std::string> pasted = engine().clipboard().takeText();
  // No value means the answer is still on its way, so the next frame asks again; an empty string
  // is an answer and ends the wait.
  if (!pasted) return;
  pasting_ = false;
  if (pasted->empty()) {
    status.text = text::TextLibrary::ExtraText(text::kExtraTextClipboardEmpty);
    return;
  }
  if (engine::UiTextField* f = field.get()) f->setText(*pasted);
  status.text = text::TextLibrary::ExtraText(text::kExtraTextTypeCode);
}

void Ui_ImportLevel::Paste() {
  engine().clipboard().requestText();
  pasting_ = true;
}

void Ui_ImportLevel::Import() {
  engine::UiTextField* f = field.get();
  const LevelCodeRead read = readLevelCode(f ? f->text() : std::string());
  if (!read.taken()) {
    status.text = text::TextLibrary::ExtraText(refusalText(read.refusal));
    engine::log::warning("ImportLevel: " + read.reason);
    return;
  }
  // write() takes the level from waiting_, so it is set before the paths below part.
  waiting_ = read.grid;
  baseOutOfReach_ = read.baseOutOfReach();
  if (baseOutOfReach_) engine::log::warning("ImportLevel: " + read.warning());
  const int slot = CreateLevelBoard::EditSlot;
  if (slot < 1) {
    // No slot to write: the level goes into the editor, and the slot panel asks for one.
    loadIntoEditor(*waiting_);
    waiting_.reset();
    engine::log::info("ImportLevel: into the editor, to save on the slot panel");
    // ClosePanels() switches the editor on and OpenPanel() switches it off again; in the other
    // order the editor would be active under the slot panel.
    if (panels) panels->ClosePanels();
    if (createlevelboard) createlevelboard->SaveLevel();
    if (slotPanel) slotPanel->OpenPanel();
    return;
  }
  if (slotHoldsLevel(engine().store(), slot)) {
    question.text = aboutSlot(slot, text::kExtraTextReplaceLevel);
    if (panels) panels->OpenQuestion();
    return;
  }
  write(slot);
}

void Ui_ImportLevel::Replace() {
  if (panels) panels->CloseQuestion();
  // write() dereferences waiting_ and needs a slot from 1 up. A second YES finds waiting_ already
  // emptied and writes nothing.
  if (waiting_ && CreateLevelBoard::EditSlot >= 1) write(CreateLevelBoard::EditSlot);
}

void Ui_ImportLevel::KeepSlot() {
  waiting_.reset();
  if (panels) panels->CloseQuestion();
}

void Ui_ImportLevel::write(int slot) {
  // Copied out first, because the reset destroys the stored grid while the rest of the method
  // still needs it.
  const LevelGrid level = *waiting_;
  waiting_.reset();
  engine().store().setString(slotKey(slot), writeLevelText(level));
  engine::log::info("ImportLevel");
  if (UI_SaveLevelManager* manager = ui_savelevelmanager) {
    // The slot now holds a level: its button is usable in either mode, and its label white.
    const auto index = static_cast<std::size_t>(slot - 1);
    // Slot 3 is entry 2; a slot beyond the panel's buttons is stored all the same.
    if (index < manager->levels.size()) manager->levels[index].usable = true;
    manager->СheckLevel();
  }
  loadIntoEditor(level);
  status.text = aboutSlot(slot, text::kExtraTextLevelImported);
  // Remembered from Import(), since the question may have put many frames between the reading and
  // this write.
  if (baseOutOfReach_) {
    status.text += '\n';
    status.text += text::TextLibrary::ExtraText(text::kExtraTextBaseOutOfReach);
  }
}

void Ui_ImportLevel::loadIntoEditor(const LevelGrid& level) {
  CreateLevelBoard::LvlString = writeLevelText(level);
  if (createlevelboard) createlevelboard->LoadLvlFromText();
}

}  // namespace levels
