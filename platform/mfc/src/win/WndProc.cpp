// The framework's window procedure: current-message record, exception
// barrier, WindowProc -> OnWndMsg -> table or DefWindowProc.
#include <atomic>
#include <exception>

#include "WinState.h"

using zel::mfc::detail::GetWinThreadState;
using zel::mfc::detail::WinThreadState;

namespace {

// What the barrier reports for a C++ exception that is not a framework one.
class CForeignException : public CException {
 public:
  // The object lives on the stack of HandleCurrentException, so CException gets FALSE: Delete()
  // must not free it. A what() of "bad allocation" gives "An unexpected error occurred: bad
  // allocation."; a null or empty one drops the colon and gives "An unexpected error occurred."
  explicit CForeignException(const char* pszWhat) : CException(FALSE) {
    m_strMessage = L"An unexpected error occurred";
    if (pszWhat != nullptr && *pszWhat != '\0') {
      m_strMessage += L": ";
      m_strMessage += CString(pszWhat);
    }
    m_strMessage += L".";
  }
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const override {
    // Cleared before the buffer check, so the caller gets a defined context even when the result
    // is FALSE.
    if (pnHelpContext != nullptr) *pnHelpContext = 0;
    if (lpszError == nullptr || nMaxError == 0) return FALSE;
    // nMaxError counts the terminator: with 10, nine characters are copied and the text is cut
    // there.
    lstrcpynW(lpszError, m_strMessage, static_cast<int>(nMaxError));
    return TRUE;
  }

 private:
  CString m_strMessage;
};

// A null pointer is a valid setting: exceptions are then swallowed without a report and
// ReportWndProcException picks the result itself.
zel::mfc::WndProcExceptionFn g_pfnWndProcException = &zel::mfc::DefaultWndProcException;

LRESULT ReportWndProcException(CException* pException, const MSG& msg) {
  // The hook runs inside the barrier too: nothing it throws may escape.
  try {
    // Read once, so the pointer tested is the pointer called even if the hook replaces itself.
    zel::mfc::WndProcExceptionFn pfn = g_pfnWndProcException;
    return pfn ? pfn(pException, &msg) : (msg.message == WM_CREATE ? -1 : 0);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  // Reached when the hook itself threw. -1 makes a WM_CREATE fail; other messages count as
  // processed.
  return msg.message == WM_CREATE ? -1 : 0;
}

// A WM_NCDESTROY that did not reach CWnd::OnNcDestroy (a WindowProc override
// swallowed it) still detaches the object, so the map keeps no dead handle.
void FinishNcDestroy(CWnd* pWnd, HWND hWnd) {
  // pWnd is compared, not dereferenced, until the map confirms it: after a normal OnNcDestroy the
  // object may already have been deleted by its PostNcDestroy.
  if (zel::mfc::detail::LookupPermanent(hWnd) != pWnd) return;  // done (or deleted)
  WNDPROC* ppfnSuper = CWndAccess::SuperAddr(pWnd);
  // The old procedure goes back only while AfxWndProc is still the installed one. If someone
  // subclassed the window after us, writing here would cut their procedure out of the chain.
  if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC)) == &AfxWndProc &&
      *ppfnSuper != nullptr)
    ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*ppfnSuper));
  *ppfnSuper = nullptr;
  // Comes before Detach so that the revoke function sees the object with its handle still
  // attached.
  zel::mfc::detail::RevokeDropTargetOf(pWnd);
  pWnd->Detach();
  // Must stay last: an override commonly deletes the object, so pWnd may not be touched
  // afterwards.
  pWnd->PostNcDestroy();
}

}  // namespace

namespace zel::mfc::detail {

// Call this only from inside a catch handler: the bare throw below raises the active exception
// again to sort it by type, and with none active it would end the process. AfxCallWndProc and the
// worker thread entry both share this path. The result is what the window procedure returns for
// msg.
LRESULT HandleCurrentException(const MSG& msg) {
  // Making the report can fail as well (no memory): then it is dropped.
  try {
    try {
      throw;
    } catch (CException* e) {
      zel::mfc::ExceptionLink link;  // deletes e however this ends
      link.m_pException = e;
      return ReportWndProcException(e, msg);
    } catch (const std::exception& e) {
      // The report exists only during this call, so a hook may not keep its pointer. The
      // framework's own exceptions are thrown as pointers and have already been taken by the
      // clause above.
      CForeignException report(e.what());
      return ReportWndProcException(&report, msg);
    } catch (...) {
      CForeignException report(nullptr);
      return ReportWndProcException(&report, msg);
    }
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return msg.message == WM_CREATE ? -1 : 0;
}

}  // namespace zel::mfc::detail

namespace {
// Atomic because it is set on one thread and read by whichever thread is destroying a window.
std::atomic<zel::mfc::DropTargetRevokeFn> g_pfnRevokeDropTarget{nullptr};
}  // namespace

namespace zel::mfc::detail {

void RevokeDropTargetOf(CWnd* pWnd) {
  if (pWnd->m_pDropTarget == nullptr) return;
  if (DropTargetRevokeFn pfn = g_pfnRevokeDropTarget.load()) pfn(pWnd);
  // Cleared even when no revoke function is set, so a second call for the same window does
  // nothing.
  pWnd->m_pDropTarget = nullptr;
}

}  // namespace zel::mfc::detail

namespace zel::mfc {

void SetDropTargetRevokeFn(DropTargetRevokeFn pfn) { g_pfnRevokeDropTarget.store(pfn); }

// Hands back the previous hook so that a caller can chain to it or restore it later.
WndProcExceptionFn SetWndProcExceptionFn(WndProcExceptionFn pfn) {
  WndProcExceptionFn pfnOld = g_pfnWndProcException;
  g_pfnWndProcException = pfn;
  return pfnOld;
}

// A CUserException is how code abandons an operation after the user has already been told, so it
// gets no second message box. The return value is the message's result: -1 for WM_CREATE,
// otherwise 0.
LRESULT DefaultWndProcException(CException* pException, const MSG* pMsg) {
  if (pException != nullptr && !pException->IsKindOf(RUNTIME_CLASS(CUserException)))
    pException->ReportError(MB_ICONEXCLAMATION | MB_OK);
  if (pMsg == nullptr) return 0;
  if (pMsg->message == WM_CREATE) return -1;  // the creation fails
  if (pMsg->message == WM_PAINT) ::ValidateRect(pMsg->hwnd, nullptr);  // or it repaints forever
  return 0;
}

}  // namespace zel::mfc

LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  WinThreadState* pState;
  try {
    // Fetched outside the main barrier because that barrier needs the state to describe the
    // message. If it cannot be had, the message gets the system default and the object does not
    // see it.
    pState = GetWinThreadState();
  } catch (CException* e) {
    e->Delete();
    return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
  } catch (...) {
    return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
  }
  zel::mfc::FrameworkCallScope scope;
  // Handlers send messages, which re-enter this function on the same thread. If a WM_SIZE handler
  // sets a window text, the inner WM_SETTEXT overwrites the record; putting the copy back lets
  // Default() in the outer handler still resend WM_SIZE.
  const MSG oldState = pState->lastSentMsg;
  pState->lastSentMsg.hwnd = hWnd;
  pState->lastSentMsg.message = nMsg;
  pState->lastSentMsg.wParam = wParam;
  pState->lastSentMsg.lParam = lParam;

  LRESULT lResult = 0;
  try {
    lResult = pWnd->WindowProc(nMsg, wParam, lParam);
    if (nMsg == WM_NCDESTROY) FinishNcDestroy(pWnd, hWnd);
  } catch (...) {
    // Nested calls have restored the record by now, so it describes the message that failed here,
    // not an inner one.
    lResult = zel::mfc::detail::HandleCurrentException(pState->lastSentMsg);
  }
  pState->lastSentMsg = oldState;
  return lResult;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  // Answered before the lookup, so even a window without an object tells that this procedure runs
  // it.
  if (nMsg == WM_QUERYAFXWNDPROC) return 1;
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  // A window of a framework class that no object owns gets the defaults.
  if (pWnd == nullptr || pWnd->m_hWnd != hWnd) return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
  return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

WNDPROC AfxGetAfxWndProc() { return &AfxWndProc; }

// Points into the thread's live record: the contents change with the next message, so copy what
// must last.
MSG* AfxGetCurrentMessage() { return &GetWinThreadState()->lastSentMsg; }

const MSG* CWnd::GetCurrentMessage() {
  MSG* pMsg = &GetWinThreadState()->lastSentMsg;
  // AfxCallWndProc records just the handle, message and parameters; time and position are filled
  // in on request.
  pMsg->time = static_cast<DWORD>(::GetMessageTime());
  DWORD dwPos = ::GetMessagePos();
  // The cast to short keeps the sign: on a monitor left of the primary one 0xFFF6 becomes -10
  // instead of 65526.
  pMsg->pt.x = static_cast<short>(LOWORD(dwPos));
  pMsg->pt.y = static_cast<short>(HIWORD(dwPos));
  return pMsg;
}

// Resends the parameters as they arrived, so changes a handler made to its own arguments have no
// effect here.
LRESULT CWnd::Default() {
  const MSG* pMsg = &GetWinThreadState()->lastSentMsg;
  return DefWindowProc(pMsg->message, pMsg->wParam, pMsg->lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Set for a window that had another procedure before the framework's, such as a system control;
  // it must be reached through CallWindowProcW or the control loses its behaviour.
  WNDPROC pfnSuper = *GetSuperWndProcAddr();
  if (pfnSuper != nullptr) return ::CallWindowProcW(pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

WNDPROC* CWnd::GetSuperWndProcAddr() { return &m_pfnSuper; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT lResult = 0;
  if (!OnWndMsg(message, wParam, lParam, &lResult)) lResult = DefWindowProc(message, wParam, lParam);
  return lResult;
}

namespace {

// The child control a notification of this message comes from, or null.
HWND NotifyingChild(HWND hWndParent, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
      // Zero for menu and accelerator commands and for the window's own scroll bars, which
      // therefore have no child to ask.
      return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
      return lParam ? reinterpret_cast<NMHDR*>(lParam)->hwndFrom : nullptr;
    case WM_DRAWITEM: {
      auto* p = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
      // For a menu item hwndItem holds a menu handle, not a window.
      return p && p->CtlType != ODT_MENU ? p->hwndItem : nullptr;
    }
    case WM_MEASUREITEM: {
      // No handle in the structure; a combo box asks while it is being made.
      auto* p = reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam);
      if (p == nullptr || p->CtlType == ODT_MENU) return nullptr;
      CWnd* pParent = CWnd::FromHandlePermanent(hWndParent);
      if (pParent != nullptr) {
        if (CWnd* pChild = pParent->GetDescendantWindow(static_cast<int>(p->CtlID), TRUE))
          return pChild->m_hWnd;
      } else if (HWND hWndChild = ::GetDlgItem(hWndParent, static_cast<int>(p->CtlID))) {
        return hWndChild;
      }
      // Not among the children yet: the control this thread is making (the
      // system may not even answer its id yet, so CreateEx's arguments tell).
      const WinThreadState::Creating& creating = GetWinThreadState()->creating;
      if (creating.pWnd != nullptr && creating.hWndParent == hWndParent && creating.nID == p->CtlID)
        return creating.pWnd->m_hWnd;
      return nullptr;
    }
    case WM_COMPAREITEM: {
      auto* p = reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam);
      return p ? p->hwndItem : nullptr;
    }
    case WM_DELETEITEM: {
      auto* p = reinterpret_cast<LPDELETEITEMSTRUCT>(lParam);
      return p ? p->hwndItem : nullptr;
    }
    case WM_PARENTNOTIFY:
      // Other events, such as mouse clicks, carry coordinates in lParam, which must not be taken
      // for a handle.
      return LOWORD(wParam) == WM_CREATE || LOWORD(wParam) == WM_DESTROY
                 ? reinterpret_cast<HWND>(lParam)
                 : nullptr;
    default:
      if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        return reinterpret_cast<HWND>(lParam);
      return nullptr;
  }
}

}  // namespace

// TRUE means handled, with the result in *pResult; FALSE makes WindowProc call DefWindowProc. The
// order is the sending child, then OnCommand or OnNotify, then the message maps.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT lResult = 0;

  // Notifications go to the control that sent them first.
  if (HWND hWndChild = NotifyingChild(m_hWnd, message, wParam, lParam)) {
    CWnd* pChild = FromHandlePermanent(hWndChild);
    if (pChild != nullptr && pChild != this &&
        pChild->OnChildNotify(message, wParam, lParam, &lResult)) {
      if (pResult != nullptr) *pResult = lResult;
      return TRUE;
    }
  }

  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    if (pResult != nullptr) *pResult = 1;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (pNMHDR == nullptr || !OnNotify(wParam, lParam, &lResult)) return FALSE;
    if (pResult != nullptr) *pResult = lResult;
    return TRUE;
  }

  const bool bCtlColor = message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
  AFX_CTLCOLOR ctl;
  // Goes from the most derived class to its bases, so the first map with an entry wins and hides
  // those behind it.
  for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != nullptr;
       pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
    zel::mfc::MsgCall call;
    call.nMessage = message;
    call.wParam = wParam;
    call.lParam = lParam;
    // The exact message is tried first, so an entry for WM_CTLCOLOREDIT beats a WM_CTLCOLOR entry
    // of the same map.
    const AFX_MSGMAP_ENTRY* pEntry = zel::mfc::FindMessageEntry(pMap->lpEntries, message);
    if (pEntry == nullptr && bCtlColor) {
      // All WM_CTLCOLOR* share the WM_CTLCOLOR entry.
      pEntry = zel::mfc::FindMessageEntry(pMap->lpEntries, WM_CTLCOLOR);
      if (pEntry != nullptr) {
        ctl.hWnd = reinterpret_cast<HWND>(lParam);
        ctl.hDC = reinterpret_cast<HDC>(wParam);
        // The messages are consecutive, in the order of the CTLCOLOR_* types: WM_CTLCOLORSTATIC is
        // 0x138, less 0x132 gives 6, CTLCOLOR_STATIC.
        ctl.nCtlType = message - WM_CTLCOLORMSGBOX;
        call.wParam = 0;
        call.lParam = reinterpret_cast<LPARAM>(&ctl);
      }
    }
    if (pEntry == nullptr) continue;
    // A handler that declines ends the search: base maps are not tried and the default processing
    // follows.
    if (!pEntry->pfn(this, call)) return FALSE;
    if (pResult != nullptr) *pResult = call.lResult;
    return TRUE;
  }
  return FALSE;
}

// Offers the message to each permanent window from its target upwards; the first TRUE ends the
// walk. hWndStop is asked too, as the test comes after the call. If it is not on the way up, the
// walk runs to the top.
BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
  for (HWND hWnd = pMsg->hwnd; hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (pWnd != nullptr && pWnd->PreTranslateMessage(pMsg)) return TRUE;
    if (hWnd == hWndStop) break;
  }
  return FALSE;
}
