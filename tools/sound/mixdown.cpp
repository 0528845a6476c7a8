/*
 * Renders the score's events into dry left and right buffers plus a separate pair that feeds the
 * echo, then works on them in a fixed order: echo, room, tail, level, fade. The order matters: the
 * room hears the echo, and the level is measured only once the tail has been folded or trimmed.
 * The buffers run four seconds past the score so that notes can ring on, and share one length
 * until the tail is settled.
 */
#include "mixdown.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

constexpr double TailSeconds = 4.0;
constexpr float TargetRms = 0.13f;

// A mono reverb: four damped combs in parallel build the decay and two all-pass lines in series
// thicken it. The lines keep their state between calls, so samples must be fed in order, with one
// instance per output channel.
class Room {
 public:
  explicit Room(uint32_t rate) {
    // The delays are given in samples at 44.1 kHz and scaled to the rate: at 32000 Hz, 1116
    // becomes 809.
    const double scale = rate / 44100.0;
    const int combs[] = {1116, 1188, 1277, 1356};
    const int passes[] = {556, 441};
    for (int c : combs) combs_.push_back(Line(static_cast<size_t>(c * scale)));
    for (int p : passes) passes_.push_back(Line(static_cast<size_t>(p * scale)));
  }
  float Process(float x) {
    float sum = 0.0f;
    for (Line& comb : combs_) {
      const float y = comb.buffer[comb.index];
      comb.damp = y * 0.7f + comb.damp * 0.3f;
      // The feedback passes through the low-pass in damp and stays below one, so the ringing dies
      // away, highs first.
      comb.buffer[comb.index] = x + comb.damp * 0.8f;
      comb.index = (comb.index + 1) % comb.buffer.size();
      sum += y;
    }
    for (Line& pass : passes_) {
      const float delayed = pass.buffer[pass.index];
      const float y = -sum + delayed;
      pass.buffer[pass.index] = sum + delayed * 0.5f;
      pass.index = (pass.index + 1) % pass.buffer.size();
      sum = y;
    }
    return sum * 0.25f;
  }

 private:
  struct Line {
    explicit Line(size_t n) : buffer(std::max<size_t>(n, 1), 0.0f) {}
    std::vector<float> buffer;
    size_t index = 0;
    float damp = 0.0f;
  };
  std::vector<Line> combs_, passes_;
};

float DrumPan(char kind) {
  switch (kind) {
    case 'h':
    case 'o':
      return 0.3f;
    case 't':
      return -0.35f;
    case 'T':
      return 0.35f;
    case 'c':
      return -0.2f;
    default:
      return 0.0f;
  }
}

void PanInto(const std::vector<float>& mono, float pan, float gain, std::vector<float>& left,
             std::vector<float>& right) {
  // Maps pan -1 .. 1 to 0 .. 90 degrees for equal power. The factor 1.414 makes the centre unity:
  // pan 0 gives both sides the plain gain, pan 1 gives 1.414 times it on the right and nothing on
  // the left.
  const double angle = (pan + 1.0) * Pi / 4.0;
  const float l = gain * static_cast<float>(std::cos(angle)) * 1.414f;
  const float r = gain * static_cast<float>(std::sin(angle)) * 1.414f;
  const size_t n = std::min(mono.size(), left.size());
  for (size_t i = 0; i < n; ++i) {
    left[i] += mono[i] * l;
    right[i] += mono[i] * r;
  }
}

}  // namespace

void MixScore(const Score& score, uint32_t rate, Mixdown& out) {
  const size_t body = static_cast<size_t>(std::llround(score.length * rate));
  const size_t total = body + static_cast<size_t>(TailSeconds * rate);
  std::vector<float> left(total, 0.0f), right(total, 0.0f), echoL(total, 0.0f), echoR(total, 0.0f);
  auto at = [rate](double t) { return static_cast<size_t>(std::llround(t * rate)); };

  for (const auto& [name, events] : score.events) {
    std::vector<float> mono;
    mono.reserve(total);
    if (name == "drums") {
      const auto kit = score.instruments.find("drums");
      const float gain = kit != score.instruments.end() ? kit->second.gain : 0.5f;
      for (char kind : std::string("kshoctTpr")) {
        // Each kind needs its own buffer, because PanInto places a whole buffer at one position.
        std::vector<float> part;
        for (const NoteEvent& e : events) {
          if (e.drum == kind) RenderDrum(kind, e.velocity, rate, part, at(e.start));
        }
        part.resize(total, 0.0f);
        PanInto(part, DrumPan(kind), gain, left, right);
      }
      continue;
    }
    const Instrument& ins = score.instruments.at(name);
    for (const NoteEvent& e : events) {
      for (int note : e.notes) RenderNote(ins, note, e.length, e.velocity, rate, mono, at(e.start));
    }
    mono.resize(total, 0.0f);
    PanInto(mono, ins.pan, 1.0f, left, right);
    // The send is mirrored because the echo below swaps sides: the first repeat, at 0.6, comes
    // back on the note's own side and the second, at 0.24, on the other.
    if (ins.echo > 0.0f) PanInto(mono, -ins.pan, ins.echo, echoL, echoR);
  }

  // A ping-pong echo of a dotted eighth.
  const size_t delay = at(0.75 * 60.0 / score.tempo);
  for (size_t i = delay; i < total; ++i) {
    echoL[i] += echoR[i - delay] * 0.4f;
    echoR[i] += echoL[i - delay] * 0.4f;
  }
  for (size_t i = delay; i < total; ++i) {
    left[i] += echoR[i - delay] * 0.6f;
    right[i] += echoL[i - delay] * 0.6f;
  }

  // The shifted rate gives the right room other delay lengths (812 against 809 samples at 32000
  // Hz), so one mono input spreads into stereo.
  Room roomL(rate), roomR(rate + 97);
  const float wet = static_cast<float>(score.reverb);
  for (size_t i = 0; i < total; ++i) {
    const float mid = (left[i] + right[i]) * 0.5f;
    left[i] += wet * roomL.Process(mid);
    right[i] += wet * roomR.Process(mid);
  }

  size_t keep = body;
  if (score.loop) {
    for (size_t i = body; i < total; ++i) {
      left[i - body] += left[i];
      right[i - body] += right[i];
    }
  } else {
    // The ringing ends where it falls 60 dB under the loudest moment.
    float loudest = 0.0f;
    for (size_t i = 0; i < total; ++i) loudest = std::fmax(loudest, std::fmax(std::fabs(left[i]), std::fabs(right[i])));
    const float floor = loudest * 1e-3f;
    keep = total;
    while (keep > body && std::fabs(left[keep - 1]) < floor && std::fabs(right[keep - 1]) < floor) --keep;
  }
  left.resize(keep);
  right.resize(keep);

  // No moment may stand far above the piece: its loudest 50 ms are held to
  // 7.5 dB over its level, so that every piece sits with the effects alike.
  TameLoudMoments(left, right, static_cast<size_t>(rate / 20), 2.37f);

  double sum = 0.0;
  for (size_t i = 0; i < keep; ++i) sum += left[i] * left[i] + right[i] * right[i];
  const float rms = keep ? static_cast<float>(std::sqrt(sum / (2.0 * keep))) : 0.0f;
  // A silent or empty piece has no level to scale from and keeps a factor of 1.
  const float scale = rms > 0.0f ? TargetRms / rms : 1.0f;
  // A soft knee above 0.6 keeps the peaks 1 dB under full scale, with room for the encoder.
  for (size_t i = 0; i < keep; ++i) {
    left[i] = SoftLimit(left[i] * scale, 0.9f);
    right[i] = SoftLimit(right[i] * scale, 0.9f);
  }
  if (!score.loop) {
    const size_t fade = std::min(keep, static_cast<size_t>(rate / 20));
    // Runs backwards from the end, so the very last sample becomes zero. A looping piece is left
    // alone, as a fade would dip at its seam.
    for (size_t i = 0; i < fade; ++i) {
      const float g = static_cast<float>(i) / static_cast<float>(fade);
      left[keep - 1 - i] *= g;
      right[keep - 1 - i] *= g;
    }
  }
  out.rate = rate;
  out.left = std::move(left);
  out.right = std::move(right);
}

}  // namespace synth
