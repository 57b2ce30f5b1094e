/*
 * Lays out children in a row or column. Measuring adds up their sizes along the stack and takes
 * the largest across it; arranging then places them one after another by the desired sizes
 * measured before, so Measure has to come first.
 */
#include "xtp/markup/XTPMarkupStackPanel.h"

#include <algorithm>

#include "xtp/markup/XTPMarkupConverters.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"StackPanel", CXTPMarkupStackPanel, CXTPMarkupPanel)

CXTPMarkupDependencyProperty* CXTPMarkupStackPanel::m_pOrientationProperty = nullptr;

void CXTPMarkupStackPanel::RegisterMarkupClass() {
  m_pOrientationProperty = CXTPMarkupDependencyProperty::Register(
      L"Orientation", MARKUP_TYPE(CXTPMarkupEnum), MARKUP_TYPE(CXTPMarkupStackPanel),
      new CXTPMarkupPropertyMetadata(nullptr, &CXTPMarkupConverters::ConvertOrientation,
                                     CXTPMarkupPropertyMetadata::MetadataAffectsMeasure));
}

BOOL CXTPMarkupStackPanel::IsHorizontal() const {
  CXTPMarkupEnum* pValue = MarkupDynamicCast<CXTPMarkupEnum>(GetValue(m_pOrientationProperty));
  // Only the value 0 means horizontal; an unset orientation stacks vertically.
  return pValue && static_cast<int>(*pValue) == 0;
}

CSize CXTPMarkupStackPanel::MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) {
  BOOL bHorizontal = IsHorizontal();
  // Children may be as long as they like along the stack, but across it they get the panel's
  // limit.
  CSize szChild = bHorizontal ? CSize(LayoutInfinity, szAvailable.cy) : CSize(szAvailable.cx, LayoutInfinity);
  // Sums in 64 bits: unbounded children must not wrap around.
  long long nAlong = 0;
  LONG nAcross = 0;
  for (int i = 0; i < GetChildCount(); ++i) {
    CXTPMarkupUIElement* pChild = GetChild(i);
    if (!pChild) continue;
    pChild->Measure(pDC, szChild);
    CSize sz = pChild->GetDesiredSize();
    nAlong += bHorizontal ? sz.cx : sz.cy;
    nAcross = std::max(nAcross, bHorizontal ? sz.cy : sz.cx);
  }
  // Limited before the cast, so the sum fits an int. Two children of 80 by 30 and 60 by 40 in a
  // column give 80 by 70.
  int nSum = static_cast<int>(std::min<long long>(nAlong, LayoutInfinity));
  return bHorizontal ? CSize(nSum, nAcross) : CSize(nAcross, nSum);
}

CSize CXTPMarkupStackPanel::ArrangeOverride(CSize szFinal) {
  BOOL bHorizontal = IsHorizontal();
  long long nPos = 0;
  for (int i = 0; i < GetChildCount(); ++i) {
    CXTPMarkupUIElement* pChild = GetChild(i);
    if (!pChild) continue;
    CSize sz = pChild->GetDesiredSize();
    // Children past the last pixel a layout can reach are stacked there.
    int nAt = static_cast<int>(std::min<long long>(nPos, LayoutInfinity));
    if (bHorizontal) {
      // The length is cut so that the far edge never passes LayoutInfinity, which also keeps the
      // addition from overflowing. Across the stack, a child larger than the panel keeps its own
      // size.
      pChild->Arrange(CRect(nAt, 0, nAt + std::min<LONG>(sz.cx, LayoutInfinity - nAt), std::max(szFinal.cy, sz.cy)));
      nPos += sz.cx;
    } else {
      pChild->Arrange(CRect(0, nAt, std::max(szFinal.cx, sz.cx), nAt + std::min<LONG>(sz.cy, LayoutInfinity - nAt)));
      nPos += sz.cy;
    }
  }
  return szFinal;
}
