// The whole rules state as bytes, walked through the record list and the
// field lists: taken before a frame and put back to run the frame again (the
// synctest), and kept with a recorded game as the state it starts from.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

std::vector<uint8_t> TakeRulesSnapshot();
// False, with the state untouched, when the bytes are not a whole snapshot.
bool RestoreRulesSnapshot(const std::vector<uint8_t>& bytes);
// Where two snapshots first differ, as record and field with both values
// ("PlayerState[1].Score: 120, then 130"); empty when they are equal.
std::string FirstRulesDifference(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after);
