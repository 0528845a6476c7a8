// Menus of the toolkit: the model (a bar of popups, items with checks, grey
// states and submenus), their layout at the display's resolution, drawing,
// and the navigation by mouse and keyboard as a plain state machine that the
// modal menu loop drives.
//
// ui_menu_layout.cpp: the layout and drawing of the bar and the popups.
// ui_menu_tracker.cpp: the navigation by mouse and keyboard.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "platform/surface.h"

namespace plat::ui {

struct MenuItem {
  std::string text;             // label with '&' accelerator; empty for a separator
  int32_t command = 0;          // identifier sent when the item is chosen
  std::vector<MenuItem> items;  // the submenu; empty for a command item
  bool checked = false;
  bool grayed = false;
  bool IsSeparator() const { return text.empty(); }
  bool IsPopup() const { return !items.empty(); }
};

struct Menu {
  std::vector<MenuItem> popups;  // the bar's titles, left to right
};

// The first item carrying the command, searched depth first; nullptr when none.
MenuItem* FindMenuItem(Menu& menu, int32_t command);
const MenuItem* FindMenuItem(const Menu& menu, int32_t command);

// Layout, in display pixels.
constexpr int32_t MenuBarHeight = 16;
constexpr int32_t MenuItemHeight = 14;
constexpr int32_t MenuSeparatorHeight = 8;
constexpr int32_t PopupBorder = 3;

Rect BarTitleRect(const Menu& menu, int32_t index);
// Index of the bar title under (x, y), or -1.
int32_t BarTitleAt(const Menu& menu, int32_t x, int32_t y);

// One open popup: the item whose submenu it shows, where it stands on the
// display, one rectangle per item, and the highlighted item (-1 none).
struct OpenPopup {
  const MenuItem* owner = nullptr;
  Rect rect;
  std::vector<Rect> rows;
  int32_t hot = -1;
};

class MenuTracker {
 public:
  enum class Result { Continue, Chosen, Cancelled };

  MenuTracker(const Menu& menu, int32_t displayWidth, int32_t displayHeight);

  // Entry by keyboard: the first title highlighted, nothing open.
  void EnterByKeyboard();
  // Entry by a click at (x, y) on the bar.
  Result Click(int32_t x, int32_t y);
  // The pointer moved to (x, y).
  void Move(int32_t x, int32_t y);
  // A key was pressed (virtual-key code).
  Result Key(int32_t virtualKey);
  // A character was typed: accelerators.
  Result Char(char character);

  int32_t ChosenCommand() const { return chosen_; }
  // Where the navigation stands: the bar's title, then the highlighted row
  // of each open popup. Restore opens the same popups again and highlights
  // the same rows; false (nothing changed) when the path does not fit.
  std::vector<int32_t> Path() const;
  bool Restore(const std::vector<int32_t>& path);
  int32_t BarHot() const { return barHot_; }
  const std::vector<OpenPopup>& Open() const { return open_; }

  // Draws the bar with its highlighted title and every open popup.
  void Draw(Surface& surface) const;

 private:
  void OpenBarPopup(int32_t index, bool selectFirst);
  void OpenSubmenu(size_t level, bool selectFirst);
  void EnterSubmenu(size_t level);
  void MoveHot(OpenPopup& popup, int32_t step);
  Result Activate(size_t level, int32_t row);
  Result Accelerate(const std::vector<MenuItem>& items, char character, int32_t& hot, bool onBar);
  Result Choose(const MenuItem& item);

  const Menu& menu_;
  int32_t width_;
  int32_t height_;
  int32_t barHot_ = -1;
  std::vector<OpenPopup> open_;
  int32_t chosen_ = 0;
};

// Places a popup for owner's items with its top-left corner near (x, y),
// kept inside the display; a submenu that does not fit to the right of its
// parent opens to the left of it (alternativeRight is the parent's left edge).
OpenPopup LayoutPopup(const MenuItem& owner, int32_t x, int32_t y, int32_t alternativeRight, int32_t displayWidth,
                      int32_t displayHeight);
void DrawMenuBarTitles(Surface& surface, const Menu& menu, int32_t hot);
void DrawPopup(Surface& surface, const OpenPopup& popup);

}  // namespace plat::ui
