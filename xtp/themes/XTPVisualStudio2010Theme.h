// The Visual Studio 2010 look: fixed blue-grey colours on the Office 2003
// drawing, gradient highlights in rounded frames from Windows version 6
// on, flat ones before. It answers to the Office 2003 run-time class.
#pragma once

#include "xtp/themes/XTPCommandBarsOffice2003Theme.h"

class CXTPVisualStudio2010Theme : public CXTPCommandBarsOffice2003Theme {
 public:
  CXTPVisualStudio2010Theme();

  void FillBarBackground(CDC* pDC, CXTPCommandBar* pBar) override;
  void DrawStateBackground(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled,
                           BOOL bChecked, BOOL bPopuped, int barType, int barPosition) override;
  CSize DrawBarSeparator(CDC* pDC, CXTPCommandBar* pBar, CXTPControl* pControl,
                         BOOL bDraw) override;
  void RefreshMetrics() override;
  CRect GetBarBorders(CXTPCommandBar* pBar) override;
  int GetMdiTabColorStyle() override;

  CXTPPaintManagerColor m_clrSeparator;

 protected:
  void FillDockedBar(CDC* pDC, CXTPCommandBar* pBar, const CRect& rc, BOOL bVertical);
};
