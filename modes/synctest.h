// The synctest: every frame of a round is run, the state rolled back to the
// snapshot taken before it, and the frame run again; both runs must leave the
// same state. A frame that does not shows state kept outside the snapshot's
// lists (or a frame that reads something it should not), and the first one
// is kept with the record and field where the runs parted.
#pragma once
#include <string>

void SetSynctest(bool on);
bool SynctestOn();
// The first frame whose two runs parted, described; empty while none did.
const std::string& SynctestFault();

// Runs the frame of a round (its update and drawing, nothing presented).
void CheckedRoundFrame(void (*frame)(const void* context), const void* context);
template <typename Frame>
void RunRoundFrame(const Frame& frame) {
  if (!SynctestOn()) {
    frame();
    return;
  }
  CheckedRoundFrame([](const void* context) { (*static_cast<const Frame*>(context))(); }, &frame);
}
