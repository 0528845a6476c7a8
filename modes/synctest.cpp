/*
 * Runs a frame twice from the same snapshot and compares the states both runs leave, keeping the
 * first mismatch in Fault until SetSynctest clears it.
 */
#include "modes/synctest.h"

#include <cstdint>
#include <vector>

#include "frame/frame_service.h"
#include "modes/game_snapshot.h"
#include "platform/display.h"

namespace {
bool On = false;
std::string Fault;
}  // namespace

void SetSynctest(bool on) {
  On = on;
  Fault.clear();
}
bool SynctestOn() { return On; }
const std::string& SynctestFault() { return Fault; }

void CheckedRoundFrame(void (*frame)(const void* context), const void* context) {
  // Both runs see one clock: a frame that reads it twice would otherwise
  // read two ticks.
  HoldFrameTicks(true);
  const std::vector<uint8_t> before = TakeGameSnapshot();
  frame(context);
  const std::vector<uint8_t> first = TakeGameSnapshot();
  RestoreGameSnapshot(before);
  frame(context);
  HoldFrameTicks(false);
  // After a fault only the comparison is dropped; both runs still happen, and play goes on from
  // the second.
  if (!Fault.empty()) return;
  const std::vector<uint8_t> second = TakeGameSnapshot();
  if (first == second) return;
  Fault = "frame " + std::to_string(plat::PresentedFrames() + 1) + ": " + FirstGameDifference(first, second);
}
