// The classic look: frame-control arrows, the system track brush.
#ifndef ZEL_XTP_COMMON_XTPSCROLLBARTHEMEWINDOWSCLASSIC_H
#define ZEL_XTP_COMMON_XTPSCROLLBARTHEMEWINDOWSCLASSIC_H

#include "xtp/common/XTPScrollBarPaintManager.h"

class CXTPScrollBarThemeWindowsClassic : public CXTPScrollBarPaintManager {
 public:
  CXTPScrollBarThemeWindowsClassic();
  ~CXTPScrollBarThemeWindowsClassic() override;
  void DrawScrollBar(HDC hDC, CXTPScrollBase* pScrollBar) override;

 protected:
  // The track, with the page before the thumb inverted while pressed.
  static void DrawClassicTrack(HDC hDC, CXTPScrollBase* pScrollBar, const SCROLLBAR_PARTS& parts,
                               int nPressed);
};

#endif
