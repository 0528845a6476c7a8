// Every puzzle map the data pack holds, by number.
#pragma once
#include <cstdint>
#include <vector>

inline std::vector<int32_t> PuzzleMapNumbers() {
  std::vector<int32_t> maps;
  for (int32_t n = 0; n <= 137; ++n) maps.push_back(n);
  for (int32_t n = 150; n <= 154; ++n) maps.push_back(n);
  for (int32_t n = 200; n <= 334; ++n) maps.push_back(n);
  for (int32_t n = 400; n <= 534; ++n) maps.push_back(n);
  return maps;
}
