#include "xtp/tabmanager/XTPTabColorSetVisualStudio2003.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/tabmanager/XTPTabManagerNavigateButton.h"

void CColorSetVisualStudio2003::RefreshMetrics() {
  CXTPTabColorSetDefault::RefreshMetrics();
  COLORREF clrHeader = GetXtremeColor(XPCOLOR_TAB_INACTIVE_BACK);
  m_clrHeaderFace.SetStandardValue(clrHeader, clrHeader);
}

void CColorSetVisualStudio2003::FillNavigateButton(CDC* pDC, CXTPTabManagerNavigateButton* pButton,
                                                   CRect& rc) {
  if (pButton->IsEnabled()) {
    if (pButton->IsPressed()) {
      pDC->Draw3dRect(rc, GetXtremeColor(COLOR_BTNTEXT), GetXtremeColor(COLOR_3DFACE));
      rc.OffsetRect(1, 1);
    } else if (pButton->IsHighlighted()) {
      pDC->Draw3dRect(rc, GetXtremeColor(COLOR_3DFACE), GetXtremeColor(COLOR_BTNTEXT));
    }
  }
  pDC->SetTextColor(GetXtremeColor(XPCOLOR_TAB_INACTIVE_TEXT));
}
