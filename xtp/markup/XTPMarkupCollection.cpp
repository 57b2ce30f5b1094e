/*
 * Keeps an ordered list of counted references to markup objects of one element type. Content from
 * the builder passes the type check in AddContent and goes through Add to Insert, which takes over
 * the caller's reference. Removal clears the logical parent, where the collection set one, and
 * then releases. OnItemAdded and OnChanged let derived classes follow the changes.
 */
#include "xtp/markup/XTPMarkupCollection.h"

#include "mfc/Core.h"
#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupType.h"

IMPLEMENT_MARKUPCLASS(nullptr, CXTPMarkupCollection, CXTPMarkupObject)

void CXTPMarkupCollection::RegisterMarkupClass() {}

CXTPMarkupCollection::CXTPMarkupCollection()
    : CXTPMarkupCollection(MARKUP_TYPE(CXTPMarkupObject)) {}

CXTPMarkupCollection::CXTPMarkupCollection(CXTPMarkupType* pElementType, BOOL bLogicalParent)
    : m_pElementType(pElementType), m_bLogicalParent(bLogicalParent) {}

// By now the derived part is gone, so RemoveAll reaches this class's empty OnChanged and no
// override.
CXTPMarkupCollection::~CXTPMarkupCollection() { RemoveAll(); }

CXTPMarkupObject* CXTPMarkupCollection::GetItem(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) AfxThrowInvalidArgException();
  return m_arrItems[nIndex];
}

void CXTPMarkupCollection::Insert(int nIndex, CXTPMarkupObject* pItem) {
  if (!pItem) return;
  if (!pItem->IsKindOf(m_pElementType)) {
    pItem->Release();
    return;
  }
  if (m_bLogicalParent) pItem->SetLogicalParent(this);
  // An index equal to the count lands here too; nIndex becomes the real position, so OnItemAdded
  // never sees -1.
  if (nIndex < 0 || nIndex >= GetCount()) {
    // Appending, as building always does: nothing to move.
    nIndex = GetCount();
    m_arrItems.push_back(pItem);
  } else {
    m_arrItems.insert(m_arrItems.begin() + nIndex, pItem);
  }
  OnItemAdded(pItem, nIndex);
  OnChanged();
}

void CXTPMarkupCollection::Remove(int nIndex) {
  if (nIndex < 0) AfxThrowInvalidArgException();
  if (nIndex >= GetCount()) return;
  CXTPMarkupObject* pItem = m_arrItems[nIndex];
  m_arrItems.erase(m_arrItems.begin() + nIndex);
  // Others may still hold the item, so it must not keep pointing at this collection.
  if (m_bLogicalParent) pItem->SetLogicalParent(nullptr);
  pItem->Release();
  OnChanged();
}

void CXTPMarkupCollection::RemoveAll() {
  Items items;
  // The list is emptied first, so code run by a release finds a count of 0 and no dying items.
  items.swap(m_arrItems);
  for (CXTPMarkupObject* pItem : items) {
    if (m_bLogicalParent) pItem->SetLogicalParent(nullptr);
    pItem->Release();
  }
  OnChanged();
}

void CXTPMarkupCollection::AddContent(CXTPMarkupBuilder*, CXTPMarkupObject* pContent) {
  if (pContent && pContent->IsKindOf(m_pElementType)) {
    Add(pContent);
    return;
  }
  CXTPMarkupBuilder::ThrowBuilderException(
      L"'%ls' object cannot be added to '%ls'. Object cannot be converted to type '%ls'",
      pContent ? pContent->GetType()->GetClassName() : L"", GetType()->GetClassName(),
      m_pElementType->GetClassName());
}
