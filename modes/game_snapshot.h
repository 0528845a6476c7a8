// The whole state of a game as bytes, in sections: the rules records, the
// round words, the shell's words, the option record and the switches, the
// modes' records, the keyboard snapshot and the music's words. The synctest
// rolls a frame back to one; a recorded game starts from one; a pause's or a
// box's changes are the difference between two.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

std::vector<uint8_t> TakeGameSnapshot();
// False, with the state untouched, when the bytes are no snapshot of this
// build's state.
bool RestoreGameSnapshot(const std::vector<uint8_t>& bytes);
// Where two snapshots first differ, as section, record and field with both
// values; empty when they are equal.
std::string FirstGameDifference(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after);
