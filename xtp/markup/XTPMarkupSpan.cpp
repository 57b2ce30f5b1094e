/*
 * Implements inline containers that hand their content to an inline collection, which each span
 * creates, owns and links to itself as logical parent. The derived spans differ only in the one
 * text property their constructors set.
 */
#include "xtp/markup/XTPMarkupSpan.h"

#include "xtp/markup/XTPMarkupInlineCollection.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(L"Span", CXTPMarkupSpan, CXTPMarkupInline)
IMPLEMENT_MARKUPCLASS(L"Bold", CXTPMarkupBold, CXTPMarkupSpan)
IMPLEMENT_MARKUPCLASS(L"Italic", CXTPMarkupItalic, CXTPMarkupSpan)
IMPLEMENT_MARKUPCLASS(L"Underline", CXTPMarkupUnderline, CXTPMarkupSpan)

void CXTPMarkupSpan::RegisterMarkupClass() {}
void CXTPMarkupBold::RegisterMarkupClass() {}
void CXTPMarkupItalic::RegisterMarkupClass() {}
void CXTPMarkupUnderline::RegisterMarkupClass() {}

CXTPMarkupSpan::CXTPMarkupSpan() : m_pInlines(new CXTPMarkupInlineCollection()) {
  m_pInlines->SetLogicalParent(this);
}

CXTPMarkupSpan::~CXTPMarkupSpan() {
  // The items go and the parent link is cleared before the release, because the collection may
  // outlive the span if someone else holds a reference.
  m_pInlines->RemoveAll();
  m_pInlines->SetLogicalParent(nullptr);
  m_pInlines->Release();
}

CXTPMarkupInline* CXTPMarkupSpan::GetFirstLeaf() const {
  if (m_pInlines->GetCount() == 0) return const_cast<CXTPMarkupSpan*>(this);
  // A nested span answers the same way, so the search goes down until it meets a leaf or an empty
  // span.
  return m_pInlines->GetInline(0)->GetFirstLeaf();
}

void CXTPMarkupSpan::AddContent(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pContent) {
  m_pInlines->AddContent(pBuilder, pContent);
}

BOOL CXTPMarkupSpan::HasContent() const { return m_pInlines->HasContent(); }

CXTPMarkupObject* CXTPMarkupSpan::GetLogicalChild(int nIndex) const {
  // The collection is the single logical child; the inlines sit below it.
  return nIndex == 0 ? m_pInlines : nullptr;
}

// The key is inherited, so the base class that registers it must be registered before
// construction.
CXTPMarkupBold::CXTPMarkupBold() { SetValue(m_pFontWeightProperty, CXTPMarkupEnum::CreateValue(700)); }

CXTPMarkupItalic::CXTPMarkupItalic() { SetValue(m_pFontStyleProperty, CXTPMarkupEnum::CreateValue(1)); }

CXTPMarkupUnderline::CXTPMarkupUnderline() {
  SetValue(m_pTextDecorationsProperty, CXTPMarkupEnum::CreateValue(1));
}
