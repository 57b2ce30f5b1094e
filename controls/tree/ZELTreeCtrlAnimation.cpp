// CZELTreeCtrl: the item animation of the SendItems, TransferItems and
// AnimateItem methods; the gliding itself is ZELTreeAnimation's.
#include "controls/tree/ZELTreeAnimation.h"
#include "controls/tree/ZELTreeCtrl.h"

BOOL CZELTreeCtrl::GetRowCorner(CZELTreeItem* pItem, CPoint& corner) {
  const CRect row = GetItemRowRect(pItem);
  if (row.IsRectEmpty()) return FALSE;
  corner = row.TopLeft();
  ClientToScreen(&corner);
  return TRUE;
}

void CZELTreeCtrl::AnimateItems(const CZELTreeItemList& items, CZELTreeItem* pFrom,
                                CZELTreeCtrl* pDestTree, CZELTreeItem* pTo) {
  if (items.GetSize() == 0 || pDestTree == nullptr) return;
  CPoint start;
  CPoint end;
  if (!GetRowCorner(pFrom, start) || !pDestTree->GetRowCorner(pTo, end)) return;
  auto* pJob = new TREE_ANIMATION_JOB;
  pJob->pSourceTree = this;
  pJob->items.Copy(items);
  pJob->ptStart = start;
  pJob->ptEnd = end;
  POINT cursor = {0, 0};
  ::GetCursorPos(&cursor);
  pJob->ptCursor = cursor;
  StartAnimation(pJob);
}

void CZELTreeCtrl::AnimateCopies(const CZELTreeItemList& items, CZELTreeCtrl* pDestTree) {
  if (pDestTree == nullptr) return;
  CZELTreeItem* pFirst = nullptr;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    CZELTreeItem* p = items[i];
    if (p == nullptr || p->GetLocale() == nullptr) continue;
    if (pFirst == nullptr || p->GetRowNumber() < pFirst->GetRowNumber()) pFirst = p;
  }
  if (pFirst == nullptr) return;
  AnimateItems(items, pFirst, pDestTree, pDestTree->FindItem(pFirst->GetKey()));
}
