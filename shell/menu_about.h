// The About box and its dialog procedure.
#pragma once
#include <cstdint>
#include "platform/ui/ui_dialog.h"

// Takes the initialisation; only OK (1) closes the box, other buttons and keys do nothing.
int32_t AboutDialogProc(plat::ui::Dialog& dialog, plat::ui::DialogMessage message, int32_t id);

// The About box, large on the 640-wide display, small otherwise.
void ShowAboutDialog();
