// CZELTreeItemSet: a set of items by address, for the passes that remove
// many items at once. One open table probed in a row, made once for the
// expected count: inserting an item writes one slot where a set of nodes
// would allocate a node. Nothing enumerates it. It does not own the items.
#pragma once

#include <cstddef>
#include <vector>

class CZELTreeItem;

class CZELTreeItemSet {
 public:
  // Room for count items without growing.
  explicit CZELTreeItemSet(size_t count = 0);

  // True when the item was not in the set yet; null is never held.
  bool Insert(const CZELTreeItem* item);
  bool Contains(const CZELTreeItem* item) const;
  size_t GetCount() const { return m_count; }

 private:
  size_t Home(const CZELTreeItem* item) const;
  void Rebuild(size_t capacity);

  std::vector<const CZELTreeItem*> m_slots;  // null: free; a power of two
  size_t m_count = 0;
};
