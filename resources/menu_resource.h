// The executable's menu and dialog resources, as data for the toolkit.
#pragma once
#include <cstdint>
#include "platform/ui/ui_dialog.h"
#include "platform/ui/ui_menu.h"

// The menu with the given resource identifier (empty when there is none).
plat::ui::Menu LoadMenuResource(int32_t id);
// The dialog with the given resource identifier, or nullptr.
const plat::ui::DialogTemplate* LoadDialogResource(int32_t id);
