#include "zel/testing/MenuDriver.h"

#include "zel/testing/KeyInput.h"

namespace zel::testing {

namespace {

thread_local MenuDriver* t_pMenuDriver = nullptr;
// The menu a popup menu window shows.
constexpr UINT kGetMenuOfWindow = 0x01E1;  // MN_GETHMENU

struct MenuWindow {
  HWND hWnd;
  HMENU hMenu;
};

BOOL CALLBACK CollectMenuWindow(HWND hWnd, LPARAM lParam) {
  wchar_t cls[16] = {};
  ::GetClassNameW(hWnd, cls, 16);
  if (lstrcmpW(cls, L"#32768") == 0 && ::IsWindowVisible(hWnd)) {
    auto hMenu = reinterpret_cast<HMENU>(::SendMessageW(hWnd, kGetMenuOfWindow, 0, 0));
    if (hMenu != nullptr) reinterpret_cast<std::vector<MenuWindow>*>(lParam)->push_back({hWnd, hMenu});
  }
  return TRUE;
}

std::vector<MenuWindow> OpenMenuWindows() {
  std::vector<MenuWindow> windows;
  ::EnumThreadWindows(::GetCurrentThreadId(), &CollectMenuWindow,
                      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

int PositionOf(HMENU hMenu, UINT nCommand) {
  const int nCount = ::GetMenuItemCount(hMenu);
  for (int i = 0; i < nCount; ++i)
    if (::GetSubMenu(hMenu, i) == nullptr && ::GetMenuItemID(hMenu, i) == nCommand) return i;
  return -1;
}

bool IsHighlighted(HMENU hMenu, int nPosition) {
  return (::GetMenuState(hMenu, static_cast<UINT>(nPosition), MF_BYPOSITION) & MF_HILITE) != 0;
}

void PostKey(HWND hWnd, WPARAM nKey) { ::PostMessageW(hWnd, WM_KEYDOWN, nKey, 0); }

}  // namespace

MenuDriver::MenuDriver(Mode mode, UINT nCommand, unsigned timeoutMs)
    : m_mode(mode), m_nCommand(nCommand), m_deadline(::GetTickCount64() + timeoutMs) {
  t_pMenuDriver = this;
  // A pointer left over the menu's place would highlight an item and open
  // its submenu before the keys arrive.
  ParkPointer();
  m_nTimer = ::SetTimer(nullptr, 0, 20, &TimerProc);
}

MenuDriver::~MenuDriver() {
  if (m_nTimer != 0) ::KillTimer(nullptr, m_nTimer);
  if (t_pMenuDriver == this) t_pMenuDriver = nullptr;
}

std::vector<MenuDriver::Item> MenuDriver::ReadItems(HMENU hMenu) {
  std::vector<Item> items;
  const int nCount = ::GetMenuItemCount(hMenu);
  for (int i = 0; i < nCount; ++i) {
    Item item;
    item.hSubMenu = ::GetSubMenu(hMenu, i);
    item.nId = ::GetMenuItemID(hMenu, i);
    // A submenu's state carries its item count in the high byte.
    const UINT nState = ::GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION);
    item.nState = item.hSubMenu != nullptr ? nState & 0xFF : nState;
    wchar_t text[256] = {};
    ::GetMenuStringW(hMenu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
    item.text = text;
    items.push_back(item);
  }
  return items;
}

const MenuDriver::Item* MenuDriver::Find(UINT nCommand) const {
  for (const std::vector<Item>* list : {&m_items, &m_subItems})
    for (const Item& item : *list)
      if (item.hSubMenu == nullptr && item.nId == nCommand) return &item;
  return nullptr;
}

void CALLBACK MenuDriver::TimerProc(HWND, UINT, UINT_PTR, DWORD) {
  if (t_pMenuDriver != nullptr) t_pMenuDriver->Tick();
}

void MenuDriver::Close() {
  m_bDone = true;
  ::EndMenu();
}

void MenuDriver::Tick() {
  if (m_bDone) return;
  const std::vector<MenuWindow> windows = OpenMenuWindows();
  if (::GetTickCount64() > m_deadline) {
    m_bTimedOut = true;
    if (!windows.empty()) Close();
    m_bDone = true;
    return;
  }
  if (windows.empty()) return;
  if (m_hMenu == nullptr) {
    // The first menu window is the tracked menu: find the command in it or
    // in one of its submenus.
    m_hMenu = windows.front().hMenu;
    m_items = ReadItems(m_hMenu);
    if (m_nCommand != 0 && PositionOf(m_hMenu, m_nCommand) < 0) {
      for (size_t i = 0; i < m_items.size() && m_hSubMenu == nullptr; ++i) {
        if (m_items[i].hSubMenu != nullptr && PositionOf(m_items[i].hSubMenu, m_nCommand) >= 0) {
          m_hSubMenu = m_items[i].hSubMenu;
          m_nSubPosition = static_cast<int>(i);
        }
      }
      if (m_hSubMenu == nullptr) return Close();
    }
  }
  if (m_nCommand == 0 || (m_mode == Look && m_hSubMenu == nullptr)) return Close();
  bool bSubOpen = false;
  for (const MenuWindow& w : windows) bSubOpen = bSubOpen || w.hMenu == m_hSubMenu;
  if (bSubOpen && m_subItems.empty()) {
    m_subItems = ReadItems(m_hSubMenu);
    if (m_mode == Look) return Close();
  }
  const HMENU hLevel = bSubOpen ? m_hSubMenu : m_hMenu;
  const int nTarget = bSubOpen || m_hSubMenu == nullptr ? PositionOf(hLevel, m_nCommand)
                                                        : m_nSubPosition;
  const bool bFinal = hLevel != m_hMenu || m_hSubMenu == nullptr;
  if (bFinal && (::GetMenuState(hLevel, static_cast<UINT>(nTarget), MF_BYPOSITION) &
                 (MF_GRAYED | MF_DISABLED)) != 0)
    return Close();  // not to be chosen
  const HWND hKeys = windows.front().hWnd;
  if (!IsHighlighted(hLevel, nTarget)) return PostKey(hKeys, VK_DOWN);
  if (!bFinal) return PostKey(hKeys, VK_RIGHT);
  m_bChosen = true;
  m_bDone = true;
  PostKey(hKeys, VK_RETURN);
}

}  // namespace zel::testing
