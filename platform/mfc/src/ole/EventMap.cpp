// Event table look-up.
#include "mfc/ole/EventMap.h"

namespace zel::mfc {

const AFX_EVENTMAP_ENTRY* FindEventEntry(const AFX_EVENTMAP* pMap, DISPID dispid) {
  for (; pMap != nullptr; pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
    for (const AFX_EVENTMAP_ENTRY* p = pMap->lpEntries; p && p->pszName; ++p) {
      if (p->dispid == dispid) return p;
    }
  }
  return nullptr;
}

}  // namespace zel::mfc
