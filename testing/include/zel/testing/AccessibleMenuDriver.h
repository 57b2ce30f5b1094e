#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct IAccessible;

namespace zel::testing {

// The accessible object of a window's client area, or null. The
// accessibility library is loaded at run time, as the controls load it: its
// 64-bit import library defines IID_IAccessible as a function, which clashes
// with the interface IDs of uuid in a program that links both.
IAccessible* AccessibleOfWindow(HWND hWnd);

// Drives the next popup menu of command bars (a window that is not a
// system menu and whose accessible object is a menu popup) that the
// calling thread tracks, through its accessible objects, as MenuDriver
// drives system menus: a thread timer, which the menu's own loop
// dispatches, reads the items as they show (name, state, screen
// rectangle). Choose then does the default action of the item whose name
// is the given text (a click); Look, or Choose when that item is missing
// or unavailable, closes the menu with WM_CANCELMODE sent to the site
// window given. Past the time limit the menu is closed unchosen. One
// driver per thread at a time.
//
//   AccessibleMenuDriver menu(AccessibleMenuDriver::Choose, L"Save", hForm);
//   ... code that tracks the menu ...
//   EXPECT_TRUE(menu.Chosen());
class AccessibleMenuDriver {
 public:
  enum Mode { Look, Choose };
  struct Item {
    std::wstring name;
    long nState = 0;  // STATE_SYSTEM_* bits
    RECT rc = {0, 0, 0, 0};
  };

  AccessibleMenuDriver(Mode mode, std::wstring name, HWND hSite, unsigned timeoutMs = 5000);
  ~AccessibleMenuDriver();
  AccessibleMenuDriver(const AccessibleMenuDriver&) = delete;
  AccessibleMenuDriver& operator=(const AccessibleMenuDriver&) = delete;

  bool Opened() const { return m_hWnd != nullptr; }
  bool Chosen() const { return m_bChosen; }
  bool TimedOut() const { return m_bTimedOut; }
  // The menu's window and its screen rectangle as it showed.
  HWND Window() const { return m_hWnd; }
  const RECT& WindowRect() const { return m_rcWindow; }
  const std::vector<Item>& Items() const { return m_items; }
  // Runs while the menu shows, after the items were read.
  void OnOpen(void (*pfn)(void*), void* pContext) {
    m_pfnOpen = pfn;
    m_pOpenContext = pContext;
  }

  // The items of a window's accessible menu popup; empty when it is none.
  static bool ReadItems(HWND hWnd, std::vector<Item>& items);

 private:
  static void CALLBACK TimerProc(HWND, UINT, UINT_PTR, DWORD);
  void Tick();
  void Close();

  Mode m_mode;
  std::wstring m_name;
  HWND m_hSite;
  ULONGLONG m_deadline;
  UINT_PTR m_nTimer = 0;
  HWND m_hWnd = nullptr;
  RECT m_rcWindow = {0, 0, 0, 0};
  std::vector<Item> m_items;
  void (*m_pfnOpen)(void*) = nullptr;
  void* m_pOpenContext = nullptr;
  bool m_bChosen = false;
  bool m_bTimedOut = false;
  bool m_bDone = false;
};

}  // namespace zel::testing
