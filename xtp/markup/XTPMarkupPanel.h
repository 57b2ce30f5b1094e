// An element holding any number of children. The plain panel lays none of
// them out and only paints its background; it is hit only where it has one.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupFrameworkElement.h"

class CXTPMarkupBrush;
class CXTPMarkupUIElementCollection;

class CXTPMarkupPanel : public CXTPMarkupFrameworkElement {
  DECLARE_MARKUPCLASS(CXTPMarkupPanel)

 public:
  CXTPMarkupPanel();
  ~CXTPMarkupPanel() override;

  int GetVisualChildrenCount() const override;
  CXTPMarkupVisual* GetVisualChild(int nIndex) const override;
  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;
  BOOL HasContent() const override;
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;
  void OnRender(CXTPMarkupDrawingContext* pDC) override;
  CXTPMarkupInputElement* InputHitTestCore(CPoint point) const override;

  CXTPMarkupUIElementCollection* GetChildren() const { return m_pChildren; }
  // Borrowed, or null.
  CXTPMarkupBrush* GetBackground() const;

  static CXTPMarkupDependencyProperty* m_pBackgroundProperty;

 protected:
  // Borrowed, or null for a null entry.
  CXTPMarkupUIElement* GetChild(int nIndex) const;
  int GetChildCount() const;

  CXTPMarkupUIElementCollection* m_pChildren;
};
