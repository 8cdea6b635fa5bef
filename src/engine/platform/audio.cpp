#include "engine/platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace engine {

namespace {
int mixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

Audio::Audio() = default;

Audio::~Audio() {
  if (deviceOpen_) {
    Mix_HaltChannel(-1);
    for (Entry& e : clips_)
      if (e.chunk) Mix_FreeChunk(e.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool Audio::openDevice() {
  if (deviceOpen_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(SoundClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    log::warning(std::string("no sound device, playing silent: ") + SDL_GetError());
    return false;
  }
  deviceOpen_ = true;
  Mix_AllocateChannels(std::max(channelCount_, 16));
  Mix_MasterVolume(mixerVolume(muted_ ? 0.0f : 1.0f));
  for (int c = 0; c < channelCount_; ++c) applyVolume(c);
  return true;
}

SoundId Audio::add(SoundClip clip) {
  auto it = byName_.find(clip.name);
  if (it != byName_.end()) {
    Entry& e = clips_[static_cast<std::size_t>(it->second)];
    if (e.chunk) Mix_FreeChunk(e.chunk);
    e = Entry{std::move(clip), nullptr};
    return it->second;
  }
  SoundId id = static_cast<SoundId>(clips_.size());
  byName_.emplace(clip.name, id);
  clips_.push_back(Entry{std::move(clip), nullptr});
  return id;
}

SoundId Audio::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? kNoSound : it->second;
}

Mix_Chunk* Audio::chunkFor(SoundId id) {
  Entry& e = clips_.at(static_cast<std::size_t>(id));
  if (!e.chunk && !e.clip.samples.empty()) {
    // The device is stereo 16-bit at the clip's rate: duplicate the mono samples.
    const auto& mono = e.clip.samples;
    const Uint32 bytes = static_cast<Uint32>(mono.size() * 2 * sizeof(Sint16));
    auto* pcm = static_cast<Sint16*>(SDL_malloc(bytes));
    for (std::size_t i = 0; i < mono.size(); ++i) pcm[2 * i] = pcm[2 * i + 1] = mono[i];
    e.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm), bytes);
    if (e.chunk) e.chunk->allocated = 1;  // the mixer frees the buffer with the chunk
  }
  return e.chunk;
}

void Audio::setListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  for (int c = 0; c < channelCount_; ++c)
    if (!mix_[static_cast<std::size_t>(c)].passesListener) applyVolume(c);
}

void Audio::setMuted(bool muted) {
  muted_ = muted;
  if (deviceOpen_) Mix_MasterVolume(mixerVolume(muted_ ? 0.0f : 1.0f));
}

float Audio::unmutedVolume(int channel) const {
  if (channel < 0 || channel >= channelCount_) return 0;
  const ChannelMix& m = mix_[static_cast<std::size_t>(channel)];
  return std::clamp(m.volume, 0.0f, 1.0f) * (m.passesListener ? 1.0f : listenerVolume_);
}

float Audio::heardVolume(int channel) const { return muted_ ? 0.0f : unmutedVolume(channel); }

// The mute is the master volume's, so a channel keeps its unmuted volume on the device.
void Audio::applyVolume(int channel) {
  if (deviceOpen_) Mix_Volume(channel, mixerVolume(unmutedVolume(channel)));
}

void Audio::setPassesListener(int channel, bool passes) {
  if (channel < 0 || channel >= channelCount_) return;
  mix_[static_cast<std::size_t>(channel)].passesListener = passes;
  applyVolume(channel);
}

int Audio::takeChannel() {
  if (!freeChannels_.empty()) {
    int c = freeChannels_.back();
    freeChannels_.pop_back();
    return c;
  }
  int c = channelCount_++;
  mix_.emplace_back();
  if (deviceOpen_ && channelCount_ > Mix_AllocateChannels(-1)) Mix_AllocateChannels(channelCount_ * 2);
  return c;
}

void Audio::releaseChannel(int channel) {
  halt(channel);
  if (channel >= 0 && channel < channelCount_) mix_[static_cast<std::size_t>(channel)] = ChannelMix{};
  freeChannels_.push_back(channel);
}

void Audio::play(int channel, SoundId id, float volume, bool loop) {
  if (channel >= 0 && channel < channelCount_) mix_[static_cast<std::size_t>(channel)].volume = volume;
  if (!deviceOpen_ || muted_ || id == kNoSound) return;
  Mix_Chunk* chunk = chunkFor(id);
  if (!chunk) return;
  applyVolume(channel);
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void Audio::setVolume(int channel, float volume) {
  if (channel >= 0 && channel < channelCount_) mix_[static_cast<std::size_t>(channel)].volume = volume;
  applyVolume(channel);
}

void Audio::pause(int channel) {
  if (deviceOpen_) Mix_Pause(channel);
}

void Audio::resume(int channel) {
  if (deviceOpen_) Mix_Resume(channel);
}

void Audio::halt(int channel) {
  if (deviceOpen_) Mix_HaltChannel(channel);
}

}  // namespace engine
