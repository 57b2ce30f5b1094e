/*
 * Wraps margins, size limits, alignment and clipping around two hooks, MeasureOverride and
 * ArrangeOverride. MeasureCore stores the limits and, for a box that was cut, its full size;
 * ArrangeCore reads them to size and place the box, and GetLayoutClip reads them again to find the
 * visible part. A measure therefore has to come before an arrange, and an arrange before the clip
 * is asked for. Property changes restart the stages that the property's flags name.
 */
#include "xtp/markup/XTPMarkupFrameworkElement.h"

#include <algorithm>

#include "xtp/markup/XTPMarkupConverters.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupThickness.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"FrameworkElement", CXTPMarkupFrameworkElement, CXTPMarkupUIElement)

CXTPMarkupDependencyProperty* CXTPMarkupFrameworkElement::m_pMarginProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupFrameworkElement::m_pHorizontalAlignmentProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupFrameworkElement::m_pVerticalAlignmentProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupFrameworkElement::m_pWidthProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupFrameworkElement::m_pHeightProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupFrameworkElement::m_pMinWidthProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupFrameworkElement::m_pMinHeightProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupFrameworkElement::m_pMaxWidthProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupFrameworkElement::m_pMaxHeightProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupFrameworkElement::m_pTagProperty = nullptr;

void CXTPMarkupFrameworkElement::RegisterMarkupClass() {
  typedef CXTPMarkupPropertyMetadata M;
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupFrameworkElement);
  m_pMarginProperty = CXTPMarkupDependencyProperty::Register(
      L"Margin", MARKUP_TYPE(CXTPMarkupThickness), pOwner,
      new M(CXTPMarkupThickness::CreateValue(), M::MetadataAffectsMeasure));
  // The null default lets an unset alignment be told from a set one; GetIntValue then supplies
  // Stretch.
  m_pHorizontalAlignmentProperty = CXTPMarkupDependencyProperty::Register(
      L"HorizontalAlignment", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(nullptr, &CXTPMarkupConverters::ConvertHorizontalAlignment, M::MetadataAffectsArrange));
  m_pVerticalAlignmentProperty = CXTPMarkupDependencyProperty::Register(
      L"VerticalAlignment", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new M(nullptr, &CXTPMarkupConverters::ConvertVerticalAlignment, M::MetadataAffectsArrange));
  struct SizeProperty {
    CXTPMarkupDependencyProperty** ppProperty;
    LPCWSTR lpszName;
  };
  const SizeProperty kSizes[] = {
      {&m_pWidthProperty, L"Width"},       {&m_pHeightProperty, L"Height"},
      {&m_pMinWidthProperty, L"MinWidth"}, {&m_pMinHeightProperty, L"MinHeight"},
      {&m_pMaxWidthProperty, L"MaxWidth"}, {&m_pMaxHeightProperty, L"MaxHeight"}};
  for (const SizeProperty& size : kSizes)
    *size.ppProperty = CXTPMarkupDependencyProperty::Register(
        size.lpszName, MARKUP_TYPE(CXTPMarkupInt), pOwner,
        new M(nullptr, &CXTPMarkupConverters::ConvertSize, M::MetadataAffectsMeasure));
  // Typed as the base object class, so a value of any markup class fits.
  m_pTagProperty =
      CXTPMarkupDependencyProperty::Register(L"Tag", MARKUP_TYPE(CXTPMarkupObject), pOwner);
}

CXTPMarkupFrameworkElement::CXTPMarkupFrameworkElement() = default;

CXTPMarkupThickness* CXTPMarkupFrameworkElement::GetMargin() const {
  return MarkupDynamicCast<CXTPMarkupThickness>(GetValue(m_pMarginProperty));
}

int CXTPMarkupFrameworkElement::GetIntValue(CXTPMarkupDependencyProperty* pProperty,
                                            int nDefault) const {
  CXTPMarkupObject* pValue = GetValue(pProperty);
  // Sizes are stored as CXTPMarkupInt and alignments as CXTPMarkupEnum, so one getter serves both.
  if (CXTPMarkupInt* pInt = MarkupDynamicCast<CXTPMarkupInt>(pValue)) return *pInt;
  if (CXTPMarkupEnum* pEnum = MarkupDynamicCast<CXTPMarkupEnum>(pValue)) return *pEnum;
  return nDefault;
}

int CXTPMarkupFrameworkElement::GetHorizontalAlignment() const {
  return GetIntValue(m_pHorizontalAlignmentProperty, alignStretch);
}

int CXTPMarkupFrameworkElement::GetVerticalAlignment() const {
  return GetIntValue(m_pVerticalAlignmentProperty, alignStretch);
}

CXTPMarkupFrameworkElement::MINMAX CXTPMarkupFrameworkElement::ComputeMinMax() const {
  MINMAX mm;
  // An explicit LayoutInfinity reads as unset: the same number either way.
  int nHeight = GetIntValue(m_pHeightProperty, LayoutInfinity);
  int nMin = GetIntValue(m_pMinHeightProperty, 0);
  int nMax = GetIntValue(m_pMaxHeightProperty, LayoutInfinity);
  // The minimum beats both the maximum and the explicit size. Height 50 with MinHeight 80 gives 80
  // for both bounds; Height 300 with MaxHeight 200 gives 200 for both. An explicit size within the
  // limits pins both bounds to it, and with nothing set the range is 0 to LayoutInfinity.
  mm.maxHeight = std::max(nMin, std::min(nHeight, nMax));
  mm.minHeight = std::max(std::min(mm.maxHeight, nHeight == LayoutInfinity ? 0 : nHeight), nMin);

  int nWidth = GetIntValue(m_pWidthProperty, LayoutInfinity);
  nMin = GetIntValue(m_pMinWidthProperty, 0);
  nMax = GetIntValue(m_pMaxWidthProperty, LayoutInfinity);
  mm.maxWidth = std::max(nMin, std::min(nWidth, nMax));
  mm.minWidth = std::max(std::min(mm.maxWidth, nWidth == LayoutInfinity ? 0 : nWidth), nMin);
  return mm;
}

static int ReduceAvailableSize(int nAvailable, int nMargin) {
  // Very large sizes count as unlimited, so taking off a margin cannot turn them into a real
  // limit. Otherwise 100 less 30 gives 70, and 20 less 30 gives 0.
  if (nAvailable > 0x3FFFFFFF) return LayoutInfinity;
  return std::max(nAvailable - nMargin, 0);
}

CSize CXTPMarkupFrameworkElement::MeasureCore(CXTPMarkupDrawingContext* pDC, CSize szAvailable) {
  CXTPMarkupThickness* pMargin = GetMargin();
  int mw = pMargin ? pMargin->GetLeft() + pMargin->GetRight() : 0;
  int mh = pMargin ? pMargin->GetTop() + pMargin->GetBottom() : 0;

  int nWidth = ReduceAvailableSize(szAvailable.cx, mw);
  int nHeight = ReduceAvailableSize(szAvailable.cy, mh);

  MINMAX mm = ComputeMinMax();
  // Kept for ArrangeCore and GetLayoutClip, which do not compute the limits again.
  m_mmBounds = mm;

  // The limits win over the available space, so the hook can be offered more than the slot holds.
  nWidth = std::max(mm.minWidth, std::min(nWidth, mm.maxWidth));
  nHeight = std::max(mm.minHeight, std::min(nHeight, mm.maxHeight));

  CSize szDesired = MeasureOverride(pDC, CSize(nWidth, nHeight));

  // uw and uh are the full box without margins, cw and ch the size reported to the parent. With
  // 100 available, margins of 20 in total and Width 120, uw is 120 and cw becomes 140, which is
  // cut to 100 and marked as clipped.
  int uw = std::max(static_cast<int>(szDesired.cx), mm.minWidth);
  int uh = std::max(static_cast<int>(szDesired.cy), mm.minHeight);
  BOOL bClipped = FALSE;
  int cw = uw, ch = uh;
  if (uw > mm.maxWidth) {
    cw = mm.maxWidth;
    bClipped = TRUE;
  }
  if (uh > mm.maxHeight) {
    ch = mm.maxHeight;
    bClipped = TRUE;
  }
  cw += mw;
  ch += mh;
  if (cw > szAvailable.cx) {
    cw = szAvailable.cx;
    bClipped = TRUE;
  }
  if (ch > szAvailable.cy) {
    ch = szAvailable.cy;
    bClipped = TRUE;
  }

  // Reset at each measure, because ArrangeCore only ever sets m_bNeedsClipBounds.
  m_bNeedsClipBounds = FALSE;
  m_bUnclippedDesiredSizeValid = FALSE;
  // Negative margins can push a size below zero: 10 with margins of -15 gives -5. That case is
  // reported as 0 and stored like a clipped one.
  if (!bClipped && cw >= 0 && ch >= 0) return CSize(cw, ch);

  m_bNeedsClipBounds = TRUE;
  m_bUnclippedDesiredSizeValid = TRUE;
  m_szUnclippedDesiredSize = CSize(uw, uh);
  return CSize(std::max(cw, 0), std::max(ch, 0));
}

void CXTPMarkupFrameworkElement::ArrangeCore(CRect rcFinal) {
  CXTPMarkupThickness* pMargin = GetMargin();
  int ml = pMargin ? pMargin->GetLeft() : 0, mt = pMargin ? pMargin->GetTop() : 0;
  int mw = pMargin ? ml + pMargin->GetRight() : 0;
  int mh = pMargin ? mt + pMargin->GetBottom() : 0;

  int aw = std::max(rcFinal.Width() - mw, 0);
  int ah = std::max(rcFinal.Height() - mh, 0);

  // The desired size includes the margins and they are taken off here; the stored unclipped size
  // never had them.
  CSize szUnclipped = m_bUnclippedDesiredSizeValid
                          ? m_szUnclippedDesiredSize
                          : CSize(m_szDesiredSize.cx - mw, m_szDesiredSize.cy - mh);
  int uw = szUnclipped.cx, uh = szUnclipped.cy;
  // The box is not arranged smaller than it measured; what sticks out of the slot is clipped
  // instead.
  if (aw < uw) {
    aw = uw;
    m_bNeedsClipBounds = TRUE;
  }
  if (ah < uh) {
    ah = uh;
    m_bNeedsClipBounds = TRUE;
  }
  // Only a stretched box fills the slot. With 200 free and 80 measured, Stretch keeps 200 and
  // Center goes down to 80.
  if (GetValue(m_pHorizontalAlignmentProperty) && GetHorizontalAlignment() != alignStretch) aw = uw;
  if (GetValue(m_pVerticalAlignmentProperty) && GetVerticalAlignment() != alignStretch) ah = uh;

  const MINMAX& mm = m_mmBounds;
  // The maximum caps a stretched box, but not below its measured size: 200 free with MaxWidth 150
  // gives 150.
  int nMaxWidth = std::max(uw, mm.maxWidth);
  if (nMaxWidth < aw) {
    aw = nMaxWidth;
    m_bNeedsClipBounds = TRUE;
  }
  int nMaxHeight = std::max(uh, mm.maxHeight);
  if (nMaxHeight < ah) {
    ah = nMaxHeight;
    m_bNeedsClipBounds = TRUE;
  }

  CSize szRender = ArrangeOverride(CSize(aw, ah));
  // The hook may return a size other than the one offered; its answer is what gets rendered and
  // clipped.
  m_szRenderSize = szRender;

  int cw = std::min(static_cast<int>(szRender.cx), mm.maxWidth);
  int ch = std::min(static_cast<int>(szRender.cy), mm.maxHeight);
  if (szRender.cx > mm.maxWidth || szRender.cy > mm.maxHeight) m_bNeedsClipBounds = TRUE;

  // Computed afresh, since aw and ah may no longer be the slot's size.
  int sw = std::max(rcFinal.Width() - mw, 0);
  int sh = std::max(rcFinal.Height() - mh, 0);
  if (sw < cw || sh < ch) m_bNeedsClipBounds = TRUE;

  CPoint ptOffset = ComputeAlignmentOffset(CSize(sw, sh), CSize(cw, ch));
  // For a slot from 10 to 210, margins of 5 on each side and a centred box of 80, the free width
  // is 190, the alignment offset 55 and the result 10 + 5 + 55 = 70.
  m_ptVisualOffset = CPoint(rcFinal.left + ml + ptOffset.x, rcFinal.top + mt + ptOffset.y);
}

CPoint CXTPMarkupFrameworkElement::ComputeAlignmentOffset(CSize szClient, CSize szBox) const {
  int ha = GetHorizontalAlignment();
  int va = GetVerticalAlignment();
  // A stretched box smaller than its slot, for instance one held back by a maximum, is centred
  // below.
  if (ha == alignStretch && szBox.cx > szClient.cx) ha = alignLeft;
  if (va == alignStretch && szBox.cy > szClient.cy) va = alignTop;
  // Left and top have no branch of their own and rely on the point starting at (0, 0).
  CPoint pt;
  if (ha == alignCenter || ha == alignStretch)
    pt.x = (szClient.cx - szBox.cx) / 2;
  else if (ha == alignRight)
    pt.x = szClient.cx - szBox.cx;
  if (va == alignCenter || va == alignStretch)
    pt.y = (szClient.cy - szBox.cy) / 2;
  else if (va == alignBottom)
    pt.y = szClient.cy - szBox.cy;
  return pt;
}

// TRUE means rc holds a clip in the element's own coordinates, with (0, 0) at the box's corner.
// FALSE means no clip, and rc is left alone.
BOOL CXTPMarkupFrameworkElement::GetLayoutClip(CRect& rc) const {
  if (GetVisibility() != visibilityVisible) {
    // An element that is not visible gets an empty clip.
    rc.SetRectEmpty();
    return TRUE;
  }
  BOOL bClipToBounds = GetClipToBounds();
  if (!bClipToBounds && !m_bNeedsClipBounds) return FALSE;

  const MINMAX& mm = m_mmBounds;
  // An unlimited maximum is replaced by the rendered size, so it cuts nothing.
  int mxw = mm.maxWidth == LayoutInfinity ? m_szRenderSize.cx : mm.maxWidth;
  int mxh = mm.maxHeight == LayoutInfinity ? m_szRenderSize.cy : mm.maxHeight;
  BOOL bClipToMax = bClipToBounds || mxw < m_szRenderSize.cx || mxh < m_szRenderSize.cy;

  // Capped as in ArrangeCore, so that the offset computed below matches the one the box was placed
  // with.
  int bw = std::min(static_cast<int>(m_szRenderSize.cx), mm.maxWidth);
  int bh = std::min(static_cast<int>(m_szRenderSize.cy), mm.maxHeight);
  CXTPMarkupThickness* pMargin = GetMargin();
  int mw = pMargin ? pMargin->GetLeft() + pMargin->GetRight() : 0;
  int mh = pMargin ? pMargin->GetTop() + pMargin->GetBottom() : 0;
  int sw = std::max(m_rcFinalRect.Width() - mw, 0);
  int sh = std::max(m_rcFinalRect.Height() - mh, 0);

  BOOL bNeedsSlotClip = bClipToBounds || sw < bw || sh < bh;
  if (!bNeedsSlotClip) {
    if (!bClipToMax) return FALSE;
    rc = CRect(0, 0, mxw, mxh);
    return TRUE;
  }
  CPoint pt = ComputeAlignmentOffset(CSize(sw, sh), CSize(bw, bh));
  // The box sits at pt within the slot, so seen from the box the slot starts at -pt. A box of 140
  // centred in 100 has pt.x = -20 and shows 20 to 120.
  rc = CRect(-pt.x, -pt.y, -pt.x + sw, -pt.y + sh);
  if (bClipToMax) {
    CRect rcMax(0, 0, mxw, mxh);
    // When both limits apply, only their overlap stays visible.
    rc.IntersectRect(&rc, &rcMax);
  }
  return TRUE;
}

CSize CXTPMarkupFrameworkElement::MeasureOverride(CXTPMarkupDrawingContext*, CSize) {
  // An element without its own measure asks for no space beyond its margins and minimum size.
  return CSize(0, 0);
}

CSize CXTPMarkupFrameworkElement::ArrangeOverride(CSize szFinal) { return szFinal; }

void CXTPMarkupFrameworkElement::OnPropertyChanged(CXTPMarkupDependencyProperty* pProperty,
                                                   CXTPMarkupObject* pOldValue,
                                                   CXTPMarkupObject* pNewValue) {
  // The base class handles the change before any layout is invalidated. The flags are tested one
  // by one because a property may carry several.
  CXTPMarkupUIElement::OnPropertyChanged(pProperty, pOldValue, pNewValue);
  DWORD dwFlags = pProperty->GetFlags();
  if (dwFlags & CXTPMarkupPropertyMetadata::MetadataAffectsMeasure) InvalidateMeasure();
  if (dwFlags & CXTPMarkupPropertyMetadata::MetadataAffectsArrange) InvalidateArrange();
  if (dwFlags & CXTPMarkupPropertyMetadata::MetadataAffectsRender) InvalidateVisual();
}
