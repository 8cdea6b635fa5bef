/*
 * Turns the note text of a song into one mix. parseTrack reads each track into events counted in
 * steps, and renderSong sizes the mix only after all tracks have parsed to the same length.
 * renderTrack then converts steps to samples, and renderEvent draws each sound either straight
 * into the mix or into a buffer shared by identical sounds. Placed entries point into the parsed
 * events and the song's hits, so both must stay put while a track renders.
 */
#include "art/synth_sequencer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "art/synth_note.h"

namespace art::synth {

namespace {

constexpr int kMaxSteps = 4096;

[[noreturn]] void fail(const Track& track, std::string_view token, std::string_view why) {
  throw SongError("track \"" + track.name + "\": token \"" + std::string(token) + "\": " + std::string(why));
}

// std::from_chars accepts a minus but not a plus, so a leading plus is stepped over. The number
// must use up the whole text: "4x" fails.
bool readInt(std::string_view text, int& value) {
  if (text.empty()) return false;
  const char* first = text.data();
  if (*first == '+') ++first;
  const auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

int findHit(const Instrument& instrument, std::string_view name) {
  for (std::size_t i = 0; i < instrument.hits.size(); ++i)
    if (instrument.hits[i].name == name) return static_cast<int>(i);
  return -1;
}

// A note token without its length and softness: "C4" or "A3+3+7".
void readNote(const Track& track, std::string_view token, std::string_view head, Tone& tone) {
  const std::size_t plus = head.find('+');
  const auto key = parseNote(head.substr(0, plus));
  if (!key) fail(track, token, "not a note, rest or hit");
  tone.frequency = static_cast<float>(keyFrequency(*key));
  // The tone arrives as a copy of the instrument's voice, so a plain note has to clear any
  // arpeggio set there.
  tone.arpeggioSteps = 0;
  if (plus == std::string_view::npos) return;
  tone.arpeggio[0] = 0.0f;
  int count = 1;
  std::string_view rest = head.substr(plus + 1);
  while (true) {
    const std::size_t next = rest.find('+');
    int semis = 0;
    if (!readInt(rest.substr(0, next), semis) || semis < -48 || semis > 48) fail(track, token, "bad chord interval");
    // The root takes slot 0, leaving three of the four slots for intervals: "A3+3+7" stores 0, 3,
    // 7 and a count of 3.
    if (count >= static_cast<int>(tone.arpeggio.size())) fail(track, token, "too many chord notes");
    tone.arpeggio[static_cast<std::size_t>(count++)] = static_cast<float>(semis);
    if (next == std::string_view::npos) break;
    rest = rest.substr(next + 1);
  }
  tone.arpeggioSteps = count;
}

}  // namespace

ParsedTrack parseTrack(const Track& track, int stepsPerBar) {
  ParsedTrack parsed;
  int barStart = 0;
  bool barLines = false;
  const std::string_view text = track.notes;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t begin = text.find_first_not_of(" \t\r\n", pos);
    if (begin == std::string_view::npos) break;
    std::size_t end = text.find_first_of(" \t\r\n", begin);
    if (end == std::string_view::npos) end = text.size();
    pos = end;
    const std::string_view token = text.substr(begin, end - begin);

    if (token == "|") {
      const int inBar = parsed.steps - barStart;
      // A bar line before the first step is allowed as an opening line. Later ones must close a
      // full bar.
      if (!(inBar == 0 && parsed.steps == 0) && inBar != stepsPerBar)
        fail(track, token,
             "bar of " + std::to_string(inBar) + " steps ending at step " + std::to_string(parsed.steps) +
                 ", expected " + std::to_string(stepsPerBar));
      barStart = parsed.steps;
      barLines = true;
      continue;
    }

    std::string_view head = token;
    int steps = 1;
    // The length is cut off before the softness mark is looked for, so a soft long note is written
    // "G4?:2"; "G4:2?" is a bad length.
    if (const std::size_t colon = token.find(':'); colon != std::string_view::npos) {
      head = token.substr(0, colon);
      if (!readInt(token.substr(colon + 1), steps) || steps < 1 || steps > kMaxSteps) fail(track, token, "bad length");
    }
    bool soft = false;
    if (!head.empty() && head.back() == '?') {
      soft = true;
      head.remove_suffix(1);
    }

    if (head != ".") {
      NoteEvent e;
      e.start = parsed.steps;
      e.steps = steps;
      // Hits are looked up first, so a hit named like a note hides that note.
      e.hit = findHit(track.instrument, head);
      if (e.hit < 0) {
        e.tone = track.instrument.voice;
        readNote(track, token, head, e.tone);
      }
      if (soft) e.volume = kSoftVolume;
      parsed.events.push_back(e);
    }
    parsed.steps += steps;
    // Checking after each token also keeps the sum from overflowing, as it never passes twice
    // kMaxSteps.
    if (parsed.steps > kMaxSteps) fail(track, token, "track too long");
  }
  if (barLines && parsed.steps != barStart && parsed.steps - barStart != stepsPerBar)
    fail(track, "|",
         "last bar has " + std::to_string(parsed.steps - barStart) + " steps, expected " + std::to_string(stepsPerBar));
  // Room depends on the following event, so it needs a second pass. Rests count towards it: in "K
  // . . H" the K gets 3 and the H gets 1.
  for (std::size_t i = 0; i < parsed.events.size(); ++i) {
    const int next = i + 1 < parsed.events.size() ? parsed.events[i + 1].start : parsed.steps;
    parsed.events[i].room = next - parsed.events[i].start;
  }
  return parsed;
}

namespace {

// What makes two sounds of one track identical.
struct SoundKey {
  // The other voice settings are left out because all notes of a track share them, so a cache with
  // these keys must not serve a second track.
  int hit;
  float frequency;
  std::array<float, 4> arpeggio;
  int arpeggioSteps;
  float volume;
  std::size_t length;  // samples rendered
  bool operator==(const SoundKey&) const = default;
};

// One sounding event of a track, ready to render.
struct Placed {
  const NoteEvent* event;
  const Hit* hit;  // the event's hit, or null for a note
  SoundKey key;
  std::size_t start;  // sample
  std::size_t room;   // samples a hit may ring
};

// Renders one event into out[0 .. key.length).
void renderEvent(const Placed& p, float* out) {
  const NoteEvent& e = *p.event;
  if (p.hit) {
    for (Tone layer : p.hit->layers) {
      layer.volume *= e.volume;
      renderTone(layer, out, p.key.length, static_cast<float>(p.room) / kSampleRate);
    }
    return;
  }
  // A note fits wholly, release included, into its written length.
  Tone tone = e.tone;
  tone.volume *= e.volume;
  const float seconds = static_cast<float>(p.key.length) / kSampleRate;
  Envelope& env = tone.envelope;
  // The release may take at most half the note, so a 0.1 s note asks for no more than 0.05 s. The
  // gate is worked out from the shortened release, so this must come first.
  env.release = std::min(env.releaseTime(), 0.5f * seconds);
  tone.gate = seconds - env.releaseTime();
  renderTone(tone, out, p.key.length);
}

// Songs repeat themselves: the same drum hit, bass note or chord comes back
// bar after bar. A sound that comes back is rendered once and then copied;
// a sound heard once is rendered straight into the mix.
void renderTrack(const Track& source, const ParsedTrack& track, double stepSamples, Mix& mix) {
  // Each position is rounded from the start of the track, so errors do not add up. With steps of
  // 5512.5 samples, step 1 falls on 5513 and step 2 on 11025, not 11026.
  const auto sampleOf = [&](int step) { return static_cast<std::size_t>(std::llround(step * stepSamples)); };
  std::vector<Placed> placed;
  placed.reserve(track.events.size());
  for (const NoteEvent& e : track.events) {
    const Hit* hit = e.hit >= 0 ? &source.instrument.hits[static_cast<std::size_t>(e.hit)] : nullptr;
    Placed p{&e, hit, {e.hit, 0.0f, {}, 0, e.volume, 0}, sampleOf(e.start), 0};
    if (hit) {
      // A hit rings on through the rests after it, but not into the next sound.
      p.room = sampleOf(e.room);
      std::size_t natural = 0;
      for (const Tone& layer : hit->layers) natural = std::max(natural, layer.sampleCount());
      p.key.length = std::min(p.room, natural);
    } else {
      p.key.frequency = e.tone.frequency;
      p.key.arpeggio = e.tone.arpeggio;
      p.key.arpeggioSteps = e.tone.arpeggioSteps;
      p.key.length = sampleOf(e.steps);
    }
    placed.push_back(p);
  }

  std::vector<std::pair<SoundKey, std::vector<float>>> cache;
  std::vector<float>& samples = mix.samples();
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Placed& p = placed[i];
    if (p.start >= samples.size()) continue;
    // This may point into the cache, whose growth can move its entries, so it is looked up afresh
    // for each sound.
    const std::vector<float>* rendered = nullptr;
    for (const auto& [key, s] : cache)
      if (key == p.key) rendered = &s;
    if (!rendered) {
      bool again = false;
      for (std::size_t j = i + 1; j < placed.size() && !again; ++j) again = placed[j].key == p.key;
      // Start and length are rounded separately, so a last note can end past the mix: with 16
      // steps of 5512.5 samples, 82688 + 5513 = 88201 against 88200. Rendering in place would
      // write out of bounds, so such a sound takes the buffer and addAt even when it is not
      // repeated.
      if (!again && p.start + p.key.length <= samples.size()) {
        renderEvent(p, samples.data() + p.start);
        continue;
      }
      std::vector<float> s(p.key.length, 0.0f);
      renderEvent(p, s.data());
      cache.emplace_back(p.key, std::move(s));
      rendered = &cache.back().second;
    }
    mix.addAt(*rendered, p.start);
  }
}

}  // namespace

Mix renderSong(const Song& song) {
  std::vector<ParsedTrack> parsed;
  parsed.reserve(song.tracks.size());
  for (const Track& t : song.tracks) parsed.push_back(parseTrack(t, song.stepsPerBar()));
  // A song without tracks has 0 steps and gives an empty mix.
  const int steps = parsed.empty() ? 0 : parsed.front().steps;
  for (std::size_t i = 0; i < parsed.size(); ++i)
    if (parsed[i].steps != steps)
      throw SongError("track \"" + song.tracks[i].name + "\" has " + std::to_string(parsed[i].steps) +
                      " steps, the first track " + std::to_string(steps));

  const double stepSamples = song.stepSeconds() * kSampleRate;
  Mix mix = Mix::fixedSamples(static_cast<std::size_t>(std::llround(steps * stepSamples)));
  for (std::size_t i = 0; i < parsed.size(); ++i) renderTrack(song.tracks[i], parsed[i], stepSamples, mix);
  return mix;
}

}  // namespace art::synth
