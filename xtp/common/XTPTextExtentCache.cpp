/*
 * Answers text extents from the calling thread's innermost cache if that is open on the same DC;
 * otherwise the DC measures afresh, even when an outer cache is open on it. Constructors push onto
 * a thread-local chain and destructors pop, so caches must close on their own thread in reverse
 * order of opening.
 */
#include "xtp/common/XTPTextExtentCache.h"

#include "xtp/common/XTPGdiObjectDC.h"

namespace {

// The innermost open cache of the thread.
thread_local CXTPTextExtentCache* t_pOpenCache = nullptr;

}  // namespace

CXTPTextExtentCache::CXTPTextExtentCache(CDC* pDC)
    : m_hDC(pDC ? pDC->m_hAttribDC : nullptr), m_pOuter(t_pOpenCache) {
  t_pOpenCache = this;
}

CXTPTextExtentCache::~CXTPTextExtentCache() { t_pOpenCache = m_pOuter; }

CXTPTextExtentCache* CXTPTextExtentCache::OpenOn(CDC* pDC) {
  CXTPTextExtentCache* pCache = t_pOpenCache;
  return pDC && pCache && pCache->m_hDC && pCache->m_hDC == pDC->m_hAttribDC ? pCache : nullptr;
}

CSize CXTPTextExtentCache::Measure(CDC* pDC, HGDIOBJ hFont, CFont* pSelect, const CString& str) {
  Key key{hFont, std::wstring(str.GetString(), static_cast<size_t>(str.GetLength()))};
  auto it = m_mapExtents.find(key);
  if (it != m_mapExtents.end()) return it->second;
  CXTPFontDC font(pDC, pSelect);
  const CSize size = pDC->GetTextExtent(str);
  m_mapExtents.emplace(std::move(key), size);
  return size;
}

CSize CXTPTextExtentCache::GetTextExtent(CDC* pDC, const CString& str) {
  if (!pDC) return CSize(0, 0);
  CXTPTextExtentCache* pCache = OpenOn(pDC);
  if (!pCache) return pDC->GetTextExtent(str);
  // The current font's handle is part of the key, so selecting another font between calls leads to
  // its own entry. Both overloads share the entries.
  return pCache->Measure(pDC, ::GetCurrentObject(pDC->m_hAttribDC, OBJ_FONT), nullptr, str);
}

CSize CXTPTextExtentCache::GetTextExtent(CDC* pDC, CFont* pFont, const CString& str) {
  if (!pDC) return CSize(0, 0);
  const HGDIOBJ hFont = pFont ? pFont->GetSafeHandle() : nullptr;
  CXTPTextExtentCache* pCache = OpenOn(pDC);
  if (!pCache || !hFont || !pDC->GetSafeHdc()) {
    CXTPFontDC font(pDC, pFont);
    return pDC->GetTextExtent(str);
  }
  return pCache->Measure(pDC, hFont, pFont, str);
}
