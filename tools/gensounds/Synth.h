#pragma once
// Small building blocks for synthesising the game's sounds: a mix buffer that can wrap note tails
// around (for seamless loops), tone voices, noise and a state-variable filter. Deterministic: the
// noise comes from a fixed-seed generator, so every run writes the same files.
#include <cstdint>
#include <functional>
#include <vector>

namespace gensounds {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

double MidiToHz(int note);

// A mono buffer. Add() mixes a voice in at `start` seconds; with `wrap` the part past the end is
// added at the beginning, so a looping track has no gap or click at its seam.
class Mix {
 public:
  Mix(double seconds, bool wrap) : samples_(static_cast<size_t>(seconds * kRate), 0.0f), wrap_(wrap) {}
  // `voice(t)` for t from 0 to `length` seconds after the start.
  void Add(double start, double length, const std::function<float(double t)>& voice);
  // Soft saturation, then scaled so the loudest sample is `peak`.
  void Master(float peak);
  std::vector<float>& Samples() { return samples_; }

 private:
  std::vector<float> samples_;
  bool wrap_;
};

// Deterministic white noise in -1..1.
class Noise {
 public:
  explicit Noise(uint32_t seed = 0x5EED1234u) : state_(seed) {}
  float Next();

 private:
  uint32_t state_;
};

// Chamberlin state-variable filter; cutoff may change every sample.
class Filter {
 public:
  float LowPass(float in, double cutoffHz, double q = 0.7);
  float BandPass(float in, double cutoffHz, double q = 0.7);
  float HighPass(float in, double cutoffHz, double q = 0.7);

 private:
  void Step(float in, double cutoffHz, double q);
  float low_ = 0, band_ = 0, high_ = 0;
};

// Attack then exponential decay (per second), with a short release at `length` to avoid clicks.
float Envelope(double t, double attack, double decayRate, double length);

// A plucked string (Karplus-Strong) rendered ahead of time.
std::vector<float> Pluck(double hz, double seconds, float brightness, uint32_t seed);

}  // namespace gensounds
