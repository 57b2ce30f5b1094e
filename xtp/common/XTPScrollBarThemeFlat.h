// Flat arrows and thumb framed with one-pixel edges.
#ifndef ZEL_XTP_COMMON_XTPSCROLLBARTHEMEFLAT_H
#define ZEL_XTP_COMMON_XTPSCROLLBARTHEMEFLAT_H

#include "xtp/common/XTPScrollBarThemeWindowsUx.h"

class CXTPScrollBarThemeFlat : public CXTPScrollBarThemeWindowsUx {
 public:
  CXTPScrollBarThemeFlat();
  void RefreshMetrics() override;
  void DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) override;
};

// Flat with both edges in the dark edge colour.
class CXTPScrollBarThemeUltraFlat : public CXTPScrollBarThemeFlat {
 public:
  void RefreshMetrics() override;
};

#endif
