/*
 * Mixes short gestures into one buffer, each added at its own start time, so they can overlap and
 * be called in any order. Sweeps and noise are synthesised here under a common amplitude curve,
 * while runs and chords pass their notes to RenderNote. Finish belongs after the last gesture,
 * because it rescales the whole buffer and fades its end.
 */
#include "effect_kit.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

// Rounds to the nearest sample: 0.035 s is 771.75 samples and becomes 772. Times must not be
// negative, as the result is unsigned.
size_t At(double t) { return static_cast<size_t>(std::lround(t * EffectRate)); }

void Grow(Sound& out, size_t end) {
  if (out.size() < end) out.resize(end, 0.0f);
}

// The decay is counted from the end of the attack, so the peak is reached in full before the level
// falls. The last 10 ms ramp linearly to zero to avoid a click, even when decay is off.
float Shape(double t, double length, double decay, double attack) {
  double level = t < attack ? t / attack : 1.0;
  if (decay > 0.0) level *= std::exp(-(t - attack > 0 ? t - attack : 0) / decay);
  const double tail = length - t;
  if (tail < 0.01) level *= tail / 0.01;
  return static_cast<float>(level);
}

}  // namespace

void Sweep(Sound& out, double t0, double length, double f0, double f1, Wave wave, float gain, double decay, float duty,
           double attack) {
  const size_t start = At(t0), count = At(length);
  Grow(out, start + count);
  Oscillator osc;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / EffectRate;
    // Equal times give equal musical intervals: 220 to 880 Hz passes 440 halfway. Both ends must
    // be above zero for the ratio to work.
    const double hz = f0 * std::pow(f1 / f0, t / length);
    out[start + i] += gain * osc.Next(wave, hz, EffectRate, duty) * Shape(t, length, decay, attack);
  }
}

void NoiseBurst(Sound& out, double t0, double length, double lpFrom, double lpTo, float gain, double decay,
                uint32_t seed) {
  const size_t start = At(t0), count = At(length);
  Grow(out, start + count);
  // The seed fixes the noise, so layers with different seeds do not repeat each other and a rerun
  // gives the same samples.
  Noise noise(seed * 2654435761u + 17u);
  Biquad filter;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / EffectRate;
    // Retuning costs several library calls, so it happens every 16 samples; i = 0 is included,
    // which sets the filter before its first sample.
    if (i % 16 == 0) filter.LowPass(lpFrom * std::pow(lpTo / lpFrom, t / length), 0.9, EffectRate);
    out[start + i] += gain * filter.Process(noise.White()) * Shape(t, length, decay, 0.002);
  }
}

void BandNoise(Sound& out, double t0, double length, double centre, double q, float gain, double decay, uint32_t seed) {
  const size_t start = At(t0), count = At(length);
  Grow(out, start + count);
  Noise noise(seed * 2246822519u + 3u);
  Biquad filter;
  filter.BandPass(centre, q, EffectRate);
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / EffectRate;
    out[start + i] += gain * 2.0f * filter.Process(noise.White()) * Shape(t, length, decay, 0.002);
  }
}

double Run(Sound& out, const Instrument& instrument, double t0, std::initializer_list<Step> steps, float velocity) {
  double t = t0;
  for (const Step& step : steps) {
    if (step.note >= 0) {
      // A hold longer than the step lets the note ring over the next ones, since only length moves
      // the clock. The returned time therefore can come before the sound has died away.
      RenderNote(instrument, step.note, step.hold > 0 ? step.hold : step.length, velocity, EffectRate, out, At(t));
    }
    t += step.length;
  }
  return t;
}

void Chord(Sound& out, const Instrument& instrument, double t0, double hold, std::initializer_list<double> notes,
           float velocity) {
  // The notes are summed without scaling, so a fuller chord is also louder.
  for (double note : notes) RenderNote(instrument, note, hold, velocity, EffectRate, out, At(t0));
}

void Finish(Sound& out, float loudness) {
  // Brought to its loudness over its loudest 50 ms; a sound whose peaks would
  // pass the ceiling has them bent under it, and is raised again for what
  // the bending took.
  const size_t window = static_cast<size_t>(EffectRate / 20);
  for (int pass = 0; pass < 4; ++pass) {
    const float current = LoudestRms(out, window);
    // Silence cannot be scaled up to a loudness, and this also avoids dividing by zero.
    if (current <= 0.0f) break;
    const float scale = loudness / current;
    if (std::fabs(scale - 1.0f) < 0.02f) break;
    for (float& s : out) s = SoftLimit(s * scale, EffectCeiling);
  }
  const size_t fade = std::min(out.size(), static_cast<size_t>(EffectRate * 0.004));
  // Counts back from the end: the last sample is multiplied by 0, and about 88 samples (4 ms) lead
  // down to it.
  for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace synth
