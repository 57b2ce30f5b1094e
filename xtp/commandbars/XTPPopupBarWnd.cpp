// The popup bar's window: creating it, opening beside the control and
// ending the tracking.
#include <algorithm>

#include "mfc/win/BarLayout.h"
#include "mfc/win/CmdTarget.h"
#include "mfc/win/FrameworkMessages.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsSystem.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPMenuSoundPlayer.h"
#include "xtp/common/XTPShadowManager.h"
#include "xtp/common/XTPToolTipContext.h"

namespace {

constexpr wchar_t kPopupBarClass[] = L"XTPPopupBar";
// Sent to the owner site before the popup is measured, with the popup in LPARAM.
constexpr UINT kPopupOpening = 0x285B;
// Sent to the site once the window is destroyed, with the popup in LPARAM.
constexpr UINT kPopupTrackingEnded = 0x285D;
constexpr UINT_PTR kScrollDownTimer = 5001;
constexpr UINT_PTR kScrollUpTimer = 5002;
constexpr UINT kScrollInterval = 200;

// Registers the class once; the saved-bits style follows the options.
BOOL PopupBarRegisterClass() {
  WNDCLASSW wc = {};
  // The module the windows are made with: inside a library its own, not
  // the program's, or no popup opens there.
  HINSTANCE hInstance = AfxGetInstanceHandle();
  if (!hInstance) hInstance = ::GetModuleHandleW(nullptr);
  // A class found here may carry a different saved-bits style by now; Create adjusts that after
  // making the window.
  if (::GetClassInfoW(hInstance, kPopupBarClass, &wc)) return TRUE;
  wc.style = CS_DBLCLKS | CS_SAVEBITS;
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.hInstance = hInstance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = kPopupBarClass;
  return AfxRegisterClass(&wc);
}

// Whether the popup's top-level frame, or that frame's last active popup
// keeping floating windows active, is the foreground window.
BOOL PopupBarFrameIsActive(HWND hParent) {
  HWND hFrame = hParent ? ::GetAncestor(hParent, GA_ROOT) : nullptr;
  if (!hFrame) return FALSE;
  HWND hForeground = ::GetForegroundWindow();
  if (hForeground == hFrame) return TRUE;
  HWND hLastPopup = ::GetLastActivePopup(hFrame);
  // A popup bar answers this query from its WM_FLOATSTATUS case, with 1 when it has the
  // MFS_SYNCACTIVE style.
  return hLastPopup && hLastPopup != hFrame && hLastPopup == hForeground &&
         ::SendMessageW(hLastPopup, WM_FLOATSTATUS, FS_SYNCACTIVE, 0) != 0;
}

}  // namespace

// Does nothing if the window exists already. The window starts hidden and with an empty rectangle;
// UpdatePosition sizes and shows it once the layout is known.
BOOL CXTPPopupBar::Create() {
  if (GetSafeHwnd()) return TRUE;
  CXTPCommandBars* pCommandBars = GetCommandBars();
  BOOL bSaveBits = !pCommandBars || pCommandBars->GetOptions()->bUseSystemSaveBitsStyle;
  if (!PopupBarRegisterClass()) return FALSE;
  CWnd* pSite = GetSite();
  DWORD dwExStyle = WS_EX_TOOLWINDOW;
  BOOL bSiteRTL = pSite && pSite->GetSafeHwnd() && (pSite->GetExStyle() & WS_EX_LAYOUTRTL);
  BOOL bOwnRTL = pCommandBars ? pCommandBars->IsLayoutRTL()
                              : XTPImageManager()->m_nMirrorMode == 1;
  // One of the three sources is enough to mirror the window: the popup's own flag, the site's
  // style, or the command bars' setting, with the image manager's mirror mode standing in when
  // there are no command bars.
  if (m_bRightToLeft || bSiteRTL || bOwnRTL) dwExStyle |= WS_EX_LAYOUTRTL;
  if (!CreateEx(dwExStyle, kPopupBarClass, m_strTitle,
                WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | MFS_SYNCACTIVE, CRect(0, 0, 0, 0),
                pSite, 0))
    return FALSE;
  // A new window runs none of the timers an earlier one had.
  m_nTearOffTimer = 0;
  m_nScrollTimer = 0;
  DWORD dwClassStyle = ::GetClassLongW(GetSafeHwnd(), GCL_STYLE);
  // The style belongs to the class, so a change here reaches every window of it. Only the one bit
  // is touched: 0x808 without CS_SAVEBITS becomes 0x8, which keeps the double clicks.
  DWORD dwWanted = bSaveBits ? (dwClassStyle | CS_SAVEBITS) : (dwClassStyle & ~DWORD(CS_SAVEBITS));
  if (dwWanted != dwClassStyle) ::SetClassLongW(GetSafeHwnd(), GCL_STYLE, static_cast<LONG>(dwWanted));
  return TRUE;
}

// Destroying a window destroys its children with it, so they are first hidden and handed to the
// site. Without a site window they go down with the popup.
BOOL CXTPPopupBar::DestroyWindow() {
  HWND hWnd = GetSafeHwnd();
  if (!hWnd) return FALSE;
  // Hosted windows (embedded edits and the like) outlive the popup.
  CWnd* pSite = GetSite();
  HWND hSite = pSite ? pSite->GetSafeHwnd() : nullptr;
  if (hSite && hSite != hWnd) {
    HWND hChild = ::GetWindow(hWnd, GW_CHILD);
    while (hChild) {
      // Read before SetParent: afterwards hChild is among the site's children, and its next
      // sibling would be one of theirs.
      HWND hNext = ::GetWindow(hChild, GW_HWNDNEXT);
      ::ShowWindow(hChild, SW_HIDE);
      ::SetParent(hChild, hSite);
      hChild = hNext;
    }
  }
  return CXTPCommandBar::DestroyWindow();
}

// On its way into the popup the pointer may cross neighbours of the opening control and select
// them. The first move inside the client area puts the selection back; further moves find it right
// and change nothing.
void CXTPPopupBar::KeepOpeningControlSelected(CPoint pt) {
  CXTPCommandBar* pParent = GetParentCommandBar();
  CRect rcClient;
  ::GetClientRect(GetSafeHwnd(), &rcClient);
  if (!pParent || !rcClient.PtInRect(pt)) return;
  const int nIndex = m_pControlPopup->GetIndex();
  if (pParent->GetSelected() != nIndex) pParent->SetSelected(nIndex, xtpSelectByMouse);
}

void CXTPPopupBar::CancelToolTip() {
  if (m_pToolTipContext) m_pToolTipContext->CancelToolTips();
}

BOOL CXTPPopupBar::IsVisible() const {
  return GetSafeHwnd() && ::IsWindowVisible(GetSafeHwnd());
}

CRect CXTPPopupBar::GetBorders() {
  if (m_barType == xtpBarTypeNormal) return m_rcBorders;
  return CXTPCommandBar::GetBorders();
}

// The first control that is both visible and marked as default wins; -1 means there is none.
int CXTPPopupBar::GetDefaultItem() const {
  for (int i = 0; i < GetControlCount(); ++i) {
    CXTPControl* pControl = GetControl(i);
    if (pControl->IsVisible() && pControl->IsItemDefault()) return i;
  }
  return -1;
}

void CXTPPopupBar::AdjustExcludeRect(CRect& rc, BOOL bVertical) {
  if (m_pControlPopup) m_pControlPopup->AdjustExcludeRect(rc, bVertical);
}

// Works out the flags, the anchor point and the rectangle to keep clear from the opening control.
// With no control or parent it returns before changing them, which is how the values set by
// PopupAt survive.
void CXTPPopupBar::UpdateLocation() {
  CXTPControlPopup* pControl = m_pControlPopup;
  CXTPCommandBar* pParent = pControl ? pControl->GetParent() : nullptr;
  if (!pParent) return;
  m_popupFlags = 0;
  if ((pControl->GetFlags() & xtpFlagLeftPopup) ||
      (GetSafeHwnd() && (GetExStyle() & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING))))
    m_popupFlags = xtpPopupLeft;
  XTPBarPosition position = pParent->GetPosition();
  if (position == xtpBarPopup) {
    if (pParent->m_dwFlags & 0x200000) m_popupFlags |= xtpPopupFlip;
    auto* pParentPopup = dynamic_cast<CXTPPopupBar*>(pParent);
    // A submenu inherits the leftward direction, so a chain of popups keeps opening the same way.
    if (pParentPopup && (pParentPopup->m_popupFlags & xtpPopupLeft)) m_popupFlags |= xtpPopupLeft;
  } else if (position == xtpBarRight) {
    m_popupFlags = xtpPopupLeft;
  } else if (position != xtpBarLeft &&
             !(position == xtpBarFloating && pParent->GetType() == xtpBarTypePopup)) {
    m_popupFlags |= xtpPopupFlip;
  }
  CRect rc = pControl->GetRect();
  BOOL bVertical = position == xtpBarLeft || position == xtpBarRight || position == xtpBarPopup;
  if (pControl->GetType() == xtpControlComboBox && pParent->GetType() != xtpBarTypePopup)
    m_popupFlags |= xtpPopupFlip;
  else
    AdjustExcludeRect(rc, bVertical);
  if (pParent->GetSafeHwnd()) pParent->ClientToScreen(&rc);
  m_rcExclude = rc;
  // For a control at 100, 20 to 160, 42 on screen, a flipped popup is anchored at its lower left
  // corner, 100, 42, and any other at its upper right corner, 160, 20.
  m_ptPopup = (m_popupFlags & xtpPopupFlip) ? CPoint(rc.left, rc.bottom) : CPoint(rc.right, rc.top);
}

// Measures the popup and places its controls and grippers, but does not move the window;
// UpdatePosition does that with the returned size. It needs a window for the device context and
// returns an empty size without one.
CSize CXTPPopupBar::CalcDynamicLayout(int nLength, DWORD /*dwMode*/) {
  if (!GetSafeHwnd()) return CSize(0, 0);
  m_bInLayout = TRUE;
  CClientDC dc(this);
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CFont* pOldFont = pPaintManager ? dc.SelectObject(pPaintManager->GetCommandBarFont(this)) : nullptr;
  CSize sz;
  const int nGripper = m_bTearOffPopup && pPaintManager
                           ? pPaintManager->DrawTearOffHandle(&dc, CRect(), FALSE, FALSE).cy
                           : 0;
  if (m_barType == xtpBarTypeNormal) {
    CRect rcToolBarBorders = GetBorders();
    // The tear-off strip is counted as part of the top border, so the controls start below it. The
    // menu branch does the same.
    rcToolBarBorders.top += nGripper;
    sz = m_pControls->CalcToolbarLayout(&dc, m_nMRUWidth, 0x142, rcToolBarBorders);
    m_nResizeMode = 0;
    m_rcResizeGripper.SetRectEmpty();
  } else {
    // List controls expand before the menu is measured, last to first.
    for (int i = GetControlCount() - 1; i >= 0; --i) GetControl(i)->OnBeforeLayout(0);
    // Scrolling places the controls again after the layout.
    for (int i = 0; i < GetControlCount(); ++i)
      GetControl(i)->m_dwHideFlags &= ~DWORD(xtpHidePopup);
    // The expanding state and the shortcuts are worked out only in the pass without a height
    // limit; a pass with a length reuses them.
    if (nLength == 0) {
      UpdateExpandingState();
      UpdateShortcuts();
    }
    CRect rcBorders = GetBorders();
    rcBorders.top += nGripper;
    CXTPControl* pResizable = GetResizableControl();
    m_nResizeMode = pResizable ? pResizable->IsResizable() : 0;
    const int nResizeHeight = GetResizeGripperHeight(m_nResizeMode);
    rcBorders.bottom += nResizeHeight;
    CXTPControl* pExpand = GetExpandButton();
    int nExpandHeight = 0;
    if (m_bCollapsed) {
      // The button is made the first time a popup is collapsed, and as a temporary control, which
      // is how SwitchTearOff recognises it.
      if (!pExpand)
        pExpand = m_pControls->AddControl(new CControlExpandButton, XTP_ID_POPUPBAR_EXPAND,
                                          L"", -1, TRUE);
      pExpand->m_dwHideFlags &= ~DWORD(xtpHideGeneric);
      nExpandHeight = pExpand->GetSize(&dc).cy;
      rcBorders.bottom += nExpandHeight;
    }
    // Hidden during the measuring so that it does not take a place among the items. Its height is
    // already reserved in the bottom border, and it is put into that space afterwards.
    if (pExpand) pExpand->m_dwHideFlags |= xtpHideGeneric;
    // A length lays the controls out in columns of at most that height.
    sz = m_pControls->CalcMenuLayout(&dc, std::max(nLength, 0), 0, rcBorders);
    // A menu narrower than the minimum is laid out again at that width. One broken into columns is
    // left as it is.
    if (m_nMinPopupWidth > sz.cx && !m_bMultiLine)
      sz = m_pControls->CalcMenuLayout(&dc, std::max(nLength, 0), m_nMinPopupWidth, rcBorders);
    m_bColumns = m_bMultiLine;
    if (pExpand && m_bCollapsed) {
      pExpand->m_dwHideFlags &= ~DWORD(xtpHideGeneric);
      CRect rcBase = GetBorders();
      // With a size of 150 by 200, base borders of 2, a button height of 12 and a resize gripper
      // of 10, the bottom border is 24. The button spans 176 to 188 and the gripper follows from
      // 188 to 198.
      pExpand->SetRect(CRect(rcBase.left, sz.cy - rcBorders.bottom, sz.cx - rcBase.right,
                             sz.cy - rcBorders.bottom + nExpandHeight));
    }
    CRect rcBase = GetBorders();
    m_rcResizeGripper = nResizeHeight == 0
                            ? CRect(0, 0, 0, 0)
                            : CRect(rcBase.left, sz.cy - rcBase.bottom - nResizeHeight,
                                    sz.cx - rcBase.right, sz.cy - rcBase.bottom);
  }
  if (m_bTearOffPopup) {
    CRect rcBase = GetBorders();
    m_rcTearOffGripper = CRect(rcBase.left, rcBase.top, sz.cx - rcBase.right, rcBase.top + nGripper);
  }
  // The old font goes back before the device context is destroyed at the end of the method.
  if (pOldFont) dc.SelectObject(pOldFont);
  m_bInLayout = FALSE;
  return sz;
}

// The first showing puts the popup on top of all windows. A popup already visible keeps its place
// in the order, so laying it out again does not lift it over its own submenus. It is not activated
// in either case.
void CXTPPopupBar::UpdatePosition(CSize sz) {
  CRect rc = GetPopupRect(m_ptPopup, sz);
  UINT nFlags = SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER;
  HWND hInsertAfter = HWND_TOPMOST;
  if (::IsWindowVisible(GetSafeHwnd())) {
    nFlags |= SWP_NOZORDER;
    hInsertAfter = nullptr;
  }
  ::SetWindowPos(GetSafeHwnd(), hInsertAfter, rc.left, rc.top, rc.Width(), rc.Height(), nFlags);
}

// Counterpart of the increment in Popup. While the count is above zero a redraw request stays in
// m_nIdleFlags, and the last release carries it out if the window still exists.
void CXTPPopupBar::ReleaseRedrawLock() {
  if (--m_nLockRedraw == 0 && (m_nIdleFlags & xtpIdleRedraw) && GetSafeHwnd()) {
    m_nIdleFlags &= ~DWORD(xtpIdleRedraw);
    Redraw(nullptr, FALSE);
  }
}

// Opens the popup and returns without waiting for it to close. Making the window, notifying the
// owner, locating, measuring and showing must come in this order, as each step uses what the one
// before has set.
BOOL CXTPPopupBar::Popup(CXTPControl* pControl, BOOL bSelectFirst) {
  m_pControlPopup = dynamic_cast<CXTPControlPopup*>(pControl);
  if (!Create()) return FALSE;
  CancelToolTip();
  ++m_nLockRedraw;
  // The reference keeps the object alive while handlers run that may close the popup. Each return
  // from here on must give back both the reference and the redraw lock.
  InternalAddRef();
  if (CWnd* pOwner = GetOwnerSite(); pOwner && pOwner->GetSafeHwnd())
    ::SendMessageW(pOwner->GetSafeHwnd(), kPopupOpening, 0, reinterpret_cast<LPARAM>(this));

  m_bTearOffSelected = FALSE;
  m_bCollapsed = FALSE;
  CXTPCommandBars* pCommandBars = GetCommandBars();
  m_bExpanded = pCommandBars && pCommandBars->IsCustomizeMode()
                    ? TRUE
                    : XTPMouseManager()->m_bForceExpanded;

  UpdateLocation();
  UpdatePosition(CalcDynamicLayout(0, 0));

  CXTPCommandBar* pParent = m_pControlPopup ? m_pControlPopup->GetParent() : nullptr;
  // The message to the owner may have destroyed the parent bar's window or this one. A popup
  // opened through PopupAt has no control, so only its own window is checked.
  if ((m_pControlPopup && (!pParent || !pParent->GetSafeHwnd())) || !GetSafeHwnd()) {
    ReleaseRedrawLock();
    if (GetSafeHwnd()) DestroyWindow();
    InternalRelease();
    return FALSE;
  }

  SetTrackingMode(TRUE, bSelectFirst, bSelectFirst);
  // Cleared before the command update, not after it, so that a layout requested by an update
  // handler is not lost.
  m_nIdleFlags &= ~DWORD(xtpIdleLayout);
  OnIdleUpdateCmdUI(TRUE, 0);
  AnimateShow();
  XTPMenuSoundPlayer()->Play(CXTPMenuSoundPlayer::xtpSoundMenuPopup);

  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (GetSafeHwnd() && m_barPosition == xtpBarPopup && m_bShowShadow && pPaintManager &&
      pPaintManager->m_bShowShadow && pPaintManager->GetShadowManager() &&
      !(pCommandBars && pCommandBars->IsCustomizeMode())) {
    // Removed first so that opening the popup again does not leave it with two shadows.
    pPaintManager->GetShadowManager()->RemoveShadow(this);
    pPaintManager->GetShadowManager()->AddShadow(this, m_rcExclude);
  }

  DelayLayout();
  // Closed again while opening (an update handler may end the tracking):
  // reported as not open, or the opener would wait on a popup that is gone.
  BOOL bShown = GetSafeHwnd() != nullptr;
  // InternalRelease comes last because it may delete the object. The result is in a local for the
  // same reason.
  ReleaseRedrawLock();
  InternalRelease();
  return bShown;
}

// Opens without a control, for example as a context menu. Popup then leaves the point and the
// rectangle set here as they are; a null rectangle excludes nothing.
BOOL CXTPPopupBar::PopupAt(int x, int y, LPCRECT lpExclude) {
  m_ptPopup = CPoint(x, y);
  m_rcExclude = lpExclude ? CRect(*lpExclude) : CRect(0, 0, 0, 0);
  return Popup(nullptr, FALSE);
}

// If the base class refuses the change, nothing here happens. Ending the tracking destroys the
// window, so the event and the shadow removal, which need it, come before that.
BOOL CXTPPopupBar::SetTrackingMode(int bMode, BOOL bSelectFirst, BOOL bKeyboard) {
  if (!CXTPCommandBar::SetTrackingMode(bMode, bSelectFirst, bKeyboard)) return FALSE;
  HWND hWnd = GetSafeHwnd();
  if (!bMode) {
    ::NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPEND, hWnd, OBJID_MENU, CHILDID_SELF);
    if (CXTPPaintManager* pPaintManager = GetPaintManager())
      if (pPaintManager->GetShadowManager()) pPaintManager->GetShadowManager()->RemoveShadow(this);
    if (hWnd) DestroyWindow();
    CXTPCommandBar* pParent = m_pControlPopup ? m_pControlPopup->GetParent() : nullptr;
    // Only while the parent still selects this popup's control: a move to
    // another item closes this popup, and that item stays selected.
    if (pParent && pParent->GetSelected() == m_pControlPopup->GetIndex())
      pParent->SetSelected(-1, xtpSelectByMouse);
    if (CWnd* pSite = GetSite(); pSite && pSite->GetSafeHwnd())
      ::SendMessageW(pSite->GetSafeHwnd(), kPopupTrackingEnded, 0, reinterpret_cast<LPARAM>(this));
    XTPCommandBarsSystemCalls().pfnSleep(1);
    // Cleared last: the parent's selection above is compared through it, and a handler of the
    // message can still find out which control opened the popup.
    m_pControlPopup = nullptr;
  } else {
    ::NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPSTART, hWnd, OBJID_MENU, CHILDID_SELF);
  }
  if (CWnd* pSite = GetSite(); pSite && pSite->GetSafeHwnd()) ::UpdateWindow(pSite->GetSafeHwnd());
  return TRUE;
}

// TRUE means the message is done and its answer is in pResult. The cases that break go on to the
// base class.
BOOL CXTPPopupBar::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  switch (message) {
    // A click is handled without activating the popup, so the frame keeps the activation and the
    // keyboard focus.
    case WM_MOUSEACTIVATE:
      *pResult = MA_NOACTIVATE;
      return TRUE;
    case WM_NCCREATE: {
      const auto* pCreate = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      if (pCreate && (pCreate->style & MFS_SYNCACTIVE))
        ::SendMessageW(GetSafeHwnd(), WM_FLOATSTATUS,
                       PopupBarFrameIsActive(pCreate->hwndParent) ? FS_ACTIVATE : FS_DEACTIVATE,
                       0);
      break;
    }
    case WM_FLOATSTATUS:
      *pResult = (GetStyle() & MFS_SYNCACTIVE) && (wParam & FS_SYNCACTIVE) ? 1 : 0;
      return TRUE;
    case WM_NCACTIVATE:
      // The caption stays inactive; the activation is not passed on.
      *pResult = ::DefWindowProcW(GetSafeHwnd(), WM_NCACTIVATE, FALSE, 0);
      return TRUE;
    case WM_MOUSEMOVE: {
      if (IsMouseLocked()) {
        *pResult = 0;
        return TRUE;
      }
      // The coordinates are signed: 0xFFF6 must become -10, not 65526.
      CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      KeepOpeningControlSelected(pt);
      if (OnTearOffMouseMove(pt)) {
        *pResult = 0;
        return TRUE;
      }
      if (!m_bScrolling) break;
      BOOL bDown = m_rcScrollDown.PtInRect(pt), bUp = m_rcScrollUp.PtInRect(pt);
      // Hovering a scroll button deselects and scrolls while it stays.
      if (bDown || bUp) {
        SetSelected(-1, xtpSelectByMouse);
        // Started once: restarting it on every move put the next step off
        // for as long as the pointer moved.
        const UINT_PTR nTimer = bDown ? kScrollDownTimer : kScrollUpTimer;
        if (m_nScrollTimer != nTimer) {
          if (m_nScrollTimer) ::KillTimer(GetSafeHwnd(), m_nScrollTimer);
          // A failed SetTimer leaves 0 here, so the next move over the button tries again.
          m_nScrollTimer = ::SetTimer(GetSafeHwnd(), nTimer, kScrollInterval, nullptr) ? nTimer : 0;
        }
        *pResult = 0;
        return TRUE;
      }
      if (m_nScrollTimer) ::KillTimer(GetSafeHwnd(), m_nScrollTimer);
      m_nScrollTimer = 0;
      break;
    }
    case WM_SETCURSOR:
      if (OnResizeSetCursor()) {
        *pResult = TRUE;
        return TRUE;
      }
      break;
    case WM_LBUTTONDOWN: {
      CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      if (m_nResizeMode && GetResizeGripperActiveRect().PtInRect(pt)) {
        CXTPMouseManager* pMouse = XTPMouseManager();
        pMouse->LockMouseMove();
        // Returns only when the dragging is over, so mouse moves stay locked for the whole of it.
        // The tear-off below works the same way.
        TrackResize();
        pMouse->UnlockMouseMove();
        *pResult = 0;
        return TRUE;
      }
      if (!m_bTearOffPopup || IsCustomizeMode() || !m_rcTearOffGripper.PtInRect(pt)) break;
      ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEALL));
      CXTPMouseManager* pMouse = XTPMouseManager();
      pMouse->LockMouseMove();
      // This may close the popup before it returns, so the lines after it use only the local
      // pointer and the result.
      TrackTearOff();
      pMouse->UnlockMouseMove();
      *pResult = 0;
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == XTP_TID_TEAROFF_HOVER) {
        CPoint pt;
        ::GetCursorPos(&pt);
        ::ScreenToClient(m_hWnd, &pt);
        // The timer keeps ticking while the pointer rests on the gripper. The first tick that
        // finds it elsewhere removes the highlight and stops the timer.
        if (!m_rcTearOffGripper.PtInRect(pt)) {
          ::KillTimer(m_hWnd, XTP_TID_TEAROFF_HOVER);
          m_nTearOffTimer = 0;
          m_bTearOffSelected = FALSE;
          Redraw(nullptr, FALSE);
        }
        *pResult = 0;
        return TRUE;
      }
      // A window timer repeats, so it is stopped before the popup expands.
      if (wParam == XTP_TID_EXPAND_DELAY) {
        ::KillTimer(m_hWnd, XTP_TID_EXPAND_DELAY);
        ExpandBar();
        *pResult = 0;
        return TRUE;
      }
      if (wParam == kScrollDownTimer || wParam == kScrollUpTimer) {
        // The pointer may leave the window straight from the button, and
        // no move inside tells of it: each tick looks where it is.
        CPoint pt;
        ::GetCursorPos(&pt);
        ::ScreenToClient(GetSafeHwnd(), &pt);
        const BOOL bOnButton =
            (wParam == kScrollDownTimer ? m_rcScrollDown : m_rcScrollUp).PtInRect(pt);
        // Stops when the pointer is off the button or when the scrolling reports that it can go no
        // further.
        if (!bOnButton || !(wParam == kScrollDownTimer ? ScrollDown() : ScrollUp())) {
          ::KillTimer(GetSafeHwnd(), wParam);
          // A tick of the other button's timer may still be queued after a switch; it must not
          // clear the record of the one now running.
          if (m_nScrollTimer == wParam) m_nScrollTimer = 0;
        }
        *pResult = 0;
        return TRUE;
      }
      break;
    default: break;
  }
  return CXTPCommandBar::OnWndMsg(message, wParam, lParam, pResult);
}

// A source that is not a popup bar contributes only what the base class copies. The tear-off
// settings are taken over, but not the state of a drag or a hover.
void CXTPPopupBar::Copy(CXTPCommandBar* pCommandBar, BOOL bRecursive) {
  CXTPCommandBar::Copy(pCommandBar, bRecursive);
  auto* pSource = dynamic_cast<CXTPPopupBar*>(pCommandBar);
  if (!pSource) return;
  m_bShowShadow = pSource->m_bShowShadow;
  m_rcBorders = pSource->m_rcBorders;
  m_nReserved1 = pSource->m_nReserved1;
  m_nReserved2 = pSource->m_nReserved2;
  m_bTearOffPopup = pSource->m_bTearOffPopup;
  m_strTearOffCaption = pSource->m_strTearOffCaption;
  m_nTearOffID = pSource->m_nTearOffID;
  m_nTearOffWidth = pSource->m_nTearOffWidth;
}

// Created through the runtime class, so a derived popup yields its own type, or null if that
// cannot be created as a popup bar. The command bars are set before Copy, which can then already
// use them.
CXTPCommandBar* CXTPPopupBar::Clone(BOOL bRecursive) {
  auto* pBar = dynamic_cast<CXTPPopupBar*>(GetRuntimeClass()->CreateObject());
  if (!pBar) return nullptr;
  pBar->SetCommandBars(GetCommandBars());
  pBar->Copy(this, bRecursive);
  return pBar;
}
