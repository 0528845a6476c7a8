// The harness's records of a run: trace, state file, shots and run limits.
#pragma once
#include <cstdint>
#include <string>
#include "shell/harness_options.h"

// Opens the files and hooks the presents and the clock. False (with a
// message on standard error) when a file cannot be created.
bool StartHarness(const HarnessOptions& options);
// Closes the records; 1 when a record or a shot could not be written (the
// run's exit code then says so), else 0.
int HarnessExitCode();
// While held, presented frames are neither recorded nor counted (a replay's
// start-up, before the recorded game's first frame).
void HoldHarnessRecords(bool held);
// The state file shows the random table when it changes; a replay's start
// puts in place a table the recorded run had shown already.
void TakeRandomTableAsShown();

// XXH3 (64 bits) over the work surface's pixels as they lie in memory.
uint64_t HashWorkSurface();
// The trace line and the state block of the frame just presented.
std::string TraceLine(uint32_t frame, uint32_t tick);
std::string StateBlock(uint32_t frame, uint32_t tick);
