// Several objects watching the messages of one window, which is subclassed
// once for all of them.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

// A client of the hook manager.
class CXTPHookManagerHookAble {
 public:
  CXTPHookManagerHookAble() = default;
  virtual ~CXTPHookManagerHookAble() = default;

  // 0: offer the message to the next client; 1: handled, the window
  // procedure answers lResult; 2: offer it to no further client, but let the
  // window handle it. wParam and lParam may be changed for those after.
  virtual int OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam,
                            LRESULT& lResult) = 0;

  // Set by a client class that the manager deletes when it removes it.
  BOOL m_bAutoDestroy = FALSE;
};

// The registered "WM_HOOKMANAGER_SINKREMOVED": the same number in every
// module of the process that carries a hook manager.
UINT XTPHookManagerSinkRemovedMessage();

class CXTPHookManager {
 public:
  // One hooked window: its clients in the order they came.
  class CHookSink {
   public:
    CHookSink(HWND hWnd);
    // Deletes the auto-destroy clients; the window procedure is restored
    // before by every path that deletes a sink.
    ~CHookSink();
    CHookSink(const CHookSink&) = delete;
    CHookSink& operator=(const CHookSink&) = delete;

    // Restores the window procedure and deletes the sink when the last
    // client goes: nothing of the sink may be used after that.
    void RemoveHook(CXTPHookManagerHookAble* pHook);
    BOOL OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam,
                       LRESULT& lResult);
    void RestoreWindowProc();

    CArray<CXTPHookManagerHookAble*, CXTPHookManagerHookAble*> m_arrHooks;
    WNDPROC m_pOldWndProc = nullptr;
    HWND m_hWnd = nullptr;
    BOOL m_bUnicode = FALSE;
    BOOL m_bDestroyed = FALSE;
  };

  CXTPHookManager();
  ~CXTPHookManager();
  CXTPHookManager(const CXTPHookManager&) = delete;
  CXTPHookManager& operator=(const CXTPHookManager&) = delete;

  // A client is listed once per window.
  void SetHook(HWND hWnd, CXTPHookManagerHookAble* pHook);
  void RemoveHook(HWND hWnd, CXTPHookManagerHookAble* pHook);
  // From every hooked window (a client being destroyed calls this).
  void RemoveAll(CXTPHookManagerHookAble* pHook);

  // The previous window procedure of the window the current message went to,
  // with that message (its own or the given parameters); 0 without a sink.
  LRESULT CallPreviousWndProc();
  LRESULT CallPreviousWndProc(WPARAM wParam, LPARAM lParam);
  LRESULT Default() { return CallPreviousWndProc(); }
  LRESULT Default(WPARAM wParam, LPARAM lParam) { return CallPreviousWndProc(wParam, lParam); }

  CHookSink* Lookup(HWND hWnd) const;
  int GetSinkCount() const { return int(m_mapHooks.GetCount()); }

  static LRESULT CALLBACK HookWndProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);

 protected:
  friend class CHookSink;
  static LRESULT DispatchHook(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
  void RemoveWindow(HWND hWnd);
  void RemoveAllSinks();

  CMap<HWND, HWND, CHookSink*, CHookSink*> m_mapHooks;
};

// Built on first use; destroyed at unload; never null.
CXTPHookManager* XTPHookManager();
