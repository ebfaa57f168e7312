/*
 * Turns functions of time into mono sample buffers. Callers add voices to a Mix, which calls each
 * one sample by sample and sums the results, then call Master once at the end, because its tanh
 * works on the finished sum. Noise and Filter keep state between calls, so a voice built on them
 * depends on being called in time order. Envelope and MidiToHz hold no state.
 */
#include "tools/gensounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace gensounds {

double MidiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void Mix::Add(double start, double length, const std::function<float(double)>& voice) {
  const auto n = static_cast<long>(samples_.size());
  const long first = std::lround(start * kRate);
  const long count = std::lround(length * kRate);
  for (long i = 0; i < count; ++i) {
    long at = first + i;
    if (at >= n) {
      if (!wrap_) break;
      at %= n;
    }
    // The voice runs once per sample with t rising from 0, the order that filters and noise need.
    // Without wrap the calls stop at the buffer's end.
    samples_[static_cast<size_t>(at)] += voice(static_cast<double>(i) / kRate);
  }
}

void Mix::Master(float peak) {
  float loudest = 0.0f;
  for (float& s : samples_) {
    s = std::tanh(s * 1.2f);
    loudest = std::max(loudest, std::fabs(s));
  }
  // A silent buffer stays as it is, which avoids dividing by zero.
  if (loudest <= 0.0f) return;
  const float k = peak / loudest;
  for (float& s : samples_) s *= k;
}

float Noise::Next() {
  state_ = state_ * 1664525u + 1013904223u;
  // The top 24 bits divided by 2^23 give 0 to just under 2, shifted down to -1..1.
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void Filter::Step(float in, double cutoffHz, double q) {
  // Capping the cutoff at 44100 / 6 = 7350 Hz keeps f at or below 2 sin(30°) = 1, so the feedback
  // stays stable.
  const double f = 2.0 * std::sin(kPi * std::min(cutoffHz, kRate / 6.0) / kRate);
  const double damp = 1.0 / std::max(q, 0.5);
  low_ += static_cast<float>(f) * band_;
  high_ = in - low_ - static_cast<float>(damp) * band_;
  band_ += static_cast<float>(f) * high_;
}
float Filter::LowPass(float in, double c, double q) {
  Step(in, c, q);
  return low_;
}
float Filter::BandPass(float in, double c, double q) {
  Step(in, c, q);
  return band_;
}
float Filter::HighPass(float in, double c, double q) {
  Step(in, c, q);
  return high_;
}

float Envelope(double t, double attack, double decayRate, double length) {
  if (t < 0.0 || t >= length) return 0.0f;
  // With a zero attack the division is never reached.
  double e = t < attack ? t / attack : std::exp(-(t - attack) * decayRate);
  const double release = 0.012;
  if (t > length - release) e *= (length - t) / release;
  return static_cast<float>(e);
}

std::vector<float> Pluck(double hz, double seconds, float brightness, uint32_t seed) {
  // The ring's length sets the pitch: 440 Hz gives 100 samples.
  const auto period = static_cast<size_t>(std::max(2.0, kRate / hz));
  std::vector<float> ring(period);
  Noise noise(seed);
  for (float& s : ring) s = noise.Next();
  // A softened excitation: raw noise makes every pluck start with a hiss.
  for (int pass = 0; pass < 4; ++pass) {
    std::vector<float> smooth(period);
    for (size_t i = 0; i < period; ++i)
      smooth[i] = 0.25f * ring[(i + period - 1) % period] + 0.5f * ring[i] + 0.25f * ring[(i + 1) % period];
    ring.swap(smooth);
  }
  float loudest = 0.0f;
  for (float s : ring) loudest = std::max(loudest, std::fabs(s));
  if (loudest > 0.0f)
    for (float& s : ring) s /= loudest;
  std::vector<float> out(static_cast<size_t>(seconds * kRate));
  size_t at = 0;
  for (float& s : out) {
    const size_t next = (at + 1) % period;
    s = ring[at];
    // Averaging neighbours is the string's damping; `brightness` keeps more of the highs.
    ring[at] = (brightness * ring[at] + (1.0f - brightness) * 0.5f * (ring[at] + ring[next])) * 0.996f;
    at = next;
  }
  return out;
}

}  // namespace gensounds
