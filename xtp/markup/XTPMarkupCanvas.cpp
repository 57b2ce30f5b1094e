#include "xtp/markup/XTPMarkupCanvas.h"

#include <algorithm>

#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"Canvas", CXTPMarkupCanvas, CXTPMarkupPanel)

CXTPMarkupDependencyProperty* CXTPMarkupCanvas::m_pLeftProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupCanvas::m_pTopProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupCanvas::m_pRightProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupCanvas::m_pBottomProperty = nullptr;

void CXTPMarkupCanvas::RegisterMarkupClass() {
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupCanvas);
  CXTPMarkupType* pInt = MARKUP_TYPE(CXTPMarkupInt);
  // Moving a child re-lays out nothing by itself.
  m_pLeftProperty = CXTPMarkupDependencyProperty::RegisterAttached(L"Left", pInt, pOwner);
  m_pTopProperty = CXTPMarkupDependencyProperty::RegisterAttached(L"Top", pInt, pOwner);
  m_pRightProperty = CXTPMarkupDependencyProperty::RegisterAttached(L"Right", pInt, pOwner);
  m_pBottomProperty = CXTPMarkupDependencyProperty::RegisterAttached(L"Bottom", pInt, pOwner);
}

CSize CXTPMarkupCanvas::MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize) {
  CSize szResult(0, 0);
  for (int i = 0; i < GetChildCount(); ++i) {
    CXTPMarkupUIElement* pChild = GetChild(i);
    if (!pChild) continue;
    pChild->Measure(pDC, CSize(LayoutInfinity, LayoutInfinity));
    szResult.cx = std::max(szResult.cx, pChild->GetDesiredSize().cx);
    szResult.cy = std::max(szResult.cy, pChild->GetDesiredSize().cy);
  }
  return szResult;
}

CSize CXTPMarkupCanvas::ArrangeOverride(CSize szFinal) {
  for (int i = 0; i < GetChildCount(); ++i) {
    CXTPMarkupUIElement* pChild = GetChild(i);
    if (!pChild) continue;
    CSize sz = pChild->GetDesiredSize();
    CXTPMarkupInt* pLeft = MarkupDynamicCast<CXTPMarkupInt>(pChild->GetValue(m_pLeftProperty));
    CXTPMarkupInt* pTop = MarkupDynamicCast<CXTPMarkupInt>(pChild->GetValue(m_pTopProperty));
    CXTPMarkupInt* pRight = MarkupDynamicCast<CXTPMarkupInt>(pChild->GetValue(m_pRightProperty));
    CXTPMarkupInt* pBottom = MarkupDynamicCast<CXTPMarkupInt>(pChild->GetValue(m_pBottomProperty));
    int x = pLeft ? static_cast<int>(*pLeft) : pRight ? szFinal.cx - static_cast<int>(*pRight) - sz.cx : 0;
    int y = pTop ? static_cast<int>(*pTop) : pBottom ? szFinal.cy - static_cast<int>(*pBottom) - sz.cy : 0;
    pChild->Arrange(CRect(x, y, x + sz.cx, y + sz.cy));
  }
  return szFinal;
}
