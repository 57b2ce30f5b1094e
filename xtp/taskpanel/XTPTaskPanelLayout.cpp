// The panel's layout, group movement, scrolling and the scroll buttons of
// the active group.
#include <algorithm>

#include "xtp/common/XTPWndRect.h"
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"
#include "xtp/taskpanel/XTPTaskPanelPaintManager.h"

namespace {

// Restores the layout DC pointer when a layout ends.
class TaskPanelLayoutDCScope {
 public:
  // Puts the old pointer back and not null, so that a layout nested in another one returns the
  // outer DC.
  TaskPanelLayoutDCScope(CDC*& pRef, CDC* pDC) : m_pRef(pRef), m_pOld(pRef) { pRef = pDC; }
  ~TaskPanelLayoutDCScope() { m_pRef = m_pOld; }
  TaskPanelLayoutDCScope(const TaskPanelLayoutDCScope&) = delete;
  TaskPanelLayoutDCScope& operator=(const TaskPanelLayoutDCScope&) = delete;

 private:
  CDC*& m_pRef;
  CDC* m_pOld;
};

constexpr int kTaskPanelLineStep = 6;
constexpr int kTaskPanelWheelStep = 10;
constexpr int kTaskPanelWheelRows = 3;
// Milliseconds before a held scroll button starts to repeat; the shorter interval below applies
// after that.
constexpr UINT kTaskPanelScrollFirstDelay = 500;
constexpr UINT kTaskPanelScrollRepeat = 50;
constexpr int kTaskPanelScrollButtonSize = 16;

}  // namespace

// Lays out the visible groups from top to bottom, then updates the scroll buttons, the animation
// timer and the scroll bar. While redraw is locked it does nothing, so whoever ends the lock has
// to see to the layout.
void CXTPTaskPanel::Reposition(BOOL bAnimate) {
  if (!GetSafeHwnd() || m_nLockRedraw > 0 || m_pPaintManager == nullptr) return;
  CRect rc = CXTPClientRect(this);
  if (m_bScrollVisible) rc.right -= ::GetSystemMetrics(SM_CXVSCROLL);
  const CRect rcMargins = m_pPaintManager->GetPanelMargins(this);
  const int nSpacing = m_pPaintManager->GetGroupSpacing(this);
  rc.left += rcMargins.left;
  rc.right -= rcMargins.right;

  CClientDC dc(this);
  TaskPanelLayoutDCScope scope(m_pLayoutDC, &dc);
  // Every group measures first: the open group of the List and Toolbox
  // behaviours takes the height the other captions leave.
  for (int i = 0; i < m_pGroups->GetCount(); ++i) {
    CXTPTaskPanelGroup* pGroup = GetAt(i);
    if (pGroup->IsVisible()) pGroup->OnCalcClientHeight(&dc, rc);
  }
  int y = rcMargins.top;
  BOOL bFirst = TRUE;
  for (int i = 0; i < m_pGroups->GetCount(); ++i) {
    CXTPTaskPanelGroup* pGroup = GetAt(i);
    if (!pGroup->IsVisible()) {
      // A hidden group takes neither height nor spacing, but is still told to settle at step 0.
      pGroup->OnAnimate(0);
      continue;
    }
    if (!bFirst) y += nSpacing;
    bFirst = FALSE;
    // The group gets a rectangle of zero height at y and returns the one it will fill. With a top
    // margin of 8, a bottom of 108, an outer margin of 2 and a spacing of 12, y becomes 110 and
    // the next group starts at 122.
    const CRect rcTarget = pGroup->OnReposition(CRect(rc.left, y, rc.right, y), bAnimate);
    y = rcTarget.bottom + m_pPaintManager->GetGroupOuterMargins(pGroup).bottom;
  }
  m_nClientHeight = y + rcMargins.bottom;

  RepositionScrollButtons();

  m_nAnimationStep = XTP_TASKPANEL_ANIMATION_STEPS;
  BOOL bDirty = FALSE;
  for (int i = 0; i < m_pGroups->GetCount() && !bDirty; ++i)
    bDirty = GetAt(i)->IsVisible() && GetAt(i)->IsDirty();
  // The timer runs only while some visible group is dirty. An already running timer is left alone,
  // and the step counter reset above gives the new layout its full number of steps.
  if (bDirty && m_nAnimateTimer == 0) {
    m_nAnimateTimer = SetTimer(XTP_TASKPANEL_TIMER_ANIMATE, XTP_TASKPANEL_ANIMATION_PERIOD, nullptr);
  } else if (!bDirty && m_nAnimateTimer != 0) {
    KillTimer(XTP_TASKPANEL_TIMER_ANIMATE);
    m_nAnimateTimer = 0;
  }

  UpdateScrollBar();
  // Without animation one pass over all groups is made at once, dirty or not.
  if (!m_bAnimation) AnimateGroups(FALSE);
  if (IsWindowVisible()) m_pAnimation->RedrawRect(nullptr, bAnimate);
}

// Returns TRUE if a visible group was dirty before its step. With bCheckDirty FALSE every group is
// stepped, which scrolling needs because the offset concerns clean groups too.
BOOL CXTPTaskPanel::AnimateGroups(BOOL bCheckDirty) {
  BOOL bMoved = FALSE;
  for (int i = 0; i < m_pGroups->GetCount(); ++i) {
    CXTPTaskPanelGroup* pGroup = GetAt(i);
    const BOOL bDirty = pGroup->IsVisible() && pGroup->IsDirty();
    if (bCheckDirty && !bDirty) continue;
    pGroup->OnAnimate(m_nAnimationStep);
    bMoved |= bDirty;
  }
  RepositionScrollButtons();
  return bMoved;
}

int CXTPTaskPanel::GetScrollOffset() const {
  if (!m_bScrollVisible || !GetSafeHwnd()) return 0;
  // The cast is needed because CWnd::GetScrollPos is not const in older signatures; nothing is
  // changed.
  return const_cast<CXTPTaskPanel*>(this)->GetScrollPos(SB_VERT);
}

// Reposition calls this method and this method calls Reposition. The flag breaks the circle: the
// nested layout finds it set and returns from here at once.
void CXTPTaskPanel::UpdateScrollBar() {
  if (m_bInUpdateScrollBar || !GetSafeHwnd()) return;
  m_bInUpdateScrollBar = TRUE;
  if (m_nClientHeight != m_nOldClientHeight) {
    m_nOldClientHeight = m_nClientHeight;
    OnClientHeightChanged();
  }
  const CRect rcClient = CXTPClientRect(this);
  const BOOL bNeeded = rcClient.Height() < m_nClientHeight;
  if (bNeeded != m_bScrollVisible) {
    // The layout is redone for the width the bar leaves (or gives back).
    m_bScrollVisible = bNeeded;
    Reposition(TRUE);
  }
  if (!m_bScrollVisible) {
    if (GetScrollBarCtrl(SB_VERT)) {
      SetScrollPos(SB_VERT, 0);
      ShowScrollBar(SB_VERT, FALSE);
    }
  } else {
    if (GetScrollBarCtrl(SB_VERT) == nullptr) ShowScrollBar(SB_VERT, TRUE);
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    GetScrollInfo(SB_VERT, &si, SIF_ALL);
    if (static_cast<int>(si.nPage) != rcClient.Height() || si.nMax != m_nClientHeight - 1 ||
        si.nMin != 0) {
      // The range ends at the height less one because scroll bar ranges include their last value.
      // Content of 500 in a client height of 300 gives a range of 0 to 499 and a page of 300, so
      // the highest position is 499 - 299 = 200.
      SCROLLINFO siNew = {sizeof(siNew), SIF_RANGE | SIF_PAGE, 0, m_nClientHeight - 1,
                          static_cast<UINT>(rcClient.Height()), 0, 0};
      SetScrollInfo(SB_VERT, &siNew, TRUE);
      // Windows may have moved the position to fit the new range, so all the groups are placed
      // again.
      AnimateGroups(FALSE);
    }
    EnableScrollBar(SB_VERT, ESB_ENABLE_BOTH);
  }
  if (::GetWindow(m_hWnd, GW_CHILD)) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  m_bInUpdateScrollBar = FALSE;
}

// Does not limit nPos itself beyond what the scroll bar does. Child windows are invalidated
// separately, since redrawing the panel's own picture does not repaint them.
void CXTPTaskPanel::ScrollTo(int nPos) {
  if (!GetSafeHwnd()) return;
  SetScrollPos(SB_VERT, nPos);
  AnimateGroups(FALSE);
  if (IsWindowVisible() && !IsLocked()) m_pAnimation->RedrawRect(nullptr, FALSE);
  if (::GetWindow(m_hWnd, GW_CHILD)) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CXTPTaskPanel::OnVScroll(UINT nSBCode, UINT, CScrollBar*) {
  if (!m_bScrollVisible) return;
  const int nCurrent = GetScrollPos(SB_VERT);
  const int nLimit = GetScrollLimit(SB_VERT);
  const int nPage = CXTPClientRect(this).Height();
  int nPos = nCurrent;
  switch (nSBCode) {
    case SB_LINEUP: nPos -= kTaskPanelLineStep; break;
    case SB_LINEDOWN: nPos += kTaskPanelLineStep; break;
    case SB_PAGEUP: nPos -= nPage; break;
    case SB_PAGEDOWN: nPos += nPage; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      // The position is asked for here because the one in the scroll message has only 16 bits.
      SCROLLINFO si = {sizeof(si), SIF_TRACKPOS};
      if (!GetScrollInfo(SB_VERT, &si, SIF_TRACKPOS)) return;
      nPos = si.nTrackPos;
      break;
    }
    case SB_TOP: nPos = 0; break;
    case SB_BOTTOM: nPos = nLimit; break;
    default: return;
  }
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  nPos = std::clamp(nPos, 0, std::max(0, nLimit));
  if (nPos != nCurrent) ScrollTo(nPos);
}

// Only the sign of the delta counts, not its size. With a scroll bar the whole panel moves by a
// fixed step; otherwise, outside the Explorer behaviour, the active group scrolls its items.
BOOL CXTPTaskPanel::OnMouseWheel(UINT, short zDelta, CPoint) {
  const BOOL bUp = zDelta > 0;
  if (m_bScrollVisible) {
    const int nLimit = std::max(0, GetScrollLimit(SB_VERT));
    const int nPos = std::clamp(GetScrollPos(SB_VERT) + (bUp ? -kTaskPanelWheelStep : kTaskPanelWheelStep), 0, nLimit);
    if (nPos != GetScrollPos(SB_VERT)) ScrollTo(nPos);
  } else if (!IsExplorerBehaviour() && m_pActiveGroup) {
    // CanScroll is asked again before each row, so the loop stops at the end of the list. With
    // four items in a row, one turn down calls Scroll(4) up to three times.
    for (int n = 0; n < kTaskPanelWheelRows && m_pActiveGroup->CanScroll(bUp); ++n) {
      const int nRow = std::max(1, m_pActiveGroup->GetItemsInRow());
      m_pActiveGroup->Scroll(bUp ? -nRow : nRow);
    }
  }
  if (IsWindowVisible() && !IsLocked()) m_pAnimation->RedrawRect(nullptr, FALSE);
  return TRUE;
}

// The rectangle is in content coordinates, that is, without the scroll offset. With a height of
// 300 at offset 0, a rectangle from 350 to 400 scrolls to min(350, 100) = 100. One from 350 to 700
// is taller than the view and scrolls to its top, 350.
void CXTPTaskPanel::EnsureRectVisible(CRect rc) {
  if (!GetSafeHwnd()) return;
  const int nHeight = CXTPClientRect(this).Height();
  const int nPos = GetScrollOffset();
  if (rc.bottom > nPos + nHeight)
    ScrollTo(std::min<int>(rc.top, rc.bottom - nHeight));
  else if (rc.top < nPos)
    ScrollTo(rc.top);
}

void CXTPTaskPanel::EnsureVisible(CXTPTaskPanelItem* pItem) {
  if (pItem == nullptr || !pItem->IsVisible()) return;
  CXTPTaskPanelGroup* pGroup = pItem->GetItemGroup();
  if (pGroup == nullptr) return;
  if (pItem == pGroup) {
    EnsureRectVisible(pGroup->GetCaptionRect());
    return;
  }
  // The group is opened before any position is read, because the layout this triggers sets the
  // target rectangles used below.
  if (!pGroup->IsExpanded()) ExpandGroup(pGroup, TRUE);
  auto* pGroupItem = static_cast<CXTPTaskPanelGroupItem*>(pItem);
  if (IsExplorerBehaviour()) {
    CRect rc = pGroupItem->m_rcItem;
    // Item rectangles are relative to the group's client area. The target rectangle is used
    // because the current one may still be moving in an animation.
    rc.OffsetRect(0, pGroup->GetTargetClientRect().top);
    EnsureRectVisible(rc);
  } else {
    EnsureRectVisible(pGroup->m_rcGroupTarget);
    // Outside the Explorer behaviour a group scrolls its own items, so the group is brought into
    // view first and then the item within it.
    pGroup->EnsureVisible(pItem);
  }
}

// In the Explorer behaviour groups open and close independently; otherwise opening one closes the
// active group. The owner is asked before any state changes and can cancel.
void CXTPTaskPanel::ExpandGroup(CXTPTaskPanelGroup* pGroup, BOOL bExpanded) {
  if (pGroup == nullptr) return;
  if (IsExplorerBehaviour()) {
    XTP_TPNGROUPEXPANDING expanding = {pGroup, bExpanded};
    if (NotifyOwner(XTP_TPN_GROUPEXPANDING, reinterpret_cast<LPARAM>(&expanding)) == XTP_ACTION_CANCEL)
      return;
    pGroup->m_bExpanded = bExpanded;
    pGroup->m_bExpanding = TRUE;
    Reposition(TRUE);
    return;
  }
  // The group's state is left alone here: in these behaviours a group closes when another one is
  // opened.
  if (!bExpanded) {
    Reposition(TRUE);
    return;
  }
  XTP_TPNGROUPEXPANDING expanding = {pGroup, TRUE};
  if (NotifyOwner(XTP_TPN_GROUPEXPANDING, reinterpret_cast<LPARAM>(&expanding)) == XTP_ACTION_CANCEL)
    return;
  // Has to come before pGroup is opened. If pGroup is already the active group, it is closed here
  // and the assignments below open it again.
  if (m_pActiveGroup && m_pActiveGroup->IsExpandable()) {
    m_pActiveGroup->m_bExpanded = FALSE;
    m_pActiveGroup->m_bExpanding = TRUE;
  }
  SetActiveGroup(pGroup);
  pGroup->m_bExpanded = TRUE;
  pGroup->m_bExpanding = TRUE;
  Reposition(TRUE);
}

// --- Scroll buttons ---------------------------------------------------------

void CXTPTaskPanel::RepositionScrollButtons() {
  for (XTP_TASKPANEL_SCROLLBUTTON* pButton : m_pScrollButton) {
    ::SetRectEmpty(&pButton->rcButton);
    // Both buttons are cleared first, so a return below leaves them with empty rectangles and no
    // group.
    pButton->pGroupCaption = nullptr;
    pButton->pGroupScroll = nullptr;
  }
  if (IsExplorerBehaviour() || m_pActiveGroup == nullptr || !m_pActiveGroup->IsVisible() ||
      m_pPaintManager == nullptr)
    return;
  // Index 1 is the button for scrolling up and index 0 the one for scrolling down.
  XTP_TASKPANEL_SCROLLBUTTON* pUp = m_pScrollButton[1];
  XTP_TASKPANEL_SCROLLBUTTON* pDown = m_pScrollButton[0];
  pUp->pGroupScroll = pDown->pGroupScroll = m_pActiveGroup;
  CXTPTaskPanelGroup* pActive = m_pActiveGroup;
  if (m_pPaintManager->m_bOfficeCaption) {
    CRect R = GetSafeHwnd() ? CRect(CXTPClientRect(this)) : CRect(0, 0, 0, 0);
    // Button rectangles are in content coordinates, so the bottom edge is that of the content if
    // it is taller than the window.
    if (m_nClientHeight > R.bottom) R.bottom = m_nClientHeight;
    const CRect rcMargins = m_pPaintManager->GetPanelMargins(this);
    const int nRight = R.right - m_pPaintManager->GetGroupOuterMargins(pActive).right - rcMargins.right;
    const int h = pActive->m_nCaptionHeight;
    // A square as high as the caption, at its right end: with nRight 190, a caption height of 22
    // and a top of 40 it covers 168, 40 to 190, 62.
    pUp->rcButton = CRect(nRight - h, pActive->m_rcGroupCurrent.top, nRight,
                          pActive->m_rcGroupCurrent.top + h);
    pUp->pGroupCaption = pActive;
    // The down button sits in the caption of the next visible group, just below the active group's
    // items. If there is none, it goes to the bottom of the panel.
    CXTPTaskPanelGroup* pNext = GetNextVisibleGroup(pActive->GetIndex(), 1);
    if (pNext) {
      const int hNext = pNext->m_nCaptionHeight;
      pDown->rcButton = CRect(nRight - hNext, pNext->m_rcGroupCurrent.top, nRight,
                              pNext->m_rcGroupCurrent.top + hNext);
      pDown->pGroupCaption = pNext;
    } else {
      const int nBottom = R.bottom - rcMargins.bottom;
      pDown->rcButton = CRect(nRight - h, nBottom - h, nRight, nBottom);
    }
  } else {
    CRect rc = pActive->GetClientRect();
    rc.DeflateRect(4, 4);
    const int s = kTaskPanelScrollButtonSize;
    pUp->rcButton = CRect(rc.right - s, rc.top, rc.right, rc.top + s);
    pDown->rcButton = CRect(rc.right - s, rc.bottom - s, rc.right, rc.bottom);
  }
  // Comes last because the enabled state depends on the pGroupScroll pointers set above.
  UpdateScrollButtons();
}

void CXTPTaskPanel::UpdateScrollButtons() {
  for (XTP_TASKPANEL_SCROLLBUTTON* pButton : m_pScrollButton) {
    CXTPTaskPanelGroup* pGroup = pButton->pGroupScroll;
    pButton->bEnabled = pGroup && pGroup->CanScroll(pButton->bScrollUp);
  }
}

XTP_TASKPANEL_SCROLLBUTTON* CXTPTaskPanel::HitTestScrollButton(CPoint point) const {
  // The mouse point is in window coordinates and the rectangles are in content coordinates, so the
  // scroll offset is added.
  const CPoint pt(point.x, point.y + GetScrollOffset());
  const BOOL bClassic = m_pPaintManager && m_pPaintManager->m_bOfficeCaption;
  for (XTP_TASKPANEL_SCROLLBUTTON* pButton : {m_pScrollButton[0], m_pScrollButton[1]}) {
    // With Office captions a disabled button is still hit, so a click on it is not taken for one
    // on the caption beneath.
    if (!pButton->IsVisible() || !(pButton->bEnabled || bClassic)) continue;
    if (::PtInRect(&pButton->rcButton, pt)) return pButton;
  }
  return nullptr;
}

// The point -1, -1 stands for no position and clears the hot state of both buttons.
void CXTPTaskPanel::CheckScrollButtonsHot(CPoint point) {
  XTP_TASKPANEL_SCROLLBUTTON* pHit =
      point == CPoint(-1, -1) ? nullptr : HitTestScrollButton(point);
  for (XTP_TASKPANEL_SCROLLBUTTON* pButton : m_pScrollButton) {
    const BOOL bHot = pButton == pHit;
    if (bHot == pButton->bHot) continue;
    pButton->bHot = bHot;
    if (IsWindowVisible() && !IsLocked()) m_pAnimation->RedrawRect(nullptr, FALSE);
    if (bHot) {
      // Asks for WM_MOUSELEAVE; without it no message would tell that the mouse left the window
      // while a button was hot.
      TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
      ::TrackMouseEvent(&tme);
    }
  }
}

BOOL CXTPTaskPanel::ScrollActiveGroup(XTP_TASKPANEL_SCROLLBUTTON* pButton) {
  CXTPTaskPanelGroup* pGroup = pButton->pGroupScroll;
  if (pGroup == nullptr) return FALSE;
  // At least one, so that a group reporting no items in a row still moves.
  const int nRow = std::max(1, pGroup->GetItemsInRow());
  pGroup->Scroll(pButton->bScrollUp ? -nRow : nRow);
  UpdateScrollButtons();
  if (IsWindowVisible() && !IsLocked()) m_pAnimation->RedrawRect(nullptr, FALSE);
  return TRUE;
}

// Scrolls once at once, then runs its own message loop until the mouse button is released, so the
// caller gets control back only after that. Other messages are still dispatched, which keeps
// painting and the remaining timers alive.
void CXTPTaskPanel::PressScrollButton(XTP_TASKPANEL_SCROLLBUTTON* pButton) {
  if (pButton == nullptr || !pButton->bEnabled || !GetSafeHwnd()) return;
  pButton->bPressed = TRUE;
  SetCapture();
  ScrollActiveGroup(pButton);
  SetTimer(XTP_TASKPANEL_TIMER_SCROLL, kTaskPanelScrollFirstDelay, nullptr);
  BOOL bFirstTick = TRUE;
  // ScrollActiveGroup refreshes bEnabled, so the loop ends when the list reaches its end, and also
  // when another window takes the capture.
  while (::GetCapture() == m_hWnd && pButton->bEnabled) {
    MSG msg;
    const BOOL bGot = ::GetMessageW(&msg, nullptr, 0, 0);
    if (bGot == -1) break;
    // WM_QUIT was taken from the queue here, so it is posted again for the outer message loop to
    // end as well.
    if (!bGot) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_LBUTTONUP) break;
    // Mouse moves and keys other than Escape are swallowed, so nothing else in the program reacts
    // to them during the press.
    if (msg.message == WM_MOUSEMOVE) continue;
    if (msg.message == WM_KEYDOWN) {
      if (msg.wParam == VK_ESCAPE) break;
      continue;
    }
    // The timer message is handled here and not dispatched. The first tick, after 500 ms, replaces
    // the timer with one of 50 ms.
    if (msg.message == WM_TIMER && msg.hwnd == m_hWnd && msg.wParam == XTP_TASKPANEL_TIMER_SCROLL) {
      ScrollActiveGroup(pButton);
      if (bFirstTick) {
        bFirstTick = FALSE;
        KillTimer(XTP_TASKPANEL_TIMER_SCROLL);
        SetTimer(XTP_TASKPANEL_TIMER_SCROLL, kTaskPanelScrollRepeat, nullptr);
      }
      continue;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  KillTimer(XTP_TASKPANEL_TIMER_SCROLL);
  pButton->bPressed = FALSE;
  // The capture is released only if this window still has it, because the loop may have ended when
  // another window took it.
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  if (IsWindowVisible() && !IsLocked()) m_pAnimation->RedrawRect(nullptr, FALSE);
}
