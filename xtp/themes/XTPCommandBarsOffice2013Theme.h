// The white Office 2013 look: flat fills with one-pixel borders, colours
// from the Office 2013 Word colour set, its own frame, ribbon, status-bar,
// message-bar and scroll-bar painters, and taller edit fields above 96 DPI.
#pragma once

#include "xtp/themes/XTPCommandBarsModernUITheme.h"

class CXTPCommandBarsColorSet;

class CXTPCommandBarsOffice2013Theme : public CXTPCommandBarsModernUITheme {
  DECLARE_DYNAMIC(CXTPCommandBarsOffice2013Theme)

 public:
  CXTPCommandBarsOffice2013Theme();

  void SetThemeResources(HMODULE hModule, LPCWSTR lpszIniName) override;
  CSize DrawEditControl(CDC* pDC, CXTPControlEdit* pEdit, BOOL bDraw) override;
  void FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) override;
  void DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled,
                           BOOL bChecked, BOOL bPopuped, int barType, int barPosition) override;
  void DrawSeparatorBetween(CDC* pDC, int nIndex, CXTPControl* pPrev, CXTPControl* pNext,
                            BOOL bDraw) override;
  void FillDockBarBackground(CDC* pDC, CWnd* pDockBar) override;
  void FillMdiWorkspace(CDC* pDC, CRect rc, CRect rcExclude) override;
  void RefreshMetrics() override;
  int GetMdiTabColorStyle() override { return 12; }
  int GetMdiTabAppearance() override { return 1; }

  // Both values of eleven colours of the set replace the table's entries;
  // a colour unset in both leaves its entry alone.
  virtual void ApplyColorSet(CXTPCommandBarsColorSet* pColorSet);
  // Opens and closes the Office 2013 style archive: the zip reader's close
  // result, or 0 when the resource or the archive cannot be opened.
  virtual int ProbeStyleArchive();
};
