// CZELTreeCtrl: the item animation of the SendItems, TransferItems and
// AnimateItem methods; the gliding itself is ZELTreeAnimation's.
#include "controls/tree/ZELTreeCtrl.h"

BOOL CZELTreeCtrl::GetRowCorner(CZELTreeItem* pItem, CPoint& corner) {
  const CRect row = GetItemRowRect(pItem);
  if (row.IsRectEmpty()) return FALSE;
  corner = row.TopLeft();
  ClientToScreen(&corner);
  return TRUE;
}

std::unique_ptr<TREE_ANIMATION_JOB> CZELTreeCtrl::MakeAnimationJob(const CZELTreeItemList& items,
                                                                   CZELTreeItem* pFrom,
                                                                   CZELTreeCtrl* pDestTree,
                                                                   CZELTreeItem* pTo) {
  if (items.GetSize() == 0 || pDestTree == nullptr) return nullptr;
  CPoint start;
  CPoint end;
  if (!GetRowCorner(pFrom, start) || !pDestTree->GetRowCorner(pTo, end)) return nullptr;
  auto job = std::make_unique<TREE_ANIMATION_JOB>();
  job->pSourceTree = this;
  job->items.Copy(items);
  job->ptStart = start;
  job->ptEnd = end;
  POINT cursor = {0, 0};
  ::GetCursorPos(&cursor);
  job->ptCursor = cursor;
  return job;
}

void CZELTreeCtrl::AnimateItems(const CZELTreeItemList& items, CZELTreeItem* pFrom,
                                CZELTreeCtrl* pDestTree, CZELTreeItem* pTo) {
  std::unique_ptr<TREE_ANIMATION_JOB> job = MakeAnimationJob(items, pFrom, pDestTree, pTo);
  if (job != nullptr) StartAnimation(job.release());
}

CZELTreeItem* CZELTreeCtrl::FirstItemOnScreen(const CZELTreeItemList& items) {
  CZELTreeItem* pFirst = nullptr;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) {
    CZELTreeItem* p = items[i];
    if (p == nullptr || p->GetLocale() == nullptr) continue;
    if (pFirst == nullptr || p->GetRowNumber() < pFirst->GetRowNumber()) pFirst = p;
  }
  return pFirst;
}

void CZELTreeCtrl::AnimateCopies(const CZELTreeItemList& items, CZELTreeCtrl* pDestTree) {
  CZELTreeItem* pFirst = FirstItemOnScreen(items);
  if (pFirst == nullptr || pDestTree == nullptr) return;
  AnimateItems(items, pFirst, pDestTree, pDestTree->FindItem(pFirst->GetKey()));
}
