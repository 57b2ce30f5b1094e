#include "controls/tree/ZELTreeKeyMap.h"

#include <algorithm>
#include <utility>

namespace {

constexpr size_t kMinKeySlots = 16;

bool SameKey(const CString& stored, std::wstring_view key) {
  if (static_cast<size_t>(stored.GetLength()) != key.size()) return false;
  const wchar_t* p = stored.GetString();
  for (size_t i = 0; i < key.size(); ++i)
    if (p[i] != key[i]) return false;
  return true;
}

// The smallest power of two that holds count keys at three quarters full.
size_t SlotsForKeys(size_t count) {
  size_t capacity = kMinKeySlots;
  while (capacity - capacity / 4 < count) capacity *= 2;
  return capacity;
}

}  // namespace

UINT CZELTreeKeyMap::Hash(std::wstring_view key) {
  // FNV-1a over the UTF-16 units, then mixed so that the low bits, which
  // pick the slot, depend on every unit.
  UINT h = 2166136261u;
  for (wchar_t c : key) {
    h ^= static_cast<UINT>(c);
    h *= 16777619u;
  }
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  return h != 0 ? h : 1;
}

CString CZELTreeKeyMap::Normalize(const CString& key) {
  const wchar_t* p = key.GetString();
  for (int i = 0, n = key.GetLength(); i < n; ++i) {
    if (p[i] < 0x80 && (p[i] < L'a' || p[i] > L'z')) continue;
    CString upper(key);
    upper.MakeUpper();
    return upper;
  }
  return key;
}

bool CZELTreeKeyMap::NormalizeAscii(LPCWSTR key, size_t length, WCHAR* out) {
  // The run time maps a to z alone among ASCII units in every locale.
  for (size_t i = 0; i < length; ++i) {
    const WCHAR c = key[i];
    if (c >= 0x80) return false;
    out[i] = c >= L'a' && c <= L'z' ? static_cast<WCHAR>(c - (L'a' - L'A')) : c;
  }
  return true;
}

size_t CZELTreeKeyMap::Probe(std::wstring_view key, UINT hash) const {
  const size_t mask = m_slots.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = m_slots[i];
    if (slot.hash == 0 || (slot.hash == hash && SameKey(slot.key, key))) return i;
  }
}

BOOL CZELTreeKeyMap::Lookup(std::wstring_view key, CZELTreeItem*& rItem) const {
  if (m_count == 0) return FALSE;
  const Slot& slot = m_slots[Probe(key, Hash(key))];
  if (slot.hash == 0) return FALSE;
  rItem = slot.item;
  return TRUE;
}

void CZELTreeKeyMap::SetAt(const CString& key, CZELTreeItem* pItem) {
  if (m_slots.size() - m_slots.size() / 4 <= m_count)
    Rebuild(std::max(kMinKeySlots, m_slots.size() * 2));
  const UINT hash = Hash(View(key));
  Slot& slot = m_slots[Probe(View(key), hash)];
  if (slot.hash == 0) {
    slot.hash = hash;
    slot.key = key;
    ++m_count;
  }
  slot.item = pItem;
}

BOOL CZELTreeKeyMap::RemoveKey(const CString& key) {
  if (m_count == 0) return FALSE;
  const size_t slot = Probe(View(key), Hash(View(key)));
  if (m_slots[slot].hash == 0) return FALSE;
  Erase(slot);
  return TRUE;
}

BOOL CZELTreeKeyMap::RemoveKey(const CString& key, const CZELTreeItem* pItem) {
  if (m_count == 0) return FALSE;
  const size_t slot = Probe(View(key), Hash(View(key)));
  if (m_slots[slot].hash == 0 || m_slots[slot].item != pItem) return FALSE;
  Erase(slot);
  return TRUE;
}

void CZELTreeKeyMap::Erase(size_t hole) {
  // Keys after the hole that could live in it move back, so a probe never
  // meets a free slot before its key.
  const size_t mask = m_slots.size() - 1;
  for (size_t i = (hole + 1) & mask; m_slots[i].hash != 0; i = (i + 1) & mask) {
    const size_t home = m_slots[i].hash & mask;
    // The key stays when its home lies after the hole, up to where it is.
    const bool stays = hole < i ? (home > hole && home <= i) : (home > hole || home <= i);
    if (stays) continue;
    m_slots[hole] = std::move(m_slots[i]);
    hole = i;
  }
  Slot& freed = m_slots[hole];
  freed.hash = 0;
  freed.item = nullptr;
  freed.key.Empty();
  --m_count;
}

void CZELTreeKeyMap::RemoveAll() {
  std::vector<Slot>().swap(m_slots);
  m_count = 0;
}

void CZELTreeKeyMap::Reserve(INT_PTR count) {
  if (count <= 0) return;
  const size_t capacity = SlotsForKeys(static_cast<size_t>(count));
  if (capacity > m_slots.size()) Rebuild(capacity);
}

void CZELTreeKeyMap::Rebuild(size_t capacity) {
  std::vector<Slot> old(capacity);
  old.swap(m_slots);
  const size_t mask = capacity - 1;
  for (Slot& slot : old) {
    if (slot.hash == 0) continue;
    size_t i = slot.hash & mask;
    while (m_slots[i].hash != 0) i = (i + 1) & mask;
    m_slots[i] = std::move(slot);
  }
}
