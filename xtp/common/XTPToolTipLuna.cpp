#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPToolTipStyles.h"

void CXTPToolTipContext::CLunaToolTip::DrawLunaBackground(CDC* pDC, CRect rc, int nScheme,
                                                           COLORREF clrBack) {
  COLORREF clrFrom = RGB(255, 212, 151), clrTo = RGB(255, 242, 200), clrFrame;
  switch (nScheme) {
    case xtpSystemThemeBlue:
    case xtpSystemThemeRoyale:
    case xtpSystemThemeAero: clrFrame = RGB(0, 0, 128); break;
    case xtpSystemThemeOlive: clrFrame = RGB(63, 93, 56); break;
    case xtpSystemThemeSilver: clrFrame = RGB(75, 75, 111); break;
    default:
      clrFrom = clrBack;
      clrTo = RGB(255, 255, 255);
      clrFrame = RGB(0, 0, 0);
      break;
  }
  XTPDrawHelpers()->GradientFill(pDC, rc, clrFrom, clrTo, FALSE);
  pDC->Draw3dRect(rc, clrFrame, clrFrame);
}

void CXTPToolTipContext::CLunaToolTip::DrawBackground(CDC* pDC, TOOLITEM* /*pToolItem*/,
                                                      CRect rc) {
  DrawLunaBackground(pDC, rc, XTPColorManager()->GetCurrentTheme(), m_pContext->GetTipBackColor());
}
