// The thread's mouse while command bars track: the open (tracked) bars, a
// thread mouse hook that closes them on a click outside and feeds them the
// moves they would not get, the lock count of modal mouse loops, and
// hover-leave polling for windows that want WM_MOUSELEAVE.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/core/ThreadLocal.h"

class CXTPCommandBar;

class CXTPMouseManager : public CNoTrackObject {
 public:
  class CTrackArray : public CArray<CXTPCommandBar*, CXTPCommandBar*> {};
  class CTrustedArray : public CArray<HWND, HWND> {};

  CXTPMouseManager();
  ~CXTPMouseManager() override;
  CXTPMouseManager(const CXTPMouseManager&) = delete;
  CXTPMouseManager& operator=(const CXTPMouseManager&) = delete;

  // Modal mouse loops (dragging a bar, an open combo list) hold the lock.
  void LockMouseMove() { ++m_nLock; }
  void UnlockMouseMove() { --m_nLock; }
  BOOL IsMouseLocked() const { return m_nLock > 0; }
  int m_nLock = 0;

  // The open bars, most recent last.
  void SetTrack(CXTPCommandBar* pBar, BOOL bTrackOnHover = FALSE);
  void RemoveTrack(CXTPCommandBar* pBar);
  BOOL IsTrackedBar(CXTPCommandBar* pBar) const;
  int GetTrackedCount() const { return static_cast<int>(m_arrTracked.GetSize()); }
  CXTPCommandBar* GetTopTracked() const;
  CTrackArray& GetTrackArray() { return m_arrTracked; }
  // Tells the first tracked bar it lost tracking until none is left.
  void SendTrackLost();
  void CloseAllTracked() { SendTrackLost(); }
  // With the first tracked bar input-locked: every unlocked one loses tracking.
  void CloseUnlockedBars();
  void LockTrackRecurse(BOOL bLock);
  BOOL IsOtherBarTracked(CXTPCommandBar* pBar) const;
  CXTPCommandBar* HitTestTrackedBar(POINT ptScreen) const;
  BOOL IsClickOutside(CXTPCommandBar* pBar, UINT nMessage) const;
  void RefreshCursor();

  // Clicks inside these windows leave the tracked bars open.
  void AddTrustedWindow(HWND hWnd) { m_arrTrusted.Add(hWnd); }
  void RemoveTrustedWindow(HWND hWnd);
  BOOL IsTrustedWindow(HWND hWnd) const;

  // The last bar that selected a control by hovering.
  void SetSelected(CXTPCommandBar* pBar) { m_pSelected = pBar; }
  CXTPCommandBar* GetSelected() const { return m_pSelected; }

  // WM_MOUSELEAVE for hWnd once the cursor leaves it or its application
  // goes to the background (polled every 50 ms).
  void TrackMouseLeave(HWND hWnd);
  HWND GetHoverWindow() const { return m_hwndHover; }

  BOOL m_bSwallowNextButtonUp = FALSE;
  // A popup was opened modally by TrackPopupMenu.
  BOOL m_bModalPopup = FALSE;
  // Later popups open expanded once a personalised menu was expanded; cleared
  // when the last tracked bar stops tracking.
  BOOL m_bForceExpanded = FALSE;
  HHOOK GetMouseHook() const { return m_hHookMouse; }

  static LRESULT CALLBACK MouseProc(int nCode, WPARAM wParam, LPARAM lParam);

 private:
  static void CALLBACK HoverTimerProc(HWND hWnd, UINT nMsg, UINT_PTR nId, DWORD dwTime);
  void OnMouseMessage(UINT nMessage, POINT pt);
  void OnHoverTimer(HWND hWnd);
  BOOL IsInputMethodWindow(HWND hWnd) const;

  CTrackArray m_arrTracked;
  HHOOK m_hHookMouse = nullptr;
  HWND m_hwndHover = nullptr;
  CTrustedArray m_arrTrusted;
  CXTPCommandBar* m_pSelected = nullptr;  // not owned
};

// The calling thread's mouse manager, made on first use; throws
// CMemoryException when the thread's storage cannot hold one.
CXTPMouseManager* XTPMouseManager();
// The calling thread's mouse manager when it has one; never makes one.
CXTPMouseManager* XTPMouseManagerIfAny();
// Destroys every thread's mouse manager and frees the slot (at unload; a
// later XTPMouseManager starts afresh).
void XTPFreeMouseManagerSlot();

// A press of the left, right or middle button, or of the left or right
// button over a non-client area: what closes a menu the click is outside.
BOOL XTPIsMenuButtonDown(UINT nMessage);
