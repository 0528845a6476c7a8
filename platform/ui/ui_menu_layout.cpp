// Where the bar's titles and the popups stand, and how they are drawn.
#include <algorithm>

#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_font.h"
#include "platform/ui/ui_menu.h"

namespace plat::ui {
namespace {

constexpr int32_t BarFirstTitleX = 2;
constexpr int32_t BarTitlePadding = 6;  // each side of a title's label
constexpr int32_t CheckColumn = 16;     // check marks left of the labels
constexpr int32_t ArrowColumn = 20;     // submenu arrows right of the labels
constexpr int32_t MinimumPopupWidth = 60;
constexpr int32_t TextInset = (MenuItemHeight - FontCapHeight) / 2;

// One body serves the const and the plain menu; Item sets the constness of the result. The pointer
// goes into the menu's own vectors, so it holds only until they are changed.
template <typename ItemList, typename Item>
Item* FindIn(ItemList& items, int32_t command) {
  for (auto& item : items) {
    // An item with a submenu is never the match itself, even if it carries the command; the search
    // goes on inside it.
    if (!item.IsSeparator() && !item.IsPopup() && item.command == command) return &item;
    if (Item* found = FindIn<ItemList, Item>(item.items, command)) return found;
  }
  return nullptr;
}

}  // namespace

MenuItem* FindMenuItem(Menu& menu, int32_t command) {
  return FindIn<std::vector<MenuItem>, MenuItem>(menu.popups, command);
}
const MenuItem* FindMenuItem(const Menu& menu, int32_t command) {
  return FindIn<const std::vector<MenuItem>, const MenuItem>(menu.popups, command);
}

Rect BarTitleRect(const Menu& menu, int32_t index) {
  int32_t x = BarFirstTitleX;
  for (int32_t i = 0; i < static_cast<int32_t>(menu.popups.size()); ++i) {
    // Titles stand side by side without gaps: with labels 20 and 30 wide, the first spans x 2 to
    // 34 and the second 34 to 76.
    const int32_t width = LabelWidth(menu.popups[static_cast<size_t>(i)].text) + 2 * BarTitlePadding;
    if (i == index) return Rect{x, 1, x + width, MenuBarHeight - 1};
    x += width;
  }
  // An index outside the bar, such as -1, ends here.
  return Rect{};
}

int32_t BarTitleAt(const Menu& menu, int32_t x, int32_t y) {
  for (int32_t i = 0; i < static_cast<int32_t>(menu.popups.size()); ++i) {
    const Rect r = BarTitleRect(menu, i);
    // The test takes the full height of the bar, one row more above and below than the title's
    // rectangle, so a click at the very top edge still hits.
    if (x >= r.left && x < r.right && y >= 0 && y < MenuBarHeight) return i;
  }
  return -1;
}

OpenPopup LayoutPopup(const MenuItem& owner, int32_t x, int32_t y, int32_t alternativeRight, int32_t displayWidth,
                      int32_t displayHeight) {
  OpenPopup popup;
  // The popup points at the owner without copying it, so the item must stay in place, with its
  // submenu unchanged, while the popup is in use.
  popup.owner = &owner;
  int32_t width = MinimumPopupWidth, height = 2 * PopupBorder;
  for (const MenuItem& item : owner.items) {
    // A label 40 wide needs 16 + 40 + 20 + 6 = 82; one 10 wide needs 52 and gets the minimum of
    // 60.
    width = std::max(width, CheckColumn + LabelWidth(item.text) + ArrowColumn + 2 * PopupBorder);
    height += item.IsSeparator() ? MenuSeparatorHeight : MenuItemHeight;
  }
  // A negative alternativeRight means there is no parent to flip over. On a display 320 wide, a
  // popup 82 wide at x 280 moves to 118 if its parent's left edge is 200, or to 238 without a
  // parent.
  if (x + width > displayWidth) x = alternativeRight >= 0 ? alternativeRight - width : displayWidth - width;
  if (y + height > displayHeight) y = displayHeight - height;
  // This comes after the shifts, which can go below zero: a popup larger than the display keeps
  // its top-left corner visible and runs over the far edges.
  x = std::max(x, 0);
  y = std::max(y, 0);
  popup.rect = Rect{x, y, x + width, y + height};
  int32_t top = y + PopupBorder;
  for (const MenuItem& item : owner.items) {
    const int32_t rowHeight = item.IsSeparator() ? MenuSeparatorHeight : MenuItemHeight;
    // Separators get a row too, so that a row's index is also the item's index in the owner, as
    // DrawPopup relies on.
    popup.rows.push_back(Rect{x + PopupBorder, top, x + width - PopupBorder, top + rowHeight});
    top += rowHeight;
  }
  return popup;
}

void DrawMenuBarTitles(Surface& surface, const Menu& menu, int32_t hot) {
  const Palette& c = Colours();
  FillRect(surface, Rect{0, 0, surface.width, MenuBarHeight - 1}, c.face);
  FillRect(surface, Rect{0, MenuBarHeight - 1, surface.width, MenuBarHeight}, c.shadow);
  for (int32_t i = 0; i < static_cast<int32_t>(menu.popups.size()); ++i) {
    const Rect r = BarTitleRect(menu, i);
    const MenuItem& title = menu.popups[static_cast<size_t>(i)];
    const int32_t textY = r.top + (r.Height() - FontCapHeight) / 2;
    if (i == hot) FillRect(surface, r, c.highlight);
    // A grey title keeps its embossed look even when highlighted, unlike an item in a popup.
    if (title.grayed) {
      DrawGrayedLabel(surface, r.left + BarTitlePadding, textY, title.text);
    } else {
      DrawLabel(surface, r.left + BarTitlePadding, textY, title.text, i == hot ? c.highlightText : c.text);
    }
  }
}

void DrawPopup(Surface& surface, const OpenPopup& popup) {
  const Palette& c = Colours();
  FillRect(surface, popup.rect, c.face);
  DrawBevel(surface, popup.rect, true);
  for (size_t i = 0; i < popup.rows.size(); ++i) {
    const MenuItem& item = popup.owner->items[i];
    const Rect& row = popup.rows[i];
    // Leaving here means a separator shows no highlight, even if hot points at it.
    if (item.IsSeparator()) {
      DrawEtchedLine(surface, row.left + 1, row.right - 1, row.top + MenuSeparatorHeight / 2 - 1);
      continue;
    }
    const bool hot = static_cast<int32_t>(i) == popup.hot;
    if (hot) FillRect(surface, row, c.highlight);
    // A highlighted grey item is drawn in flat grey on the highlight; the embossed look is kept
    // for grey items that are not highlighted.
    const uint16_t ink = hot ? (item.grayed ? c.grayText : c.highlightText) : c.text;
    const int32_t textY = row.top + TextInset;
    if (item.grayed && !hot) {
      DrawGrayedLabel(surface, row.left + CheckColumn, textY, item.text);
    } else {
      DrawLabel(surface, row.left + CheckColumn, textY, item.text, ink);
    }
    // Follows the same cases as the label, so the check mark and the arrow match its colour.
    const uint16_t markInk = item.grayed && !hot ? c.grayText : ink;
    if (item.checked) DrawCheckMark(surface, row.left + 5, textY, markInk);
    if (item.IsPopup()) DrawSubmenuArrow(surface, row.right - 10, textY, markInk);
  }
}

}  // namespace plat::ui
