// Visual-styles functions of UXTHEME.DLL and the desktop window manager's
// functions of dwmapi.dll, bound by name at run time so that the library
// loads where either is missing; plus the process-wide Windows version record.
#pragma once

#include <windows.h>
#include <uxtheme.h>

// The Windows version, filled by GetVersionExW on first use and never written
// afterwards (except by tests through XTPSetOsVersionRecordForTesting).
const OSVERSIONINFOW& XTPOsVersionRecord();
// Replaces the record (null: read the system again on next use). Tests only.
void XTPSetOsVersionRecordForTesting(const OSVERSIONINFOW* pVersion);

// The bound uxtheme entry points. A null member means the function is missing.
struct XTP_UXTHEME_FUNCTIONS {
  HRESULT(WINAPI* pfnCloseThemeData)(HTHEME) = nullptr;
  HRESULT(WINAPI* pfnSetWindowTheme)(HWND, LPCWSTR, LPCWSTR) = nullptr;
  HTHEME(WINAPI* pfnOpenThemeData)(HWND, LPCWSTR) = nullptr;
  BOOL(WINAPI* pfnIsThemeActive)() = nullptr;
  BOOL(WINAPI* pfnIsAppThemed)() = nullptr;
  COLORREF(WINAPI* pfnGetThemeSysColor)(HTHEME, int) = nullptr;
  HRESULT(WINAPI* pfnGetThemeColor)(HTHEME, int, int, int, COLORREF*) = nullptr;
  HRESULT(WINAPI* pfnGetCurrentThemeName)(LPWSTR, int, LPWSTR, int, LPWSTR, int) = nullptr;
  HRESULT(WINAPI* pfnDrawThemeBackground)(HTHEME, HDC, int, int, const RECT*, const RECT*) = nullptr;
  HRESULT(WINAPI* pfnGetThemeInt)(HTHEME, int, int, int, int*) = nullptr;
  HRESULT(WINAPI* pfnGetThemePartSize)(HTHEME, HDC, int, int, const RECT*, THEMESIZE, SIZE*) = nullptr;
  BOOL(WINAPI* pfnGetThemeSysBool)(HTHEME, int) = nullptr;
  HRESULT(WINAPI* pfnDrawThemeTextEx)(HTHEME, HDC, int, int, LPCWSTR, int, DWORD, RECT*,
                                      const DTTOPTS*) = nullptr;
  HPAINTBUFFER(WINAPI* pfnBeginBufferedPaint)(HDC, const RECT*, BP_BUFFERFORMAT, BP_PAINTPARAMS*,
                                              HDC*) = nullptr;
  HRESULT(WINAPI* pfnEndBufferedPaint)(HPAINTBUFFER, BOOL) = nullptr;
};

class CXTPWinThemeWrapper {
 public:
  // bRebind: check before the marked operations that the bound module is
  // still the UXTHEME.DLL loaded in the process.
  explicit CXTPWinThemeWrapper(BOOL bRebind = TRUE);
  virtual ~CXTPWinThemeWrapper();

  CXTPWinThemeWrapper(const CXTPWinThemeWrapper&) = delete;
  CXTPWinThemeWrapper& operator=(const CXTPWinThemeWrapper&) = delete;

  // Closes any open data first; keeps null on failure or without uxtheme.
  void OpenThemeData(HWND hWnd, LPCWSTR pszClassList);
  void CloseThemeData();
  HTHEME GetThemeHandle() const { return m_hTheme; }
  BOOL IsThemeDataOpen() const { return m_hTheme != nullptr; }

  // FALSE without open theme data.
  BOOL IsAppThemed();
  BOOL IsThemeActive();
  HRESULT GetCurrentThemeName(LPWSTR pszThemeFileName, int cchMaxNameChars, LPWSTR pszColorBuff,
                              int cchMaxColorChars, LPWSTR pszSizeBuff, int cchMaxSizeChars);
  HRESULT DrawThemeBackground(HDC hDC, int iPartId, int iStateId, const RECT* pRect,
                              const RECT* pClipRect);
  HRESULT DrawThemeTextEx(HDC hDC, int iPartId, int iStateId, LPCWSTR pszText, DWORD dwTextFlags,
                          LPRECT pRect, const DTTOPTS* pOptions);
  // Later callers pass a length; the whole NUL-terminated text is drawn all the same.
  HRESULT DrawThemeTextEx(HDC hDC, int iPartId, int iStateId, LPCWSTR pszText, int cchText,
                          DWORD dwTextFlags, LPRECT pRect, const DTTOPTS* pOptions);
  // pColor is left alone on failure.
  HRESULT GetThemeColor(int iPartId, int iStateId, int iPropId, COLORREF* pColor);
  HRESULT GetThemeInt(int iPartId, int iPropId, int* piVal);  // state 0
  HRESULT GetThemeInt(int iPartId, int iStateId, int iPropId, int* piVal);
  HRESULT GetThemePartSize(HDC hDC, int iPartId, int iStateId, const RECT* pRect, THEMESIZE eSize,
                           SIZE* pSize);
  BOOL GetThemeSysBool();  // TMT_FLATMENUS
  BOOL GetThemeSysBool(int iBoolId);
  COLORREF GetThemeSysColor();  // COLOR_BTNFACE; 0xFFFFFFFF when unavailable
  COLORREF GetThemeSysColor(int iColorId);
  HRESULT SetWindowTheme(HWND hWnd);  // "EXPLORER"
  HRESULT SetWindowTheme(HWND hWnd, LPCWSTR pszSubAppName, LPCWSTR pszSubIdList);
  // Always a top-down DIB without paint parameters; null when unavailable.
  HPAINTBUFFER BeginBufferedPaint(HDC hdcTarget, const RECT* prcTarget, HDC* phdc);
  HPAINTBUFFER BeginBufferedPaint(HDC hdcTarget, const RECT* prcTarget, BP_BUFFERFORMAT dwFormat,
                                  BP_PAINTPARAMS* pPaintParams, HDC* phdc);
  void EndBufferedPaint(HPAINTBUFFER hBufferedPaint);

  // Tests: a non-null table replaces the process-wide binding (and stops the
  // re-bind check); null goes back to the real UXTHEME.DLL.
  static void OverrideBinding(const XTP_UXTHEME_FUNCTIONS* pFunctions);

 protected:
  HTHEME m_hTheme = nullptr;
  BOOL m_bRebind = TRUE;
};

struct XTP_DWM_FUNCTIONS {
  HRESULT(WINAPI* pfnDwmIsCompositionEnabled)(BOOL*) = nullptr;
  BOOL(WINAPI* pfnDwmDefWindowProc)(HWND, UINT, WPARAM, LPARAM, LRESULT*) = nullptr;
  HRESULT(WINAPI* pfnDwmExtendFrameIntoClientArea)(HWND, const MARGINS*) = nullptr;
};

class CXTPDwmApi {
 public:
  static BOOL IsCompositionEnabled();
  // The BOOL of DwmDefWindowProc (TRUE: handled, *plResult holds the answer);
  // E_FAIL when unavailable.
  static HRESULT DefWindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam,
                               LRESULT* plResult);
  static HRESULT ExtendFrameIntoClientArea(HWND hWnd, int nTopHeight);
  static HRESULT ExtendFrameIntoClientArea(HWND hWnd, const RECT& rcMargins);  // uses .top only

  // Tests: as CXTPWinThemeWrapper::OverrideBinding.
  static void OverrideBinding(const XTP_DWM_FUNCTIONS* pFunctions);
};
