#include "effects.h"

#include <cmath>

#include "voice_lines.h"

namespace synth {
namespace {

Instrument Bell(float ratio = 3.5f, float index = 2.2f, float decay = 0.6f) {
  Instrument ins;
  ins.fmRatio = ratio;
  ins.fmIndex = index;
  ins.fmDecay = decay * 0.5f;
  ins.envelope = {0.002f, decay, 0.0f, 0.25f};
  ins.gain = 0.5f;
  return ins;
}

Instrument Square(float duty = 0.5f, float release = 0.05f) {
  Instrument ins;
  ins.wave = Wave::Pulse;
  ins.duty = duty;
  ins.envelope = {0.004f, 0.12f, 0.55f, release};
  ins.gain = 0.35f;
  return ins;
}

Instrument Brass() {
  Instrument ins;
  ins.wave = Wave::Saw;
  ins.unison = 2;
  ins.detune = 14;
  ins.cutoff = 900;
  ins.cutoffSweep = 2600;
  ins.sweepTime = 0.15f;
  ins.envelope = {0.015f, 0.2f, 0.7f, 0.12f};
  ins.vibrato = 0.12f;
  ins.gain = 0.35f;
  return ins;
}

Instrument Soft() {
  Instrument ins;
  ins.wave = Wave::Triangle;
  ins.envelope = {0.01f, 0.2f, 0.6f, 0.15f};
  ins.gain = 0.45f;
  return ins;
}

// A bubble pop: a sine whose pitch leaps upward as it dies away.
void Pop(Sound& s, double t0, double f0, float gain) {
  Sweep(s, t0, 0.09, f0, f0 * 2.6, Wave::Sine, gain, 0.03);
  NoiseBurst(s, t0, 0.02, 6000, 2000, gain * 0.3f, 0.006, static_cast<uint32_t>(f0));
}

bool Render(int n, Sound& s) {
  switch (n) {
    case 1:  // a shot leaves the launcher: a quick upward fwip
      Sweep(s, 0, 0.14, 280, 1400, Wave::Triangle, 0.8f, 0.06);
      NoiseBurst(s, 0, 0.08, 7000, 1500, 0.35f, 0.025, 1);
      return true;
    case 2:  // never asked for: a faint blip so the slot is not empty
      Sweep(s, 0, 0.05, 660, 660, Wave::Sine, 0.2f, 0.02);
      return true;
    case 3:  // wall bounce and countdown tick: a dry click
      Sweep(s, 0, 0.06, 2200, 1800, Wave::Pulse, 0.5f, 0.012, 0.5f, 0.0005);
      NoiseBurst(s, 0, 0.02, 9000, 4000, 0.5f, 0.004, 3);
      return true;
    case 4:  // never asked for
      Sweep(s, 0, 0.06, 320, 300, Wave::Triangle, 0.25f, 0.02);
      return true;
    case 5: {  // a burst with falling bubbles: pops cascading down
      const double pitches[] = {1200, 1000, 1350, 850, 1100, 700, 900, 600};
      for (int i = 0; i < 8; ++i) Pop(s, i * 0.042, pitches[i], 0.7f - i * 0.05f);
      NoiseBurst(s, 0, 0.4, 5000, 800, 0.25f, 0.15, 5);
      return true;
    }
    case 6:  // garbage lands: a heavy boing
      Sweep(s, 0, 0.3, 190, 70, Wave::Sine, 0.9f, 0.12);
      Sweep(s, 0.01, 0.28, 95, 150, Wave::Triangle, 0.35f, 0.08);
      NoiseBurst(s, 0, 0.05, 1500, 300, 0.4f, 0.02, 6);
      return true;
    case 7:  // the last shot before the ceiling drops: an alarm
      for (int i = 0; i < 3; ++i) {
        Sweep(s, i * 0.16, 0.075, 988, 988, Wave::Pulse, 0.5f, 0.0, 0.5f);
        Sweep(s, i * 0.16 + 0.08, 0.075, 740, 740, Wave::Pulse, 0.5f, 0.0, 0.5f);
      }
      return true;
    case 8:  // the ceiling comes down: clunk and rumble
      NoiseBurst(s, 0, 0.6, 900, 120, 0.8f, 0.25, 8);
      Sweep(s, 0, 0.5, 80, 45, Wave::Saw, 0.45f, 0.2);
      Chord(s, Bell(1.41f, 3.0f, 0.2f), 0.0, 0.05, {45, 52}, 0.6f);
      NoiseBurst(s, 0.12, 0.2, 2500, 400, 0.35f, 0.06, 9);
      return true;
    case 9:  // a burst with nothing falling: one clean pop
      Pop(s, 0, 900, 0.9f);
      Pop(s, 0.05, 1300, 0.5f);
      s.resize(static_cast<size_t>(0.25 * EffectRate), 0.0f);
      return true;
    case 10:  // the drop's reward: a sparkling run up
      Run(s, Bell(3.0f, 1.2f, 0.35f), 0,
          {{84, 0.05, 0.2}, {88, 0.05, 0.2}, {91, 0.05, 0.2}, {96, 0.05, 0.25}, {100, 0.3, 0.3}});
      return true;
    case 11:  // a choice confirmed: a two-note chime
      Run(s, Bell(2.0f, 1.6f, 0.9f), 0, {{79, 0.14, 0.3}, {86, 0.9, 0.9}});
      Run(s, Bell(4.0f, 0.8f, 0.7f), 0.14, {{91, 0.8, 0.5}}, 0.35f);
      return true;
    case 12:  // a credit taken: a coin sting
      Run(s, Square(0.5f), 0, {{83, 0.08, 0.06}, {88, 0.5, 0.45}});
      Run(s, Square(0.25f), 0.5, {{76, 0.06, 0.05}, {80, 0.06, 0.05}, {83, 0.06, 0.05}, {88, 0.3, 0.25}}, 0.6f);
      return true;
    case 13:
    case 14:
      break;
    case 15:  // a footstep in the cartoon
      NoiseBurst(s, 0, 0.09, 1400, 300, 0.8f, 0.025, 15);
      Sweep(s, 0, 0.06, 130, 90, Wave::Sine, 0.5f, 0.02);
      return true;
    case 16:  // never asked for
      Sweep(s, 0, 0.08, 1500, 2500, Wave::Sine, 0.2f, 0.03);
      return true;
    case 17: {  // a lost round: a sliding fall with a wobble
      Instrument lead = Square(0.5f, 0.2f);
      lead.vibrato = 0.3f;
      lead.vibratoRate = 7.0f;
      Run(s, lead, 0, {{76, 0.22}, {72, 0.22}, {69, 0.22}, {64, 0.25}});
      Sweep(s, 0.95, 1.3, 330, 80, Wave::Pulse, 0.5f, 0.6, 0.5f);
      return true;
    }
    case 18:  // the launcher turns one step: the softest tick
      Sweep(s, 0, 0.035, 4200, 3800, Wave::Sine, 0.3f, 0.008, 0.5f, 0.0005);
      return true;
    case 19:  // the battle ship blows up
      NoiseBurst(s, 0, 1.1, 5000, 150, 1.0f, 0.35, 19);
      Sweep(s, 0, 0.9, 110, 30, Wave::Sine, 0.9f, 0.3);
      NoiseBurst(s, 0.15, 0.6, 2500, 200, 0.5f, 0.2, 20);
      return true;
    case 20: {  // READY: a rising call that settles on a chord
      Sweep(s, 0, 0.8, 220, 880, Wave::Saw, 0.25f, 0.0);
      Instrument brass = Brass();
      Chord(s, brass, 0.75, 0.7, {69, 73, 76, 81});
      return true;
    }
    case 21:  // GO: a punchy stab
      Chord(s, Brass(), 0, 0.25, {72, 76, 79, 84}, 1.2f);
      NoiseBurst(s, 0, 0.25, 8000, 1500, 0.5f, 0.08, 21);
      RenderDrum('k', 1.0f, EffectRate, s, 0);
      return true;
    case 22: {  // defeat: a slow minor descent
      Instrument lead = Soft();
      lead.vibrato = 0.2f;
      Run(s, lead, 0, {{69, 0.3}, {67, 0.3}, {65, 0.3}, {64, 0.35}, {62, 0.75, 0.6}});
      Run(s, Soft(), 0, {{45, 0.6}, {41, 0.6}, {38, 0.85, 0.7}}, 0.7f);
      return true;
    }
    case 23:  // a star or a fire bubble clears: a magic blast
      NoiseBurst(s, 0, 0.5, 9000, 600, 0.6f, 0.15, 23);
      for (int i = 0; i < 6; ++i) Run(s, Bell(5.0f, 1.0f, 0.15f), i * 0.05, {{96.0 + (i * 5) % 12, 0.1}}, 0.5f);
      Sweep(s, 0, 0.4, 400, 2400, Wave::Triangle, 0.3f, 0.2);
      return true;
    case 24: {  // a fire bubble's crackle, made to loop
      Noise noise(24);
      s.assign(static_cast<size_t>(0.5 * EffectRate), 0.0f);
      for (size_t i = 0; i < s.size(); ++i) {
        if (noise.Unit() < 0.004f) {
          const float height = 0.3f + 0.7f * noise.Unit();
          for (size_t k = 0; k < 60 && i + k < s.size(); ++k) {
            s[i + k] += height * noise.White() * std::exp(-static_cast<float>(k) / 12.0f);
          }
        }
        s[i] += 0.05f * noise.White();
      }
      return true;
    }
    case 25:  // the battle ship's warning siren
      for (int i = 0; i < 2; ++i) {
        Sweep(s, i * 0.9, 0.45, 500, 900, Wave::Pulse, 0.5f, 0.0, 0.4f);
        Sweep(s, i * 0.9 + 0.45, 0.45, 900, 500, Wave::Pulse, 0.5f, 0.0, 0.4f);
      }
      return true;
    case 26: {  // a round won: a bright little fanfare
      Instrument lead = Square(0.25f, 0.12f);
      Run(s, lead, 0, {{72, 0.13}, {76, 0.13}, {79, 0.13}, {84, 0.26}, {79, 0.13}, {84, 0.9, 0.8}});
      Run(s, Soft(), 0, {{48, 0.39}, {55, 0.39}, {48, 1.0, 0.9}}, 0.7f);
      Run(s, Bell(2.0f, 1.0f, 0.8f), 0.78, {{96, 1.0}}, 0.3f);
      return true;
    }
    case 59: {  // the maker's logo: a shimmering chord with a chime on top
      Instrument pad = Brass();
      pad.cutoff = 1400;
      pad.envelope = {0.25f, 0.4f, 0.7f, 0.6f};
      Chord(s, pad, 0, 1.2, {50, 57, 62, 66, 69}, 0.7f);
      Run(s, Bell(3.0f, 1.4f, 0.7f), 0.1, {{86, 0.18}, {90, 0.18}, {93, 0.18}, {98, 1.2, 1.0}}, 0.8f);
      return true;
    }
    default:
      break;
  }
  const VoiceLine* line = FindVoiceLine(n);
  if (!line) return false;
  return Speak(s, CharacterVoices[line->character], line->line);
}

}  // namespace

double EffectLoudnessDb(int n) {
  // Quiet gestures stay quiet: the ticks sit well under the rest, the
  // countdown tick and the footsteps a little under; everything else is
  // heard alike.
  if (n == 2 || n == 4 || n == 16 || n == 18) return -22.0;
  if (n == 3 || n == 15) return -16.0;
  return -11.0;
}

bool RenderEffect(int n, Sound& out) {
  out.clear();
  if (n < 1 || n > EffectCount || !Render(n, out)) return false;
  Finish(out, static_cast<float>(std::pow(10.0, EffectLoudnessDb(n) / 20.0)));
  return true;
}

const char* EffectPurpose(int n) {
  if (const VoiceLine* line = FindVoiceLine(n)) return line->words;
  switch (n) {
    case 1:
      return "shot";
    case 3:
      return "bounce and tick";
    case 5:
      return "burst with falls";
    case 6:
      return "garbage lands";
    case 7:
      return "ceiling warning";
    case 8:
      return "ceiling drops";
    case 9:
      return "burst";
    case 10:
      return "drop reward";
    case 11:
      return "confirm";
    case 12:
      return "credit";
    case 15:
      return "footstep";
    case 17:
      return "round lost";
    case 18:
      return "aim tick";
    case 19:
      return "explosion";
    case 20:
      return "ready";
    case 21:
      return "go";
    case 22:
      return "defeat";
    case 23:
      return "magic blast";
    case 24:
      return "crackle";
    case 25:
      return "siren";
    case 26:
      return "round won";
    case 59:
      return "logo";
    default:
      return "spare";
  }
}

}  // namespace synth
