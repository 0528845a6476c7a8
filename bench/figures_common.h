// What the figures programs that run the game share: the game's pace, where
// its binary is, and seconds of a clock's duration.
#pragma once
#include <chrono>
#include <string>

namespace figures {

using Clock = std::chrono::steady_clock;

// Frames a second the game shows on the machine's clock.
constexpr double RealFramesPerSecond = 12.5;

inline const std::string& GameBinary() {
  static const std::string binary = std::string(TIDEPOP_BINARY_DIR) + "/tidepop";
  return binary;
}

inline double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace figures
