/*
 * Hooks the calling thread's keyboard and sent messages, and offers key presses to registered
 * clients, the latest first. HookKeyboard installs what is missing and UnhookKeyboard lifts both
 * hooks with the last client. KeyboardProc filters the keys and lets ProcessKeyboardHooks decide
 * whether one is swallowed. A lone Alt press and the loss of activation are reported to the mouse
 * manager instead.
 */
#include "xtp/commandbars/XTPKeyboardManager.h"

#include "mfc/win/Module.h"
#include "xtp/commandbars/XTPMouseManager.h"

namespace {

// Flag bits in the lParam of a keyboard hook: 31 is set on release, 29 while Alt is down and 30 if
// the key was down before.
constexpr LPARAM kKeyUpTransition = 0x80000000;
constexpr LPARAM kKeyAltDown = 0x20000000;
constexpr LPARAM kKeyRepeated = 0x40000000;

HINSTANCE KeyboardHookModule() {
  HINSTANCE hInstance = AfxGetInstanceHandle();
  return hInstance ? hInstance : ::GetModuleHandleW(nullptr);
}

}  // namespace

CXTPKeyboardManager::~CXTPKeyboardManager() {
  Unhook();
  m_lstHooks.RemoveAll();
}

void CXTPKeyboardManager::Unhook() {
  if (m_hHookKeyboard) ::UnhookWindowsHookEx(m_hHookKeyboard);
  if (m_hHookCallWndProc) ::UnhookWindowsHookEx(m_hHookCallWndProc);
  m_hHookKeyboard = m_hHookCallWndProc = nullptr;
}

void CXTPKeyboardManager::HookKeyboard(CXTPHookManagerHookAble* pHook) {
  const DWORD dwThread = ::GetCurrentThreadId();
  if (!m_hHookKeyboard)
    m_hHookKeyboard = ::SetWindowsHookExW(WH_KEYBOARD, KeyboardProc, KeyboardHookModule(), dwThread);
  if (!m_hHookCallWndProc)
    m_hHookCallWndProc =
        ::SetWindowsHookExW(WH_CALLWNDPROC, CallWndProc, KeyboardHookModule(), dwThread);
  // A client is listed once however often it hooks, so a single UnhookKeyboard removes it.
  if (!m_lstHooks.Find(pHook)) m_lstHooks.AddTail(pHook);
}

void CXTPKeyboardManager::UnhookKeyboard(CXTPHookManagerHookAble* pHook) {
  if (POSITION pos = m_lstHooks.Find(pHook)) m_lstHooks.RemoveAt(pos);
  if (m_lstHooks.IsEmpty()) Unhook();
}

// A client answers 0 to pass the key on to the next one, 2 to stop the walk and let the key
// through, and any other value to swallow it. If all answer 0 the result is TRUE too, so
// KeyboardProc swallows the key.
BOOL CXTPKeyboardManager::ProcessKeyboardHooks(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  // A client may unhook itself (or others) while it answers: walk a copy.
  CArray<CXTPHookManagerHookAble*, CXTPHookManagerHookAble*> arrClients;
  for (POSITION pos = m_lstHooks.GetTailPosition(); pos;) arrClients.Add(m_lstHooks.GetPrev(pos));
  for (INT_PTR i = 0; i < arrClients.GetSize(); ++i) {
    // A client that was removed during the walk may no longer exist, so it is looked up before the
    // call.
    if (!m_lstHooks.Find(arrClients[i])) continue;
    WPARAM wKey = wParam;
    LPARAM lKeyData = lParam;
    LRESULT lResult = 0;
    int nAnswer = arrClients[i]->OnHookMessage(nullptr, nMessage, wKey, lKeyData, lResult);
    if (nAnswer != 0) return nAnswer != 2;
  }
  return TRUE;
}

LRESULT CALLBACK CXTPKeyboardManager::KeyboardProc(int nCode, WPARAM wParam, LPARAM lParam) {
  CXTPKeyboardManager* pManager = XTPKeyboardManagerIfAny();
  HHOOK hHook = pManager ? pManager->m_hHookKeyboard : nullptr;
  if (nCode != HC_ACTION || !pManager) return ::CallNextHookEx(hHook, nCode, wParam, lParam);
  try {
    if (!pManager->m_lstHooks.IsEmpty() && !(lParam & kKeyUpTransition)) {
      if (!(lParam & kKeyAltDown)) {
        if (pManager->ProcessKeyboardHooks(WM_KEYDOWN, wParam, lParam)) return 1;
      } else {
        CXTPMouseManager* pMouse = XTPMouseManagerIfAny();
        const BOOL bMouseLocked = pMouse && pMouse->IsMouseLocked();
        // The first press of Alt is swallowed and ends tracking; its repeats go on to the next
        // hook. While the mouse is locked, Alt is offered to the clients like other keys.
        if (wParam == VK_MENU && !bMouseLocked) {
          if (!(lParam & kKeyRepeated)) {
            if (pMouse) pMouse->SendTrackLost();
            return 1;
          }
        } else if (pManager->ProcessKeyboardHooks(WM_KEYDOWN, wParam, lParam)) {
          return 1;
        }
      }
    }
  } catch (...) {
    // Nothing may unwind into the system's hook chain.
  }
  return ::CallNextHookEx(hHook, nCode, wParam, lParam);
}

LRESULT CALLBACK CXTPKeyboardManager::CallWndProc(int nCode, WPARAM wParam, LPARAM lParam) {
  CXTPKeyboardManager* pManager = XTPKeyboardManagerIfAny();
  HHOOK hHook = pManager ? pManager->m_hHookCallWndProc : nullptr;
  try {
    const auto* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // A wParam of 0 means that the application is being deactivated.
    if (nCode == HC_ACTION && pMsg && pMsg->message == WM_ACTIVATEAPP && pMsg->wParam == 0) {
      if (CXTPMouseManager* pMouse = XTPMouseManagerIfAny()) pMouse->SendTrackLost();
    }
  } catch (...) {
  }
  return ::CallNextHookEx(hHook, nCode, wParam, lParam);
}
