// CZELTreeKeyMap: a tree's items by upper-cased key. One open table of
// slots (hash, item, key) probed in a row: a lookup reads one slot and the
// key it finds, where a table of nodes would chase a node and a string for
// every key in the bucket. The table doubles when three quarters are used,
// so a lookup or an insert costs the same in a tree of ten items as in one
// of a hundred thousand; Reserve makes it once for a known number of keys.
// Nothing enumerates it, so its order does not matter. It does not own the
// items.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "mfc/Core.h"

class CZELTreeItem;

class CZELTreeKeyMap {
 public:
  CZELTreeKeyMap() = default;
  CZELTreeKeyMap(const CZELTreeKeyMap&) = delete;
  CZELTreeKeyMap& operator=(const CZELTreeKeyMap&) = delete;

  // The key as stored (the caller upper-cases it).
  BOOL Lookup(const CString& key, CZELTreeItem*& rItem) const { return Lookup(View(key), rItem); }
  BOOL Lookup(std::wstring_view key, CZELTreeItem*& rItem) const;
  // Adds the key or gives it a new item.
  void SetAt(const CString& key, CZELTreeItem* pItem);
  BOOL RemoveKey(const CString& key);
  // Removes the key only while it names pItem.
  BOOL RemoveKey(const CString& key, const CZELTreeItem* pItem);
  // Empty, and its table given back.
  void RemoveAll();
  // Room for count keys in all without growing again.
  void Reserve(INT_PTR count);
  INT_PTR GetCount() const { return static_cast<INT_PTR>(m_count); }

  // The hash of a key; never 0, which marks a free slot.
  static UINT Hash(std::wstring_view key);
  // The key as the map holds it: upper case as CString::MakeUpper makes it.
  // A key it would not change (ASCII without small letters, the usual
  // form) is shared, not copied.
  static CString Normalize(const CString& key);
  // Upper-cases the length units of an ASCII key into out as Normalize
  // would; false, with out undefined, when a unit is not ASCII.
  static bool NormalizeAscii(LPCWSTR key, size_t length, WCHAR* out);

 private:
  struct Slot {
    UINT hash = 0;  // 0: free
    CZELTreeItem* item = nullptr;
    CString key;
  };

  static std::wstring_view View(const CString& s) {
    return std::wstring_view(s.GetString(), static_cast<size_t>(s.GetLength()));
  }
  // The slot holding the key, else the free slot where it belongs; the
  // table must not be empty.
  size_t Probe(std::wstring_view key, UINT hash) const;
  // Frees the slot, moving back the keys of its run that may use it.
  void Erase(size_t hole);
  // A table of capacity slots (a power of two) holding every key.
  void Rebuild(size_t capacity);

  std::vector<Slot> m_slots;
  size_t m_count = 0;
};
