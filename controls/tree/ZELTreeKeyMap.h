// CZELTreeKeyMap: a tree's items by upper-cased key. The table grows with
// the number of items, so a lookup or an insert costs the same in a tree of
// ten items as in one of a hundred thousand. Nothing enumerates it, so its
// order does not matter. It does not own the items.
#pragma once

#include <windows.h>

#include <string_view>
#include <unordered_map>

#include "mfc/Core.h"

class CZELTreeItem;

class CZELTreeKeyMap {
 public:
  // The key as stored (the caller upper-cases it).
  BOOL Lookup(const CString& key, CZELTreeItem*& rItem) const {
    return Lookup(std::wstring_view(key.GetString(), static_cast<size_t>(key.GetLength())), rItem);
  }
  BOOL Lookup(std::wstring_view key, CZELTreeItem*& rItem) const {
    const auto it = m_map.find(key);
    if (it == m_map.end()) return FALSE;
    rItem = it->second;
    return TRUE;
  }
  void SetAt(const CString& key, CZELTreeItem* pItem) { m_map[key] = pItem; }
  BOOL RemoveKey(const CString& key) { return m_map.erase(key) != 0 ? TRUE : FALSE; }
  void RemoveAll() { m_map.clear(); }
  INT_PTR GetCount() const { return static_cast<INT_PTR>(m_map.size()); }

 private:
  static std::wstring_view View(const CString& s) {
    return std::wstring_view(s.GetString(), static_cast<size_t>(s.GetLength()));
  }
  // Lookups by view make no string.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::wstring_view s) const { return std::hash<std::wstring_view>()(s); }
    size_t operator()(const CString& s) const { return (*this)(View(s)); }
  };
  struct Equal {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const { return a == b; }
    bool operator()(const CString& a, std::wstring_view b) const { return View(a) == b; }
    bool operator()(std::wstring_view a, const CString& b) const { return a == View(b); }
    bool operator()(const CString& a, const CString& b) const { return View(a) == View(b); }
  };
  std::unordered_map<CString, CZELTreeItem*, Hash, Equal> m_map;
};
