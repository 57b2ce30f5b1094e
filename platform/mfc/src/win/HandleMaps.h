// Handle-to-wrapper maps of GDI objects, DCs, menus and image lists.
//
// Owning wrappers are found in a process-wide map (GDI handles are valid in
// every thread). Temporary wrappers are per thread, so one thread's freeing
// never pulls a wrapper from under another thread.
#pragma once

#include <windows.h>

#include <unordered_map>
#include <vector>

class CObject;
class CGdiObject;
class CDC;
class CMenu;
class CImageList;

namespace zel::mfc::detail {

class PermanentMap {
 public:
  void Set(const void* h, CObject* p);
  // Only when h is mapped to p: another owner of the same handle stays.
  void Remove(const void* h, const CObject* p);
  CObject* Find(const void* h);

 private:
  SRWLOCK lock_ = SRWLOCK_INIT;
  std::unordered_map<const void*, CObject*> map_;
};

PermanentMap& PermanentGdiObjects();
PermanentMap& PermanentDCs();
PermanentMap& PermanentMenus();
PermanentMap& PermanentImageLists();

// A temporary wrapper and whether it was made inside a framework call
// (a window procedure): those go when the outermost call returns, the others
// only when all temporaries are freed.
template <class T>
struct TempEntry {
  T* p;
  bool bInCall;
};

template <class T>
struct TempMap {
  std::unordered_map<const void*, TempEntry<T>> live;
  // Wrappers replaced in `live` (their handle was detached or reused); the
  // caller may still hold them, so they are freed with the rest.
  std::vector<TempEntry<T>> retired;
};

struct TempMaps {
  TempMap<CGdiObject> gdi;
  TempMap<CDC> dc;
  TempMap<CMenu> menu;
  TempMap<CImageList> imageList;
};

// This thread's maps, made on first use.
TempMaps& ThreadTempMaps();
// True while this thread is inside a framework call.
bool InFrameworkCall();

// The temporary wrapper of h in map: the live one if isCurrent(wrapper)
// holds, else a new one from make() (the old one is retired). make() may
// throw; the map is then unchanged.
template <class T, class IsCurrent, class Make>
T* FindOrMakeTemporary(TempMap<T>& map, const void* h, IsCurrent isCurrent, Make make) {
  auto it = map.live.find(h);
  if (it != map.live.end()) {
    if (isCurrent(it->second.p)) return it->second.p;
    map.retired.push_back(it->second);
    map.live.erase(it);
  }
  map.retired.reserve(map.retired.size() + 1);  // so retiring below cannot fail
  const TempEntry<T> entry{make(), InFrameworkCall()};
  try {
    map.live.emplace(h, entry);
  } catch (...) {
    map.retired.push_back(entry);
    throw;
  }
  return entry.p;
}

}  // namespace zel::mfc::detail

namespace zel::mfc::detail {

// GetSafeHandle and friends may be called through a null pointer, which the
// optimiser may otherwise assume impossible and fold the check away.
template <class T>
inline const T* MaybeNull(const T* p) {
  asm("" : "+r"(p));
  return p;
}

}  // namespace zel::mfc::detail
