// CZELTreeCtrl: the item animation of the SendItems, TransferItems and
// AnimateItem methods; the gliding itself is ZELTreeAnimation's.
#include "controls/tree/ZELTreeCtrl.h"

// Leaves corner untouched and returns FALSE when the row rectangle is empty. The result is in
// screen coordinates, so corners taken from two different trees can be compared.
BOOL CZELTreeCtrl::GetRowCorner(CZELTreeItem* pItem, CPoint& corner) {
  const CRect row = GetItemRowRect(pItem);
  if (row.IsRectEmpty()) return FALSE;
  corner = row.TopLeft();
  ClientToScreen(&corner);
  return TRUE;
}

// Returns null, and so no animation, for an empty list, a null destination or an end whose row has
// no rectangle. Each tree converts its own corner, because ClientToScreen depends on the window it
// is called on.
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
  if (job == nullptr) return;
  // Workers that ended are forgotten here, so the list stays short.
  auto& workers = m_animationWorkers;
  for (auto it = workers.begin(); it != workers.end();) {
    // A zero timeout only polls, so a worker still running does not hold up the caller; its handle
    // stays listed for WaitForAnimations.
    if (::WaitForSingleObject(*it, 0) == WAIT_OBJECT_0) {
      ::CloseHandle(*it);
      it = workers.erase(it);
    } else {
      ++it;
    }
  }
  workers.reserve(workers.size() + 1);  // no throw once the worker runs
  if (HANDLE hWorker = StartAnimation(job.release())) workers.push_back(hWorker);
}

void CZELTreeCtrl::WaitForAnimations() {
  for (HANDLE hWorker : m_animationWorkers) {
    WaitForAnimation(hWorker);
    ::CloseHandle(hWorker);
  }
  // The handles are closed by now; left in the list, they would be polled by AnimateItems or
  // closed again.
  m_animationWorkers.clear();
}

// Picks the lowest row number whatever the list order: rows 7, 3, 5 give the item at row 3. Items
// without a locale are skipped, and null means none had one.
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
  // The end point is looked up by key, so the copies must already be in pDestTree under the same
  // keys as their sources.
  AnimateItems(items, pFirst, pDestTree, pDestTree->FindItem(pFirst->GetKey()));
}
