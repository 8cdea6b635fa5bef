#include "scenes/attract_demo.h"

#include "core/scene_numbers.h"
#include "core/stored_keys.h"
#include "engine/engine.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "levels/builtin_levels.h"
#include "levels/classic_levels.h"
#include "levels/levels.h"
#include "scenes/ui_builder.h"
#include "state/battle_counters.h"
#include "state/level_set.h"
#include "text/language.h"
#include "text/text_library.h"

namespace scenes {

namespace {

// The language whose table the labels show now (the first row, English, before one is chosen).
const text::LanguageInfo& currentLanguage() {
  const text::LanguageInfo* language = text::languageOfTable(text::TextLibrary::load);
  return language ? *language : text::kLanguages.front();
}

// Picks one of the sixty built-in levels from the game's random source and makes it the level
// the next level battle builds, the way the level selection does: the chosen set's flag, its grid
// and keys::kLevelToLoad (in the demo's scratch store).
void chooseLevel(engine::Engine& engine) {
  const int pick = engine.random().intInclusive(1, levels::kClassicLevelCount + levels::kNewLevelCount);
  const bool classic = pick <= levels::kClassicLevelCount;
  const int number = classic ? pick : pick - levels::kClassicLevelCount;
  const auto grid = levels::resolvedLevel(classic ? levels::LevelSet::Classic : levels::LevelSet::New, number);
  if (classic) {
    state::chooseLevelSet(state::BuiltinSet::Classic);
    if (grid) levels::ClassicLevels::classicLevel = *grid;
  } else {
    state::chooseLevelSet(state::BuiltinSet::New);
    if (grid) levels::Levels::NewLevel = *grid;
  }
  engine.store().setInt(core::keys::kLevelToLoad, number);
  // Not a battle start: the count towards the fifth start's advertisement stays below it (the
  // player's count comes back with the snapshot when the demo ends).
  state::LevelManager::adsShowNumber = 0;
}

}  // namespace

void AttractMode::onFrame() {
  engine::Engine& e = engine();
  const engine::Input& in = e.input();
  const bool moved = in.mousePosition() != lastMouse_ || !in.touches().empty();
  lastMouse_ = in.mousePosition();
  if (in.playerPressed() || moved || e.ads().showing() || e.scenes().pending()) {
    idle_ = 0;
    return;
  }
  idle_ += e.time().unscaledDelta();
  if (idle_ >= kAttract.idleSeconds) startDemo();
}

void AttractMode::startDemo() {
  idle_ = 0;
  engine().requestSideWorld([this] {
    engine::Engine& e = engine();
    before_ = ClassWideSnapshot::take();
    e.store().beginScratch();
    wasMuted_ = e.audio().muted();
    e.audio().setMuted(true);
    // What the demo's battles read from the store and must not do: rumble the controller.
    e.store().setInt(core::keys::kVibrateOption, 0);
    ++demos_;
    startBattle();
    engine::Object& banner = e.world().create("AttractDemo");
    banner.keepAcrossLoads();
    banner.add<AttractDemo>(this);
  });
}

void AttractMode::startBattle() {
  chooseLevel(engine());
  engine().loadScene(core::LevelBattle);
}

void AttractMode::demoEnded() {
  engine::Engine& e = engine();
  e.store().endScratch();
  before_.restore();
  before_ = {};
  e.audio().setMuted(wasMuted_);
  idle_ = 0;
  lastMouse_ = e.input().mousePosition();
}

void AttractDemo::onCreate() {
  const AttractLayout& l = kAttract;
  engine::Object& root = object();
  ui::fitCanvas(root).sortOrder = l.bannerSortOrder;

  engine::World& world = root.world();
  engine::Object& strip = ui::bannerStrip(world, root, "AttractBanner", l.bannerCentreY, l.bannerHeight, l.bannerColor);

  const std::string text(currentLanguage().extraTexts[text::kExtraTextPressAnyKey]);
  banner_ = &ui::fixedLabel(world, strip, "PressAnyKey", text, {}, {}, l.bannerTextSize, l.bannerTextSizeOther,
                            l.bannerTextColor);
  banner_->object().get<engine::UiRect>()->fillParent();
  banner_->object().get<engine::UiRect>()->size = {-2 * l.bannerTextInset, 0};
}

void AttractDemo::onFrame() {
  engine::Engine& e = engine();
  if (ending_) return;
  if (e.input().playerPressed()) {
    ending_ = true;
    AttractMode* mode = mode_;
    e.requestSideWorldEnd([mode] { mode->demoEnded(); });
    return;
  }
  bot_.beforeFrame(e);  // its keys arrive with the next frame, as a player's would
  if (!bot_.battleOver()) {
    overFor_ = 0;
    return;
  }
  overFor_ += e.time().unscaledDelta();
  if (overFor_ >= kAttract.nextBattleSeconds && !e.scenes().pending()) {
    chooseLevel(e);
    e.scenes().requestLoad(core::LevelBattle);
  }
}

void AttractDemo::endNow() {
  AttractMode* mode = mode_;
  engine::Engine& e = engine();
  ending_ = true;
  e.endSideWorldNow([mode] { mode->demoEnded(); });
}

void endAttractDemo(engine::Engine& engine) {
  if (!engine.inSideWorld()) return;
  if (auto* demo = engine.world().findComponent<AttractDemo>()) demo->endNow();
}

}  // namespace scenes
