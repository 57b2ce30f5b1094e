/*
 * Keeps a gallery's items and passes news of them to the galleries that show them. Adding,
 * removing and resizing end in OnItemsChanged, which walks the controls of the attached action and
 * does nothing until AttachTo has set that action. The collection holds one reference per item,
 * while an item points back without one. Drawing runs the other way: an item asks its gallery for
 * the paint manager, which reads the images back through the item's collection.
 */
#include "xtp/commandbars/XTPControlGalleryItems.h"

#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPControlGallery.h"
#include "xtp/commandbars/XTPControlGalleryPaintManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"

// --- Item ------------------------------------------------------------------------------

CSize CXTPControlGalleryItem::GetSize() {
  // An own size replaces the default as a whole: (0, 24) differs from (0, 0), so it is returned
  // with its width of 0 and nothing is filled in from the collection.
  if (m_szItem != CSize(0, 0)) return m_szItem;
  return m_pItems ? m_pItems->m_szItem : CSize(0, 0);
}

void CXTPControlGalleryItem::Draw(CDC* pDC, CXTPControlGallery* pGallery, CRect rcItem,
                                  BOOL bEnabled, BOOL bSelected, BOOL bPressed, BOOL bChecked) {
  CXTPControlGalleryPaintManager* pGalleryPaint =
      pGallery ? pGallery->GetGalleryPaintManager() : nullptr;
  if (!pGalleryPaint) return;
  if (m_bLabel) {
    pGalleryPaint->DrawLabel(pDC, this, rcItem);
    return;
  }
  pGalleryPaint->DrawItem(pDC, pGallery, this, rcItem, bEnabled, bSelected, bPressed, bChecked);
}

// --- Collection ---------------------------------------------------------------------------

CXTPControlGalleryItems::~CXTPControlGalleryItems() {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) m_arrItems[i]->InternalRelease();
  m_arrItems.RemoveAll();
  if (m_pImageManager) m_pImageManager->InternalRelease();
}

void CXTPControlGalleryItems::AttachTo(CXTPControlAction* pAction) {
  if (!pAction || pAction->m_pTarget == this) return;
  // The action's slot holds one reference, so this one is added and the previous target's is
  // dropped before the pointer is overwritten.
  InternalAddRef();
  if (pAction->m_pTarget) pAction->m_pTarget->InternalRelease();
  pAction->m_pTarget = this;
  m_pAction = pAction;
  OnItemsChanged();
}

CXTPControlGalleryItem* CXTPControlGalleryItems::GetItem(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetItemCount()) return nullptr;
  return m_arrItems[nIndex];
}

CXTPControlGalleryItem* CXTPControlGalleryItems::AddItem(CXTPControlGalleryItem* pItem, int nId) {
  if (!pItem) return nullptr;
  // There is no InternalAddRef here: the collection takes over the caller's reference, and Remove,
  // RemoveAll or the destructor gives it back.
  pItem->m_nId = nId;
  pItem->m_pItems = this;
  // Read before the Add, so with three items present the new one gets index 3.
  pItem->m_nIndex = GetItemCount();
  m_arrItems.Add(pItem);
  OnItemsChanged();
  return pItem;
}

CXTPControlGalleryItem* CXTPControlGalleryItems::AddItem(int nId, LPCTSTR lpszCaption, int nImage) {
  auto* pItem = new CXTPControlGalleryItem;
  pItem->m_strCaption = lpszCaption ? lpszCaption : L"";
  pItem->m_strToolTip = pItem->m_strCaption;
  pItem->m_nImage = nImage;
  return AddItem(pItem, nId);
}

CXTPControlGalleryItem* CXTPControlGalleryItems::AddLabel(LPCTSTR lpszCaption) {
  auto* pItem = new CXTPControlGalleryItem;
  pItem->m_strCaption = lpszCaption ? lpszCaption : L"";
  pItem->m_bLabel = TRUE;
  return AddItem(pItem, 0);
}

void CXTPControlGalleryItems::Remove(int nIndex) {
  CXTPControlGalleryItem* pItem = GetItem(nIndex);
  if (!pItem) return;
  m_arrItems.RemoveAt(nIndex);
  // Someone else may still hold the item; without a collection its GetSize falls back to (0, 0).
  pItem->m_pItems = nullptr;
  pItem->InternalRelease();
  // The items behind the gap move down: after index 1 goes, the former item 2 has to report 1.
  Reindex();
  OnItemsChanged();
}

void CXTPControlGalleryItems::RemoveAll() {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) {
    m_arrItems[i]->m_pItems = nullptr;
    m_arrItems[i]->InternalRelease();
  }
  m_arrItems.RemoveAll();
  OnItemsChanged();
}

void CXTPControlGalleryItems::Reindex() {
  for (int i = 0; i < GetItemCount(); ++i) m_arrItems[i]->m_nIndex = i;
}

void CXTPControlGalleryItems::SetItemSize(CSize szItem) {
  m_szItem = szItem;
  OnItemsChanged();
}

void CXTPControlGalleryItems::SetImageManager(CXTPImageManager* pImageManager) {
  // Adding before releasing keeps the manager alive when the same one is set again.
  if (pImageManager) pImageManager->InternalAddRef();
  if (m_pImageManager) m_pImageManager->InternalRelease();
  m_pImageManager = pImageManager;
}

void CXTPControlGalleryItems::OnItemsChanged() {
  if (!m_pAction) return;
  for (int i = 0; i < m_pAction->GetCount(); ++i)
    if (auto* pGallery = dynamic_cast<CXTPControlGallery*>(m_pAction->GetControl(i)))
      pGallery->OnItemsChanged();
}
