/*
 * Scrolls a strip of ribbon groups sideways and keeps track of the group under the mouse.
 * InitScrollableBar has to run first: it sets the bar and the two buttons, without which the other
 * methods change or redraw little or nothing. A held button calls the derived strip's
 * OnGroupsScroll, while EnsureVisible works out a position itself, stores it and asks the bar for
 * a later layout. Mouse moves go through TrackHotGroup to the derived HitTestGroup and end in
 * SetHighlightedGroup.
 */
#include "xtp/ribbon/XTPRibbonScrollableBar.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"

CXTPRibbonScrollableBar::CControlGroupsScroll::CControlGroupsScroll(BOOL bScrollLeft)
    : m_bScrollLeft(bScrollLeft) {
  m_controlType = xtpControlButton;
  m_dwFlags = xtpFlagNoMovable | xtpFlagSkipFocus;
  m_bTemporary = TRUE;
  // Not needed until the strip overflows.
  m_dwHideFlags = xtpHidePopup;
}

void CXTPRibbonScrollableBar::CControlGroupsScroll::Draw(CDC* pDC) {
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (CXTPRibbonPaintManager* pRibbon = pPaintManager ? pPaintManager->GetRibbonPaintManager() : nullptr)
    pRibbon->DrawGroupsScrollButton(pDC, this, m_bScrollLeft);
}

void CXTPRibbonScrollableBar::CControlGroupsScroll::OnClick(BOOL bKeyboard, CPoint) {
  // Only a press of the left button scrolls, and for as long as it is held.
  if (bKeyboard || !(::GetKeyState(VK_LBUTTON) & 0x8000)) return;
  // The strip is not a base of the command bar class, so a run-time cast has to cross from one to
  // the other. Under a bar that is no strip the press does nothing.
  auto* pStrip = dynamic_cast<CXTPRibbonScrollableBar*>(m_pParent);
  if (!pStrip) return;
  constexpr UINT_PTR kTimerId = 0x5B31;
  HWND hWnd = m_pParent->GetSafeHwnd();
  m_bPressed = TRUE;
  // The first step comes before the window check, so a bar without a window still scrolls once per
  // press.
  pStrip->OnGroupsScroll(m_bScrollLeft);
  if (!hWnd) {
    m_bPressed = FALSE;
    return;
  }
  // With a double-click time of 500 ms the first repeat comes after 400 ms and the later ones 50
  // ms apart.
  const UINT nDoubleClick = ::GetDoubleClickTime();
  ::SetTimer(hWnd, kTimerId, nDoubleClick * 4 / 5, nullptr);
  ::SetCapture(hWnd);
  BOOL bFirst = TRUE;
  // A step or a dispatched message can hide the button or move the capture, so both are tested
  // again before each wait.
  while (::GetCapture() == hWnd && IsVisible()) {
    MSG msg;
    // WM_QUIT has been taken from the queue here, so it is posted again for the outer message loop
    // to end as well.
    if (!::GetMessageW(&msg, nullptr, 0, 0)) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_TIMER && msg.hwnd == hWnd && msg.wParam == kTimerId) {
      pStrip->OnGroupsScroll(m_bScrollLeft);
      if (bFirst) ::SetTimer(hWnd, kTimerId, nDoubleClick / 10, nullptr);
      bFirst = FALSE;
      continue;
    }
    if (msg.message == WM_LBUTTONUP) break;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  if (::GetCapture() == hWnd) ::ReleaseCapture();
  ::KillTimer(hWnd, kTimerId);
  m_bPressed = FALSE;
  // A hidden button drops its hot state, or it would still be marked selected when shown again.
  if (!IsVisible()) {
    m_bSelected = FALSE;
  } else {
    CRect rc = GetRect();
    m_pParent->Redraw(&rc, FALSE);
  }
}

// Windows can report the second of two quick presses as a double click; handling it as a press
// keeps fast clicking from losing steps.
BOOL CXTPRibbonScrollableBar::CControlGroupsScroll::OnLButtonDblClk(CPoint point) {
  OnClick(FALSE, point);
  return TRUE;
}

void CXTPRibbonScrollableBar::InitScrollableBar(CXTPCommandBar* pParent) {
  m_pParent = pParent;
  m_nGroupsScrollPos = 0;
  CXTPControls* pControls = pParent->GetControls();
  m_pControlScrollGroupsRight = new CControlGroupsScroll(FALSE);
  pControls->AddControl(m_pControlScrollGroupsRight, 0, nullptr, -1, TRUE);
  m_pControlScrollGroupsLeft = new CControlGroupsScroll(TRUE);
  pControls->AddControl(m_pControlScrollGroupsLeft, 0, nullptr, -1, TRUE);
}

void CXTPRibbonScrollableBar::SetHighlightedGroup(CXTPRibbonGroup* pGroup) {
  if (m_pHighlightedGroup == pGroup) return;
  // The field changes before either redraw, so painting already sees the new group.
  CXTPRibbonGroup* pPrevious = m_pHighlightedGroup;
  m_pHighlightedGroup = pGroup;
  if (!m_pParent) return;
  if (pPrevious) {
    CRect rc = pPrevious->GetRect();
    m_pParent->Redraw(&rc, TRUE);
  }
  if (pGroup) {
    CRect rc = pGroup->GetRect();
    m_pParent->Redraw(&rc, TRUE);
  }
}

BOOL CXTPRibbonScrollableBar::IsScrollButtonVisible() const {
  return (m_pControlScrollGroupsLeft && m_pControlScrollGroupsLeft->IsVisible()) ||
         (m_pControlScrollGroupsRight && m_pControlScrollGroupsRight->IsVisible());
}

void CXTPRibbonScrollableBar::ShowScrollButtons(BOOL bLeft, BOOL bRight) {
  if (!m_pControlScrollGroupsLeft || !m_pControlScrollGroupsRight) return;
  CRect rc;
  GetGroupsRect(&rc);
  // Just the one hide bit changes, so a button hidden for another reason stays hidden. For a
  // rectangle from 100 to 500 the left button spans 99 to 112 and the right one 488 to 501.
  auto show = [](CControlGroupsScroll* pButton, BOOL bShow, const CRect& rcButton) {
    const DWORD dwFlags = pButton->GetHideFlags();
    if (bShow) {
      pButton->SetHideFlags(dwFlags & ~DWORD(xtpHidePopup));
      pButton->SetRect(rcButton);
    } else {
      pButton->SetHideFlags(dwFlags | xtpHidePopup);
    }
  };
  show(m_pControlScrollGroupsLeft, bLeft, CRect(rc.left - 1, rc.top, rc.left + 12, rc.bottom));
  show(m_pControlScrollGroupsRight, bRight, CRect(rc.right - 12, rc.top, rc.right + 1, rc.bottom));
}

CXTPRibbonScrollableBar* CXTPRibbonScrollableBar::GetScrollableBar(CXTPCommandBar* pBar) {
  return dynamic_cast<CXTPRibbonScrollableBar*>(pBar);
}

void CXTPRibbonScrollableBar::EnsureVisible(CXTPRibbonGroups* pGroups, int nLeft, int nRight) {
  if (!pGroups || !m_pControlScrollGroupsLeft || !m_pControlScrollGroupsRight) return;
  const int nOffset = pGroups->GetScrollPos();
  CRect rc;
  GetGroupsRect(&rc);
  // The 12 keeps the target clear of a scroll button. With a rectangle from 0 to 400 and offset
  // 50, nLeft 5 gives 50 + 5 - 12 = 43, and nRight 430 gives 50 + 12 - 400 + 430 = 92, which
  // brings that edge to 388. A side whose button is hidden asks for no scroll.
  int nPos = nOffset;
  if (nLeft < 12 && m_pControlScrollGroupsLeft->IsVisible())
    nPos = nOffset + nLeft - 12;
  else if (rc.right < nRight && m_pControlScrollGroupsRight->IsVisible())
    nPos = nOffset + 12 + (rc.left - rc.right) + nRight;
  if (nPos < 0) nPos = 0;
  if (nPos == nOffset) return;
  m_nGroupsScrollPos = nPos;
  if (m_pParent) m_pParent->DelayLayout();
}

void CXTPRibbonScrollableBar::TrackHotGroup(CPoint point) {
  if (!m_pParent) return;
  CXTPCommandBars* pCommandBars = m_pParent->GetCommandBars();
  CXTPMouseManager* pMouse = pCommandBars ? pCommandBars->GetMouseManager() : nullptr;
  CXTPPaintManager* pPaintManager = m_pParent->GetPaintManager();
  CXTPRibbonPaintManager* pRibbon = pPaintManager ? pPaintManager->GetRibbonPaintManager() : nullptr;
  HWND hWnd = m_pParent->GetSafeHwnd();
  HWND hRoot = hWnd ? ::GetAncestor(hWnd, GA_ROOTOWNER) : nullptr;
  // GetLastActivePopup returns the root window itself when it owns no popup, so a plain frame in
  // the foreground passes. A bar without a window counts as inactive, which clears the highlight.
  const BOOL bActive = hRoot && ::GetLastActivePopup(hRoot) == ::GetForegroundWindow();
  CXTPRibbonGroup* pHot = nullptr;
  if ((!pMouse || (!pMouse->IsMouseLocked() && !pMouse->IsOtherBarTracked(m_pParent))) &&
      bActive && m_pParent->GetSelected() == -1 && pRibbon && pRibbon->m_bHotTrackingGroups)
    pHot = HitTestGroup(point);
  if (pHot == m_pHighlightedGroup) return;
  SetHighlightedGroup(pHot);
  // Without the leave notice the group would stay hot after the mouse goes straight out of the
  // window.
  if (pHot && pMouse) pMouse->TrackMouseLeave(hWnd);
}
