/*
 * Measures and paints a text caption through the bar's paint manager, with the same
 * DrawControlText call used once to measure and once to draw. The stored width is only a lower
 * bound along the text, so a longer caption still widens the control.
 */
#include "xtp/commandbars/XTPControlStatic.h"

#include <algorithm>

#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPPropExchange.h"

BOOL CXTPControlStatic::IsVerticalText() {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  return pPaintManager && pPaintManager->GetControlOrientation(this) == 1;
}

CSize CXTPControlStatic::GetSize(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  BOOL bVertical = IsVerticalText();
  CFont* pOld = pDC->SelectObject(pPaintManager->GetControlFont(this));
  CSize sz = pPaintManager->DrawControlText(pDC, this, FALSE, bVertical, TRUE, FALSE, CRect());
  pDC->SelectObject(pOld);
  // The minimum width follows the direction of the text. With m_nWidth 100, text measured as 60 by
  // 15 gives 100 by 22, and vertical text measured as 15 by 60 gives 22 by 100.
  if (bVertical)
    return CSize(std::max(22, static_cast<int>(sz.cx)), std::max(m_nWidth, static_cast<int>(sz.cy)));
  return CSize(std::max(m_nWidth, static_cast<int>(sz.cx)), std::max(22, static_cast<int>(sz.cy)));
}

void CXTPControlStatic::Draw(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CFont* pOld = pDC->SelectObject(pPaintManager->GetControlFont(this));
  pDC->SetTextColor(pPaintManager->GetControlStateTextColor(this));
  int nMode = pDC->SetBkMode(TRANSPARENT);
  pPaintManager->DrawControlText(pDC, this, TRUE, IsVerticalText(), TRUE, FALSE, GetRect());
  pDC->SetBkMode(nMode);
  pDC->SelectObject(pOld);
}

void CXTPControlStatic::Copy(CXTPControl* pControl, BOOL bRecursive) {
  CXTPControl::Copy(pControl, bRecursive);
  // A source of another class has no caption width to give, so the value stays as the base copy
  // left it.
  if (auto* pStatic = dynamic_cast<CXTPControlStatic*>(pControl)) m_nWidth = pStatic->m_nWidth;
}

void CXTPControlStatic::DoPropExchange(CXTPPropExchange* pPX) {
  CXTPControl::DoPropExchange(pPX);
  int nDefault = 0;
  pPX->ExchangeProp(L"Width", VT_I4, &m_nWidth, &nDefault);
}
