/*
 * Paints a gradient between two theme colours and lays a frame over it, taken from the theme's
 * picture or, without one, drawn as a plain one-pixel border.
 */
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPToolTipStyles.h"

void CXTPToolTipContext::COfficeToolTip::DrawBackground(CDC* pDC, TOOLITEM* /*pToolItem*/,
                                                        CRect rc) {
  CXTPResourceImages* pImages = m_pResourceImages ? m_pResourceImages : XTPResourceImages();
  const COLORREF clrLight = pImages->GetIniColor(L"Window", L"TooltipLight", RGB(255, 255, 255));
  const COLORREF clrDark = pImages->GetIniColor(L"Window", L"TooltipDark", RGB(201, 217, 239));
  XTPDrawHelpers()->GradientFill(pDC, rc, clrLight, clrDark, FALSE);
  if (CXTPResourceImage* pFrame = pImages->GetImage(L"TOOLTIPFRAME")) {
    // The 3-pixel edges are kept apart from the stretched middle, and magenta marks the
    // see-through pixels, so the gradient has to be painted before this.
    pFrame->DrawImageTransparent(pDC, rc, CRect(3, 3, 3, 3), RGB(255, 0, 255),
                                 pFrame->GetSource(0, 1));
  } else {
    const COLORREF clrBorder =
        pImages->GetIniColor(L"Window", L"TooltipBorder", RGB(118, 118, 118));
    pDC->Draw3dRect(rc, clrBorder, clrBorder);
  }
}
