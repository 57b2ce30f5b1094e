// The Tab control's mouse and keyboard input: hot tracking, presses on
// tabs, close boxes and scroll arrows (timer 1 repeats the arrows), the
// keyboard shortcuts, and the events OnClick, SelChanged and OnCloseClick.
#include <algorithm>

#include "controls/tab/ZELTabCtrl.h"

namespace {
constexpr UINT_PTR kArrowTimer = 1;
constexpr UINT kFirstRepeat = 750;
// OnTimer re-arms the same timer with this period, so a held arrow steps at about 0, 750, 950 and
// 1150 ms.
constexpr UINT kNextRepeat = 200;

long KeyFlag(UINT nFlags, UINT nMask) { return (nFlags & nMask) != 0 ? 1 : 0; }
}  // namespace

// Turns a client point into the coordinates in which the tabs' rectangles are kept: with
// m_nScrollX 120, client x 10 is tested as 130. The arrows do not scroll and are tested with the
// client point.
CPoint CZELTabCtrl::StripPoint(CPoint point) const {
  if (m_tabs.m_bSingleLine) point.Offset(m_nScrollX, m_nScrollY);
  return point;
}

// Takes the client point, not the strip point. While the strip scrolls, everything from the
// arrows' left edge rightwards is excluded, since tabs can run on beneath the arrows.
BOOL CZELTabCtrl::IsOnStripArea(CPoint point) {
  if (point.x < 2) return FALSE;
  if (!m_bScrolling) return TRUE;
  CRect rcArrows;
  GetScrollButtonsRect(&rcArrows);
  return point.x < rcArrows.left;
}

// nIndex is 1-based, with 0 for no tab. The point goes out as text in strip coordinates, so it
// includes the scrolled distance.
void CZELTabCtrl::FireClick(int nIndex, CPoint ptStrip, LPCTSTR lpszButton, UINT nFlags) {
  CString strPoint;
  strPoint.Format(L"%d,%d", ptStrip.x, ptStrip.y);
  FireOnClick(nIndex, strPoint, lpszButton, KeyFlag(nFlags, MK_SHIFT), KeyFlag(nFlags, MK_CONTROL));
}

void CZELTabCtrl::ActivateForm() {
  if (m_hWndForm == nullptr) return;
  // SetActiveWindow is for top-level windows; an MDI child is activated by asking its MDI client,
  // which is its parent.
  if (::GetWindowLongW(m_hWndForm, GWL_EXSTYLE) & WS_EX_MDICHILD) {
    HWND hClient = ::GetParent(m_hWndForm);
    auto hActive = reinterpret_cast<HWND>(::SendMessageW(hClient, WM_MDIGETACTIVE, 0, 0));
    if (hActive != m_hWndForm)
      ::SendMessageW(hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWndForm), 0);
  } else if (::GetActiveWindow() != m_hWndForm) {
    ::SetActiveWindow(m_hWndForm);
  }
}

LRESULT CZELTabCtrl::OnNcHitTest(CPoint point) {
  ScreenToClient(&point);
  if (m_bScrolling) {
    CRect rcArrows;
    GetScrollButtonsRect(&rcArrows);
    if (rcArrows.PtInRect(point)) return HTCLIENT;
  }
  const CPoint pt = StripPoint(point);
  // The empty strip and disabled tabs let the form beneath take the mouse.
  return m_tabs.HitTest(nullptr, FALSE, TRUE, nullptr, pt.x, pt.y) != nullptr ? HTCLIENT
                                                                              : HTTRANSPARENT;
}

// One arrow captured: the pointer entering or leaving it pauses or resumes
// the repetition.
void CZELTabCtrl::TrackCapturedArrow(CZELButtonState& state, BOOL bInside) {
  const BOOL bWasInside = (state.m_nState & kArrowPressedInside) != 0;
  // Only a crossing of the edge goes on. Setting the timer at each move would restart its 750 ms
  // wait, and a slightly moving mouse would hold back the repetition.
  if (bInside == bWasInside) return;
  if (bInside) {
    state.m_nState |= kArrowPressedInside;
    UpdateScrollButtons();
    SetTimer(kArrowTimer, kFirstRepeat, nullptr);
  } else {
    state.m_nState &= ~kArrowPressedInside;
    UpdateScrollButtons();
    KillTimer(kArrowTimer);
  }
}

void CZELTabCtrl::ForgetHotTab() {
  if (m_pHotTab == nullptr && m_pHotClose == nullptr) return;
  m_pHotTab = m_pHotClose = nullptr;
  InvalidateControl(nullptr, TRUE);
}

BOOL CZELTabCtrl::ClearHotArrows() {
  const int nMask = kArrowHot;
  if (((m_stateLeft.m_nState | m_stateRight.m_nState) & nMask) == 0) return FALSE;
  m_stateLeft.m_nState &= ~nMask;
  m_stateRight.m_nState &= ~nMask;
  UpdateScrollButtons();
  return TRUE;
}

// The branches are in order of priority: a held arrow, a held close box, the arrows under the
// pointer, then the tabs. While something is held the hot tab is not updated, and the close branch
// relies on this to know where its press began.
void CZELTabCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  CRect rcArrows;
  GetScrollButtonsRect(&rcArrows);
  // The left half is the left arrow: for a rectangle from 266 to 300 the middle is 283, so x 282
  // is left and 283 is right.
  const int nMid = rcArrows.left + (rcArrows.right - rcArrows.left) / 2;
  const BOOL bInArrows = rcArrows.PtInRect(point);
  if (m_stateLeft.m_nState & kArrowCaptured) {
    TrackCapturedArrow(m_stateLeft, bInArrows && point.x < nMid);
  } else if (m_stateRight.m_nState & kArrowCaptured) {
    TrackCapturedArrow(m_stateRight, bInArrows && point.x >= nMid);
  } else if (m_bCloseDown) {
    const CPoint pt = StripPoint(point);
    CTab* pClose = nullptr;
    m_tabs.HitTest(nullptr, FALSE, TRUE, &pClose, pt.x, pt.y);
    // The box counts as pressed only while the pointer is over the one the press began on;
    // elsewhere this is null, and a release there fires no event.
    CTab* pPressed = pClose != nullptr && pClose == m_pHotTab ? pClose : nullptr;
    if (pPressed != m_pPressedClose) {
      m_pPressedClose = pPressed;
      InvalidateControl(nullptr, TRUE);
    }
  } else if (m_bScrolling && bInArrows) {
    const BOOL bLeft = point.x < nMid;
    const int nOldLeft = m_stateLeft.m_nState, nOldRight = m_stateRight.m_nState;
    m_stateLeft.m_nState = bLeft ? (nOldLeft | kArrowHot) : (nOldLeft & ~kArrowHot);
    m_stateRight.m_nState = bLeft ? (nOldRight & ~kArrowHot) : (nOldRight | kArrowHot);
    if (nOldLeft != m_stateLeft.m_nState || nOldRight != m_stateRight.m_nState)
      UpdateScrollButtons();
    ForgetHotTab();
  } else {
    ClearHotArrows();
    if (IsOnStripArea(point)) {
      const CPoint pt = StripPoint(point);
      CTab* pClose = nullptr;
      CTab* pHot = m_tabs.HitTest(nullptr, FALSE, TRUE, &pClose, pt.x, pt.y);
      if (pHot != m_pHotTab || pClose != m_pHotClose) {
        m_pHotTab = pHot;
        m_pHotClose = pClose;
        InvalidateControl(nullptr, TRUE);
      }
    }
  }
  CZELOleBase::OnMouseMove(nFlags, point);
}

// A press on a hot arrow: one step at once, the repetition after 750 ms.
void CZELTabCtrl::PressArrow(CZELButtonState& state, int nStep) {
  state.m_nState |= kArrowPressedInside | kArrowCaptured;
  UpdateScrollButtons();
  SetCapture();
  // No range check here: the caller lets a left press through only at position 1 or more, a right
  // one only below m_nScrollMax.
  m_nScrollPos += nStep;
  ApplyScrollPos();
  SetTimer(kArrowTimer, kFirstRepeat, nullptr);
}

// Arrows and close boxes act on the hot state left by the last mouse move and return before any
// change of focus or selection. For a tab, HitTest itself moves the selection, so what is needed
// of the old one is saved first.
void CZELTabCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  if ((m_stateLeft.m_nState & kArrowHot) && m_nScrollPos >= 1) {
    PressArrow(m_stateLeft, -1);
    return;
  }
  if ((m_stateRight.m_nState & kArrowHot) && m_nScrollPos < m_nScrollMax) {
    PressArrow(m_stateRight, +1);
    return;
  }
  // Only a hot close box starts a close press: a press that no move went
  // before (nothing hot yet) must still select its tab, not be swallowed.
  if (!m_bCloseDown && m_pHotClose != nullptr && m_pHotClose == m_pHotTab) {
    m_bCloseDown = 1;
    m_pPressedClose = m_pHotClose;
    InvalidateControl(nullptr, TRUE);
    SetCapture();
    return;
  }
  if (m_bFocusOnClick) ActivateAndFocus();
  if (!IsOnStripArea(point)) return;
  ActivateForm();
  const CPoint pt = StripPoint(point);
  // Copies of the old tab's fills, compared with the new tab's below: the pages are repainted only
  // when one of the two differs.
  CColorFill fillOld, fillPageOld;
  if (CTab* pOld = m_tabs.GetSelectedTab(nullptr)) {
    fillOld = pOld->m_fill[0];
    fillPageOld = pOld->m_fill[4];
  }
  const int nPrevious = m_tabs.m_nSelected;
  // HitTest writes nHit only on a hit. On a miss m_nSelectedTab stays, and OnClick still fires
  // with the selected tab's number.
  int nHit = m_nSelectedTab;
  CTab* pHit = m_tabs.HitTest(&nHit, TRUE, FALSE, nullptr, pt.x, pt.y);
  if (pHit != nullptr) m_nSelectedTab = nHit;
  FireClick(m_nSelectedTab + 1, pt, L"Left", nFlags);
  // The OnClick handler may have destroyed the window, so it is tested again before any scrolling
  // or painting.
  if (pHit == nullptr || GetSafeHwnd() == nullptr) return;
  if (m_tabs.m_bSingleLine) ScrollIntoView(pHit);
  if (pHit->m_fill[0] != fillOld || pHit->m_fill[4] != fillPageOld)
    RepaintPages();
  else
    InvalidateControl(nullptr, TRUE);
  FireSelChanged(m_nSelectedTab + 1, nPrevious + 1);
}

void CZELTabCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  if (::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
  const int nCaptured = kArrowPressedInside | kArrowCaptured;
  if ((m_stateLeft.m_nState | m_stateRight.m_nState) & kArrowCaptured) {
    m_stateLeft.m_nState &= ~nCaptured;
    m_stateRight.m_nState &= ~nCaptured;
    UpdateScrollButtons();
    KillTimer(kArrowTimer);
  } else if (m_bCloseDown) {
    InvalidateControl(nullptr, TRUE);
    // The index is read and the press state cleared before the event, so a handler that removes
    // the tab leaves no m_pPressedClose pointing to it.
    const int nIndex = m_pPressedClose != nullptr ? m_pPressedClose->m_nIndex : -1;
    m_bCloseDown = 0;
    m_pPressedClose = nullptr;
    if (nIndex >= 0) FireOnCloseClick(nIndex + 1);
  }
  CZELOleBase::OnLButtonUp(nFlags, point);
}

void CZELTabCtrl::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kArrowTimer) return;
  const int nOld = m_nScrollPos;
  if ((m_stateLeft.m_nState & kArrowCaptured) && m_nScrollPos > 0)
    --m_nScrollPos;
  else if ((m_stateRight.m_nState & kArrowCaptured) && m_nScrollPos < m_nScrollMax)
    ++m_nScrollPos;
  if (m_nScrollPos != nOld) ApplyScrollPos();
  // The repetition ends with the press; ticks after it would do nothing.
  if ((m_stateLeft.m_nState | m_stateRight.m_nState) & kArrowCaptured)
    SetTimer(kArrowTimer, kNextRepeat, nullptr);
  else
    KillTimer(kArrowTimer);
}

// Unlike the left and right buttons it selects nothing, and it reports 0 when no tab is hit.
void CZELTabCtrl::OnMButtonDown(UINT nFlags, CPoint point) {
  const CPoint pt = StripPoint(point);
  int nHit = -1;
  CTab* pHit = m_tabs.HitTest(&nHit, FALSE, FALSE, nullptr, pt.x, pt.y);
  FireClick(pHit != nullptr ? nHit + 1 : 0, pt, L"Middle", nFlags);
  if (m_bFocusOnClick) ActivateAndFocus();
}

void CZELTabCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
  if (m_bFocusOnClick) ActivateAndFocus();
  if (point.x <= 1 || !IsOnStripArea(point)) return;
  const CPoint pt = StripPoint(point);
  const int nPrevious = m_nSelectedTab;
  int nHit = m_nSelectedTab;
  CTab* pHit = m_tabs.HitTest(&nHit, TRUE, FALSE, nullptr, pt.x, pt.y);
  if (pHit != nullptr) m_nSelectedTab = nHit;
  FireClick(m_nSelectedTab + 1, pt, L"Right", nFlags);
  if (pHit == nullptr || GetSafeHwnd() == nullptr) return;
  if (m_tabs.m_bSingleLine) ScrollIntoView(pHit);
  FireSelChanged(m_nSelectedTab + 1, nPrevious + 1);
  InvalidateControl(nullptr, TRUE);
}

// MA_ACTIVATE does not discard the mouse message, so the click that activates the window also
// reaches the button handlers.
int CZELTabCtrl::OnMouseActivate(CWnd*, UINT, UINT) { return MA_ACTIVATE; }

void CZELTabCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_TAB) {
    if (m_hWndHost != nullptr) ::PostMessageW(m_hWndHost, WM_CHAR, VK_TAB, 0x000F0001);
  } else if (nChar == VK_LEFT) {
    OnAccelerator(kCmdPrevTab);
  } else if (nChar == VK_RIGHT) {
    OnAccelerator(kCmdNextTab);
  }
  CZELOleBase::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CZELTabCtrl::IsSelectable(int nIndex) const {
  const CTab* pTab = m_tabs.GetTab(nIndex);
  return pTab != nullptr && pTab->m_bEnabled && pTab->m_bVisible;
}

// Counts tabs from 1, as the events do, and subtracts 1 for IsSelectable. The result tells whether
// the command was taken.
BOOL CZELTabCtrl::OnAccelerator(UINT nCommand) {
  const int nCount = m_tabs.GetCount();
  const int nCurrent = m_nSelectedTab + 1;
  if (nCommand == kCmdNextTab || nCommand == kCmdPrevTab) {
    if (nCount < 2) return FALSE;
    const int nStep = nCommand == kCmdNextTab ? 1 : -1;
    int nCandidate = nCurrent;
    // Wraps at both ends and passes over tabs that cannot be selected: from 4 of 4, next goes to
    // 1, or to 2 if 1 is disabled. If only the current tab can be selected, the last try is back
    // at it and no event fires.
    for (int nTry = 0; nTry < nCount; ++nTry) {
      nCandidate += nStep;
      if (nCandidate > nCount) nCandidate = 1;
      if (nCandidate < 1) nCandidate = nCount;
      if (IsSelectable(nCandidate - 1)) break;
    }
    SetSelectedTab(nCandidate);
    if (nCandidate != nCurrent) FireSelChanged(nCandidate, nCurrent);
    return TRUE;
  }
  if (nCommand >= kCmdFirstMnemonic && nCommand < kCmdFirstMnemonic + static_cast<UINT>(nCount)) {
    // Command kCmdFirstMnemonic + 2 gives tab 3. A disabled or hidden tab leaves the command
    // unhandled.
    const int k = static_cast<int>(nCommand - kCmdFirstMnemonic) + 1;
    if (!IsSelectable(k - 1)) return FALSE;
    SetSelectedTab(k);
    if (k != nCurrent) FireSelChanged(k, nCurrent);
    return TRUE;
  }
  return FALSE;
}

void CZELTabCtrl::OnMouseExit() {
  ClearHotArrows();
  ForgetHotTab();
  CZELOleBase::OnMouseExit();
}
