/*
 * Checks the path from a line of note text to samples. parseTrack turns the text into timed events
 * and rejects bad text with a SongError, and renderSong plays the tracks of a song into one mix.
 * The helpers build a song with a simple instrument at a fixed tempo, so that every step has a
 * known length and the tests can look at the samples of a given step. Sound is judged by its peak
 * level and by counting sign changes, two for each cycle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art/synth_note.h"
#include "art/synth_sequencer.h"

using namespace art::synth;

namespace {

Instrument plainVoice() {
  Instrument i;
  i.voice = Tone{.wave = Wave::Pulse, .envelope = {.attack = 0.002f, .release = 0.01f}};
  i.hits.push_back(
      {"K",
       {Tone{.wave = Wave::Sine, .frequency = 100, .envelope = {.attack = 0.001f, .release = 0.5f}, .gate = 0.01f}}});
  i.hits.push_back(
      {"T", {Tone{.wave = Wave::Noise, .frequency = 8000, .envelope = {.release = 0.01f}, .gate = 0.01f}}});
  return i;
}

// The name "test" is what the error cases look for in the message.
Track track(std::string notes) { return Track{"test", plainVoice(), std::move(notes)}; }

// One-track song at 150 beats a minute: a step is 0.1 s, 4410 samples.
Song song(std::string notes) {
  Song s;
  s.beatsPerMinute = 150;
  s.tracks.push_back(track(std::move(notes)));
  return s;
}

// The range is half open, and the caller must keep it within x, as nothing is checked here.
float peakIn(const std::vector<float>& x, std::size_t from, std::size_t to) {
  float p = 0;
  for (std::size_t i = from; i < to; ++i) p = std::max(p, std::fabs(x[i]));
  return p;
}

int crossingsIn(const std::vector<float>& x, std::size_t from, std::size_t to) {
  int n = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    if ((x[i - 1] < 0) != (x[i] < 0)) ++n;
  return n;
}

// Samples in one step, true only at the tempo that song() sets.
constexpr std::size_t kStep = 4410;

}  // namespace

TEST(SynthSequencer, ReadsNotesRestsHitsAndChords) {
  // Each bar adds up to the 8 steps asked for: 2 + 1 + 1 + 1 + 3 and 4 + 1 + 1 + 2. Rests produce
  // no event but still move the start of the next one.
  const ParsedTrack p = parseTrack(track("| C4:2 . E4? K .:3 | A3+3+7:4 T . K:2 |"), 8);
  EXPECT_EQ(p.steps, 16);
  const struct {
    // The room runs from an event's start to the next event or the end of the track, rests
    // included: C4 lasts 2 steps but has room for 3.
    int start, steps, room;
    bool hit;
  } expected[] = {{0, 2, 3, false}, {3, 1, 1, false}, {4, 1, 4, true},
                  {8, 4, 4, false}, {12, 1, 2, true}, {14, 2, 2, true}};
  ASSERT_EQ(p.events.size(), std::size(expected));
  for (std::size_t k = 0; k < std::size(expected); ++k) {
    const auto& e = p.events[k];
    EXPECT_EQ(e.start, expected[k].start) << "event " << k;
    EXPECT_EQ(e.steps, expected[k].steps) << "event " << k;
    EXPECT_EQ(e.room, expected[k].room) << "event " << k;
    EXPECT_EQ(e.hit >= 0, expected[k].hit) << "event " << k;
  }
  EXPECT_NEAR(p.events[0].tone.frequency, noteFrequency("C4"), 1e-3);
  EXPECT_FLOAT_EQ(p.events[1].volume, kSoftVolume);
  EXPECT_FLOAT_EQ(p.events[0].volume, 1.0f);
  EXPECT_EQ(p.events[2].hit, 0);  // "K"
  EXPECT_EQ(p.events[4].hit, 1);  // "T"
  // The root counts as the first arpeggio step, so A3+3+7 gives the offsets 0, 3 and 7.
  EXPECT_EQ(p.events[3].tone.arpeggioSteps, 3);
  EXPECT_EQ(p.events[3].tone.arpeggio[1], 3.0f);
  EXPECT_EQ(p.events[3].tone.arpeggio[2], 7.0f);
}

TEST(SynthSequencer, RejectsBadTokensAndBarsNamingThem) {
  // The last two cases are about bar length: a first bar of 3 steps where 4 are due, and a final
  // bar that stops after 2.
  const struct {
    const char* notes;
    const char* named;  // in the message
  } cases[] = {
      {"C4 X9 E4", "\"X9\""},
      {"C4:0", "\"C4:0\""},
      {"C4:", "\"C4:\""},
      {"C4:x", "\"C4:x\""},
      {"C4+", "\"C4+\""},
      {"C4+3+y", "\"C4+3+y\""},
      {"C4+1+2+3+4", "too many"},
      {".:-1", "\".:-1\""},
      {"c4", "\"c4\""},
      {"| C4:3 | C4:4 |", "3 steps"},
      {"| C4:4 | C4:2", "last bar"},
  };
  for (const auto& c : cases) {
    try {
      parseTrack(track(c.notes), 4);
      ADD_FAILURE() << "accepted " << c.notes;
    } catch (const SongError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.named), std::string::npos) << c.notes << ": " << what;
      EXPECT_NE(what.find("\"test\""), std::string::npos) << what;
    }
  }
  EXPECT_NO_THROW(parseTrack(track("| C4:4 | C4:2 C4:2 |"), 4));
  EXPECT_NO_THROW(parseTrack(track("C4:3 E4:7"), 4));  // no bar lines, no bar check
}

TEST(SynthSequencer, SongLastsItsStepsAndTracksMustAgree) {
  Song s = song("C4:4 . . E4:2");
  Mix m = renderSong(s);
  EXPECT_EQ(m.samples().size(), 8 * kStep);

  // The first track has 4 + 1 + 1 + 2 = 8 steps, so this one is a step short and must be named in
  // the error.
  s.tracks.push_back(track("C4:7"));
  s.tracks.back().name = "short";
  try {
    renderSong(s);
    ADD_FAILURE() << "tracks of 8 and 7 steps accepted";
  } catch (const SongError& e) {
    EXPECT_NE(std::string(e.what()).find("\"short\""), std::string::npos) << e.what();
  }
}

TEST(SynthSequencer, NotesSoundOnlyWithinTheirSteps) {
  const Mix m = renderSong(song("C4:2 .:2 G4:2 .:2"));
  const auto& x = m.samples();
  EXPECT_EQ(x.front(), 0.0f);
  EXPECT_GT(peakIn(x, 0, 2 * kStep), 0.9f);
  EXPECT_LT(std::fabs(x[2 * kStep - 1]), 0.01f);  // released by the end of its steps
  // Starts one sample late to allow for rounding where the note ends.
  EXPECT_EQ(peakIn(x, 2 * kStep + 1, 4 * kStep), 0.0f);
  EXPECT_GT(peakIn(x, 4 * kStep, 6 * kStep), 0.9f);
  EXPECT_EQ(peakIn(x, 6 * kStep + 1, 8 * kStep), 0.0f);
  // Their pitches: C4 in the first note, G4 in the second.
  EXPECT_NEAR(crossingsIn(x, 441, 2 * kStep - 882) / 2.0 / 0.17, noteFrequency("C4"), 8);
  // The window skips 441 samples of onset and the last 882 with the release, which leaves 7497
  // samples or 0.17 s. One crossing more or less moves the result by about 3 Hz, hence the
  // tolerance of 8.
  EXPECT_NEAR(crossingsIn(x, 4 * kStep + 441, 6 * kStep - 882) / 2.0 / 0.17, noteFrequency("G4"), 8);
}

TEST(SynthSequencer, HitsRingThroughRestsUntilTheNextSound) {
  // K rings for half a second unless something follows it on the track.
  const Mix m = renderSong(song("K .:5 T .:3 K .:2 K .:3"));
  const auto& x = m.samples();
  EXPECT_GT(peakIn(x, 4 * kStep, 5 * kStep), 0.05f);        // still ringing four steps later
  EXPECT_LT(std::fabs(x[6 * kStep - 1]), 0.02f);            // faded out as T starts
  // T lasts 0.02 s, which is 882 samples, so it is silent from 900 on.
  EXPECT_EQ(peakIn(x, 6 * kStep + 900, 10 * kStep), 0.0f);  // T is short; K not back yet
  EXPECT_GT(peakIn(x, 10 * kStep, 11 * kStep), 0.5f);
  // It has 4 steps of room, 0.4 s, but would ring for 0.51 s.
  EXPECT_LT(std::fabs(x.back()), 0.02f);  // the last K is cut at the end of the track
}

TEST(SynthSequencer, SoftNotesAreQuieterAndRepeatsSoundTheSame) {
  const Mix m = renderSong(song("E4:4 E4?:4 A4:4 E4:4"));
  const auto& x = m.samples();
  EXPECT_NEAR(peakIn(x, 4 * kStep, 8 * kStep) / peakIn(x, 0, 4 * kStep), kSoftVolume, 0.02f);
  // The same note twice gives the same samples; a different one does not.
  const std::vector<float> first(x.begin(), x.begin() + 4 * kStep);
  const std::vector<float> last(x.begin() + 12 * kStep, x.begin() + 16 * kStep);
  const std::vector<float> other(x.begin() + 8 * kStep, x.begin() + 12 * kStep);
  // Exact equality holds only if each note starts afresh, with no phase carried over from the
  // notes before it.
  EXPECT_EQ(first, last);
  EXPECT_NE(first, other);
  EXPECT_NEAR(crossingsIn(x, 8 * kStep + 441, 12 * kStep - 882) / 2.0 / 0.37, noteFrequency("A4"), 6);
}

TEST(SynthSequencer, TracksPlayTogether) {
  Song s = song("C4:4");
  s.tracks.push_back(track(". K:3"));
  const Mix both = renderSong(s);
  const Mix alone = renderSong(song("C4:4"));
  // The second track rests during the first step, so that step must match the lone track exactly;
  // rescaling the mix for the extra track would break this.
  EXPECT_EQ(std::vector<float>(both.samples().begin(), both.samples().begin() + kStep),
            std::vector<float>(alone.samples().begin(), alone.samples().begin() + kStep));
  EXPECT_NE(both.samples(), alone.samples());
}
