// Text measured many times over in one layout pass: while a cache is open on
// a DC, the extent of a text in the font the DC holds is measured once and
// then answered from memory. Outside the cache's lifetime, or on another DC,
// every call measures. The pass must not change the DC's mapping or text
// spacing while the cache is open.
#pragma once

#include <windows.h>

#include <string>
#include <unordered_map>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPTextExtentCache {
 public:
  // Opens the cache on the DC (a null DC opens nothing); caches opened
  // inside it on other DCs take over until they close.
  explicit CXTPTextExtentCache(CDC* pDC);
  ~CXTPTextExtentCache();
  CXTPTextExtentCache(const CXTPTextExtentCache&) = delete;
  CXTPTextExtentCache& operator=(const CXTPTextExtentCache&) = delete;

  // pDC->GetTextExtent(str), from memory while a cache is open on pDC.
  static CSize GetTextExtent(CDC* pDC, const CString& str);
  // The same in pFont (null: the DC's font), which is selected only while
  // the text is measured.
  static CSize GetTextExtent(CDC* pDC, CFont* pFont, const CString& str);

 private:
  struct Key {
    HGDIOBJ hFont;
    std::wstring strText;
    bool operator==(const Key& other) const {
      return hFont == other.hFont && strText == other.strText;
    }
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<std::wstring>()(key.strText) ^ std::hash<const void*>()(key.hFont);
    }
  };

  // The open cache of the DC, or null.
  static CXTPTextExtentCache* OpenOn(CDC* pDC);
  CSize Measure(CDC* pDC, HGDIOBJ hFont, CFont* pSelect, const CString& str);

  HDC m_hDC = nullptr;
  CXTPTextExtentCache* m_pOuter = nullptr;
  std::unordered_map<Key, CSize, KeyHash> m_mapExtents;
};
