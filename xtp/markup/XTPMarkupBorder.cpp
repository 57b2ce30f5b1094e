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
  CXTPMarkupType::EnsureRegistered(MARKUP_TYPE(CXTPMarkupPanel));
  CXTPMarkupPanel::m_pBackgroundProperty->AddOwner(pOwner);
  m_pBorderBrushProperty = CXTPMarkupDependencyProperty::Register(
      L"BorderBrush", MARKUP_TYPE(CXTPMarkupBrush), pOwner, new M(nullptr, M::MetadataAffectsRender));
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
  static CXTPMarkupThickness s_borderNone(0);
  CXTPMarkupThickness* p = MarkupDynamicCast<CXTPMarkupThickness>(GetValue(pProperty));
  return p ? p : &s_borderNone;
}

CXTPMarkupBrush* CXTPMarkupBorder::GetBrushValue(CXTPMarkupDependencyProperty* pProperty) const {
  return MarkupDynamicCast<CXTPMarkupBrush>(GetValue(pProperty));
}

CSize CXTPMarkupBorder::MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) {
  CXTPMarkupThickness* b = GetThicknessValue(m_pBorderThicknessProperty);
  CXTPMarkupThickness* p = GetThicknessValue(m_pPaddingProperty);
  int ex = b->GetLeft() + b->GetRight() + p->GetLeft() + p->GetRight();
  int ey = b->GetTop() + b->GetBottom() + p->GetTop() + p->GetBottom();
  if (!m_pChild) return CSize(ex, ey);
  m_pChild->Measure(pDC, CSize(std::max<LONG>(szAvailable.cx - ex, 0), std::max<LONG>(szAvailable.cy - ey, 0)));
  CSize sz = m_pChild->GetDesiredSize();
  return CSize(sz.cx + ex, sz.cy + ey);
}

CSize CXTPMarkupBorder::ArrangeOverride(CSize szFinal) {
  if (m_pChild) {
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
  CXTPMarkupThickness* r = GetThicknessValue(m_pCornerRadiusProperty);
  // Each corner's horizontal and vertical radius, clockwise from top-left.
  double radii[8] = {};
  BOOL bRound = r->GetLeft() || r->GetTop() || r->GetRight() || r->GetBottom();
  if (bRound) {
    const int corners[4] = {r->GetLeft(), r->GetTop(), r->GetRight(), r->GetBottom()};
    for (int i = 0; i < 4; ++i) radii[2 * i] = radii[2 * i + 1] = corners[i];
  }
  BOOL bThick = b->GetLeft() || b->GetTop() || b->GetRight() || b->GetBottom();
  if (bThick && pBorderBrush) pDC->DrawRectangle(CRect(0, 0, cx, cy), pBorderBrush, b, bRound ? radii : nullptr);
  CRect rcInner(b->GetLeft(), b->GetTop(), cx - b->GetRight(), cy - b->GetBottom());
  if (pBackground && !rcInner.IsRectEmpty()) {
    // The inner edge lies half a border inside the outer one.
    for (double& radius : radii) radius = std::max(radius - b->GetLeft() / 2.0, 0.0);
    pDC->FillRectangle(rcInner, pBackground, bRound ? radii : nullptr);
  }
}

CXTPMarkupInputElement* CXTPMarkupBorder::InputHitTestCore(CPoint) const {
  return GetBrushValue(CXTPMarkupPanel::m_pBackgroundProperty) ? const_cast<CXTPMarkupBorder*>(this) : nullptr;
}
