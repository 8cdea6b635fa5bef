#pragma once
// Sound output: the clip library, the SDL_mixer device and its channels, the listener volume.
//
// Every sound player owns one mixer channel, so a player is a single voice and the listener
// volume multiplies every sound, music included: music is played as an ordinary clip on a
// channel of its own. A channel marked as passing the listener is heard at its own volume
// whatever the listener volume says (the samples of a settings panel over a frozen, silent
// game). The listener volume is applied per channel; SDL_mixer's master volume stays full
// except while muted. Without a device (headless runs, tests) everything keeps the same logical
// state and nothing is heard.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/sound_clip.h"

struct Mix_Chunk;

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
  bool hasDevice() const { return deviceOpen_; }

  /// Adds a clip, or replaces one of that name; returns its id.
  SoundId add(SoundClip clip);
  SoundId find(std::string_view name) const;
  const SoundClip& clip(SoundId id) const { return clips_.at(static_cast<std::size_t>(id)).clip; }

  /// 0 to 1; multiplies every channel but those that pass the listener.
  void setListenerVolume(float volume);
  float listenerVolume() const { return listenerVolume_; }

  /// While muted nothing is heard whatever the listener volume says: the mixer's master volume
  /// stays at 0 and play() starts nothing on the device (sound players keep their logical state,
  /// as without a device). The listener volume may still be set and read; it applies again once
  /// the mute ends. For a part of the game that must stay silent while its own code sets the
  /// listener volume (a demo).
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

 private:
  struct Entry {
    SoundClip clip;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* chunkFor(SoundId id);
  /// `channel`'s volume times the listener's (unless it passes it), leaving the mute aside.
  float unmutedVolume(int channel) const;
  /// Gives the device `channel`'s unmuted volume; the mute is the master volume's.
  void applyVolume(int channel);

  struct ChannelMix {
    float volume = 1;
    bool passesListener = false;
  };

  std::vector<Entry> clips_;
  std::unordered_map<std::string, SoundId> byName_;
  std::vector<int> freeChannels_;
  std::vector<ChannelMix> mix_;  // by channel
  int channelCount_ = 0;
  bool deviceOpen_ = false;
  float listenerVolume_ = 1;
  bool muted_ = false;
};

}  // namespace engine
