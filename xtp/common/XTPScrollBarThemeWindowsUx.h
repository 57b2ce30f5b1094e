// The visual-styles look of the system's "SCROLLBAR" class; classic where
// visual styles are not in effect.
#ifndef ZEL_XTP_COMMON_XTPSCROLLBARTHEMEWINDOWSUX_H
#define ZEL_XTP_COMMON_XTPSCROLLBARTHEMEWINDOWSUX_H

#include "xtp/common/XTPScrollBarThemeWindowsClassic.h"

class CXTPWinThemeWrapper;

class CXTPScrollBarThemeWindowsUx : public CXTPScrollBarThemeWindowsClassic {
 public:
  CXTPScrollBarThemeWindowsUx();
  ~CXTPScrollBarThemeWindowsUx() override;
  void RefreshMetrics() override;
  void DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) override;

 protected:
  // An active theme and common controls 6 or later.
  BOOL IsVisualStylesUsed() const;

  CXTPWinThemeWrapper* m_themeScrollBar;
};

#endif
