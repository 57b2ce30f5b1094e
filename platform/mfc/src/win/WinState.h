// Internal state of the window layer: the per-thread record (current message,
// creation hook, temporary wrappers, framework call depth) and access to
// CWnd's protected parts.
#pragma once

#include <unordered_map>

#include "mfc/win/Wnd.h"

namespace zel::mfc::detail {

struct WinThreadState {
  MSG lastSentMsg{};
  CWnd* pWndInit = nullptr;  // the object the next created window is attached to
  // The innermost window CreateEx is making now: a fixed owner-drawn combo box
  // asks its parent to measure before the parent can find it among its children.
  struct Creating {
    CWnd* pWnd;
    HWND hWndParent;
    UINT nID;
  };
  Creating creating{};
  HHOOK hHookCbt = nullptr;
  int nCallDepth = 0;
  struct Temp {
    CWnd* pWnd;
    bool bOutside;  // made outside any framework call: kept until DeleteTempMap
  };
  std::unordered_map<HWND, Temp> temporary;
  size_t nInsideTemps = 0;
};

// Made on first use; freed when the thread ends.
WinThreadState* GetWinThreadState();

// Frees temporary wrappers: all of them, or only those made inside calls.
void FreeTempWnds(WinThreadState* pState, bool bAll);
void RunTempMapCleanups(bool bAll);

// The permanent map is shared by all threads (a window is attached on one
// thread and may be detached on another).
bool AddPermanent(HWND hWnd, CWnd* pWnd);
void RemovePermanent(HWND hWnd, CWnd* pWnd);
CWnd* LookupPermanent(HWND hWnd);
size_t PermanentCount();

// Call inside a catch handler: reports the exception being handled through
// the barrier's hook and answers the message's result.
LRESULT HandleCurrentException(const MSG& msg);

// Revokes pWnd's drop target, if any (WM_NCDESTROY).
void RevokeDropTargetOf(CWnd* pWnd);

// The owner of a modal dialog of pParentWnd: that window's top-level window
// (without one the main window, else the active window), or the popup it has
// active now (another dialog over it).
HWND DialogOwner(CWnd* pParentWnd);

// The image this library is linked into.
HINSTANCE ThisModule();

}  // namespace zel::mfc::detail

struct CWndAccess {
  static WNDPROC* SuperAddr(CWnd* p) { return p->GetSuperWndProcAddr(); }
  static CWnd* NewTemporary(HWND hWnd) { return new CWnd(hWnd); }
};
