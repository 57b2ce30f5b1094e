// What a row does with the mouse: the expand glyph, clicks and double
// clicks handed to its cells or told to the owner, the row resize under the
// variable row height setting, and the right-click notification.
#include <algorithm>

#include "xtp/common/XTPDragTracker.h"
#include "xtp/common/XTPResourceIds.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportGroupRow.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportSection.h"

namespace {

// Both click handlers start here. HitTest fills rcItem and pColumn through its pointers, so the
// two describe the same hit as pItem. The item can be null while the other members are still
// passed on.
void FillClickArgs(CXTPReportRow* pRow, CPoint pt, XTP_REPORTRECORDITEM_CLICKARGS& args) {
  args.pControl = pRow->GetControl();
  args.pRow = pRow;
  args.pItem = pRow->HitTest(pt, &args.rcItem, &args.pColumn);
  args.ptClient = pt;
}

}  // namespace

void CXTPReportRow::OnClick(CPoint ptClicked) {
  if (m_pControl == nullptr) return;
  XTP_REPORTRECORDITEM_CLICKARGS args;
  FillClickArgs(this, ptClicked, args);
  // The press must have been on the glyph too.
  const BOOL bGlyph = m_rcCollapse.PtInRect(ptClicked) &&
                      args.pColumn == m_pControl->GetColumns()->GetTreeColumn() &&
                      m_rcCollapse.PtInRect(m_pControl->m_mouseDownState.ptMouse);
  // This test comes before HasChildren on purpose: in virtual mode the owner is told of the expand
  // click even if the row holds no child rows, and the row does not toggle itself.
  if (bGlyph && m_pControl->GetSectionBody()->IsVirtualMode()) {
    m_pControl->SendMessageToParent(this, nullptr, args.pColumn, XTP_REPORT_NOTIFY_ROW_EXPAND,
                                    nullptr, -1);
    return;
  }
  // A glyph click on a childless or locked row is not swallowed; it falls through and reaches the
  // item like an ordinary click.
  if (bGlyph && HasChildren() && !IsLockExpand()) {
    SetExpanded(!IsExpanded(), FALSE);
    return;
  }
  if (args.pItem) args.pItem->OnClick(&args);
}

void CXTPReportRow::OnDblClick(CPoint ptClicked) {
  if (m_pControl == nullptr) return;
  XTP_REPORTRECORDITEM_CLICKARGS args;
  FillClickArgs(this, ptClicked, args);
  // Unlike OnClick, which drops a click that hits no item, a double click there goes to the owner,
  // with the point in client coordinates.
  if (args.pItem)
    args.pItem->OnDblClick(&args);
  else
    m_pControl->SendMessageToParent(this, nullptr, args.pColumn, NM_DBLCLK, &ptClicked, -1);
}

BOOL CXTPReportRow::OnLButtonDown(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) {
  if (m_pControl == nullptr || pClickArgs == nullptr) return FALSE;
  CXTPReportControl* pControl = m_pControl;
  // OnMouseMove sets this mode when the pointer is near the row's bottom edge. It is cleared
  // before tracking, so the press uses it up.
  if (pControl->m_bFreeHeightMode && pControl->m_mouseMode == xtpReportMouseOverRowDivide) {
    pControl->m_mouseMode = xtpReportMouseNothing;
    if (pControl->GetSafeHwnd() == nullptr) return TRUE;
    pControl->SetCapture();
    CPoint ptScreen = pClickArgs->ptClient;
    pControl->ClientToScreen(&ptScreen);
    const CRect rcBody = pControl->GetSectionBody()->m_rcSection;
    CPoint ptRowTop(m_rcRow.left, m_rcRow.top), ptBodyBottom(rcBody.right, rcBody.bottom);
    pControl->ClientToScreen(&ptRowTop);
    pControl->ClientToScreen(&ptBodyBottom);
    // The tracker works in screen coordinates. Its line is one pixel high: a press at screen y 300
    // gives 298 to 299.
    CRect rcTracker(ptRowTop.x, ptScreen.y - 2, ptBodyBottom.x, ptScreen.y - 1);
    // Never lower than a record row's default height.
    const CRect rcBound(ptRowTop.x, ptRowTop.y + pControl->m_nDefaultRowFreeHeight, ptBodyBottom.x,
                        ptBodyBottom.y);
    CXTPDragTracker tracker(TRUE, pControl->m_bDesktopTrackerMode);
    // The new height is read from the tracker's bottom edge. With the row top at 200 and a default
    // of 20, a bottom of 250 gives 50; a press at 219 released at once leaves 218, so 18 is raised
    // to 20.
    if (tracker.Track(pControl, rcTracker, FALSE, rcBound, ptScreen)) {
      // A release before any move leaves the line above the bound's top.
      m_nFreeHeight = std::max(static_cast<int>(rcTracker.bottom - ptRowTop.y), pControl->m_nDefaultRowFreeHeight);
      if (m_pRecord) m_pRecord->m_nFreeHeight = m_nFreeHeight;
      pControl->AdjustScrollBars();
      pControl->RedrawControl();
    }
    // The press counts as handled even if tracking failed, so neither the item nor the owner hears
    // of it.
    return TRUE;
  }
  CXTPReportRecordItem* pItem = pClickArgs->pItem;
  // The item has the first say. If it declines, the owner is notified and its answer becomes the
  // result.
  if (pItem && pItem->OnLButtonDown(pClickArgs)) return TRUE;
  CPoint pt = pClickArgs->ptClient;
  return static_cast<BOOL>(pControl->SendMessageToParent(
      this, pItem, pClickArgs->pColumn, XTP_REPORT_NOTIFY_ROW_LBUTTONDOWN, &pt, -1));
}

BOOL CXTPReportRow::OnLButtonUp(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) {
  if (m_pControl == nullptr || pClickArgs == nullptr) return FALSE;
  CXTPReportControl* pControl = m_pControl;
  if (pControl->m_bFreeHeightMode) {
    pControl->m_mouseMode = xtpReportMouseNothing;
    // Undoes the SetCapture of OnLButtonDown. The comparison keeps a capture held by another
    // window from being dropped.
    if (pControl->GetSafeHwnd() && ::GetCapture() == pControl->GetSafeHwnd()) ::ReleaseCapture();
  }
  CXTPReportRecordItem* pItem = pClickArgs->pItem;
  if (pItem && pItem->OnLButtonUp(pClickArgs)) return TRUE;
  CPoint pt = pClickArgs->ptClient;
  return static_cast<BOOL>(pControl->SendMessageToParent(
      this, pItem, pClickArgs->pColumn, XTP_REPORT_NOTIFY_ROW_LBUTTONUP, &pt, -1));
}

void CXTPReportRow::OnMouseMove(UINT nFlags, CPoint point) {
  if (m_pControl == nullptr) return;
  // A reference into the control, so the mode set below is shared by its rows and read by
  // OnLButtonDown.
  int& nMode = m_pControl->m_mouseMode;
  if (m_pControl->m_bFreeHeightMode &&
      (nMode == xtpReportMouseNothing || nMode == xtpReportMouseOverRowDivide)) {
    const int nFromBottom = m_rcRow.bottom - point.y;
    // Accepts distances from -1 to 3: with the row's bottom at 100, y from 97 to 101 counts as the
    // divider.
    if (nFromBottom > -2 && nFromBottom < 4) {
      // The cursor is set on entering the divider mode, not again on further moves within it.
      if (nMode == xtpReportMouseNothing) {
        if (HCURSOR hCursor = XTPResourceManager()->LoadCursor(XTP_IDC_HSPLITBAR)) ::SetCursor(hCursor);
      }
      nMode = xtpReportMouseOverRowDivide;
      return;
    }
  }
  if (CXTPReportRecordItem* pItem = HitTest(point)) pItem->OnMouseMove(nFlags, point, m_pControl);
}

void CXTPReportRow::OnContextMenu(CPoint ptClick) {
  if (m_pControl == nullptr) return;
  CXTPReportColumn* pColumn = nullptr;
  CXTPReportRecordItem* pItem = HitTest(ptClick, nullptr, &pColumn);
  CPoint ptScreen = ptClick;
  // Without a window the point cannot be turned into the screen coordinates this notification
  // carries, so nothing is sent.
  if (m_pControl->GetSafeHwnd() == nullptr) return;
  m_pControl->ClientToScreen(&ptScreen);
  m_pControl->SendMessageToParent(this, pItem, pColumn, NM_RCLICK, &ptScreen, -1);
}

// --- Group rows

void CXTPReportGroupRow::OnClick(CPoint ptClicked) {
  if (m_pControl == nullptr) return;
  // Press and release must both lie on the glyph, so a drag that ends there does not toggle the
  // group.
  if (!m_rcCollapse.PtInRect(ptClicked) || !m_rcCollapse.PtInRect(m_pControl->m_mouseDownState.ptMouse) ||
      IsLockExpand())
    return;
  // Kept from before the toggle, because the test below must know whether this click collapsed the
  // group.
  const BOOL bWasExpanded = IsExpanded();
  SetExpanded(!bWasExpanded, FALSE);
  // GetKeyState is negative while the key is down.
  const BOOL bKeys = ::GetKeyState(VK_CONTROL) < 0 || ::GetKeyState(VK_SHIFT) < 0 ||
                     m_pControl->m_bMultiSelectionMode;
  if (bWasExpanded && m_pControl->m_bSelectionExcludeGroupRows && bKeys) m_pControl->DeselectGroupRows();
}

void CXTPReportGroupRow::OnDblClick(CPoint ptClicked) {
  // A double click on the glyph is left out here because OnClick already toggles for clicks on it.
  // The base call follows in either case.
  if (m_pControl && !m_rcCollapse.PtInRect(ptClicked) && !IsLockExpand()) SetExpanded(!IsExpanded(), FALSE);
  CXTPReportRow::OnDblClick(ptClicked);
}
