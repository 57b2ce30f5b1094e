// The Visual Studio 2008 look: the 2005 theme with a selection gradient in
// a rounded frame for menu rows, framed menu-bar highlights and a gutter
// edged by a line.
#pragma once

#include "xtp/themes/XTPVisualStudio2005Theme.h"

class CXTPVisualStudio2008Theme : public CXTPVisualStudio2005Theme {
  DECLARE_DYNAMIC(CXTPVisualStudio2008Theme)

 public:
  CXTPVisualStudio2008Theme();

  COLORREF GetStateTextColor(BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                             BOOL bPopuped, int barType, int barPosition) override;
  void DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled,
                           BOOL bChecked, BOOL bPopuped, int barType, int barPosition) override;
  CSize DrawBarSeparator(CDC* pDC, CXTPCommandBar* pBar, CXTPControl* pControl,
                         BOOL bDraw) override;
  void AdjustExcludeRect(CRect& rc, CXTPControl* pControl, BOOL bVertical) override;
  void RefreshMetrics() override;
  CRect GetBarBorders(CXTPCommandBar* pBar) override;
  void FillPopupGutter(CDC* pDC, int x, int y, int cx, int cy, int nExpanded) override;
  int GetMdiTabColorStyle() override;

  // A one-pixel frame in clr whose corners are cut and blended into what
  // is already there.
  static void DrawRoundedFrame(CDC* pDC, COLORREF clr, CRect rc);

  CXTPPaintManagerColorGradient m_grcSelection;
  CXTPPaintManagerColor m_clrSelectionBorder;
  CXTPPaintManagerColor m_clrSelectionText;
};
