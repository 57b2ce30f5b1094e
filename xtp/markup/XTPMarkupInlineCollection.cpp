/*
 * Holds inlines in order and turns markup content into them. AddContent wraps text in a run and a
 * layout element in a container, takes an inline as it is, and throws for the rest; what it adds
 * goes through Add. OnItemAdded then records the position that the leaf walk uses to find the next
 * sibling.
 */
#include "xtp/markup/XTPMarkupInlineCollection.h"

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupInline.h"
#include "xtp/markup/XTPMarkupInlineUIContainer.h"
#include "xtp/markup/XTPMarkupRun.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupUIElement.h"
#include "xtp/markup/XTPMarkupValues.h"

IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupInlineCollection, CXTPMarkupCollection)

void CXTPMarkupInlineCollection::RegisterMarkupClass() {}

CXTPMarkupInlineCollection::CXTPMarkupInlineCollection()
    : CXTPMarkupCollection(MARKUP_TYPE(CXTPMarkupInline)) {}

// The cast relies on the item type given to the base class in the constructor.
CXTPMarkupInline* CXTPMarkupInlineCollection::GetInline(int nIndex) const {
  return static_cast<CXTPMarkupInline*>(GetItem(nIndex));
}

void CXTPMarkupInlineCollection::OnItemAdded(CXTPMarkupObject* pItem, int nIndex) {
  static_cast<CXTPMarkupInline*>(pItem)->SetIndex(nIndex);
}

void CXTPMarkupInlineCollection::AddContent(CXTPMarkupBuilder*, CXTPMarkupObject* pContent) {
  // The owner supplies the context through which runs and containers are made. With no input
  // element as parent, or with null content, control falls through to the exception.
  CXTPMarkupInputElement* pOwner = MarkupDynamicCast<CXTPMarkupInputElement>(m_pLogicalParent);
  if (pOwner && pContent) {
    CXTPMarkupContext* pContext = pOwner->GetMarkupContext();
    if (CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(pContent)) {
      CXTPMarkupRun* pRun = CXTPMarkupRun::CreateRun(pContext);
      pRun->SetValue(CXTPMarkupRun::m_pTextProperty, pText);
      Add(pRun);
      return;
    }
    if (pContent->IsKindOf(MARKUP_TYPE(CXTPMarkupInline))) {
      Add(pContent);
      return;
    }
    if (pContent->IsKindOf(MARKUP_TYPE(CXTPMarkupUIElement))) {
      CXTPMarkupInlineUIContainer* pContainer = CXTPMarkupInlineUIContainer::CreateContainer(pContext);
      pContainer->SetChild(static_cast<CXTPMarkupUIElement*>(pContent));
      Add(pContainer);
      return;
    }
  }
  // The class name is looked up just for non-null content; null is reported with an empty name.
  CXTPMarkupBuilder::ThrowBuilderException(
      L"'%ls' object cannot be added to '%ls'. Object cannot be converted to type 'CXTPMarkupInline'",
      pContent ? pContent->GetType()->GetClassName() : L"", GetType()->GetClassName());
}
