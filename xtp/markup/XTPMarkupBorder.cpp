/*
 * Lays out one child inside a border and a padding, and paints the border line and the background
 * behind the child. Measuring adds both thicknesses to the size the child wants, arranging takes
 * them off the final size, and painting uses the border thickness again, so the three have to
 * agree on them. All values live in dependency properties, and the static pointers to those are
 * null until RegisterMarkupClass has run. The background property is the one of CXTPMarkupPanel,
 * with this class added as an owner.
 */
#include "xtp/markup/XTPMarkupBorder.h"

#include <algorithm>

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupPanel.h"
#include "xtp/markup/XTPMarkupThickness.h"
#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS(L"Border", CXTPMarkupBorder, CXTPMarkupDecorator)

CXTPMarkupDependencyProperty* CXTPMarkupBorder::m_pBorderBrushProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupBorder::m_pBorderThicknessProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupBorder::m_pPaddingProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupBorder::m_pCornerRadiusProperty = nullptr;

void CXTPMarkupBorder::RegisterMarkupClass() {
  typedef CXTPMarkupPropertyMetadata M;
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupBorder);
  // Has to come before the next line, which calls through a static pointer of the panel; such
  // pointers are null here until their class is registered.
  CXTPMarkupType::EnsureRegistered(MARKUP_TYPE(CXTPMarkupPanel));
  CXTPMarkupPanel::m_pBackgroundProperty->AddOwner(pOwner);
  m_pBorderBrushProperty = CXTPMarkupDependencyProperty::Register(
      L"BorderBrush", MARKUP_TYPE(CXTPMarkupBrush), pOwner, new M(nullptr, M::MetadataAffectsRender));
  // Border thickness and padding change what MeasureOverride returns, so they carry the measure
  // flag; the brush and the corner radius change only the painting.
  m_pBorderThicknessProperty = CXTPMarkupDependencyProperty::Register(
      L"BorderThickness", MARKUP_TYPE(CXTPMarkupThickness), pOwner,
      new M(CXTPMarkupThickness::CreateValue(), M::MetadataAffectsMeasure));
  m_pPaddingProperty = CXTPMarkupDependencyProperty::Register(
      L"Padding", MARKUP_TYPE(CXTPMarkupThickness), pOwner,
      new M(CXTPMarkupThickness::CreateValue(), M::MetadataAffectsMeasure));
  m_pCornerRadiusProperty = CXTPMarkupDependencyProperty::Register(
      L"CornerRadius", MARKUP_TYPE(CXTPMarkupThickness), pOwner,
      new M(CXTPMarkupThickness::CreateValue(), M::MetadataAffectsRender));
}

CXTPMarkupThickness* CXTPMarkupBorder::GetThicknessValue(CXTPMarkupDependencyProperty* pProperty) const {
  // One object serves every border and every unset thickness, so callers may read the result but
  // must not change or release it.
  static CXTPMarkupThickness s_borderNone(0);
  CXTPMarkupThickness* p = MarkupDynamicCast<CXTPMarkupThickness>(GetValue(pProperty));
  return p ? p : &s_borderNone;
}

CXTPMarkupBrush* CXTPMarkupBorder::GetBrushValue(CXTPMarkupDependencyProperty* pProperty) const {
  return MarkupDynamicCast<CXTPMarkupBrush>(GetValue(pProperty));
}

// With a border of 1 and a padding of 4 on both sides ex is 10: from 100 available the child is
// offered 90, and a child that wants 50 makes the result 60. Without a child the two thicknesses
// alone are the size.
CSize CXTPMarkupBorder::MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) {
  CXTPMarkupThickness* b = GetThicknessValue(m_pBorderThicknessProperty);
  CXTPMarkupThickness* p = GetThicknessValue(m_pPaddingProperty);
  // In 64 bits and pinned: thickness texts can be as large as any integer.
  auto pin = [](long long n) { return static_cast<int>(std::min<long long>(std::max<long long>(n, 0), LayoutInfinity)); };
  long long ex = 0LL + b->GetLeft() + b->GetRight() + p->GetLeft() + p->GetRight();
  long long ey = 0LL + b->GetTop() + b->GetBottom() + p->GetTop() + p->GetBottom();
  if (!m_pChild) return CSize(pin(ex), pin(ey));
  m_pChild->Measure(pDC, CSize(pin(szAvailable.cx - ex), pin(szAvailable.cy - ey)));
  CSize sz = m_pChild->GetDesiredSize();
  return CSize(pin(sz.cx + ex), pin(sz.cy + ey));
}

CSize CXTPMarkupBorder::ArrangeOverride(CSize szFinal) {
  if (m_pChild) {
    // The border comes off first and the padding off what is left, so the child gets the same
    // inner area that MeasureOverride offered it.
    CRect rc = CXTPMarkupThickness::HelperDeflateRect(CRect(0, 0, szFinal.cx, szFinal.cy),
                                                      GetThicknessValue(m_pBorderThicknessProperty));
    m_pChild->Arrange(CXTPMarkupThickness::HelperDeflateRect(rc, GetThicknessValue(m_pPaddingProperty)));
  }
  return szFinal;
}

void CXTPMarkupBorder::OnRender(CXTPMarkupDrawingContext* pDC) {
  CXTPMarkupBrush* pBorderBrush = GetBrushValue(m_pBorderBrushProperty);
  CXTPMarkupBrush* pBackground = GetBrushValue(CXTPMarkupPanel::m_pBackgroundProperty);
  int cx = m_szRenderSize.cx, cy = m_szRenderSize.cy;
  if (cx < 1 || cy < 1 || (!pBorderBrush && !pBackground)) return;
  CXTPMarkupThickness* b = GetThicknessValue(m_pBorderThicknessProperty);
  double radii[8] = {};
  BOOL bThick = b->GetLeft() || b->GetTop() || b->GetRight() || b->GetBottom();
  if (bThick && pBorderBrush)
    pDC->DrawRectangle(CRect(0, 0, cx, cy), pBorderBrush, b, GetCornerRadii(FALSE, radii) ? radii : nullptr);
  // The border keeps its room even when it has no brush. At 100 by 20 with a border of 1 the fill
  // covers (1, 1) to (99, 19); a border that leaves no inner area makes the rectangle empty and
  // the fill is skipped.
  CRect rcInner(b->GetLeft(), b->GetTop(), cx - b->GetRight(), cy - b->GetBottom());
  if (pBackground && !rcInner.IsRectEmpty())
    pDC->FillRectangle(rcInner, pBackground, GetCornerRadii(TRUE, radii) ? radii : nullptr);
}

// A corner of 8 inside a left border of 4 gives 8 - 4 / 2 = 6 for the background. The result looks
// at the corners as set, so a corner of 1 there is cut to 0 and still returns TRUE.
BOOL CXTPMarkupBorder::GetCornerRadii(BOOL bBackground, double* pRadii) const {
  CXTPMarkupThickness* r = GetThicknessValue(m_pCornerRadiusProperty);
  const int corners[4] = {r->GetLeft(), r->GetTop(), r->GetRight(), r->GetBottom()};
  // The inner edge lies half the left border inside the outer one.
  double dInset = bBackground ? GetThicknessValue(m_pBorderThicknessProperty)->GetLeft() / 2.0 : 0;
  for (int i = 0; i < 4; ++i) pRadii[2 * i] = pRadii[2 * i + 1] = std::max(corners[i] - dInset, 0.0);
  return corners[0] || corners[1] || corners[2] || corners[3];
}

// The point plays no part: with a background brush the border itself is hit, without one it
// returns null, even when a border line is drawn.
CXTPMarkupInputElement* CXTPMarkupBorder::InputHitTestCore(CPoint) const {
  return GetBrushValue(CXTPMarkupPanel::m_pBackgroundProperty) ? const_cast<CXTPMarkupBorder*>(this) : nullptr;
}
