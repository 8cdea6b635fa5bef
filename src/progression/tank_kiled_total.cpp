/*
 * Fills a label once, on creation, with the translated caption and the stored kill total, using
 * the shared text font and a size picked by the stored language. A later change of total or
 * language does not reach it.
 */
#include "progression/tank_kiled_total.h"

#include <string>

#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/ui/ui_label.h"
#include "text/text_ids.h"
#include "text/text_library.h"

namespace progression {

void TankKiledTotal::onCreate() {
  if (!label_) return;
  engine::Store& store = engine().store();
  label_->fontSize = static_cast<float>(store.getString(core::keys::kLoadLanguage) == "EN" ? EN_Size : UA_Size);
  label_->font = text::TextLibrary::publicFont;
  label_->text = std::string(text::TextLibrary::Text(text::kTextTanksKillsIs)) +
                 std::to_string(store.getInt(core::keys::kTotaltankKill));
}

}  // namespace progression
