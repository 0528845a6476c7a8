// Navigation through the bar and its popups. A click opens a popup, hovering
// moves between titles and into submenus; the keyboard walks with the
// arrows, opens and chooses with Enter, steps back with Escape and jumps with
// the accelerators.
#include <cctype>

#include "platform/ui/ui_font.h"
#include "platform/ui/ui_menu.h"

namespace plat::ui {
namespace {

constexpr int32_t KeyEnter = 13, KeyEscape = 27, KeyAlt = 18, KeyF10 = 121;
constexpr int32_t KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;

// The right and bottom edges lie outside, so of two rectangles that share an edge only one claims
// a point on it.
bool Contains(const Rect& r, int32_t x, int32_t y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// Callers have already found the point inside the popup, so -1 means the border or a separator: a
// place in the popup with nothing to select.
int32_t RowAt(const OpenPopup& popup, int32_t x, int32_t y) {
  for (size_t i = 0; i < popup.rows.size(); ++i) {
    if (Contains(popup.rows[i], x, y)) return popup.owner->items[i].IsSeparator() ? -1 : static_cast<int32_t>(i);
  }
  return -1;
}

int32_t FirstSelectable(const std::vector<MenuItem>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i].IsSeparator()) return static_cast<int32_t>(i);
  }
  return -1;
}

// The key that jumps to an item: its '&' accelerator, else its first character.
char JumpKey(const MenuItem& item) {
  // An item with neither an accelerator nor any text yields 0. The fallback below is lowered
  // because Char lowers the typed character before it is compared.
  const char accelerator = LabelAccelerator(item.text);
  if (accelerator != 0 || item.text.empty()) return accelerator;
  // The detour through unsigned char keeps tolower defined for characters above 127, which are
  // negative where char is signed.
  return static_cast<char>(std::tolower(static_cast<unsigned char>(item.text[0])));
}

}  // namespace

MenuTracker::MenuTracker(const Menu& menu, int32_t displayWidth, int32_t displayHeight)
    : menu_(menu), width_(displayWidth), height_(displayHeight) {}

void MenuTracker::EnterByKeyboard() {
  // An empty open_ with barHot_ at 0 or above is the bar's keyboard mode: a title is highlighted
  // and no popup is down.
  open_.clear();
  barHot_ = menu_.popups.empty() ? -1 : 0;
}

// The index must be a valid title, as it is used unchecked. A title without a popup is still
// highlighted, but open_ stays empty, so callers must not count on open_.back() afterwards.
void MenuTracker::OpenBarPopup(int32_t index, bool selectFirst) {
  barHot_ = index;
  open_.clear();
  const MenuItem& title = menu_.popups[static_cast<size_t>(index)];
  if (!title.IsPopup()) return;
  const Rect r = BarTitleRect(menu_, index);
  open_.push_back(LayoutPopup(title, r.left, MenuBarHeight, -1, width_, height_));
  if (selectFirst) open_.back().hot = FirstSelectable(title.items);
}

// Needs a valid highlighted row in open_[level], since the row's item becomes the owner of the new
// popup. Deeper levels are cut first, so that the submenu always lands at level + 1.
void MenuTracker::OpenSubmenu(size_t level, bool selectFirst) {
  open_.resize(level + 1);
  const OpenPopup& parent = open_[level];
  const MenuItem& owner = parent.owner->items[static_cast<size_t>(parent.hot)];
  const Rect& row = parent.rows[static_cast<size_t>(parent.hot)];
  // The push may move the elements of open_, so parent and row must not be used after it. The
  // owner is an item of the menu itself and stays valid.
  open_.push_back(LayoutPopup(owner, parent.rect.right - PopupBorder, row.top - PopupBorder,
                              parent.rect.left + PopupBorder, width_, height_));
  if (selectFirst) open_.back().hot = FirstSelectable(owner.items);
}

// Into the submenu of the highlighted row by keyboard: opened when it is not
// (hovering may have opened it already), with its first item highlighted.
void MenuTracker::EnterSubmenu(size_t level) {
  const OpenPopup& parent = open_[level];
  const MenuItem& owner = parent.owner->items[static_cast<size_t>(parent.hot)];
  // Comparing owners tells whether the popup one level down belongs to this very row. If it does,
  // it is kept with any highlight it has, and only the levels below it are closed.
  if (open_.size() > level + 1 && open_[level + 1].owner == &owner) {
    open_.resize(level + 2);
    if (open_.back().hot < 0) open_.back().hot = FirstSelectable(owner.items);
    return;
  }
  OpenSubmenu(level, true);
}

// Steps the highlight with wrap-around and skips separators. Grayed rows are not skipped; Choose
// and Activate refuse them later.
void MenuTracker::MoveHot(OpenPopup& popup, int32_t step) {
  const auto& items = popup.owner->items;
  const auto count = static_cast<int32_t>(items.size());
  // Without this return, a popup made of separators alone would keep the loop below running for
  // ever.
  if (FirstSelectable(items) < 0) return;
  int32_t at = popup.hot;
  // With no highlight, the start lies just outside the list. With 5 items a step down gives (-1 +
  // 1 + 5) % 5 = 0, and a step up gives (5 - 1 + 5) % 5 = 4.
  if (at < 0) at = step > 0 ? -1 : count;
  do {
    at = (at + step + count) % count;
  } while (items[static_cast<size_t>(at)].IsSeparator());
  popup.hot = at;
}

MenuTracker::Result MenuTracker::Choose(const MenuItem& item) {
  // Continue leaves the menu up, so choosing a grayed item has no effect.
  if (item.grayed) return Result::Continue;
  chosen_ = item.command;
  return Result::Chosen;
}

// Enter, a click or a unique accelerator on a row: open its submenu or choose it.
MenuTracker::Result MenuTracker::Activate(size_t level, int32_t row) {
  OpenPopup& popup = open_[level];
  // The row is stored first because EnterSubmenu takes the item to open from the highlight of this
  // level.
  popup.hot = row;
  const MenuItem& item = popup.owner->items[static_cast<size_t>(row)];
  if (item.IsPopup()) {
    if (!item.grayed) EnterSubmenu(level);
    return Result::Continue;
  }
  return Choose(item);
}

MenuTracker::Result MenuTracker::Click(int32_t x, int32_t y) {
  // Popups are tested from the deepest up, because a submenu overlaps its parent's border and lies
  // on top of it.
  for (size_t level = open_.size(); level-- > 0;) {
    if (!Contains(open_[level].rect, x, y)) continue;
    const int32_t row = RowAt(open_[level], x, y);
    if (row < 0) return Result::Continue;
    const MenuItem& item = open_[level].owner->items[static_cast<size_t>(row)];
    if (item.IsPopup()) {
      open_[level].hot = row;
      // A submenu that hovering has already opened for this row is left alone instead of being
      // laid out again.
      if (!item.grayed && (open_.size() <= level + 1 || open_[level + 1].owner != &item)) OpenSubmenu(level, false);
      return Result::Continue;
    }
    open_[level].hot = row;
    return Choose(item);
  }
  // The point is in no popup. Off the bar the click ends the menu, and so does a click on the
  // title whose popup is down; another title that is not grayed opens its popup or is chosen.
  const int32_t title = BarTitleAt(menu_, x, y);
  if (title < 0) return Result::Cancelled;
  if (!open_.empty() && title == barHot_) return Result::Cancelled;
  const MenuItem& entry = menu_.popups[static_cast<size_t>(title)];
  if (entry.grayed) return Result::Continue;
  if (!entry.IsPopup()) return Choose(entry);
  OpenBarPopup(title, false);
  return Result::Continue;
}

void MenuTracker::Move(int32_t x, int32_t y) {
  for (size_t level = open_.size(); level-- > 0;) {
    if (!Contains(open_[level].rect, x, y)) continue;
    const int32_t row = RowAt(open_[level], x, y);
    OpenPopup& popup = open_[level];
    // Staying on the same row changes nothing, which keeps its open submenu and anything below it.
    if (row == popup.hot) return;
    popup.hot = row;
    // A new row closes the popups that hung from the old one. On a separator or the border the row
    // is -1, so the highlight goes out and nothing opens in their place.
    open_.resize(level + 1);
    if (row >= 0) {
      const MenuItem& item = popup.owner->items[static_cast<size_t>(row)];
      if (item.IsPopup() && !item.grayed) OpenSubmenu(level, false);
    }
    return;
  }
  const int32_t title = BarTitleAt(menu_, x, y);
  if (title < 0 || title == barHot_) return;
  if (open_.empty()) {
    if (barHot_ >= 0) barHot_ = title;  // keyboard mode: the highlight follows the pointer
    return;
  }
  // With a popup down, hovering over another title switches to its popup at once; a grayed title
  // leaves the present one open.
  if (!menu_.popups[static_cast<size_t>(title)].grayed) OpenBarPopup(title, false);
}

MenuTracker::Result MenuTracker::Key(int32_t key) {
  const auto titles = static_cast<int32_t>(menu_.popups.size());
  // This also guards the remainders by titles below against division by zero.
  if (titles == 0) return Result::Cancelled;
  if (barHot_ < 0) barHot_ = 0;
  // A submenu the pointer opened without entering it: the keys still act on
  // the row that opened it.
  if (open_.size() >= 2 && open_.back().hot < 0) {
    if (key == KeyRight || key == KeyEnter) {
      // The level is that of the parent, so EnterSubmenu finds the popup already open and only
      // highlights its first selectable row.
      EnterSubmenu(open_.size() - 2);
      return Result::Continue;
    }
    if (key == KeyLeft || key == KeyEscape || key == KeyUp || key == KeyDown) {
      // Left and Escape close just the submenu. Up and Down go on into the switch, where they move
      // the highlight of the parent, now the deepest popup.
      open_.pop_back();
      if (key == KeyLeft || key == KeyEscape) return Result::Continue;
    }
  }
  switch (key) {
    case KeyEscape:
      if (open_.empty()) return Result::Cancelled;
      open_.pop_back();
      return Result::Continue;
    case KeyAlt:
    case KeyF10:
      return Result::Cancelled;
    case KeyLeft:
      // Left steps out of a submenu; in a bar popup it opens the neighbour's popup, and on the bar
      // alone it only moves the highlight. Adding titles keeps the remainder from going negative:
      // with 4 titles, 0 goes to (0 + 4 - 1) % 4 = 3.
      if (open_.size() >= 2) {
        open_.pop_back();
      } else if (open_.empty()) {
        barHot_ = (barHot_ + titles - 1) % titles;
      } else {
        OpenBarPopup((barHot_ + titles - 1) % titles, true);
      }
      return Result::Continue;
    case KeyRight: {
      if (!open_.empty()) {
        const OpenPopup& deepest = open_.back();
        if (deepest.hot >= 0) {
          const MenuItem& item = deepest.owner->items[static_cast<size_t>(deepest.hot)];
          if (item.IsPopup() && !item.grayed) {
            EnterSubmenu(open_.size() - 1);
            return Result::Continue;
          }
        }
        // Reached from a row with no submenu to enter, at any depth: all popups close and the next
        // title takes over.
        OpenBarPopup((barHot_ + 1) % titles, true);
      } else {
        barHot_ = (barHot_ + 1) % titles;
      }
      return Result::Continue;
    }
    case KeyUp:
    case KeyDown:
      if (open_.empty()) {
        OpenBarPopup(barHot_, key == KeyDown);
        // Up opens without a highlight, so this step back lands on the last selectable row. The
        // check is needed because a title without a popup opens nothing.
        if (key == KeyUp && !open_.empty()) MoveHot(open_.back(), -1);
      } else {
        MoveHot(open_.back(), key == KeyDown ? 1 : -1);
      }
      return Result::Continue;
    case KeyEnter:
      if (open_.empty()) {
        if (!menu_.popups[static_cast<size_t>(barHot_)].IsPopup())
          return Choose(menu_.popups[static_cast<size_t>(barHot_)]);
        OpenBarPopup(barHot_, true);
        return Result::Continue;
      }
      if (open_.back().hot < 0) return Result::Continue;
      return Activate(open_.size() - 1, open_.back().hot);
    default:
      return Result::Continue;
  }
}

MenuTracker::Result MenuTracker::Accelerate(const std::vector<MenuItem>& items, char character, int32_t& hot,
                                            bool onBar) {
  // A single match is activated at once. With several, only the highlight moves to the next one,
  // so that repeating the key walks through them and Enter decides.
  const auto count = static_cast<int32_t>(items.size());
  int32_t matches = 0, next = -1;
  for (int32_t step = 1; step <= count; ++step) {
    // The search starts after the highlight and ends on it. With 4 items and hot at 2 it visits 3,
    // 0, 1, 2; with no highlight it visits 0, 1, 2, 3.
    const int32_t at = ((hot < 0 ? -1 : hot) + step + count) % count;
    const MenuItem& item = items[static_cast<size_t>(at)];
    if (item.IsSeparator() || JumpKey(item) != character) continue;
    if (matches++ == 0) next = at;
  }
  if (matches == 0) return Result::Continue;
  if (matches > 1) {
    hot = next;
    return Result::Continue;
  }
  if (onBar) {
    if (!items[static_cast<size_t>(next)].IsPopup()) return Choose(items[static_cast<size_t>(next)]);
    OpenBarPopup(next, true);
    return Result::Continue;
  }
  return Activate(open_.size() - 1, next);
}

MenuTracker::Result MenuTracker::Char(char character) {
  if (menu_.popups.empty()) return Result::Cancelled;
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  // Passing barHot_ or the popup's hot by reference lets one search move either highlight. Once a
  // popup is open, only the deepest one's items are matched.
  if (open_.empty()) return Accelerate(menu_.popups, lower, barHot_, true);
  OpenPopup& deepest = open_.back();
  return Accelerate(deepest.owner->items, lower, deepest.hot, false);
}

std::vector<int32_t> MenuTracker::Path() const {
  // The title comes first, then the highlighted row of each open level, with -1 where none is.
  // Restore reads the same order.
  std::vector<int32_t> path{barHot_};
  for (const OpenPopup& popup : open_) path.push_back(popup.hot);
  return path;
}

bool MenuTracker::Restore(const std::vector<int32_t>& path) {
  const auto titles = static_cast<int32_t>(menu_.popups.size());
  // A path of one entry had no popup open, so there is nothing to restore. The refusals here come
  // before any change to the tracker.
  if (path.size() < 2 || path[0] < 0 || path[0] >= titles) return false;
  const MenuItem& title = menu_.popups[static_cast<size_t>(path[0])];
  if (!title.IsPopup() || title.grayed) return false;
  OpenBarPopup(path[0], false);
  for (size_t level = 1; level < path.size(); ++level) {
    OpenPopup& popup = open_.back();
    const int32_t row = path[level];
    const auto& items = popup.owner->items;
    // The menu may differ from the one the path was taken from. A row that no longer fits ends the
    // walk, and the levels opened so far stay.
    if (row < 0 || row >= static_cast<int32_t>(items.size()) || items[static_cast<size_t>(row)].IsSeparator()) break;
    popup.hot = row;
    const MenuItem& item = items[static_cast<size_t>(row)];
    // A submenu opens only when the path goes on below it: {1, 3, 0} opens title 1, highlights row
    // 3, opens its submenu and highlights row 0 there.
    if (level + 1 < path.size() && item.IsPopup() && !item.grayed) OpenSubmenu(open_.size() - 1, false);
  }
  if (open_.back().hot < 0) open_.back().hot = FirstSelectable(open_.back().owner->items);
  return true;
}

void MenuTracker::Draw(Surface& surface) const {
  DrawMenuBarTitles(surface, menu_, barHot_);
  // Parents are drawn before their submenus, so the overlapping borders match the deepest-first
  // test of Click and Move.
  for (const OpenPopup& popup : open_) DrawPopup(surface, popup);
}

}  // namespace plat::ui
