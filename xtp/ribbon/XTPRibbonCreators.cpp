#include "xtp/ribbon/XTPRibbonCreators.h"

#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/ribbon/XTPRibbonOffice2013Theme.h"
#include "xtp/ribbon/XTPRibbonThemeOffice2007System.h"
#include "xtp/themes/XTPCommandBarsOffice2013Theme.h"

namespace {

// The Office 2013 looks get the flat markup ribbon; every other theme
// without a ribbon painter of its own the markup look in system colours.
CXTPRibbonPaintManager* CreateRibbonPainter(CXTPPaintManager* pOwner) {
  if (pOwner && pOwner->IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOffice2013Theme)))
    return new CXTPRibbonOffice2013Theme(pOwner);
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
