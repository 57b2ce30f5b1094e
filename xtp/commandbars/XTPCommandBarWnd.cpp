// The bar's window: creation and removal, tracking, selection, open popups,
// timers and the routing of mouse input to the control under the pointer.
#include <algorithm>

#include "mfc/win/Dc.h"
#include "mfc/win/Frame.h"
#include "mfc/win/FrameworkMessages.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBarAnimation.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPCustomizeDragSource.h"
#include "xtp/commandbars/XTPKeyboardManager.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPHookManager.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/common/XTPWindowActivation.h"

namespace {

constexpr UINT kHoverDelay = 300;
constexpr UINT kExpandDelay = 5000;
constexpr UINT XTPWM_MENUBARTRACKING = 0x2858;
constexpr UINT XTPWM_RBUTTONUPCONTROL = 0x2859;

// The manager's mouse manager, else the thread's.
CXTPMouseManager* BarMouseManager(CXTPCommandBars* pCommandBars) {
  return pCommandBars ? pCommandBars->GetMouseManager() : XTPMouseManager();
}

}  // namespace

BEGIN_MESSAGE_MAP(CXTPCommandBar, CWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_PAINT()
  ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
  ON_WM_ERASEBKGND()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSELEAVE()
  ON_WM_NCMOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_RBUTTONUP()
  ON_WM_NCHITTEST()
  ON_WM_NCLBUTTONDOWN()
  ON_WM_TIMER()
  ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUIMessage)
  ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateCmdUI)
  ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTestMessage)
  ON_MESSAGE(WM_GETOBJECT, OnGetObject)
END_MESSAGE_MAP()

// --- Life ------------------------------------------------------------------------------

int CXTPCommandBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  if (CXTPCommandBars* pCommandBars = GetCommandBars()) {
    if (m_barPosition != xtpBarListBox && pCommandBars->m_pDragSource)
      pCommandBars->m_pDragSource->RegisterBar(this);
    if (m_pToolTipContext) m_pToolTipContext->InternalRelease();
    m_pToolTipContext = pCommandBars->GetToolTipContext();
    if (m_pToolTipContext) m_pToolTipContext->InternalAddRef();
  } else if (m_barType != xtpBarTypePopup) {
    EnableToolTips(TRUE);
  }
  return 0;
}

void CXTPCommandBar::OnDestroy() {
  // The source the bar registered with; a manager gone first has told it.
  if (m_pDropSource) m_pDropSource->UnregisterBar(this);
  if (m_bTracking) SetTrackingMode(FALSE, TRUE, FALSE);
  if (m_pAnimation) m_pAnimation->StopAnimation();
  CWnd::OnDestroy();
}

void CXTPCommandBar::ReleaseThreadRecords() {
  if (m_pMouseLockControl) {
    if (CXTPMouseManager* pMouse = XTPMouseManagerIfAny()) pMouse->UnlockMouseMove();
    m_pMouseLockControl = nullptr;
  }
  if (m_bTracking && GetSafeHwnd()) SetTrackingMode(FALSE, TRUE, FALSE);
  // A bar that stopped tracking without a window may still be listed.
  if (CXTPMouseManager* pMouse = XTPMouseManagerIfAny()) {
    pMouse->RemoveTrack(this);
    if (pMouse->GetSelected() == this) pMouse->SetSelected(nullptr);
  }
  if (CXTPKeyboardManager* pKeyboard = XTPKeyboardManagerIfAny()) pKeyboard->UnhookKeyboard(this);
  m_bTracking = 0;
  XTPHookManager()->RemoveAll(this);
}

void CXTPCommandBar::OnRemoved() {
  if (m_bTracking) SetTrackingMode(FALSE, TRUE, FALSE);
  XTPHookManager()->RemoveAll(this);
  if (CXTPMouseManager* pMouse = XTPMouseManagerIfAny())
    if (pMouse->GetSelected() == this) pMouse->SetSelected(nullptr);
  if (m_pControls) m_pControls->RemoveAll();
  if (GetSafeHwnd()) DestroyWindow();
}

void CXTPCommandBar::OnFinalRelease() {
  if (GetSafeHwnd()) DestroyWindow();
  // The command target's release deletes the bar; a window's would only
  // destroy the window, and the bar would leak.
  CCmdTarget::OnFinalRelease();
}

BOOL CXTPCommandBar::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (m_pToolTipContext) m_pToolTipContext->FilterToolTipMessage(this, message, wParam, lParam);
  return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

// --- Queries ----------------------------------------------------------------------------

BOOL CXTPCommandBar::PtInWindow(CPoint ptScreen) const {
  HWND hWnd = GetSafeHwnd();
  if (!hWnd) return FALSE;
  CRect rcWindow;
  ::GetWindowRect(hWnd, &rcWindow);
  if (!rcWindow.PtInRect(ptScreen)) return FALSE;
  if (m_barPosition != xtpBarPopup) return TRUE;
  HRGN hRgn = ::CreateRectRgn(0, 0, 0, 0);
  int nType = ::GetWindowRgn(hWnd, hRgn);
  BOOL bIn = TRUE;
  if (nType != ERROR && nType != NULLREGION)
    bIn = ::PtInRegion(hRgn, ptScreen.x - rcWindow.left, ptScreen.y - rcWindow.top);
  ::DeleteObject(hRgn);
  return bIn;
}

BOOL CXTPCommandBar::IsMouseLocked() const {
  if (m_bIgnoreUpdateHandler) return FALSE;
  return BarMouseManager(GetCommandBars())->IsMouseLocked();
}

void CXTPCommandBar::LockMouse(CXTPControl* pControl) {
  CXTPMouseManager* pMouse = XTPMouseManager();
  if (m_pMouseLockControl) {
    pMouse->UnlockMouseMove();
    m_pMouseLockControl = nullptr;
  }
  m_pMouseLockControl = pControl;
  pMouse->LockMouseMove();
}

BOOL CXTPCommandBar::IsDwmEnabled() const {
  if (m_barPosition != xtpBarTop) return FALSE;
  CXTPCommandBars* pCommandBars = GetCommandBars();
  CXTPCommandBarsFrameHook* pFrameHook = pCommandBars ? pCommandBars->GetFrameHook() : nullptr;
  return pFrameHook && pFrameHook->IsDwmEnabled() && pFrameHook->IsCaptionComposited();
}

void CXTPCommandBar::RedrawParents() {
  for (CXTPCommandBar* pBar = this; pBar; pBar = pBar->GetParentCommandBar())
    pBar->Redraw(nullptr, TRUE);
}

BOOL CXTPCommandBar::IsActiveForMouse() const {
  return m_bTracking || XTPIsTopOwnerForeground(GetSafeHwnd());
}

BOOL CXTPCommandBar::IsHelpMode() const {
  CFrameWnd* pFrame = GetFrameSite();
  return pFrame && pFrame->m_bHelpMode != HELP_INACTIVE;
}

// --- Tracking, selection and popups -------------------------------------------------------

BOOL CXTPCommandBar::SetTrackingMode(int bMode, BOOL bSelectFirst, BOOL bKeyboard) {
  if (m_bTracking && bMode) {
    m_bTracking = bMode;
    return FALSE;
  }
  if (bMode == m_bTracking) return FALSE;
  m_bTracking = bMode;
  CXTPCommandBars* pCommandBars = GetCommandBars();
  CXTPMouseManager* pMouse = BarMouseManager(pCommandBars);

  if (!bMode) {
    m_bTrackOnHover = FALSE;
    m_bKeyboardSelect = FALSE;
    pMouse->RemoveTrack(this);
    XTPKeyboardManager()->UnhookKeyboard(this);
    SetOpenPopup(-1, FALSE);
    if (bSelectFirst) SetSelected(-1, xtpSelectByMouse);
    if (m_hwndFocus && m_bHideCaret) {
      ::ShowCaret(m_hwndFocus);
      m_hwndFocus = nullptr;
    }
    Redraw(nullptr, TRUE);
    if (pMouse->GetTrackedCount() == 0) pMouse->m_bForceExpanded = FALSE;
    HWND hWnd = GetSafeHwnd();
    HWND hWndParent = hWnd ? ::GetParent(hWnd) : nullptr;
    if (hWnd && ::GetFocus() == hWnd && hWndParent) {
      if (HWND hNext = ::GetNextDlgTabItem(hWndParent, hWnd, FALSE)) ::SetFocus(hNext);
    }
    m_nLockRecurse = 0;
  } else {
    if (m_barType == xtpBarTypeMenuBar) {
      if (CWnd* pSite = GetSite())
        ::SendMessageW(pSite->GetSafeHwnd(), XTPWM_MENUBARTRACKING, reinterpret_cast<WPARAM>(this),
                       0);
    }
    m_bTrackOnHover = !bSelectFirst && !bKeyboard;
    m_bKeyboardSelect = bKeyboard;
    if (m_bHideCaret) {
      if (!m_hwndFocus) {
        m_hwndFocus = ::GetFocus();
        if (!m_hwndFocus) {
          CWnd* pSite = GetSite();
          m_hwndFocus = pSite ? pSite->GetSafeHwnd() : nullptr;
        }
      }
      if (m_hwndFocus) ::HideCaret(m_hwndFocus);
    }
    pMouse->SetTrack(this, m_bTrackOnHover);
    XTPKeyboardManager()->HookKeyboard(this);
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    if (bSelectFirst)
      SetSelected(XTPNextKeyboardSelectable(GetControls(), -1), xtpSelectKeyboardNext);
  }
  if (pCommandBars) pCommandBars->OnTrackingModeChanged(this, bMode);
  return TRUE;
}

BOOL CXTPCommandBar::SetSelected(int nSelected, int nMethod) {
  if (nSelected == m_nSelected) return FALSE;
  m_bKeyboardSelect = nMethod;
  HWND hWnd = GetSafeHwnd();
  if (!hWnd) return FALSE;

  if (CXTPControl* pOld = GetControl(m_nSelected)) {
    pOld->OnMouseMove(CPoint(-1, -1));
    pOld->OnSetSelected(0);
  }
  m_nSelected = nSelected;
  if (nSelected == -1) {
    ::KillTimer(hWnd, XTP_TID_HOVER);
    return TRUE;
  }
  CXTPControl* pControl = GetControl(nSelected);
  if (!pControl) return FALSE;
  if (nMethod != xtpSelectByMouse) {
    EnsureVisible(pControl);
    pControl->OnSetSelected(std::max(nMethod, 2));
  } else {
    pControl->OnSetSelected(1);
  }
  if (m_bTracking) NotifyWinEvent(EVENT_OBJECT_FOCUS, hWnd, OBJID_MENU, nSelected + 1);
  XTPMouseManager()->SetSelected(this);
  if (nMethod == xtpSelectByMouse && m_bSelectOnHover) ::SetTimer(hWnd, XTP_TID_HOVER, kHoverDelay, nullptr);
  return TRUE;
}

BOOL CXTPCommandBar::SetOpenPopup(int nPopuped, BOOL bKeyboard) {
  if (nPopuped == m_nPopuped) return FALSE;
  if (m_nPopuped != -1) {
    CXTPControl* pOpen = GetControl(m_nPopuped);
    m_nPopuped = -1;
    if (pOpen) pOpen->OnSetPopup(FALSE);
  }
  if (nPopuped == -1) return TRUE;
  CXTPControl* pControl = GetControl(nPopuped);
  if (!pControl || !pControl->GetEnabled()) return FALSE;

  m_nPopuped = nPopuped;
  SetTrackingMode(xtpTrackingPopup, FALSE, bKeyboard);
  SetSelected(nPopuped, bKeyboard);
  if (!m_bTracking) {
    SetSelected(-1, xtpSelectByMouse);
    m_nPopuped = -1;
    return FALSE;
  }
  InternalAddRef();
  BOOL bOpened = pControl->OnSetPopup(TRUE);
  if (!bOpened) m_nPopuped = -1;
  InternalRelease();
  if (!bOpened) return FALSE;
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (pCommandBars && pCommandBars->GetOptions()->bShowFullAfterDelay && GetSafeHwnd())
    ::SetTimer(GetSafeHwnd(), XTP_TID_EXPANDED_POPUP, kExpandDelay, nullptr);
  return TRUE;
}

// --- Timers ---------------------------------------------------------------------------------

void CXTPCommandBar::OnTimer(UINT_PTR nIDEvent) {
  CWnd::OnTimer(nIDEvent);
  switch (nIDEvent) {
    case XTP_TID_SHOWKEYBOARDTIPS: {
      // Posted when a popup entered by keyboard should show its tips.
      CXTPCommandBars* pCommandBars = GetCommandBars();
      if (pCommandBars && BarMouseManager(pCommandBars)->GetTopTracked() == this &&
          GetKeyboardTipsLevel() == 0)
        pCommandBars->ShowKeyboardTips(this, 1);
      break;
    }
    case XTP_TID_ANIMATION:
      if (m_pAnimation) m_pAnimation->OnAnimationTimer();
      break;
    case XTP_TID_HOVER: {
      if (m_nLockRecurse != 0) break;
      ::KillTimer(GetSafeHwnd(), XTP_TID_HOVER);
      if (CXTPControl* pControl = GetControl(m_nSelected)) pControl->OnMouseHover();
      break;
    }
    case XTP_TID_EXPANDED_POPUP: {
      if (m_nLockRecurse != 0) break;
      ::KillTimer(GetSafeHwnd(), XTP_TID_EXPANDED_POPUP);
      CXTPControl* pControl = GetControl(m_nSelected);
      if (pControl && m_nPopuped == m_nSelected && XTPIsPopupControlType(pControl->GetType()) &&
          pControl->IsCursorOver()) {
        pControl->ExpandCommandBar();
      }
      break;
    }
    default:
      break;
  }
}

// --- Mouse ------------------------------------------------------------------------------------

void CXTPCommandBar::OnMouseMove(UINT /*nFlags*/, CPoint point) {
  HWND hWnd = GetSafeHwnd();
  if (!hWnd) return;
  const BOOL bActive = IsActiveForMouse();
  CXTPCommandBars* pCommandBars = GetCommandBars();
  CXTPMouseManager* pMouse = BarMouseManager(pCommandBars);
  if (pMouse->GetTrackedCount() > 0 && (m_nLockRecurse > 0 || !pMouse->IsTrackedBar(this))) return;
  if (!bActive && m_barPosition != xtpBarPopup) return;

  if (!IsMouseLocked()) {
    if (IsCustomizeMode()) {
      // Only the drag control's own bar knows its rectangle.
      CXTPControl* pDrag = pCommandBars ? pCommandBars->GetDragControl() : nullptr;
      if (pDrag && pDrag->GetParent() == this) pDrag->UpdateResizeCursor(point);
      return;
    }
    if (m_nPopuped != -1 && !m_bSelectOnHover) return;
    int nNew = -1;
    if (m_bTracking && !(m_barPosition == xtpBarPopup && m_nPopuped == -1 && !m_bKeyboardSelect))
      nNew = m_nSelected;
    if (CXTPControl* pControl = m_pControls->HitTest(point)) {
      pMouse->TrackMouseLeave(hWnd);
      pControl->OnMouseMove(point);
      nNew = pControl->GetIndex();
    }
    SetSelected(nNew, xtpSelectByMouse);
    return;
  }
  if (m_pMouseLockControl) {
    CXTPControl* pHit = m_pControls->HitTest(point);
    if (pHit != m_pMouseLockControl) {
      m_pMouseLockControl->OnSetSelected(1);
    } else {
      pMouse->TrackMouseLeave(hWnd);
      m_pMouseLockControl->OnMouseMove(point);
      SetSelected(m_pMouseLockControl->GetIndex(), xtpSelectByMouse);
    }
  }
}

void CXTPCommandBar::OnMouseLeave() {
  if (!IsMouseLocked() && m_nLockRecurse == 0 &&
      (!m_bTracking || (m_barPosition == xtpBarPopup && m_nPopuped == -1)))
    SetSelected(-1, xtpSelectByMouse);
}

void CXTPCommandBar::OnNcMouseMove(UINT nHitTest, CPoint point) {
  OnMouseLeave();
  CWnd::OnNcMouseMove(nHitTest, point);
}

void CXTPCommandBar::OnLButtonDown(UINT nFlags, CPoint point) {
  CXTPControl* pControl = m_pControls->HitTest(point);
  if (m_barPosition == xtpBarPopup && m_barType == xtpBarTypeNormal && m_nPopuped != -1) {
    CXTPControl* pPopuped = GetControl(m_nPopuped);
    if (pControl != pPopuped) {
      if (m_nSelected == m_nPopuped) SetSelected(-1, xtpSelectByMouse);
      SetOpenPopup(-1, FALSE);
    }
  }
  if (!pControl) {
    CWnd::OnLButtonDown(nFlags, point);
    return;
  }
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!IsCustomizeMode() && pCommandBars && pControl->IsMovable() &&
      dynamic_cast<CXTPToolBar*>(this) && ::GetKeyState(VK_MENU) < 0 &&
      pCommandBars->IsCustomizeAvail() && pCommandBars->GetOptions()->bAltDragCustomization) {
    // Alt + drag: customize mode for the length of the drag.
    InternalAddRef();
    pCommandBars->SetCustomizeMode(TRUE);
    SetOpenPopup(-1, FALSE);
    SetSelected(-1, xtpSelectByMouse);
    pControl->OnCustomizePress(point);
    pCommandBars->SetCustomizeMode(FALSE);
    pCommandBars->RecalcFrameLayout(FALSE);
    pCommandBars->ClosePopups();
    InternalRelease();
    return;
  }
  pControl->OnLButtonDown(point);
}

void CXTPCommandBar::OnLButtonUp(UINT nFlags, CPoint point) {
  if (IsCustomizeMode()) return;
  if (CXTPControl* pControl = m_pControls->HitTest(point))
    pControl->OnLButtonUp(point);
  else
    CWnd::OnLButtonUp(nFlags, point);
}

void CXTPCommandBar::OnLButtonDblClk(UINT /*nFlags*/, CPoint point) {
  if (IsCustomizeMode()) return;
  if (CXTPControl* pControl = m_pControls->HitTest(point)) pControl->OnLButtonDblClk(point);
}

void CXTPCommandBar::OnRButtonDown(UINT nFlags, CPoint point) {
  CXTPControl* pControl = m_pControls->HitTest(point);
  if (pControl && !pControl->OnRButtonDown(point) && IsCustomizable() && IsCustomizeMode() &&
      pControl->IsVisible() && pControl->IsMovable()) {
    SetOpenPopup(-1, FALSE);
    SetSelected(-1, xtpSelectByMouse);
    GetCommandBars()->SetDragControl(pControl);
    return;
  }
  if (!pControl) CWnd::OnRButtonDown(nFlags, point);
}

void CXTPCommandBar::OnRButtonUp(UINT /*nFlags*/, CPoint point) {
  if (IsCustomizeMode()) return;
  if (CXTPControl* pControl = m_pControls->HitTest(point)) {
    CWnd* pSite = GetSite();
    if (pSite && ::SendMessageW(pSite->GetSafeHwnd(), XTPWM_RBUTTONUPCONTROL,
                                reinterpret_cast<WPARAM>(&point),
                                reinterpret_cast<LPARAM>(pControl)) == 1)
      return;
    if (GetRootParent()->m_bRightButtonTracking) {
      pControl->OnLButtonUp(point);
      return;
    }
    if (pControl->OnRButtonUp(point)) return;
  }
  if (GetParentCommandBar()) GetRootParent()->OnChildRButtonUp(this, point);
}

LRESULT CXTPCommandBar::OnNcHitTest(CPoint point) {
  if (!IsHelpMode()) return CWnd::OnNcHitTest(point);
  CPoint ptClient = point;
  ScreenToClient(&ptClient);
  CXTPControl* pControl = m_pControls->HitTest(ptClient);
  return pControl && XTPIsPopupControlType(pControl->GetType()) && pControl->GetID() < 1 ? HTMENU
                                                                                         : HTCLIENT;
}

void CXTPCommandBar::OnNcLButtonDown(UINT nHitTest, CPoint point) {
  if (!IsHelpMode()) {
    CWnd::OnNcLButtonDown(nHitTest, point);
    return;
  }
  ScreenToClient(&point);
  OnLButtonDown(0, point);
}

// --- Painting ---------------------------------------------------------------------------------

BOOL CXTPCommandBar::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CXTPCommandBar::OnPaint() {
  CPaintDC paintDC(this);
  if (m_pAnimation) m_pAnimation->OnPaint(paintDC);
}

LRESULT CXTPCommandBar::OnPrintClient(WPARAM wParam, LPARAM /*lParam*/) {
  if (HDC hDC = reinterpret_cast<HDC>(wParam)) {
    CRect rcClient;
    GetClientRect(&rcClient);
    DrawCommandBar(CDC::FromHandle(hDC), rcClient);
  }
  return 1;
}

void CXTPCommandBar::Redraw(LPCRECT lpRect, BOOL bAnimate) {
  if (m_nLockRedraw > 0) {
    m_nIdleFlags |= xtpIdleRedraw;
    return;
  }
  if (!lpRect) m_nIdleFlags &= ~xtpIdleRedraw;
  if (GetSafeHwnd() && IsVisible() && m_pAnimation) m_pAnimation->RedrawRect(lpRect, bAnimate);
}

// --- Update messages --------------------------------------------------------------------------

LRESULT CXTPCommandBar::OnIdleUpdateCmdUIMessage(WPARAM wParam, LPARAM lParam) {
  return OnIdleUpdateCmdUI(wParam, lParam);
}

LRESULT CXTPCommandBar::OnInitialUpdateCmdUI(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  return OnIdleUpdateCmdUI(TRUE, 0);
}

LRESULT CXTPCommandBar::OnHelpHitTestMessage(WPARAM wParam, LPARAM lParam) {
  return OnHelpHitTest(wParam, lParam);
}
