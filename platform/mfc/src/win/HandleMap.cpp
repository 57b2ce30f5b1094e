// Permanent and temporary handle maps, the per-thread state and the
// framework call depth that decides when temporary wrappers are freed.
#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "WinState.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace zel::mfc::detail {

HINSTANCE ThisModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

namespace {

// --- Permanent map ---
std::shared_mutex& WndPermanentLock() {
  static std::shared_mutex lock;
  return lock;
}
std::unordered_map<HWND, CWnd*>& WndPermanentMap() {
  static std::unordered_map<HWND, CWnd*> map;
  return map;
}

// --- Per-thread state in a fiber-local slot, whose callback frees it when
// the thread ends; the slot is released when the module unloads. ---
void NTAPI FreeThreadState(void* p) {
  auto* pState = static_cast<WinThreadState*>(p);
  if (pState == nullptr) return;
  try {
    FreeTempWnds(pState, true);
  } catch (...) {
  }
  if (pState->hHookCbt != nullptr) ::UnhookWindowsHookEx(pState->hHookCbt);
  delete pState;
}

struct StateSlot {
  DWORD dwIndex = ::FlsAlloc(FreeThreadState);
  ~StateSlot() {
    if (dwIndex != FLS_OUT_OF_INDEXES) ::FlsFree(dwIndex);
  }
};
StateSlot& Slot() {
  static StateSlot slot;
  return slot;
}

// --- Cleanups of other wrapper kinds ---
std::mutex& CleanupLock() {
  static std::mutex lock;
  return lock;
}
std::vector<TempMapCleanupFn>& Cleanups() {
  static std::vector<TempMapCleanupFn> fns;
  return fns;
}
std::atomic<bool> g_bHaveCleanups{false};

}  // namespace

WinThreadState* GetWinThreadState() {
  StateSlot& slot = Slot();
  if (slot.dwIndex == FLS_OUT_OF_INDEXES) AfxThrowResourceException();
  auto* pState = static_cast<WinThreadState*>(::FlsGetValue(slot.dwIndex));
  if (pState == nullptr) {
    pState = new WinThreadState;
    ::FlsSetValue(slot.dwIndex, pState);
  }
  return pState;
}

void FreeTempWnds(WinThreadState* pState, bool bAll) {
  if (pState->temporary.empty() || (!bAll && pState->nInsideTemps == 0)) return;
  for (auto it = pState->temporary.begin(); it != pState->temporary.end();) {
    if (bAll || !it->second.bOutside) {
      CWnd* pWnd = it->second.pWnd;
      if (!it->second.bOutside) --pState->nInsideTemps;
      it = pState->temporary.erase(it);
      pWnd->m_hWnd = nullptr;  // a wrapper never destroys the window
      delete pWnd;
    } else {
      ++it;
    }
  }
}

void RunTempMapCleanups(bool bAll) {
  if (!g_bHaveCleanups.load(std::memory_order_acquire)) return;
  std::vector<TempMapCleanupFn> fns;
  {
    std::lock_guard<std::mutex> guard(CleanupLock());
    fns = Cleanups();
  }
  for (TempMapCleanupFn pfn : fns) pfn(bAll);
}

bool AddPermanent(HWND hWnd, CWnd* pWnd) {
  std::unique_lock guard(WndPermanentLock());
  return WndPermanentMap().emplace(hWnd, pWnd).second;
}

void RemovePermanent(HWND hWnd, CWnd* pWnd) {
  std::unique_lock guard(WndPermanentLock());
  auto& map = WndPermanentMap();
  auto it = map.find(hWnd);
  if (it != map.end() && it->second == pWnd) map.erase(it);
}

CWnd* LookupPermanent(HWND hWnd) {
  std::shared_lock guard(WndPermanentLock());
  auto& map = WndPermanentMap();
  auto it = map.find(hWnd);
  return it == map.end() ? nullptr : it->second;
}

size_t PermanentCount() {
  std::shared_lock guard(WndPermanentLock());
  return WndPermanentMap().size();
}

}  // namespace zel::mfc::detail

namespace zel::mfc {

using detail::GetWinThreadState;

FrameworkCallScope::FrameworkCallScope() { ++GetWinThreadState()->nCallDepth; }

FrameworkCallScope::~FrameworkCallScope() {
  detail::WinThreadState* pState = GetWinThreadState();
  if (--pState->nCallDepth == 0) {
    // Nothing may escape a destructor; a cleanup that fails leaks its wrappers.
    try {
      detail::FreeTempWnds(pState, false);
      detail::RunTempMapCleanups(false);
    } catch (...) {
    }
  }
}

int GetFrameworkCallDepth() { return GetWinThreadState()->nCallDepth; }

void AddTempMapCleanup(TempMapCleanupFn pfn) {
  std::lock_guard<std::mutex> guard(detail::CleanupLock());
  for (TempMapCleanupFn p : detail::Cleanups())
    if (p == pfn) return;
  detail::Cleanups().push_back(pfn);
  detail::g_bHaveCleanups.store(true, std::memory_order_release);
}

HandleMapCounts GetWndHandleMapCounts() {
  return {detail::PermanentCount(), GetWinThreadState()->temporary.size()};
}

}  // namespace zel::mfc

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
  return hWnd == nullptr ? nullptr : zel::mfc::detail::LookupPermanent(hWnd);
}

CWnd* CWnd::FromHandle(HWND hWnd) {
  if (hWnd == nullptr) return nullptr;
  if (CWnd* pWnd = zel::mfc::detail::LookupPermanent(hWnd)) return pWnd;
  zel::mfc::detail::WinThreadState* pState = zel::mfc::detail::GetWinThreadState();
  auto it = pState->temporary.find(hWnd);
  if (it != pState->temporary.end()) return it->second.pWnd;
  CWnd* pWnd = CWndAccess::NewTemporary(hWnd);
  const bool bOutside = pState->nCallDepth == 0;
  try {
    pState->temporary.emplace(hWnd, zel::mfc::detail::WinThreadState::Temp{pWnd, bOutside});
  } catch (...) {
    pWnd->m_hWnd = nullptr;
    delete pWnd;
    throw;
  }
  if (!bOutside) ++pState->nInsideTemps;
  return pWnd;
}

void CWnd::DeleteTempMap() {
  zel::mfc::detail::FreeTempWnds(zel::mfc::detail::GetWinThreadState(), true);
  zel::mfc::detail::RunTempMapCleanups(true);
}

BOOL CWnd::Attach(HWND hWndNew) {
  if (hWndNew == nullptr || m_hWnd != nullptr) return FALSE;
  if (!zel::mfc::detail::AddPermanent(hWndNew, this)) return FALSE;  // another object has it
  m_hWnd = hWndNew;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hWnd = m_hWnd;
  if (hWnd != nullptr) {
    zel::mfc::detail::RemovePermanent(hWnd, this);
    m_hWnd = nullptr;
  }
  return hWnd;
}
