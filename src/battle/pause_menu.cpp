/*
 * Shows one panel at a time over the paused game and keeps its status line current. The flags
 * paused_, questionOpen_ and optionsOpen_ are the whole state, and showPanels() derives every
 * panel from them, so a method changes flags first and calls it afterwards. The menu does not stop
 * time itself: Resume() and AskToLeaveBattle() flip the pause switch, and PauseToggle answers by
 * calling Show().
 */
#include "battle/pause_menu.h"

#include "actors/battle_controller.h"
#include "battle/level_manager.h"
#include "battle/sound_handler.h"
#include "engine/platform/sound_player.h"
#include "engine/world/object.h"
#include "state/battle_counters.h"
#include "state/global_state.h"
#include "state/sound_channels.h"
#include "state/wave_counters.h"
#include "text/extra_text.h"
#include "text/text_ids.h"
#include "text/text_library.h"

namespace battle {

namespace {

// Compares the object's own flag, so the calls made each frame touch only objects whose state has
// to change.
void setShown(const engine::ObjectRef& ref, bool shown) {
  if (engine::Object* o = ref.get(); o && o->activeSelf() != shown) o->setActive(shown);
}

// The channels that play on through a battle take the volumes the options left, as a new start
// of each would give them.
void applyVolumes() {
  using state::SoundHandler;
  // A Music option of 0.5 gives the channel a volume of 0.3.
  if (engine::SoundPlayer* music = SoundHandler::Music.get()) music->setVolume(state::GameManager::Music * 0.6f);
  const float loops = state::GameManager::SoundEffects * battle::SoundHandler::kEngineLoopFactor;
  for (const SoundHandler::Channel* loop : {&SoundHandler::move, &SoundHandler::stop})
    if (engine::SoundPlayer* p = loop->get()) p->setVolume(loops);
}

}  // namespace

std::string PauseMenu::statusLine(int wave, int kills, int score) {
  std::string s(text::TextLibrary::Text(text::kTextWave));
  s += ' ' + std::to_string(wave) + "   ";
  s += text::extraText(text::kExtraTextKills);
  s += ' ' + std::to_string(kills) + "   ";
  s += text::extraText(text::kExtraTextScore);
  s += ' ' + std::to_string(score);
  return s;
}

void PauseMenu::Show(bool paused) {
  paused_ = paused;
  if (!paused) {
    // Closing the options here also ends their samples and applies the volumes when the game is
    // resumed with the panel still open.
    CloseOptions();
    questionOpen_ = resumeOnNo_ = false;
  }
  if (engine::UiLabel* caption = switchCaption.get()) caption->text = paused ? playSign : pauseSign;
  showPanels();
}

// While paused exactly one of the three panels is up: the question wins over the options, and the
// menu fills in when neither is open.
void PauseMenu::showPanels() {
  setShown(shade, paused_);
  setShown(question, paused_ && questionOpen_);
  setShown(options, paused_ && optionsOpen_ && !questionOpen_);
  setShown(menu, paused_ && !optionsOpen_ && !questionOpen_);
}

void PauseMenu::Resume() {
  if (engine::UiToggle* toggle = pauseSwitch.get()) toggle->setIsOn(false);
}

void PauseMenu::Restart() {
  if (restart) restart();
}

void PauseMenu::OpenOptions() {
  optionsOpen_ = true;
  showPanels();
}

void PauseMenu::CloseOptions() {
  if (!optionsOpen_) return;
  optionsOpen_ = false;
  if (settings::UI_AudioOptions* audio = audioOptions.get(); audio && audio->musicAudio) audio->Stop();
  applyVolumes();
  showPanels();
}

void PauseMenu::AskToLeave() {
  questionOpen_ = true;
  resumeOnNo_ = false;
  showPanels();
}

// The question is marked open before the game counts as paused. It appears once the switch leads
// to Show(true), which leaves questionOpen_ and resumeOnNo_ as they are.
void PauseMenu::AskToLeaveBattle() {
  questionOpen_ = true;
  resumeOnNo_ = true;
  if (engine::UiToggle* toggle = pauseSwitch.get()) toggle->setIsOn(true);  // the switch shows it
  showPanels();
}

void PauseMenu::Yes() {
  if (leave) leave();
}

void PauseMenu::No() {
  questionOpen_ = false;
  if (resumeOnNo_) {
    resumeOnNo_ = false;
    Resume();
  }
  showPanels();
}

// The question is tested first because it covers the options; with both open, the first call
// closes the question and the second the options.
bool PauseMenu::Back() {
  if (questionOpen_) {
    No();
    return true;
  }
  if (optionsOpen_) {
    CloseOptions();
    return true;
  }
  return false;
}

void PauseMenu::onFrame() {
  // The scene builds the panels shown, so their captions are written before they are first
  // needed; the first frame hides them.
  showPanels();
  if (!paused_) return;
  engine::UiLabel* label = line.get();
  if (!label) return;
  auto* lm = dynamic_cast<LevelManager*>(actors::BattleController::current.get());
  // shown_ starts with -1 values and no language, so the first paused frame with a label writes
  // the line.
  const Shown now{state::WaveController::wavenum, state::LevelManager::TanksKills, lm ? lm->battleScore() : 0,
                  text::TextLibrary::load};
  if (now == shown_) return;  // a paused frame makes nothing
  shown_ = now;
  label->text = statusLine(now.wave, now.kills, now.score);
}

}  // namespace battle
