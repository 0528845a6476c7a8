// The encounter scenes as data: each stage's scene is a list of rows that
// say, for a range of steps, which picture goes where, and the few values a
// scene keeps from one step to the next.
//
// encounter_stepper.cpp: the stepper that runs a scene's rows.
// encounter_tables.cpp: the scenes themselves and each stage's opponent.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace encounter {

// Values a scene keeps from step to step (16-bit, all 0 at the start).
enum Var : int8_t { NoVar = -1, Speed, Height, Slide, ShipY, VarCount };

// A number that follows the step t: base + scale * i, or base + seq[i mod
// length], with i = (t - offset) / div, taken mod `mod` when mod > 0; plus a
// kept value when var is set.
struct Term {
  int16_t base = 0, scale = 0, offset = 0, div = 1, mod = 0;
  const int16_t* seq = nullptr;
  int16_t seqLength = 0;
  int8_t var = NoVar;
  constexpr Term Plus(Var v) const {
    Term t = *this;
    t.var = v;
    return t;
  }
};
constexpr Term C(int16_t value) { return Term{value}; }
constexpr Term Lin(int16_t base, int16_t scale, int16_t offset = 0, int16_t div = 1) {
  return Term{base, scale, offset, div};
}
// base + ((t - offset) / div) mod m
constexpr Term Cycle(int16_t base, int16_t div, int16_t m, int16_t offset = 0) { return Term{base, 1, offset, div, m}; }
template <size_t N>
constexpr Term Seq(const int16_t (&s)[N], int16_t div = 1, int16_t offset = 0, int16_t base = 0) {
  return Term{base, 0, offset, div, 0, s, static_cast<int16_t>(N)};
}
// Just the kept value.
constexpr Term Of(Var v) { return Term{}.Plus(v); }

enum class Op : uint8_t { Draw, Set, Add, Effect, Typed };
// Where a drawn picture sits against its position.
enum class Place : uint8_t { TopLeft, Centred, RightEdge, OnLine };

struct Row {
  int16_t first, last;
  Op op = Op::Draw;
  Place place = Place::TopLeft;
  Term picture{}, x{}, y{};  // Set/Add: x is the value; Effect: picture is the effect
  int8_t target = NoVar;     // Set/Add
  Term when{};               // the row acts only in steps where `when` gives whenIs
  int16_t whenIs = 0;
  bool jitter = false;  // a random 0 or 1 added to y, one draw per step
  constexpr Row When(Term t, int16_t is) const {
    Row r = *this;
    r.when = t;
    r.whenIs = is;
    return r;
  }
  constexpr Row Jittered() const {
    Row r = *this;
    r.jitter = true;
    return r;
  }
};
constexpr Row Draw(int16_t first, int16_t last, Term picture, Term x, Term y, Place place = Place::TopLeft) {
  return Row{first, last, Op::Draw, place, picture, x, y};
}
constexpr Row Set(int16_t first, int16_t last, Var v, Term value) {
  return Row{first, last, Op::Set, Place::TopLeft, {}, value, {}, v};
}
constexpr Row Add(int16_t first, int16_t last, Var v, Term value) {
  return Row{first, last, Op::Add, Place::TopLeft, {}, value, {}, v};
}
constexpr Row Effect(int16_t first, int16_t last, int16_t effect) {
  return Row{first, last, Op::Effect, Place::TopLeft, C(effect)};
}
// Lines of the scene's message typed at (x, y + spacing * line), one line per
// `perLine` steps from `first` on.
constexpr Row Typed(int16_t first, int16_t last, int16_t x, int16_t y, int16_t spacing, int16_t perLine) {
  return Row{first, last, Op::Typed, Place::TopLeft, C(perLine), C(x), Lin(y, spacing)};
}

struct PictureSpan {
  int16_t first, last;
};

struct Script {
  int16_t stage, opponent, background, lastStep;
  const PictureSpan* pictures;  // loaded besides 1741 and the background
  int16_t pictureCount;
  const Row* rows;
  int16_t rowCount;
  const char* const* message;  // the typed lines (nullptr: none)
  int16_t messageLines;
  bool battleShip;  // the ship's siren instead of the encounter music
};

constexpr int16_t LastEncounterPicture = 2403;
constexpr int16_t NoScene = 12;

// The stage's scene, or nullptr for a stage without one.
const Script* ScriptFor(int16_t stage);
// The opponent met before stage `stage` (1..15), 0 outside.
int16_t OpponentOf(int16_t stage);

// What one step puts on the screen, in drawing order.
struct DrawnItem {
  int16_t picture = 0;   // 0 for a text
  int16_t x = 0, y = 0;  // top-left, or the centre when centred
  bool centred = false;
  const char* text = nullptr;
  int16_t length = 0;  // characters of text shown
  bool operator==(const DrawnItem&) const = default;
};
struct StepResult {
  std::vector<DrawnItem> items;
  std::vector<int16_t> effects;
};

// Plays a script step by step from step 0, keeping its values.
class Stepper {
 public:
  // size gives a picture's width and height (for right edges and standing lines).
  using SizeOf = void (*)(int16_t picture, int16_t& width, int16_t& height);
  Stepper(const Script& script, SizeOf size) : script_(script), size_(size) {}
  StepResult Step(int16_t t);
  int16_t Value(Var v) const { return vars_[v]; }

 private:
  int16_t Eval(const Term& term, int16_t t) const;
  const Script& script_;
  SizeOf size_;
  int16_t vars_[VarCount] = {};
};

}  // namespace encounter
