/*
 * Polls the engine each frame and fills the label once a new version is ready.
 */
#include "text/new_version_notice.h"

#include "engine/engine.h"
#include "engine/ui/ui_label.h"
#include "text/extra_texts.h"
#include "text/text_library.h"

namespace text {

void NewVersionNotice::onFrame() {
  // Text already in the label marks the job as done, so a later language change does not rewrite
  // it.
  if (!engine().newVersionReady() || !label_->text.empty()) return;
  label_->text = TextLibrary::ExtraText(kExtraTextNewVersion);
}

}  // namespace text
