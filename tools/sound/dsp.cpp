/*
 * Generates, shapes, filters and measures sound samples. Oscillators and filters advance their
 * state with each sample, so independent streams need their own objects, fed in order; the
 * envelope depends on time alone. Filter coefficients are set apart from the running history, so a
 * cutoff can move while samples flow. The limiter and the loudness tamer rewrite whole buffers in
 * place.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

// Smooths a discontinuity of a phase t in [0, 1) at increment dt.
double PolyBlep(double t, double dt) {
  // The correction climbs from -1 at t = 0 to 0 at t = dt, and from 0 to 1 over the last dt before
  // the wrap; with dt = 0.1, t = 0.05 gives -0.25 and t = 0.95 gives 0.25.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Oscillator::Next(Wave wave, double freq, double sampleRate, float duty) {
  const double dt = freq / sampleRate;
  const double t = phase_;
  double value = 0.0;
  switch (wave) {
    case Wave::Sine:
      value = std::sin(2.0 * Pi * t);
      break;
    case Wave::Triangle:
      value = t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
      break;
    case Wave::Saw:
      // The saw falls from 1 to -1 at the wrap; with the correction subtracted, both sides meet at
      // 0.
      value = 2.0 * t - 1.0 - PolyBlep(t, dt);
      break;
    case Wave::Pulse: {
      value = t < duty ? 1.0 : -1.0;
      value += PolyBlep(t, dt);
      // t2 is the phase since the falling edge at duty, wrapped so that the same correction fits
      // there with the opposite sign.
      double t2 = t - duty;
      if (t2 < 0.0) t2 += 1.0;
      value -= PolyBlep(t2, dt);
      break;
    }
    case Wave::Noise:
      // Sample-and-hold noise at the oscillator's rate: pitched noise.
      if (t + dt >= 1.0 || dt >= 1.0) held_ = noise_.White();
      value = held_;
      break;
  }
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return static_cast<float>(value);
}

float Envelope::Level(double t, double hold) const {
  if (t < 0.0) return 0.0f;
  auto held = [this](double s) -> double {
    if (s < attack) return attack > 0.0f ? s / attack : 1.0;
    s -= attack;
    if (s < decay) return 1.0 - (1.0 - sustain) * (s / decay);
    return sustain;
  };
  if (t < hold) return static_cast<float>(held(t));
  const double r = t - hold;
  if (r >= release) return 0.0f;
  // Release fades from the level reached at hold: with attack 0.1 and hold 0.05 it starts at 0.5,
  // not at sustain.
  return static_cast<float>(held(hold) * (1.0 - r / release));
}

void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Biquad::LowPass(double freq, double q, double sampleRate) {
  // The cap at 0.45 of the sample rate keeps w below Pi, where sin(w) and with it alpha would
  // reach zero.
  const double w = 2.0 * Pi * std::fmin(freq, sampleRate * 0.45) / sampleRate;
  const double alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
  Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::HighPass(double freq, double q, double sampleRate) {
  const double w = 2.0 * Pi * std::fmin(freq, sampleRate * 0.45) / sampleRate;
  const double alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
  Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::BandPass(double freq, double q, double sampleRate) {
  const double w = 2.0 * Pi * std::fmin(freq, sampleRate * 0.45) / sampleRate;
  const double alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
  Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::Process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // Older history moves first, or x2_ would receive the new sample.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

void OnePole::LowPass(double freq, double sampleRate) {
  a_ = static_cast<float>(1.0 - std::exp(-2.0 * Pi * freq / sampleRate));
}

double NoteHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::fmax(peak, std::fabs(s));
  return peak;
}

float Rms(const std::vector<float>& samples) {
  if (samples.empty()) return 0.0f;
  double sum = 0.0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float LoudestRms(const std::vector<float>& samples, size_t window) {
  if (samples.empty() || window == 0) return 0.0f;
  if (samples.size() <= window) return Rms(samples);
  double sum = 0.0, loudest = 0.0;
  for (size_t i = 0; i < samples.size(); ++i) {
    sum += static_cast<double>(samples[i]) * samples[i];
    // The oldest sample leaves as a new one enters, so one pass is enough whatever the window.
    if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
    if (i + 1 >= window) loudest = std::fmax(loudest, sum);
  }
  return static_cast<float>(std::sqrt(std::fmax(0.0, loudest) / static_cast<double>(window)));
}

float SoftLimit(float sample, float ceiling) {
  const float knee = ceiling * 2.0f / 3.0f;
  const float a = std::fabs(sample);
  if (a <= knee) return sample;
  // tanh has slope 1 at zero, so the curve leaves the knee without a corner: with ceiling 0.9 the
  // knee is 0.6, and a sample of 0.9 becomes about 0.83.
  return std::copysign(knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee)), sample);
}

void SoftLimit(std::vector<float>& samples, float ceiling) {
  for (float& s : samples) s = SoftLimit(s, ceiling);
}

void TameLoudMoments(std::vector<float>& left, std::vector<float>& right, size_t window, float ratio) {
  const size_t n = std::min(left.size(), right.size());
  if (n == 0 || window == 0) return;
  double total = 0.0;
  for (size_t i = 0; i < n; ++i)
    total += static_cast<double>(left[i]) * left[i] + static_cast<double>(right[i]) * right[i];
  const double limit = ratio * std::sqrt(total / (2.0 * static_cast<double>(n)));
  if (limit <= 0.0) return;
  // blocks rounds up so that a partial last hop gets a gain too: n = 10 and hop = 4 give 3.
  const size_t hop = std::max<size_t>(1, window / 4), blocks = (n + hop - 1) / hop;
  std::vector<float> gain(blocks, 1.0f);
  for (size_t start = 0; start < n; start += hop) {
    const size_t end = std::min(n, start + window);
    double sum = 0.0;
    for (size_t i = start; i < end; ++i)
      sum += static_cast<double>(left[i]) * left[i] + static_cast<double>(right[i]) * right[i];
    const double rms = std::sqrt(sum / (2.0 * static_cast<double>(end - start)));
    if (rms <= limit) continue;
    const float g = static_cast<float>(limit / rms);
    // Overlapping windows share blocks, and each block keeps the lowest gain asked of it.
    for (size_t b = start / hop; b < blocks && b * hop < end; ++b) gain[b] = std::fmin(gain[b], g);
  }
  for (size_t i = 0; i < n; ++i) {
    const size_t b = i / hop;
    const float t = static_cast<float>(i % hop) / static_cast<float>(hop);
    // Gains belong to block starts: halfway between 1.0 and 0.5 a sample gets 0.75. The last block
    // has no successor to ease toward, so its gain holds.
    const float g = b + 1 < blocks ? gain[b] + (gain[b + 1] - gain[b]) * t : gain[b];
    left[i] *= g;
    right[i] *= g;
  }
}

}  // namespace synth
