// The device table's upkeep, shared by the set-up and the per-frame read.
#pragma once

// Takes in sticks plugged in since the last call and lets go of those pulled
// out, then sets the presence flags of sticks 1 and 2.
void RefreshInputDevices();
