// Modal dialogs of the toolkit, drawn over the frozen screen: a caption, texts,
// the program icon, a list, an edit field and buttons, laid out by a template
// given as data. A dialog procedure receives the initialisation and every
// command (button pressed, Enter for the default button, Escape as command 2)
// and ends the dialog itself, as dialogs of this kind have always worked.
// A controller works every dialog too: A as Enter, B as Cancel (or, in a box
// without a Cancel button, as its default button), the D-pad from control to
// control.
//
// ui_dialog.cpp: the dialog's model and its input.
// ui_dialog_draw.cpp: drawing a dialog and the program icon.
// ui_dialog_box.cpp: the modal dialog box.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "platform/surface.h"

namespace plat::ui {

constexpr int32_t CommandOk = 1;
constexpr int32_t CommandCancel = 2;

enum class ControlKind { Text, Icon, List, Edit, Button };

struct ControlTemplate {
  ControlKind kind = ControlKind::Text;
  int32_t id = 0;
  std::string text;        // Text: lines separated by '\n'; Button: its label
  Rect rect;               // in the dialog's client area
  bool isDefault = false;  // the button Enter presses
};

struct DialogTemplate {
  std::string caption;
  int32_t width = 0;  // client area
  int32_t height = 0;
  std::vector<ControlTemplate> controls;
};

// KeyCaptured carries the virtual key as its id (see Dialog::CaptureKey).
// ListClicked: a click anywhere in a list (id: the list's), after any change
// of its selection it made, also on the row already selected.
enum class DialogMessage { Init, Command, SelectionChanged, EditChanged, Timer, KeyCaptured, ListClicked };

class Dialog;
// Returns nonzero when it handled the message.
using DialogProc = std::function<int32_t(Dialog& dialog, DialogMessage message, int32_t id)>;

constexpr int32_t CaptionHeight = 14;
constexpr int32_t DialogBorder = 3;
constexpr int32_t ListRowHeight = 12;

class Dialog {
 public:
  Dialog(const DialogTemplate& dialogTemplate, DialogProc proc);

  // Centres the dialog on a display of the given size.
  void PlaceOn(int32_t displayWidth, int32_t displayHeight);
  // Sends the initialisation to the procedure.
  void Start();

  void End(int32_t result);
  bool Ended() const { return ended_; }
  int32_t Result() const { return result_; }

  void SetText(int32_t id, const std::string& text);
  std::string Text(int32_t id) const;
  void SetEditLimit(int32_t id, size_t limit);
  void SetListItems(int32_t id, std::vector<std::string> items);
  int32_t Selection(int32_t id) const;
  void Select(int32_t id, int32_t row);
  void Enable(int32_t id, bool enabled);
  // A periodic timer: DialogMessage::Timer every periodMs of the clock until
  // killed (one timer per dialog).
  void SetTimer(uint32_t periodMs);
  void KillTimer() { timerArmed_ = false; }
  bool TimerArmed() const { return timerArmed_; }
  uint32_t TimerDue() const { return timerStart_ + timerPeriod_; }
  // Sends the timer's message when it is due at the clock reading now.
  void TimerTick(uint32_t now);
  // The next key pressed, whichever it is (Tab, Escape and Enter included),
  // goes to the procedure as KeyCaptured instead of working the dialog;
  // a character it types is dropped. Capturing ends with that key.
  void CaptureKey() { capturing_ = true; }
  bool Capturing() const { return capturing_; }
  // Identifier of the control with the keyboard focus (0 when none).
  int32_t Focus() const;

  // Input, in display coordinates; shift tells whether Shift is held.
  void Key(int32_t virtualKey, bool shift);
  void Char(int32_t character);
  void Click(int32_t x, int32_t y);

  Rect Frame() const { return frame_; }
  void Draw(Surface& surface) const;

 private:
  struct Control {
    ControlTemplate form;
    bool enabled = true;
    std::vector<std::string> items;  // List
    int32_t selection = -1;          // List
    size_t limit = 255;              // Edit
  };
  Control* Find(int32_t id);
  const Control* Find(int32_t id) const;
  Rect OnDisplay(const Rect& clientRect) const;
  bool Focusable(const Control& control) const;
  void MoveFocus(int32_t step);
  void MoveFocusToward(int32_t dx, int32_t dy);
  void PadKey(int32_t key);
  // What Enter sends: the enabled default button's command, else OK.
  int32_t DefaultCommand() const;
  void Command(int32_t id);
  void MoveSelection(Control& list, int32_t row);
  int32_t FirstVisibleRow(const Control& list) const;
  void DrawControl(Surface& surface, const Control& control, bool focused) const;

  std::vector<Control> controls_;
  std::string caption_;
  int32_t width_, height_;
  DialogProc proc_;
  Rect frame_;
  int32_t focus_ = -1;  // index into controls_
  bool ended_ = false;
  int32_t result_ = 0;
  bool timerArmed_ = false;
  bool capturing_ = false;
  bool dropNextChar_ = false;
  uint32_t timerPeriod_ = 0, timerStart_ = 0;
};

// Runs a dialog modally over ComposeScreen() until its procedure ends it (a
// window close ends it with command 2 and then closes the window). Returns
// the result given to End.
int32_t DialogBox(const DialogTemplate& dialogTemplate, DialogProc proc);

// The program icon, at 32x32 or, in a smaller rectangle, 16x16.
void DrawProgramIcon(Surface& surface, const Rect& rect);

}  // namespace plat::ui
