#include "HandleMaps.h"

#include "mfc/win/Dc.h"
#include "mfc/win/GdiObjects.h"
#include "mfc/win/ImageList.h"
#include "mfc/win/Menu.h"
#include "mfc/win/Wnd.h"

namespace zel::mfc {
namespace detail {

namespace {

// A plain pointer: thread_local objects with destructors are not safe in a DLL.
thread_local TempMaps* t_tempMaps = nullptr;

class ExclusiveLock {
 public:
  explicit ExclusiveLock(SRWLOCK& lock) : lock_(lock) { ::AcquireSRWLockExclusive(&lock_); }
  ~ExclusiveLock() { ::ReleaseSRWLockExclusive(&lock_); }
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;

 private:
  SRWLOCK& lock_;
};

// Never destroyed: owning wrappers with static storage may outlive any
// static map and still unregister in their destructors.
PermanentMap& MakeMap() { return *new PermanentMap; }

// Detach first so the wrapper's destructor leaves the handle alone.
template <class T>
void Free(const TempEntry<T>& entry) {
  entry.p->Detach();
  delete entry.p;
}

// Moves the entries to free out of the maps first, so that no destructor
// meets a half-emptied map.
template <class T>
void TakeEntries(TempMap<T>& map, bool bAll, std::vector<TempEntry<T>>& out) {
  // Room first: past this point nothing throws, so no entry is both taken
  // and kept.
  std::vector<TempEntry<T>> kept;
  kept.reserve(map.retired.size());
  out.reserve(out.size() + map.live.size() + map.retired.size());
  for (auto it = map.live.begin(); it != map.live.end();) {
    if (bAll || it->second.bInCall) {
      out.push_back(it->second);
      it = map.live.erase(it);
    } else {
      ++it;
    }
  }
  for (const TempEntry<T>& entry : map.retired) {
    if (bAll || entry.bInCall)
      out.push_back(entry);
    else
      kept.push_back(entry);
  }
  map.retired.swap(kept);
}

template <class T>
size_t CountOf(const TempMap<T>& map) {
  return map.live.size() + map.retired.size();
}

size_t CountOf(const TempMaps& maps) {
  return CountOf(maps.gdi) + CountOf(maps.dc) + CountOf(maps.menu) + CountOf(maps.imageList);
}

}  // namespace

void PermanentMap::Set(const void* h, CObject* p) {
  ExclusiveLock lock(lock_);
  map_[h] = p;
}

void PermanentMap::Remove(const void* h, const CObject* p) {
  ExclusiveLock lock(lock_);
  auto it = map_.find(h);
  if (it != map_.end() && it->second == p) map_.erase(it);
}

CObject* PermanentMap::Find(const void* h) {
  ExclusiveLock lock(lock_);
  auto it = map_.find(h);
  return it == map_.end() ? nullptr : it->second;
}

PermanentMap& PermanentGdiObjects() {
  static PermanentMap& map = MakeMap();
  return map;
}

PermanentMap& PermanentDCs() {
  static PermanentMap& map = MakeMap();
  return map;
}

PermanentMap& PermanentMenus() {
  static PermanentMap& map = MakeMap();
  return map;
}

PermanentMap& PermanentImageLists() {
  static PermanentMap& map = MakeMap();
  return map;
}

TempMaps& ThreadTempMaps() {
  // The window layer frees temporaries when a framework call ends; it learns
  // of ours with the first one made.
  static const bool bRegistered = (AddTempMapCleanup(&FreeTemporaryGdiObjects), true);
  (void)bRegistered;
  if (t_tempMaps == nullptr) t_tempMaps = new TempMaps;
  return *t_tempMaps;
}

bool InFrameworkCall() { return GetFrameworkCallDepth() > 0; }

}  // namespace detail

void FreeTemporaryGdiObjects(bool bAll) {
  detail::TempMaps* maps = detail::t_tempMaps;
  if (maps == nullptr) return;
  std::vector<detail::TempEntry<CDC>> dcs;
  std::vector<detail::TempEntry<CGdiObject>> objects;
  std::vector<detail::TempEntry<CMenu>> menus;
  std::vector<detail::TempEntry<CImageList>> imageLists;
  try {
    detail::TakeEntries(maps->dc, bAll, dcs);
    detail::TakeEntries(maps->gdi, bAll, objects);
    detail::TakeEntries(maps->menu, bAll, menus);
    detail::TakeEntries(maps->imageList, bAll, imageLists);
  } catch (...) {
    // Out of memory while sorting: what was taken is freed, the rest waits
    // for the next time.
  }
  if (detail::CountOf(*maps) == 0) {
    detail::t_tempMaps = nullptr;
    delete maps;
  }
  for (const auto& entry : dcs) detail::Free(entry);
  for (const auto& entry : objects) detail::Free(entry);
  for (const auto& entry : menus) detail::Free(entry);
  for (const auto& entry : imageLists) detail::Free(entry);
}

int TemporaryGdiObjectCount() {
  const detail::TempMaps* maps = detail::t_tempMaps;
  return maps == nullptr ? 0 : static_cast<int>(detail::CountOf(*maps));
}

}  // namespace zel::mfc
