#include "mfc/ole/InterfaceMap.h"

namespace zel::mfc {

LPUNKNOWN FindInterface(CComIdentity* pThis, const AFX_INTERFACEMAP* pMap, REFIID iid) {
  for (; pMap != nullptr; pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
    for (const AFX_INTERFACEMAP_ENTRY* p = pMap->lpEntries; p && p->piid; ++p) {
      if (::IsEqualIID(*p->piid, iid)) return p->pfnGet(pThis);
    }
  }
  return nullptr;
}

}  // namespace zel::mfc
