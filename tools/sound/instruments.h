// The instruments of our band, shared by the music and the jingles among the
// effects: one note of an instrument, or one drum hit, added into a buffer.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "dsp.h"

namespace synth {

struct Instrument {
  Wave wave = Wave::Pulse;
  float duty = 0.5f;
  int unison = 1;       // detuned copies (a fuller saw or pulse)
  float detune = 0.0f;  // cents between the outermost copies
  Envelope envelope;
  float cutoff = 0.0f;       // low-pass in Hz, 0 = open
  float cutoffSweep = 0.0f;  // Hz added at the note's start, falling away
  float sweepTime = 0.2f;
  float resonance = 0.707f;
  float vibrato = 0.0f;  // depth in semitones
  float vibratoRate = 5.5f;
  float vibratoDelay = 0.15f;
  float fmRatio = 0.0f;  // with fmIndex > 0: a sine carrier with a sine modulator
  float fmIndex = 0.0f;
  float fmDecay = 0.5f;
  float slide = 0.0f;  // semitones the note starts below (negative: above) its pitch
  float slideTime = 0.04f;
  float gain = 0.3f;
  float pan = 0.0f;   // -1 left .. 1 right
  float echo = 0.0f;  // share sent to the echo
};

// Adds one note (MIDI number, held for hold seconds) into out from sample start.
void RenderNote(const Instrument& instrument, double note, double hold, float velocity, double sampleRate,
                std::vector<float>& out, size_t start);

// Drum kinds: k kick, s snare, h closed hat, o open hat, c crash, t low tom,
// T high tom, p clap, r rim.
bool IsDrum(char kind);
void RenderDrum(char kind, float velocity, double sampleRate, std::vector<float>& out, size_t start);

// Sets one named parameter ("duty", "a", "cutoff", ...); false when unknown.
bool SetInstrumentParameter(Instrument& instrument, const std::string& name, float value);
bool ParseWave(const std::string& name, Instrument& instrument);

}  // namespace synth
