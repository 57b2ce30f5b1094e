// Event tables: the events a class fires, each with its name, DISPID and
// parameter string, chained to the base class's table.
//
//   class CMyCtrl : public COleControl {
//     DECLARE_EVENT_MAP()
//     void FireChange(long nWhat) { FireEvent(1, EVENT_PARAM(VTS_I4), nWhat); }
//   };
//   BEGIN_EVENT_MAP(CMyCtrl, COleControl)
//     EVENT_CUSTOM_ID("Change", 1, FireChange, VTS_I4)
//   END_EVENT_MAP()
//
// The class at the root of a chain (its base has no table) starts its table
// with BEGIN_EVENT_MAP_ROOT(theClass) instead.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include "mfc/ole/Vts.h"

struct AFX_EVENTMAP_ENTRY {
  LPCTSTR pszName;  // null ends a table
  DISPID dispid;
  const BYTE* pbParams;  // VTS_* string
};

struct AFX_EVENTMAP {
  const AFX_EVENTMAP* (*pfnGetBaseMap)();  // null at the root
  const AFX_EVENTMAP_ENTRY* lpEntries;
};

#define DECLARE_EVENT_MAP()                        \
 public:                                           \
  static const AFX_EVENTMAP* GetThisEventMap();    \
  virtual const AFX_EVENTMAP* GetEventMap() const;

#define ZEL_BEGIN_EVENT_MAP_(theClass, pfnBase)                                      \
  const AFX_EVENTMAP* theClass::GetEventMap() const { return GetThisEventMap(); }    \
  const AFX_EVENTMAP* theClass::GetThisEventMap() {                                  \
    static const AFX_EVENTMAP* (*const pfnBaseMap)() = pfnBase;                      \
    static const AFX_EVENTMAP_ENTRY entries[] = {

#define BEGIN_EVENT_MAP(theClass, baseClass) \
  ZEL_BEGIN_EVENT_MAP_(theClass, &baseClass::GetThisEventMap)

#define BEGIN_EVENT_MAP_ROOT(theClass) ZEL_BEGIN_EVENT_MAP_(theClass, nullptr)

// pfnFire names the class's firing member; it documents the entry only.
#define EVENT_CUSTOM_ID(pszName, dispid, pfnFire, vtsParams) \
  {TEXT(pszName), (DISPID)(dispid), EVENT_PARAM(vtsParams)},

#define END_EVENT_MAP()                                         \
  {nullptr, 0, nullptr}                                         \
  }                                                             \
  ;                                                             \
  static const AFX_EVENTMAP map = {pfnBaseMap, &entries[0]};    \
  return &map;                                                  \
  }

namespace zel::mfc {

// The entry for dispid in pMap or the tables it derives from (the most
// derived first), or null; pMap may be null.
const AFX_EVENTMAP_ENTRY* FindEventEntry(const AFX_EVENTMAP* pMap, DISPID dispid);

}  // namespace zel::mfc
