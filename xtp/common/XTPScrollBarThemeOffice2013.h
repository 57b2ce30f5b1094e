// The Office 2013 look: framed arrows and thumb in one of three colour
// sets, for resting, hot and pressed parts.
#ifndef ZEL_XTP_COMMON_XTPSCROLLBARTHEMEOFFICE2013_H
#define ZEL_XTP_COMMON_XTPSCROLLBARTHEMEOFFICE2013_H

#include "xtp/common/XTPScrollBarPaintManager.h"

struct XTP_SCROLLBAR_OFFICE2013_COLORSET {
  COLORREF clrBackground;
  COLORREF clrArrowFrame;
  COLORREF clrArrowFill;
  COLORREF clrArrowGlyph;
  COLORREF clrThumbFrame;
  COLORREF clrThumbFill;
};

class CXTPScrollBarThemeOffice2013 : public CXTPScrollBarPaintManager {
 public:
  CXTPScrollBarThemeOffice2013();
  void RefreshMetrics() override;
  void DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) override;

  XTP_SCROLLBAR_OFFICE2013_COLORSET m_csNormal;
  XTP_SCROLLBAR_OFFICE2013_COLORSET m_csHot;
  XTP_SCROLLBAR_OFFICE2013_COLORSET m_csPressed;

 protected:
  const XTP_SCROLLBAR_OFFICE2013_COLORSET& ColorSetOf(int nPart, int nPressed, int nHot) const;
  void DrawArrow(HDC hDC, const RECT& rc, TCHAR chGlyph, BOOL bEnabled,
                 const XTP_SCROLLBAR_OFFICE2013_COLORSET& cs);
};

#endif
