// Network play's records as a snapshot keeps them: which copy this is and
// its players, what the peer's messages said, both key tables, the lockstep
// and the mirror check. With the game snapshot it is the state a recorded
// network game starts from, and what a pause's mail changed in it.
#pragma once
#include <cstdint>
#include <vector>

std::vector<uint8_t> TakeNetworkSnapshot();
// False, with nothing changed, when the bytes are no such snapshot.
bool RestoreNetworkSnapshot(const std::vector<uint8_t>& bytes);
