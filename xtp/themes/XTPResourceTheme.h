// The command-bar look whose colours come from a theme INI of the library's
// resources and whose workspace, status bar and message bar draw theme
// pictures: one class for the Office 2007, Office 2010 and Windows 7 looks,
// the INI deciding which. It keeps the Office 2003 gradients.
#pragma once

#include "xtp/themes/XTPCommandBarsOffice2003Theme.h"

class CXTPResourceImages;

class CXTPResourceTheme : public CXTPCommandBarsOffice2003Theme {
  DECLARE_DYNAMIC(CXTPResourceTheme)

 public:
  CXTPResourceTheme();
  ~CXTPResourceTheme() override;

  // --- Overrides, in slot order -------------------------------------------------
  void SetThemeResources(HMODULE hModule, LPCWSTR lpszIniName) override;
  COLORREF GetStateTextColor(BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                             BOOL bPopuped, int barType, int barPosition) override;
  void FillMdiWorkspace(CDC* pDC, CRect rc, CRect rcExclude) override;
  void RefreshMetrics() override;
  int GetMdiTabColorStyle() override;
  int GetMdiTabAppearance() override;
  CXTPFramePaintManager* GetFramePaintManager() override;

  // An enabled control on the menu bar that is neither selected, pressed,
  // checked nor popped up: it draws in the menu-bar text colour.
  static BOOL IsIdleMenuBarState(BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                                 BOOL bPopuped, int barType);

  // --- Data, in order -------------------------------------------------------------
  CXTPResourceImages* m_pImages;  // the process-wide set, not owned
  COLORREF m_clrMenuBarText = COLORREF(-1);
  COLORREF m_clrStatusBarShadow = COLORREF(-1);
  CXTPPaintManagerColorGradient m_grcStatusBarTop;
  CXTPPaintManagerColorGradient m_grcStatusBarBottom;
  COLORREF m_clrWorkspaceTop = COLORREF(-1);
  COLORREF m_clrWorkspaceMiddle = COLORREF(-1);
  COLORREF m_clrWorkspaceBottom = COLORREF(-1);
  CXTPPaintManagerColorGradient m_grcMessageBar;
  COLORREF m_clrMessageBarFrame = COLORREF(-1);
  COLORREF m_clrMessageBar = COLORREF(-1);
};
