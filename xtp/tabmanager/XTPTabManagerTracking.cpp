// The mouse loops, hover tracking, keys and tooltips of a tab manager.
#include <windows.h>

#include "xtp/common/XTPToolTipContext.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabManagerLoop.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerTheme.h"

namespace {

// Windows drops a leave request once WM_MOUSELEAVE has been posted, so PerformMouseMove asks again
// whenever a new tab or button becomes hot.
void RequestMouseLeave(HWND hWnd) {
  TRACKMOUSEEVENT tme = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, hWnd, 0};
  ::TrackMouseEvent(&tme);
}

}  // namespace

// Buttons are tried before tabs, so a point that hits both goes to the button. TRUE means the
// click was used up; FALSE means that no tab was hit or OnBeforeItemClick refused it.
BOOL CXTPTabManager::PerformClick(HWND hWnd, CPoint pt) {
  CXTPTabManagerNavigateButton* pButton = HitTestNavigateButton(FALSE, nullptr, pt);
  if (pButton) {
    pButton->PerformClick(hWnd, pt);
    return TRUE;
  }
  CXTPTabManagerItem* pItem = HitTest(pt);
  if (!pItem || !OnBeforeItemClick(pItem)) return FALSE;
  // The item may be removed by what the click leads to.
  pItem->InternalAddRef();
  // Reordering comes first: when it is allowed, m_bSelectOnButtonDown is not looked at, and
  // ReOrder itself ends in OnItemClick.
  if (IsAllowReorder())
    ReOrder(hWnd, pt, pItem);
  else if (GetPaintManager()->m_bSelectOnButtonDown)
    OnItemClick(pItem);
  else
    TrackClick(hWnd, pItem, pt);
  // This may drop the last reference, so pItem must not be used after it.
  pItem->InternalRelease();
  return TRUE;
}

// Runs its own message loop while hWnd holds the capture and clicks the tab only if the button
// comes up inside it. Losing the capture or a kEnd step leaves bReleasedInside FALSE, which
// cancels the click.
void CXTPTabManager::TrackClick(HWND hWnd, CXTPTabManagerItem* pItem, CPoint pt) {
  BOOL bHotTracking = GetPaintManager()->m_bHotTracking;
  if (bHotTracking) m_pHighlighted = pItem;
  m_pPressed = pItem;
  Reposition();

  ::SetCapture(hWnd);
  BOOL bReleasedInside = FALSE;
  BOOL bInside = pItem->m_rcItem.PtInRect(pt);
  while (::GetCapture() == hWnd) {
    BOOL bMoved = FALSE;
    TabLoopStep step = TabLoopMessage(hWnd, pt, bMoved);
    if (step == TabLoopStep::kReleased) {
      bReleasedInside = pItem->m_rcItem.PtInRect(pt);
      break;
    }
    if (step == TabLoopStep::kEnd) break;
    if (!bMoved) continue;
    bInside = pItem->m_rcItem.PtInRect(pt);
    if (bHotTracking) {
      // During the press only the pressed tab can be lit; other tabs under the mouse stay plain.
      CXTPTabManagerItem* pHighlighted = bInside ? pItem : nullptr;
      if (pHighlighted != m_pHighlighted) {
        m_pHighlighted = pHighlighted;
        RedrawControl(pItem->m_rcItem, TRUE);
      }
    }
  }
  if (::GetCapture() == hWnd) ::ReleaseCapture();
  // Cleared before the hover is worked out again and the strip redrawn, so the redraw no longer
  // finds a pressed tab.
  m_pPressed = nullptr;
  PerformMouseMove(hWnd, pt);
  RedrawControl(nullptr, FALSE);
  // Comes last because the handler may remove the tab; the reference taken in PerformClick keeps
  // pItem alive until then.
  if (bReleasedInside) OnItemClick(pItem);
}

// Drags pItem along the strip. It is made the selected tab for the length of the drag, and the
// real selection change is left to OnItemClick at the end.
void CXTPTabManager::ReOrder(HWND hWnd, CPoint pt, CXTPTabManagerItem* pItem) {
  CXTPTabManagerItem* pSelected = m_pSelected;
  m_pSelected = pItem;
  if (GetPaintManager()->m_bHotTracking) m_pHighlighted = pItem;
  Reposition();

  // The slots stay where the tabs were when the drag began.
  std::vector<CRect> arrSlots;
  arrSlots.reserve(m_arrItems.size());
  for (CXTPTabManagerItem* p : m_arrItems) arrSlots.push_back(p->m_rcItem);
  int nStartIndex = pItem->m_nIndex;

  ::SetCapture(hWnd);
  while (::GetCapture() == hWnd) {
    BOOL bMoved = FALSE;
    TabLoopStep step = TabLoopMessage(hWnd, pt, bMoved);
    if (step != TabLoopStep::kContinue) break;
    if (!bMoved) continue;
    int nTarget = -1;
    for (int i = 0; i < static_cast<int>(arrSlots.size()); ++i) {
      // The tab's own slot is skipped, so nothing moves until the mouse is over the slot of
      // another position.
      if (i != pItem->m_nIndex && arrSlots[i].PtInRect(pt)) {
        nTarget = i;
        break;
      }
    }
    // A removed item or a changed list leaves the slots meaningless.
    if (nTarget < 0 || nTarget >= GetItemCount()) continue;
    // Moves by swaps of neighbours: from index 1 to 3 it changes places with 2, then with 3, and
    // OnSwapItems hears of both. The index is read again after each OnItemsChanged, and the loop
    // stops if pItem no longer stands where its index says.
    while (pItem->m_nIndex != nTarget && pItem->m_nIndex >= 0) {
      int nIndex = pItem->m_nIndex;
      int nOther = nIndex < nTarget ? nIndex + 1 : nIndex - 1;
      if (nOther < 0 || nOther >= GetItemCount() || m_arrItems[nIndex] != pItem) break;
      CXTPTabManagerItem* pOther = m_arrItems[nOther];
      m_arrItems[nOther] = pItem;
      m_arrItems[nIndex] = pOther;
      OnItemsChanged();
      OnSwapItems(pItem, pOther);
    }
  }
  if (::GetCapture() == hWnd) ::ReleaseCapture();
  PerformMouseMove(hWnd, pt);
  // The earlier selection goes back first, so OnItemClick sees an ordinary change from that tab to
  // pItem.
  m_pSelected = pSelected;
  OnItemClick(pItem);
  if (pItem->m_nIndex != nStartIndex) OnItemReordered(pItem, nStartIndex, pItem->m_nIndex);
}

void CXTPTabManager::RedrawItemDrawRect(CXTPTabManagerItem* pItem, BOOL bAnimate) {
  CRect rc = GetPaintManager()->GetAppearanceSet()->GetButtonDrawRect(pItem);
  RedrawControl(rc, bAnimate);
}

void CXTPTabManager::PerformMouseMove(HWND hWnd, CPoint pt) {
  HWND hOwner = hWnd;
  for (HWND h = hWnd; h; h = ::GetParent(h)) hOwner = h;
  // GetLastActivePopup answers the owner itself when it has no popup, so a strip whose top window
  // has a dialog of its own in front still counts as active.
  BOOL bActive = hOwner && ::GetForegroundWindow() == ::GetLastActivePopup(hOwner);

  if (bActive && !IsMouseLocked()) {
    if (GetPaintManager()->m_bHotTracking) {
      CXTPTabManagerItem* pItem = HitTest(pt);
      if (pItem != m_pHighlighted) {
        if (m_pHighlighted) {
          CXTPTabManagerItem* pOld = m_pHighlighted;
          // The field is cleared before the redraw, so the old tab is not painted hot once more.
          // The button branch below keeps the same order.
          m_pHighlighted = nullptr;
          RedrawItemDrawRect(pOld, TRUE);
        }
        m_pHighlighted = pItem;
        if (pItem) {
          RedrawItemDrawRect(pItem, FALSE);
          RequestMouseLeave(hWnd);
        }
      }
    }
    // Buttons are tracked even when hot tracking of tabs is off.
    CXTPTabManagerNavigateButton* pButton = HitTestNavigateButton(FALSE, nullptr, pt);
    if (pButton != m_pHighlightedNavigateButton) {
      if (m_pHighlightedNavigateButton) {
        CRect rc = m_pHighlightedNavigateButton->GetRect();
        m_pHighlightedNavigateButton = nullptr;
        RedrawControl(rc, TRUE);
      }
      m_pHighlightedNavigateButton = pButton;
      if (pButton) {
        RedrawControl(pButton->GetRect(), FALSE);
        RequestMouseLeave(hWnd);
      }
    }
  } else if (m_pHighlighted) {
    CXTPTabManagerItem* pOld = m_pHighlighted;
    m_pHighlighted = nullptr;
    RedrawItemDrawRect(pOld, TRUE);
  }
}

BOOL CXTPTabManager::PerformKeyDown(HWND hWnd, UINT nChar) {
  int nCount = GetItemCount();
  if (nCount == 0) return FALSE;
  // In a mirrored window the arrows change places first, so the cases below can think in index
  // order.
  if (hWnd && (::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL)) {
    if (nChar == VK_LEFT)
      nChar = VK_RIGHT;
    else if (nChar == VK_RIGHT)
      nChar = VK_LEFT;
  }
  BOOL bHorizontal = IsHorizontalPosition();
  int nSelected = m_pSelected ? m_pSelected->m_nIndex : -1;
  switch (nChar) {
    case VK_END:
      // The search starts one past the last tab and goes down; for VK_HOME it starts at -1 and
      // goes up.
      ClickItem(FindNextFocusable(nCount, -1));
      return TRUE;
    case VK_HOME:
      ClickItem(FindNextFocusable(-1, +1));
      return TRUE;
    case VK_LEFT:
    case VK_UP:
      // Only the key that runs along the strip acts: on a horizontal one VK_LEFT gives TRUE ==
      // TRUE, VK_UP gives FALSE == TRUE. This relies on bHorizontal being exactly 0 or 1. The
      // other key is still reported as handled.
      if ((nChar == VK_LEFT) == bHorizontal && m_pSelected && nSelected > 0)
        ClickItem(FindNextFocusable(nSelected, -1));
      return TRUE;
    case VK_RIGHT:
    case VK_DOWN:
      if ((nChar == VK_RIGHT) == bHorizontal && m_pSelected && nSelected < nCount - 1)
        ClickItem(FindNextFocusable(nSelected, +1));
      return TRUE;
    default:
      return FALSE;
  }
}

// Answers the index of the tool under the point, or -1 for no tooltip.
INT_PTR CXTPTabManager::PerformToolHitTest(HWND hWnd, CPoint point, TOOLINFO* pTI) {
  if (IsMouseLocked()) return -1;
  int nIndex = -1;
  CXTPTabManagerNavigateButton* pButton = HitTestNavigateButton(FALSE, &nIndex, point);
  if (pButton) {
    if (pButton->GetTooltip().IsEmpty()) return -1;
    CXTPToolTipContext::SetToolInfo(pTI, hWnd, pButton->GetRect(), nIndex, pButton->GetTooltip());
    return nIndex;
  }
  CXTPTabManagerItem* pItem = HitTest(point);
  if (!pItem) return -1;
  int nPolicy = GetPaintManager()->m_toolBehaviour;
  if (nPolicy == 0) return -1;
  // Under policy 2 a tab gets a tip only when it is cut short, for example 80 long with content of
  // 120.
  if (nPolicy == 2 && pItem->m_nLength >= pItem->m_nContentLength) return -1;
  CString strTip = GetItemTooltip(pItem);
  if (strTip.IsEmpty()) return -1;
  CXTPToolTipContext::SetToolInfo(pTI, hWnd, pItem->m_rcItem, pItem->m_nIndex, strTip);
  CXTPToolTipContext::SetToolInfoExtended(pTI, strTip, pItem->GetCaption(), nullptr);
  return pItem->m_nIndex;
}
