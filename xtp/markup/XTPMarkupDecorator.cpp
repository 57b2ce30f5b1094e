#include "xtp/markup/XTPMarkupDecorator.h"

#include "xtp/markup/XTPMarkupSingleChild.h"
#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupDecorator, CXTPMarkupFrameworkElement)

void CXTPMarkupDecorator::RegisterMarkupClass() {}

CXTPMarkupDecorator::~CXTPMarkupDecorator() { SetChild(nullptr); }

CXTPMarkupVisual* CXTPMarkupDecorator::GetVisualChild(int nIndex) const {
  return nIndex == 0 ? m_pChild : nullptr;
}

void CXTPMarkupDecorator::SetChild(CXTPMarkupUIElement* pChild) {
  if (m_pChild) {
    m_pChild->SetLogicalParent(nullptr);
    m_pChild->Release();
  }
  m_pChild = pChild;
  if (m_pChild) m_pChild->SetLogicalParent(this);
  InvalidateMeasure();
}

void CXTPMarkupDecorator::AddContent(CXTPMarkupBuilder*, CXTPMarkupObject* pContent) {
  XTPMarkupCheckSingleChild(this, m_pChild, pContent);
  // The builder hands its reference over.
  SetChild(static_cast<CXTPMarkupUIElement*>(pContent));
}

CSize CXTPMarkupDecorator::MeasureOverride(CXTPMarkupDrawingContext*, CSize) { return CSize(0, 0); }

CSize CXTPMarkupDecorator::ArrangeOverride(CSize szFinal) { return szFinal; }
