// The thread's keyboard while a command bar or control tracks it: thread
// keyboard and call-window-procedure hooks that offer every key-down to the
// hooked clients, newest first, before the focus window sees it.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/core/ThreadLocal.h"
#include "xtp/common/XTPHookManager.h"

class CXTPKeyboardManager : public CNoTrackObject {
 public:
  CXTPKeyboardManager() = default;
  ~CXTPKeyboardManager() override;
  CXTPKeyboardManager(const CXTPKeyboardManager&) = delete;
  CXTPKeyboardManager& operator=(const CXTPKeyboardManager&) = delete;

  // Installs the hooks on the first client; a client is listed once.
  void HookKeyboard(CXTPHookManagerHookAble* pHook);
  // The hooks go with the last client.
  void UnhookKeyboard(CXTPHookManagerHookAble* pHook);
  BOOL IsKeyboardHooked() const { return m_hHookKeyboard != nullptr; }
  int GetClientCount() const { return static_cast<int>(m_lstHooks.GetCount()); }

  // TRUE: the key is swallowed. The first client that answers decides (2
  // lets the key through); without an answer the key is swallowed.
  BOOL ProcessKeyboardHooks(UINT nMessage, WPARAM wParam, LPARAM lParam);

  static LRESULT CALLBACK KeyboardProc(int nCode, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK CallWndProc(int nCode, WPARAM wParam, LPARAM lParam);

 private:
  void Unhook();

  HHOOK m_hHookKeyboard = nullptr;
  HHOOK m_hHookCallWndProc = nullptr;
  CList<CXTPHookManagerHookAble*, CXTPHookManagerHookAble*> m_lstHooks;
};

// The calling thread's keyboard manager, made on first use.
CXTPKeyboardManager* XTPKeyboardManager();
CXTPKeyboardManager* XTPKeyboardManagerIfAny();
// Destroys every thread's keyboard manager and frees the slot (at unload).
void XTPFreeKeyboardManagerSlot();
