/*
 * Tells the player when writes to the store stop working and when they work again. SaveNoticeWatch
 * compares the store's write state with the last one it saw and, when it crosses between working
 * and not working, reuses the notice on screen or creates one. SaveNotice builds its canvas, strip
 * and label, then counts its time each frame and removes its own object at the limit.
 */
#include "scenes/save_notice.h"

#include <string>

#include "engine/engine.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "scenes/ui_builder.h"
#include "text/extra_texts.h"
#include "text/language.h"
#include "text/text_library.h"

namespace scenes {

namespace {

constexpr const char* kNoticeName = "SaveNotice";

// The language whose table the labels show now (English before one is chosen).
const text::LanguageInfo& currentLanguage() {
  const text::LanguageInfo* language = text::languageOfTable(text::TextLibrary::load);
  return language ? *language : text::kLanguages.front();
}

std::string noticeText(engine::StoreWrites state) {
  std::size_t index = text::kExtraTextSavingWorksAgain;
  if (state == engine::StoreWrites::DiskFull) index = text::kExtraTextCannotSaveDiskFull;
  if (state == engine::StoreWrites::Failing) index = text::kExtraTextCannotSave;
  return std::string(currentLanguage().extraTexts[index]);
}

}  // namespace

void SaveNoticeWatch::update(engine::Engine& engine) {
  const engine::StoreWrites now = engine.store().writes();
  if (now == seen_) return;
  // Failing and full are one trouble to the player: only the way in and the way out are news.
  const bool wasWorking = seen_ == engine::StoreWrites::Working;
  // Recorded before the next check, so a change between the two failing states is remembered
  // without a notice. Working, DiskFull, Failing, Working gives two notices: at the second state
  // and at the fourth.
  seen_ = now;
  if (wasWorking == (now == engine::StoreWrites::Working)) return;
  if (engine::Object* shown = engine.world().find(kNoticeName)) {
    if (auto* notice = shown->get<SaveNotice>()) {
      notice->show(now);
      return;
    }
  }
  engine::Object& root = engine.world().create(kNoticeName);
  root.keepAcrossLoads();
  root.add<SaveNotice>(now);
}

void SaveNotice::onCreate() {
  const SaveNoticeLayout& l = kSaveNotice;
  engine::Object& root = object();
  ui::fitCanvas(root).sortOrder = l.sortOrder;

  engine::World& world = root.world();
  strip_ = &world.create("SaveNoticeStrip", &root);
  auto& rect = strip_->add<engine::UiRect>();
  // The anchors span the screen's full width, so the width of 0 below means nothing added to that
  // span.
  rect.anchorMin = {0, 0.5f};
  rect.anchorMax = {1, 0.5f};
  rect.position = {0, l.stripCentreY};
  rect.size = {0, l.stripHeight};
  auto& image = strip_->add<engine::UiImage>();
  image.raycastTarget = false;  // the game goes on under the notice

  label_ = &ui::fixedLabel(world, *strip_, "SaveNoticeText", "", {}, {}, l.textSize, l.textSizeOther, l.textColor);
  label_->object().get<engine::UiRect>()->fillParent();
  // Relative to the filled parent: -2 * 40 = -80 in width, 40 on each side.
  label_->object().get<engine::UiRect>()->size = {-2 * l.textInset, 0};
  show(state_);
}

void SaveNotice::show(engine::StoreWrites state) {
  state_ = state;
  // Starting over gives a reused notice its full time for the new state.
  shownFor_ = 0;
  if (label_) label_->text = noticeText(state);
  if (auto* image = strip_ ? strip_->get<engine::UiImage>() : nullptr) {
    image->look = {"", state == engine::StoreWrites::Working ? kSaveNotice.workingColor : kSaveNotice.failedColor};
  }
}

void SaveNotice::onFrame() {
  // Unscaled time, so a stopped game clock does not hold the notice up.
  shownFor_ += engine().time().unscaledDelta();
  const float limit = state_ == engine::StoreWrites::Working ? kSaveNotice.workingSeconds : kSaveNotice.failedSeconds;
  if (shownFor_ >= limit) object().remove();
}

}  // namespace scenes
