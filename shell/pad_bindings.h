// The players' controller buttons (Registry.padBinding) in the settings: our
// own values, under OwnEditionKey by the controllers' button names
// (OPT_PADFIRE1=a, OPT_PADSTART2=start, OPT_PADLEFT1=none ...).
#pragma once
#include <cstdint>
#include <string>

#include "state/game_config.h"

// The jobs a controller button can be given, in the Keys dialog's order.
constexpr int32_t PadSlotCount = 4;  // fire, left, right, start
int32_t PadBinding::*PadSlot(int32_t slot);

// None written yet, or a value that is no button, is the controller's
// preset, quietly: these are our own values, not the installation's.
void LoadPadBindings();
// Both players' buttons into the settings; false when they cannot be written.
bool SavePadBindings();
// A button as the Keys dialog shows it: "A", "Start", "Leftshoulder", "-".
std::string PadButtonLabel(int32_t button);
