// The theme painter's base, in the least form the window and the tip
// reach: attached to a window, its default colours by number, its base
// colour and tip font, the tip's rectangle and rounded shape. The theme
// issues complete the class with its part tree.
#pragma once

#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"

class CXTPCalendarTheme : public CXTPCalendarPainter {
  DECLARE_DYNAMIC(CXTPCalendarTheme)
 public:
  CXTPCalendarTheme();
  ~CXTPCalendarTheme() override;

  void RefreshMetrics() override;
  int GetPaintTheme() const override { return 4; }

  // Colours by number: lightened from the base colour by the colour's
  // share (101, 102 and 120 so far); clrDefault for any other number.
  COLORREF GetColor(int nIndex, COLORREF clrDefault) const override;
  COLORREF GetBaseColor() const override { return m_clrBaseColor.GetColor(); }
  CFont* GetTipFont() override { return &m_fntTip; }
  void DrawTipRect(CDC* pDC, const CRect& rc, COLORREF clrBorder, COLORREF clrLight,
                   COLORREF clrDark) override;
  // A rounded rectangle (corner ellipse 7 x 7) over the window rectangle.
  void SetTipRegion(CWnd* pTipWnd) override;

  void DrawBackground(CDC* pDC, const CRect& rc) override;
  void DrawFrame(CDC* pDC, const CRect& rc) override;
  void DrawCaption(CDC* pDC, const CRect& rc, const CString& strCaption) override;

  CXTPPaintManagerColor m_clrBaseColor;

 protected:
  CFont m_fntTip;
};
