// A dialog's controls, focus and input.
#include "platform/ui/ui_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "platform/clock.h"
#include "platform/joystick.h"
#include "platform/ui/ui_font.h"

namespace plat::ui {
namespace {

// These are key codes as Key receives them, not characters: 33 to 40 would be punctuation in Char,
// which is fed separately.
constexpr int32_t KeyBackspace = 8, KeyTab = 9, KeyEnter = 13, KeyEscape = 27, KeySpace = 32;
constexpr int32_t KeyPageUp = 33, KeyPageDown = 34, KeyEnd = 35, KeyHome = 36, KeyUp = 38, KeyDown = 40;

// The right and bottom edges are outside, so two rectangles that touch never both contain a point.
bool Contains(const Rect& r, int32_t x, int32_t y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

}  // namespace

// Until PlaceOn is called with the real display, the dialog is placed on one of exactly its own
// outer size, which puts the frame at 0,0.
Dialog::Dialog(const DialogTemplate& dialogTemplate, DialogProc proc)
    : caption_(dialogTemplate.caption),
      width_(dialogTemplate.width),
      height_(dialogTemplate.height),
      proc_(std::move(proc)) {
  for (const ControlTemplate& form : dialogTemplate.controls) controls_.push_back(Control{form});
  PlaceOn(width_ + 2 * DialogBorder, height_ + CaptionHeight + 2 * DialogBorder);
}

void Dialog::PlaceOn(int32_t displayWidth, int32_t displayHeight) {
  const int32_t w = width_ + 2 * DialogBorder, h = height_ + CaptionHeight + 2 * DialogBorder;
  // A dialog larger than the display is pinned to the top left instead of getting a negative
  // origin, so its caption stays in view.
  const int32_t x = std::max((displayWidth - w) / 2, 0), y = std::max((displayHeight - h) / 2, 0);
  frame_ = Rect{x, y, x + w, y + h};
}

// Focus goes to the first enabled list or edit field, else to a default control, else to the first
// control that can take it. It is settled before Init is sent, so the handler can already read it
// or change it.
void Dialog::Start() {
  focus_ = -1;
  for (size_t i = 0; i < controls_.size() && focus_ < 0; ++i) {
    const ControlKind kind = controls_[i].form.kind;
    if ((kind == ControlKind::List || kind == ControlKind::Edit) && controls_[i].enabled)
      focus_ = static_cast<int32_t>(i);
  }
  for (size_t i = 0; i < controls_.size() && focus_ < 0; ++i) {
    if (controls_[i].form.isDefault) focus_ = static_cast<int32_t>(i);
  }
  if (focus_ < 0) MoveFocus(1);
  if (proc_) proc_(*this, DialogMessage::Init, 0);
}

void Dialog::SetTimer(uint32_t periodMs) {
  timerArmed_ = true;
  timerPeriod_ = periodMs;
  timerStart_ = ClockMs();
}

void Dialog::TimerTick(uint32_t now) {
  if (!timerArmed_ || now - timerStart_ < timerPeriod_) return;
  // The next period counts from this tick, not from when it was due. With a period of 100 and a
  // call 350 after the start, one message is sent and the next is due at 450. The start is set
  // before the handler runs, so a SetTimer inside it takes precedence.
  timerStart_ = now;
  if (proc_) proc_(*this, DialogMessage::Timer, 0);
}

// This only records the result; the Key, Char or Click call that led here still runs to its end.
void Dialog::End(int32_t result) {
  ended_ = true;
  result_ = result;
}

// A label may share its id with the control it describes, so Text controls are considered only
// when nothing else has the id. The pointer leads into controls_ and would dangle if that vector
// were to grow.
Dialog::Control* Dialog::Find(int32_t id) {
  for (Control& control : controls_) {
    if (control.form.id == id && control.form.kind != ControlKind::Text) return &control;
  }
  for (Control& control : controls_) {
    if (control.form.id == id) return &control;
  }
  return nullptr;
}
const Dialog::Control* Dialog::Find(int32_t id) const { return const_cast<Dialog*>(this)->Find(id); }

// Text set here is cut to an edit field's limit and sends no EditChanged, so a handler can call it
// without being called again.
void Dialog::SetText(int32_t id, const std::string& text) {
  if (Control* control = Find(id))
    control->form.text = text.substr(0, control->form.kind == ControlKind::Edit ? control->limit : text.size());
}
std::string Dialog::Text(int32_t id) const {
  const Control* control = Find(id);
  return control ? control->form.text : std::string();
}
// Text already longer than the new limit stays as it is; the limit applies to later SetText and
// Char calls.
void Dialog::SetEditLimit(int32_t id, size_t limit) {
  if (Control* control = Find(id)) control->limit = limit;
}
void Dialog::SetListItems(int32_t id, std::vector<std::string> items) {
  Control* control = Find(id);
  if (control == nullptr) return;
  control->items = std::move(items);
  // The old row is kept where it still exists: row 7 becomes 2 when three items remain, and -1
  // becomes 0, so a filled list has a selection.
  control->selection =
      control->items.empty() ? -1 : std::clamp(control->selection, 0, static_cast<int32_t>(control->items.size()) - 1);
}
int32_t Dialog::Selection(int32_t id) const {
  const Control* control = Find(id);
  return control ? control->selection : -1;
}
void Dialog::Select(int32_t id, int32_t row) {
  Control* control = Find(id);
  // Row -1 clears the selection and other rows out of range are ignored. Unlike MoveSelection,
  // this sends no SelectionChanged.
  if (control == nullptr || row < -1 || row >= static_cast<int32_t>(control->items.size())) return;
  control->selection = row;
}
void Dialog::Enable(int32_t id, bool enabled) {
  Control* control = Find(id);
  if (control == nullptr) return;
  control->enabled = enabled;
  // The control is already marked disabled here, so MoveFocus passes over it, and leaves no focus
  // if nothing else can take it.
  if (!enabled && focus_ >= 0 && &controls_[static_cast<size_t>(focus_)] == control) MoveFocus(1);
}
int32_t Dialog::Focus() const { return focus_ < 0 ? 0 : controls_[static_cast<size_t>(focus_)].form.id; }

// Control rectangles are relative to the area inside the border and below the caption; drawing or
// hit tests on the display need them shifted.
Rect Dialog::OnDisplay(const Rect& r) const {
  const int32_t x = frame_.left + DialogBorder, y = frame_.top + DialogBorder + CaptionHeight;
  return Rect{r.left + x, r.top + y, r.right + x, r.bottom + y};
}

bool Dialog::Focusable(const Control& control) const {
  const ControlKind kind = control.form.kind;
  return control.enabled && (kind == ControlKind::List || kind == ControlKind::Edit || kind == ControlKind::Button);
}

void Dialog::MoveFocus(int32_t step) {
  const auto count = static_cast<int32_t>(controls_.size());
  int32_t at = focus_;
  for (int32_t tries = 0; tries < count; ++tries) {
    // With no focus (-1), a step of -1 has to start from 0 to reach the last control: with 5
    // controls, (0 - 1 + 5) % 5 is 4, where starting from -1 would give 3. A step of 1 from -1
    // gives 0. The last try returns to the focused control itself, so a lone one keeps its focus.
    at = ((at < 0 && step < 0 ? 0 : at) + step + count) % count;
    if (Focusable(controls_[static_cast<size_t>(at)])) {
      focus_ = at;
      return;
    }
  }
  focus_ = -1;
}

void Dialog::Command(int32_t id) {
  if (proc_) proc_(*this, DialogMessage::Command, id);
}

void Dialog::MoveSelection(Control& list, int32_t row) {
  if (list.items.empty()) return;
  row = std::clamp(row, 0, static_cast<int32_t>(list.items.size()) - 1);
  // A move that the clamp cancels sends no message. PadKey also relies on the unchanged row to
  // tell that the list is at its end.
  if (row == list.selection) return;
  list.selection = row;
  if (proc_) proc_(*this, DialogMessage::SelectionChanged, list.form.id);
}

int32_t Dialog::FirstVisibleRow(const Control& list) const {
  // The scroll position is derived from the selection instead of being stored: with 5 visible rows
  // and row 7 selected, the first is 3 and the selection sits at the bottom. The 4 is a margin of
  // 2 pixels above and below the rows.
  const int32_t visible = std::max((list.form.rect.Height() - 4) / ListRowHeight, 1);
  return std::max(list.selection - visible + 1, 0);
}

void Dialog::Key(int32_t key, bool shift) {
  if (capturing_) {
    // Capture ends before the handler runs, so the handler may start another. The key is consumed
    // whatever it is, Escape and Tab included, and the character that follows it is dropped by
    // Char.
    capturing_ = false;
    dropNextChar_ = true;
    if (proc_) proc_(*this, DialogMessage::KeyCaptured, key);
    return;
  }
  // A captured key may produce no character, as an arrow does; the next key therefore clears the
  // flag, or a later typed character would be lost.
  dropNextChar_ = false;
  if (IsPadKey(key)) {
    PadKey(key);
    return;
  }
  Control* focused = focus_ >= 0 ? &controls_[static_cast<size_t>(focus_)] : nullptr;
  const ControlKind kind = focused ? focused->form.kind : ControlKind::Text;
  if (key == KeyTab) {
    MoveFocus(shift ? -1 : 1);
  } else if (key == KeyEscape) {
    // This test must precede the plain Enter one, so that a focused button wins over the default
    // button.
    Command(CommandCancel);
  } else if ((key == KeyEnter || key == KeySpace) && kind == ControlKind::Button) {
    Command(focused->form.id);
  } else if (key == KeyEnter) {
    Command(DefaultCommand());
  } else if (kind == ControlKind::List) {
    // A page is one row less than what is visible, so that one row stays in view as context: 5
    // visible rows move by 4.
    const int32_t page = std::max((focused->form.rect.Height() - 4) / ListRowHeight - 1, 1);
    const int32_t at = focused->selection;
    if (key == KeyUp) MoveSelection(*focused, at - 1);
    if (key == KeyDown) MoveSelection(*focused, at + 1);
    if (key == KeyPageUp) MoveSelection(*focused, at - page);
    if (key == KeyPageDown) MoveSelection(*focused, at + page);
    if (key == KeyHome) MoveSelection(*focused, 0);
    if (key == KeyEnd) MoveSelection(*focused, static_cast<int32_t>(focused->items.size()) - 1);
  } else if (kind == ControlKind::Edit && key == KeyBackspace && !focused->form.text.empty()) {
    focused->form.text.pop_back();
    if (proc_) proc_(*this, DialogMessage::EditChanged, focused->form.id);
  }
}

// The last enabled default button wins; without one the answer is CommandOk, even if no control
// has that id.
int32_t Dialog::DefaultCommand() const {
  int32_t id = CommandOk;
  for (const Control& control : controls_) {
    if (control.form.isDefault && control.enabled) id = control.form.id;
  }
  return id;
}

// A controller: A as Enter (the focused button, else the default one), B as
// Cancel, the D-pad from control to control by where they stand (and up and
// down a list, leaving it at its ends).
void Dialog::PadKey(int32_t key) {
  if (key == PadKeyA) {
    Key(KeyEnter, false);
    return;
  }
  // B cancels where there is a Cancel button; a box without one (an
  // About box, a message) it closes as its default button does.
  if (key == PadKeyB) {
    const Control* cancel = Find(CommandCancel);
    Command(cancel == nullptr || cancel->form.kind != ControlKind::Button ? DefaultCommand() : CommandCancel);
    return;
  }
  int32_t dx = 0, dy = 0;
  if (key == PadKeyLeft) dx = -1;
  if (key == PadKeyRight) dx = 1;
  if (key == PadKeyUp) dy = -1;
  if (key == PadKeyDown) dy = 1;
  if (dx == 0 && dy == 0) return;
  Control* focused = focus_ >= 0 ? &controls_[static_cast<size_t>(focus_)] : nullptr;
  if (focused && focused->form.kind == ControlKind::List && dy != 0) {
    const int32_t before = focused->selection;
    MoveSelection(*focused, before + dy);
    // Comparing the row before and after also covers an empty list, which lets the focus move on
    // at once.
    if (focused->selection != before) return;
  }
  MoveFocusToward(dx, dy);
}

// The nearest focusable control whose centre lies that way, what lies off
// the line counting double.
void Dialog::MoveFocusToward(int32_t dx, int32_t dy) {
  if (focus_ < 0) {
    MoveFocus(1);
    return;
  }
  const Rect& from = controls_[static_cast<size_t>(focus_)].form.rect;
  // Adding opposite edges gives twice the centre without rounding. The candidates' offsets are
  // doubled too, so their ranking is unaffected.
  const int32_t fx = from.left + from.right, fy = from.top + from.bottom;  // centres, doubled
  int32_t best = -1, bestScore = 0;
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (static_cast<int32_t>(i) == focus_ || !Focusable(controls_[i])) continue;
    const Rect& r = controls_[i].form.rect;
    const int32_t ox = r.left + r.right - fx, oy = r.top + r.bottom - fy;
    // One of dx and dy is 0 and the other 1 or -1, so this is the distance in the pressed
    // direction; zero or less means beside or behind.
    const int32_t along = ox * dx + oy * dy;
    if (along <= 0) continue;
    const int32_t across = dx != 0 ? std::abs(oy) : std::abs(ox);
    // Pressing right, a control at offset (100, 10) scores 100 + 20 = 120 and beats one at (60,
    // 40), which scores 60 + 80 = 140. On a tie the earlier control stays.
    const int32_t score = along + 2 * across;
    if (best < 0 || score < bestScore) {
      best = static_cast<int32_t>(i);
      bestScore = score;
    }
  }
  if (best >= 0) focus_ = best;
}

void Dialog::Char(int32_t character) {
  if (dropNextChar_) {
    dropNextChar_ = false;  // the character of the key just captured
    return;
  }
  // Only printable ASCII goes on, so Enter, Tab and Backspace have no second effect after Key has
  // handled them.
  if (character < 32 || character > 126) return;
  if (focus_ < 0 || controls_[static_cast<size_t>(focus_)].form.kind != ControlKind::Edit) {
    // Outside an edit field a button's accelerator presses it.
    const char key = static_cast<char>(std::tolower(character));
    for (size_t i = 0; i < controls_.size(); ++i) {
      const Control& control = controls_[i];
      if (control.form.kind != ControlKind::Button || !control.enabled || LabelAccelerator(control.form.text) != key)
        continue;
      // Focus moves before the command is sent, so the handler sees the pressed button as focused.
      focus_ = static_cast<int32_t>(i);
      Command(control.form.id);
      return;
    }
    return;
  }
  Control& focused = controls_[static_cast<size_t>(focus_)];
  if (focused.form.text.size() >= focused.limit) return;
  focused.form.text.push_back(static_cast<char>(character));
  if (proc_) proc_(*this, DialogMessage::EditChanged, focused.form.id);
}

// Takes display coordinates. Labels and disabled controls are passed over, so the first focusable
// control under the point gets the click, even if a label covers it.
void Dialog::Click(int32_t x, int32_t y) {
  for (size_t i = 0; i < controls_.size(); ++i) {
    Control& control = controls_[i];
    const Rect r = OnDisplay(control.form.rect);
    if (!Contains(r, x, y) || !Focusable(control)) continue;
    focus_ = static_cast<int32_t>(i);
    if (control.form.kind == ControlKind::Button) Command(control.form.id);
    if (control.form.kind == ControlKind::List) {
      const int32_t row = FirstVisibleRow(control) + (y - r.top - 2) / ListRowHeight;
      // A click below the last item leaves the selection alone, yet ListClicked still follows;
      // when the row does change, SelectionChanged comes first.
      if (row < static_cast<int32_t>(control.items.size())) MoveSelection(control, row);
      if (proc_) proc_(*this, DialogMessage::ListClicked, control.form.id);
    }
    return;
  }
}

}  // namespace plat::ui
