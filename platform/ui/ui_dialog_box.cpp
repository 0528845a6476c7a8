// The modal loop of a dialog.
#include <utility>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/ui/ui_dialog.h"
#include "platform/ui/ui_menu_bar.h"
#include "platform/ui/ui_modal.h"

namespace plat::ui {

int32_t DialogBox(const DialogTemplate& dialogTemplate, DialogProc proc) {
  Surface under;
  ComposeScreen(under);
  // With no display to draw on, the procedure is never called, not even for its initialisation,
  // and the caller gets the result of a cancel.
  if (under.width <= 0 || under.height <= 0) return CommandCancel;
  Dialog dialog(dialogTemplate, std::move(proc));
  dialog.PlaceOn(under.width, under.height);
  {
    // The pump lives only in this block, so it is gone before the screen below is put back.
    ModalPump pump;
    dialog.Start();
    while (!dialog.Ended()) {
      // The dialog is drawn on screen, not on under, which is kept for the next pass and the last
      // present.
      Surface screen = under;
      dialog.Draw(screen);
      PresentDisplaySurface(screen);
      UiEvent event;
      if (!dialog.TimerArmed()) {
        event = pump.Next();
      } else if (!pump.NextBefore(dialog.TimerDue(), event)) {
        // No event came before the timer was due, so event is not looked at. The tick may end the
        // dialog, hence the return to the loop's condition.
        dialog.TimerTick(ClockMs());
        continue;
      }
      switch (event.kind) {
        case UiEvent::Kind::KeyDown:
          dialog.Key(event.key, pump.Held(16));
          break;
        case UiEvent::Kind::Char:
          dialog.Char(event.key);
          break;
        case UiEvent::Kind::Click:
          dialog.Click(event.x, event.y);
          break;
        case UiEvent::Kind::Move:
          break;
        case UiEvent::Kind::Close:
          dialog.End(CommandCancel);
          break;
      }
    }
  }
  PresentDisplaySurface(under);
  return dialog.Result();
}

}  // namespace plat::ui
