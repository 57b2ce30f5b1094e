#include "xtp/ribbon/XTPRibbonCreators.h"

#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/ribbon/XTPRibbonThemeOffice2007System.h"

namespace {

// Every theme without a ribbon painter of its own gets the markup look in
// system colours.
CXTPRibbonPaintManager* CreateRibbonPainter(CXTPPaintManager* pOwner) {
  return new CXTPRibbonThemeOffice2007System(pOwner);
}
void RefreshRibbonPainter(CXTPRibbonPaintManager* pRibbon) { pRibbon->RefreshMetrics(); }
void ReleaseRibbonPainter(CXTPRibbonPaintManager* pRibbon) { pRibbon->InternalRelease(); }
BOOL DrawRibbonGroupControlBackground(CXTPRibbonPaintManager* pRibbon, CDC* pDC,
                                      CXTPControl* pControl) {
  return pRibbon->DrawControlGroupEntry(pDC, pControl) != 0;
}
const XTP_RIBBON_PAINTER_OPS kRibbonPainterOps = {
    CreateRibbonPainter, RefreshRibbonPainter, ReleaseRibbonPainter,
    DrawRibbonGroupControlBackground, CXTPRibbonPaintManager::IsRectInDwmCaption};

}  // namespace

void XTPRegisterRibbonCreators() { XTPRegisterRibbonPainterOps(&kRibbonPainterOps); }
