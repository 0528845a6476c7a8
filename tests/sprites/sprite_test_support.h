// Sprites written compactly for the behaviour tables, and their comparison.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "rules/rules.h"

namespace spritetest {

// kind, behaviour, picture, timer at (100, 100) at rest, then changed by
// the chained setters.
struct S {
  Sprite s;
  S(int16_t kind, int16_t behaviour, int16_t picture, int16_t timer) {
    s.Kind = kind;
    s.Behaviour = behaviour;
    s.Picture = picture;
    s.Timer = timer;
    s.X = 100;
    s.Y = 100;
  }
  S& At(int16_t x, int16_t y) {
    s.X = x;
    s.Y = y;
    return *this;
  }
  S& Vel(int16_t x, int16_t y) {
    s.VelX = x;
    s.VelY = y;
    return *this;
  }
  S& Accel(int16_t x, int16_t y) {
    s.AccelX = x;
    s.AccelY = y;
    return *this;
  }
  S& Owner(int16_t side) {
    s.Owner = side;
    return *this;
  }
  operator Sprite() const { return s; }  // NOLINT: rows read as sprites
};

inline bool Same(const Sprite& a, const Sprite& b) {
  return a.Owner == b.Owner && a.X == b.X && a.Y == b.Y && a.Kind == b.Kind && a.Picture == b.Picture &&
         a.Behaviour == b.Behaviour && a.Timer == b.Timer && a.AccelX == b.AccelX && a.AccelY == b.AccelY &&
         a.VelX == b.VelX && a.VelY == b.VelY;
}

inline std::string Describe(const Sprite& s) {
  std::ostringstream out;
  out << "{kind " << s.Kind << " behaviour " << s.Behaviour << " picture " << s.Picture << " timer " << s.Timer
      << " at " << s.X << "," << s.Y << " vel " << s.VelX << "," << s.VelY << " accel " << s.AccelX << "," << s.AccelY
      << " owner " << s.Owner << "}";
  return out.str();
}

// The values RandomRange gives for these ranges, drawn in order from `seed`
// (the state is put back afterwards).
inline std::vector<int16_t> Draws(uint32_t seed, std::initializer_list<std::pair<uint16_t, uint16_t>> ranges) {
  const RandomStateRecord saved = RandomState;
  RandomState.Seed = seed;
  std::vector<int16_t> values;
  for (const auto& range : ranges) values.push_back(RandomRange(range.first, range.second));
  RandomState = saved;
  return values;
}

}  // namespace spritetest
