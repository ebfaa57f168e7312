/*
 * Builds the background loop and the sound effects as mono float samples at kRate. A sound starts
 * as a Mix of fixed length; Add lays in voices, which are functions of the seconds since their own
 * start, and Master then sets the final level before the buffer is moved out to the caller. The
 * music layers share one wrapping Mix and take their timing from kBeat, and the bass and plucked
 * chords also share kChords, so they stay in harmony. Noise and filter voices carry state from
 * sample to sample, so they need evaluating once per sample in time order.
 */
#include "tools/gensounds/Tracks.h"

#include <cmath>
#include <memory>

#include "tools/gensounds/Synth.h"

namespace gensounds {
namespace {

constexpr double kBeat = 0.5;  // 120 beats a minute
// Must equal the number of rows in Melody, which loops over its own table while the other layers
// loop to kBars. A multiple of four lets the chord cycle finish at the loop's seam.
constexpr int kBars = 12;

struct Note {
  double beat;  // from the start of the bar
  // In beats, like the start; multiplied by kBeat to get seconds.
  double length;
  int midi;
};

// A soft mallet: the fundamental with a quickly fading octave and twelfth, and a touch of vibrato.
float Bell(double t, double hz, double length) {
  // The vibrato depth grows from zero to full over the first quarter second, so the strike begins
  // on pitch.
  const double vibrato = 1.0 + 0.003 * std::sin(2.0 * kPi * 5.0 * t) * std::min(1.0, t * 4.0);
  const double p = 2.0 * kPi * hz * vibrato * t;
  const double body =
      std::sin(p) + 0.35 * std::sin(2.0 * p) * std::exp(-t * 9.0) + 0.12 * std::sin(3.0 * p) * std::exp(-t * 14.0);
  return static_cast<float>(body) * Envelope(t, 0.006, 2.2, length);
}

float Bass(double t, double hz, double length) {
  const double p = 2.0 * kPi * hz * t;
  // The partials sum to at most 1.33, so tanh sees at most about 1.73 and the tone stays below
  // 0.94 before the envelope.
  const double tone = std::sin(p) + 0.25 * std::sin(2.0 * p) + 0.08 * std::sin(3.0 * p);
  return static_cast<float>(std::tanh(tone * 1.3)) * Envelope(t, 0.008, 3.0, length);
}

void Melody(Mix& mix) {
  // Phrase A, its answer B, then A again with an ending that leads back to the top of the loop.
  const std::vector<std::vector<Note>> bars = {
      {{0, .5, 67}, {.5, .5, 72}, {1, .5, 76}, {1.5, 1, 79}, {2.5, .5, 76}, {3, 1, 72}},
      {{0, .5, 74}, {.5, .5, 79}, {1, 1, 83}, {2, .5, 81}, {2.5, .5, 79}, {3, 1, 74}},
      {{0, .5, 76}, {.5, .5, 81}, {1, 1, 84}, {2, .5, 83}, {2.5, .5, 81}, {3, 1, 76}},
      {{0, .5, 77}, {.5, .5, 81}, {1, .5, 84}, {1.5, .5, 81}, {2, 2, 79}},
      {{0, 1, 76}, {1, .5, 74}, {1.5, .5, 76}, {2, 1, 79}, {3, 1, 76}},
      {{0, 1, 74}, {1, .5, 71}, {1.5, .5, 74}, {2, 1.5, 79}, {3.5, .5, 77}},
      {{0, 1, 76}, {1, .5, 72}, {1.5, .5, 76}, {2, 1, 81}, {3, .5, 79}, {3.5, .5, 77}},
      {{0, .5, 76}, {.5, .5, 77}, {1, .5, 81}, {1.5, .5, 84}, {2, 1, 83}, {3, 1, 79}},
      {{0, .5, 67}, {.5, .5, 72}, {1, .5, 76}, {1.5, 1, 79}, {2.5, .5, 76}, {3, 1, 72}},
      {{0, .5, 74}, {.5, .5, 79}, {1, 1, 83}, {2, .5, 81}, {2.5, .5, 79}, {3, 1, 74}},
      {{0, .5, 76}, {.5, .5, 81}, {1, 1, 84}, {2, .5, 83}, {2.5, .5, 81}, {3, 1, 76}},
      {{0, .5, 77}, {.5, .5, 81}, {1, 1, 84}, {2, .5, 86}, {2.5, .5, 84}, {3, .5, 83}, {3.5, .5, 79}},
  };
  for (size_t bar = 0; bar < bars.size(); ++bar)
    for (const Note& n : bars[bar]) {
      const double hz = MidiToHz(n.midi);
      const double ring = n.length * kBeat + 0.35;  // let the mallet ring past the note
      // The last note starts at (11 * 4 + 3.5) * 0.5 = 23.75 s and rings 0.6 s, so its final 0.35
      // s lands at the start of the 24 s loop.
      mix.Add((static_cast<double>(bar) * 4 + n.beat) * kBeat, ring,
              [hz, ring](double t) { return 0.22f * Bell(t, hz, ring); });
    }
}

// Chord of each bar: root (bass octave) and the triad above middle C.
struct Chord {
  int root;
  int triad[3];
};
// The triads are inverted to stay within notes 59 to 69, so no voice moves more than two semitones
// between chords, including from the last back to the first.
const Chord kChords[4] = {{48, {60, 64, 67}}, {43, {59, 62, 67}}, {45, {60, 64, 69}}, {41, {60, 65, 69}}};

void BassLine(Mix& mix) {
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = kChords[bar % 4];
    const struct {
      double beat, length;
      // Root, root, fifth (+7), octave (+12): 48, 48, 55, 60 in the first bar.
      int note;
    } steps[] = {{0, .9, c.root}, {1.5, .4, c.root}, {2, .9, c.root + 7}, {3, .9, c.root + 12}};
    for (const auto& s : steps) {
      const double hz = MidiToHz(s.note);
      const double len = s.length * kBeat;
      mix.Add((bar * 4 + s.beat) * kBeat, len, [hz, len](double t) { return 0.30f * Bass(t, hz, len); });
    }
  }
}

void Chords(Mix& mix) {
  uint32_t seed = 7;
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = kChords[bar % 4];
    for (double beat : {0.5, 1.5, 2.5, 3.5}) {
      for (int i = 0; i < 3; ++i) {
        // Held by shared_ptr so that copying the voice doesn't copy the samples. The seed advances
        // per string, giving each pluck its own noise yet the same result on every run.
        auto string = std::make_shared<std::vector<float>>(Pluck(MidiToHz(c.triad[i]), 0.45, 0.05f, ++seed));
        // A strum: each string a few milliseconds after the one below it.
        mix.Add((bar * 4 + beat) * kBeat + i * 0.006, 0.45, [string](double t) {
          const auto at = static_cast<size_t>(t * kRate);
          return at < string->size() ? 0.07f * (*string)[at] * Envelope(t, 0.001, 4.0, 0.45) : 0.0f;
        });
      }
    }
  }
}

void Drums(Mix& mix) {
  // One generator serves all the hits, so each draws a different stretch of noise. Reordering or
  // adding hits changes the noise of those after them.
  auto noise = std::make_shared<Noise>(99);
  for (int bar = 0; bar < kBars; ++bar) {
    for (int beat = 0; beat < 4; ++beat) {
      const double at = (bar * 4 + beat) * kBeat;
      if (beat % 2 == 0) {
        // Kick: a short falling sine.
        mix.Add(at, 0.25, [](double t) {
          // Phase is the integral of the frequency 50 + 110 * exp(-22t), hence the division by 22:
          // the pitch falls from 160 Hz towards 50 Hz.
          const double phase = 2.0 * kPi * (50.0 * t + (110.0 / 22.0) * (1.0 - std::exp(-t * 22.0)));
          return 0.42f * static_cast<float>(std::sin(phase)) * Envelope(t, 0.002, 16.0, 0.25);
        });
      } else {
        // A soft snare: band-passed noise and a little body.
        auto filter = std::make_shared<Filter>();
        mix.Add(at, 0.22, [noise, filter](double t) {
          const float n = filter->BandPass(noise->Next(), 1800.0, 0.9);
          const float body = static_cast<float>(std::sin(2.0 * kPi * 190.0 * t)) * Envelope(t, 0.001, 30.0, 0.22);
          return 0.12f * (n * Envelope(t, 0.001, 18.0, 0.22) + 0.6f * body);
        });
      }
      for (double half : {0.0, 0.5}) {
        // A fresh filter per hit keeps the tail of one from leaking into the next.
        auto filter = std::make_shared<Filter>();
        // The off-beat tick is the louder one.
        const float gain = half > 0.0 ? 0.03f : 0.018f;
        mix.Add(at + half * kBeat, 0.06, [noise, filter, gain](double t) {
          return gain * filter->HighPass(noise->Next(), 7000.0, 0.8) * Envelope(t, 0.0005, 70.0, 0.06);
        });
      }
    }
  }
}

}  // namespace

std::vector<float> BackgroundMusic() {
  Mix mix(kBars * 4 * kBeat, true);
  Melody(mix);
  BassLine(mix);
  Chords(mix);
  Drums(mix);
  // Has to follow all the layers, since it scales by the loudest sample of the sum. The gains
  // inside the voices set the balance between layers, not the final peak.
  mix.Master(0.55f);  // background level: effects play over it
  // Samples() returns a reference, so without the move the whole buffer would be copied.
  return std::move(mix.Samples());
}

std::vector<float> Click() {
  Mix mix(0.09, false);
  mix.Add(0.0, 0.09, [](double t) {
    // Same falling sine as the kick, from 900 Hz towards 420 Hz; after 20 ms it is near 615 Hz.
    const double phase = 2.0 * kPi * (420.0 * t + (480.0 / 45.0) * (1.0 - std::exp(-t * 45.0)));
    return static_cast<float>(std::sin(phase)) * Envelope(t, 0.001, 55.0, 0.09);
  });
  mix.Master(0.6f);
  return std::move(mix.Samples());
}

std::vector<float> CollectGold() {
  Mix mix(0.75, false);
  // Struck-metal partials (inharmonic) for a coin, the classic two notes a fourth apart.
  auto coin = [](double hz, double decay, double length) {
    // Captures by value because the voice outlives this call's parameters.
    return [hz, decay, length](double t) {
      const double p = 2.0 * kPi * hz * t;
      const double v =
          std::sin(p) + 0.4 * std::sin(2.76 * p) * std::exp(-t * 12.0) + 0.2 * std::sin(5.40 * p) * std::exp(-t * 20.0);
      return 0.5f * static_cast<float>(v) * Envelope(t, 0.001, decay, length);
    };
  };
  mix.Add(0.0, 0.12, coin(MidiToHz(83), 18.0, 0.12));  // B5
  // Starts 40 ms before the first note ends, so the two overlap, and finishes at 0.70 s, inside
  // the 0.75 s buffer, which doesn't wrap.
  mix.Add(0.08, 0.62, coin(MidiToHz(88), 6.0, 0.62));  // E6
  mix.Add(0.16, 0.45, [](double t) {                   // shimmer
    return 0.12f * static_cast<float>(std::sin(2.0 * kPi * MidiToHz(95) * t)) * Envelope(t, 0.002, 9.0, 0.45);
  });
  mix.Master(0.7f);
  return std::move(mix.Samples());
}

std::vector<float> OpenChest() {
  Mix mix(1.1, false);
  auto noise = std::make_shared<Noise>(31);
  auto filter = std::make_shared<Filter>();
  mix.Add(0.0, 0.34, [noise, filter](double t) {  // whoosh: noise through a rising band
    // Rises by equal ratios, not equal steps: 400 Hz at the start, about 1058 Hz halfway, 2800 Hz
    // at the end.
    const double cutoff = 400.0 * std::pow(7.0, t / 0.34);
    // Zero at both ends and squared below, so the whoosh fades in and out without needing
    // Envelope.
    const float swell = static_cast<float>(std::sin(kPi * t / 0.34));
    return 0.55f * filter->BandPass(noise->Next(), cutoff, 1.6) * swell * swell;
  });
  mix.Add(0.28, 0.16, [](double t) {  // the lid pops
    // Falls from 340 Hz towards 120 Hz.
    const double phase = 2.0 * kPi * (120.0 * t + (220.0 / 35.0) * (1.0 - std::exp(-t * 35.0)));
    return 0.7f * static_cast<float>(std::sin(phase)) * Envelope(t, 0.001, 28.0, 0.16);
  });
  const int arpeggio[] = {84, 88, 91, 96};  // C6 E6 G6 C7
  for (int i = 0; i < 4; ++i) {
    const double hz = MidiToHz(arpeggio[i]);
    // The last note starts at 0.57 s and ends at 1.07 s, just inside the 1.1 s buffer; a longer
    // arpeggio needs a longer Mix.
    mix.Add(0.36 + i * 0.07, 0.5, [hz](double t) {
      const double p = 2.0 * kPi * hz * t;
      return 0.22f * static_cast<float>(std::sin(p) + 0.2 * std::sin(2.0 * p)) * Envelope(t, 0.002, 7.0, 0.5);
    });
  }
  mix.Master(0.7f);
  return std::move(mix.Samples());
}

}  // namespace gensounds
