#include "xtp/ribbon/XTPRibbonCreators.h"

#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonOffice2013Theme.h"
#include "xtp/ribbon/XTPRibbonThemeResource.h"
#include "xtp/ribbon/XTPRibbonThemeOffice2007System.h"
#include "xtp/themes/XTPCommandBarsOffice2013Theme.h"
#include "xtp/themes/XTPResourceTheme.h"

namespace {

// The Office 2013 looks get the flat markup ribbon; every other theme
// without a ribbon painter of its own the markup look in system colours.
CXTPRibbonPaintManager* CreateRibbonPainter(CXTPPaintManager* pOwner) {
  if (pOwner && pOwner->IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOffice2013Theme)))
    return new CXTPRibbonOffice2013Theme(pOwner);
  // The picture looks (the resource look and the ribbon look derived from
  // it) draw the ribbon from their pictures.
  if (pOwner && pOwner->IsKindOf(RUNTIME_CLASS(CXTPResourceTheme)))
    return new CXTPRibbonThemeResource(pOwner);
  return new CXTPRibbonThemeOffice2007System(pOwner);
}
void RefreshRibbonPainter(CXTPRibbonPaintManager* pRibbon) { pRibbon->RefreshMetrics(); }
void ReleaseRibbonPainter(CXTPRibbonPaintManager* pRibbon) { pRibbon->InternalRelease(); }
BOOL DrawRibbonGroupControlBackground(CXTPRibbonPaintManager* pRibbon, CDC* pDC,
                                      CXTPControl* pControl) {
  return pRibbon->DrawControlGroupEntry(pDC, pControl) != 0;
}
int GetControlRibbonFlags(CXTPControl* pControl) {
  if (!pControl) return 0;
  int nFlags = 0;
  if (pControl->m_pRibbonGroup && pControl->m_pRibbonGroup->m_bControlsGrouping)
    nFlags |= XTP_RIBBON_CONTROL_GROUPED;
  auto* pRibbonBar = dynamic_cast<CXTPRibbonBar*>(pControl->GetParent());
  if (pRibbonBar && pRibbonBar->IsQuickAccessControl(pControl)) nFlags |= XTP_RIBBON_CONTROL_QUICKACCESS;
  if (pControl->IsKindOf(RUNTIME_CLASS(CXTPRibbonGroupControlPopup))) nFlags |= XTP_RIBBON_CONTROL_GROUPPOPUP;
  return nFlags;
}
const XTP_RIBBON_PAINTER_OPS kRibbonPainterOps = {
    CreateRibbonPainter, RefreshRibbonPainter, ReleaseRibbonPainter,
    DrawRibbonGroupControlBackground, CXTPRibbonPaintManager::IsRectInDwmCaption,
    GetControlRibbonFlags};

}  // namespace

void XTPRegisterRibbonCreators() { XTPRegisterRibbonPainterOps(&kRibbonPainterOps); }
