// What a control does with input: hovering, the press loop of a toolbar
// button, execution and the notifications to its site.
#include "mfc/win/CmdTarget.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPMenuSoundPlayer.h"
#include "xtp/common/XTPLibraryLoop.h"

namespace {

constexpr int kMenuCommandSound = 1;

// The bar's open popup closes; its index is cleared before the control hears.
void ControlCloseOpenPopup(CXTPCommandBar* pBar) {
  // An index of -1 means that no popup is open on the bar.
  if (!pBar || pBar->m_nPopuped == -1) return;
  CXTPControl* pOpen = pBar->GetControl(pBar->m_nPopuped);
  pBar->m_nPopuped = -1;
  if (pOpen) pOpen->OnSetPopup(FALSE);
}

// Closes the open popups of the top bar's tracking.
void ControlClosePopups(CXTPCommandBar* pTopBar, CXTPCommandBars* pCommandBars) {
  if (pTopBar && pTopBar->m_bRecursePopup)
    pTopBar->OnTrackLost();
  else if (pCommandBars)
    pCommandBars->ClosePopups();
  else
    XTPMouseManager()->SendTrackLost();
}

}  // namespace

BOOL CXTPControl::IsCursorOver() const {
  HWND hWnd = m_pParent ? m_pParent->GetSafeHwnd() : nullptr;
  if (!hWnd) return FALSE;
  POINT pt;
  ::GetCursorPos(&pt);
  ::ScreenToClient(hWnd, &pt);
  // The control's rectangle is in the client coordinates of its bar, hence the conversion from
  // screen coordinates above.
  return m_rcControl.PtInRect(pt);
}

void CXTPControl::OnLButtonDown(CPoint point) {
  // A fixed control ignores presses in customize mode; a movable one passes them on with the
  // point, which OnCustomizePress needs.
  if (IsCustomizeMode() && !IsMovable()) return;
  OnClick(FALSE, point);
}

void CXTPControl::OnMouseHover() {
  if (!m_pParent) return;
  ControlCloseOpenPopup(m_pParent);
  // On a bar that is not itself a popup, hovering here also ends the popup tracking mode, since
  // the popup that belonged to it has just been closed.
  if (m_pParent->m_bTracking == xtpTrackingPopup && m_pParent->GetPosition() != xtpBarPopup)
    m_pParent->SetTrackingMode(FALSE, TRUE, FALSE);
}

BOOL CXTPControl::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // This pair of code and id is taken as a request to repaint the control. It counts as handled
  // even when the control is hidden, so it does not go on to the base class.
  if (nCode == static_cast<int>(CN_EVENT) && nID == 1) {
    if (m_pParent && IsVisible()) m_pParent->Redraw(&m_rcControl, FALSE);
    return TRUE;
  }
  return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// --- Notifications ---------------------------------------------------------------------

LRESULT CXTPControl::NotifySite(CWnd* pSite, UINT nCode, NMXTPCONTROL* pNM) {
  if (!pSite) {
    if (!m_pParent) return 0;
    pSite = m_pParent->GetOwnerSite();
    if (!pSite) return 0;
  }
  pNM->hdr.hwndFrom = nullptr;
  pNM->hdr.idFrom = static_cast<UINT_PTR>(m_nId);
  pNM->hdr.code = nCode;
  pNM->pControl = this;
  LRESULT lResult = ::SendMessageW(pSite->GetSafeHwnd(), XTPWM_CONTROLNOTIFY,
                                   static_cast<WPARAM>(m_nId), reinterpret_cast<LPARAM>(pNM));
  // A nonzero answer is final. The handler may also have taken the control off its bar, and then
  // the routing is skipped.
  if (lResult != 0 || !m_pParent) return lResult;
  LRESULT lRouted = 0;
  AFX_NOTIFY notify = {&lRouted, &pNM->hdr};
  // Code and WM_NOTIFY are packed into one int the way MFC does it, so that ON_NOTIFY entries in
  // the site's message map match.
  if (pSite->OnCmdMsg(static_cast<UINT>(m_nId), static_cast<int>(MAKELONG(nCode, WM_NOTIFY)),
                      &notify, nullptr))
    return lRouted;
  return 0;
}

LRESULT CXTPControl::NotifySite(UINT nCode, NMXTPCONTROL* pNM) {
  if (!m_pParent) return 0;
  return NotifySite(m_pParent->GetOwnerSite(), nCode, pNM);
}

// --- Execution ------------------------------------------------------------------------------

void CXTPControl::OnExecute() {
  XTPMenuSoundPlayer()->Play(kMenuCommandSound);
  // In a popup the pressed state drops at once; elsewhere the value 2 keeps the button looking
  // pressed while its command runs.
  m_bPressed = m_pParent && m_pParent->GetPosition() == xtpBarPopup ? 0 : 2;

  CXTPCommandBar* pTopBar = m_pParent ? m_pParent->GetRootParent() : nullptr;
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (pCommandBars && m_nId != 0) {
    pCommandBars->SetCommandUsed(static_cast<UINT>(m_nId));
    // The menu's opener counts as used too, so that its menu stays shown.
    auto* pPopupBar = dynamic_cast<CXTPPopupBar*>(m_pParent);
    if (pPopupBar && pPopupBar->m_pControlPopup && pPopupBar->m_pControlPopup->GetID() != 0)
      pCommandBars->SetCommandUsed(static_cast<UINT>(pPopupBar->m_pControlPopup->GetID()));
  }

  // Whoever started this menu waits for the chosen id: it is stored there, and neither the
  // notification nor WM_COMMAND is sent.
  if (pTopBar && pTopBar->m_pReturnCmd) {
    ControlClosePopups(pTopBar, pCommandBars);
    *pTopBar->m_pReturnCmd = m_nId;
    return;
  }

  // A command handler may remove this control from its bar; the extra reference keeps the object
  // alive until the last line, and m_pParent is tested again after the command.
  InternalAddRef();
  if (m_bCloseSubMenuOnClick) ControlClosePopups(pTopBar, pCommandBars);
  if (m_nId != 0) {
    CWnd* pOwner = m_pParent ? m_pParent->GetOwnerSite() : nullptr;
    NMXTPCONTROL nm = {};
    // A handler that returns nonzero has dealt with the execution, and WM_COMMAND is then left
    // out.
    if (NotifySite(pOwner, CBN_XTP_EXECUTE, &nm) == 0 && pOwner && pOwner->GetSafeHwnd())
      ::SendMessageW(pOwner->GetSafeHwnd(), WM_COMMAND, static_cast<WPARAM>(m_nId), 0);
    // Skipped for an item that closed its menu and is no longer pressed. A toolbar button arrives
    // here with m_bPressed at 2 and gets released, updated and redrawn.
    if (!(m_bCloseSubMenuOnClick && !m_bPressed) && m_pParent) {
      m_bPressed = 0;
      m_pParent->OnIdleUpdateCmdUI(0, 0);
      RedrawParent(TRUE);
    }
  }
  InternalRelease();
}

// Runs its own message loop from the press until the button comes up, the capture is lost, the
// control leaves its bar or the program quits. The click counts if the control is still selected
// and the mouse was last seen inside rcActive; an empty rcActive stands for the whole control.
void CXTPControl::TrackButtonPress(CRect rcActive) {
  CXTPCommandBar* pParent = m_pParent;
  HWND hWnd = pParent ? pParent->GetSafeHwnd() : nullptr;
  if (!hWnd) return;
  if (rcActive.IsRectEmpty()) rcActive = m_rcControl;

  ControlCloseOpenPopup(pParent);
  pParent->SetSelected(m_nIndex, xtpSelectByMouse);
  m_bPressed = 1;
  RedrawParent(TRUE);
  // Messages dispatched in the loop and the commands themselves may drop the control; this
  // reference lasts to the end of the method.
  InternalAddRef();

  const BOOL bRepeat = m_nExecuteOnPressInterval > 0;
  ::SetCapture(hWnd);
  // Sends the command without OnExecute, so that repeating neither plays the sound, closes popups
  // nor changes the pressed state.
  auto executeOnce = [this, pParent]() {
    CWnd* pOwner = pParent->GetOwnerSite();
    NMXTPCONTROL nm = {};
    if (NotifySite(pOwner, CBN_XTP_EXECUTE, &nm) == 0 && pOwner && pOwner->GetSafeHwnd())
      ::SendMessageW(pOwner->GetSafeHwnd(), WM_COMMAND, static_cast<WPARAM>(m_nId), 0);
  };
  if (bRepeat) {
    ::SetTimer(hWnd, XTP_TID_CLICKTICK, static_cast<UINT>(m_nExecuteOnPressInterval), nullptr);
    // The first execution comes with the press, not with the first tick: an interval of 100 runs
    // the command at once and then about every 100 ms.
    executeOnce();
  }

  BOOL bMoved = FALSE;
  CPoint ptLast(0, 0);
  CXTPLibraryLoopScope libraryLoop;
  while (::GetCapture() == hWnd && m_pParent) {
    MSG msg;
    // GetMessage returns 0 for WM_QUIT, which is posted again so that the outer message loop ends
    // too.
    if (!::GetMessageW(&msg, nullptr, 0, 0)) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    // The release is not dispatched, so the bar's window does not handle it a second time.
    if (msg.message == WM_LBUTTONUP) break;
    if (msg.message == WM_TIMER && msg.wParam == XTP_TID_CLICKTICK && msg.hwnd == hWnd) {
      // Ticks pass without a command while the mouse is off the button; the timer keeps running,
      // so repeating resumes when it returns.
      if (m_bSelected) executeOnce();
      ::DispatchMessageW(&msg);
      continue;
    }
    if (msg.message == WM_MOUSEMOVE && msg.hwnd == hWnd) {
      bMoved = TRUE;
      // With the capture held the mouse may be left of or above the window. The cast to short
      // keeps the sign: 0xFFFB becomes -5 instead of 65531.
      ptLast = CPoint(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
      if (OnSetSelected(rcActive.PtInRect(ptLast))) RedrawParent(TRUE);
      continue;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }

  // Without a mouse move ptLast is still (0, 0) and says nothing, so the selection alone decides.
  const BOOL bClick = m_bSelected && (!bMoved || rcActive.PtInRect(ptLast));
  if (bRepeat) ::KillTimer(hWnd, XTP_TID_CLICKTICK);
  m_bPressed = bClick && !bRepeat && (!m_pParent || !m_pParent->IsPopupBar()) ? 2 : 0;
  // A handler may have given the capture to another window, which must keep it.
  if (::GetCapture() == hWnd) ::ReleaseCapture();

  if (!bRepeat && m_pParent) {
    if (m_pParent->m_nSelected == m_nIndex) m_pParent->SetSelected(-1, xtpSelectByMouse);
    m_bSelected = 0;
    m_pParent->m_nClickedControl = m_nIndex;
  }
  if (bClick) {
    if (!bRepeat) {
      OnExecute();
      // OnExecute leaves the value at 2 when it returns early for m_pReturnCmd or when the id is
      // 0, so it is cleared here.
      if (m_bPressed) {
        m_bPressed = 0;
        RedrawParent(TRUE);
      }
    } else if (m_pParent && m_pParent->GetType() == xtpBarTypePopup && m_bCloseSubMenuOnClick) {
      // In a popup that closes on a click, the release runs OnExecute, which closes it and sends
      // the command once more.
      m_bPressed = 0;
      OnExecute();
    }
  } else {
    RedrawParent(TRUE);
  }
  InternalRelease();
}

// --- Buttons ------------------------------------------------------------------------------

void CXTPControlButton::OnClick(BOOL bKeyboard, CPoint pt) {
  if (!GetEnabled()) return;
  if (IsCustomizeMode()) {
    if (m_pParent) {
      m_pParent->SetOpenPopup(-1, FALSE);
      m_pParent->SetSelected(-1, xtpSelectByMouse);
    }
    OnCustomizePress(pt);
    return;
  }
  // A key press has no button release to wait for, so the press loop is left out.
  if (bKeyboard) {
    OnExecute();
    return;
  }
  // Popup items execute in OnLButtonUp, so the mouse can go down on one item and up on another.
  // Items that repeat need the press loop even there.
  if (m_pParent && m_pParent->GetType() == xtpBarTypePopup && m_nExecuteOnPressInterval < 1) return;
  TrackButtonPress();
}

void CXTPControlButton::OnLButtonUp(CPoint /*point*/) {
  if (!m_pParent || !GetEnabled()) return;
  if (m_pParent->GetType() == xtpBarTypePopup || m_pParent->GetPosition() == xtpBarPopup)
    OnExecute();
}
