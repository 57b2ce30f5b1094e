// The ribbon and the mouse: its caption acting as the window's title bar,
// tab clicks and double clicks, right-button menus, the cursor over the
// frame edge, the system caption buttons on glass, group hover and the
// wheel over the tabs.
#include "xtp/base/XTPWinThemeWrapper.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPKeyboardManager.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"
#include "xtp/tabmanager/XTPTabManagerNavigateButton.h"

namespace {

// Undocumented: DefWindowProc shows the system menu at the point.
constexpr UINT kPopupSystemMenu = 0x0313;
// The site may take a right click on a control (1: taken).
constexpr UINT kRButtonUpControl = 0x2859;
// The caption's top rows that size a sizable window.
constexpr int kSizingRows = 5;

// The eight sizing codes are consecutive, from HTLEFT (10) to HTBOTTOMRIGHT (17); HTCAPTION (2)
// and HTSYSMENU (3) fall outside.
BOOL IsSizingCode(LRESULT nHit) { return nHit >= HTLEFT && nHit <= HTBOTTOMRIGHT; }

// Coordinates are cut to 16 bits, as mouse messages carry them. A negative one, as on a monitor
// left of the primary, survives: -5 becomes 0xFFFB and reads back as -5 when taken as a short.
LPARAM PointParam(CPoint pt) { return MAKELPARAM(static_cast<short>(pt.x), static_cast<short>(pt.y)); }

}  // namespace

// Without command bars the manager comes from XTPMouseManager(), so the handlers below use the
// result without a null test.
CXTPMouseManager* CXTPRibbonBar::GetRibbonMouseManager() const {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  return pCommandBars ? pCommandBars->GetMouseManager() : XTPMouseManager();
}

// Answers with the hit code a real title bar would give, or 0 where the ribbon should treat the
// point as its own. The button and cursor handlers branch on it first, so a change here alters
// clicks, double clicks, menus and cursor together.
int CXTPRibbonBar::HitTestCaption(CPoint point) const {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if ((pCommandBars && pCommandBars->IsCustomizeMode()) || !IsFrameThemeEnabled()) return 0;
  if (m_rcCaption.PtInRect(point) && !m_pControls->HitTest(point)) {
    // A context header lies in the caption but takes clicks itself, so it must not count as a
    // place to drag the window.
    if (m_arrContextHeaders.HitTest(point)) return 0;
    CWnd* pSite = GetSite();
    const DWORD dwStyle = pSite && pSite->GetSafeHwnd() ? pSite->GetStyle() : 0;
    // With the caption's top at 0, rows 0 to 4 size the window and row 5 is plain caption. A
    // maximised or fixed-size window has no such rows.
    if (point.y < m_rcCaption.top + kSizingRows && (dwStyle & WS_THICKFRAME) &&
        !(dwStyle & WS_MAXIMIZE))
      return HTTOP;
    if (m_pControlSystemButton && !m_pControlSystemButton->IsTabStyle()) return HTCAPTION;
    // The left end stands in for the window icon. With small icons 16 pixels wide the limit is 23:
    // x = 22 opens the system menu, x = 23 drags the window.
    if (point.x >= ::GetSystemMetrics(SM_CXSMICON) + 7) return HTCAPTION;
    if (!(dwStyle & WS_SYSMENU)) return HTCAPTION;
    return HTSYSMENU;
  }
  CXTPRibbonPaintManager* pRibbon = GetRibbonPaintManager();
  // If the painter asks for it, the part of the tab row that no tab covers drags the window as
  // well.
  if (m_bTabsVisible && m_pControlTab && pRibbon && pRibbon->m_bTabRowAsCaption &&
      m_rcTabControl.PtInRect(point) && !m_pControlTab->CXTPTabManager::HitTest(point)) {
    CXTPTabManagerNavigateButtons* pButtons = m_pControlTab->GetNavigateButtons();
    for (int i = 0; i < pButtons->GetSize(); ++i) {
      CXTPTabManagerNavigateButton* pButton = pButtons->GetAt(i);
      // Visible navigate buttons lie in that free part and have to stay clickable; hidden ones
      // leave their place to the caption.
      if (m_pControlTab->IsNavigateButtonVisible(pButton) && pButton->GetRect().PtInRect(point))
        return 0;
    }
    return HTCAPTION;
  }
  return 0;
}

CXTPRibbonTab* CXTPRibbonBar::HitTestTab(CPoint point) const {
  if (!m_bTabsVisible || !m_pControlTab || !m_pControlTab->IsVisible()) return nullptr;
  return dynamic_cast<CXTPRibbonTab*>(m_pControlTab->HitTest(point));
}

CXTPRibbonTabContextHeader* CXTPRibbonBar::HitTestContextHeader(CPoint point) const {
  return m_arrContextHeaders.HitTest(point);
}

// A press goes to the first taker: context header, caption, open popup or backstage, tab, group
// picked for dragging, and last the menu bar. m_bTabClickedOnSelected is worked out before any of
// them can change the selection, and OnLButtonDblClk reads it afterwards.
void CXTPRibbonBar::OnLButtonDown(UINT nFlags, CPoint point) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  CXTPRibbonTab* pTab = HitTestTab(point);
  m_bTabClickedOnSelected = pTab == GetSelectedTab();
  // With the popup closed a minimised ribbon shows no groups, so even a click on its selected tab
  // has to count as new and reach PerformClick. The comparison above is also TRUE when both sides
  // are null.
  if (m_bMinimized && !m_pControlTab->IsPopupOpen()) m_bTabClickedOnSelected = FALSE;
  if (IsCustomizeMode()) m_bTabClickedOnSelected = FALSE;

  if (CXTPRibbonTabContextHeader* pHeader = HitTestContextHeader(point)) {
    if (pHeader->m_pFirstTab) m_pControlTab->SetSelectedItem(pHeader->m_pFirstTab);
    return;
  }
  const int nHit = HitTestCaption(point);
  if (nHit == 0) {
    if (m_rcTabControl.PtInRect(point)) {
      // Read before ClosePopups, which would make it FALSE.
      const BOOL bWasOpen = m_pControlTab->IsPopupOpen();
      // Asked first: closing the popups ends the tracking that closes it.
      const BOOL bBackstage = IsBackstageViewVisible();
      if (pCommandBars) pCommandBars->ClosePopups();
      if (bBackstage) {
        SetTrackingMode(FALSE, TRUE, FALSE);
        // A minimised ribbon only leaves the backstage view; otherwise the same click goes on to
        // the tab under it.
        if (m_bMinimized) return;
      }
      // A click on the tab whose popup was open only closes it: the base
      // handling below would open the popup again at once.
      if (m_bMinimized && bWasOpen && m_bTabClickedOnSelected) return;
    }
    if (!m_bTabClickedOnSelected && GetSafeHwnd() &&
        m_pControlTab->PerformClick(GetSafeHwnd(), point)) {
      if (m_bMinimized) {
        m_pControlTab->ShowPopupBar(FALSE);
        m_bTabClickedOnSelected = TRUE;
      }
      return;
    }
    if (IsCustomizeMode() && IsCustomizable() && pCommandBars) {
      // Only the space between a group's controls picks the group; a click on a control finds no
      // group here and goes to the menu bar.
      if (CXTPRibbonGroup* pGroup = HitTestGroupSpace(point)) {
        pCommandBars->ClosePopups();
        pCommandBars->SetDragObject(pGroup);
        return;
      }
    }
    CXTPMenuBar::OnLButtonDown(nFlags, point);
    return;
  }
  CWnd* pSite = GetSite();
  if (!pSite || !pSite->GetSafeHwnd()) return;
  // The non-client messages below take screen coordinates.
  CPoint ptScreen = point;
  ClientToScreen(&ptScreen);
  if (pCommandBars) pCommandBars->ClosePopups();
  // Paints at once, because DefWindowProc may stay in its own move or size loop until the button
  // is released.
  UpdateWindow();
  if (nHit == HTSYSMENU) {
    // The menu opens at the caption's lower left corner wherever the icon was clicked; OnRButtonUp
    // opens it at the pointer instead.
    CPoint ptMenu(0, m_rcCaption.bottom);
    ClientToScreen(&ptMenu);
    ::SendMessageW(pSite->GetSafeHwnd(), kPopupSystemMenu,
                   reinterpret_cast<WPARAM>(pSite->GetSafeHwnd()), PointParam(ptMenu));
  } else if (nHit == HTCAPTION || (IsSizingCode(nHit) && !pSite->IsZoomed())) {
    // Calling DefWindowProc directly starts the move or sizing without passing through the site's
    // own message handlers.
    pSite->DefWindowProc(WM_NCLBUTTONDOWN, static_cast<WPARAM>(nHit), PointParam(ptScreen));
  }
}

void CXTPRibbonBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
  int nHit = HitTestCaption(point);
  // HitTestCaption gives 0 on a context header, so a double click there is turned into a caption
  // one by hand.
  if (IsFrameThemeEnabled() && HitTestContextHeader(point)) nHit = HTCAPTION;
  if (nHit == HTCAPTION || nHit == HTSYSMENU) {
    CWnd* pSite = GetSite();
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    // The default handling maximises or restores the window for HTCAPTION and closes it for
    // HTSYSMENU.
    if (pSite && pSite->GetSafeHwnd())
      pSite->DefWindowProc(WM_NCLBUTTONDBLCLK, static_cast<WPARAM>(nHit), PointParam(ptScreen));
    return;
  }
  CXTPRibbonTab* pTab = HitTestTab(point);
  // Minimising needs a first click that fell on the tab already selected. If tab B is double
  // clicked while A is selected, the first click selects B with the flag FALSE, so the second
  // leaves the ribbon open; another double click on B then minimises it. Restoring does not ask
  // for the flag.
  if (pTab && pTab == GetSelectedTab() && m_bAllowMinimize) {
    if (m_bMinimized)
      SetRibbonMinimized(FALSE);
    else if (m_bTabClickedOnSelected)
      SetRibbonMinimized(TRUE);
    m_bTabClickedOnSelected = TRUE;
  }
  CXTPMenuBar::OnLButtonDblClk(nFlags, point);
}

void CXTPRibbonBar::OnRButtonDown(UINT nFlags, CPoint point) {
  if (!GetCommandBars()) return;
  if (IsCustomizeMode()) {
    CXTPMenuBar::OnRButtonDown(nFlags, point);
    return;
  }
  SetTrackingMode(FALSE, TRUE, FALSE);
  const int nHit = HitTestCaption(point);
  // The system menu comes when the button is released, so the press does nothing.
  if (nHit == HTCAPTION || nHit == HTSYSMENU) return;
  if (CXTPControl* pControl = m_pControls->HitTest(point)) pControl->OnRButtonDown(point);
}

// Tries the caption, then a control, a group's caption strip and the quick access area; the first
// that fits shows its menu. In customize mode only the caption answers.
void CXTPRibbonBar::OnRButtonUp(UINT nFlags, CPoint point) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  CWnd* pSite = GetSite();
  HWND hSite = pSite ? pSite->GetSafeHwnd() : nullptr;
  const int nHit = HitTestCaption(point);
  if (nHit == HTCAPTION || nHit == HTSYSMENU) {
    if (pCommandBars) pCommandBars->ClosePopups();
    UpdateWindow();
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    if (hSite)
      ::SendMessageW(hSite, kPopupSystemMenu, reinterpret_cast<WPARAM>(hSite), PointParam(ptScreen));
    return;
  }
  if (IsCustomizeMode()) return;
  if (CXTPControl* pControl = m_pControls->HitTest(point)) {
    // The message carries the address of the local point, so it has to be sent and not posted: the
    // point must still exist when the site reads it.
    if (hSite && ::SendMessageW(hSite, kRButtonUpControl, reinterpret_cast<WPARAM>(&point),
                                reinterpret_cast<LPARAM>(pControl)) == 1)
      return;
    // A control that returns TRUE has dealt with the click, and no menu follows.
    if (!pControl->OnRButtonUp(point)) ShowContextMenu(pControl, point);
    return;
  }
  if (CXTPRibbonGroup* pGroup = HitTestGroup(point)) {
    CRect rcCaption = pGroup->GetRect();
    // Keeps only the strip at the bottom: with the group's bottom at 110 and a caption height of
    // 17, rows 93 to 109 count.
    rcCaption.top = rcCaption.bottom - pGroup->GetGroupCaptionHeight();
    if (rcCaption.PtInRect(point)) {
      ShowContextMenu(pGroup->GetControlGroupPopup(), point);
      return;
    }
  }
  if (m_rcQuickAccess.PtInRect(point)) {
    // Empty space in the quick access area has no control of its own, so the tab control stands in
    // for one.
    ShowContextMenu(m_pControlTab, point);
    return;
  }
  CWnd::OnRButtonUp(nFlags, point);
}

// The hit code passed in describes this child window, not the frame edge it covers, so the point
// is tested again. On the sizing rows the site gets the message with the frame's code and can set
// the sizing cursor; TRUE then keeps the normal cursor from replacing it.
BOOL CXTPRibbonBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  CPoint point;
  ::GetCursorPos(&point);
  ScreenToClient(&point);
  const int nHit = HitTestCaption(point);
  CWnd* pSite = GetSite();
  if (IsSizingCode(nHit) && pSite && pSite->GetSafeHwnd()) {
    ::SendMessageW(pSite->GetSafeHwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(pSite->GetSafeHwnd()),
                   MAKELPARAM(nHit, message));
    return TRUE;
  }
  return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

// On glass the desktop window manager handles the system caption buttons. HTTRANSPARENT passes the
// point on to the window beneath in the same thread, so the site gets the hover and the click.
// Here the point is in screen coordinates.
LRESULT CXTPRibbonBar::OnNcHitTest(CPoint point) {
  CWnd* pSite = GetSite();
  if (IsFrameDwmComposited() && pSite && pSite->GetSafeHwnd()) {
    LRESULT lResult = 0;
    if (CXTPDwmApi::DefWindowProc(pSite->GetSafeHwnd(), WM_NCHITTEST, 0, PointParam(point),
                                  &lResult) == TRUE &&
        (lResult == HTMINBUTTON || lResult == HTMAXBUTTON || lResult == HTCLOSE ||
         lResult == HTHELP))
      return HTTRANSPARENT;
  }
  return CXTPMenuBar::OnNcHitTest(point);
}

void CXTPRibbonBar::OnMouseMove(UINT nFlags, CPoint point) {
  CXTPMouseManager* pMouse = GetRibbonMouseManager();
  CWnd* pSite = GetSite();
  HWND hTop = pSite && pSite->GetSafeHwnd() ? ::GetAncestor(pSite->GetSafeHwnd(), GA_ROOT) : nullptr;
  CXTPRibbonPaintManager* pRibbon = GetRibbonPaintManager();
  BOOL bCapturedElsewhere = FALSE;
  CXTPRibbonGroup* pCandidate = nullptr;
  // Hover works only with no mouse lock, this window's last active popup in the foreground, no
  // other bar tracked and no popup open here. If one of these fails pCandidate stays null, which
  // takes away the present highlight.
  if (pMouse->m_nLock < 1 && hTop && ::GetLastActivePopup(hTop) == ::GetForegroundWindow() &&
      !pMouse->IsOtherBarTracked(this) && m_nPopuped == -1) {
    if (pRibbon && pRibbon->m_bHotTrackingGroups) pCandidate = HitTestGroup(point);
  } else {
    bCapturedElsewhere = TRUE;
  }
  if (pCandidate != GetHighlightedGroup()) {
    SetHighlightedGroup(pCandidate);
    // Windows reports the pointer leaving only when asked; without this the group would stay lit
    // after the pointer has left the ribbon.
    if (pCandidate && GetSafeHwnd()) pMouse->TrackMouseLeave(GetSafeHwnd());
  }
  if (!bCapturedElsewhere && GetSafeHwnd()) m_pControlTab->PerformMouseMove(GetSafeHwnd(), point);
  CXTPMenuBar::OnMouseMove(nFlags, point);
}

void CXTPRibbonBar::OnMouseLeave() {
  // A point outside the client area clears the hovered tab.
  if (GetSafeHwnd()) m_pControlTab->PerformMouseMove(GetSafeHwnd(), CPoint(-1, -1));
  SetHighlightedGroup(nullptr);
  CXTPMenuBar::OnMouseLeave();
}

// The hovered tab is cleared on every call, the group highlight unless tracking was off and stays
// off. Ending tracking also ends it in the system button's open popup, after the base call; the
// result is the base's alone.
BOOL CXTPRibbonBar::SetTrackingMode(int bMode, BOOL bSelectFirst, BOOL bKeyboard) {
  if (GetSafeHwnd()) m_pControlTab->PerformMouseMove(GetSafeHwnd(), CPoint(-1, -1));
  if (m_bTracking || bMode) SetHighlightedGroup(nullptr);
  const BOOL bResult = CXTPMenuBar::SetTrackingMode(bMode, bSelectFirst, bKeyboard);
  if (!bMode && m_pControlSystemButton && m_pControlSystemButton->IsPopupOpen() &&
      m_pControlSystemButton->GetCommandBar())
    m_pControlSystemButton->GetCommandBar()->SetTrackingMode(FALSE, TRUE, FALSE);
  return bResult;
}

// --- The wheel and the site's messages while tracking --------------------------------------

int CXTPRibbonBar::OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam,
                                 LRESULT& lResult) {
  if (m_bTracking) {
    CXTPCommandBars* pCommandBars = GetCommandBars();
    switch (nMessage) {
      case WM_CONTEXTMENU:
        // An lParam of -1 means the menu was asked for from the keyboard, so it opens at the
        // selected control. One asked for by mouse is swallowed, as OnRButtonUp shows that menu.
        if (lParam == -1) {
          if (CXTPControl* pSelected = GetControl(m_nSelected))
            ShowContextMenu(pSelected, pSelected->GetRect().TopLeft());
        }
        return 1;
      case WM_MOUSEWHEEL:
        // While the mouse is locked or key tips are showing, the wheel goes to the base handling.
        if (GetRibbonMouseManager()->m_nLock <= 0 &&
            !(pCommandBars && pCommandBars->m_nKeyboardTipsLevel > 0)) {
          // The cast restores the sign: a notch towards the user is -120, which HIWORD alone gives
          // as 65416. -120 moves to the tab on the right, 120 to the left.
          ScrollTabs(static_cast<short>(HIWORD(wParam)) <= 0);
          return 1;
        }
        break;
      case WM_KEYDOWN:
        if (wParam == VK_F10) {
          SetTrackingMode(FALSE, TRUE, FALSE);
          return 1;
        }
        break;
      default:
        break;
    }
  }
  return CXTPMenuBar::OnHookMessage(hWnd, nMessage, wParam, lParam, lResult);
}

// TRUE means the wheel was used up. FALSE leaves it to the caller, as when the pointer is off the
// ribbon or the site is disabled, for instance behind a modal dialog.
BOOL CXTPRibbonBar::OnTabsMouseWheel(BOOL bForward) {
  if (!GetSafeHwnd()) return FALSE;
  CPoint point;
  ::GetCursorPos(&point);
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  if (!rcWindow.PtInRect(point)) return FALSE;
  HWND hUnder = ::WindowFromPoint(point);
  // The rectangle alone is not enough, since another window may cover the ribbon at this point.
  if (hUnder != GetSafeHwnd() && !::IsChild(GetSafeHwnd(), hUnder)) return FALSE;
  CWnd* pSite = GetSite();
  if (!pSite || !pSite->GetSafeHwnd() || !::IsWindowEnabled(pSite->GetSafeHwnd())) return FALSE;
  ScrollTabs(bForward);
  return TRUE;
}

void CXTPRibbonBar::ScrollTabs(BOOL bForward) {
  // The wheel acts as an arrow key press, so the tab control's keyboard handling picks the next
  // tab.
  if (GetSafeHwnd()) m_pControlTab->PerformKeyDown(GetSafeHwnd(), bForward ? VK_RIGHT : VK_LEFT);
}

// --- Colours and tooltips --------------------------------------------------------------------

void CXTPRibbonBar::OnSysColorChange() {
  CXTPMenuBar::OnSysColorChange();
  // The metrics are renewed before the layout that depends on them is asked for.
  if (CXTPRibbonPaintManager* pRibbon = GetRibbonPaintManager()) pRibbon->RefreshMetrics();
  DelayLayout();
}

INT_PTR CXTPRibbonBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  if (GetSafeHwnd() && m_pControlTab->IsVisible()) {
    // Tabs are asked first; -1 means no tool there, and only then do the bar's controls get their
    // turn.
    const INT_PTR nHit = m_pControlTab->PerformToolHitTest(GetSafeHwnd(), point, pTI);
    if (nHit != -1) return nHit;
  }
  const INT_PTR nHit = CXTPMenuBar::OnToolHitTest(point, pTI);
  if (nHit == -1 || !pTI || pTI->cbSize < XTP_TOOLINFO_EXTENDED_SIZE) return nHit;
  CXTPControl* pControl = m_pControls->HitTest(point);
  // A control in a group reports the whole group area as its tool rectangle instead of its own
  // bounds.
  if (pControl && pControl->m_pRibbonGroup) pTI->rect = m_rcGroups;
  return nHit;
}
