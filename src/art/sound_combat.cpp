// Shots, hits and explosions of a battle.

#include "art/sound_recipes.h"
#include "art/synth_mix.h"

namespace art::sounds {

using namespace art::synth;

namespace {

// Enemies fire all the time from all over the field: their shots sit under the player's own.
constexpr Mastering kEnemyShotMastering{.peakDb = -9.0f};

// The player's cannon: a falling square "pew" over a burst of hiss and a
// soft thump. Short, because it is fired all the time.
engine::SoundClip shot() {
  Mix m;
  // The falling "pew". It drops from 1250 to 190 Hz, nearly three octaves, while the low-pass
  // closes from 9000 to 2500 so the tail loses its edge. Designated initialisers must keep the
  // order in which Tone declares its fields, and fields left out keep their defaults.
  m.add(Tone{.wave = Wave::Pulse,
             .frequency = 1250,
             .slideTo = 190,
             .slideTime = 0.11f,
             .duty = 0.25f,
             .dutyTo = 0.5f,
             .lowPass = 9000,
             .lowPassTo = 2500,
             .volume = 0.55f,
             .envelope = {.attack = 0.001f, .release = 0.1f, .curved = true},
             .gate = 0.025f},
        0.0);
  // The hiss has the shortest release of the three voices, 0.06 s, so it colours the attack and
  // leaves the tail to the square wave.
  m.add(Tone{.wave = Wave::Noise,
             .frequency = 30000,
             .slideTo = 4000,
             .seed = 0x2a5,
             .lowPass = 12000,
             .lowPassTo = 2500,
             .volume = 0.45f,
             .envelope = {.attack = 0.001f, .release = 0.06f, .curved = true},
             .gate = 0.008f},
        0.0);
  // All three voices start at 0.0, so the ear takes them as one sound and not as separate hits.
  m.add(Tone{.wave = Wave::Sine,
             .frequency = 170,
             .slideTo = 60,
             .slideTime = 0.07f,
             .volume = 0.6f,
             .envelope = {.attack = 0.002f, .release = 0.07f, .curved = true},
             .gate = 0.015f},
        0.0);
  // Every voice has to be added before this line, because the mix gives its samples away here and
  // is not used again.
  return master("shot", std::move(m.samples()));
}

// An enemy's cannon: lower, duller and quieter than the player's, a "thoom"
// that tells the player a shell is on its way without drowning their own shots.
engine::SoundClip enemyShot() {
  Mix m;
  m.add(Tone{.wave = Wave::Pulse,
             .frequency = 520,
             .slideTo = 110,
             .slideTime = 0.12f,
             .duty = 0.5f,
             .dutyTo = 0.3f,
             .lowPass = 2600,
             .lowPassTo = 900,
             .volume = 0.5f,
             .envelope = {.attack = 0.002f, .release = 0.12f, .curved = true},
             .gate = 0.02f},
        0.0);
  m.add(Tone{.wave = Wave::Noise,
             .frequency = 9000,
             .slideTo = 2000,
             .seed = 0x1e3,
             .lowPass = 3500,
             .lowPassTo = 900,
             .volume = 0.4f,
             .envelope = {.attack = 0.001f, .release = 0.08f, .curved = true},
             .gate = 0.01f},
        0.0);
  m.add(Tone{.wave = Wave::Sine,
             .frequency = 120,
             .slideTo = 45,
             .slideTime = 0.09f,
             .volume = 0.7f,
             .envelope = {.attack = 0.002f, .release = 0.09f, .curved = true},
             .gate = 0.02f},
        0.0);
  return master("enemyShot", std::move(m.samples()), kEnemyShotMastering);
}

// A bullet glancing off the steel border or a metal block: a bright,
// slightly out-of-tune "tink" with a metallic rattle.
engine::SoundClip borderHit() {
  Mix m;
  // The slide from 1661 to 1480 Hz is about two semitones, enough to make the ring sag without
  // turning it into a "pew".
  m.add(Tone{.wave = Wave::Pulse,
             .frequency = 1661,
             .slideTo = 1480,
             .slideTime = 0.05f,
             .duty = 0.125f,
             .volume = 0.45f,
             .envelope = {.attack = 0.001f, .release = 0.16f, .curved = true},
             .gate = 0.004f},
        0.0);
  // About 2490 Hz and without a slide, so the interval to the first voice widens as that one
  // sinks: the ratio goes from 1.50 at 1661 Hz to 1.68 at 1480 Hz. It also fades sooner, leaving
  // the lower tone to ring alone.
  m.add(Tone{.wave = Wave::Pulse,
             .frequency = 2349 * 1.06f,
             .duty = 0.5f,
             .lowPass = 7000,
             .volume = 0.3f,
             .envelope = {.attack = 0.001f, .release = 0.09f, .curved = true},
             .gate = 0.003f},
        0.0);
  // The rattle is over long before the two tones, with a release of 0.045 s against 0.16 s and
  // 0.09 s, so it marks only the moment of contact.
  m.add(Tone{.wave = Wave::Noise,
             .frequency = 16000,
             .metallic = true,
             .seed = 0x47,
             .lowPass = 9000,
             .volume = 0.35f,
             .envelope = {.attack = 0.001f, .release = 0.045f, .curved = true},
             .gate = 0.004f},
        0.0);
  return master("borderHit", std::move(m.samples()));
}

// A brick piece breaking: a crunchy burst of falling noise, a few crumbs
// trickling after it and a low knock.
engine::SoundClip wallHit() {
  Mix m;
  // The main crunch. Its noise clock and its low-pass fall together, so the burst gets both
  // coarser and duller as it fades.
  m.add(Tone{.wave = Wave::Noise,
             .frequency = 11000,
             .slideTo = 1800,
             .seed = 0x1d3,
             .lowPass = 6000,
             .lowPassTo = 900,
             .volume = 0.8f,
             .envelope = {.attack = 0.001f, .release = 0.17f, .curved = true},
             .gate = 0.015f},
        0.0);
  // Each row is start time, noise frequency and volume. The gaps are uneven and the frequencies
  // jump up and down so the crumbs sound random, while the volumes only fall, from 0.45 to 0.18.
  const float crumbs[][3] = {{0.035f, 5200, 0.45f}, {0.07f, 3900, 0.35f}, {0.115f, 4600, 0.25f}, {0.16f, 3300, 0.18f}};
  // Fixed starting seed, so the crumbs come out with the same seeds on every build of the clip.
  std::uint16_t seed = 0x355;
  for (const auto& c : crumbs) {
    m.add(Tone{.wave = Wave::Noise,
               .frequency = c[1],
               .seed = seed,
               .lowPass = 4000,
               .volume = c[2],
               .envelope = {.attack = 0.001f, .release = 0.03f, .curved = true},
               .gate = 0.004f},
          c[0]);
    // Gives the next crumb a different noise pattern. The cast wraps the result to 16 bits: 853
    // leads to 4556, then 23071, and then 115646 wraps to 50110.
    seed = static_cast<std::uint16_t>(seed * 5 + 0x123);
  }
  // The low knock starts with the burst, not with the crumbs, and gives the impact its weight.
  m.add(Tone{.wave = Wave::Triangle,
             .frequency = 130,
             .slideTo = 60,
             .volume = 0.7f,
             .envelope = {.attack = 0.002f, .release = 0.09f, .curved = true},
             .gate = 0.01f},
        0.0);
  return master("wallHit", std::move(m.samples()));
}

// An armoured tank shrugging off a hit: a heavy "clonk" of two inharmonic
// square partials, like a struck steel plate, with a short metallic rattle.
engine::SoundClip typeFourHit() {
  Mix m;
  // The base partial, the loudest and longest of the three square ones; its slow sag from 233 to
  // 205 Hz makes the plate sound heavy.
  m.add(Tone{.wave = Wave::Pulse,
             .frequency = 233,
             .slideTo = 205,
             .slideTime = 0.2f,
             .duty = 0.5f,
             .lowPass = 2600,
             .volume = 0.5f,
             .envelope = {.attack = 0.001f, .release = 0.26f, .curved = true},
             .gate = 0.01f},
        0.0);
  // The factors 1.41 here and 2.76 below give about 329 and 643 Hz. Neither is a whole multiple of
  // 233 Hz, which keeps the partials from merging into one musical note.
  m.add(Tone{.wave = Wave::Pulse,
             .frequency = 233 * 1.41f,
             .duty = 0.3f,
             .lowPass = 3500,
             .volume = 0.35f,
             .envelope = {.attack = 0.001f, .release = 0.2f, .curved = true},
             .gate = 0.008f},
        0.0);
  // Higher partials are quieter and die sooner, with releases of 0.26, 0.2 and 0.12 s, as they do
  // in struck metal.
  m.add(Tone{.wave = Wave::Pulse,
             .frequency = 233 * 2.76f,
             .duty = 0.125f,
             .volume = 0.18f,
             .envelope = {.attack = 0.001f, .release = 0.12f, .curved = true},
             .gate = 0.005f},
        0.0);
  // A slower noise clock than in borderHit, 6000 against 16000, keeps this rattle darker to suit
  // the heavier plate.
  m.add(Tone{.wave = Wave::Noise,
             .frequency = 6000,
             .metallic = true,
             .seed = 0x6b1,
             .lowPass = 5000,
             .volume = 0.4f,
             .envelope = {.attack = 0.001f, .release = 0.06f, .curved = true},
             .gate = 0.006f},
        0.0);
  return master("typeFourHit", std::move(m.samples()));
}

// An enemy tank blowing up: a roaring noise burst that darkens as it falls,
// a deep thump under it and a late crackle.
engine::SoundClip enemyBang() {
  Mix m;
  // The gate of 0.06 s just outlasts attack plus decay, 0.052 s, so the envelope reaches its
  // sustain level before the long release begins.
  m.add(Tone{.wave = Wave::Noise,
             .frequency = 14000,
             .slideTo = 900,
             .slideTime = 0.55f,
             .seed = 0x5a1,
             .lowPass = 9000,
             .lowPassTo = 350,
             .volume = 1.0f,
             .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.8f, .release = 0.62f, .curved = true},
             .gate = 0.06f},
        0.0);
  // The thump dives to 34 Hz in 0.3 s and is gone well before the roar, whose release is about
  // twice as long.
  m.add(Tone{.wave = Wave::Sine,
             .frequency = 130,
             .slideTo = 34,
             .slideTime = 0.3f,
             .volume = 0.9f,
             .envelope = {.attack = 0.002f, .release = 0.32f, .curved = true},
             .gate = 0.03f},
        0.0);
  // Starts 0.14 s late, once the first punch has passed, so that it is heard as debris and not as
  // part of the blast.
  m.add(Tone{.wave = Wave::Noise,
             .frequency = 2600,
             .slideTo = 1200,
             .seed = 0x233,
             .lowPass = 2500,
             .volume = 0.35f,
             .envelope = {.attack = 0.002f, .release = 0.2f, .curved = true},
             .gate = 0.02f},
        0.14);
  return master("enemyBang", std::move(m.samples()));
}

// The player's tank or the base destroyed: bigger and longer than an enemy's
// explosion, a double blast with a sinking, buzzing groan under it.
engine::SoundClip playerBang() {
  Mix m;
  // First blast. It slides for 1.2 s, more than twice as long as the roar in enemyBang, and its
  // low-pass closes further, to 220.
  m.add(Tone{.wave = Wave::Noise,
             .frequency = 10000,
             .slideTo = 500,
             .slideTime = 1.2f,
             .seed = 0x3c7,
             .lowPass = 7000,
             .lowPassTo = 220,
             .volume = 1.0f,
             .envelope = {.attack = 0.003f, .decay = 0.12f, .sustain = 0.85f, .release = 1.3f, .curved = true},
             .gate = 0.15f},
        0.0);
  // Second blast, 0.16 s after the first. It is quieter and starts lower, and its own seed keeps
  // it from repeating the first one's noise.
  m.add(Tone{.wave = Wave::Noise,
             .frequency = 7000,
             .slideTo = 350,
             .seed = 0x11f,
             .lowPass = 4500,
             .lowPassTo = 300,
             .volume = 0.8f,
             .envelope = {.attack = 0.003f, .release = 0.9f, .curved = true},
             .gate = 0.05f},
        0.16);
  // Each blast has its own sine thump; this one belongs to the first and is the louder and longer
  // of the two.
  m.add(Tone{.wave = Wave::Sine,
             .frequency = 100,
             .slideTo = 28,
             .slideTime = 0.5f,
             .volume = 1.0f,
             .envelope = {.attack = 0.002f, .release = 0.55f, .curved = true},
             .gate = 0.05f},
        0.0);
  // Shares the 0.16 start of the second noise burst. The two have to move together, or the second
  // blast falls apart.
  m.add(Tone{.wave = Wave::Sine,
             .frequency = 80,
             .slideTo = 30,
             .volume = 0.7f,
             .envelope = {.attack = 0.002f, .release = 0.4f, .curved = true},
             .gate = 0.03f},
        0.16);
  // The groan falls from 392 to 49 Hz, exactly three octaves, while the pulse narrows from 0.5 to
  // 0.1 and turns more nasal. At volume 0.3 it stays under the blasts.
  m.add(Tone{.wave = Wave::Pulse,
             .frequency = 392,
             .slideTo = 49,
             .slideTime = 1.1f,
             .duty = 0.5f,
             .dutyTo = 0.1f,
             .vibratoDepth = 0.4f,
             .vibratoRate = 9.0f,
             .lowPass = 2200,
             .lowPassTo = 350,
             .volume = 0.3f,
             .envelope = {.attack = 0.02f, .release = 0.9f},
             .gate = 0.35f},
        0.05);
  return master("playerBang", std::move(m.samples()));
}

}  // namespace

std::vector<engine::SoundClip> combatSounds() {
  std::vector<engine::SoundClip> clips;
  clips.push_back(shot());
  clips.push_back(enemyShot());
  clips.push_back(borderHit());
  clips.push_back(wallHit());
  clips.push_back(typeFourHit());
  clips.push_back(enemyBang());
  clips.push_back(playerBang());
  return clips;
}

}  // namespace art::sounds
