// Visual-styles access without a load-time dependency on uxtheme.dll: the
// library is loaded at run time, its functions are bound by name, and theme
// handles are opened once per class list and shared by the whole process.
#pragma once

#include <windows.h>
#include <uxtheme.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

// The bound uxtheme entry points. A null member means the function is missing.
struct ZEL_UXTHEME_FUNCTIONS {
  BOOL(WINAPI* pfnIsAppThemed)() = nullptr;
  BOOL(WINAPI* pfnIsThemeActive)() = nullptr;
  HRESULT(WINAPI* pfnGetCurrentThemeName)(LPWSTR, int, LPWSTR, int, LPWSTR, int) = nullptr;
  HRESULT(WINAPI* pfnCloseThemeData)(HTHEME) = nullptr;
  HTHEME(WINAPI* pfnOpenThemeData)(HWND, LPCWSTR) = nullptr;
  HRESULT(WINAPI* pfnDrawThemeBackground)(HTHEME, HDC, int, int, const RECT*,
                                          const RECT*) = nullptr;
  HRESULT(WINAPI* pfnDrawThemeText)(HTHEME, HDC, int, int, LPCWSTR, int, DWORD, DWORD,
                                    const RECT*) = nullptr;
  HRESULT(WINAPI* pfnGetThemeBackgroundContentRect)(HTHEME, HDC, int, int, const RECT*,
                                                    RECT*) = nullptr;
  HRESULT(WINAPI* pfnGetThemeMargins)(HTHEME, HDC, int, int, int, const RECT*,
                                      MARGINS*) = nullptr;
  HRESULT(WINAPI* pfnGetThemePartSize)(HTHEME, HDC, int, int, const RECT*, THEMESIZE,
                                       SIZE*) = nullptr;
  HRESULT(WINAPI* pfnGetThemeTransitionDuration)(HTHEME, int, int, int, int, DWORD*) = nullptr;
  HRESULT(WINAPI* pfnGetThemeColor)(HTHEME, int, int, int, COLORREF*) = nullptr;
};

// One cache entry: the handle opened for a class list and the theme identity
// ("file~colour~size") current when it was opened.
struct _ZELTHEME_HANDLE_PAIR {
  HTHEME hTheme = nullptr;
  CString strIdentity;
};

class CZELTheme {
 public:
  // Counted start and end; the module object calls them once each.
  static void Initialize();
  static void Terminate();
  // Both IsAppThemed and IsThemeActive; FALSE when either is missing.
  static BOOL IsThemed();
  // Windows 6.0 / 6.1 or later, computed by Initialize.
  static BOOL IsVistaOrGreater() { return m_bVistaOrGreater; }
  static BOOL IsWin7OrGreater() { return m_bWin7OrGreater; }
  // VerifyVersionInfo with major, minor and service-pack major 0, each >=.
  static BOOL IsWindowsVersionAtLeast(DWORD dwMajor, DWORD dwMinor);

  // Copies the shared handle for pszClassList, opening and caching it first.
  CZELTheme(CWnd* pWnd, LPCWSTR pszClassList);
  virtual ~CZELTheme();

  HTHEME GetHandle() const { return m_hTheme; }

  void DrawBackground(CDC* pDC, int nPart, int nState, CRect rect, LPCRECT pClipRect);
  void DrawText(CDC* pDC, int nPart, int nState, CString& strText, DWORD dwFlags, CRect rect);
  // The DC of the queries may be null.
  CRect GetBackgroundContentRect(CDC* pDC, int nPart, int nState, CRect rectBounds);
  RECT GetContentMargins(CDC* pDC, int nPart, int nState);
  CSize GetPartSize(CDC* pDC, int nPart, int nState, LPCRECT pRect);
  // Milliseconds; 0 when unavailable or the call fails.
  DWORD GetTransitionDuration(int nPart, int nFromState, int nToState);
  // 0xFFFFFFFF when unavailable or the call fails.
  COLORREF GetColor(int nPart, int nState, int nPropId);

  // "file~colour~size", or empty when no theme applies.
  static CString GetCurrentThemeIdentity();
  // Moves on whenever cached handles are closed: what was drawn with a
  // handle is stale once it moves, even when a new handle has the old value.
  static unsigned GetGeneration();

  // Tests: a non-null table takes the place of uxtheme.dll at the next
  // Initialize that binds (use count 0); null goes back to the real library.
  static void OverrideBinding(const ZEL_UXTHEME_FUNCTIONS* pFunctions);
  // Tests: the version flags as an older system answers them, until the
  // next Initialize that binds.
  static void OverrideVistaOrGreater(BOOL bVistaOrGreater) {
    m_bVistaOrGreater = bVistaOrGreater;
    if (!bVistaOrGreater) m_bWin7OrGreater = FALSE;
  }
  // Tests: the number of cached class lists.
  static int GetCachedCount();

 protected:
  HTHEME m_hTheme = nullptr;

 private:
  static LRESULT CALLBACK ThemeHookProc(int nCode, WPARAM wParam, LPARAM lParam);
  static void OnThemeChanged(HWND hWnd);

  static BOOL m_bVistaOrGreater;
  static BOOL m_bWin7OrGreater;
};
