// Building blocks of our synthesizer: oscillators, envelopes, filters and a
// deterministic noise source. Everything is plain arithmetic on floats, so
// the same build renders the same samples every time.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

constexpr double Pi = 3.14159265358979323846;

// xorshift32: noise that is the same on every run.
class Noise {
 public:
  explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [-1, 1).
  float White() { return static_cast<float>(Next() >> 8) / 8388608.0f - 1.0f; }
  // Uniform in [0, 1).
  float Unit() { return static_cast<float>(Next() >> 8) / 16777216.0f; }

 private:
  uint32_t state_;
};

enum class Wave { Sine, Triangle, Saw, Pulse, Noise };

// A phase-accumulating oscillator with band-limited edges for saw and pulse.
class Oscillator {
 public:
  // freq in Hz; returns one sample in [-1, 1].
  float Next(Wave wave, double freq, double sampleRate, float duty = 0.5f);
  void Reset(double phase = 0.0) { phase_ = phase; }

 private:
  double phase_ = 0.0;
  Noise noise_{0x1234567u};
  float held_ = 0.0f;
};

// Attack, decay, sustain, release in seconds; the note is held for hold seconds.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.1f;
  float Level(double t, double hold) const;
  double Length(double hold) const { return hold + release; }
};

// Robert Bristow-Johnson's biquads.
class Biquad {
 public:
  void LowPass(double freq, double q, double sampleRate);
  void HighPass(double freq, double q, double sampleRate);
  void BandPass(double freq, double q, double sampleRate);  // 0 dB peak
  float Process(float x);

 private:
  void Set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class OnePole {
 public:
  void LowPass(double freq, double sampleRate);
  float Process(float x) {
    y_ += a_ * (x - y_);
    return y_;
  }

 private:
  float a_ = 1.0f;
  float y_ = 0.0f;
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double note);

// Peak and RMS of a buffer, in linear units.
float Peak(const std::vector<float>& samples);
float Rms(const std::vector<float>& samples);
// The RMS of the loudest stretch of `window` samples: how loud a short sound
// is heard, whatever silence surrounds it.
float LoudestRms(const std::vector<float>& samples, size_t window);

// Lowers the stretches whose RMS over `window` samples (both channels) is
// more than `ratio` times the RMS of the whole, to that ratio, with the gain
// eased between neighbouring stretches.
void TameLoudMoments(std::vector<float>& left, std::vector<float>& right, size_t window, float ratio);

// A soft limiter: samples pass unchanged up to two thirds of the ceiling and
// bend smoothly toward the ceiling above, never reaching it.
float SoftLimit(float sample, float ceiling);
void SoftLimit(std::vector<float>& samples, float ceiling);

}  // namespace synth
