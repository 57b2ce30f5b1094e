/*
 * Holds item addresses in an open table whose size stays a power of two, at least half of it free.
 * The constructor and Insert keep that free space, and it is what ends the probe loops: Insert and
 * Contains walk on from an item's home slot until they meet the item or a null.
 */
#include "controls/tree/ZELTreeItemSet.h"

#include <cstdint>

namespace {

constexpr size_t kMinSlots = 16;

// The smallest power of two that holds count items at half full.
size_t SlotsForItems(size_t count) {
  // Eight items fit the minimum of 16 slots; nine give 32.
  size_t capacity = kMinSlots;
  while (capacity / 2 < count) capacity *= 2;
  return capacity;
}

}  // namespace

CZELTreeItemSet::CZELTreeItemSet(size_t count) : m_slots(SlotsForItems(count)) {}

size_t CZELTreeItemSet::Home(const CZELTreeItem* item) const {
  // Items are allocated at least 8 bytes apart; the multiplication spreads
  // neighbouring addresses over the table.
  const auto bits = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(item) >> 3);
  // The mask replaces a modulo because the size is a power of two.
  return static_cast<size_t>(bits * 2654435761u) & (m_slots.size() - 1);
}

bool CZELTreeItemSet::Insert(const CZELTreeItem* item) {
  if (item == nullptr) return false;
  // Growth comes before the probe: with 16 slots, the ninth insert sees 8 + 1 > 8 and doubles the
  // table first, even if the item turns out to be present.
  if (m_count + 1 > m_slots.size() / 2) Rebuild(m_slots.size() * 2);
  const size_t mask = m_slots.size() - 1;
  for (size_t i = Home(item);; i = (i + 1) & mask) {
    if (m_slots[i] == item) return false;
    if (m_slots[i] == nullptr) {
      m_slots[i] = item;
      ++m_count;
      return true;
    }
  }
}

bool CZELTreeItemSet::Contains(const CZELTreeItem* item) const {
  if (item == nullptr) return false;
  const size_t mask = m_slots.size() - 1;
  for (size_t i = Home(item);; i = (i + 1) & mask) {
    if (m_slots[i] == item) return true;
    if (m_slots[i] == nullptr) return false;
  }
}

void CZELTreeItemSet::Rebuild(size_t capacity) {
  std::vector<const CZELTreeItem*> old(capacity);
  // After the swap m_slots is the new, empty table, so Home below already uses the new size.
  old.swap(m_slots);
  const size_t mask = capacity - 1;
  for (const CZELTreeItem* item : old) {
    if (item == nullptr) continue;
    size_t i = Home(item);
    while (m_slots[i] != nullptr) i = (i + 1) & mask;
    m_slots[i] = item;
  }
}
