// The look drawn from the pictures of the process-wide resource theme;
// paint variant 6 asks for the dark pictures.
#ifndef ZEL_XTP_COMMON_XTPSCROLLBARTHEMERESOURCE_H
#define ZEL_XTP_COMMON_XTPSCROLLBARTHEMERESOURCE_H

#include "xtp/common/XTPScrollBarPaintManager.h"

class CDC;
class CXTPResourceImage;

class CXTPScrollBarThemeResource : public CXTPScrollBarPaintManager {
 public:
  CXTPScrollBarThemeResource();
  void DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) override;

 protected:
  void DrawSizeBox(CDC* pDC, const RECT& rcBar, BOOL bDark);
};

#endif
