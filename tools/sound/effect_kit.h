// Small gestures the effects are built from: sweeps, noise bursts, note runs.
#pragma once
#include <initializer_list>
#include <vector>

#include "dsp.h"
#include "instruments.h"

namespace synth {

using Sound = std::vector<float>;
constexpr double EffectRate = 22050.0;

// A tone gliding exponentially from f0 to f1 Hz, with an attack and an
// exponential decay (decay <= 0: held level, short fade at the end).
void Sweep(Sound& out, double t0, double length, double f0, double f1, Wave wave, float gain, double decay = 0.0,
           float duty = 0.5f, double attack = 0.003);
// Noise through a low-pass that moves from lpFrom to lpTo Hz.
void NoiseBurst(Sound& out, double t0, double length, double lpFrom, double lpTo, float gain, double decay,
                uint32_t seed = 1);
// Noise through a band-pass (hiss, breath, sizzle).
void BandNoise(Sound& out, double t0, double length, double centre, double q, float gain, double decay,
               uint32_t seed = 2);

struct Step {
  double note;      // MIDI number; < 0 is a rest
  double length;    // seconds from this note's start to the next
  double hold = 0;  // seconds the note is held (0: the step's length)
};
// Plays the steps one after another from t0; returns the time after the last.
double Run(Sound& out, const Instrument& instrument, double t0, std::initializer_list<Step> steps,
           float velocity = 1.0f);
void Chord(Sound& out, const Instrument& instrument, double t0, double hold, std::initializer_list<double> notes,
           float velocity = 1.0f);

// Every effect's peaks stay 1.4 dB under full scale.
constexpr float EffectCeiling = 0.85f;
// Brings the sound to the given loudness (linear RMS of its loudest 50 ms),
// its peaks under EffectCeiling, and fades the last few milliseconds.
void Finish(Sound& out, float loudness);

}  // namespace synth
