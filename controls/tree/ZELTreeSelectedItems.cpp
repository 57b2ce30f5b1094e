/*
 * Holds the selection as an ordered array of pointers and mirrors membership in each item's
 * selected state. Select is the one way in, and each removal goes through RemoveWhere, which calls
 * Release to clear the state and, if needed, the anchor. Items are dereferenced on removal, so
 * they must leave the set before they are deleted.
 */
#include "controls/tree/ZELTreeSelectedItems.h"

#include "controls/tree/ZELTreeItem.h"

namespace {

BOOL HasStyleFlag(const CZELTreeItem* item, WORD flag) { return item->GetStyle().HasFlag(flag); }

}  // namespace

void CZELTreeSelectedItems::Select(CZELTreeItem* item) {
  if (item == nullptr || Contains(item)) return;
  if (!HasStyleFlag(item, CZELTreeItemStyle::kEnabled) ||
      !HasStyleFlag(item, CZELTreeItemStyle::kSelectable))
    return;
  // An item refused by these tests is skipped silently; a caller can use Contains to find out.
  if (!item->IsVisible(m_pTree ? m_pTree->GetFilter() : nullptr)) return;
  m_arrItems.Add(item);
  item->SetState(CZELTreeItem::kSelected, TRUE);
}

BOOL CZELTreeSelectedItems::Deselect(CZELTreeItem* item) {
  if (item != nullptr && item == m_pAnchor) m_pAnchor = nullptr;
  return RemoveWhere([item](CZELTreeItem* p) { return p == item; }) > 0;
}

int CZELTreeSelectedItems::RemoveAll(const CZELTreeItemSet& items) {
  // Checked apart from the removal because the anchor may be an item that isn't selected.
  if (items.Contains(m_pAnchor)) m_pAnchor = nullptr;
  return RemoveWhere([&items](CZELTreeItem* p) { return items.Contains(p); });
}

int CZELTreeSelectedItems::Clear() {
  m_pAnchor = nullptr;
  return RemoveWhere([](CZELTreeItem*) { return true; });
}

int CZELTreeSelectedItems::KeepLast() {
  const int count = GetCount();
  if (count < 2) return 0;
  // Taken before RemoveWhere starts moving entries. With three items selected, the third stays and
  // 2 is returned.
  const CZELTreeItem* last = m_arrItems[count - 1];
  return RemoveWhere([last](CZELTreeItem* p) { return p != last; });
}

int CZELTreeSelectedItems::RemoveUnselectable() {
  return RemoveWhere(
      [](CZELTreeItem* p) { return !HasStyleFlag(p, CZELTreeItemStyle::kSelectable); });
}

int CZELTreeSelectedItems::RemoveDisabled() {
  return RemoveWhere([](CZELTreeItem* p) { return !HasStyleFlag(p, CZELTreeItemStyle::kEnabled); });
}

int CZELTreeSelectedItems::RemoveCollapsed() {
  return RemoveWhere([](CZELTreeItem* p) { return p->IsHidden() != FALSE; });
}

int CZELTreeSelectedItems::RemoveFiltered() {
  // Fetched once for the whole pass; without a tree the filter is null.
  const CZELCondition* filter = m_pTree ? m_pTree->GetFilter() : nullptr;
  return RemoveWhere(
      [filter](CZELTreeItem* p) { return !p->IsVisible(filter) || p->HasHiddenAncestor(filter); });
}

CZELTreeItem* CZELTreeSelectedItems::GetLastShown() const {
  for (INT_PTR i = m_arrItems.GetSize() - 1; i >= 0; --i)
    if (!m_arrItems[i]->IsHidden()) return m_arrItems[i];
  return nullptr;
}

// Order counts: A, B against a snapshot of B, A is a change. Only pointers are compared, so a
// snapshot entry is never dereferenced here.
BOOL CZELTreeSelectedItems::HasChanged() const {
  if (m_arrItems.GetSize() != m_arrSnapshot.GetSize()) return TRUE;
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i)
    if (m_arrItems[i] != m_arrSnapshot[i]) return TRUE;
  return FALSE;
}

BOOL CZELTreeSelectedItems::Contains(const CZELTreeItem* item) const {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i)
    if (m_arrItems[i] == item) return TRUE;
  return FALSE;
}

template <class Pred>
int CZELTreeSelectedItems::RemoveWhere(Pred drop) {
  // Kept items slide down over dropped ones. As kept never passes i, a write can't overwrite an
  // entry still to be visited, and the order survives: dropping B from A, B, C gives A, C and
  // returns 1.
  INT_PTR kept = 0;
  const INT_PTR count = m_arrItems.GetSize();
  for (INT_PTR i = 0; i < count; ++i) {
    CZELTreeItem* item = m_arrItems[i];
    if (drop(item))
      Release(item);
    else
      m_arrItems[kept++] = item;
  }
  m_arrItems.SetSize(kept);
  return static_cast<int>(count - kept);
}

// Leaves the array alone; RemoveWhere closes the gap.
void CZELTreeSelectedItems::Release(CZELTreeItem* item) {
  item->SetState(CZELTreeItem::kSelected, FALSE);
  if (item == m_pAnchor) m_pAnchor = nullptr;
}
