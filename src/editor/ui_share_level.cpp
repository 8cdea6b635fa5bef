/*
 * Keeps the code ungrouped for the clipboard and shows it grouped. Copy() reuses the kept text, so
 * later edits to the grid reach it only with the next Share().
 */
#include "editor/ui_share_level.h"

#include "editor/create_level_board.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "levels/level_code.h"
#include "text/extra_texts.h"
#include "text/text_library.h"

namespace levels {

void Ui_ShareLevel::Share() {
  shared_ = writeLevelCode(CreateLevelBoard::CreateLevel);
  code.text = groupedLevelCode(shared_);
  engine::log::info("ShareLevel");
  Copy();
}

void Ui_ShareLevel::Copy() {
  if (shared_.empty()) return;
  const bool copied = engine().clipboard().setText(shared_);
  status.text = text::TextLibrary::ExtraText(copied ? text::kExtraTextCopied : text::kExtraTextNoClipboard);
}

}  // namespace levels
