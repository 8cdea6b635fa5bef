/*
 * Keeps the clips and each channel's volume as plain state, and passes changes on to the mix bus
 * only while a device or a recording makes it live. play() gets its samples through made() and
 * starts a voice. With a device, SDL's audio thread then draws the sound through pull(); without
 * one, renderUntil() draws it on the caller's thread while recording. Both share bus_ and
 * recorded_, so code that touches them beside an open device holds a Lock.
 */
#include "engine/platform/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/log.h"

namespace engine {

// Holds the device's lock while the bus is touched (nothing without a device).
class Audio::Lock {
 public:
  explicit Lock(std::uint32_t device) : device_(device) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~Lock() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  std::uint32_t device_;
};

Audio::Audio() = default;

Audio::~Audio() {
  // Closing the device ends the callbacks before bus_ and recorded_, which they use, are
  // destroyed.
  if (device_) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void Audio::pull(void* self, std::uint8_t* stream, int bytes) {
  auto& audio = *static_cast<Audio*>(self);
  const int channels = audio.deviceChannels_;
  // For example, 4096 bytes of 16-bit stereo are 2048 samples, or 1024 frames.
  const int frames = bytes / static_cast<int>(sizeof(std::int16_t)) / channels;
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  audio.bus_.render(out, frames, channels);
  // SDL holds the device's lock during the callback, so these fields need no Lock here. Only the
  // first channel of each frame is kept, which makes the recording mono.
  if (audio.recording_)
    for (std::ptrdiff_t i = 0; i < frames; ++i) audio.recorded_.push_back(out[i * channels]);
}

bool Audio::openDevice() {
  if (device_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warning(std::string("no sound device, playing silent: ") + SDL_GetError());
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = SoundClip::kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &Audio::pull;
  want.userdata = this;
  SDL_AudioSpec have{};
  // SDL converts from this format to whatever the device takes.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    log::warning(std::string("no sound device, playing silent: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  deviceChannels_ = have.channels;
  {
    // Locks by the local handle: device_ is still 0, and a Lock on 0 does nothing.
    Lock lock(device);
    device_ = device;
    applyMaster();
  }
  // The device opens paused, so the pending clips are made before the first callback runs.
  for (SoundId id = 0; id < static_cast<SoundId>(clips_.size()); ++id) made(id);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

SoundId Audio::add(SoundClip clip) {
  return put(
      Entry{std::move(clip.name), std::make_shared<const std::vector<std::int16_t>>(std::move(clip.samples)), {}});
}

SoundId Audio::addMadeOnDemand(std::string name, std::function<MixBus::Samples()> make) {
  const SoundId id = put(Entry{std::move(name), nullptr, std::move(make)});
  if (device_) made(id);
  return id;
}

SoundId Audio::put(Entry entry) {
  auto it = byName_.find(entry.name);
  if (it != byName_.end()) {
    // A replaced clip keeps its id, so ids handed out earlier now play the new samples.
    clips_[static_cast<std::size_t>(it->second)] = std::move(entry);
    return it->second;
  }
  const SoundId id = static_cast<SoundId>(clips_.size());
  // The map copies the name before the entry is moved from. An id is the clip's index in clips_,
  // so entries must not be removed or reordered.
  byName_.emplace(entry.name, id);
  clips_.push_back(std::move(entry));
  return id;
}

// Runs `make` at most once and stores an empty clip if it gives nothing, so the result is never
// null. An id out of range, kNoSound included, throws from at(). The reference points into clips_
// and may dangle once a clip is added.
const MixBus::Samples& Audio::made(SoundId id) const {
  Entry& entry = clips_.at(static_cast<std::size_t>(id));
  if (!entry.samples) {
    entry.samples = entry.make ? entry.make() : nullptr;
    if (!entry.samples) entry.samples = std::make_shared<const std::vector<std::int16_t>>();
    entry.make = nullptr;
  }
  return entry.samples;
}

SoundClip Audio::clip(SoundId id) const {
  const MixBus::Samples& samples = made(id);
  return SoundClip{clips_[static_cast<std::size_t>(id)].name, *samples};
}

double Audio::seconds(SoundId id) const { return static_cast<double>(made(id)->size()) / SoundClip::kSampleRate; }

SoundId Audio::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? kNoSound : it->second;
}

void Audio::applyMaster() { bus_.setMaster(muted_ ? 0.0f : 1.0f); }

float Audio::unmutedVolume(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(mix_.size())) return 0;
  const ChannelMix& m = mix_[static_cast<std::size_t>(channel)];
  return std::clamp(m.volume, 0.0f, 1.0f) * (m.passesListener ? 1.0f : listenerVolume_);
}

float Audio::heardVolume(int channel) const { return muted_ ? 0.0f : unmutedVolume(channel); }

void Audio::setListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (!live()) return;
  Lock lock(device_);
  for (int c = 0; c < static_cast<int>(mix_.size()); ++c)
    if (!mix_[static_cast<std::size_t>(c)].passesListener) bus_.setVolume(c, unmutedVolume(c));
}

void Audio::setPassesListener(int channel, bool passes) {
  if (channel < 0 || channel >= static_cast<int>(mix_.size())) return;
  mix_[static_cast<std::size_t>(channel)].passesListener = passes;
  if (!live()) return;
  Lock lock(device_);
  bus_.setVolume(channel, unmutedVolume(channel));
}

// Not held back by live(), so the master is already right when a device or recording starts later.
void Audio::setMuted(bool muted) {
  muted_ = muted;
  Lock lock(device_);
  applyMaster();
}

int Audio::takeChannel() {
  if (!freeChannels_.empty()) {
    const int c = freeChannels_.back();
    freeChannels_.pop_back();
    return c;
  }
  // mix_ grows in step with channelCount_, so the new channel's number is its index in mix_.
  mix_.emplace_back();
  return channelCount_++;
}

void Audio::releaseChannel(int channel) {
  halt(channel);
  // Back to the defaults, so the next player to take this number inherits neither volume nor
  // listener setting.
  if (channel >= 0 && channel < static_cast<int>(mix_.size())) mix_[static_cast<std::size_t>(channel)] = {};
  freeChannels_.push_back(channel);
}

void Audio::play(int channel, SoundId id, float volume, bool loop) {
  // Stored even when nothing will start, so heardVolume() answers the same without a device.
  if (channel >= 0 && channel < static_cast<int>(mix_.size())) mix_[static_cast<std::size_t>(channel)].volume = volume;
  if (!live() || muted_ || id == kNoSound) return;
  // Made before the lock is taken, so a slow `make` does not hold up the audio thread.
  const MixBus::Samples& samples = made(id);
  if (samples->empty()) return;
  Lock lock(device_);
  bus_.start(channel, samples, unmutedVolume(channel), loop);
}

void Audio::setVolume(int channel, float volume) {
  if (channel >= 0 && channel < static_cast<int>(mix_.size())) mix_[static_cast<std::size_t>(channel)].volume = volume;
  if (!live()) return;
  Lock lock(device_);
  bus_.setVolume(channel, unmutedVolume(channel));
}

void Audio::pause(int channel) {
  if (!live()) return;
  Lock lock(device_);
  bus_.pause(channel);
}

void Audio::resume(int channel) {
  if (!live()) return;
  Lock lock(device_);
  bus_.resume(channel);
}

void Audio::halt(int channel) {
  if (!live()) return;
  Lock lock(device_);
  bus_.halt(channel);
}

void Audio::startRecording() {
  Lock lock(device_);
  recording_ = true;
  recorded_.clear();
  renderedFrames_ = 0;
  recordingFrom_ = -1;
}

std::vector<std::int16_t> Audio::stopRecording() {
  Lock lock(device_);
  recording_ = false;
  return std::move(recorded_);
}

void Audio::renderUntil(double seconds) {
  if (device_ || !recording_) return;
  if (recordingFrom_ < 0) recordingFrom_ = seconds;
  // Counts from the start of the recording, not from the last call, so rounding errors do not add
  // up. With a start at 10 s, a call at 10.5 s wants 22050 frames in all; if 21315 are done, 735
  // are due.
  const auto due = std::llround((seconds - recordingFrom_) * SoundClip::kSampleRate) - renderedFrames_;
  if (due <= 0) return;
  const std::size_t at = recorded_.size();
  recorded_.resize(at + static_cast<std::size_t>(due));
  bus_.render(recorded_.data() + at, static_cast<int>(due), 1);
  renderedFrames_ += due;
}

}  // namespace engine
