// A layout element in the flow of text: one unbreakable word with break
// opportunities on both sides. Positions: 0 before the element, 1 after.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupInline.h"

class CXTPMarkupContext;
class CXTPMarkupUIElement;

class CXTPMarkupInlineUIContainer : public CXTPMarkupInline {
  DECLARE_MARKUPCLASS(CXTPMarkupInlineUIContainer)

 public:
  CXTPMarkupInlineUIContainer();
  ~CXTPMarkupInlineUIContainer() override;

  // A new container made through the context when there is one.
  static CXTPMarkupInlineUIContainer* CreateContainer(CXTPMarkupContext* pContext);

  // Takes the child; an earlier one is let go.
  void SetChild(CXTPMarkupUIElement* pChild);
  CXTPMarkupUIElement* GetChild() const { return m_pChild; }

  void AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) override;
  BOOL HasContent() const override { return m_pChild != nullptr; }
  int GetLogicalChildCount() const override { return m_pChild ? 1 : 0; }
  CXTPMarkupObject* GetLogicalChild(int nIndex) const override;
  CXTPMarkupInputElement* InputHitTest(CPoint point) const override;

  int GetFirstPosition() const override { return m_pChild ? 0 : -1; }
  int GetNextPosition(int nPosition) const override { return nPosition == 0 ? 1 : -1; }
  BOOL IsWordBreak(int nPosition) const override { return nPosition == 0 || nPosition == 1; }
  void Arrange(CRect rc, int nFrom, int nTo) override;
  CSize Measure(CXTPMarkupDrawingContext* pDC, int nFrom, int nTo) override;
  void Render(CXTPMarkupDrawingContext* pDC, CRect rc, int nFrom, int nTo) override;

 private:
  CXTPMarkupUIElement* m_pChild = nullptr;
};
