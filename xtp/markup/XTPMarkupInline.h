// An inline of a text block: the leaf protocol through which the text
// block walks, measures, places and draws text. A position is an opaque
// value of the inline; -1 means none or the end.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupTextElement.h"

class CXTPMarkupDrawingContext;
class CXTPMarkupRenderTransform;

class CXTPMarkupInline : public CXTPMarkupTextElement {
  DECLARE_MARKUPCLASS(CXTPMarkupInline)

 public:
  enum {
    baselineTop = 0,
    baselineCenter = 1,
    baselineBottom = 2,
    baselineBaseline = 3,
    baselineTextTop = 4,
    baselineTextBottom = 5,
    baselineSubscript = 6,
    baselineSuperscript = 7,
  };

  CXTPMarkupInline();

  // Slot order after the input element's.
  virtual CXTPMarkupInline* GetFirstLeaf() const;
  virtual int GetFirstPosition() const;
  virtual int GetNextPosition(int nPosition) const;
  virtual BOOL IsWordBreak(int nPosition) const;
  virtual BOOL IsLineBreak(int nPosition) const;
  virtual BOOL IsCarriageReturn(int nPosition) const;
  virtual BOOL IsSpace(int nPosition) const;
  virtual void Arrange(CRect rc, int nFrom, int nTo);
  virtual CSize Measure(CXTPMarkupDrawingContext* pDC, int nFrom, int nTo);
  virtual void Render(CXTPMarkupDrawingContext* pDC, CRect rc, int nFrom, int nTo);
  virtual void PrepareMeasure(CXTPMarkupDrawingContext* pDC, CXTPMarkupRenderTransform* pTransform);
  virtual int GetDescent() const;
  // Whether the width of [nFrom, nTo) is the sum of the widths of its
  // parts on a device whose text extents add up.
  virtual BOOL HasAdditiveWidths(int nFrom, int nTo) const;

  // Text elements answer for themselves.
  CXTPMarkupInputElement* InputHitTest(CPoint point) const override;

  // The next leaf in document order, or null after the last of the text block.
  CXTPMarkupInline* GetNextLeaf() const;

  int GetIndex() const { return m_nIndex; }
  void SetIndex(int nIndex) { m_nIndex = nIndex; }
  // Baseline when unset.
  int GetBaselineAlignment() const;

  static CXTPMarkupDependencyProperty* m_pBaselineAlignmentProperty;

 protected:
  int m_nIndex = -1;
};
