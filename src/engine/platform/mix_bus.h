#pragma once
// The mix bus: every sound player's voice summed in floating point, times the listener volume,
// through a fixed headroom gain and a peak limiter, out as 16-bit samples. No volume setting and
// no number of voices at once can clip: the limiter holds every output sample at or under its
// ceiling, which lies below full scale.
//
//   MixBus bus;
//   bus.start(0, pcm, 0.8f, false);     // voice 0 plays `pcm` from its start at 0.8
//   bus.render(out, 512, 2);            // the next 512 frames, stereo
//
// Volumes glide to a new value over kRampFrames instead of jumping, so a volume change, a
// start over a sounding voice, a pause or the listener volume going to 0 never clicks.
//
// Plain arithmetic, no locking: the owner (Audio) calls it under the device's lock when a device
// pulls from it on the device's own thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class MixBus {
 public:
  using Samples = std::shared_ptr<const std::vector<std::int16_t>>;

  struct Settings {
    float headroom = 0.7f;        // gain on the sum, before the limiter (-3 dB)
    float ceiling = 0.89f;        // the limiter's ceiling, of full scale (-1 dB)
    float releaseSeconds = 0.2f;  // how fast the limiter lets go again
  };
  static constexpr int kSampleRate = 44100;
  static constexpr int kRampFrames = 128;  // about 3 ms
  static constexpr int kLookAhead = 64;    // the limiter's delay, about 1.5 ms

  MixBus() : MixBus(Settings{}) {}
  explicit MixBus(Settings settings);

  /// Starts `samples` (mono) on `voice` from the beginning at `volume` (0 to 1); a voice that was
  /// sounding is faded out over the ramp first.
  void start(int voice, Samples samples, float volume, bool loop);
  void setVolume(int voice, float volume);
  void pause(int voice);
  void resume(int voice);
  void halt(int voice);
  /// The listener volume, 0 to 1, multiplying every voice.
  void setMaster(float volume);

  /// Mixes the next `frames` frames into `out`, `channels` interleaved samples a frame (the same
  /// mono mix in each).
  void render(std::int16_t* out, int frames, int channels);

  /// True while the voice has samples left to play (paused ones included).
  bool sounding(int voice) const;
  /// The limiter's gain now: 1 when it holds nothing back.
  float limiterGain() const { return limiterGain_; }
  const Settings& settings() const { return settings_; }

 private:
  struct Voice {
    Samples samples;
    std::size_t position = 0;
    float volume = 0;  // where the gain glides to
    float gain = 0;    // the gain now
    bool loop = false;
    bool paused = false;
    bool active = false;
    bool ending = false;  // halted or restarted: fading out
    Samples next;         // started while this one still sounded: plays once it has faded out
    float nextVolume = 0;
    bool nextLoop = false;
  };
  Voice& voice(int index);
  static void begin(Voice& v, Samples samples, float volume, bool loop);
  void mixVoice(Voice& v, float* sum, int frames);

  Settings settings_;
  std::vector<Voice> voices_;
  std::vector<float> sum_;
  std::array<float, kLookAhead> ring_{};     // samples waiting to leave the limiter
  std::array<float, kLookAhead> allowed_{};  // the gain that keeps each of them at the ceiling
  int ringAt_ = 0;                           // the next slot, where the oldest waits
  float master_ = 1;
  float masterGain_ = 1;
  float limiterGain_ = 1;
  float release_ = 0;  // per-sample step of the limiter's recovery
};

}  // namespace engine
