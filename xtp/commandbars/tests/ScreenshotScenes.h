// What the command bars' screenshot tests share: a shown site copied from
// the screen into its slot of a strip of scenes, and the bed's toolbar laid
// out docked across a width.
#pragma once

#include <windows.h>

#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "zel/testing/DibTarget.h"

// Scene nScene of szScene, side by side from the left of the strip.
inline void CaptureSiteScene(CCommandBarsTestSite& site, zel::testing::DibTarget& strip,
                             int nScene, CSize szScene) {
  PumpTestMessages(150);
  CRect rcSite;
  site.GetWindowRect(&rcSite);
  HDC hScreen = ::GetDC(nullptr);
  ::BitBlt(strip.dc(), nScene * szScene.cx, 0, szScene.cx, szScene.cy, hScreen, rcSite.left,
           rcSite.top, SRCCOPY);
  ::ReleaseDC(nullptr, hScreen);
}

inline void LayOutDockedToolbar(CCommandBarsTestBed& bed, int nWidth) {
  CClientDC dc(bed.pBar);
  CXTPPaintManager* pTheme = bed.pBar->GetPaintManager();
  CRect rcBorders = pTheme->GetBarBorders(bed.pBar);
  rcBorders.left += pTheme->DrawFloatingCaption(&dc, bed.pBar, FALSE).cx;
  bed.pBar->GetControls()->CalcToolbarLayout(&dc, nWidth, LM_HORZDOCK | LM_COMMIT | 0x80,
                                             rcBorders);
  bed.pBar->Redraw(nullptr, FALSE);
  PumpTestMessages(50);
}
