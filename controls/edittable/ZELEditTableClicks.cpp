// Clicks on the grid: the left, right and middle buttons with their presses
// of option buttons, combo buttons, hyperlinks, check boxes and push buttons,
// header bands, double clicks, and sizing columns and rows by their borders.
#include "controls/edittable/ZELEditTableCtrl.h"

#include <windowsx.h>

#include "server/combo/ComboPopup.h"

// The button is the strip at the right edge of the current cell. HitTest already bounds the point
// to that cell, so only the left edge of the strip is compared. A release asks this again, so
// dragging off the button cancels the click.
bool CZELEditTableCtrl::IsOnOptionButton(CPoint point) const {
  if (!m_selPos.IsValid() || HitTest(point) != m_selPos) return false;
  return point.x > GetCellRectangle(m_selPos.m_nCol, m_selPos.m_nRow).right - kOptionButtonWidth;
}

// Scroll bars lie beyond the client rectangle: a point at client.right is already on the vertical
// one, if that is shown.
bool CZELEditTableCtrl::IsOnScrollBar(CPoint point) const {
  CRect client;
  GetClientRect(&client);
  return (m_bVScrollShown && point.x >= client.right) ||
         (m_bHScrollShown && point.y >= client.bottom);
}

// --- Option and combo buttons ---

bool CZELEditTableCtrl::PressOptionButton(bool bLeft) {
  if (!m_selPos.IsValid()) return false;
  CCellType* pType = GetCellTypeAt(m_selPos.m_nCol, m_selPos.m_nRow);
  InvalidateCell(m_selPos.m_nCol, m_selPos.m_nRow, FALSE);
  if (pType->m_nType == kCellCombo) {
    m_pressState = 10;
    // A second press on the button closes the open list and does not open it again.
    if (m_pComboPopup && m_pComboPopup->IsPopupVisible() && !m_pComboPopup->m_bOwnerFlag7) {
      CloseComboPopup();
      return true;
    }
    m_pComboPopup = GetTypeComboPopup(pType);
    // A Combo type without a list still swallows the press.
    if (!m_pComboPopup) return true;
    if (!m_pComboPopup->m_bOwnerFlag7) {
      if (bLeft) BeginCellEdit(m_selPos, L"ComboDropDown", nullptr, TRUE, FALSE);
      return true;
    }
    // A list with OwnerFlag7 makes the button an option button.
    if (!bLeft) CloseComboPopup();
  } else if (pType->m_nType != kCellOption) {
    return false;
  }
  // Replaces the 10 set above for a list with OwnerFlag7.
  m_pressState = 3;
  m_bDropDownPressed = 1;
  SetCapture();
  return true;
}

void CZELEditTableCtrl::FireHyperClick(CPoint point, LPCWSTR lpszButton, UINT nFlags) {
  const CCellPosition link = m_hotLinkPos;
  // The release counts only inside the link's own rectangle, not merely in its cell.
  if (!link.IsValid() || HitTest(point) != link ||
      !GetHyperlinkRect(link.m_nCol, link.m_nRow).PtInRect(point))
    return;
  const CString strCell = FormatEventCell(link), strPoint = FormatPoint(point.x, point.y);
  const long nShift = (nFlags & MK_SHIFT) ? 1 : 0, nCtrl = (nFlags & MK_CONTROL) ? 1 : 0;
  if (IsHeaderCell(link.m_nCol, link.m_nRow))
    FireOnHeaderHyperClick(strCell, strPoint, lpszButton, nShift, nCtrl);
  else
    FireOnHyperClick(strCell, strPoint, lpszButton, nShift, nCtrl);
}

// --- Left button ---

void CZELEditTableCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  if (!IsControlEnabled() || IsOnScrollBar(point)) return;
  // The tests below read the hot flags and m_hoverPos, which may be out of date if the mouse has
  // not moved. During a press they must stay as they are.
  if (m_pressState == 0 && ::GetCapture() != m_hWnd) UpdateHover(point);
  // A press of the keyboard ends with a press of the mouse.
  if (m_pressState == 4 || m_pressState == 7 || m_pressState == 9) {
    m_pressState = 0;
    m_bDropDownPressed = m_bButtonPressed = 0;
    if (m_selPos.IsValid()) InvalidateCell(m_selPos.m_nCol, m_selPos.m_nRow, FALSE);
  }
  LPCWSTR lpszMove = (nFlags & MK_SHIFT) ? L"Shift Left Mouse" : L"Left Mouse";
  const CCellPosition hit = m_hoverPos;

  // An open edit has to be committed before its column changes size. If that is refused, the press
  // goes on to the tests below.
  if (m_bColBorderHot && CommitCellEdit(m_selPos)) {
    StartSizing(true, point);
    return;
  }
  if (m_bRowBorderHot && CommitCellEdit(m_selPos)) {
    StartSizing(false, point);
    return;
  }
  if (m_bColBandHot && (m_colHeaderRowFlags & kHeaderHighlight)) {
    ActivateAndFocus();
    // A click on a column header keeps the current row; without one, the first shown row that is
    // no header is taken.
    const int nRow = m_selPos.m_nRow >= 0
                         ? m_selPos.m_nRow
                         : FindFirstRow(kWalkShownOnly | kWalkExcludeHeaders, 0);
    SetCurrentCell(CCellPosition(hit.m_nCol, nRow), FALSE, FALSE, TRUE, TRUE, lpszMove, 0);
    FireClick(hit, point, L"Left", nFlags, false);
    return;
  }
  if (m_bRowBandHot && (m_rowHeaderColFlags & kHeaderHighlight)) {
    ActivateAndFocus();
    const int nField =
        m_selPos.IsValid() ? GridToRecord(m_selPos.m_nCol, m_selPos.m_nRow).m_nCol : 1;
    SetCurrentCell(RecordToGrid(nField < 1 ? 1 : nField, RowToRecord(hit.m_nRow)), FALSE, FALSE,
                   TRUE, TRUE, lpszMove, 0);
    FireClick(hit, point, L"Left", nFlags, false);
    return;
  }
  // Needs the focus beforehand: the first click into an unfocused control is handled as an
  // ordinary one.
  if (m_bDropDownHot && m_bHasFocus && PressOptionButton(true)) return;

  CCell* pCell = hit.IsValid() ? GetCell(hit.m_nCol, hit.m_nRow) : nullptr;
  const bool bDataCell = pCell && hit.m_nCol >= 1 && !IsHeaderCell(hit.m_nCol, hit.m_nRow);
  if (m_bLinkHot) {
    m_pressState = 5;
    ActivateAndFocus();
    SetCapture();
    return;
  }
  // Only marks the press; the value changes at the release. A disabled box falls through and is
  // clicked like the rest of its cell.
  if (m_bCheckHot && pCell && (pCell->m_nFlags & 4)) {
    m_pressState = 6;
    InvalidateCell(hit.m_nCol, hit.m_nRow, FALSE);
    ActivateAndFocus();
    SetCapture();
    return;
  }
  if (m_bButtonHot && pCell && (pCell->m_nFlags & 8)) {
    m_pressState = 8;
    m_bButtonPressed = 1;
    InvalidateCell(hit.m_nCol, hit.m_nRow, FALSE);
    // Buttons in headers and locked cells can be pressed too, but they do not move the current
    // cell.
    if (bDataCell && !IsCellLocked(pCell)) {
      ActivateAndFocus();
      SetCurrentCell(hit, TRUE, TRUE, TRUE, TRUE, lpszMove, 0);
    }
    SetCapture();
    return;
  }
  if (!pCell) {
    // Outside the cells: the focus comes without an edit, then the nearest
    // cell of the clicked line is entered.
    m_bFocusByWorkspaceClick = 1;
    ActivateAndFocus();
    m_bFocusByWorkspaceClick = 0;
    if (m_bHasFocus) {
      const CCellPosition raw = HitTest(point);
      // Each axis is settled by itself. A click right of the grid at row 4 has a negative column,
      // so the last grid line's column is taken and row 4 stays.
      const int nCol = raw.m_nCol >= 0 ? raw.m_nCol : m_vertGridLines.GetLast().m_nIndex;
      const int nRow = raw.m_nRow >= 0 ? raw.m_nRow : m_horzGridLines.GetLast().m_nIndex;
      SetCurrentCell(CCellPosition(nCol, nRow), TRUE, TRUE, TRUE, TRUE, lpszMove, 0);
    }
    return;
  }
  // A locked cell takes neither branch: it gets no focus and no selection, but its click is still
  // reported.
  if (bDataCell && !IsCellLocked(pCell)) {
    ActivateAndFocus();
    // Asked after ActivateAndFocus, as the focus may not have come.
    if (m_bHasFocus) SetCurrentCell(hit, TRUE, TRUE, TRUE, TRUE, lpszMove, 0);
  } else if (IsHeaderCell(hit.m_nCol, hit.m_nRow)) {
    ActivateAndFocus();
  }
  FireClick(hit, point, L"Left", nFlags, false);
}

void CZELEditTableCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  const long nShift = (nFlags & MK_SHIFT) ? 1 : 0, nCtrl = (nFlags & MK_CONTROL) ? 1 : 0;
  const CString strPoint = FormatPoint(point.x, point.y);
  const CCellPosition hit = HitTest(point);
  if (::GetCapture() == m_hWnd) {
    switch (m_pressState) {
      case 1:
      case 2:
        // EndSizing reads m_pressState to tell columns from rows, so unlike the other cases this
        // one must not clear it first.
        EndSizing(point);
        return;
      case 3: {
        // Cleared before ReleaseCapture, here and in the cases below. Releasing sends a capture
        // change straight to OnCaptureChanged, and CancelMousePress would take a state still set
        // for an interrupted press.
        m_pressState = 0;
        ::ReleaseCapture();
        const bool bOn = IsOnOptionButton(point);
        if (bOn) FireOnOptionClick(FormatEventCell(m_selPos), strPoint, L"Left", nShift, nCtrl);
        m_bDropDownPressed = 0;
        if (m_selPos.IsValid()) InvalidateCell(m_selPos.m_nCol, m_selPos.m_nRow, FALSE);
        return;
      }
      case 5: {
        m_pressState = 0;
        ::ReleaseCapture();
        FireHyperClick(point, L"Left", nFlags);
        return;
      }
      case 6: {
        m_pressState = 0;
        ::ReleaseCapture();
        const CCellPosition box = m_hotCheckPos;
        CCell* pCell = box.IsValid() ? GetCell(box.m_nCol, box.m_nRow) : nullptr;
        CRect rc;
        // The mouse must still be on the box where it went down; elsewhere the value stays.
        if (pCell && hit == box && m_hotRects.Lookup(pCell, rc) && rc.PtInRect(point)) {
          const long nOld = static_cast<long>(pCell->m_nFlags & 3);
          const long nNew = static_cast<long>(ToggledCheckValue(static_cast<DWORD>(nOld)));
          // Replaces bits 0 and 1 and keeps the enabled bits. The new value is stored before the
          // event fires, so a handler that reads the cell finds it.
          pCell->m_nFlags = (pCell->m_nFlags & ~3u) | static_cast<DWORD>(nNew);
          FireOnCheckChanged(FormatEventCell(box), nOld, nNew);
          InvalidateCell(box.m_nCol, box.m_nRow, FALSE);
        }
        return;
      }
      case 8: {
        m_pressState = 0;
        ::ReleaseCapture();
        const CCellPosition button = m_pressedButtonPos;
        if (button.IsValid() && hit == button) {
          InvalidateCell(button.m_nCol, button.m_nRow, FALSE);
          FireOnButtonClick(FormatEventCell(button), strPoint, L"Left", nShift, nCtrl);
        }
        // The button stays drawn as pressed while the event runs and is repainted afterwards.
        m_bButtonPressed = 0;
        if (button.IsValid()) InvalidateCell(button.m_nCol, button.m_nRow, FALSE);
        return;
      }
      default:
        break;
    }
  }
  // A combo press holds no capture, hence the test outside the switch. Released on the button, the
  // list stays as the press left it; released elsewhere, it closes.
  if (m_pressState == 10) {
    m_pressState = 0;
    const bool bOn = IsOnOptionButton(point);
    if (!bOn) CloseComboPopup();
    return;
  }
  CZELOleBase::OnLButtonUp(nFlags, point);
}

void CZELEditTableCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
  ButtonDoubleClick(L"Left", nFlags, point);
}

// --- Right and middle buttons ---

void CZELEditTableCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
  if (!IsControlEnabled()) return;
  OtherButtonDown(L"Right", point);
  // The base class gets the press only if OtherButtonDown took neither the capture nor a state, as
  // over a sizing border.
  if (::GetCapture() != m_hWnd && m_pressState == 0) CZELOleBase::OnRButtonDown(nFlags, point);
}

void CZELEditTableCtrl::OnRButtonUp(UINT nFlags, CPoint point) {
  OtherButtonUp(L"Right", nFlags, point);
}

void CZELEditTableCtrl::OnRButtonDblClk(UINT nFlags, CPoint point) {
  ButtonDoubleClick(L"Right", nFlags, point);
}

void CZELEditTableCtrl::OnMButtonDown(UINT nFlags, CPoint point) {
  if (!IsControlEnabled()) return;
  OtherButtonDown(L"Middle", point);
  if (::GetCapture() != m_hWnd && m_pressState == 0) CZELOleBase::OnMButtonDown(nFlags, point);
}

void CZELEditTableCtrl::OnMButtonUp(UINT nFlags, CPoint point) {
  OtherButtonUp(L"Middle", nFlags, point);
}

void CZELEditTableCtrl::OnMButtonDblClk(UINT nFlags, CPoint point) {
  ButtonDoubleClick(L"Middle", nFlags, point);
}

// Shared by the right and middle buttons. A press on no special part still takes the capture and
// leaves the state at 0, which OtherButtonUp turns into a plain click.
void CZELEditTableCtrl::OtherButtonDown(LPCWSTR, CPoint point) {
  if (m_pressState == 0 && ::GetCapture() != m_hWnd) UpdateHover(point);
  // These buttons never move the current cell nor press check boxes.
  if (m_bDropDownHot && m_bHasFocus) PressOptionButton(false);
  if (m_bButtonHot && m_bHasFocus) {
    m_pressState = 8;
    m_bButtonPressed = 1;
    if (m_pressedButtonPos.IsValid())
      InvalidateCell(m_pressedButtonPos.m_nCol, m_pressedButtonPos.m_nRow, FALSE);
    SetCapture();
    return;
  }
  if (m_bLinkHot) {
    m_pressState = 5;
    SetCapture();
  } else if (!m_bColBorderHot && !m_bRowBorderHot) {
    SetCapture();
  }
}

// Ends a right or middle press. Without the capture the release does not belong to a press of this
// control and goes to the base class.
void CZELEditTableCtrl::OtherButtonUp(LPCWSTR lpszButton, UINT nFlags, CPoint point) {
  if (::GetCapture() != m_hWnd) {
    if (lpszButton[0] == L'R')
      CZELOleBase::OnRButtonUp(nFlags, point);
    else
      CZELOleBase::OnMButtonUp(nFlags, point);
    return;
  }
  const long nShift = (nFlags & MK_SHIFT) ? 1 : 0, nCtrl = (nFlags & MK_CONTROL) ? 1 : 0;
  const CString strPoint = FormatPoint(point.x, point.y);
  const CCellPosition hit = HitTest(point);
  // Kept aside because the state is cleared before the capture goes. Sizing and check box states
  // are left set on purpose of the release: giving up the capture then makes CancelMousePress end
  // them without an event.
  const int nState = m_pressState;
  if (nState == 3 || nState == 5 || nState == 8) m_pressState = 0;
  ::ReleaseCapture();
  switch (nState) {
    case 3: {
      const bool bOn = IsOnOptionButton(point);
      if (bOn) FireOnOptionClick(FormatEventCell(m_selPos), strPoint, lpszButton, nShift, nCtrl);
      m_bDropDownPressed = 0;
      if (m_selPos.IsValid()) InvalidateCell(m_selPos.m_nCol, m_selPos.m_nRow, FALSE);
      break;
    }
    case 8: {
      const CCellPosition button = m_pressedButtonPos;
      if (button.IsValid() && hit == button)
        FireOnButtonClick(FormatEventCell(button), strPoint, lpszButton, nShift, nCtrl);
      m_bButtonPressed = 0;
      if (button.IsValid()) InvalidateCell(button.m_nCol, button.m_nRow, FALSE);
      break;
    }
    case 5:
      FireHyperClick(point, lpszButton, nFlags);
      break;
    case 0:
      // The click counts only if the release hits the cell in m_hoverPos.
      if (hit == m_hoverPos && hit.IsValid()) FireClick(hit, point, lpszButton, nFlags, false);
      break;
    default:
      break;
  }
}

// --- Double clicks ---

void CZELEditTableCtrl::ButtonDoubleClick(LPCWSTR lpszButton, UINT nFlags, CPoint point) {
  const bool bLeft = lpszButton[0] == L'L';
  // The first letter of the button's name picks the base handler: L, R, or the middle one for the
  // rest. Each way out of this method passes the message on once.
  const auto passOn = [&] {
    if (bLeft)
      CZELOleBase::OnLButtonDblClk(nFlags, point);
    else if (lpszButton[0] == L'R')
      CZELOleBase::OnRButtonDblClk(nFlags, point);
    else
      CZELOleBase::OnMButtonDblClk(nFlags, point);
  };
  if (!IsControlEnabled()) {
    passOn();
    return;
  }
  if (m_pressState == 0 && ::GetCapture() != m_hWnd) UpdateHover(point);
  // Check boxes react to the left button only, so for the others a double click on one is an
  // ordinary one.
  if (m_bHasFocus && (m_bDropDownHot || m_bLinkHot || m_bButtonHot || (bLeft && m_bCheckHot))) {
    // A double click on a pressable part presses it again.
    if (bLeft)
      OnLButtonDown(nFlags, point);
    else
      OtherButtonDown(lpszButton, point);
    passOn();
    return;
  }
  const CCellPosition hit = m_hoverPos;
  FireClick(hit, point, lpszButton, nFlags, true);
  // Compared after the event: if a handler moved the current cell away, no edit starts.
  if (bLeft && hit.IsValid() && hit == m_selPos && m_bDblClickToEdit) {
    SetCurrentCell(m_selPos, TRUE, FALSE, FALSE, FALSE, L"", 0);
    BeginCellEdit(m_selPos, L"Double Click", nullptr, FALSE, FALSE);
  }
  passOn();
}

// --- Sizing columns and rows ---

void CZELEditTableCtrl::StartSizing(bool bColumn, CPoint point) {
  m_sizePos = bColumn ? m_colBorderPos : m_rowBorderPos;
  const CCell* pOrigin = GetCell(m_sizePos.m_nCol, m_sizePos.m_nRow);
  if (!pOrigin) return;
  m_pressState = bColumn ? 1 : 2;
  GetClientRect(&m_rcDragClient);
  m_ptDragStart = point;
  // The block cannot become narrower than MinCellSize per shown line.
  const int nFirst = bColumn ? m_sizePos.m_nCol : m_sizePos.m_nRow;
  // The merge count is the number of further lines: a header at column 3 with m_nMergeCols 2 spans
  // columns 3 to 5.
  const int nLast = nFirst + (bColumn ? pOrigin->m_nMergeCols : pOrigin->m_nMergeRows);
  int nShown = 0;
  for (int i = nFirst; i <= nLast; ++i)
    if (bColumn ? IsColumnShown(i) : IsRowShown(i)) ++nShown;
  const CRect block = GetCellRectangle(m_sizePos.m_nCol, m_sizePos.m_nRow);
  // With a block starting at 100, a minimum of 10 and three shown columns, the mouse cannot go
  // left of 130. Hidden lines need no room.
  CRect clip = m_rcDragClient;
  if (bColumn)
    clip.left = block.left + m_nMinCellSize * (nShown > 0 ? nShown : 1);
  else
    clip.top = block.top + m_nMinCellSize * (nShown > 0 ? nShown : 1);
  // ClipCursor works in screen coordinates.
  ClientToScreen(&clip);
  m_bCursorClipped = ::ClipCursor(&clip) ? 1 : 0;
  // No line is drawn yet, so the first move has none to take away.
  m_nTrackPos = -1;
  MoveTrackingLine(bColumn ? point.x : point.y);
  SetCapture();
}

// Drawing the line again at its old place takes it away, so m_nTrackPos must match what is on the
// screen. A negative position only removes the line.
void CZELEditTableCtrl::MoveTrackingLine(int nPos) {
  if (!m_hWnd) return;
  CClientDC dc(this);
  const bool bColumn = m_pressState == 1;
  const auto draw = [&](int v) {
    if (bColumn)
      DrawTrackingLine(&dc, v, m_rcDragClient.top, v, m_rcDragClient.bottom);
    else
      DrawTrackingLine(&dc, m_rcDragClient.left, v, m_rcDragClient.right, v);
  };
  if (m_nTrackPos >= 0) draw(m_nTrackPos);
  m_nTrackPos = nPos;
  if (nPos >= 0) draw(nPos);
}

void CZELEditTableCtrl::EndSizing(CPoint point) {
  const bool bColumn = m_pressState == 1;
  // Must come while m_pressState still tells the direction, or a column's line would be removed as
  // a row's.
  MoveTrackingLine(-1);
  const CCell* pOrigin = GetCell(m_sizePos.m_nCol, m_sizePos.m_nRow);
  if (pOrigin) {
    const int nFirst = bColumn ? m_sizePos.m_nCol : m_sizePos.m_nRow;
    const int nLast = nFirst + (bColumn ? pOrigin->m_nMergeCols : pOrigin->m_nMergeRows);
    int nShown = 0;
    for (int i = nFirst; i <= nLast; ++i)
      if (bColumn ? IsColumnShown(i) : IsRowShown(i)) ++nShown;
    // A drag of 30 over a header with three shown columns gives each of them 10. The division is
    // done in float, so no fraction is lost, and hidden lines keep their size.
    const int nDelta = bColumn ? point.x - m_ptDragStart.x : point.y - m_ptDragStart.y;
    // A merged header shares the change among its shown lines.
    const float fDelta = nShown > 1 ? static_cast<float>(nDelta) / nShown : nDelta;
    const float fMin = m_nMinCellSize;
    // With a minimum of 10, a size of 25 and a change of -20 the result is 10, not 5. A negative
    // current size is left as it is.
    const auto grow = [&](float& fSize, float& fCurrent) {
      // Points given by messages are not confined: sizes keep the minimum.
      fSize = fSize + fDelta < fMin ? fMin : fSize + fDelta;
      if (fCurrent >= 0) fCurrent = fCurrent + fDelta < fMin ? fMin : fCurrent + fDelta;
    };
    for (int i = nFirst; i <= nLast; ++i) {
      if (!(bColumn ? IsColumnShown(i) : IsRowShown(i))) continue;
      if (!bColumn) {
        // A row keeps its height in a single header cell, whereas a column's width stands in its
        // cell of each header row, so the loop below updates them all.
        if (CHeader* p = GetRowHeader(i)) grow(p->m_fHeight, p->m_fHeightCurrent);
        continue;
      }
      for (int w = 0; w < GetHeaderRowCount(); ++w) {
        CCell* pCell = GetCell(i, m_headerRows.GetAt(w));
        if (pCell && pCell->IsHeader()) {
          auto* p = static_cast<CHeader*>(pCell);
          grow(p->m_fWidth, p->m_fWidthCurrent);
        }
      }
    }
    RecalcScrollMetrics();
    if (m_bRedraw) InvalidateControl(nullptr, TRUE);
  }
  // Cleared before the capture goes, so that CancelMousePress does not treat the finished sizing
  // as interrupted.
  m_pressState = 0;
  if (m_bCursorClipped) ::ClipCursor(nullptr);
  m_bCursorClipped = 0;
  ::ReleaseCapture();
  UpdateCallOutPosition();
}

// Drops a mouse press without an event and without changing a size or a value. It can be called
// when nothing is pressed.
void CZELEditTableCtrl::CancelMousePress() {
  switch (m_pressState) {
    case 1:
    case 2:
      // Removes the line while the state still gives its direction.
      MoveTrackingLine(-1);
      break;
    case 3:
    case 5:
    case 6:
    case 8:
      break;
    default:
      // States without capture, such as 10 and those of the keyboard, survive; only the mouse
      // pointer is set free.
      if (m_bCursorClipped) ::ClipCursor(nullptr);
      m_bCursorClipped = 0;
      return;
  }
  m_pressState = 0;
  m_bDropDownPressed = m_bButtonPressed = 0;
  if (m_bCursorClipped) ::ClipCursor(nullptr);
  m_bCursorClipped = 0;
  // The state is 0 by now, so the nested call through OnCaptureChanged takes the default branch
  // and returns.
  if (m_hWnd && ::GetCapture() == m_hWnd) ::ReleaseCapture();
  if (m_hWnd) InvalidateControl(nullptr, TRUE);
}

void CZELEditTableCtrl::OnCaptureChanged(CWnd* pWnd) {
  // Taking the capture again for this same window does not end the press. A null pWnd means that
  // no window has it now.
  if (!pWnd || pWnd->GetSafeHwnd() != m_hWnd) CancelMousePress();
  CZELOleBase::OnCaptureChanged(pWnd);
}
