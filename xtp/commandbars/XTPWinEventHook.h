// One window-event hook for the whole process, shared by the themed frames
// through a reference count: they repaint when the windows' order changes.
#pragma once

#include <windows.h>

class CXTPWinEventHook {
 public:
  typedef HWINEVENTHOOK(WINAPI* PFNSETWINEVENTHOOK)(DWORD, DWORD, HMODULE, WINEVENTPROC, DWORD,
                                                    DWORD, DWORD);
  typedef BOOL(WINAPI* PFNUNHOOKWINEVENT)(HWINEVENTHOOK);

  // Looks both functions up in "USER32"; either may be missing.
  CXTPWinEventHook();
  ~CXTPWinEventHook();
  CXTPWinEventHook(const CXTPWinEventHook&) = delete;
  CXTPWinEventHook& operator=(const CXTPWinEventHook&) = delete;

  // The first reference installs the hook for EVENT_OBJECT_REORDER with
  // pfnCallback, out of context, for this process.
  void AddRef(WINEVENTPROC pfnCallback);
  // The last one removes it.
  void Release();

  int GetRefCount() const { return m_nRef; }
  HWINEVENTHOOK GetHook() const { return m_hHook; }

  // Tests: other functions (null plays a system that lacks one).
  void SetFunctions(PFNSETWINEVENTHOOK pfnSet, PFNUNHOOKWINEVENT pfnUnhook) {
    m_pfnSetWinEventHook = pfnSet;
    m_pfnUnhookWinEvent = pfnUnhook;
  }

 private:
  HWINEVENTHOOK m_hHook = nullptr;
  PFNSETWINEVENTHOOK m_pfnSetWinEventHook = nullptr;
  PFNUNHOOKWINEVENT m_pfnUnhookWinEvent = nullptr;
  int m_nRef = 0;
};

// The process-wide object, built on first use, kept until unload.
CXTPWinEventHook* XTPWinEventHook();
