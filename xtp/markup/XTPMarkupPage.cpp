#include "xtp/markup/XTPMarkupPage.h"

#include "xtp/markup/XTPMarkupSingleChild.h"
#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS(L"Page", CXTPMarkupPage, CXTPMarkupFrameworkElement)

void CXTPMarkupPage::RegisterMarkupClass() {}

CXTPMarkupPage::~CXTPMarkupPage() { SetChild(nullptr); }

CXTPMarkupVisual* CXTPMarkupPage::GetVisualChild(int nIndex) const { return nIndex == 0 ? m_pChild : nullptr; }

void CXTPMarkupPage::SetChild(CXTPMarkupUIElement* pChild) {
  if (m_pChild) {
    m_pChild->SetLogicalParent(nullptr);
    m_pChild->Release();
  }
  m_pChild = pChild;
  if (m_pChild) m_pChild->SetLogicalParent(this);
  InvalidateMeasure();
}

void CXTPMarkupPage::AddContent(CXTPMarkupBuilder*, CXTPMarkupObject* pContent) {
  XTPMarkupCheckSingleChild(this, m_pChild, pContent);
  // The builder hands its reference over.
  SetChild(static_cast<CXTPMarkupUIElement*>(pContent));
}

CSize CXTPMarkupPage::MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) {
  if (!m_pChild) return CSize(0, 0);
  m_pChild->Measure(pDC, szAvailable);
  return m_pChild->GetDesiredSize();
}

CSize CXTPMarkupPage::ArrangeOverride(CSize szFinal) {
  if (m_pChild) m_pChild->Arrange(CRect(0, 0, szFinal.cx, szFinal.cy));
  return szFinal;
}
