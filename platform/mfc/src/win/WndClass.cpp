// Window classes registered by the framework: "Afx:..." names for a style,
// cursor, brush and icon, the default class and the control windows' class.
#include <cwchar>
#include <deque>
#include <mutex>
#include <string>

#include "WinState.h"

namespace {

struct RegisteredClass {
  std::wstring name;
  HINSTANCE hInstance;
  bool bOwned;  // registered here (else found registered)
};

// The classes handed out; what was registered here is unregistered when the
// module unloads. A deque keeps the names' addresses: callers hold them.
struct ClassRegistry {
  std::mutex lock;
  std::deque<RegisteredClass> classes;

  void UnregisterAll() {
    std::lock_guard<std::mutex> guard(lock);
    for (const RegisteredClass& c : classes)
      if (c.bOwned) ::UnregisterClassW(c.name.c_str(), c.hInstance);
    classes.clear();
  }
  ~ClassRegistry() { UnregisterAll(); }
};

ClassRegistry& Registry() {
  static ClassRegistry registry;
  return registry;
}

// Registers lpWndClass unless it exists; the name's stable copy, or null.
LPCTSTR RegisterOnce(WNDCLASS* lpWndClass) {
  ClassRegistry& r = Registry();
  std::lock_guard<std::mutex> guard(r.lock);
  for (const RegisteredClass& c : r.classes)
    if (c.hInstance == lpWndClass->hInstance && c.name == lpWndClass->lpszClassName)
      return c.name.c_str();
  WNDCLASSW existing;
  bool bOwned = false;
  if (!::GetClassInfoW(lpWndClass->hInstance, lpWndClass->lpszClassName, &existing)) {
    if (!::RegisterClassW(lpWndClass)) return nullptr;
    bOwned = true;
  }
  r.classes.push_back({lpWndClass->lpszClassName, lpWndClass->hInstance, bOwned});
  return r.classes.back().name.c_str();
}

}  // namespace

BOOL AfxRegisterClass(WNDCLASS* lpWndClass) {
  WNDCLASSW existing;
  if (::GetClassInfoW(lpWndClass->hInstance, lpWndClass->lpszClassName, &existing)) return TRUE;
  return RegisterOnce(lpWndClass) != nullptr;
}

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
  HINSTANCE hInstance = zel::mfc::detail::ThisModule();
  wchar_t szName[96];
  if (hCursor == nullptr && hbrBackground == nullptr && hIcon == nullptr)
    _snwprintf(szName, 96, L"Afx:%p:%x", static_cast<void*>(hInstance), nClassStyle);
  else
    _snwprintf(szName, 96, L"Afx:%p:%x:%p:%p:%p", static_cast<void*>(hInstance), nClassStyle,
               static_cast<void*>(hCursor), static_cast<void*>(hbrBackground),
               static_cast<void*>(hIcon));
  szName[95] = L'\0';

  WNDCLASSW wc = {};
  wc.style = nClassStyle;
  wc.lpfnWndProc = ::DefWindowProcW;  // the creation hook installs the framework's
  wc.hInstance = hInstance;
  wc.hIcon = hIcon;
  wc.hCursor = hCursor;
  wc.hbrBackground = hbrBackground;
  wc.lpszClassName = szName;
  LPCTSTR lpszName = RegisterOnce(&wc);
  if (lpszName == nullptr) AfxThrowResourceException();
  return lpszName;
}

namespace zel::mfc {

LPCTSTR RegisterDefaultWndClass() {
  WNDCLASSW wc = {};
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.hInstance = detail::ThisModule();
  wc.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  wc.lpszClassName = AFX_WND;
  LPCTSTR lpszName = RegisterOnce(&wc);
  if (lpszName == nullptr) AfxThrowResourceException();
  return lpszName;
}

LPCTSTR RegisterOleControlClass() {
  WNDCLASSW wc = {};
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = &AfxWndProc;
  wc.hInstance = detail::ThisModule();
  wc.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  wc.lpszClassName = AFX_WNDOLECONTROL;
  LPCTSTR lpszName = RegisterOnce(&wc);
  if (lpszName == nullptr) AfxThrowResourceException();
  return lpszName;
}

void UnregisterWndClasses() { Registry().UnregisterAll(); }

}  // namespace zel::mfc
