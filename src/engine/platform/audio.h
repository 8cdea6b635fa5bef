#pragma once
// Sound output: the clip library, the mix bus and its voices, the sound device, the listener
// volume.
//
// Every sound player owns one voice of the mix bus (mix_bus.h), so a player is a single voice,
// and the listener volume multiplies every sound, music included, except on a channel marked as
// passing the listener (the samples of a settings panel over a frozen, silent game), which is
// heard at its own volume. The listener volume is applied per voice; the bus's master carries
// only the mute. The bus sums the voices with
// headroom and a limiter, so nothing clips. SDL's audio device pulls the bus on its own thread;
// every call here takes the device's lock while it touches the bus.
//
// Without a device (headless runs, tests) everything keeps the same logical state and nothing is
// heard. A recording (startRecording) renders the bus without a device as well, in step with the
// engine's real-time clock: the sound a headless run would have made, sample for sample.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/mix_bus.h"
#include "engine/platform/sound_clip.h"

namespace engine {

using SoundId = int;
inline constexpr SoundId kNoSound = -1;

class Audio {
 public:
  Audio();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// Opens the sound device (44.1 kHz). Returns false, logging a warning, when there is none;
  /// the game then runs silent.
  bool openDevice();
  bool hasDevice() const { return device_ != 0; }

  /// Adds a clip, or replaces one of that name; returns its id. A voice playing the old clip
  /// plays it to its end.
  SoundId add(SoundClip clip);
  /// The same for a clip whose samples `make` hands over when they are first needed: when it is
  /// played while the bus is live, when its length or samples are asked for, or at once while a
  /// device is open (so that nothing is made while sound is heard). A headless run without a
  /// recording makes only the clips whose length it asks for.
  SoundId addMadeOnDemand(std::string name, std::function<MixBus::Samples()> make);
  SoundId find(std::string_view name) const;
  /// A copy of the clip, its samples made first if they were not.
  SoundClip clip(SoundId id) const;
  /// The clip's length, its samples made first if they were not.
  double seconds(SoundId id) const;

  /// 0 to 1; multiplies every channel.
  void setListenerVolume(float volume);
  float listenerVolume() const { return listenerVolume_; }

  /// While muted nothing is heard whatever the listener volume says: the bus's master volume
  /// stays at 0 and play() starts nothing (sound players keep their logical state, as without a
  /// device). The listener volume may still be set and read; it applies again once the mute
  /// ends. For a part of the game that must stay silent while its own code sets the listener
  /// volume (a demo).
  void setMuted(bool muted);
  bool muted() const { return muted_; }

  // Channels, for sound players.
  int takeChannel();
  void releaseChannel(int channel);
  /// Starts `id` on `channel` from the beginning at `volume` (0 to 1).
  void play(int channel, SoundId id, float volume, bool loop);
  void setVolume(int channel, float volume);
  /// Whether `channel` is heard at its own volume whatever the listener volume (false when taken).
  void setPassesListener(int channel, bool passes);
  /// The volume `channel` is heard at, 0 to 1: its own, times the listener volume unless it
  /// passes the listener; 0 while muted. The same with or without a device.
  float heardVolume(int channel) const;
  void pause(int channel);
  void resume(int channel);
  void halt(int channel);

  // --- a recording of the mix, with or without a device ---
  /// Starts keeping every sample the bus puts out (mono), from now on. Without a device the bus
  /// is then rendered by renderUntil(), which the engine calls at the end of every frame.
  void startRecording();
  /// The samples kept since startRecording(), and stops keeping them.
  std::vector<std::int16_t> stopRecording();
  bool recording() const { return recording_; }
  /// Without a device and while recording: renders the bus up to `seconds` on the clock of sounds.
  void renderUntil(double seconds);

 private:
  struct Entry {
    std::string name;
    MixBus::Samples samples;                // as the bus shares them; none until made
    std::function<MixBus::Samples()> make;  // until then
  };
  class Lock;
  static void pull(void* self, std::uint8_t* stream, int bytes);
  /// True when the bus plays at all: a device or a recording.
  bool live() const { return device_ != 0 || recording_; }
  /// The clip's samples, made now if they were not.
  const MixBus::Samples& made(SoundId id) const;
  SoundId put(Entry entry);
  void applyMaster();
  /// `channel`'s volume times the listener's (unless it passes it), leaving the mute aside: what
  /// its voice on the bus is given; the mute is the bus's master.
  float unmutedVolume(int channel) const;
  struct ChannelMix {
    float volume = 1;
    bool passesListener = false;
  };
  std::vector<ChannelMix> mix_;  // by channel

  mutable std::vector<Entry> clips_;  // made on demand, from const queries too
  std::unordered_map<std::string, SoundId> byName_;
  std::vector<int> freeChannels_;
  int channelCount_ = 0;
  std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0: none
  int deviceChannels_ = 2;
  MixBus bus_;
  float listenerVolume_ = 1;
  bool muted_ = false;
  bool recording_ = false;
  std::vector<std::int16_t> recorded_;
  long long renderedFrames_ = 0;  // frames rendered without a device since recording began
  double recordingFrom_ = -1;     // clock time of the first renderUntil() of the recording
};

}  // namespace engine
