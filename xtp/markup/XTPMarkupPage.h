// The root of a document: one child laid out in the whole page; the page
// itself is never hit.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupFrameworkElement.h"

class CXTPMarkupPage : public CXTPMarkupFrameworkElement {
  DECLARE_MARKUPCLASS(CXTPMarkupPage)

 public:
  ~CXTPMarkupPage() override;

  int GetVisualChildrenCount() const override { return m_pChild ? 1 : 0; }
  CXTPMarkupVisual* GetVisualChild(int nIndex) const override;
  BOOL HasContent() const override { return m_pChild != nullptr; }
  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;
  CXTPMarkupInputElement* InputHitTestCore(CPoint point) const override { return nullptr; }

  CXTPMarkupUIElement* GetChild() const { return m_pChild; }
  // Takes the reference; the old child is released.
  void SetChild(CXTPMarkupUIElement* pChild);

 private:
  CXTPMarkupUIElement* m_pChild = nullptr;
};
