#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/synth_envelope.h"
#include "art/synth_filter.h"
#include "art/synth_mix.h"
#include "art/synth_note.h"
#include "art/synth_oscillator.h"
#include "art/synth_tone.h"
#include "spectrum.h"

using namespace art::synth;

namespace {

std::vector<float> render(const Tone& tone, std::size_t extra = 0) {
  // The extra zeros past the tone's end let a test see whether the renderer writes too far.
  std::vector<float> out(tone.sampleCount() + extra, 0.0f);
  renderTone(tone, out.data(), out.size());
  return out;
}

// Sign changes between samples [from, to).
int zeroCrossings(const std::vector<float>& x, std::size_t from, std::size_t to) {
  int n = 0;
  // Zero counts as positive, so a stretch of silence adds no crossings.
  for (std::size_t i = from + 1; i < to; ++i)
    if ((x[i - 1] < 0) != (x[i] < 0)) ++n;
  return n;
}

// A steady tone: held for `seconds`, full level from 1 ms on, the bare wave (no band limit).
Tone steady(Wave wave, float hz, float seconds) {
  return Tone{
      .wave = wave, .frequency = hz, .bandLimit = 0, .envelope = {.attack = 0.001f, .release = 0.01f}, .gate = seconds};
}

}  // namespace

TEST(SynthNote, NamesGiveEqualTemperedPitches) {
  const struct {
    const char* name;
    double hz;
  } cases[] = {{"A4", 440.0},     {"A0", 27.5},      {"C4", 261.6256},  {"A5", 880.0},
               {"F#3", 184.9972}, {"Gb3", 184.9972}, {"Bb2", 116.5409}, {"C#6", 1108.7305}};
  for (const auto& c : cases) EXPECT_NEAR(noteFrequency(c.name), c.hz, 1e-3) << c.name;
  // Key numbers put A4 at 69 and go up by one a semitone. C4 is nine below, and 440 * 2^(-9/12)
  // gives 261.6256 Hz.
  EXPECT_EQ(parseNote("C4"), 60);
  EXPECT_EQ(parseNote("A4"), 69);
  EXPECT_EQ(parseNote("B3"), 59);
  // The octave belongs to the letter, before the flat is applied: Cb4 is one below C4, the same
  // key as B3.
  EXPECT_EQ(parseNote("Cb4"), 59);
  EXPECT_NEAR(semitoneRatio(12), 2.0, 1e-12);
  EXPECT_NEAR(keyFrequency(69.5), 440.0 * semitoneRatio(0.5), 1e-9);
}

TEST(SynthNote, RejectsWhatIsNotANoteName) {
  // An octave of exactly one digit is required, so both C# and E# fail for want of one, and C10
  // and A-1 fail as well.
  for (const char* bad : {"", "C", "H4", "c4", "C#", "C10", "Cx4", "A-1", "4A", "E#"}) {
    EXPECT_FALSE(parseNote(bad).has_value()) << bad;
    try {
      // parseNote reports a bad name with an empty optional, while noteFrequency throws and quotes
      // the name.
      noteFrequency(bad);
      ADD_FAILURE() << "no exception for " << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + bad + "\""), std::string::npos) << e.what();
    }
  }
}

TEST(SynthTone, WavesHaveTheirPitchInZeroCrossings) {
  const struct {
    Wave wave;
    float duty;
    float hz;
  } cases[] = {{Wave::Pulse, 0.5f, 441},    {Wave::Pulse, 0.25f, 441}, {Wave::Pulse, 0.125f, 1000},
               {Wave::Triangle, 0.5f, 441}, {Wave::Sine, 0.5f, 441},   {Wave::Sine, 0.5f, 55}};
  for (const auto& c : cases) {
    Tone t = steady(c.wave, c.hz, 1.2f);
    t.duty = c.duty;
    const auto x = render(t);
    // One second from 0.1 s on: two crossings a cycle.
    const int crossings = zeroCrossings(x, 4410, 4410 + 44100);
    // A narrow pulse still crosses zero twice a cycle, so the duty doesn't change the count: 441
    // Hz gives 882 crossings in the second.
    EXPECT_NEAR(crossings / 2.0, c.hz, 1.0) << "wave " << static_cast<int>(c.wave) << " duty " << c.duty;
  }
}

TEST(SynthTone, WavesHaveNoDcAndFullScale) {
  const struct {
    Wave wave;
    float duty;
  } cases[] = {{Wave::Pulse, 0.5f}, {Wave::Pulse, 0.25f},   {Wave::Pulse, 0.125f},
               {Wave::Pulse, 0.8f}, {Wave::Triangle, 0.5f}, {Wave::Sine, 0.5f}};
  for (const auto& c : cases) {
    // The window of 44100 samples then holds exactly 441 whole cycles, so no partial cycle adds to
    // the mean.
    Tone t = steady(c.wave, 441, 1.2f);  // 100 samples a cycle
    t.duty = c.duty;
    const auto x = render(t);
    double sum = 0;
    float peak = 0;
    for (std::size_t i = 4410; i < 4410 + 44100; ++i) {
      sum += x[i];
      peak = std::max(peak, std::fabs(x[i]));
    }
    // For an uneven pulse to average zero, its shorter part must be the taller: with a quarter of
    // the cycle at 1, the rest sits near -1/3.
    EXPECT_NEAR(sum / 44100, 0.0, 0.01) << "wave " << static_cast<int>(c.wave) << " duty " << c.duty;
    EXPECT_NEAR(peak, 1.0f, 0.03f) << "wave " << static_cast<int>(c.wave) << " duty " << c.duty;
  }
}

TEST(SynthTone, SlideMovesThePitchAndArpeggioStepsThroughItsNotes) {
  // 220 Hz to 880 Hz over the first half second, then held.
  Tone slide = steady(Wave::Pulse, 220, 1.0f);
  slide.slideTo = 880;
  slide.slideTime = 0.5f;
  const auto s = render(slide);
  // In 50 ms one crossing is worth 10 Hz, so the tolerance has to be wide.
  EXPECT_NEAR(zeroCrossings(s, 0, 2205) / 2.0 / 0.05, 240, 25);     // first 50 ms: just above 220
  EXPECT_NEAR(zeroCrossings(s, 26460, 44100) / 2.0 / 0.4, 880, 5);  // 0.6 s to 1.0 s: held at 880

  // Root and octave, 10 steps a second: 0.1 s at 300 Hz, 0.1 s at 600 Hz, ...
  Tone arp = steady(Wave::Pulse, 300, 0.5f);
  arp.arpeggio = {0, 12};
  arp.arpeggioSteps = 2;
  arp.arpeggioRate = 10;
  const auto a = render(arp);
  // Each window skips the first 441 samples of its 0.1 s step and covers 0.09 s. The third one is
  // back at 300 Hz, which shows that the arpeggio wraps after its two steps.
  EXPECT_NEAR(zeroCrossings(a, 441, 4410) / 2.0 / 0.09, 300, 12);
  EXPECT_NEAR(zeroCrossings(a, 4410 + 441, 8820) / 2.0 / 0.09, 600, 12);
  EXPECT_NEAR(zeroCrossings(a, 8820 + 441, 13230) / 2.0 / 0.09, 300, 12);
}

TEST(SynthTone, StopsAtItsEndOrAtTheCut) {
  Tone t{.wave = Wave::Pulse,
         .frequency = 500,
         .bandLimit = 0,
         .volume = 0.8f,
         .envelope = {.attack = 0.01f, .decay = 0.02f, .sustain = 0.5f, .release = 0.05f},
         .gate = 0.1f};
  auto x = render(t, 1000);
  const std::size_t end = t.sampleCount();
  EXPECT_EQ(end, static_cast<std::size_t>(std::ceil(0.15 * kSampleRate)));
  EXPECT_EQ(x[0], 0.0f);
  for (std::size_t i = end; i < x.size(); ++i) ASSERT_EQ(x[i], 0.0f) << "sample " << i << " after the end";
  float tail = 0, held = 0;
  for (std::size_t i = end - 20; i < end; ++i) tail = std::max(tail, std::fabs(x[i]));
  for (std::size_t i = 2200; i < 4400; ++i) held = std::max(held, std::fabs(x[i]));
  EXPECT_LT(tail, 0.01f);
  EXPECT_NEAR(held, 0.8f * 0.5f, 0.03f);  // sustain level times volume

  // Cut at 40 ms: silent from there on, faded just before.
  std::vector<float> cut(t.sampleCount(), 0.0f);
  renderTone(t, cut.data(), cut.size(), 0.04f);
  const std::size_t at = static_cast<std::size_t>(0.04 * kSampleRate);
  for (std::size_t i = at + 1; i < cut.size(); ++i) ASSERT_EQ(cut[i], 0.0f) << "sample " << i << " after the cut";
  EXPECT_LT(std::fabs(cut[at - 1]), 0.02f);
  EXPECT_GT(std::fabs(cut[at - 400]) + std::fabs(cut[at - 401]), 0.1f);  // still sounding 9 ms before
}

TEST(SynthEnvelope, RisesHoldsAndReleasesToZero) {
  const Envelope e{.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
  const struct {
    float t;
    float gate;
    float level;
  } cases[] = {
      {0.0f, 1.0f, 0.0f},   {0.05f, 1.0f, 0.5f},   {0.1f, 1.0f, 1.0f},   {0.15f, 1.0f, 0.75f},
      {0.5f, 1.0f, 0.5f},   {1.1f, 1.0f, 0.25f},   {1.2f, 1.0f, 0.0f},   {5.0f, 1.0f, 0.0f},
      {0.05f, 0.05f, 0.5f}, {0.15f, 0.05f, 0.25f}, {0.25f, 0.05f, 0.0f},  // released during the attack
  };
  for (const auto& c : cases)
    EXPECT_NEAR(e.linearLevel(c.t, c.gate), c.level, 1e-5) << "t " << c.t << " gate " << c.gate;
  EXPECT_FLOAT_EQ(e.length(1.0f), 1.2f);

  Envelope curved = e;
  curved.curved = true;
  // The curve squares the linear level: 0.25 * 0.25 = 0.0625.
  EXPECT_NEAR(curved.level(1.1f, 1.0f), 0.0625f, 1e-5);
  EXPECT_EQ(curved.level(1.2f, 1.0f), 0.0f);

  // Zero attack and release still ramp, over their floors.
  const Envelope instant{.attack = 0.0f, .release = 0.0f};
  EXPECT_NEAR(instant.linearLevel(Envelope::kMinAttack / 2, 1.0f), 0.5f, 1e-4);
  EXPECT_NEAR(instant.linearLevel(1.0f + Envelope::kMinRelease / 2, 1.0f), 0.5f, 1e-3);
  // Checks just past the floor, because rounding could leave a trace of level exactly at the end.
  EXPECT_EQ(instant.linearLevel(1.0f + 1.01f * Envelope::kMinRelease, 1.0f), 0.0f);
}

TEST(SynthNoise, IsDeterministicForASeed) {
  Tone t = steady(Wave::Noise, 20000, 0.2f);
  t.seed = 0x1234;
  const auto a = render(t);
  const auto b = render(t);
  EXPECT_EQ(a, b);
  t.seed = 0x4321;
  EXPECT_NE(render(t), a);

  // The long register runs through all 32767 non-zero states; the short one
  // repeats much sooner.
  const auto period = [](bool shortMode) {
    Lfsr r(1, shortMode);
    const auto start = r.state();
    // The limit lies above the longest expected period, so a register that never returns to its
    // start gives -1 instead of hanging the test.
    for (int n = 1; n <= 40000; ++n) {
      r.clock();
      if (r.state() == start) return n;
    }
    return -1;
  };
  EXPECT_EQ(period(false), 32767);
  const int shortPeriod = period(true);
  EXPECT_GT(shortPeriod, 0);
  EXPECT_LE(shortPeriod, 93);
  EXPECT_EQ(Lfsr(0).state(), 1u);  // a zero seed would lock the register
}

TEST(SynthNoise, ClockRateSetsItsBrightness) {
  // Faster clocking changes the output more often: more zero crossings.
  Tone low = steady(Wave::Noise, 1000, 0.5f);
  Tone high = steady(Wave::Noise, 16000, 0.5f);
  const int lowCrossings = zeroCrossings(render(low), 441, 22050);
  const int highCrossings = zeroCrossings(render(high), 441, 22050);
  // Each clock gives a high or low output about equally often, so about half the clocks change it:
  // 1000 clocks a second make some 500 crossings.
  EXPECT_NEAR(lowCrossings / 0.49, 500, 150);  // about one change in two clocks
  // The clock is 16 times faster; asking for 8 leaves room for chance in the noise.
  EXPECT_GT(highCrossings, 8 * lowCrossings);
}

TEST(SynthFilter, LowPassSoftensAndDcBlockerCentres) {
  // A low-passed square has much less energy in sample-to-sample steps.
  const auto roughness = [](const std::vector<float>& x) {
    double d = 0;
    // Squaring makes the few large jumps of a square wave outweigh many small steps of the same
    // total height.
    for (std::size_t i = 1; i < x.size(); ++i) d += (x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    return d;
  };
  Tone open = steady(Wave::Pulse, 440, 0.3f);
  Tone soft = open;
  soft.lowPass = 1000;
  EXPECT_LT(roughness(render(soft)), 0.2 * roughness(render(open)));

  LowPass lp;
  lp.setCutoff(100, kSampleRate);
  float y = 0;
  // One second is hundreds of time constants at 100 Hz, so the filter has long settled.
  for (int i = 0; i < 44100; ++i) y = lp.process(1.0f);
  EXPECT_NEAR(y, 1.0f, 1e-4);  // passes a constant unchanged

  DcBlocker dc(10, kSampleRate);
  // Starts at 1 so that the check can't pass without the filter having run.
  float z = 1;
  for (int i = 0; i < 44100; ++i) z = dc.process(1.0f);
  EXPECT_NEAR(z, 0.0f, 1e-3);  // takes a constant out
}

TEST(SynthMix, MasteringNormalisesFadesAndCentres) {
  Mix m;
  Tone t = steady(Wave::Sine, 300, 0.2f);
  t.volume = 0.25f;
  m.add(t, 0.0);
  m.add(t, 0.1);  // overlapping: the mix grows to hold both
  // The second tone starts at 0.1 s, before the first has ended, so the length is its start plus
  // its own length, not twice the tone.
  EXPECT_EQ(m.samples().size(), samplesFor(0.1) + t.sampleCount());
  for (float& x : m.samples()) x += 0.3f;  // an offset, with a step at both ends

  const engine::SoundClip clip = master("test", m.samples(), Mastering{.peakDb = -1.0f});
  EXPECT_EQ(clip.name, "test");
  ASSERT_EQ(clip.samples.size(), m.samples().size());
  int peak = 0;
  double sum = 0;
  for (auto s : clip.samples) {
    peak = std::max(peak, std::abs(static_cast<int>(s)));
    sum += s;
  }
  // Full scale is 32767, and 32767 * 10^(-1/20) is about 29204.
  EXPECT_NEAR(peak, 29204, 2);  // -1 dBFS
  EXPECT_LT(std::fabs(sum / clip.samples.size()), 100.0);
  EXPECT_EQ(clip.samples.front(), 0);
  EXPECT_EQ(clip.samples.back(), 0);

  // A silent input has no peak to scale by, and must come out as silence of the same length.
  const engine::SoundClip quiet = master("quiet", std::vector<float>(100, 0.0f));
  EXPECT_EQ(quiet.samples, std::vector<std::int16_t>(100, 0));
}

TEST(SynthMix, FixedLengthMixCutsWhatRunsPastItsEnd) {
  Mix m(0.05);
  Tone t = steady(Wave::Triangle, 200, 0.2f);
  m.add(t, 0.0);
  // add takes its start in seconds but addCut works in samples, hence the conversions.
  m.addCut(t, samplesFor(0.02), samplesFor(0.01));
  // The tone alone runs for 0.21 s, yet the mix keeps the 0.05 s it was built with instead of
  // growing as in the test above.
  EXPECT_EQ(m.samples().size(), samplesFor(0.05));
  EXPECT_NE(m.samples().back(), 0.0f);  // the long tone is still sounding when the mix ends
}

TEST(SynthTone, PulseAndNoiseVoicesAreBandLimited) {
  // A high square-ish note and a fast noise clock, as the lead and the hats play them: through
  // their band limit the top of the spectrum (16 kHz up) holds far less than the bare wave has
  // there, while the band below half the limit keeps its level.
  const struct {
    Wave wave;
    float hz;
    float limit;
    double belowBare;   // dB of the bare wave's top band, at most
    double belowWhole;  // dB of the voice's whole energy, at most
  } cases[] = {{Wave::Pulse, 1760, kPulseBandLimit, -40, -50}, {Wave::Noise, 28000, kNoiseBandLimit, -35, -45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wave == Wave::Pulse ? "pulse" : "noise");
    Tone bare = steady(c.wave, c.hz, 0.5f);
    bare.duty = 0.25f;
    Tone limited = bare;
    limited.bandLimit = -1;  // the wave's own
    const auto b = render(bare), l = render(limited);
    const double topBare = testing_support::bandEnergy(b, 16000, 22050);
    const double topLimited = testing_support::bandEnergy(l, 16000, 22050);
    EXPECT_LT(10 * std::log10(topLimited / topBare), c.belowBare);
    EXPECT_LT(10 * std::log10(topLimited / testing_support::bandEnergy(l, 0, 22050)), c.belowWhole);
    const double below = testing_support::bandEnergy(l, 0, 0.5 * c.limit);
    EXPECT_NEAR(10 * std::log10(below / testing_support::bandEnergy(b, 0, 0.5 * c.limit)), 0.0, 1.0)
        << "the band limit leaves the band below it alone";
  }
}
