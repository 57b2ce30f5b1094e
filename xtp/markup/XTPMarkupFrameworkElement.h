// The base of every concrete element: margins, size limits, alignments and
// the clipping of a box that does not fit its slot.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupUIElement.h"

class CXTPMarkupThickness;

class CXTPMarkupFrameworkElement : public CXTPMarkupUIElement {
  DECLARE_MARKUPCLASS(CXTPMarkupFrameworkElement)

 public:
  enum { alignLeft = 0, alignCenter = 1, alignRight = 2, alignStretch = 3 };
  enum { alignTop = 0, alignBottom = 2 };

  CXTPMarkupFrameworkElement();

  BOOL GetLayoutClip(CRect& rc) const override;
  void ArrangeCore(CRect rcFinal) override;
  CSize MeasureCore(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  void OnPropertyChanged(CXTPMarkupDependencyProperty* pProperty, CXTPMarkupObject* pOldValue,
                         CXTPMarkupObject* pNewValue) override;

  // Slot order after InvalidateMeasureWith.
  virtual CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable);
  virtual CSize ArrangeOverride(CSize szFinal);

  // Borrowed; the shared zero thickness when unset.
  CXTPMarkupThickness* GetMargin() const;
  // The alignment values, or Stretch when unset.
  int GetHorizontalAlignment() const;
  int GetVerticalAlignment() const;

  // Offset of a box in a slot: centred, right or bottom aligned; a stretched
  // box larger than its slot goes to the left or top.
  CPoint ComputeAlignmentOffset(CSize szClient, CSize szBox) const;

  static CXTPMarkupDependencyProperty* m_pMarginProperty;
  static CXTPMarkupDependencyProperty* m_pHorizontalAlignmentProperty;
  static CXTPMarkupDependencyProperty* m_pVerticalAlignmentProperty;
  static CXTPMarkupDependencyProperty* m_pWidthProperty;
  static CXTPMarkupDependencyProperty* m_pHeightProperty;
  static CXTPMarkupDependencyProperty* m_pMinWidthProperty;
  static CXTPMarkupDependencyProperty* m_pMinHeightProperty;
  static CXTPMarkupDependencyProperty* m_pMaxWidthProperty;
  static CXTPMarkupDependencyProperty* m_pMaxHeightProperty;
  static CXTPMarkupDependencyProperty* m_pTagProperty;

 protected:
  struct MINMAX {
    int maxHeight;
    int minHeight;
    int maxWidth;
    int minWidth;
  };
  MINMAX ComputeMinMax() const;
  // The explicit value, or nDefault when unset (or LayoutInfinity for a size).
  int GetIntValue(CXTPMarkupDependencyProperty* pProperty, int nDefault) const;

  BOOL m_bNeedsClipBounds = FALSE;
  CSize m_szUnclippedDesiredSize;
  BOOL m_bUnclippedDesiredSizeValid = FALSE;
  MINMAX m_mmBounds = {LayoutInfinity, 0, LayoutInfinity, 0};
};
