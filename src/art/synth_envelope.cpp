#include "art/synth_envelope.h"

namespace art::synth {

namespace {

// Level while the key is held, t seconds after it went down.
float heldLevel(const Envelope& e, float t) {
  const float a = e.attackTime();
  if (t < a) return t / a;
  t -= a;
  if (t < e.decay) return 1.0f - (1.0f - e.sustain) * (t / e.decay);
  return e.sustain;
}

}  // namespace

float Envelope::linearLevel(float t, float gate) const {
  if (gate < 0) gate = 0;
  if (t <= 0) return 0;
  if (t < gate) return heldLevel(*this, t);
  const float r = releaseTime();
  const float after = t - gate;
  if (after >= r) return 0;
  return heldLevel(*this, gate) * (1.0f - after / r);
}

}  // namespace art::synth
