// The Office 2000 look: the visual-styles bar with framed arrows over it.
#ifndef ZEL_XTP_COMMON_XTPSCROLLBARTHEMEOFFICE2000_H
#define ZEL_XTP_COMMON_XTPSCROLLBARTHEMEOFFICE2000_H

#include "xtp/common/XTPScrollBarThemeWindowsUx.h"

class CXTPScrollBarThemeOffice2000 : public CXTPScrollBarThemeWindowsUx {
 public:
  void DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) override;
};

#endif
