// The values of ShellState.MenuEvent, the command word of the moment every
// screen reads: player 1's key of this frame, a click, or a menu command.
#pragma once
#include <cstdint>

namespace MenuEvent {
constexpr int16_t None = 0;
constexpr int16_t Fire = 1;  // the fire key or a click
constexpr int16_t Left = 2;
constexpr int16_t Right = 3;
constexpr int16_t Up = 4;
constexpr int16_t Down = 5;
constexpr int16_t GameStart = 6;     // the "Game Start" menu command
constexpr int16_t MapEditor = 7;     // the "Map Editor..." menu command
constexpr int16_t ReturnToDemo = 9;  // the "Return to Demonstration" menu command

// Fire ends a step of the attract cycle, and so do the menu commands that
// leave the cycle for a game or the map editor.
constexpr bool EndsAttractStep(int16_t event) { return event == Fire || event == GameStart || event == MapEditor; }
}  // namespace MenuEvent
