#pragma once
// A single-voice sound player on its object: starting it again cuts off what it played.
// Whether it is playing follows the clip's length on the engine's real-time clock, with or
// without a sound device, so headless runs behave exactly like windowed ones.

#include <string>

#include "engine/platform/audio.h"
#include "engine/world/component.h"

namespace engine {

class SoundPlayer : public Component {
 public:
  SoundPlayer() = default;
  explicit SoundPlayer(std::string clipName, bool loop = false, float volume = 1.0f)
      : clipName_(std::move(clipName)), loop_(loop), volume_(volume) {}
  ~SoundPlayer() override;

  /// Plays the clip from the start.
  void play();
  void stop();
  void pause();
  /// Goes on from where pause() stopped it.
  void unpause();
  /// Playing, not paused, and not past the clip's end (a looping player never ends).
  bool isPlaying() const;
  float volume() const { return volume_; }
  void setVolume(float volume);
  /// Heard at its own volume even while the listener volume is 0 (a settings sample over a
  /// frozen, silent game); false unless set.
  void setPassesListener(bool passes);
  bool passesListener() const { return passesListener_; }
  /// The volume it is heard at now, 0 to 1 (Audio::heardVolume); 0 while it does not play.
  float heardVolume() const;
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  const std::string& clipName() const { return clipName_; }
  /// Chooses another clip; takes effect at the next play().
  void setClip(std::string clipName);
  /// Seconds of the clip, 0 when the clip is unknown.
  double clipSeconds() const;

 private:
  Audio& audio() const;
  void resolve();
  double clock() const;

  std::string clipName_;
  SoundId clip_ = kNoSound;
  bool resolved_ = false;
  bool loop_ = false;
  bool passesListener_ = false;
  float volume_ = 1.0f;
  int channel_ = -1;
  bool started_ = false;
  bool paused_ = false;
  double startedAt_ = 0;  // clock time the current play began, moved on by pauses
  double pausedAt_ = 0;
};

}  // namespace engine
