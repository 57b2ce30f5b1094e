#include "xtp/markup/XTPMarkupPanel.h"

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupDependencyProperty.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupUIElementCollection.h"

IMPLEMENT_MARKUPCLASS(L"Panel", CXTPMarkupPanel, CXTPMarkupFrameworkElement)

CXTPMarkupDependencyProperty* CXTPMarkupPanel::m_pBackgroundProperty = nullptr;

void CXTPMarkupPanel::RegisterMarkupClass() {
  CXTPMarkupType::EnsureRegistered(MARKUP_TYPE(CXTPMarkupBrush));
  m_pBackgroundProperty = CXTPMarkupDependencyProperty::Register(
      L"Background", MARKUP_TYPE(CXTPMarkupBrush), MARKUP_TYPE(CXTPMarkupPanel),
      new CXTPMarkupPropertyMetadata(nullptr, CXTPMarkupPropertyMetadata::MetadataAffectsRender));
}

CXTPMarkupPanel::CXTPMarkupPanel() : m_pChildren(new CXTPMarkupUIElementCollection()) {
  m_pChildren->SetLogicalParent(this);
}

CXTPMarkupPanel::~CXTPMarkupPanel() {
  m_pChildren->SetLogicalParent(nullptr);
  m_pChildren->Release();
}

int CXTPMarkupPanel::GetVisualChildrenCount() const { return m_pChildren->GetCount(); }

CXTPMarkupVisual* CXTPMarkupPanel::GetVisualChild(int nIndex) const {
  return m_pChildren->GetElement(nIndex);
}

int CXTPMarkupPanel::GetChildCount() const { return m_pChildren->GetCount(); }

CXTPMarkupUIElement* CXTPMarkupPanel::GetChild(int nIndex) const {
  return m_pChildren->GetElement(nIndex);
}

void CXTPMarkupPanel::AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) {
  m_pChildren->AddContent(pBuilder, pContent);
}

BOOL CXTPMarkupPanel::HasContent() const { return m_pChildren->GetCount() > 0; }

CXTPMarkupBrush* CXTPMarkupPanel::GetBackground() const {
  return MarkupDynamicCast<CXTPMarkupBrush>(GetValue(m_pBackgroundProperty));
}

CSize CXTPMarkupPanel::MeasureOverride(CXTPMarkupDrawingContext*, CSize) { return CSize(0, 0); }

CSize CXTPMarkupPanel::ArrangeOverride(CSize szFinal) { return szFinal; }

void CXTPMarkupPanel::OnRender(CXTPMarkupDrawingContext* pDC) {
  CXTPMarkupBrush* pBackground = GetBackground();
  if (!pBackground || m_szRenderSize.cx < 1 || m_szRenderSize.cy < 1) return;
  pDC->FillRectangle(CRect(0, 0, m_szRenderSize.cx, m_szRenderSize.cy), pBackground);
}

CXTPMarkupInputElement* CXTPMarkupPanel::InputHitTestCore(CPoint) const {
  return GetBackground() ? const_cast<CXTPMarkupPanel*>(this) : nullptr;
}
