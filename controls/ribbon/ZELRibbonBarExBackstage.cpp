// The ribbon bar's backstage view: made for the system button, which opens
// it in place of the system menu.
#include "controls/ribbon/ZELRibbonBarEx.h"

#include "xtp/backstage/XTPRibbonBackstageView.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"

void CZELRibbonBarEx::CreateBackstage() {
  CXTPRibbonControlSystemButton* pSystemButton = GetSystemButton();
  if (!pSystemButton) return;
  auto* pView = new CXTPRibbonBackstageView;
  pView->SetCommandBars(GetCommandBars());
  // A view made before (the Clear method empties the bar first) goes.
  if (m_pBackstage) m_pBackstage->InternalRelease();
  m_pBackstage = pView;
  // The button's own reference; the system popup it had is released. The
  // view finds this bar as the ribbon of the command bars it was given.
  pSystemButton->SetCommandBar(pView);
}
