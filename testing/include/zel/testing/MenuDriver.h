#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace zel::testing {

// Drives the next popup menu that the calling thread tracks, as a user
// would with the keyboard: a thread timer, which the menu's modal loop
// dispatches, reads the open menu (its items as they show, after the
// owner's WM_INITMENUPOPUP) and moves the highlight down to the item with
// the command, opening the submenu that holds it. Choose presses Enter on
// it; Look only reads it (and the submenu on the way) and closes the menu.
// Past the time limit, or when the command is not in the menu or its item
// is greyed or disabled, the menu is closed unchosen. One driver per
// thread at a time.
//
//   MenuDriver menu(MenuDriver::Choose, 5205);
//   ::SendMessageW(hWnd, WM_CONTEXTMENU, (WPARAM)hWnd, MAKELPARAM(x, y));
//   EXPECT_TRUE(menu.Chosen());
class MenuDriver {
 public:
  enum Mode { Look, Choose };
  struct Item {
    UINT nId = 0;  // 0 separator, (UINT)-1 submenu
    UINT nState = 0;
    std::wstring text;
    HMENU hSubMenu = nullptr;
  };

  explicit MenuDriver(Mode mode, UINT nCommand = 0, unsigned timeoutMs = 5000);
  ~MenuDriver();
  MenuDriver(const MenuDriver&) = delete;
  MenuDriver& operator=(const MenuDriver&) = delete;

  // A menu opened while the driver lived.
  bool Opened() const { return m_hMenu != nullptr; }
  // Enter was pressed on the command's item.
  bool Chosen() const { return m_bChosen; }
  bool TimedOut() const { return m_bTimedOut; }
  HMENU Menu() const { return m_hMenu; }
  // The opened menu's items, and those of the submenu the drive opened.
  const std::vector<Item>& Items() const { return m_items; }
  const std::vector<Item>& SubItems() const { return m_subItems; }
  // The item with the command in Items() or SubItems(); null when none.
  const Item* Find(UINT nCommand) const;

  static std::vector<Item> ReadItems(HMENU hMenu);

 private:
  static void CALLBACK TimerProc(HWND, UINT, UINT_PTR, DWORD);
  void Tick();
  void Close();

  Mode m_mode;
  UINT m_nCommand;
  ULONGLONG m_deadline;
  UINT_PTR m_nTimer = 0;
  HMENU m_hMenu = nullptr;
  HMENU m_hSubMenu = nullptr;
  int m_nSubPosition = -1;
  std::vector<Item> m_items;
  std::vector<Item> m_subItems;
  bool m_bChosen = false;
  bool m_bTimedOut = false;
  bool m_bDone = false;
};

}  // namespace zel::testing
