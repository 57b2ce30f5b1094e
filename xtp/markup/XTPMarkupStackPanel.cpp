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
  return pValue && static_cast<int>(*pValue) == 0;
}

CSize CXTPMarkupStackPanel::MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) {
  BOOL bHorizontal = IsHorizontal();
  CSize szChild = bHorizontal ? CSize(LayoutInfinity, szAvailable.cy) : CSize(szAvailable.cx, LayoutInfinity);
  CSize szResult(0, 0);
  for (int i = 0; i < GetChildCount(); ++i) {
    CXTPMarkupUIElement* pChild = GetChild(i);
    if (!pChild) continue;
    pChild->Measure(pDC, szChild);
    CSize sz = pChild->GetDesiredSize();
    if (bHorizontal) {
      szResult.cx += sz.cx;
      szResult.cy = std::max(szResult.cy, sz.cy);
    } else {
      szResult.cx = std::max(szResult.cx, sz.cx);
      szResult.cy += sz.cy;
    }
  }
  return szResult;
}

CSize CXTPMarkupStackPanel::ArrangeOverride(CSize szFinal) {
  BOOL bHorizontal = IsHorizontal();
  int nPos = 0;
  for (int i = 0; i < GetChildCount(); ++i) {
    CXTPMarkupUIElement* pChild = GetChild(i);
    if (!pChild) continue;
    CSize sz = pChild->GetDesiredSize();
    if (bHorizontal) {
      pChild->Arrange(CRect(nPos, 0, nPos + sz.cx, std::max(szFinal.cy, sz.cy)));
      nPos += sz.cx;
    } else {
      pChild->Arrange(CRect(0, nPos, std::max(szFinal.cx, sz.cx), nPos + sz.cy));
      nPos += sz.cy;
    }
  }
  return szFinal;
}
