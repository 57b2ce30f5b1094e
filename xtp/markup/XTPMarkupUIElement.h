// An element that takes part in layout: measure and arrange with their
// caches, visibility, and the invalidations that rerun layout.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupVisual.h"

class CXTPMarkupUIElement : public CXTPMarkupVisual {
  DECLARE_MARKUPCLASS(CXTPMarkupUIElement)

 public:
  // Hidden still runs MeasureCore and keeps its space; collapsed measures as 0 x 0.
  enum { visibilityVisible = 0, visibilityHidden = 1, visibilityCollapsed = 2 };

  CXTPMarkupUIElement();

  BOOL GetLayoutClip(CRect& rc) const override;
  void InvalidateArrange() override;
  void InvalidateVisual() override;
  void InvalidateMeasure() override;

  // Slot order after InvalidateMeasure.
  virtual void ArrangeCore(CRect rcFinal);
  virtual CSize MeasureCore(CXTPMarkupDrawingContext* pDC, CSize szAvailable);
  // Takes the caller's drawing context so that a single one serves the whole climb through the
  // parents.
  virtual void InvalidateMeasureWith(CXTPMarkupDrawingContext* pDC);

  void Measure(CXTPMarkupDrawingContext* pDC, CSize szAvailable);
  void Arrange(CRect rcFinal);

  CSize GetDesiredSize() const { return m_szDesiredSize; }
  CRect GetFinalRect() const { return m_rcFinalRect; }
  int GetVisibility() const;
  BOOL IsVisible() const { return GetVisibility() == visibilityVisible; }
  BOOL GetClipToBounds() const;

  static CXTPMarkupDependencyProperty* m_pClipToBoundsProperty;
  static CXTPMarkupDependencyProperty* m_pVisibilityProperty;
  static CXTPMarkupDependencyProperty* m_pFocusableProperty;
  static CXTPMarkupDependencyProperty* m_pIsEnabledProperty;

 protected:
  CSize m_szDesiredSize;
  // Kept so that an invalidation can arrange again without asking the parent.
  CRect m_rcFinalRect;
  // Set while the desired size may be stale; stays set after measuring a collapsed element.
  BOOL m_bMeasureDirty = FALSE;
  BOOL m_bNeverMeasured = TRUE;
  // Both the key of the measure cache and the size with which an invalidation measures again.
  CSize m_szPreviousAvailableSize;
  BOOL m_bArrangeDirty = FALSE;
  BOOL m_bNeverArranged = TRUE;
  // This flag and the next stop invalidations raised by the running layout step itself.
  BOOL m_bArrangeInProgress = FALSE;
  BOOL m_bMeasureInProgress = FALSE;
};
