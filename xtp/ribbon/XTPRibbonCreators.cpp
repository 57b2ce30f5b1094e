#include "xtp/ribbon/XTPRibbonCreators.h"

#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/ribbon/XTPRibbonPlainPaintManager.h"

namespace {

// Until the ribbon looks register their own painters, every theme gets the
// plain painter: system colours and GDI.
CXTPRibbonPaintManager* CreateRibbonPainter(CXTPPaintManager* pOwner) {
  return new CXTPRibbonPlainPaintManager(pOwner);
}
void RefreshRibbonPainter(CXTPRibbonPaintManager* pRibbon) { pRibbon->RefreshMetrics(); }
void ReleaseRibbonPainter(CXTPRibbonPaintManager* pRibbon) { pRibbon->InternalRelease(); }
BOOL DrawRibbonGroupControlBackground(CXTPRibbonPaintManager* pRibbon, CDC* pDC,
                                      CXTPControl* pControl) {
  return pRibbon->DrawControlGroupEntry(pDC, pControl) != 0;
}
const XTP_RIBBON_PAINTER_OPS kRibbonPainterOps = {CreateRibbonPainter, RefreshRibbonPainter,
                                                  ReleaseRibbonPainter,
                                                  DrawRibbonGroupControlBackground};

}  // namespace

void XTPRegisterRibbonCreators() { XTPRegisterRibbonPainterOps(&kRibbonPainterOps); }
