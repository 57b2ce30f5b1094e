// An element around one child. The decorator itself lays nothing out; the
// border gives it a layout.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupFrameworkElement.h"

class CXTPMarkupDecorator : public CXTPMarkupFrameworkElement {
  DECLARE_MARKUPCLASS(CXTPMarkupDecorator)

 public:
  ~CXTPMarkupDecorator() override;

  int GetVisualChildrenCount() const override { return m_pChild ? 1 : 0; }
  CXTPMarkupVisual* GetVisualChild(int nIndex) const override;
  BOOL HasContent() const override { return m_pChild != nullptr; }
  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;

  // Borrowed, or null.
  CXTPMarkupUIElement* GetChild() const { return m_pChild; }
  // Takes the reference; the old child is released.
  void SetChild(CXTPMarkupUIElement* pChild);

 protected:
  CXTPMarkupUIElement* m_pChild = nullptr;
};
