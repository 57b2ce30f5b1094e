// The panel's hit tests, hot tracking, mouse buttons, keyboard focus walk,
// keys, dialog navigation and tooltips.
#include <oleacc.h>

#include <algorithm>
#include <cstdlib>

#include "xtp/common/XTPToolTipContext.h"
#include "xtp/common/XTPWindowActivation.h"
#include "xtp/taskpanel/XTPTaskPanel.h"
#include "xtp/taskpanel/XTPTaskPanelGroup.h"
#include "xtp/taskpanel/XTPTaskPanelGroupItem.h"
#include "xtp/taskpanel/XTPTaskPanelItems.h"

namespace {

// Farther than this (horizontal plus vertical) from the press starts a drag.
constexpr int kTaskPanelDragDistance = 4;

// The high bit tells whether the key was down when the current message was queued.
BOOL TaskPanelKeyDown(int nVirtKey) { return (::GetKeyState(nVirtKey) & 0x8000) != 0; }

}  // namespace

// --- Hit tests ----------------------------------------------------------------

CXTPTaskPanelGroup* CXTPTaskPanel::HitTestGroup(CPoint point, BOOL* pbCaption) const {
  if (pbCaption) *pbCaption = FALSE;
  // Scroll buttons lie over the groups, so they are tested first, and a point on one belongs to no
  // group.
  if (HitTestScrollButton(point)) return nullptr;
  // Group rectangles don't include the panel's scrolling, so the offset is added to the point: y =
  // 30 in a panel scrolled by 100 is tested as 130.
  const CPoint pt(point.x, point.y + GetScrollOffset());
  for (int i = 0; i < m_pGroups->GetCount(); ++i) {
    CXTPTaskPanelGroup* pGroup = GetAt(i);
    if (!pGroup->IsVisible()) continue;
    if (pGroup->GetClientRect().PtInRect(pt)) return pGroup;
    if (pGroup->IsCaptionVisible() && pGroup->GetCaptionRect().PtInRect(pt)) {
      if (pbCaption) *pbCaption = TRUE;
      return pGroup;
    }
  }
  return nullptr;
}

CXTPTaskPanelItem* CXTPTaskPanel::HitTestItem(CPoint point) const {
  BOOL bCaption = FALSE;
  CXTPTaskPanelGroup* pGroup = HitTestGroup(point, &bCaption);
  if (pGroup == nullptr) return nullptr;
  if (bCaption) return pGroup;
  // The point is passed on unshifted, in panel client coordinates, which is also what an item's
  // GetHitTestRect uses.
  return pGroup->HitTestItem(point);
}

CXTPTaskPanelItem* CXTPTaskPanel::HitTestCandidate(CPoint point) const { return HitTestItem(point); }

// --- Hot item -------------------------------------------------------------------

void CXTPTaskPanel::SetHotItem(CXTPTaskPanelItem* pItem) {
  // Mouse moves within one item end here, without a redraw or a notification.
  if (m_pItemHot == pItem) return;
  if (m_pItemHot) m_pItemHot->RedrawPanel();
  SetItemReference(m_pItemHot, pItem);
  if (pItem) pItem->RedrawPanel();
  if (GetSafeHwnd()) {
    // Leave tracking works once per request, so it is requested again with each change. Without it
    // OnMouseLeave would not come and the last item would stay hot.
    TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&tme);
  }
  NotifyOwner(XTP_TPN_HOTITEMCHANGED, 0);
}

void CXTPTaskPanel::OnMouseMove(UINT nFlags, CPoint point) {
  CWnd::OnMouseMove(nFlags, point);
  CXTPTaskPanelItem* pCandidate = HitTestCandidate(point);
  // While a button is held only the pressed item can be hot, so dragging over others doesn't light
  // them up, and OnLButtonUp can tell from the hot item whether the release is a click.
  const BOOL bHot = pCandidate && pCandidate->IsAcceptFocus() && IsTopParentActive(m_hWnd) &&
                    (m_pItemPressed == nullptr || m_pItemPressed == pCandidate);
  SetHotItem(bHot ? pCandidate : nullptr);

  // The distance is the sum of both directions: a move of 3 and 1 makes 4 and is still a click,
  // while 3 and 2 makes 5 and starts a drag.
  if (m_pItemPressed &&
      std::abs(point.x - m_ptPressed.x) + std::abs(point.y - m_ptPressed.y) > kTaskPanelDragDistance) {
    CXTPTaskPanelItem* pPressed = m_pItemPressed;
    if (pPressed->IsGroup())
      OnStartGroupDrag(pPressed);
    else
      OnStartItemDrag(pPressed);
  }
  CheckScrollButtonsHot(point);
}

void CXTPTaskPanel::OnMouseLeave() {
  SetHotItem(nullptr);
  // A point outside the client area hits no scroll button, so none stays hot.
  CheckScrollButtonsHot(CPoint(-1, -1));
  CWnd::OnMouseLeave();
}

BOOL CXTPTaskPanel::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (m_pItemHot && m_hHandCursor) {
    ::SetCursor(m_hHandCursor);
    // TRUE ends the processing; otherwise the default handling would set the cursor again.
    return TRUE;
  }
  return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

// --- Buttons ----------------------------------------------------------------------

void CXTPTaskPanel::OnLButtonDown(UINT nFlags, CPoint point) {
  CWnd::OnLButtonDown(nFlags, point);
  CXTPTaskPanelItem* pCandidate = HitTestCandidate(point);
  // A press on an item that takes no focus still brings the focus to the panel, but doesn't count
  // as the start of a click.
  const BOOL bAccept = pCandidate && pCandidate->IsAcceptFocus();
  if (bAccept)
    SetFocusedItem(pCandidate, FALSE, TRUE);
  else if (m_bAcceptFocus && ::GetFocus() != m_hWnd)
    SetFocus();
  if (bAccept) {
    // Capture brings the release here even when the mouse has left the panel. The pressed item is
    // stored after it because OnCaptureChanged clears that member.
    SetCapture();
    m_ptPressed = point;
    m_pItemPressed = pCandidate;
    pCandidate->RedrawPanel();
  }
  if (XTP_TASKPANEL_SCROLLBUTTON* pButton = HitTestScrollButton(point)) PressScrollButton(pButton);
}

void CXTPTaskPanel::OnLButtonUp(UINT nFlags, CPoint point) {
  CWnd::OnLButtonUp(nFlags, point);
  CXTPTaskPanelItem* pPressed = m_pItemPressed;
  if (pPressed == nullptr) return;
  // Cleared before the capture is released, so that OnCaptureChanged, which runs inside
  // ReleaseCapture, finds no press to cancel.
  m_pItemPressed = nullptr;
  // Held for the release: the capture change and the click may remove it.
  pPressed->InternalAddRef();
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  pPressed->RedrawPanel();
  // Releasing the button away from the pressed item cancels the click, since the item is no longer
  // hot then.
  if (pPressed == m_pItemHot) {
    if (pPressed->IsGroup()) {
      auto* pGroup = static_cast<CXTPTaskPanelGroup*>(pPressed);
      ExpandGroup(pGroup, !pGroup->IsExpanded());
    } else {
      OnClick(pPressed);
    }
  }
  pPressed->InternalRelease();
}

void CXTPTaskPanel::OnLButtonDblClk(UINT nFlags, CPoint point) {
  // Windows sends this message in place of the second button press, so the press is handled as
  // usual first. The release that follows therefore still clicks.
  OnLButtonDown(nFlags, point);
  if (m_pItemHot && m_pItemHot == m_pItemPressed && !m_pItemHot->IsGroup())
    NotifyOwner(XTP_TPN_DBLCLICK, reinterpret_cast<LPARAM>(m_pItemHot));
}

void CXTPTaskPanel::OnRButtonDown(UINT nFlags, CPoint point) {
  CWnd::OnRButtonDown(nFlags, point);
  CXTPTaskPanelItem* pCandidate = HitTestCandidate(point);
  if (pCandidate == nullptr) return;
  // The focus moves before the owner is told, so a menu opened in response acts on the focused
  // item. Items that take no focus are reported too.
  if (pCandidate->IsAcceptFocus()) SetFocusedItem(pCandidate, FALSE, TRUE);
  NotifyOwner(XTP_TPN_RCLICK, reinterpret_cast<LPARAM>(pCandidate));
}

void CXTPTaskPanel::OnCaptureChanged(CWnd* pWnd) {
  // Reached with a press pending only when the capture was lost without a release here, for
  // example to another window; the press is then dropped without a click.
  if (m_pItemPressed) {
    m_pItemPressed = nullptr;
    if (IsWindowVisible() && !IsLocked()) m_pAnimation->RedrawRect(nullptr, FALSE);
  }
  CWnd::OnCaptureChanged(pWnd);
}

// --- Focus ----------------------------------------------------------------------

void CXTPTaskPanel::SetFocusedItem(CXTPTaskPanelItem* pItem, BOOL bDrawFocusRect, BOOL bSetFocus) {
  // This only ever turns the rectangle on as far as the panel accepts focus; FALSE leaves it as it
  // was. OnKillFocus turns it off.
  if (bDrawFocusRect) m_bDrawFocusRect = m_bAcceptFocus;
  if (bSetFocus && m_bAcceptFocus && GetSafeHwnd() && ::GetFocus() != m_hWnd) {
    // Keeps OnSetFocus, which runs inside SetFocus, from choosing an entry of its own before pItem
    // is set.
    m_bPreventSetFocus = TRUE;
    SetFocus();
    m_bPreventSetFocus = FALSE;
  }
  if (m_pItemFocused == pItem) {
    // The focus rectangle may have changed.
    if (pItem) pItem->RedrawPanel();
    return;
  }
  if (pItem) EnsureVisible(pItem);
  if (m_pItemFocused) m_pItemFocused->RedrawPanel();
  SetItemReference(m_pItemFocused, pItem);
  if (pItem) pItem->RedrawPanel();
  NotifyOwner(XTP_TPN_FOCUSEDITEMCHANGED, 0);
  if (pItem == nullptr || !GetSafeHwnd()) return;
  NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hWnd, OBJID_CLIENT, GetAccessibleChildId(pItem));
  // A hosted window gets the keyboard last, after the panel has recorded and announced the item.
  // Keyboard walks that leave bSetFocus off stay in the panel.
  if (bSetFocus && pItem->GetType() == xtpTaskItemTypeControl && !pItem->IsGroup()) {
    HWND hControl = static_cast<CXTPTaskPanelGroupItem*>(pItem)->GetControlHandle();
    if (hControl && ::IsWindow(hControl)) ::SetFocus(hControl);
  }
}

BOOL CXTPTaskPanel::IsFocusReachable(CXTPTaskPanelItem* pItem) const {
  if (!pItem->IsAcceptFocus()) return FALSE;
  if (pItem->IsGroup()) return TRUE;
  CXTPTaskPanelGroup* pGroup = pItem->GetItemGroup();
  // The items of a collapsed group are not on show, so the walk passes over them, while the group
  // itself stays reachable through its caption.
  return pGroup && pGroup->IsExpanded();
}

CXTPTaskPanelItem* CXTPTaskPanel::GetNextFocusItem(CXTPTaskPanelItem* pItem, int nDirection,
                                                   BOOL bSkipItems, BOOL bUseRows) const {
  // Walks the groups and their items as one list, each group ahead of its items; null as the start
  // means before the first or after the last entry. bSkipItems shortens only the way from an item,
  // not from a group. With group A holding a1 and a2, followed by B, a forward walk visits A, a1,
  // a2, B, and with bSkipItems A, a1, B. Backwards, bSkipItems leads from a2 to A, but from B to
  // a2. Null means the end is reached.
  if (m_pGroups->GetCount() == 0) return nullptr;
  CXTPTaskPanelItem* pCurrent = pItem;
  // Every step moves strictly along the order, so the walk ends.
  for (;;) {
    CXTPTaskPanelItem* pNext = nullptr;
    if (nDirection > 0) {
      if (pCurrent == nullptr) {
        pNext = GetNextVisibleGroup(-1, 1);
      } else if (pCurrent->IsGroup()) {
        auto* pGroup = static_cast<CXTPTaskPanelGroup*>(pCurrent);
        pNext = pGroup->GetNextVisibleItem(-1, 1);
        if (pNext == nullptr) pNext = GetNextVisibleGroup(pGroup->GetIndex(), 1);
      } else {
        CXTPTaskPanelGroup* pGroup = pCurrent->GetItemGroup();
        if (pGroup == nullptr) return nullptr;
        if (!bSkipItems) {
          // Up and Down move by a whole row: with 3 items in a row the step is 3. The lower bound
          // of 1 keeps a zero step from standing still, which would make the loop endless.
          const int nStep = bUseRows ? std::max(1, pGroup->GetItemsInRow()) : 1;
          pNext = pGroup->GetNextVisibleItem(pCurrent->GetIndex(), nStep);
        }
        // Past the last item, or when items are skipped, the walk goes on to the next group's
        // caption.
        if (pNext == nullptr) pNext = GetNextVisibleGroup(pGroup->GetIndex(), 1);
      }
    } else {
      if (pCurrent == nullptr) {
        CXTPTaskPanelGroup* pGroup = GetNextVisibleGroup(m_pGroups->GetCount(), -1);
        if (pGroup == nullptr) return nullptr;
        pNext = pGroup->GetNextVisibleItem(pGroup->GetItems()->GetCount(), -1);
        if (pNext == nullptr) pNext = pGroup;
      } else if (pCurrent->IsGroup()) {
        CXTPTaskPanelGroup* pGroup = GetNextVisibleGroup(pCurrent->GetIndex(), -1);
        if (pGroup == nullptr) return nullptr;
        pNext = pGroup->GetNextVisibleItem(pGroup->GetItems()->GetCount(), -1);
        // A group without visible items is itself the last entry of its part of the order.
        if (pNext == nullptr) pNext = pGroup;
      } else {
        CXTPTaskPanelGroup* pGroup = pCurrent->GetItemGroup();
        if (pGroup == nullptr) return nullptr;
        if (!bSkipItems) {
          const int nStep = bUseRows ? std::max(1, pGroup->GetItemsInRow()) : 1;
          pNext = pGroup->GetNextVisibleItem(pCurrent->GetIndex(), -nStep);
        }
        if (pNext == nullptr) pNext = pGroup;
      }
    }
    if (pNext == nullptr) return nullptr;
    if (IsFocusReachable(pNext)) return pNext;
    // An entry that can't take the focus becomes the new starting point, so a collapsed group's
    // items are passed one after the other until a reachable entry turns up.
    pCurrent = pNext;
  }
}

CWnd* CXTPTaskPanel::GetNextTabWindow(BOOL bPrevious) {
  HWND hParent = ::GetParent(m_hWnd);
  if (hParent == nullptr) return nullptr;
  // When the parent is itself a child that takes part in dialog navigation, such as a page, the
  // search starts one level higher, so that controls beside the page are found too.
  if ((::GetWindowLongW(hParent, GWL_STYLE) & WS_CHILD) &&
      (::GetWindowLongW(hParent, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)) {
    HWND hGrand = ::GetParent(hParent);
    if (hGrand) hParent = hGrand;
  }
  HWND hNext = ::GetNextDlgTabItem(hParent, m_hWnd, bPrevious);
  // GetNextDlgTabItem returns the starting window when there is no other tab stop; null then tells
  // the caller that the focus has nowhere to go.
  if (hNext == nullptr || hNext == m_hWnd) return nullptr;
  return CWnd::FromHandle(hNext);
}

void CXTPTaskPanel::OnSetFocus(CWnd* pOldWnd) {
  CWnd::OnSetFocus(pOldWnd);
  if (m_bPreventSetFocus || pOldWnd == nullptr) return;
  const BOOL bShift = TaskPanelKeyDown(VK_SHIFT);
  // Finds the window that a Tab walk would have come from, so the direction is reversed: without
  // Shift it is the previous tab stop. If that window has just lost the focus, the panel was
  // entered by keyboard and starts at its first entry, or with Shift at its last. A focus change
  // by mouse or code keeps the focused item.
  CWnd* pBefore = GetNextTabWindow(!bShift);
  if (pBefore && pBefore->GetSafeHwnd() == pOldWnd->GetSafeHwnd()) {
    CXTPTaskPanelItem* pFirst = GetNextFocusItem(nullptr, bShift ? -1 : 1, TRUE, TRUE);
    if (pFirst) SetFocusedItem(pFirst, TRUE, FALSE);
  }
  if (IsWindowVisible() && !IsLocked()) m_pAnimation->RedrawRect(nullptr, FALSE);
}

void CXTPTaskPanel::OnKillFocus(CWnd* pNewWnd) {
  CWnd::OnKillFocus(pNewWnd);
  m_bDrawFocusRect = FALSE;
  if (IsWindowVisible() && !IsLocked()) m_pAnimation->RedrawRect(nullptr, FALSE);
}

// Asking for Tab and the arrows stops the dialog from moving the focus by itself. OnKeyDown must
// therefore leave the panel through GetNextTabWindow, or the keyboard would be stuck here.
UINT CXTPTaskPanel::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS; }

// --- Keys -------------------------------------------------------------------------

void CXTPTaskPanel::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
  // In a mirrored layout the next item lies to the left, so the two keys change places before they
  // are turned into a direction.
  if (GetExStyle() & WS_EX_LAYOUTRTL) {
    if (nChar == VK_LEFT)
      nChar = VK_RIGHT;
    else if (nChar == VK_RIGHT)
      nChar = VK_LEFT;
  }
  CXTPTaskPanelItem* pFocused = m_pItemFocused;
  switch (nChar) {
    case VK_TAB: {
      const BOOL bShift = TaskPanelKeyDown(VK_SHIFT);
      // Tab first moves inside the panel and goes to the neighbouring window only when no entry is
      // left in that direction.
      if (CXTPTaskPanelItem* pNext = GetNextFocusItem(pFocused, bShift ? -1 : 1, TRUE, TRUE)) {
        SetFocusedItem(pNext, TRUE);
      } else if (CWnd* pWnd = GetNextTabWindow(bShift)) {
        pWnd->SetFocus();
      }
      break;
    }
    case VK_RETURN:
    case VK_SPACE:
      if (pFocused && pFocused->IsAcceptFocus()) {
        if (pFocused->IsGroup()) {
          auto* pGroup = static_cast<CXTPTaskPanelGroup*>(pFocused);
          ExpandGroup(pGroup, !pGroup->IsExpanded());
        } else if (pFocused->GetType() == xtpTaskItemTypeLink) {
          OnClick(pFocused);
        }
      }
      break;
    case VK_HOME:
    case VK_END:
      if (pFocused && pFocused->GetParentItems()) {
        // The keys stay within the focused entry's own collection: from an item they reach the
        // first or last item of its group, not of the panel.
        CXTPTaskPanelItems* pItems = pFocused->GetParentItems();
        CXTPTaskPanelItem* pTarget =
            nChar == VK_HOME ? pItems->GetFirstVisibleItem() : pItems->GetLastVisibleItem();
        if (pTarget && pTarget->IsAcceptFocus()) SetFocusedItem(pTarget, TRUE);
      }
      break;
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT: {
      const int nDirection = nChar == VK_DOWN || nChar == VK_RIGHT ? 1 : -1;
      // Outside the Explorer behaviour, Ctrl with an arrow moves from the active group to its
      // neighbour and opens it. The break keeps the key from also moving the focus by one entry.
      if (!IsExplorerBehaviour() && m_pActiveGroup && TaskPanelKeyDown(VK_CONTROL)) {
        CXTPTaskPanelGroup* pGroup = GetNextVisibleGroup(m_pActiveGroup->GetIndex(), nDirection);
        if (pGroup && pGroup->IsAcceptFocus()) {
          ExpandGroup(pGroup, TRUE);
          SetFocusedItem(pGroup, FALSE);
        }
        break;
      }
      // Up and Down step by rows, Left and Right by single items; in a group with one item per row
      // both do the same.
      const BOOL bRows = nChar == VK_UP || nChar == VK_DOWN;
      if (CXTPTaskPanelItem* pNext = GetNextFocusItem(pFocused, nDirection, FALSE, bRows))
        SetFocusedItem(pNext, TRUE);
      break;
    }
    default:
      break;
  }
}

// --- Tooltips -----------------------------------------------------------------------

INT_PTR CXTPTaskPanel::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  const INT_PTR nHit = CWnd::OnToolHitTest(point, pTI);
  // A hit found by the base class, such as a tool of a child window, goes before the panel's own
  // items.
  if (nHit != -1) return nHit;
  CXTPTaskPanelItem* pItem = HitTestItem(point);
  if (pItem == nullptr || pItem->GetTooltip().IsEmpty()) return -1;
  const CString strTip = pItem->GetTooltip();
  // The caller may pass null to ask only for the hit, and a structure that is too small is left
  // unfilled; the identifier is returned in both cases.
  if (pTI && pTI->cbSize >= XTP_TOOLINFO_SIZE) {
    CXTPToolTipContext::SetToolInfo(pTI, m_hWnd, pItem->GetHitTestRect(),
                                    static_cast<INT_PTR>(pItem->GetID()), strTip);
    CXTPToolTipContext::SetToolInfoExtended(pTI, pItem->GetCaption(), strTip, m_pImageManager);
  }
  return static_cast<INT_PTR>(pItem->GetID());
}
