// CZELTreeSelectedItems: a tree's selected items in the order they were
// selected, the anchor of range selections and a snapshot to tell whether a
// mouse or key action changed the selection. An item is in the set exactly
// when its selected state bit is set, as long as the tree changes the set
// through this class only. Holds no item; the tree removes deleted items.
#pragma once

#include "controls/tree/ZELTreeAccessor.h"
#include "controls/tree/ZELTreeItemSet.h"
#include "mfc/Core.h"

class CZELTreeSelectedItems {
 public:
  explicit CZELTreeSelectedItems(IZELTreeAccessor* tree) : m_pTree(tree) {}
  virtual ~CZELTreeSelectedItems() = default;
  CZELTreeSelectedItems(const CZELTreeSelectedItems&) = delete;
  CZELTreeSelectedItems& operator=(const CZELTreeSelectedItems&) = delete;

  // Appends a visible, enabled, selectable item not yet in the set.
  void Select(CZELTreeItem* item);
  // True when the item was in the set; the anchor is cleared when it is
  // the item, selected or not.
  BOOL Deselect(CZELTreeItem* item);
  // The number of items that were selected.
  int Clear();
  // Keeps the latest item only; the number removed.
  int KeepLast();
  // Each returns the number removed; the others keep their order.
  int RemoveUnselectable();
  int RemoveDisabled();
  // Items with a collapsed ancestor.
  int RemoveCollapsed();
  // Items not visible for the tree's filter or with a hidden ancestor.
  int RemoveFiltered();
  // The latest item whose ancestors are all expanded; null when none.
  CZELTreeItem* GetLastShown() const;

  void TakeSnapshot() { m_arrSnapshot.Copy(m_arrItems); }
  // Count or any position differs from the snapshot.
  BOOL HasChanged() const;

  int GetCount() const { return static_cast<int>(m_arrItems.GetSize()); }
  CZELTreeItem* GetAt(int index) const { return m_arrItems[index]; }
  BOOL Contains(const CZELTreeItem* item) const;
  // Removes every item in the set (items about to be deleted).
  int RemoveAll(const CZELTreeItemSet& items);
  CZELTreeItem* GetAnchor() const { return m_pAnchor; }
  void SetAnchor(CZELTreeItem* item) { m_pAnchor = item; }

 private:
  // Removes, in place, every item for which drop answers true.
  template <class Pred>
  int RemoveWhere(Pred drop);
  void Release(CZELTreeItem* item);

  IZELTreeAccessor* m_pTree;
  CZELTreeItem* m_pAnchor = nullptr;
  CZELTreeItemList m_arrItems;
  CZELTreeItemList m_arrSnapshot;
};
