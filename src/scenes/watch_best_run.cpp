/*
 * Asks for the best run's log on a press, plays it back in a side world, then puts the player's
 * game back. WatchBestRun polls the board's fields each frame; a log that arrives is parsed and
 * handed to startWatching. The callback there saves the shared state, starts the battle and adds a
 * WatchedRun, whose nextStep feeds one logged frame per engine frame. A press or endNow ends the
 * side world, and watchEnded restores what the callback saved.
 */
#include "scenes/watch_best_run.h"

#include <algorithm>
#include <variant>

#include "core/scene_numbers.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "online/ui_leaderboard.h"
#include "scenes/run_replay.h"
#include "scenes/ui_builder.h"
#include "text/extra_text.h"
#include "text/extra_texts.h"

namespace scenes {

namespace {

// A press of the player's, among the events fed before a frame.
bool aPress(const std::vector<engine::InputEvent>& events) {
  using E = engine::InputEvent;
  // Releases and moves do not count, nor do events whose source is not the player.
  return std::any_of(events.begin(), events.end(), [](const E& e) {
    return e.source == engine::InputSource::Player &&
           (e.kind == E::KeyDown || e.kind == E::MouseDown || e.kind == E::MouseClick || e.kind == E::TouchDown);
  });
}

}  // namespace

void WatchBestRun::onCreate() {
  // The places are taken before showButton first moves anything. shown_ starts true, so the
  // showButton(false) below gets past its early return and really hides the button.
  for (engine::UiRect* r : lines_) linesAt_.emplace_back(r->position, r->size);
  watch_->onClick.emplace_back([this] { pressed(); });
  showButton(false);
}

void WatchBestRun::showButton(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  watch_->object().setActive(shown);
  const WatchLayout& l = kWatch;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto& [at, size] = linesAt_[i];
    lines_[i]->position = shown ? engine::Vec2{l.labelsXWithButton, at.y} : at;
    lines_[i]->size = shown ? engine::Vec2{l.labelsWidthWithButton, size.y} : size;
  }
}

void WatchBestRun::pressed() {
  if (watching_ || board_->bestRunId.empty()) return;
  watching_ = true;
  board_->watchFailed = false;
  board_->watchAsked = true;  // the session fetches the log
}

void WatchBestRun::onFrame() {
  showButton(!board_->bestRunId.empty());
  watch_->interactable = !watching_;
  if (board_->watchFailed) {
    board_->watchFailed = false;
    watching_ = false;
  }
  if (board_->bestRunLog.empty()) return;
  const std::string packed = std::move(board_->bestRunLog);
  // A moved-from string has no certain content; clearing it makes sure the next frame does not
  // parse the same log again.
  board_->bestRunLog.clear();
  auto parsed = online::parseRunLog(packed);
  if (auto* error = std::get_if<online::RunLogError>(&parsed)) {
    engine::log::warning("leaderboard: the best run's log is refused at byte " + std::to_string(error->offset) + ": " +
                         error->reason);
    watching_ = false;
    return;
  }
  startWatching(std::get<online::RunLog>(std::move(parsed)), board_->bestRunName);
}

void WatchBestRun::startWatching(online::RunLog log, std::string name) {
  engine().requestSideWorld([this, log = std::move(log), name = std::move(name)]() mutable {
    engine::Engine& e = engine();
    // Everything is saved before resetClassWideFields and the scene load change it; saved later,
    // watchEnded would bring back the replay's values.
    before_ = ClassWideSnapshot::take();
    random_.emplace(e.random());
    stepClock_ = e.time().stepClock();
    adsOnline_ = e.ads().online();
    input_ = e.input().carry();
    resetClassWideFields();  // the watched battle starts as a replay does
    e.store().beginScratch();
    ++watched_;
    const online::RunStart start = log.start;
    prepareRunStart(e, start);  // a log the reader took is of a built-in level
    e.loadScene(core::LevelBattle);
    beginRunFrames(e, start);
    engine::Object& watched = e.world().create("WatchedRun");
    watched.keepAcrossLoads();
    watched.add<WatchedRun>(this, std::move(log), std::move(name));
  });
}

void WatchBestRun::watchEnded() {
  engine::Engine& e = engine();
  e.store().endScratch();
  before_.restore();
  before_ = {};
  if (random_) e.random() = *random_;
  random_.reset();
  e.time().setStepClock(stepClock_);
  e.ads().setOnline(adsOnline_);
  // The input as it was, but nothing held: what the player let go of during the watch must not
  // stay down, and what is still down is pressed anew. The press that ended the watch reaches
  // nothing here but its release.
  engine::InputCarry input = input_;
  input.pending.clear();
  input.held.clear();
  input.touches.clear();
  input.mouseHeld = false;
  input.stick = {};
  e.input().restore(input);
  watching_ = false;
}

WatchedRun::~WatchedRun() {
  // The step source captures this, so it must be unhooked before the object goes. engine_ is still
  // null if onCreate never ran.
  if (engine_) engine_->frameStepSource = nullptr;
}

void WatchedRun::onCreate() {
  engine_ = &engine();
  // These come first: onThisScreen scales by logScreen_, and stick_ holds the starting stick until
  // a Stick event changes it.
  logScreen_ = {static_cast<float>(log_.start.screenWidth), static_cast<float>(log_.start.screenHeight)};
  stick_ = log_.start.input.stick;
  // The carried input in this screen's pixels.
  engine::InputCarry carry = log_.start.input;
  for (engine::Touch& t : carry.touches) t.position = onThisScreen(t.position);
  carry.mouse = onThisScreen(carry.mouse);
  for (engine::InputEvent& ev : carry.pending) ev = onThisScreen(ev);
  engine_->input().restore(carry);
  engine_->frameStepSource = [this](float realSeconds) { return nextStep(realSeconds); };

  const WatchLayout& l = kWatch;
  engine::Object& root = object();
  ui::fitCanvas(root).sortOrder = l.bannerSortOrder;
  engine::World& world = root.world();
  engine::Object& strip = ui::bannerStrip(world, root, "WatchBanner", l.bannerCentreY, l.bannerHeight, l.bannerColor);
  const std::string title = text::fillIn(text::extraText(text::kExtraTextBestRunBy), {name_});
  banner_ = &ui::fixedLabel(world, strip, "WatchedName", title, {0, -l.bannerHeight / 5}, {}, l.nameTextSize,
                            l.nameTextSizeOther, l.nameColor);
  auto* nameRect = banner_->object().get<engine::UiRect>();
  nameRect->anchorMin = {0, 0.5f};
  nameRect->anchorMax = {1, 0.5f};
  // With the anchors at the strip's two ends the width is relative to the strip: -2 * 40 = -80
  // leaves 40 free on each side.
  nameRect->size = {-2 * l.bannerTextInset, l.bannerHeight / 2};
  auto& hint = ui::fixedLabel(world, strip, "WatchHint", std::string(text::extraText(text::kExtraTextPressAnyKey)),
                              {0, l.bannerHeight / 4}, {}, l.hintTextSize, l.hintTextSizeOther, l.hintColor);
  auto* hintRect = hint.object().get<engine::UiRect>();
  hintRect->anchorMin = {0, 0.5f};
  hintRect->anchorMax = {1, 0.5f};
  hintRect->size = {-2 * l.bannerTextInset, l.bannerHeight / 3};
}

engine::Vec2 WatchedRun::onThisScreen(engine::Vec2 p) const {
  const engine::Vec2 screen = engine_->screenSize();
  // A log without a usable screen size leaves points unchanged, which avoids dividing by zero.
  // Otherwise a point at 100, 50 on a 1000 by 500 log screen lands at 200, 100 on one of 2000 by
  // 1000.
  if (logScreen_.x <= 0 || logScreen_.y <= 0) return p;
  return {p.x * screen.x / logScreen_.x, p.y * screen.y / logScreen_.y};
}

engine::InputEvent WatchedRun::onThisScreen(engine::InputEvent e) const {
  e.position = onThisScreen(e.position);
  return e;
}

float WatchedRun::nextStep(float realSeconds) {
  engine::Input& input = engine_->input();
  engine::InputCarry carry = input.carry();
  if (leaving_) return realSeconds;
  if (aPress(carry.pending)) {
    leaving_ = true;
    // The callback runs once the side world, and this object with it, is gone, so it captures the
    // owner and not this.
    WatchBestRun* owner = owner_;
    engine_->requestSideWorldEnd([owner] { owner->watchEnded(); });
    return realSeconds;  // this frame, the press's, goes with the side world
  }
  // Only the log's input reaches the watched battle.
  carry.pending.clear();
  carry.stick = stick_;
  std::vector<std::string> clicks;
  float step = realSeconds;  // after the last frame the battle stands still at its end
  if (next_ < log_.frames.size()) {
    const online::RunFrame& frame = log_.frames[next_++];
    // nextEvent_ runs on across frames: counts of 2, 0 and 3 take events 0 and 1, none, then 2 to
    // 4. The second test stops at the list's end if the counts promise more.
    for (std::uint32_t i = 0; i < frame.events && nextEvent_ < log_.events.size(); ++i) {
      const online::RunEvent& e = log_.events[nextEvent_++];
      switch (e.kind) {
        case online::RunEvent::Kind::Input: carry.pending.push_back(onThisScreen(e.input)); break;
        case online::RunEvent::Kind::Stick: carry.stick = stick_ = e.value; break;
        // Scales the Input events that come after it, so events must be handled in log order.
        case online::RunEvent::Kind::Screen: logScreen_ = e.value; break;
        case online::RunEvent::Kind::Click: clicks.push_back(e.name); break;
      }
    }
    step = frame.step;
  }
  input.restore(carry);
  // Clicks wait until the frame's input is in place; a name that finds no object or no button is
  // skipped.
  for (const std::string& name : clicks) {
    engine::Object* o = engine_->world().find(name);
    if (engine::UiButton* button = o ? o->get<engine::UiButton>() : nullptr) button->click();
  }
  return step;
}

void WatchedRun::endNow() {
  // Copied for the same reason as in nextStep: this object may be destroyed inside the call, so
  // nothing touches it afterwards.
  WatchBestRun* owner = owner_;
  leaving_ = true;
  engine_->endSideWorldNow([owner] { owner->watchEnded(); });
}

void endWatchedRun(engine::Engine& engine) {
  if (!engine.inSideWorld()) return;
  // A side world without a WatchedRun, such as the menu's demo, is left running.
  if (auto* watched = engine.world().findComponent<WatchedRun>()) watched->endNow();
}

}  // namespace scenes
