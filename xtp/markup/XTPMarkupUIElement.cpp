/*
 * Runs layout in two steps, Measure for the wanted size and Arrange for the given rectangle, and
 * keeps both results so that unchanged input skips the work. The dirty and never flags decide
 * whether the virtual MeasureCore and ArrangeCore run. A measure invalidation repeats layout with
 * the remembered size and rectangle, and climbs to the visual parent only when the wanted size
 * changed, ending at the markup context. Before the first layout these invalidations do nothing.
 */
#include "xtp/markup/XTPMarkupUIElement.h"

#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupConverters.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS_NOCREATE(nullptr, CXTPMarkupUIElement, CXTPMarkupVisual)

CXTPMarkupDependencyProperty* CXTPMarkupUIElement::m_pClipToBoundsProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupUIElement::m_pVisibilityProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupUIElement::m_pFocusableProperty = nullptr;
CXTPMarkupDependencyProperty* CXTPMarkupUIElement::m_pIsEnabledProperty = nullptr;

// The static property pointers are null until this has run, and GetVisibility and GetClipToBounds
// look their values up through them.
void CXTPMarkupUIElement::RegisterMarkupClass() {
  CXTPMarkupType* pOwner = MARKUP_TYPE(CXTPMarkupUIElement);
  m_pClipToBoundsProperty = CXTPMarkupDependencyProperty::Register(
      L"ClipToBounds", MARKUP_TYPE(CXTPMarkupBool), pOwner);
  // Flagged as affecting measure because collapsing turns the desired size into 0 x 0.
  m_pVisibilityProperty = CXTPMarkupDependencyProperty::Register(
      L"Visibility", MARKUP_TYPE(CXTPMarkupEnum), pOwner,
      new CXTPMarkupPropertyMetadata(nullptr, &CXTPMarkupConverters::ConvertVisibility,
                                     CXTPMarkupPropertyMetadata::MetadataAffectsMeasure));
  m_pFocusableProperty = CXTPMarkupDependencyProperty::Register(
      L"Focusable", MARKUP_TYPE(CXTPMarkupBool), pOwner,
      new CXTPMarkupPropertyMetadata(CXTPMarkupBool::CreateValue(FALSE)));
  m_pIsEnabledProperty = CXTPMarkupDependencyProperty::Register(
      L"IsEnabled", MARKUP_TYPE(CXTPMarkupBool), pOwner,
      new CXTPMarkupPropertyMetadata(CXTPMarkupBool::CreateValue(TRUE)));
}

CXTPMarkupUIElement::CXTPMarkupUIElement() = default;

int CXTPMarkupUIElement::GetVisibility() const {
  CXTPMarkupEnum* pValue = MarkupDynamicCast<CXTPMarkupEnum>(GetValue(m_pVisibilityProperty));
  // No value, or one that is not a CXTPMarkupEnum, counts as visible.
  return pValue ? static_cast<int>(*pValue) : visibilityVisible;
}

BOOL CXTPMarkupUIElement::GetClipToBounds() const {
  CXTPMarkupBool* pValue = MarkupDynamicCast<CXTPMarkupBool>(GetValue(m_pClipToBoundsProperty));
  return pValue && *pValue;
}

// Hidden and collapsed elements report an empty clip, which makes Render skip them and
// InputHitTest miss them, children included.
BOOL CXTPMarkupUIElement::GetLayoutClip(CRect& rc) const {
  if (GetVisibility() == visibilityVisible) return FALSE;
  rc.SetRectEmpty();
  return TRUE;
}

CSize CXTPMarkupUIElement::MeasureCore(CXTPMarkupDrawingContext*, CSize) { return CSize(0, 0); }

void CXTPMarkupUIElement::ArrangeCore(CRect rcFinal) { m_szRenderSize = rcFinal.Size(); }

void CXTPMarkupUIElement::Measure(CXTPMarkupDrawingContext* pDC, CSize szAvailable) {
  if (GetVisibility() == visibilityCollapsed) {
    m_szPreviousAvailableSize = szAvailable;
    // Left dirty so that the first Measure after the element is shown again runs MeasureCore even
    // for the same available size.
    m_bMeasureDirty = TRUE;
    m_bNeverMeasured = FALSE;
    m_szDesiredSize = CSize(0, 0);
    return;
  }
  if (!m_bMeasureDirty && !m_bNeverMeasured && szAvailable == m_szPreviousAvailableSize) return;
  m_bNeverMeasured = FALSE;
  // New content may need placing inside an unchanged rectangle, so the next Arrange must not take
  // its shortcut.
  m_bArrangeDirty = TRUE;
  m_bMeasureInProgress = TRUE;
  m_szDesiredSize = MeasureCore(pDC, szAvailable);
  m_szPreviousAvailableSize = szAvailable;
  m_bMeasureInProgress = FALSE;
  m_bMeasureDirty = FALSE;
}

void CXTPMarkupUIElement::Arrange(CRect rcFinal) {
  if (GetVisibility() == visibilityCollapsed) {
    m_bNeverArranged = FALSE;
  } else {
    if (m_bNeverMeasured) {
      CXTPMarkupDrawingContext dc(m_pMarkupContext);
      Measure(&dc, rcFinal.Size());
    }
    if (m_bArrangeDirty || m_bNeverArranged || !rcFinal.EqualRect(&m_rcFinalRect)) {
      m_bNeverArranged = FALSE;
      m_bArrangeInProgress = TRUE;
      ArrangeCore(rcFinal);
      m_bArrangeInProgress = FALSE;
      // Comes after ArrangeCore because it builds on the render size set there; Render and
      // InputHitTest test against the result.
      UpdateBoundRect();
    }
  }
  m_bArrangeDirty = FALSE;
  m_rcFinalRect = rcFinal;
}

void CXTPMarkupUIElement::InvalidateVisual() {
  if (m_pMarkupContext) m_pMarkupContext->OnInvalidateVisual(this);
}

void CXTPMarkupUIElement::InvalidateArrange() {
  // A call from inside ArrangeCore would recurse, and before the first Arrange there is no
  // rectangle to reuse.
  if (m_bArrangeInProgress || m_bNeverArranged) return;
  m_bArrangeDirty = TRUE;
  Arrange(m_rcFinalRect);
  InvalidateVisual();
}

void CXTPMarkupUIElement::InvalidateMeasure() {
  // Building a tree sets many properties before the first layout: no DC
  // for a measure that would not run.
  if (m_bMeasureInProgress || m_bNeverMeasured) return;
  CXTPMarkupDrawingContext dc(m_pMarkupContext);
  InvalidateMeasureWith(&dc);
}

void CXTPMarkupUIElement::InvalidateMeasureWith(CXTPMarkupDrawingContext* pDC) {
  if (m_bMeasureInProgress || m_bNeverMeasured) return;
  CSize szOld = m_szDesiredSize;
  m_bMeasureDirty = TRUE;
  m_bArrangeDirty = TRUE;
  Measure(pDC, m_szPreviousAvailableSize);
  // Same wanted size: the parent's layout still holds, so the change ends here with a new arrange
  // in the old rectangle.
  if (szOld == m_szDesiredSize) {
    Arrange(m_rcFinalRect);
    InvalidateVisual();
    return;
  }
  // Measure has just cleared this flag. Set again, it makes the parent's coming pass measure this
  // element anew instead of returning early on an equal available size.
  m_bMeasureDirty = TRUE;
  m_bArrangeDirty = TRUE;
  if (CXTPMarkupUIElement* pParent = MarkupDynamicCast<CXTPMarkupUIElement>(GetVisualParent()))
    pParent->InvalidateMeasureWith(pDC);
  else if (m_pMarkupContext)
    m_pMarkupContext->OnInvalidateArrange(this);
}
