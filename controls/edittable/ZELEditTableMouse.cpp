// The mouse over the grid: the hover hit test with its border, band and hot
// zones, the cursor, movement with the OnMouseMove event, the wheel,
// activation by a click, leaving the control, the edit windows' right-button
// report and the mouse properties. Clicks and presses: ZELEditTableClicks.cpp.
#include "controls/edittable/ZELEditTableCtrl.h"

#include <windowsx.h>

#include <cstdlib>

namespace {

constexpr int kBorderZone = 3;

// Moves r by the appearance's alignment inside the area.
void AlignIn(CRect& r, const CRect& area, DWORD af) {
  if (af & kAppHorzCenter)
    r.OffsetRect((area.right - r.right) / 2, 0);
  else if (af & kAppHorzRight)
    r.OffsetRect(area.right - r.right, 0);
  if (af & kAppVertCenter)
    r.OffsetRect(0, (area.bottom - r.bottom) / 2);
  else if (af & kAppVertBottom)
    r.OffsetRect(0, area.bottom - r.bottom);
}

}  // namespace

// --- Properties ---

long CZELEditTableCtrl::GetDblClickToEdit() { return m_bDblClickToEdit ? 1 : 0; }

void CZELEditTableCtrl::SetDblClickToEdit(long nValue) { m_bDblClickToEdit = nValue != 0; }

long CZELEditTableCtrl::GetSuppressMouseMoveEvent() { return m_bMouseMoveEvents ? 0 : 1; }

void CZELEditTableCtrl::SetSuppressMouseMoveEvent(long nValue) {
  m_bMouseMoveEvents = nValue == 0;
  SetModifiedFlag(TRUE);
}

long CZELEditTableCtrl::GetEditContextMenu() {
  return m_editMgr.GetActive().m_bContextMenu ? 1 : 0;
}

void CZELEditTableCtrl::SetEditContextMenu(long nValue) {
  for (int i = 0; i < CEditMgr::kWindowCount; ++i)
    m_editMgr.GetWindow(i).m_bContextMenu = nValue != 0;
}

// --- Event texts ---

CString CZELEditTableCtrl::FormatEventCell(const CCellPosition& pos) const {
  if (!pos.IsValid() || !GetCell(pos.m_nCol, pos.m_nRow)) return CString();
  if (!IsHeaderCell(pos.m_nCol, pos.m_nRow)) return FormatCellReference(pos);
  const CCellPosition h = GridToHeaderPosition(pos.m_nCol, pos.m_nRow);
  CString s;
  s.Format(L"%d;%d", h.m_nCol, h.m_nRow);
  return s;
}

void CZELEditTableCtrl::FireClick(const CCellPosition& pos, CPoint point, LPCWSTR lpszButton,
                                  UINT nFlags, bool bDouble) {
  const CString strCell = FormatEventCell(pos);
  const CString strPoint = FormatPoint(point.x, point.y);
  const long nShift = (nFlags & MK_SHIFT) ? 1 : 0, nCtrl = (nFlags & MK_CONTROL) ? 1 : 0;
  const bool bHeader = pos.IsValid() && IsHeaderCell(pos.m_nCol, pos.m_nRow);
  if (bHeader && bDouble)
    FireOnHeaderDblClick(strCell, strPoint, lpszButton, nShift, nCtrl);
  else if (bHeader)
    FireOnHeaderClick(strCell, strPoint, lpszButton, nShift, nCtrl);
  else if (bDouble)
    FireOnDblClick(strCell, strPoint, lpszButton, nShift, nCtrl);
  else
    FireOnClick(strCell, strPoint, lpszButton, nShift, nCtrl);
}

// --- Hover ---

LRESULT CZELEditTableCtrl::OnNcHitTest(CPoint point) {
  const LRESULT nHit = CZELOleBase::OnNcHitTest(point);
  if (m_hWnd && m_pressState == 0 && ::GetCapture() != m_hWnd && IsControlEnabled()) {
    ScreenToClient(&point);
    UpdateHover(point);
  }
  return nHit;
}

void CZELEditTableCtrl::UpdateHover(CPoint point) {
  m_bColBorderHot = m_bRowBorderHot = m_bColBandHot = m_bRowBandHot = 0;
  int nColLine = -1, nRowLine = -1;
  const CCellPosition hit = HitTest(point, &nColLine, &nRowLine);
  const CCellPosition before = m_hoverPos;
  m_hoverPos = hit.IsValid() ? hit : CCellPosition(-1, -1);
  m_nHoverColLine = nColLine;
  m_nHoverRowLine = nRowLine;
  if (m_hoverPos != before && m_hoverPos.IsValid() && m_nToolTipDelay > 0 && m_bHasFocus)
    RestartTipTimer();

  const int c = hit.m_nCol, r = hit.m_nRow;
  // A line is sized at the far edge of a block: resizable by its last line,
  // never when one of its lines is a fill line.
  const auto resizable = [&](bool bCols, const CCellPosition& o) {
    const CCell* pOrigin = GetCell(o.m_nCol, o.m_nRow);
    if (!pOrigin) return false;
    const int nFirst = bCols ? o.m_nCol : o.m_nRow;
    const int nLast = nFirst + (bCols ? pOrigin->m_nMergeCols : pOrigin->m_nMergeRows);
    BYTE flags = 0;
    if (nLast == 0) {
      flags = bCols ? m_rowHeaderColFlags : m_colHeaderRowFlags;
    } else {
      const CHeader* p = bCols ? GetColumnHeader(nLast) : GetRowHeader(nLast);
      flags = p ? p->m_nHeaderFlags : 0;
    }
    if (!(flags & kHeaderResizable) || (flags & kHeaderFill)) return false;
    for (int i = nFirst; i <= nLast; ++i)
      if (bCols ? IsFillColumn(i) : IsFillRow(i)) return false;
    return true;
  };
  // The block whose far edge lies within the zone of the point, along one
  // axis: the line before the hovered block, its own far edge, or beyond
  // the last line the last one.
  const auto findBorder = [&](bool bCols, CCellPosition& border, int& nLine) {
    const CGridLines& lines = bCols ? m_vertGridLines : m_horzGridLines;
    const int v = bCols ? point.x : point.y;
    const int nAcross = bCols ? r : c;
    nLine = -1;
    if ((bCols ? c : r) >= 0) {
      const CRect rc = GetCellRectangle(c, r);
      const int nNear = bCols ? rc.left : rc.top, nFar = bCols ? rc.right : rc.bottom;
      const int nOwnLine = bCols ? ColumnToLineIndex(c) : RowToLineIndex(r);
      if (v < nNear + kBorderZone && nOwnLine > 0) {
        nLine = nOwnLine - 1;
      } else if (v >= nFar - kBorderZone) {
        nLine = bCols ? nColLine : nRowLine;
      }
    } else if (!lines.IsEmpty() && v < lines.GetLast().m_nPosition + kBorderZone) {
      nLine = static_cast<int>(lines.GetSize()) - 1;
    }
    if (nLine < 0 || nLine >= lines.GetSize()) return false;
    const int nIndex = lines[nLine].m_nIndex;
    border = bCols ? GetMergeOrigin(nIndex, nAcross) : GetMergeOrigin(nAcross, nIndex);
    return resizable(bCols, border);
  };
  if (r >= 0 && IsHeaderRow(r)) {
    int nLine = -1;
    CCellPosition border;
    if (findBorder(true, border, nLine)) {
      m_bColBorderHot = 1;
      m_colBorderPos = border;
      m_nHoverColLine = nLine;
    } else if (c >= 0 && !IsHeaderColumn(c)) {
      m_bColBandHot = 1;
    }
  }
  if (c >= 0 && IsHeaderColumn(c)) {
    int nLine = -1;
    CCellPosition border;
    if (findBorder(false, border, nLine)) {
      m_bRowBorderHot = 1;
      m_rowBorderPos = border;
      m_nHoverRowLine = nLine;
    } else if (r >= 0 && !IsHeaderRow(r)) {
      m_bRowBandHot = 1;
    }
  }
  UpdateHotParts(point);
}

void CZELEditTableCtrl::UpdateHotParts(CPoint point) {
  const BYTE bWasDropDown = m_bDropDownHot, bWasLink = m_bLinkHot, bWasCheck = m_bCheckHot,
             bWasButton = m_bButtonHot;
  const CCellPosition oldLink = m_hotLinkPos, oldCheck = m_hotCheckPos,
                      oldButton = m_pressedButtonPos;
  m_bDropDownHot = m_bLinkHot = m_bCheckHot = m_bButtonHot = 0;
  const CCellPosition pos = m_hoverPos;
  CCell* pCell = pos.IsValid() ? GetCell(pos.m_nCol, pos.m_nRow) : nullptr;
  if (pCell) {
    const int nKind = GetCellType(pCell)->m_nType;
    if (nKind == kCellOption || nKind == kCellCombo) m_bDropDownHot = IsOnOptionButton(point);
    if (nKind == kCellHyperlink && GetHyperlinkRect(pos.m_nCol, pos.m_nRow).PtInRect(point)) {
      m_bLinkHot = 1;
      m_hotLinkPos = pos;
    }
    CRect box;
    if (nKind == kCellCheckBox && m_hotRects.Lookup(pCell, box) && box.PtInRect(point)) {
      m_bCheckHot = 1;
      m_hotCheckPos = pos;
    }
    if (nKind == kCellPushButton) {
      m_bButtonHot = 1;
      m_pressedButtonPos = pos;
    }
  }
  if (!m_bLinkHot) m_hotLinkPos = CCellPosition(-1, -1);
  if (!m_bCheckHot) m_hotCheckPos = CCellPosition(-1, -1);
  if (!m_bButtonHot) m_pressedButtonPos = CCellPosition(-1, -1);
  const auto redraw = [&](const CCellPosition& p) {
    if (p.IsValid()) InvalidateCell(p.m_nCol, p.m_nRow, FALSE);
  };
  if (bWasDropDown != m_bDropDownHot) redraw(m_selPos);
  if (bWasLink != m_bLinkHot || oldLink != m_hotLinkPos) {
    redraw(oldLink);
    redraw(m_hotLinkPos);
  }
  if (bWasCheck != m_bCheckHot || oldCheck != m_hotCheckPos) {
    redraw(oldCheck);
    redraw(m_hotCheckPos);
  }
  if (bWasButton != m_bButtonHot || oldButton != m_pressedButtonPos) {
    redraw(oldButton);
    redraw(m_pressedButtonPos);
  }
}

CRect CZELEditTableCtrl::GetHyperlinkRect(int nCol, int nRow) {
  CCell* pCell = GetCell(nCol, nRow);
  if (!pCell || !m_hWnd) return CRect(0, 0, 0, 0);
  CString text = GetCellText(pCell, FALSE, TRUE, FALSE);
  if (text.IsEmpty()) return CRect(0, 0, 0, 0);
  CAppearance* pApp = GetAppearance(pCell);
  const DWORD af = pApp->m_dwFlags;
  CRect rc = GetCellRectangle(nCol, nRow);
  rc.right -= 1;
  rc.bottom -= 1;
  pApp->ApplyPadding(rc, IsCurrentRow(nRow), IsSelectionShown() && nCol == m_selPos.m_nCol);

  CClientDC dc(this);
  CFont* pOldFont = pApp->m_font.m_hObject ? dc.SelectObject(&pApp->m_font) : nullptr;
  const UINT format = DT_NOCLIP | DT_NOPREFIX | DT_END_ELLIPSIS |
                      ((af & kAppMultiline) ? DT_WORDBREAK : DT_SINGLELINE);
  const bool bImage = (pCell->m_pImage && !pCell->m_pImage->IsEmpty()) || pCell->m_nImageIndex != -1;
  const DWORD position = af & kAppImageMask;
  CRect t = rc;
  if (bImage && position != kAppImageWatermark) {
    const int w = m_imageList.GetFrameWidth(), h = m_imageList.GetHeight();
    const int gap = pApp->m_nImageGap;
    CRect img(rc.left, rc.top, rc.left + w, rc.top + h);
    const bool bSideways = position == kAppImageLeft || position == kAppImageRight || position == 0;
    if (position == kAppImageRight) {
      t.right -= w;
      MeasureCellText(&dc, text, t, format);
      img.OffsetRect(t.right + gap - img.left, 0);
    } else if (position == kAppImageTop) {
      t.top += h + gap;
      MeasureCellText(&dc, text, t, format);
    } else if (position == kAppImageBottom) {
      t.bottom -= h;
      MeasureCellText(&dc, text, t, format);
      img.OffsetRect(0, t.bottom + gap - img.top);
    } else {
      t.left += w + gap;
      MeasureCellText(&dc, text, t, format);
    }
    if (bSideways) {
      CRect& shorter = img.Height() < t.Height() ? img : t;
      shorter.OffsetRect(0, std::abs(img.Height() - t.Height()) / 2);
    } else {
      CRect& narrower = img.Width() < t.Width() ? img : t;
      narrower.OffsetRect(std::abs(img.Width() - t.Width()) / 2, 0);
    }
    CRect u;
    u.UnionRect(&img, &t);
    const CRect before = u;
    AlignIn(u, rc, af);
    // The text stays where the union put it, beside the image, as it is
    // drawn: aligned again on its own the hot area would leave the link.
    t.OffsetRect(u.left - before.left, u.top - before.top);
  } else {
    // Measured from the top-left corner, then placed as it is drawn.
    MeasureCellText(&dc, text, t, format);
    AlignIn(t, rc, af);
  }
  if (pOldFont) dc.SelectObject(pOldFont);
  t.InflateRect(1, 1);
  return t;
}

// --- Cursor ---

BOOL CZELEditTableCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (nHitTest == HTCLIENT && IsControlEnabled()) {
    HCURSOR hCursor = nullptr;
    if (m_bColBorderHot)
      hCursor = m_hCursors[0];
    else if (m_bRowBorderHot)
      hCursor = m_hCursors[1];
    else if (m_bColBandHot && (m_colHeaderRowFlags & kHeaderHighlight))
      hCursor = m_hCursors[2];
    else if (m_bRowBandHot && (m_rowHeaderColFlags & kHeaderHighlight))
      hCursor = m_hCursors[3];
    else if (m_bLinkHot)
      hCursor = m_hCursors[4];
    if (hCursor) {
      ::SetCursor(hCursor);
      return TRUE;
    }
  }
  return CZELOleBase::OnSetCursor(pWnd, nHitTest, message);
}

// --- Movement ---

void CZELEditTableCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  if (!IsControlEnabled()) {
    CZELOleBase::OnMouseMove(nFlags, point);
    return;
  }
  m_ptLastMouse = point;
  if (m_pressState == 0 && ::GetCapture() != m_hWnd) UpdateHover(point);
  const auto redraw = [&](const CCellPosition& p) {
    if (p.IsValid()) InvalidateCell(p.m_nCol, p.m_nRow, FALSE);
  };
  switch (m_pressState) {
    case 1:
      if (point.x != m_nTrackPos) MoveTrackingLine(point.x);
      break;
    case 2:
      if (point.y != m_nTrackPos) MoveTrackingLine(point.y);
      break;
    case 3: {
      const BYTE bHot = IsOnOptionButton(point) ? 1 : 0;
      if (bHot != m_bDropDownHot) {
        m_bDropDownHot = m_bDropDownPressed = bHot;
        redraw(m_selPos);
      }
      break;
    }
    case 5: {
      const BYTE bInside =
          m_hotLinkPos.IsValid() &&
          GetHyperlinkRect(m_hotLinkPos.m_nCol, m_hotLinkPos.m_nRow).PtInRect(point);
      if (bInside != m_bLinkHot) {
        m_bLinkHot = bInside;
        ::SetCursor(bInside ? m_hCursors[4] : m_hCursors[5]);
        redraw(m_hotLinkPos);
      }
      break;
    }
    case 6: {
      CRect box;
      CCell* pCell =
          m_hotCheckPos.IsValid() ? GetCell(m_hotCheckPos.m_nCol, m_hotCheckPos.m_nRow) : nullptr;
      const BYTE bInside = pCell && m_hotRects.Lookup(pCell, box) && box.PtInRect(point);
      if (bInside != m_bCheckHot) {
        m_bCheckHot = bInside;
        redraw(m_hotCheckPos);
      }
      break;
    }
    case 8: {
      const BYTE bInside =
          m_pressedButtonPos.IsValid() &&
          GetCellRectangle(m_pressedButtonPos.m_nCol, m_pressedButtonPos.m_nRow).PtInRect(point);
      if (bInside != m_bButtonHot) {
        m_bButtonHot = m_bButtonPressed = bInside;
        redraw(m_pressedButtonPos);
      }
      break;
    }
    default:
      HandleCellPopup(point);
      break;
  }

  if (m_bMouseMoveEvents) {
    int nColLine = -1, nRowLine = -1;
    CCellPosition hit = HitTest(point, &nColLine, &nRowLine);
    if (!hit.IsValid()) hit = CCellPosition(-1, -1);
    CRect client;
    GetClientRect(&client);
    CRect window;
    GetWindowRect(&window);
    ScreenToClient(&window);
    LPCWSTR lpszLocation = L"Cell";
    if (!client.PtInRect(point)) {
      lpszLocation = L"Border";
    } else if (m_bVScrollShown && m_bHScrollShown && point.x >= client.right &&
               point.y >= client.bottom && window.PtInRect(point)) {
      lpszLocation = L"ScrollBar";
    } else if (!hit.IsValid() || !GetCell(hit.m_nCol, hit.m_nRow)) {
      lpszLocation = L"Workspace";
    } else if (point.x == m_vertGridLines.GetAt(nColLine).m_nPosition) {
      lpszLocation = L"RightGrid";
    } else if (point.y == m_horzGridLines.GetAt(nRowLine).m_nPosition) {
      lpszLocation = L"BottomGrid";
    } else if (m_bDropDownHot && m_bHasFocus) {
      lpszLocation = L"Option";
    }
    LPCWSTR lpszButton = (nFlags & MK_LBUTTON)   ? L"Left"
                         : (nFlags & MK_MBUTTON) ? L"Middle"
                         : (nFlags & MK_RBUTTON) ? L"Right"
                                                 : L"None";
    FireOnMouseMove(FormatEventCell(hit), FormatPoint(point.x, point.y), lpszButton,
                    ::GetAsyncKeyState(VK_SHIFT) < 0 ? 1 : 0,
                    ::GetAsyncKeyState(VK_CONTROL) < 0 ? 1 : 0, lpszLocation);
  }
  CZELOleBase::OnMouseMove(nFlags, point);
}

// --- Wheel ---

BOOL CZELEditTableCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  if (m_pComboPopup && m_pComboPopup->GetSafeHwnd()) {
    CRect rc;
    m_pComboPopup->GetWindowRect(&rc);
    if (rc.PtInRect(pt)) {
      CPoint local = pt;
      m_pComboPopup->ScreenToClient(&local);
      m_pComboPopup->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(nFlags, zDelta),
                                 MAKELPARAM(local.x, local.y));
      return TRUE;
    }
  }
  if (IsControlEnabled() && m_bVScrollNeeded) {
    // One step per message, whatever the delta.
    const int n = -(zDelta / WHEEL_DELTA) * m_vScrollStep;
    if (n > 0)
      OnVScroll(SB_LINEDOWN, 0, nullptr);
    else if (n < 0)
      OnVScroll(SB_LINEUP, 0, nullptr);
  }
  return TRUE;
}

// --- Activation and leaving ---

int CZELEditTableCtrl::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
  // The base answers for an active form before the message map runs.
  if (!IsControlEnabled()) return MA_NOACTIVATEANDEAT;
  CZELOleBase::OnMouseActivate(pDesktopWnd, nHitTest, message);
  return m_bDropDownHot ? MA_ACTIVATEANDEAT : MA_ACTIVATE;
}

void CZELEditTableCtrl::OnMouseExit() {
  if (!IsControlEnabled()) return;
  if (m_cellPopup.IsVisible()) m_cellPopup.SendMessage(WM_MOUSELEAVE);
  const auto redraw = [&](const CCellPosition& p) {
    if (p.IsValid()) InvalidateCell(p.m_nCol, p.m_nRow, FALSE);
  };
  m_bLinkHot = 0;
  redraw(m_hotLinkPos);
  if (m_bDropDownHot) redraw(m_selPos);
  m_bDropDownHot = 0;
  if (m_bButtonHot) redraw(m_pressedButtonPos);
  m_bButtonHot = 0;
  CZELOleBase::OnMouseExit();
}

// --- The edit windows' right button ---

LRESULT CZELEditTableCtrl::OnEditRightButton(WPARAM wParam, LPARAM lParam) {
  LPCWSTR lpszButton = wParam == WM_LBUTTONDOWN   ? L"Left"
                       : wParam == WM_RBUTTONDOWN ? L"Right"
                       : wParam == WM_MBUTTONDOWN ? L"Middle"
                                                  : L"";
  FireOnClick(FormatEventCell(m_selPos), FormatPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)),
              lpszButton, ::GetKeyState(VK_SHIFT) < 0 ? 1 : 0,
              ::GetKeyState(VK_CONTROL) < 0 ? 1 : 0);
  return 0;
}

// --- Header tooltips see the mouse ---

BOOL CZELEditTableCtrl::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && m_headerTip.GetSafeHwnd() &&
      m_headerTip.GetToolCount() > 0) {
    MSG msg = {m_hWnd, message, wParam, lParam, static_cast<DWORD>(::GetMessageTime()), {}};
    m_headerTip.RelayEvent(&msg);
  }
  return CZELOleBase::OnWndMsg(message, wParam, lParam, pResult);
}
