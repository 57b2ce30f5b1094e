/*
 * Breaks children into lines twice by one rule: measuring adds the lines up to a desired size,
 * arranging breaks them again at the final size and gives each child its rectangle. Both work in
 * lengths along and across the line, so one loop serves both orientations. Arranging reads the
 * desired sizes that measuring left in the children, so Measure has to come first.
 */
#include "xtp/markup/XTPMarkupWrapPanel.h"

#include <algorithm>

#include "xtp/markup/XTPMarkupConverters.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"WrapPanel", CXTPMarkupWrapPanel, CXTPMarkupPanel)

CXTPMarkupDependencyProperty* CXTPMarkupWrapPanel::m_pOrientationProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupWrapPanel::m_pItemWidthProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupWrapPanel::m_pItemHeightProperty = nullptr;

void CXTPMarkupWrapPanel::RegisterMarkupClass() {
  typedef CXTPMarkupPropertyMetadata M;
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupWrapPanel);
  m_pOrientationProperty = CXTPMarkupDependencyProperty::Register(
      L"Orientation", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(nullptr, &CXTPMarkupConverters::ConvertOrientation, M::MetadataAffectsMeasure));
  m_pItemWidthProperty = CXTPMarkupDependencyProperty::Register(
      L"ItemWidth", MARKUP_TYPE(CXTPMarkupInt), pOwner, new M(nullptr, M::MetadataAffectsMeasure));
  m_pItemHeightProperty = CXTPMarkupDependencyProperty::Register(
      L"ItemHeight", MARKUP_TYPE(CXTPMarkupInt), pOwner, new M(nullptr, M::MetadataAffectsMeasure));
}

BOOL CXTPMarkupWrapPanel::IsHorizontal() const {
  CXTPMarkupEnum* pValue = MarkupDynamicCast<CXTPMarkupEnum>(GetValue(m_pOrientationProperty));
  // No value counts as horizontal; enum value 1 alone selects vertical.
  return !pValue || static_cast<int>(*pValue) != 1;
}

int CXTPMarkupWrapPanel::GetItemLength(CXTPMarkupDependencyProperty* pProperty) const {
  CXTPMarkupInt* pValue = MarkupDynamicCast<CXTPMarkupInt>(GetValue(pProperty));
  // Zero stands for a length that is not set, so an explicit 0 also falls back to the child's
  // desired size.
  return pValue ? static_cast<int>(*pValue) : 0;
}

CSize CXTPMarkupWrapPanel::GetItemSize(CXTPMarkupUIElement* pChild) const {
  int nItemWidth = GetItemLength(m_pItemWidthProperty), nItemHeight = GetItemLength(m_pItemHeightProperty);
  CSize sz = pChild->GetDesiredSize();
  return CSize(nItemWidth ? nItemWidth : sz.cx, nItemHeight ? nItemHeight : sz.cy);
}

CSize CXTPMarkupWrapPanel::MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) {
  BOOL bHorizontal = IsHorizontal();
  int nItemWidth = GetItemLength(m_pItemWidthProperty), nItemHeight = GetItemLength(m_pItemHeightProperty);
  // A set item length replaces the panel's available length in what the child is offered, on that
  // axis alone.
  CSize szChild(nItemWidth ? nItemWidth : szAvailable.cx, nItemHeight ? nItemHeight : szAvailable.cy);
  int nLimit = bHorizontal ? szAvailable.cx : szAvailable.cy;
  // Along and across lengths in 64 bits: unbounded items must not wrap around.
  long long nLineAlong = 0, nLineAcross = 0, nWidest = 0, nTotalAcross = 0;
  for (int i = 0; i < GetChildCount(); ++i) {
    CXTPMarkupUIElement* pChild = GetChild(i);
    if (!pChild) continue;
    pChild->Measure(pDC, szChild);
    CSize sz = GetItemSize(pChild);
    long long nAlong = bHorizontal ? sz.cx : sz.cy, nAcross = bHorizontal ? sz.cy : sz.cx;
    // The comparison is strict, so an exact fit stays on the line. With a limit of 100 and lengths
    // 40, 50 and 30, the first two make 90; 120 would pass the limit, so the third starts a new
    // line.
    if (nLineAlong + nAlong > nLimit) {
      nTotalAcross += nLineAcross;
      nWidest = std::max(nWidest, nLineAlong);
      nLineAlong = nAlong;
      nLineAcross = nAcross;
    } else {
      nLineAlong += nAlong;
      nLineAcross = std::max(nLineAcross, nAcross);
    }
  }
  // The last line is still open after the loop and is added here. Clamping before the cast keeps a
  // sum beyond int from turning negative.
  long long nAlong = std::max(nWidest, nLineAlong), nAcross = nTotalAcross + nLineAcross;
  int cxAlong = static_cast<int>(std::min<long long>(nAlong, LayoutInfinity));
  int cyAcross = static_cast<int>(std::min<long long>(nAcross, LayoutInfinity));
  return bHorizontal ? CSize(cxAlong, cyAcross) : CSize(cyAcross, cxAlong);
}

CSize CXTPMarkupWrapPanel::ArrangeOverride(CSize szFinal) {
  BOOL bHorizontal = IsHorizontal();
  int nLimit = bHorizontal ? szFinal.cx : szFinal.cy;
  int nCount = GetChildCount();
  // Lines as (first, end) index ranges with their across sizes; placed as
  // each closes.
  int nFirst = 0, nAcrossOffset = 0;
  long long nLineAlong = 0;
  int nLineAcross = 0;
  // Reads nFirst and nLineAcross by reference, so it must run before they are reset for the next
  // line. Children get the line's full across size: heights 20 and 30 in one horizontal line both
  // become 30.
  auto placeLine = [&](int nEnd) {
    int nAlongPos = 0;
    for (int j = nFirst; j < nEnd; ++j) {
      CXTPMarkupUIElement* pChild = GetChild(j);
      if (!pChild) continue;
      CSize sz = GetItemSize(pChild);
      int nAlong = bHorizontal ? sz.cx : sz.cy;
      if (bHorizontal)
        pChild->Arrange(CRect(nAlongPos, nAcrossOffset, nAlongPos + nAlong, nAcrossOffset + nLineAcross));
      else
        pChild->Arrange(CRect(nAcrossOffset, nAlongPos, nAcrossOffset + nLineAcross, nAlongPos + nAlong));
      nAlongPos += nAlong;
    }
    nAcrossOffset += nLineAcross;
  };
  for (int i = 0; i < nCount; ++i) {
    CXTPMarkupUIElement* pChild = GetChild(i);
    if (!pChild) continue;
    CSize sz = GetItemSize(pChild);
    int nAlong = bHorizontal ? sz.cx : sz.cy, nAcross = bHorizontal ? sz.cy : sz.cx;
    // An oversized first item closes an empty line here, which places nothing and moves the offset
    // by 0.
    if (nLineAlong + nAlong > nLimit) {
      placeLine(i);
      nFirst = i;
      nLineAlong = nAlong;
      nLineAcross = nAcross;
    } else {
      nLineAlong += nAlong;
      nLineAcross = std::max(nLineAcross, nAcross);
    }
  }
  // The loop places a line when the next one starts, so the last is placed here.
  placeLine(nCount);
  return szFinal;
}
