#include "xtp/ribbon/XTPRibbonControlSystemButton.h"

#include "xtp/commandbars/XTPCommandBarsClasses.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"

IMPLEMENT_SERIAL(CXTPRibbonControlSystemButton, CXTPControlPopup, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPRibbonSystemPopupBar, CXTPPopupBar, XTP_COMMANDBARS_SCHEMA)

CXTPRibbonControlSystemButton::CXTPRibbonControlSystemButton() {
  m_controlType = xtpControlPopup;
  m_dwFlags = xtpFlagNoMovable | xtpFlagManualUpdate;
}

void CXTPRibbonControlSystemButton::Draw(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (CXTPRibbonPaintManager* pRibbon = pPaintManager ? pPaintManager->GetRibbonPaintManager() : nullptr)
    pRibbon->DrawSystemButton(pDC, this, GetRect());
}
