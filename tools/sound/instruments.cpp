/*
 * Renders notes and drum hits by adding them to a caller's buffer, and fills in instruments from
 * named settings. For each sample of a note, slide and vibrato decide the pitch, which drives
 * either a stack of detuned oscillators or an FM pair; the result passes an optional low-pass and
 * then the envelope. Drums skip the Instrument and use a fixed recipe per letter, made of a
 * falling sine and filtered noise. The two setters return false for a name they do not know and
 * leave the instrument unchanged.
 */
#include "instruments.h"

#include <cmath>

namespace synth {

// Adds one note from sample start on, lengthening the buffer with silence when needed and keeping
// what is already there. The note takes hold plus release seconds, so it runs past hold.
void RenderNote(const Instrument& ins, double note, double hold, float velocity, double sampleRate,
                std::vector<float>& out, size_t start) {
  const double length = ins.envelope.Length(hold);
  const size_t count = static_cast<size_t>(length * sampleRate);
  if (out.size() < start + count) out.resize(start + count, 0.0f);
  const int unison = ins.unison < 1 ? 1 : ins.unison;
  std::vector<Oscillator> oscillators(static_cast<size_t>(unison));
  std::vector<double> spread(static_cast<size_t>(unison), 1.0);
  for (int u = 0; u < unison; ++u) {
    // Different starting phases keep the copies from beginning in step and piling up into one
    // sharp peak.
    oscillators[static_cast<size_t>(u)].Reset(0.37 * u);
    // detune is the full width in cents, shared evenly around the note: 14 with three voices gives
    // -7, 0 and +7. A single voice stays in tune and avoids dividing by zero.
    const double cents = unison > 1 ? ins.detune * (static_cast<double>(u) / (unison - 1) - 0.5) : 0.0;
    spread[static_cast<size_t>(u)] = std::exp2(cents / 1200.0);
  }
  Oscillator modulator;
  double carrierPhase = 0.0;
  Biquad filter;
  const bool filtered = ins.cutoff > 0.0f;
  const double baseHz = NoteHz(note);
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    double pitch = note;
    // A positive slide starts that many semitones below and rises in a straight line. With note
    // 60, slide 12 and slideTime 0.1 the pitch is 48 at first and 54 at 0.05 s.
    if (ins.slide != 0.0f && t < ins.slideTime) pitch -= ins.slide * (1.0 - t / ins.slideTime);
    if (ins.vibrato > 0.0f && t > ins.vibratoDelay) {
      // Vibrato grows to its full depth in semitones over 0.2 s after the delay, so it does not
      // set in abruptly.
      const double depth = ins.vibrato * std::fmin(1.0, (t - ins.vibratoDelay) / 0.2);
      pitch += depth * std::sin(2.0 * Pi * ins.vibratoRate * t);
    }
    // pitch is an untouched copy of note when nothing bends it, so the exact comparison holds and
    // the power is skipped.
    const double hz = pitch == note ? baseHz : baseHz * std::exp2((pitch - note) / 12.0);
    float value = 0.0f;
    // A positive fmIndex selects FM whatever wave is set, and unison then has no effect.
    if (ins.fmIndex > 0.0f) {
      const double index = ins.fmIndex * std::exp(-t / ins.fmDecay);
      const float mod = modulator.Next(Wave::Sine, hz * ins.fmRatio, sampleRate);
      // The modulator shifts the carrier's phase only for this sample and is not accumulated, so
      // the pitch stays on hz. As index decays, the tone loses its overtones and nears a plain
      // sine.
      value = static_cast<float>(std::sin(2.0 * Pi * carrierPhase + index * mod));
      carrierPhase += hz / sampleRate;
      carrierPhase -= std::floor(carrierPhase);
    } else {
      for (int u = 0; u < unison; ++u) {
        value += oscillators[static_cast<size_t>(u)].Next(ins.wave, hz * spread[static_cast<size_t>(u)], sampleRate,
                                                          ins.duty);
      }
      // Detuned voices add roughly by power, so the square root keeps the loudness about even:
      // four voices are divided by 2.
      value /= std::sqrt(static_cast<float>(unison));
    }
    if (filtered) {
      if (i % 32 == 0) {
        // The cutoff starts at cutoff + cutoffSweep and sinks toward cutoff. With 900, 2600 and a
        // sweepTime of 0.15 it goes from 3500 Hz to about 1856 Hz at 0.15 s.
        const double sweep = ins.cutoffSweep * std::exp(-t / ins.sweepTime);
        filter.LowPass(ins.cutoff + sweep, ins.resonance, sampleRate);
      }
      value = filter.Process(value);
    }
    // The envelope comes after the filter, so the filter's ringing fades with the note as well.
    out[start + i] += value * ins.envelope.Level(t, hold) * velocity * ins.gain;
  }
}

// These letters must match the recipes in RenderDrum, which draws nothing for others. Case
// matters: t and T are two different drums.
bool IsDrum(char kind) {
  switch (kind) {
    case 'k':
    case 's':
    case 'h':
    case 'o':
    case 'c':
    case 't':
    case 'T':
    case 'p':
    case 'r':
      return true;
    default:
      return false;
  }
}

void RenderDrum(char kind, float velocity, double sampleRate, std::vector<float>& out, size_t start) {
  // The recipes below fill these fields by position, so their order is part of the data;
  // noiseDecay comes before toneDecay. A gain of 0 switches off its half, and the other values of
  // that half then do not matter.
  struct Shape {
    double length;
    double toneFrom, toneTo, toneDrop;  // a falling sine
    float toneGain;
    double noiseFilter;  // band centre of the noise, 0 = none
    double noiseQ;
    float noiseGain;
    double noiseDecay;
    double toneDecay;
  };
  Shape shape{};
  switch (kind) {
    case 'k':
      shape = {0.32, 150, 44, 0.035, 1.0f, 0, 1, 0.0f, 0.01, 0.16};
      break;
    case 's':
      shape = {0.22, 230, 180, 0.03, 0.45f, 3200, 0.8, 0.75f, 0.07, 0.06};
      break;
    case 'h':
      shape = {0.06, 0, 0, 1, 0.0f, 9000, 1.2, 0.35f, 0.018, 1};
      break;
    case 'o':
      shape = {0.30, 0, 0, 1, 0.0f, 8000, 1.0, 0.3f, 0.11, 1};
      break;
    case 'c':
      shape = {1.4, 0, 0, 1, 0.0f, 6000, 0.6, 0.4f, 0.45, 1};
      break;
    case 't':
      shape = {0.35, 140, 90, 0.12, 0.8f, 0, 1, 0.0f, 0.01, 0.15};
      break;
    case 'T':
      shape = {0.3, 220, 150, 0.1, 0.75f, 0, 1, 0.0f, 0.01, 0.12};
      break;
    case 'p':
      shape = {0.2, 0, 0, 1, 0.0f, 1500, 1.5, 0.8f, 0.05, 1};
      break;
    case 'r':
      shape = {0.05, 800, 700, 0.02, 0.4f, 2500, 2.0, 0.3f, 0.012, 0.02};
      break;
    default:
      return;
  }
  const size_t count = static_cast<size_t>(shape.length * sampleRate);
  if (out.size() < start + count) out.resize(start + count, 0.0f);
  // Each letter has its own noise, and every hit of the same drum at one sample rate repeats it
  // exactly.
  Noise noise(0xC0FFEEu + static_cast<uint32_t>(kind) * 7919u);
  Biquad band;
  if (shape.noiseFilter > 0) band.BandPass(shape.noiseFilter, shape.noiseQ, sampleRate);
  double phase = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    float value = 0.0f;
    if (shape.toneGain > 0.0f) {
      // toneDrop is the time in which the distance to toneTo shrinks to about 37 percent: the k
      // drum falls from 150 Hz to about 83 Hz after 35 ms.
      const double hz = shape.toneTo + (shape.toneFrom - shape.toneTo) * std::exp(-t / shape.toneDrop);
      // Summing the steps keeps the sine continuous while its frequency falls; multiplying the
      // current hz by t would bend the pitch wrongly.
      phase += hz / sampleRate;
      value += shape.toneGain * static_cast<float>(std::sin(2.0 * Pi * phase) * std::exp(-t / shape.toneDecay));
    }
    if (shape.noiseGain > 0.0f) {
      float n = noise.White();
      // The clap is three quick bursts.
      double env = std::exp(-t / shape.noiseDecay);
      // For the first 30 ms each 10 ms slot has 4 ms at full level and 6 ms at 0.3; from there the
      // ordinary decay takes over.
      if (kind == 'p' && t < 0.03) env = std::fmod(t, 0.01) < 0.004 ? 1.0 : 0.3;
      value += shape.noiseGain * band.Process(n) * 2.0f * static_cast<float>(env);
    }
    // The last 10 ms ramp down to avoid a click where the decay has not yet reached silence.
    const double fadeOut = std::fmin(1.0, (shape.length - t) / 0.01);
    out[start + i] += value * velocity * static_cast<float>(fadeOut);
  }
}

bool ParseWave(const std::string& name, Instrument& instrument) {
  if (name == "sine")
    instrument.wave = Wave::Sine;
  else if (name == "triangle")
    instrument.wave = Wave::Triangle;
  else if (name == "saw")
    instrument.wave = Wave::Saw;
  else if (name == "pulse")
    instrument.wave = Wave::Pulse;
  else if (name == "noise")
    instrument.wave = Wave::Noise;
  else if (name == "fm") {
    instrument.wave = Wave::Sine;
    // Only zeros are replaced, so an index or ratio set earlier survives. Without a positive index
    // RenderNote would play a plain sine.
    if (instrument.fmIndex == 0.0f) instrument.fmIndex = 2.0f;
    if (instrument.fmRatio == 0.0f) instrument.fmRatio = 3.5f;
  } else {
    return false;
  }
  return true;
}

bool SetInstrumentParameter(Instrument& ins, const std::string& name, float value) {
  struct Field {
    const char* name;
    float Instrument::*member;
  };
  // Pointers to members let one loop set all the plain float fields; a new one needs only a row
  // here. Values are stored without a range check.
  static const Field fields[] = {
      {"duty", &Instrument::duty},
      {"detune", &Instrument::detune},
      {"cutoff", &Instrument::cutoff},
      {"sweep", &Instrument::cutoffSweep},
      {"sweeptime", &Instrument::sweepTime},
      {"q", &Instrument::resonance},
      {"vib", &Instrument::vibrato},
      {"vibrate", &Instrument::vibratoRate},
      {"vibdelay", &Instrument::vibratoDelay},
      {"ratio", &Instrument::fmRatio},
      {"index", &Instrument::fmIndex},
      {"fmdecay", &Instrument::fmDecay},
      {"slide", &Instrument::slide},
      {"slidetime", &Instrument::slideTime},
      {"gain", &Instrument::gain},
      {"pan", &Instrument::pan},
      {"echo", &Instrument::echo},
  };
  for (const Field& field : fields) {
    if (name == field.name) {
      ins.*field.member = value;
      return true;
    }
  }
  // The envelope times and level lie in a nested struct and unison is an int, so the table's
  // pointer type cannot reach them. A fractional unison is cut: 2.9 becomes 2.
  if (name == "a")
    ins.envelope.attack = value;
  else if (name == "d")
    ins.envelope.decay = value;
  else if (name == "s")
    ins.envelope.sustain = value;
  else if (name == "r")
    ins.envelope.release = value;
  else if (name == "unison")
    ins.unison = static_cast<int>(value);
  else
    return false;
  return true;
}

}  // namespace synth
