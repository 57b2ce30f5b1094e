// Layout elements of the tests' own: a framework element whose content size
// is set by the test (and grows to its children's), that keeps its children in a collection as panels do,
// paints its box in one colour and logs the input it hears; and a delegate
// that logs its calls. One test program includes this once.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "xtp/markup/XTPMarkupCollection.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupDelegate.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupEventArgs.h"
#include "xtp/markup/XTPMarkupFrameworkElement.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/tests/MarkupBuildTesting.h"

// What elements and delegates heard, in order ("name:what").
const COLORREF kNoFill = 0xFFFFFFFF;

inline std::vector<std::wstring>& InputLog() {
  static std::vector<std::wstring> log;
  return log;
}

inline LPCWSTR TestName(const CXTPMarkupObject* pObject) {
  return pObject && pObject->GetTagName() ? pObject->GetTagName() : L"?";
}

class CTestElement : public CXTPMarkupFrameworkElement {
  DECLARE_MARKUPCLASS(CTestElement)

 public:
  CTestElement() : m_pChildren(new CXTPMarkupCollection(MARKUP_TYPE(CXTPMarkupUIElement))) {
    m_pChildren->SetLogicalParent(this);
  }
  ~CTestElement() override { m_pChildren->Release(); }

  // Takes the child; returns it borrowed.
  CTestElement* Add(CTestElement* pChild) {
    m_pChildren->Add(pChild);
    return pChild;
  }

  int GetVisualChildrenCount() const override { return m_pChildren->GetCount(); }
  CXTPMarkupVisual* GetVisualChild(int nIndex) const override {
    return static_cast<CXTPMarkupVisual*>(m_pChildren->GetItem(nIndex));
  }

  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override {
    ++m_nMeasureCalls;
    m_szMeasureAvailable = szAvailable;
    CSize sz = m_szContent;
    for (int i = 0; i < GetVisualChildrenCount(); ++i) {
      CXTPMarkupUIElement* pChild = static_cast<CXTPMarkupUIElement*>(GetVisualChild(i));
      pChild->Measure(pDC, szAvailable);
      sz.cx = std::max(sz.cx, pChild->GetDesiredSize().cx);
      sz.cy = std::max(sz.cy, pChild->GetDesiredSize().cy);
    }
    return sz;
  }
  // Children take the whole box, or the rectangle the test gave them.
  CSize ArrangeOverride(CSize szFinal) override {
    for (int i = 0; i < GetVisualChildrenCount(); ++i) {
      CTestElement* pChild = static_cast<CTestElement*>(GetVisualChild(i));
      pChild->Arrange(pChild->m_rcSlot.IsRectEmpty() ? CRect(0, 0, szFinal.cx, szFinal.cy)
                                                    : pChild->m_rcSlot);
    }
    return szFinal;
  }
  void OnRender(CXTPMarkupDrawingContext* pDC) override {
    if (m_clrFill != kNoFill)
      pDC->FillSolidRect(CRect(0, 0, m_szRenderSize.cx, m_szRenderSize.cy), m_clrFill);
  }

  void OnMouseEnter(CXTPMarkupMouseEventArgs* pArgs) override {
    Log(L"enter");
    CXTPMarkupFrameworkElement::OnMouseEnter(pArgs);
  }
  void OnMouseLeave(CXTPMarkupMouseEventArgs* pArgs) override {
    Log(L"leave");
    CXTPMarkupFrameworkElement::OnMouseLeave(pArgs);
  }
  void OnMouseLeftButtonDown(CXTPMarkupMouseButtonEventArgs*) override { Log(L"ldown"); }
  void OnLostMouseCapture(CXTPMarkupRoutedEventArgs*) override { Log(L"lost"); }
  void OnMouseWheel(CXTPMarkupMouseWheelEventArgs* pArgs) override {
    Log(L"wheel");
    if (m_bHandleWheel) pArgs->SetHandled();
  }

  void Log(LPCWSTR lpszWhat) { InputLog().push_back(std::wstring(TestName(this)) + L":" + lpszWhat); }

  CSize m_szContent;
  CRect m_rcSlot;
  COLORREF m_clrFill = kNoFill;
  int m_nMeasureCalls = 0;
  CSize m_szMeasureAvailable;
  BOOL m_bHandleWheel = FALSE;

 private:
  CXTPMarkupCollection* m_pChildren;
};

IMPLEMENT_MARKUPCLASS(L"TestElement", CTestElement, CXTPMarkupFrameworkElement)
void CTestElement::RegisterMarkupClass() {}

class CTestDelegate : public CXTPMarkupDelegate {
 public:
  CTestDelegate(LPCWSTR lpszName, BOOL bHandle) : m_strName(lpszName), m_bHandle(bHandle) {}
  void Execute(CXTPMarkupObject* pSender, CXTPMarkupRoutedEventArgs* pArgs) override {
    InputLog().push_back(m_strName + L"@" + TestName(pSender));
    if (m_bHandle) pArgs->SetHandled();
  }

 private:
  std::wstring m_strName;
  BOOL m_bHandle;
};

// An element named for the logs, made through the context when one is given.
inline CTestElement* MakeElement(LPCWSTR lpszName, CXTPMarkupContext* pContext = nullptr) {
  CTestElement* p = pContext ? static_cast<CTestElement*>(
                                   pContext->CreateMarkupObject(MARKUP_TYPE(CTestElement)))
                             : new CTestElement();
  p->SetTagName(lpszName);
  return p;
}

// Measure and arrange a root into a rectangle, as a host does.
inline void LayOut(CTestElement* pRoot, CRect rc, CXTPMarkupContext* pContext = nullptr) {
  CXTPMarkupDrawingContext dc(pContext);
  pRoot->Measure(&dc, rc.Size());
  pRoot->Arrange(rc);
}

