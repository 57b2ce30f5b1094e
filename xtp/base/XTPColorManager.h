// The process-wide table of interface colours the XTP paint managers and the
// colour specifications read: indexes 0-29 are system colours (index 22
// replaced), 30-61 derived interface colours, 62 never set; plus four
// gradients that follow the active visual style.
#pragma once

#include <windows.h>

#include "xtp/base/XTPPaintManagerColor.h"

#define XTP_COLOR_MAX_INDEX 62

// Theme numbers of CXTPColorManager::DetectTheme / GetCurrentTheme.
enum XTPCurrentSystemTheme {
  xtpSystemThemeUnknown = 0,
  xtpSystemThemeBlue = 1,
  xtpSystemThemeOlive = 2,
  xtpSystemThemeSilver = 3,
  xtpSystemThemeRoyale = 4,
  xtpSystemThemeAero = 5,
  xtpSystemThemeDefault = 6,
  xtpSystemThemeAuto = 7,
};

// Colour indexes 30-61 (named as the colour texts name them).
enum XTPColorManagerIndex {
  XPCOLOR_BASE = 30,
  XPCOLOR_TOOLBAR_FACE = 30,
  XPCOLOR_HIGHLIGHT = 31,
  XPCOLOR_HIGHLIGHT_BORDER = 32,
  XPCOLOR_HIGHLIGHT_PUSHED = 33,
  XPCOLOR_ICONSHADDOW = 34,
  XPCOLOR_GRAYTEXT = 35,
  XPCOLOR_HIGHLIGHT_CHECKED = 36,
  XPCOLOR_HIGHLIGHT_CHECKED_BORDER = 37,
  XPCOLOR_TOOLBAR_GRIPPER = 38,
  XPCOLOR_SEPARATOR = 39,
  XPCOLOR_DISABLED = 40,
  XPCOLOR_MENUBAR_FACE = 41,
  XPCOLOR_MENUBAR_EXPANDED = 42,
  XPCOLOR_MENUBAR_BORDER = 43,
  XPCOLOR_MENUBAR_TEXT = 44,
  XPCOLOR_HIGHLIGHT_TEXT = 45,
  XPCOLOR_TOOLBAR_TEXT = 46,
  XPCOLOR_PUSHED_TEXT = 47,
  XPCOLOR_TAB_INACTIVE_BACK = 48,
  XPCOLOR_TAB_INACTIVE_TEXT = 49,
  XPCOLOR_HIGHLIGHT_PUSHED_BORDER = 50,
  XPCOLOR_3DFACE = 51,
  XPCOLOR_3DSHADOW = 52,
  XPCOLOR_EDITCTRLBORDER = 53,
  XPCOLOR_FRAME = 54,
  XPCOLOR_SPLITTER_FACE = 55,
  XPCOLOR_LABEL = 56,
  XPCOLOR_STATICFRAME = 57,
  XPCOLOR_LAST = 62,
};

class CXTPColorManager {
 public:
  typedef COLORREF(WINAPI* PFNGETSYSCOLOR)(int nIndex);

  // Built on first use (not guarded against two threads: UI thread only).
  static CXTPColorManager* Instance();
  // col(nIndex) for 0-62; a larger value is returned as it is.
  static COLORREF GetColor(UINT nIndex);

  // Recomputes every standard value and the gradients; bReset also clears
  // every custom value of the process.
  void RefreshColors(BOOL bReset = FALSE);
  // The theme setting, or the detected theme when the setting is 6 or 7.
  int GetCurrentTheme() const {
    return (m_nThemeSetting == xtpSystemThemeDefault || m_nThemeSetting == xtpSystemThemeAuto)
               ? m_nDetectedTheme
               : m_nThemeSetting;
  }
  // The theme the painters follow: none while the themed colours are off.
  int GetCurrentSystemTheme() const { return m_bDisableLunaColors ? 0 : GetCurrentTheme(); }
  // 0-5 from the active visual style.
  int DetectTheme();
  // What the last refresh detected.
  int GetDetectedTheme() const { return m_nDetectedTheme; }

  // Custom value of an index (XTP_COLOR_UNSET clears it); out-of-range
  // indexes are ignored.
  void SetColor(UINT nIndex, COLORREF clrCustom);
  COLORREF GetStandardColor(UINT nIndex) const;

  // Per channel (c1 × w + c2 × (N − w) + N/2) / N, N = 100 below 100, else 1000.
  static COLORREF MixColors(COLORREF clr1, COLORREF clr2, UINT nWeight);
  static float ColorDistance(COLORREF clr1, COLORREF clr2);
  static BOOL ContrastExceeds(COLORREF clrRef, COLORREF clr, float fContrast);
  static BOOL ColorsContrast(COLORREF clrRef, COLORREF clr, float fContrast) {
    return ContrastExceeds(clrRef, clr, fContrast);
  }
  static COLORREF EnsureContrast(COLORREF clrRef, COLORREF clr, float fContrast);
  static COLORREF LimitContrast(COLORREF clrRef, COLORREF clr, float fContrast);
  // 1 to 8 bits per pixel; null: the screen. FALSE when no DC can be had.
  static BOOL IsLowResolution(HDC hDC = nullptr);

  // While alive, IsLowResolution of this DC answers what the DC answered
  // when the scope began: a paint that fills many gradients into one DC
  // asks its depth once (under Wine each such question costs two server
  // round trips). Scopes nest; the DC's bitmap must stay while one is alive.
  class CLowResolutionScope {
   public:
    explicit CLowResolutionScope(HDC hDC);
    ~CLowResolutionScope();
    CLowResolutionScope(const CLowResolutionScope&) = delete;
    CLowResolutionScope& operator=(const CLowResolutionScope&) = delete;

   private:
    HDC m_hOuterDC;
    BOOL m_bOuterLow;
  };

  // Test seams and the optional system-colour source for indexes 1-29
  // (null: GetSysColor). A low-depth override of -1 asks the screen.
  void SetGetSysColorFunction(PFNGETSYSCOLOR pfn) { m_pfnGetSysColor = pfn; }
  static void SetLowResolutionOverride(int nLow) { s_nLowResolutionOverride = nLow; }
  // The device-capability source IsLowResolution reads (null: GetDeviceCaps).
  typedef int(WINAPI* PFNGETDEVICECAPS)(HDC hDC, int nIndex);
  static void SetGetDeviceCapsFunction(PFNGETDEVICECAPS pfn) { s_pfnGetDeviceCaps = pfn; }

  CXTPPaintManagerColorGradient grcCaption;       // gradient 0
  CXTPPaintManagerColorGradient grcDockBar;       // gradient 1
  CXTPPaintManagerColorGradient grcShortcutBarGripper;  // gradient 2
  CXTPPaintManagerColorGradient grcToolBar;       // gradient 3
  CXTPPaintManagerColorGradient& GetGradient(int n);

  BOOL m_bDisableLunaColors = FALSE;
  BOOL m_bEnableLunaBlueForRoyaleTheme = TRUE;  // recognise Royale
  BOOL m_bEnableLunaBlueForAeroTheme = TRUE;    // recognise Aero

 protected:
  CXTPColorManager();
  void ReadSystemColors();
  void SetBaseColors();
  void RefreshGradients();
  COLORREF Col(UINT nIndex) const;
  void SetStd(UINT nIndex, COLORREF clr) { m_arrStandardColor[nIndex] = clr; }
  BOOL IsLowColor() const;

  COLORREF m_arrStandardColor[XTP_COLOR_MAX_INDEX + 1];
  COLORREF m_arrCustomColor[XTP_COLOR_MAX_INDEX + 1];
  int m_nThemeSetting = xtpSystemThemeDefault;
  int m_nDetectedTheme = xtpSystemThemeUnknown;
  // During RefreshColors, the screen's depth as it read it once (1 low,
  // 0 not); -1 otherwise.
  int m_nRefreshLowColor = -1;
  PFNGETSYSCOLOR m_pfnGetSysColor = nullptr;
  static int s_nLowResolutionOverride;
  static PFNGETDEVICECAPS s_pfnGetDeviceCaps;
  static HDC s_hScopedDC;
  static BOOL s_bScopedLow;
};

inline CXTPColorManager* XTPColorManager() { return CXTPColorManager::Instance(); }
inline COLORREF GetXtremeColor(UINT nIndex) { return CXTPColorManager::GetColor(nIndex); }
