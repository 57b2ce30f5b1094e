// The buddy button of the edit field as every theme draws it.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPControlEdit.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"

void XTPDrawEditBuddyButton(CXTPPaintManager* pPaintManager, CDC* pDC, CXTPControlEdit* pEdit) {
  if (!pPaintManager || !pEdit || pEdit->GetBuddyButtonId() <= 0) return;
  const CRect rc = pEdit->GetBuddyButtonRect();
  const BOOL bEnabled = pEdit->GetEnabled() != 0;
  const int nSelected = pEdit->GetSelected();
  pPaintManager->DrawStateBackground(pDC, rc, nSelected == xtpEditPartBuddy,
                                     pEdit->GetPressed() == xtpEditPartBuddy, bEnabled, FALSE, FALSE,
                                     xtpBarTypeNormal, xtpBarTop);
  CXTPImageManager* pImageManager = pEdit->GetImageManager();
  CXTPImageManagerIcon* pIcon =
      pImageManager ? pImageManager->GetImage(static_cast<UINT>(pEdit->GetBuddyButtonId()), 16) : nullptr;
  if (!pIcon) return;
  const CSize sz(pIcon->GetWidth(), pIcon->GetHeight());
  const CPoint pt(rc.left + (rc.Width() - sz.cx) / 2, rc.top + (rc.Height() - sz.cy) / 2);
  const int nState = !bEnabled ? xtpImageDisabled : nSelected == xtpEditPartBuddy ? xtpImageHot : xtpImageNormal;
  pIcon->Draw(pDC, pt, pIcon->GetStateIcon(nState), sz);
}
