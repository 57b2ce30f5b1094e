// CZELTreeCtrl: items copied between the trees of the process (by the
// SendItems, TransferItems and AnimateItem methods and by drops) and moved
// within one tree. A copy takes the source's data and shares its style; it
// starts collapsed, unchecked and unselected. The source items stay.
#include <utility>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

BOOL IsNoText(LPCTSTR text) { return text == nullptr || *text == L'\0'; }

}  // namespace

void CZELTreeCtrl::CopyItem(CZELTreeCtrl* pDestTree, LPCWSTR lpszDestKey, CZELTreeItem* pSource,
                            int position, BOOL bIncludeChildren) {
  if (pDestTree == nullptr || pSource == nullptr) return;
  // Depth first in the source's order, on a stack of our own: each entry is
  // a source item and the key of the item it goes under or beside.
  std::vector<std::pair<CZELTreeItem*, CString>> stack;
  stack.emplace_back(pSource, CString(lpszDestKey != nullptr ? lpszDestKey : L""));
  int where = position;
  while (!stack.empty()) {
    auto [pFrom, destKey] = stack.back();
    stack.pop_back();
    CZELTreeItem* pDest = pDestTree->FindItem(destKey);
    if (pDest == nullptr) {
      where = kActionAdd;
      continue;
    }
    if (pDestTree->FindItem(pFrom->GetKey()) == nullptr && !pFrom->GetKey().IsEmpty()) {
      auto* pCopy = new CZELTreeItem(*pFrom);
      int index = -1;
      if (where == kActionAdd)
        index = pDest->AddChild(pCopy);
      else if (CZELTreeItem* pParent = pDest->GetParent())
        index = pParent->InsertChild(pDest->GetIndex(), pCopy, where == kActionBefore);
      if (index < 0) {
        // Beside the root there is no place.
        delete pCopy;
        where = kActionAdd;
        continue;
      }
      CString key = pCopy->GetKey();
      key.MakeUpper();
      pDestTree->m_mapItems.SetAt(key, pCopy);
    }
    // Children always go under the item of their parent's key.
    where = kActionAdd;
    if (bIncludeChildren)
      for (int i = pFrom->GetChildCount() - 1; i >= 0; --i)
        stack.emplace_back(pFrom->GetChild(i), pFrom->GetKey());
  }
}

void CZELTreeCtrl::ShowReceivedItem(CZELTreeItem* pItem) {
  if (pItem == nullptr || pItem == &m_itemRoot) return;
  EnsureVisible(pItem);
  InvalidateSelectedItems();
  m_selection.Clear();
  m_selection.Select(pItem);
  m_selection.TakeSnapshot();
  InvalidateSelectedItems();
  SetFocusItem(pItem);
}

void CZELTreeCtrl::TransferItems(const CZELTreeItemList& items, CZELTreeCtrl* pDestTree,
                                 BOOL bAnimate, BOOL bIncludeChildren) {
  if (items.GetSize() == 0 || pDestTree == nullptr || pDestTree == this) return;
  pDestTree->ForgetLayout();
  std::vector<CZELTreeItem*> ancestors;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    CZELTreeItem* pItem = items[i];
    if (pItem == nullptr || pItem->GetParent() == nullptr) continue;
    ancestors.clear();
    for (CZELTreeItem* p = pItem->GetParent(); p != nullptr && p != &m_itemRoot; p = p->GetParent())
      ancestors.push_back(p);
    // Outermost first, each under its own parent's key, without children.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
      CopyItem(pDestTree, (*it)->GetParent()->GetKey(), *it, kActionAdd, FALSE);
    CopyItem(pDestTree, pItem->GetParent()->GetKey(), pItem, kActionAdd, bIncludeChildren);
  }
  pDestTree->RebuildShownItems();
  pDestTree->ShowReceivedItem(pDestTree->FindItem(items[items.GetSize() - 1]->GetKey()));
  if (bAnimate) AnimateCopies(items, pDestTree);
}

void CZELTreeCtrl::SendItemsTo(const CZELTreeItemList& items, CZELTreeCtrl* pDestTree,
                               CZELTreeItem* pDestItem, int position, BOOL bAnimate,
                               BOOL bIncludeChildren) {
  if (items.GetSize() == 0 || pDestTree == nullptr || pDestItem == nullptr) return;
  if (pDestTree == this) {
    ForgetLayout();
    MoveItemsWithin(items, pDestItem, position);
    RebuildShownItems();
    return;
  }
  pDestTree->ForgetLayout();
  const CString destKey = pDestItem->GetKey();
  for (INT_PTR i = 0; i < items.GetSize(); ++i)
    CopyItem(pDestTree, destKey, items[i], position, bIncludeChildren);
  pDestTree->RebuildShownItems();
  pDestTree->ShowReceivedItem(pDestTree->FindItem(items[items.GetSize() - 1]->GetKey()));
  if (bAnimate) AnimateCopies(items, pDestTree);
}

// --- The methods ---------------------------------------------------------------

void CZELTreeCtrl::SendItems(LPCTSTR lpszItems, LPCTSTR lpszDestCtrl, LPCTSTR lpszDestItem,
                             LPCTSTR lpszAction, long nAnimate, long nIncludeChildren) {
  if (IsNoText(lpszDestCtrl)) return;
  CZELTreeCtrl* pDestTree = FindTree(lpszDestCtrl);
  if (pDestTree == nullptr) return;
  CZELTreeItemList items;
  FindItems(lpszItems, g_chVM, items);
  SendItemsTo(items, pDestTree, pDestTree->FindItem(lpszDestItem), ParseAction(lpszAction),
              nAnimate != 0, nIncludeChildren != 0);
}

void CZELTreeCtrl::TransferItemsByKeys(LPCTSTR lpszItems, LPCTSTR lpszDestCtrl, long nAnimate,
                                       long nIncludeChildren) {
  if (IsNoText(lpszDestCtrl)) return;
  CZELTreeCtrl* pDestTree = FindTree(lpszDestCtrl);
  if (pDestTree == nullptr) return;
  CZELTreeItemList items;
  FindItems(lpszItems, g_chFM, items);
  TransferItems(items, pDestTree, nAnimate != 0, nIncludeChildren != 0);
}

void CZELTreeCtrl::AnimateItem(LPCTSTR lpszItem, LPCTSTR lpszDestCtrl, LPCTSTR lpszDestItem) {
  if (IsNoText(lpszItem) || IsNoText(lpszDestCtrl) || IsNoText(lpszDestItem)) return;
  CZELTreeCtrl* pDestTree = FindTree(lpszDestCtrl);
  if (pDestTree == nullptr) return;
  CZELTreeItem* pItem = FindItem(lpszItem);
  if (pItem == nullptr || pItem == &m_itemRoot) return;
  ShowReceivedItem(pItem);
  if (GetSafeHwnd() != nullptr && m_bRedraw)
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  CZELTreeItem* pDestItem = pDestTree->FindItem(lpszDestItem);
  if (pDestItem == nullptr || pDestItem == &pDestTree->m_itemRoot) return;
  pDestTree->ShowReceivedItem(pDestItem);
  if (pDestTree->GetSafeHwnd() != nullptr && pDestTree->m_bRedraw)
    pDestTree->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  CZELTreeItemList items;
  items.Add(pItem);
  AnimateItems(items, pItem, pDestTree, pDestItem);
}
