// One step of an encounter script: the rows that cover the step act in table order.
#include <cstring>

#include "modes/encounter_script.h"
#include "rules/playfield_model.h"

namespace encounter {

// Adds up to three parts: the base, either a sequence entry or scale times index, and one
// variable. With base 1998, scale 1, offset 28 and div 2, step 49 gives index 21 / 2 = 10 and so
// 2008. A div of 0 pins the index at 0.
int16_t Stepper::Eval(const Term& term, int16_t t) const {
  int32_t index = term.div != 0 ? (t - term.offset) / term.div : 0;
  if (term.mod > 0) index %= term.mod;
  int32_t value = term.base;
  if (term.seq != nullptr && term.seqLength > 0) {
    index %= term.seqLength;
    // A remainder keeps the sign of its dividend, so a step before the offset needs this: -1 in a
    // table of 8 becomes entry 7.
    if (index < 0) index += term.seqLength;
    value += term.seq[index];
  } else {
    value += term.scale * index;
  }
  if (term.var >= 0 && term.var < VarCount) value += vars_[term.var];
  return static_cast<int16_t>(value);
}

// vars_ outlives the call and Add rows build on it, so a scene's steps must be run in order and
// once each; a repeated step would add twice.
StepResult Stepper::Step(int16_t t) {
  StepResult out;
  for (int16_t i = 0; i < script_.rowCount; ++i) {
    const Row& row = script_.rows[i];
    if (t < row.first || t > row.last) continue;
    // Tested at the row's own turn, so it sees variables already changed by the rows above.
    if (Eval(row.when, t) != row.whenIs) continue;
    switch (row.op) {
      case Op::Set:
        vars_[row.target] = Eval(row.x, t);
        break;
      case Op::Add:
        vars_[row.target] = static_cast<int16_t>(vars_[row.target] + Eval(row.x, t));
        break;
      case Op::Effect:
        out.effects.push_back(Eval(row.picture, t));
        break;
      case Op::Typed: {
        // Line n = (t - first) / perLine shows its first (t - first) mod perLine
        // characters; the lines above it are shown whole.
        const int16_t perLine = Eval(row.picture, t), typed = static_cast<int16_t>(t - row.first);
        const int16_t line = static_cast<int16_t>(typed / perLine);
        for (int16_t n = 0; n <= line && n < script_.messageLines; ++n) {
          const char* text = script_.message[n];
          const auto whole = static_cast<int16_t>(std::strlen(text));
          int16_t shown = n < line ? whole : static_cast<int16_t>(typed % perLine);
          if (shown > whole) shown = whole;
          DrawnItem item;
          item.x = Eval(row.x, t);
          item.y = static_cast<int16_t>(row.y.base + row.y.scale * n);
          item.text = text;
          item.length = shown;
          out.items.push_back(item);
        }
        break;
      }
      case Op::Draw: {
        DrawnItem item;
        item.picture = Eval(row.picture, t);
        item.x = Eval(row.x, t);
        item.y = Eval(row.y, t);
        if (row.jitter) item.y = static_cast<int16_t>(item.y + RandomRange(0, 1));
        int16_t w = 0, h = 0;
        if (row.place == Place::RightEdge || row.place == Place::OnLine) size_(item.picture, w, h);
        if (row.place == Place::RightEdge) item.x = static_cast<int16_t>(item.x - w);
        if (row.place == Place::OnLine) item.y = static_cast<int16_t>(item.y - h);
        item.centred = row.place == Place::Centred;
        out.items.push_back(item);
        break;
      }
    }
  }
  return out;
}

}  // namespace encounter
