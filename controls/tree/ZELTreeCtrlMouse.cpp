// The Tree's mouse: presses of the three buttons with the tree's own
// double-click detection, the left release (check boxes, close buttons and
// their drag ranges, the deferred selection), pointer tracking under each
// capture kind with the drag threshold, the clipped-text tooltip, and the
// pointer leaving the control.
#include <windows.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "controls/tree/ZELTreeCtrl.h"

// --- Draggable items -----------------------------------------------------------------

BOOL CZELTreeCtrl::IsItemAllowed(CZELTreeItem* pItem, WORD always, WORD never,
                                 const CZELCondition& condition) {
  // The rules are tried in order: the always flag beats the never flag, the never flag beats the
  // condition, and an empty condition allows the item. A style with both flags set is therefore
  // allowed.
  if (pItem == nullptr) return FALSE;
  const CZELTreeItemStyle& style = pItem->GetStyle();
  if (style.HasFlag(always)) return TRUE;
  if (style.HasFlag(never)) return FALSE;
  if (condition.IsEmpty()) return TRUE;
  bool result = false;
  return CZELConditionEngine::Evaluate(condition, &result, pItem, 0) && result;
}

BOOL CZELTreeCtrl::IsItemDraggable(CZELTreeItem* pItem) {
  return IsItemAllowed(pItem, CZELTreeItemStyle::kDragAlways, CZELTreeItemStyle::kDragNever,
                       m_condDrag);
}

// --- Presses ---------------------------------------------------------------------------

void CZELTreeCtrl::BeginPress(CPoint point) {
  // TrackHot comes last, so that the hot item and the hit part the press handlers read next are
  // found after the pending edit has been applied.
  ActivateAndFocus();
  if (m_editManager.IsEditing()) ApplyEdit();
  TrackHot(point.x, point.y);
}

BOOL CZELTreeCtrl::IsDoubleClick(UINT nMessage, CPoint point) {
  return m_dblClick.IsDoubleClick(nMessage, point.x, point.y, GetInputMessageTime());
}

void CZELTreeCtrl::RecordPress(UINT nMessage, CPoint point) {
  // Counts presses in a row by the same button: left, left, right gives 1, 2, 1.
  m_dblClick.bPending = m_dblClick.nMessage == nMessage ? m_dblClick.bPending + 1 : 1;
  m_dblClick.x = point.x;
  m_dblClick.y = point.y;
  m_dblClick.nTime = GetInputMessageTime();
  m_dblClick.nMessage = nMessage;
}

void CZELTreeCtrl::ClearPressRecord() {
  m_dblClick.bPending = 0;
  m_dblClick.x = m_dblClick.y = 0;
  m_dblClick.nTime = 0;
  m_dblClick.nMessage = 0;
}

void CZELTreeCtrl::FireClick(BOOL bDouble, const CString& key, CPoint point, LPCWSTR lpszButton,
                             BOOL bShift, BOOL bCtrl) {
  const CString where = FormatPoint(point.x, point.y);
  const CString button(lpszButton);
  const long shift = bShift ? 1 : 0, ctrl = bCtrl ? 1 : 0;
  if (bDouble)
    FireTreeEvent([&] { FireOnDblClick(key, where, button, shift, ctrl); });
  else
    FireTreeEvent([&] { FireOnClick(key, where, button, shift, ctrl); });
}

void CZELTreeCtrl::TakeCapture(int kind, CPoint point) {
  m_ptPress = point;
  m_nCapture = kind;
  SetCapture();
}

// Pressing a check box or close button changes no item yet: the row is remembered and its part
// repainted, and the release does the work. An item with no row is left alone, without a capture.
void CZELTreeCtrl::PressRowPart(int kind, CZELTreeItem* pItem, CPoint point) {
  CZELTreeLocale* row = pItem->GetLocale();
  if (row == nullptr) return;
  const BOOL bCheck = kind == kCaptureCheck;
  (bCheck ? m_pPressedCheckRow : m_pPressedCloseRow) = row;
  TakeCapture(kind, point);
  const CRect rc = bCheck ? row->m_rcCheckBox : row->m_rcClose;
  if (m_bRedraw) RedrawWindow(&rc, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
}

void CZELTreeCtrl::OnLButtonDown(UINT, CPoint point) {
  BeginPress(point);
  if (IsDoubleClick(WM_LBUTTONDOWN, point)) {
    LeftDoublePress(point);
    ClearPressRecord();
  } else {
    LeftPress(point);
  }
}

// The tree tells double clicks itself: the system's second press is a press.
void CZELTreeCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) { OnLButtonDown(nFlags, point); }

void CZELTreeCtrl::LeftPress(CPoint point) {
  const BOOL bShift = IsKeyDown(VK_SHIFT);
  const BOOL bCtrl = IsKeyDown(VK_CONTROL);
  // The hot state is copied before any event fires, since a handler can change the members; pItem
  // may be used later only while m_pHotItem still equals it.
  CZELTreeItem* pItem = m_pHotItem;
  const int part = m_nHitPart;
  const BOOL bOver = m_bPointerOverItem;
  // A close button reports no click; its own event comes from the release.
  if (part != kHitClose)
    FireClick(FALSE, pItem ? pItem->GetKey() : CString(), point, L"Left", bShift, bCtrl);
  // A handler that removed the item (or moved the pointer on) ends the press.
  if (pItem != nullptr && m_pHotItem == pItem) {
    const BOOL bOnPart = part == kHitExpander || part == kHitCheckBox || part == kHitClose;
    if (bOver && pItem->IsEnabled() && !bOnPart) SetFocusItem(pItem);
    // The expander, check box and close button return before RecordPress, so their presses are not
    // stored as the first half of a double click.
    if (part == kHitExpander) {
      ExpandItem(pItem, !pItem->IsExpanded());
      return;
    }
    if (part == kHitCheckBox || part == kHitClose) {
      PressRowPart(part == kHitCheckBox ? kCaptureCheck : kCaptureClose, pItem, point);
      return;
    }
    const CZELTreeItemStyle& style = pItem->GetStyle();
    if (bOver && style.HasFlag(CZELTreeItemStyle::kSelectable) &&
        style.HasFlag(CZELTreeItemStyle::kEnabled)) {
      if (m_nExpandBehavior == kClickSingle && pItem->GetChildCount() > 0)
        ExpandItem(pItem, !pItem->IsExpanded());
      // SelectOnPress fires events and may take the capture itself, so the hot item is compared
      // before and after it. A FALSE result means the selection waits for the release under
      // kCaptureSelect, which kCaptureDrag must not replace.
      if (m_pHotItem == pItem && SelectOnPress(pItem, bShift, bCtrl, point) &&
          m_pHotItem == pItem && CanDragItem(pItem) && GetCapture() != this)
        TakeCapture(kCaptureDrag, point);
    }
  }
  RecordPress(WM_LBUTTONDOWN, point);
}

// Returns FALSE only when the change is put off until the release. That happens for an item that
// is already selected and can be dragged: changing the selection at once would break up a group of
// selected items before the drag could start. The other paths return TRUE, kSelectNone included,
// so items can be dragged even when presses select nothing.
BOOL CZELTreeCtrl::SelectOnPress(CZELTreeItem* pItem, BOOL bShift, BOOL bCtrl, CPoint point) {
  CZELTreeItem* pFirst = m_selection.GetLastShown();
  const BOOL bRange = bShift && pFirst != nullptr;
  const BOOL bSelected = pItem->HasState(CZELTreeItem::kSelected);
  const BOOL bDefer = bSelected && CanDragItem(pItem);
  const int mode = m_nSelectBehavior;
  if (mode == kSelectNone) return TRUE;
  if (mode == kSelectMulti && bRange) {
    if (bDefer) {
      TakeCapture(kCaptureSelect, point);
      return FALSE;
    }
    m_selection.TakeSnapshot();
    SelectRangeTo(pFirst, pItem, bCtrl);
  } else if (mode == kSelectToggle || (mode == kSelectMulti && bCtrl)) {
    if (bSelected && bDefer) {
      TakeCapture(kCaptureSelect, point);
      return FALSE;
    }
    // The key is copied because the selection handler may delete pItem. The later tests compare
    // the pointer without reading through it, and only a match lets the item be used again.
    const CString key = pItem->GetKey();
    m_selection.TakeSnapshot();
    if (bSelected) {
      m_selection.Deselect(pItem);
    } else {
      m_selection.Select(pItem);
      m_selection.SetAnchor(pItem);
    }
    if (m_selection.HasChanged()) FireSelChange();
    // The handler may have removed the item.
    if (FindItem(key) == pItem) CheckFollowsSelection(pItem);
    if (FindItem(key) == pItem) InvalidateItem(pItem);
    return TRUE;
  } else {
    if (bDefer) {
      TakeCapture(kCaptureSelect, point);
      return FALSE;
    }
    SelectItem(pItem, FALSE);
    return TRUE;
  }
  if (m_selection.HasChanged()) FireSelChange();
  return TRUE;
}

// Selects the rows from the anchor, or from pFirst when there is no anchor, to pItem, both ends
// included and in either direction. With the anchor on row 5 and the item on row 2 the step is -1
// and rows 5, 4, 3 and 2 are selected.
void CZELTreeCtrl::SelectRangeTo(CZELTreeItem* pFirst, CZELTreeItem* pItem, BOOL bKeep) {
  CZELTreeItem* pAnchor = m_selection.GetAnchor();
  const int from = (pAnchor != nullptr ? pAnchor : pFirst)->GetRowNumber();
  const int to = pItem->GetRowNumber();
  if (!bKeep) {
    InvalidateSelectedItems();
    m_selection.Clear();
  }
  // A negative row number at either end means no range is selected, since the numbers index
  // m_shownItems.
  if (from >= 0 && to >= 0) {
    const int step = from <= to ? 1 : -1;
    for (int i = from;; i += step) {
      m_selection.Select(m_shownItems[i]);
      if (i == to) break;
    }
  }
  // The anchor read at the start is put back, so the next Shift press extends from the same item.
  m_selection.SetAnchor(pAnchor);
  InvalidateSelectedItems();
}

// Gives the item the check that matches its selection, so the selection must already be changed
// when this is called. The state reported is read only after ApplyCheckBehavior has run.
void CZELTreeCtrl::CheckFollowsSelection(CZELTreeItem* pItem) {
  if (!m_bCheckSelectionLink || pItem == nullptr) return;
  const CString key = pItem->GetKey();
  pItem->SetState(CZELTreeItem::kPartlyChecked, FALSE);
  pItem->SetState(CZELTreeItem::kChecked, pItem->HasState(CZELTreeItem::kSelected));
  ApplyCheckBehavior(pItem);
  // Its OnSelChange handler may have removed the item.
  if (FindItem(key) != pItem) return;
  const long state = pItem->GetCheckState();
  FireTreeEvent([&] { FireOnItemCheck(key, state); });
}

void CZELTreeCtrl::LeftDoublePress(CPoint point) {
  const BOOL bShift = IsKeyDown(VK_SHIFT);
  const BOOL bCtrl = IsKeyDown(VK_CONTROL);
  CZELTreeItem* pItem = m_pHotItem;
  const int part = m_nHitPart;
  const BOOL bOver = m_bPointerOverItem;
  // Every behaviour but kClickNone toggles here, kClickSingle too: an item that the first press
  // opened is closed by the second.
  if (pItem != nullptr && (part == kHitExpander || (m_nExpandBehavior != kClickNone &&
                                                    pItem->GetChildCount() > 0 && bOver))) {
    ExpandItem(pItem, !pItem->IsExpanded());
    if (part == kHitExpander) return;
  } else if (pItem != nullptr && (part == kHitCheckBox || part == kHitClose)) {
    PressRowPart(part == kHitCheckBox ? kCaptureCheck : kCaptureClose, pItem, point);
    return;
  }
  // The expansion's handler may have removed the item.
  const BOOL bKey = pItem != nullptr && bOver && m_pHotItem == pItem;
  FireClick(TRUE, bKey ? pItem->GetKey() : CString(), point, L"Left", bShift, bCtrl);
}

// These buttons neither select nor move the focus item; they only report. A single press names the
// hot item if there is one, while a double press needs the pointer over the item too.
void CZELTreeCtrl::MiddleOrRightPress(UINT nMessage, CPoint point, LPCWSTR lpszButton) {
  BeginPress(point);
  const BOOL bShift = IsKeyDown(VK_SHIFT);
  const BOOL bCtrl = IsKeyDown(VK_CONTROL);
  CZELTreeItem* pItem = m_pHotItem;
  if (IsDoubleClick(nMessage, point)) {
    const BOOL bKey = pItem != nullptr && m_bPointerOverItem;
    FireClick(TRUE, bKey ? pItem->GetKey() : CString(), point, lpszButton, bShift, bCtrl);
    ClearPressRecord();
  } else {
    FireClick(FALSE, pItem ? pItem->GetKey() : CString(), point, lpszButton, bShift, bCtrl);
    RecordPress(nMessage, point);
  }
}

void CZELTreeCtrl::OnMButtonDown(UINT, CPoint point) {
  MiddleOrRightPress(WM_MBUTTONDOWN, point, L"Middle");
}
void CZELTreeCtrl::OnMButtonDblClk(UINT, CPoint point) {
  MiddleOrRightPress(WM_MBUTTONDOWN, point, L"Middle");
}
void CZELTreeCtrl::OnRButtonDown(UINT, CPoint point) {
  MiddleOrRightPress(WM_RBUTTONDOWN, point, L"Right");
}
void CZELTreeCtrl::OnRButtonDblClk(UINT, CPoint point) {
  MiddleOrRightPress(WM_RBUTTONDOWN, point, L"Right");
}
// Their releases do nothing.
void CZELTreeCtrl::OnMButtonUp(UINT, CPoint) {}
void CZELTreeCtrl::OnRButtonUp(UINT, CPoint) {}

// --- The left release --------------------------------------------------------------------

void CZELTreeCtrl::OnLButtonUp(UINT, CPoint point) {
  // The kind is taken and reset before ReleaseCapture, which sends WM_CAPTURECHANGED at once, and
  // before any event handler runs.
  const int kind = m_nCapture;
  m_nCapture = kCaptureNone;
  if (GetCapture() == this) ReleaseCapture();
  if (kind == kCaptureCheck)
    ReleaseCheckBox(point);
  else if (kind == kCaptureClose)
    ReleaseCloseButton(point);
  else if (kind == kCaptureSelect) {
    // The put-off selection is made only when the button comes up on the hot row. A release under
    // kCaptureDrag needs no work, as the press has already dealt with the selection.
    CZELTreeLocale* row = HitTestRow(point.y);
    if (row != nullptr && row == m_pHotRow && row->m_pItem != nullptr)
      SelectOnRelease(row->m_pItem, IsKeyDown(VK_SHIFT), IsKeyDown(VK_CONTROL));
  }
  m_nCapture = kCaptureNone;
}

// A dragged range comes first; without one the pressed box toggles, and only if the pointer is
// still inside it, so moving off before the release cancels.
void CZELTreeCtrl::ReleaseCheckBox(CPoint point) {
  CZELTreeLocale* pressed = m_pPressedCheckRow;
  m_pPressedCheckRow = nullptr;
  if (m_bDragCheck && m_dragCheckRows.GetSize() > 0) {
    // Handlers of the propagation may rebuild the rows or remove items:
    // the range is taken first and each item looked up again by its key.
    std::vector<std::pair<CString, CZELTreeItem*>> range;
    for (int i = 0; i < m_dragCheckRows.GetSize(); ++i)
      if (CZELTreeItem* p = m_dragCheckRows[i]->m_pItem) range.emplace_back(p->GetKey(), p);
    m_dragCheckRows.RemoveAll();
    CString keys;
    long state = 0;
    for (auto& [key, pItem] : range) {
      if (FindItem(key) != pItem) continue;
      const int before = pItem->GetCheckState();
      pItem->SetState(CZELTreeItem::kInDragCheckRange, FALSE);
      pItem->SetState(CZELTreeItem::kPartlyChecked, FALSE);
      pItem->SetState(CZELTreeItem::kChecked, pItem->HasState(CZELTreeItem::kDragCheckValue));
      ApplyCheckBehavior(pItem);
      if (FindItem(key) != pItem) continue;
      InvalidateItem(pItem);
      state = pItem->GetCheckState();
      // Only items whose state really changed are listed, while the event fires once for the whole
      // range, with the state of the last item handled. If A, B and C are to be checked, B already
      // is and ApplyCheckBehavior alters nothing else, the keys are "A,C".
      if (state != before) {
        if (!keys.IsEmpty()) keys += L',';
        keys += key;
      }
    }
    InvalidateCheckBoxes();
    FireTreeEvent([&] { FireOnItemCheck(keys, state); });
  } else if (pressed != nullptr && pressed->m_pItem != nullptr &&
             pressed->m_rcCheckBox.PtInRect(point)) {
    CZELTreeItem* pItem = pressed->m_pItem;
    // Toggles on the checked flag alone: an item that is only partly checked becomes checked.
    const BOOL bChecked = !pItem->HasState(CZELTreeItem::kChecked);
    pItem->SetState(CZELTreeItem::kPartlyChecked, FALSE);
    pItem->SetState(CZELTreeItem::kChecked, bChecked);
    const CString key = pItem->GetKey();
    ApplyCheckBehavior(pItem);
    if (FindItem(key) != pItem) return;
    InvalidateItem(pItem);
    const long state = pItem->GetCheckState();
    FireTreeEvent([&] { FireOnItemCheck(key, state); });
  }
}

// Closing removes nothing here: the keys are handed to the host in one event, joined by commas for
// a range.
void CZELTreeCtrl::ReleaseCloseButton(CPoint point) {
  CZELTreeLocale* pressed = m_pPressedCloseRow;
  m_pPressedCloseRow = nullptr;
  if (m_bDragClose && m_dragCloseRows.GetSize() > 0) {
    CString keys;
    for (int i = 0; i < m_dragCloseRows.GetSize(); ++i) {
      CZELTreeItem* pItem = m_dragCloseRows[i]->m_pItem;
      if (pItem == nullptr) continue;
      pItem->SetState(CZELTreeItem::kInDragCloseRange, FALSE);
      InvalidateItem(pItem);
      if (!keys.IsEmpty()) keys += L',';
      keys += pItem->GetKey();
    }
    m_dragCloseRows.RemoveAll();
    InvalidateCloseButtons();
    FireTreeEvent([&] { FireOnItemClose(keys); });
  } else if (pressed != nullptr && pressed->m_pItem != nullptr &&
             pressed->m_rcClose.PtInRect(point)) {
    InvalidateItem(pressed->m_pItem);
    const CString key = pressed->m_pItem->GetKey();
    FireTreeEvent([&] { FireOnItemClose(key); });
  }
}

// Finishes what SelectOnPress put off, with the Shift and Ctrl keys as they stand now. The toggle
// branch has no select case, because only an item that was already selected is put off.
void CZELTreeCtrl::SelectOnRelease(CZELTreeItem* pItem, BOOL bShift, BOOL bCtrl) {
  CZELTreeItem* pFirst = m_selection.GetLastShown();
  const BOOL bRange = bShift && pFirst != nullptr;
  const int mode = m_nSelectBehavior;
  if (mode == kSelectMulti && bRange) {
    m_selection.TakeSnapshot();
    SelectRangeTo(pFirst, pItem, bCtrl);
    if (m_selection.HasChanged()) FireSelChange();
  } else if (mode == kSelectToggle || (mode == kSelectMulti && bCtrl)) {
    const CString key = pItem->GetKey();
    m_selection.TakeSnapshot();
    m_selection.Deselect(pItem);
    InvalidateItem(pItem);
    if (m_selection.HasChanged()) FireSelChange();
    if (FindItem(key) == pItem) CheckFollowsSelection(pItem);
  } else if (mode == kSelectSingle || mode == kSelectMulti) {
    SelectItem(pItem, FALSE);
  }
}

// --- Pointer tracking --------------------------------------------------------------------

void CZELTreeCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  TrackHot(point.x, point.y);
  if (GetCapture() == this) {
    switch (m_nCapture) {
      case kCaptureCheck:
        TrackPressedPart(point, TRUE);
        break;
      case kCaptureClose:
        TrackPressedPart(point, FALSE);
        break;
      case kCaptureSelect:
      case kCaptureDrag:
        // The distance must exceed the system value: with a drag width of 4, a press at x 100
        // starts no drag at 104 but does at 105.
        if (std::abs(point.x - m_ptPress.x) > ::GetSystemMetrics(SM_CXDRAG) ||
            std::abs(point.y - m_ptPress.y) > ::GetSystemMetrics(SM_CYDRAG)) {
          StartDrag();
          if (GetCapture() == this) ReleaseCapture();
          // A drag begun from kCaptureSelect leaves the put-off selection undone: with the kind
          // reset, the release no longer reaches SelectOnRelease.
          m_nCapture = kCaptureNone;
        }
        break;
      default:
        ReleaseCapture();
        m_nCapture = kCaptureNone;
        break;
    }
  } else {
    TrackClippedText(point);
  }
  CZELOleBase::OnMouseMove(nFlags, point);
}

void CZELTreeCtrl::TrackPressedPart(CPoint point, BOOL bCheck) {
  CZELTreeLocale* pressed = bCheck ? m_pPressedCheckRow : m_pPressedCloseRow;
  CRect CZELTreeLocale::*part = bCheck ? &CZELTreeLocale::m_rcCheckBox : &CZELTreeLocale::m_rcClose;
  auto& range = bCheck ? m_dragCheckRows : m_dragCloseRows;
  const BOOL bDragRange = bCheck ? m_bDragCheck : m_bDragClose;
  const WORD rangeFlag = bCheck ? CZELTreeItem::kInDragCheckRange : CZELTreeItem::kInDragCloseRange;
  const int partHit = bCheck ? kHitCheckBox : kHitClose;
  auto clearRange = [&] { bCheck ? ClearDragCheckRange() : ClearDragCloseRange(); };

  const int found = m_nHitPart;
  int hit = kHitNone;
  if (pressed != nullptr && (pressed->*part).PtInRect(point)) {
    // Back on the pressed part, the gesture is a single press again: with the range dropped, the
    // release takes its pressed-row branch.
    clearRange();
    hit = partHit;
  } else if (bDragRange && pressed != nullptr && m_pHotRow != nullptr &&
             (m_pHotRow->*part).PtInRect(point)) {
    // The range is rebuilt on each move, so it can shrink as well as grow. From row 6 to row 3 it
    // takes 6, 5, 4 and 3.
    clearRange();
    // The whole range takes the inverse of the pressed item's check.
    const BOOL bValue = pressed->m_pItem != nullptr &&
                        pressed->m_pItem->GetCheckState() == CZELTreeItem::kUnchecked;
    const int to = m_pHotRow->m_nRow;
    const int step = pressed->m_nRow <= to ? 1 : -1;
    for (int i = pressed->m_nRow; i >= 0 && i < m_rows.GetSize(); i += step) {
      CZELTreeLocale* row = m_rows[i];
      // Rows without the part take no part in the range.
      if (row->m_pItem != nullptr && !(row->*part).IsRectEmpty()) {
        row->m_pItem->SetState(rangeFlag, TRUE);
        // Only noted for now; ReleaseCheckBox turns it into the real check.
        if (bCheck) row->m_pItem->SetState(CZELTreeItem::kDragCheckValue, bValue);
        range.Add(row);
      }
      if (i == to) break;
    }
    bCheck ? InvalidateCheckBoxes() : InvalidateCloseButtons();
    hit = partHit;
  }
  // While the button is held only the pressed kind of part may count as hit; over anything else
  // the part is none. The pressed part is repainted when this differs from what TrackHot found.
  m_nHitPart = hit;
  if (hit != found && pressed != nullptr && m_bRedraw) {
    const CRect rc = pressed->*part;
    RedrawWindow(&rc, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  }
}

void CZELTreeCtrl::TrackClippedText(CPoint point) {
  CZELTreeLocale* row = m_pHotRow;
  if (row == nullptr) {
    m_pTooltipItem = nullptr;
    return;
  }
  if (m_bWordWrap || row->m_pItem == nullptr || row->m_pItem == m_pTooltipItem) return;
  if (!m_bFullRowSelect && !row->m_rcText.PtInRect(point)) return;
  m_pTooltipItem = nullptr;
  CRect client;
  GetClientRect(&client);
  CRect rc;
  BOOL bWanted;
  if (m_bFullRowSelect) {
    // In full row mode the width of the whole content decides, not this row's text. Content 300
    // wide in a client of 200, scrolled by 50, gives a popup from -50 to 250.
    bWanted = m_nContentWidth > client.Width();
    rc.SetRect(0, row->m_nTop, m_nContentWidth, row->m_nTop + row->m_nHeight);
    rc.OffsetRect(-GetHorzScrollPos(), 0);
  } else {
    // The stored text rectangle is clipped to the client: the whole one
    // tells whether the text is cut off, and the popup shows all of it.
    rc = row->m_rcTextWhole;
    bWanted = rc.left < client.left || rc.right > client.right;
  }
  if (!bWanted || !m_bTooltipsEnabled) return;
  ClientToScreen(&rc);
  m_tooltip.Show(row->m_pItem, rc.left, rc.top, rc.right, rc.bottom, m_bFullRowSelect);
}

// TrackClippedText skips the item named here, so its tooltip is not shown again on each move.
void CZELTreeCtrl::OnTooltipMouse(CZELTreeItem* item) { m_pTooltipItem = item; }

// --- Leaving and activation --------------------------------------------------------------

void CZELTreeCtrl::OnMouseExit() {
  if (m_pHotItem != nullptr) {
    InvalidateItem(m_pHotItem);
    m_pHotItem->SetState(CZELTreeItem::kHot, FALSE);
  }
  POINT pt = {0, 0};
  ::GetCursorPos(&pt);
  const HWND hUnder = ::WindowFromPoint(pt);
  // Moving onto the tooltip also leaves the tree; hiding it then would take it away from under the
  // pointer.
  if (hUnder != GetSafeHwnd() && hUnder != m_tooltip.GetSafeHwnd()) m_tooltip.Hide();
  FireTreeEvent([&] { CZELOleBase::OnMouseExit(); });
}

void CZELTreeCtrl::OnActivationNotice(BOOL bActive) {
  if (!bActive) m_tooltip.Hide();
}
