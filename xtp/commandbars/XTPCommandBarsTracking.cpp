// Popup menus shown modally, their message loop, and the keyboard cues and
// tips as bars enter and leave tracking.
#include <windows.h>

#include <commctrl.h>

#include "mfc/win/FrameworkMessages.h"
#include "mfc/win/Module.h"
#include "mfc/win/Thread.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/common/XTPLibraryLoop.h"

namespace {

// Runs popup menus as modal calls on top of the normal message flow. TrackPopupMenu and
// ShowToolBarsContextMenu each prepare a popup, open it and hand it to PumpMessage, which
// dispatches messages until the popup leaves tracking mode. Both keep a reference on the popup
// until that loop has returned. OnTrackingModeChanged works on the other side of the loop, putting
// cues, keyboard tips and tooltips right whenever a bar starts or stops tracking.
constexpr UINT kToolBarsContextMenuMessage = 0x285C;
constexpr int kToolBarsListId = 0xE800;
constexpr DWORD kRightAlignedStyles = WS_EX_LAYOUTRTL | WS_EX_RIGHT;  // 0x401000

}  // namespace

int CXTPCommandBars::TrackPopupMenu(CXTPPopupBar* pPopup, UINT nFlags, int x, int y, CWnd* pWnd,
                                    LPCRECT rcExclude, CWnd* pWndOwner) {
  if (!pPopup) return 0;
  // The popup may be released by what runs while it tracks.
  pPopup->InternalAddRef();

  const MSG* pCurrent = CWnd::GetCurrentMessage();
  CXTPCommandBars* pCommandBars = pPopup->GetCommandBars();
  // An lParam of -1 marks a context menu asked for from the keyboard, so the cues are turned on
  // before the menu appears.
  if (pCurrent && pCurrent->message == WM_CONTEXTMENU && pCurrent->lParam == -1 && pCommandBars)
    pCommandBars->SetKeyboardCuesShown(TRUE);

  if (!pWnd) pWnd = pPopup->GetSite();
  pPopup->m_pSite = pWnd;
  pPopup->m_pOwner = pWndOwner;
  if (pWnd && pWnd->GetSafeHwnd() &&
      (::GetWindowLongW(pWnd->GetSafeHwnd(), GWL_EXSTYLE) & kRightAlignedStyles))
    nFlags |= TPM_RIGHTALIGN;

  // Without TPM_RETURNCMD the result is 1 for a menu that was shown. With it the result starts at
  // 0, meaning nothing chosen, and the popup is given its address to report a command. A popup
  // that fails to open gives 0 either way.
  int nResult = 1;
  if (nFlags & TPM_RETURNCMD) nResult = 0;
  pPopup->m_pReturnCmd = (nFlags & TPM_RETURNCMD) ? &nResult : nullptr;

  pPopup->m_bRightButtonTracking = (nFlags & TPM_RIGHTBUTTON) != 0;
  pPopup->m_bNoNotify = (nFlags & TPM_NONOTIFY) != 0;
  const BOOL bRecurse = (nFlags & TPM_RECURSE) != 0;
  pPopup->m_bRecursePopup = bRecurse;
  // TPM_RIGHTALIGN alone gives xtpPopupLeft | xtpPopupFlip; with TPM_BOTTOMALIGN it gives
  // xtpPopupLeft | xtpPopupUp. A right-to-left or right-aligned site has had TPM_RIGHTALIGN added
  // above.
  pPopup->m_popupFlags = ((nFlags & TPM_RIGHTALIGN) ? xtpPopupLeft : 0) |
                         ((nFlags & TPM_BOTTOMALIGN) ? xtpPopupUp : xtpPopupFlip);

  CXTPMouseManager* pMouse = XTPMouseManager();
  // A normal menu ends whatever is being tracked. A recursive one opens over a running menu, so
  // only unlocked bars close and the lock is held until the loop ends.
  if (!bRecurse) {
    pMouse->SendTrackLost();
    ::ReleaseCapture();
  } else {
    pMouse->CloseUnlockedBars();
    pMouse->LockTrackRecurse(TRUE);
  }

  pMouse->m_bModalPopup = TRUE;
  pPopup->m_ptPopup = CPoint(x, y);
  if (rcExclude) pPopup->m_rcExclude = *rcExclude;

  if (!pPopup->Popup(nullptr, FALSE)) {
    nResult = 0;
  } else {
    PumpMessage(pPopup);
  }
  // Pairs with the lock above and is reached on failure too, since both outcomes of Popup come
  // through here.
  if (bRecurse) pMouse->LockTrackRecurse(FALSE);

  // The result lives on this stack frame.
  pPopup->m_pReturnCmd = nullptr;
  pPopup->InternalRelease();
  return nResult;
}

void CXTPCommandBars::PumpMessage(CXTPCommandBar* pPopup) {
  CXTPMouseManager* pMouse = XTPMouseManager();
  CWinThread* pThread = AfxGetThread();
  CXTPLibraryLoopScope libraryLoop;
  while (pPopup->IsTrackingMode()) {
    MSG msg;
    // Looking without removing lets the loop decide on a message while it is still in the queue.
    // With nothing waiting, the thread sleeps until something arrives.
    if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      ::WaitMessage();
      continue;
    }
    // The click outside stays in the queue for the window under the cursor.
    if (XTPIsMenuButtonDown(msg.message) && pMouse->IsClickOutside(pPopup, msg.message)) {
      pPopup->SetTrackingMode(FALSE, TRUE, FALSE);
      break;
    }
    if (!::GetMessageW(&msg, nullptr, 0, 0)) {
      // The application asked to quit: the menu ends, and the quit goes on
      // to the loops below it.
      pPopup->SetTrackingMode(FALSE, TRUE, FALSE);
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    // GetMessageW also delivers messages sent from other threads, and these can end the tracking.
    // The message just taken then belongs to the outer loop, so it is posted back, to its window
    // or, lacking one, to the thread.
    if (!pPopup->IsTrackingMode()) {
      if (msg.hwnd)
        ::PostMessageW(msg.hwnd, msg.message, msg.wParam, msg.lParam);
      else
        ::PostThreadMessageW(::GetCurrentThreadId(), msg.message, msg.wParam, msg.lParam);
      break;
    }
    // The framework's idle prompt is discarded, as this loop does no idle work.
    if (msg.message == WM_KICKIDLE) continue;
    if (pThread && pThread->PreTranslateMessage(&msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

void CXTPCommandBars::SetKeyboardCuesShown(BOOL bShow) {
  // Customize mode overrides the caller: a request to hide the cues is turned into one to show
  // them.
  if (m_bCustomizeMode) bShow = TRUE;
  if (!m_bUseKeyboardCues || m_bKeyboardCuesVisible == bShow) return;
  m_bKeyboardCuesVisible = bShow;
  RedrawCommandBars();
}

void CXTPCommandBars::OnTrackingModeChanged(CXTPCommandBar* /*pCommandBar*/, int bMode) {
  CXTPMouseManager* pMouse = GetMouseManager();
  // Cues are reset only after the last tracked bar has gone, so moving between menus leaves them
  // alone. Outside customize mode they are hidden, inside it they are shown, and the bars are
  // redrawn only if that is a change.
  if (!bMode && m_bUseKeyboardCues && pMouse->GetTrackedCount() == 0 &&
      m_bKeyboardCuesVisible != m_bCustomizeMode) {
    m_bKeyboardCuesVisible = m_bCustomizeMode;
    RedrawCommandBars();
  }
  if (m_nKeyboardTipsLevel > 0 && m_pOptions->bShowKeyboardTips) {
    HideKeyboardTips();
    if (CXTPCommandBar* pTop = pMouse->GetTopTracked()) {
      // The old tips belong to the previous top bar. New ones are requested by a posted timer
      // message, so they are made after the current mode change has finished.
      if (pTop->m_bKeyboardSelect && pTop->GetSafeHwnd())
        ::PostMessageW(pTop->GetSafeHwnd(), WM_TIMER, XTP_TID_SHOWKEYBOARDTIPS, 0);
    }
  }
  CWnd* pTip = m_pToolTipContext ? m_pToolTipContext->GetToolTip() : nullptr;
  if (pTip && pTip->GetSafeHwnd()) ::SendMessageW(pTip->GetSafeHwnd(), TTM_ACTIVATE, FALSE, 0);
}

// The caller receives the new popup's reference and must release it.
CXTPPopupBar* CXTPCommandBars::CreateToolBarsPopup() {
  auto* pPopup = static_cast<CXTPPopupBar*>(RUNTIME_CLASS(CXTPPopupBar)->CreateObject());
  pPopup->SetCommandBars(this);
  pPopup->GetControls()->Add(xtpControlButton, kToolBarsListId);
  return pPopup;
}

void CXTPCommandBars::ShowToolBarsContextMenu(CXTPCommandBar* pCommandBar, int x, int y) {
  if (m_bCustomizeMode) return;
  CXTPPopupBar* pPopup = CreateToolBarsPopup();
  if (m_pFrame && m_pFrame->GetSafeHwnd())
    ::SendMessageW(m_pFrame->GetSafeHwnd(), kToolBarsContextMenuMessage,
                   reinterpret_cast<WPARAM>(pCommandBar), reinterpret_cast<LPARAM>(pPopup));
  // The message was sent, not posted, so the frame has already had its chance to alter the popup.
  // If it leaves no controls, no menu is shown.
  if (pPopup->GetControls()->GetCount() > 0) {
    pPopup->m_bRightToLeft = (m_pFrame && m_pFrame->GetSafeHwnd() &&
                              (m_pFrame->GetExStyle() & WS_EX_LAYOUTRTL))
                                 ? TRUE
                                 : m_bRightToLeft;
    ClosePopups();
    if (pPopup->PopupAt(x, y)) PumpMessage(pPopup);
  }
  pPopup->InternalRelease();
}
