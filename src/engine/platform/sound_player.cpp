/*
 * Plays one named clip at a time on an audio channel and keeps its own timing beside it. play()
 * looks up the name, takes a channel when it has none and notes the clock; isPlaying() then works
 * from that time, not from the channel. The channel is kept through stop() and given back by the
 * destructor.
 */
#include "engine/platform/sound_player.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

SoundPlayer::~SoundPlayer() {
  if (channel_ >= 0) audio().releaseChannel(channel_);
}

Audio& SoundPlayer::audio() const { return engine().audio(); }

double SoundPlayer::clock() const { return engine().time().realNow(); }

void SoundPlayer::resolve() {
  if (resolved_) return;
  // Set before the lookup, so a miss is remembered too and the warning appears once per setClip().
  resolved_ = true;
  clip_ = clipName_.empty() ? kNoSound : audio().find(clipName_);
  if (clip_ == kNoSound && !clipName_.empty()) log::warning("no sound clip named '" + clipName_ + "'");
}

void SoundPlayer::setClip(std::string clipName) {
  clipName_ = std::move(clipName);
  resolved_ = false;
}

double SoundPlayer::clipSeconds() const {
  const_cast<SoundPlayer*>(this)->resolve();
  return clip_ == kNoSound ? 0.0 : audio().seconds(clip_);
}

void SoundPlayer::play() {
  resolve();
  if (channel_ < 0) channel_ = audio().takeChannel();
  // Without a clip the player never counts as started, so isPlaying() is false straight away.
  started_ = clip_ != kNoSound;
  paused_ = false;
  startedAt_ = clock();
  audio().setPassesListener(channel_, passesListener_);
  audio().play(channel_, clip_, volume_, loop_);
}

void SoundPlayer::setPassesListener(bool passes) {
  passesListener_ = passes;
  if (channel_ >= 0) audio().setPassesListener(channel_, passes);
}

float SoundPlayer::heardVolume() const { return isPlaying() ? audio().heardVolume(channel_) : 0.0f; }

void SoundPlayer::stop() {
  started_ = false;
  paused_ = false;
  if (channel_ >= 0) audio().halt(channel_);
}

void SoundPlayer::pause() {
  if (!isPlaying()) return;
  paused_ = true;
  pausedAt_ = clock();
  audio().pause(channel_);
}

void SoundPlayer::unpause() {
  if (!started_ || !paused_) return;
  paused_ = false;
  // Moves the start on by the length of the pause. Started at 10, paused at 12 and resumed at 15,
  // it becomes 13, so 2 seconds count as played.
  startedAt_ += clock() - pausedAt_;
  audio().resume(channel_);
}

bool SoundPlayer::isPlaying() const {
  if (!started_ || paused_) return false;
  return loop_ || clock() - startedAt_ < clipSeconds();
}

void SoundPlayer::setVolume(float volume) {
  volume_ = volume;
  if (channel_ >= 0) audio().setVolume(channel_, volume_);
}

}  // namespace engine
