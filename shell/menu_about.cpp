// The About box.
#include "shell/menu_about.h"
#include "graphics/pictures.h"
#include "platform/ui/ui_dialog.h"
#include "resources/menu_ids.h"
#include "resources/menu_resource.h"

int32_t AboutDialogProc(plat::ui::Dialog& dialog, plat::ui::DialogMessage message, int32_t id) {
  if (message == plat::ui::DialogMessage::Init) return 1;
  if (message == plat::ui::DialogMessage::Command && id == plat::ui::CommandOk) {
    dialog.End(plat::ui::CommandOk);
    return 1;
  }
  return 0;
}

void ShowAboutDialog() {
  // Follows the display size set by InitGame, not GameConfig.fullResolution, which the menu may
  // have changed since. The box therefore fits the display in use.
  const int32_t id = DisplayState.DisplayRect.Width() == 640 ? AboutDialogLarge : AboutDialogSmall;
  if (const plat::ui::DialogTemplate* about = LoadDialogResource(id)) plat::ui::DialogBox(*about, AboutDialogProc);
}
