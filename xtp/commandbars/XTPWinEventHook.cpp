#include "xtp/commandbars/XTPWinEventHook.h"

CXTPWinEventHook* XTPWinEventHook() {
  static CXTPWinEventHook s_hook;
  return &s_hook;
}

CXTPWinEventHook::CXTPWinEventHook() {
  if (HMODULE hUser32 = ::GetModuleHandleW(L"USER32")) {
    m_pfnSetWinEventHook =
        reinterpret_cast<PFNSETWINEVENTHOOK>(::GetProcAddress(hUser32, "SetWinEventHook"));
    m_pfnUnhookWinEvent =
        reinterpret_cast<PFNUNHOOKWINEVENT>(::GetProcAddress(hUser32, "UnhookWinEvent"));
  }
}

CXTPWinEventHook::~CXTPWinEventHook() {
  if (m_hHook && m_pfnUnhookWinEvent) m_pfnUnhookWinEvent(m_hHook);
  m_hHook = nullptr;
}

void CXTPWinEventHook::AddRef(WINEVENTPROC pfnCallback) {
  if (m_nRef <= 0 && m_pfnSetWinEventHook && !m_hHook)
    m_hHook = m_pfnSetWinEventHook(EVENT_OBJECT_REORDER, EVENT_OBJECT_REORDER, nullptr, pfnCallback,
                                   ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ++m_nRef;
}

void CXTPWinEventHook::Release() {
  if (m_nRef <= 0) return;
  if (--m_nRef > 0) return;
  if (m_hHook && m_pfnUnhookWinEvent) m_pfnUnhookWinEvent(m_hHook);
  m_hHook = nullptr;
}
