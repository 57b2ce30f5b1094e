// The hook that themes the site's frame. Here only its life with the manager:
// created and attached by EnableFrameTheme, deleted with it; the frame
// themes give it its work.
#pragma once

#include <windows.h>

class CXTPCommandBars;

class CXTPCommandBarsFrameHook {
 public:
  CXTPCommandBarsFrameHook() = default;
  virtual ~CXTPCommandBarsFrameHook() = default;
  CXTPCommandBarsFrameHook(const CXTPCommandBarsFrameHook&) = delete;
  CXTPCommandBarsFrameHook& operator=(const CXTPCommandBarsFrameHook&) = delete;

  virtual void EnableFrameTheme(CXTPCommandBars* pCommandBars) { m_pCommandBars = pCommandBars; }
  CXTPCommandBars* GetCommandBars() const { return m_pCommandBars; }

  // Desktop composition is on for the frame, and the caption is drawn on it.
  BOOL IsDwmEnabled() const { return m_bDwmEnabled; }
  BOOL IsCaptionComposited() const { return m_bCaptionComposited; }

  // The callback of the process-wide reorder event hook.
  static void CALLBACK OnWinEventReorder(HWINEVENTHOOK hHook, DWORD dwEvent, HWND hWnd,
                                         LONG idObject, LONG idChild, DWORD dwThread,
                                         DWORD dwTime);

  BOOL m_bDwmEnabled = FALSE;
  BOOL m_bCaptionComposited = FALSE;

 protected:
  CXTPCommandBars* m_pCommandBars = nullptr;  // not owned
};
