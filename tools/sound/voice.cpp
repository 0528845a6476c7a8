/*
 * Turns a text line of phones into sound and adds it to a buffer. The whole line is parsed first,
 * so a bad one returns false with the buffer unchanged. Then one loop runs per sample: it finds
 * the current segment, moves pitch and formants, and sends a saw pulse and noise through three
 * parallel band-pass filters. Oscillators, filters and levels keep their state across segments, so
 * phones blend into each other.
 */
#include "voice.h"

#include <cmath>
#include <sstream>
#include <string>

namespace synth {
namespace {

struct Phone {
  char symbol;
  double f1, f2, f3;
  float voiced;  // level of the pulse source
  float breath;  // aspiration through the formants
  float hiss;    // high fricative noise
  float burst;   // a short click at the segment's start
};

// Formants of an adult man's voice; the profile scales them.
constexpr Phone Phones[] = {
    {'a', 730, 1090, 2440, 1.0f, 0, 0, 0},  {'e', 530, 1840, 2480, 1.0f, 0, 0, 0},
    {'i', 270, 2290, 3010, 0.9f, 0, 0, 0},  {'o', 570, 840, 2410, 1.0f, 0, 0, 0},
    {'u', 300, 870, 2240, 0.85f, 0, 0, 0},  {'A', 660, 1720, 2410, 1.0f, 0, 0, 0},
    {'U', 640, 1190, 2390, 1.0f, 0, 0, 0},  {'r', 490, 1350, 1690, 0.7f, 0, 0, 0},
    {'y', 300, 2200, 2900, 0.6f, 0, 0, 0},  {'w', 300, 700, 2200, 0.6f, 0, 0, 0},
    {'m', 250, 1000, 2200, 0.45f, 0, 0, 0}, {'n', 250, 1500, 2500, 0.45f, 0, 0, 0},
    {'h', 0, 0, 0, 0.0f, 0.9f, 0, 0},       {'s', 0, 0, 0, 0.0f, 0, 0.5f, 0},
    {'t', 0, 0, 0, 0.0f, 0, 0.2f, 1.0f},    {'k', 0, 0, 0, 0.0f, 0.3f, 0, 0.9f},
    {'p', 0, 0, 0, 0.0f, 0.2f, 0, 0.8f},    {'-', 0, 0, 0, 0.0f, 0, 0, 0},
};

// Null for an unknown symbol, which makes Speak reject the line.
const Phone* FindPhone(char symbol) {
  for (const Phone& phone : Phones) {
    if (phone.symbol == symbol) return &phone;
  }
  return nullptr;
}

struct Segment {
  const Phone* phone;
  double seconds;
  double pitch;
};

}  // namespace

bool Speak(Sound& out, const VoiceProfile& profile, const char* line) {
  std::vector<Segment> segments;
  std::istringstream words(line);
  std::string word;
  while (words >> word) {
    char symbol = 0;
    double ms = 0, pitch = 0;
    std::istringstream fields(word);
    char colon1 = 0, colon2 = 0;
    if (!(fields >> symbol >> colon1 >> ms >> colon2 >> pitch) || colon1 != ':' || colon2 != ':') return false;
    const Phone* phone = FindPhone(symbol);
    // Positive lengths matter later, where the position in a segment is divided by its seconds.
    if (!phone || ms <= 0) return false;
    segments.push_back({phone, ms / 1000.0, pitch});
  }
  if (segments.empty()) return false;

  // The extra 60 ms let the filters and levels die away after the last phone: segments of 60, 110,
  // 170 and 70 ms give 470 ms.
  double total = 0.06;
  for (const Segment& s : segments) total += s.seconds;
  const size_t count = static_cast<size_t>(total * EffectRate);
  // Only ever grows the buffer, since the voice is added to what is already there.
  if (out.size() < count) out.resize(count, 0.0f);

  Oscillator source, sub, ring;
  Noise noise(0xBEEFu + static_cast<uint32_t>(profile.pitchHz));
  Biquad formant[3];
  Biquad hissFilter;
  hissFilter.HighPass(4500, 0.7, EffectRate);
  OnePole voicedLevel, breathLevel, hissLevel;
  voicedLevel.LowPass(60, EffectRate);
  breathLevel.LowPass(60, EffectRate);
  hissLevel.LowPass(90, EffectRate);
  double f[3] = {500, 1500, 2500};
  // The first vowel's formants, so the line does not glide in from nowhere.
  for (const Segment& s : segments) {
    // Any phone with formants counts, so a line opening with y at scale 1.2 starts from 300 * 1.2
    // = 360 Hz.
    if (s.phone->f1 > 0) {
      f[0] = s.phone->f1 * profile.formantScale;
      f[1] = s.phone->f2 * profile.formantScale;
      f[2] = s.phone->f3 * profile.formantScale;
      break;
    }
  }
  size_t index = 0;
  // Starting from its own target keeps the first segment's pitch level.
  double segmentStart = 0, previousPitch = segments[0].pitch;
  // Per-sample step of an exponential approach with a 22 ms time constant, about 63% of the way in
  // that time.
  const double glide = 1.0 - std::exp(-1.0 / (0.022 * EffectRate));
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / EffectRate;
    while (index < segments.size() && t >= segmentStart + segments[index].seconds) {
      previousPitch = segments[index].pitch;
      segmentStart += segments[index].seconds;
      ++index;
    }
    // Past the last segment the tail plays as a pause and holds the final pitch.
    const bool inside = index < segments.size();
    const Segment& seg = segments[inside ? index : segments.size() - 1];
    const Phone& phone = inside ? *seg.phone : *FindPhone('-');
    const double local = inside ? (t - segmentStart) / seg.seconds : 1.0;
    // Linear within the segment: from 1.0 to 1.25, halfway gives 1.125.
    const double pitchFactor = previousPitch + (seg.pitch - previousPitch) * local;
    // Phones without formants leave f alone, so an h breathes through the neighbouring vowel's
    // shape.
    if (phone.f1 > 0) {
      const double target[3] = {phone.f1, phone.f2, phone.f3};
      for (int k = 0; k < 3; ++k) f[k] += (target[k] * profile.formantScale - f[k]) * glide;
    }
    // Retuning every 64 samples saves work, and i = 0 sets the filters before their first use.
    if (i % 64 == 0) {
      const double bandwidths[3] = {90, 110, 160};
      for (int k = 0; k < 3; ++k) formant[k].BandPass(f[k], f[k] / (bandwidths[k] * profile.formantScale), EffectRate);
    }
    double hz = profile.pitchHz * pitchFactor;
    if (profile.vibrato > 0) hz *= std::pow(2.0, profile.vibrato / 12.0 * std::sin(2 * Pi * profile.vibratoRate * t));
    hz *= 1.0 + 0.004 * noise.White();
    // Rounding comes after vibrato and jitter, so it flattens them into 20 Hz steps: 112 Hz and
    // 123 Hz both become 120 Hz.
    if (profile.robot) hz = std::round(hz / 20.0) * 20.0;
    float pulse = source.Next(Wave::Saw, hz, EffectRate);
    if (profile.growl > 0) pulse += profile.growl * sub.Next(Wave::Pulse, hz * 0.5, EffectRate, 0.3f);
    // Smoothed levels avoid clicks where phones change.
    const float v = voicedLevel.Process(phone.voiced);
    const float b = breathLevel.Process(phone.breath + profile.breath * phone.voiced);
    const float h = hissLevel.Process(phone.hiss);
    const float excitation = pulse * v + noise.White() * b * 0.8f;
    float value =
        formant[0].Process(excitation) + 0.7f * formant[1].Process(excitation) + 0.35f * formant[2].Process(excitation);
    value += 0.4f * h * hissFilter.Process(noise.White());
    // The click covers a segment's first 12 ms and skips both formants and smoothing, which keeps
    // its onset sharp.
    if (inside && phone.burst > 0 && t - segmentStart < 0.012) value += phone.burst * 0.15f * noise.White();
    if (profile.robot) value *= 0.6f + 0.8f * ring.Next(Wave::Sine, 73.0, EffectRate);
    out[i] += value;
  }
  return true;
}

}  // namespace synth
