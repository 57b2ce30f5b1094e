// A visible node of a markup tree: its offset in the parent, its rendered
// size and bounds, the render pass with clipping and the hit test.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupInputElement.h"

class CXTPMarkupDrawingContext;

// An unbounded size, no maximum, and a Width or Height of "Auto".
const int LayoutInfinity = 0x7FFFFFFF;

class CXTPMarkupVisual : public CXTPMarkupInputElement {
  DECLARE_MARKUPCLASS(CXTPMarkupVisual)

 public:
  CXTPMarkupVisual();

  CXTPMarkupInputElement* InputHitTest(CPoint point) const override;

  // Slot order after ApplyStyle.
  virtual int GetVisualChildrenCount() const;
  virtual CXTPMarkupVisual* GetVisualChild(int nIndex) const;
  virtual BOOL GetLayoutClip(CRect& rc) const;
  virtual void OnRender(CXTPMarkupDrawingContext* pDC);
  virtual void OnRenderFocusVisual(CXTPMarkupDrawingContext* pDC);
  virtual CXTPMarkupInputElement* InputHitTestCore(CPoint point) const;
  virtual void OnRenderSkipped(CXTPMarkupDrawingContext* pDC);
  virtual void InvalidateArrange() {}
  virtual void InvalidateVisual() {}
  virtual void InvalidateMeasure() {}

  // The logical tree of elements is the visual one.
  int GetLogicalChildCount() const override { return GetVisualChildrenCount(); }
  CXTPMarkupObject* GetLogicalChild(int nIndex) const override { return GetVisualChild(nIndex); }

  // The drawing context's clip box is in the parent's coordinates.
  void Render(CXTPMarkupDrawingContext* pDC);
  void UpdateBoundRect();
  // The nearest logical ancestor that is a visual, or null.
  CXTPMarkupVisual* GetVisualParent() const;

  CPoint GetVisualOffset() const { return m_ptVisualOffset; }
  CSize GetRenderSize() const { return m_szRenderSize; }
  CRect GetBoundRect() const { return m_rcBoundRect; }

 protected:
  CPoint m_ptVisualOffset;
  CSize m_szRenderSize;
  CRect m_rcBoundRect;
};
