#pragma once
// ADSR amplitude envelope.
//
// While the key is held (the gate) the level rises linearly from 0 to 1 over
// `attack`, falls to `sustain` over `decay` and stays there; when the gate ends
// it falls linearly from wherever it is to 0 over `release`. A gate shorter than
// attack plus decay releases from the level reached. With `curved` set the
// level is squared on the way out, which makes decays and releases sound
// exponential (percussive) while still ending exactly at 0.
//
// Attack and release have floors of kMinAttack and kMinRelease so that no
// sound can start or stop with a step, which would click.

namespace art::synth {

struct Envelope {
  static constexpr float kMinAttack = 0.001f;   // seconds
  static constexpr float kMinRelease = 0.002f;  // seconds

  float attack = 0.002f;  // seconds
  float decay = 0.0f;     // seconds
  float sustain = 1.0f;   // level 0 to 1 (before curving)
  float release = 0.02f;  // seconds
  bool curved = false;

  /// Attack and release with their floors applied.
  float attackTime() const { return attack < kMinAttack ? kMinAttack : attack; }
  float releaseTime() const { return release < kMinRelease ? kMinRelease : release; }

  /// Total length of a note whose key is held for `gate` seconds.
  float length(float gate) const { return (gate > 0 ? gate : 0) + releaseTime(); }

  /// The linear (uncurved) level at time t seconds after the key went down.
  float linearLevel(float t, float gate) const;

  /// The output level (curved when `curved` is set) at time t.
  float level(float t, float gate) const {
    const float v = linearLevel(t, gate);
    return curved ? v * v : v;
  }
};

}  // namespace art::synth
