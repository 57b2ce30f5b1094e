// Tips: the popup that shows the whole text of a cell that does not fit,
// with its timer and the cell it was dismissed on; the texts hosts attach
// to header cells; and the balloon the host opens on a cell.
#include <vector>

#include "controls/edittable/ZELEditTableCtrl.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

// Decides when a cell's text needs a popup, measures that popup, and keeps the tips of header
// cells and the position of the host's balloon. The tip timer and direct calls both end in one
// routine, which hides a visible popup or, after the delay, opens one if the content is larger
// than the cell. A dismissed cell is remembered so that its popup does not come straight back
// while the mouse rests there. The balloon is drawn by the base; only its cell is kept here, and
// (-1, -1) means that no balloon is open.
constexpr int kCheckBoxSize = 13;

}  // namespace

// --- Properties ---

long CZELEditTableCtrl::GetShowToolTips() {
  // The second byte keeps the tips to the focused control.
  if (!m_bShowToolTips) return 0;
  return m_bShowCellTextPopups ? 1 : 2;
}

// 0 or less turns tips off, 1 ties them to the focus, and 2 or more lifts that condition in
// HandleCellPopup. Values are not kept as given: 5 reads back as 2.
void CZELEditTableCtrl::SetShowToolTips(long nValue) {
  m_bShowToolTips = nValue > 0;
  m_bShowCellTextPopups = nValue < 2;
  SetModifiedFlag(TRUE);
}

long CZELEditTableCtrl::GetToolTipDelay() { return m_nToolTipDelay; }

// The new delay counts at once in the elapsed-time test, but a running timer keeps its interval
// until RestartTipTimer sets it again.
void CZELEditTableCtrl::SetToolTipDelay(long nValue) {
  m_nToolTipDelay = nValue;
  SetModifiedFlag(TRUE);
}

// --- The cell-text popup ---

void CZELEditTableCtrl::RestartTipTimer() {
  // The time is stamped even without a window, because HandleCellPopup measures the delay from it
  // and not from the timer tick.
  m_dwTipStart = ::GetTickCount();
  if (m_hWnd)
    SetTimer(kTipTimer, m_nToolTipDelay > 0 ? static_cast<UINT>(m_nToolTipDelay) : USER_TIMER_MINIMUM,
             nullptr);
}

void CZELEditTableCtrl::StopTipTimer() {
  if (m_hWnd) KillTimer(kTipTimer);
}

// Returns true for the two timers handled here, whether or not a popup was opened, and false for
// other ids.
bool CZELEditTableCtrl::OnTipTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == ZEL_CALLOUT_TIMER_ID) {
    // The base hid the balloon at its time-out.
    m_balloonPos = CCellPosition(-1, -1);
    return true;
  }
  if (nIDEvent != kTipTimer) return false;
  // A visible popup must end the tick here: HandleCellPopup would take the call as a request to
  // hide it.
  if (m_cellPopup.IsVisible() || !m_bHasFocus || m_editMgr.IsEditVisible()) return true;
  POINT pt;
  CRect rcWindow;
  GetWindowRect(&rcWindow);
  // Only the popup is looked at again: the mouse did not move.
  if (::GetCursorPos(&pt) && rcWindow.PtInRect(pt)) HandleCellPopup(m_ptLastMouse);
  return true;
}

void CZELEditTableCtrl::HandleCellPopup(CPoint point) {
  if (!m_bShowToolTips || m_bDropDownHot || m_bButtonHot || !m_hWnd) return;
  // With a popup on screen a call only hides it; a further call is needed to open another.
  if (m_cellPopup.IsVisible()) {
    m_cellPopup.Hide();
    return;
  }
  int nColLine = -1, nRowLine = -1;
  const CCellPosition pos = HitTest(point, &nColLine, &nRowLine);
  CCell* pCell = pos.IsValid() ? GetCell(pos.m_nCol, pos.m_nRow) : nullptr;
  CCellType* pType = GetCellType(pCell);
  // The unsigned difference stays right when the tick count wraps: a start of 0xFFFFFFF0 and a
  // present count of 0x10 give 32 ms.
  const DWORD dwElapsed = ::GetTickCount() - m_dwTipStart;
  const bool bButtonDown = ::GetAsyncKeyState(VK_LBUTTON) < 0 ||
                           ::GetAsyncKeyState(VK_RBUTTON) < 0 || ::GetAsyncKeyState(VK_MBUTTON) < 0;
  // pType is read only after pCell has been tested. The last condition keeps the popup closed
  // while the pointer is exactly on the line between two rows.
  if (pCell && !m_editMgr.IsEditVisible() && pos != m_dismissedPos &&
      pType->m_nType != kCellHyperlink &&
      dwElapsed >= static_cast<DWORD>(m_nToolTipDelay > 0 ? m_nToolTipDelay : 0) &&
      !bButtonDown && (!m_bShowCellTextPopups || m_bHasFocus) &&
      point.y != m_horzGridLines.GetAt(nRowLine).m_nPosition) {
    CAppearance* pApp = GetAppearance(pCell);
    const DWORD af = pApp->m_dwFlags;
    // The stored text is taken, with its line breaks and without conversion, as the popup is
    // measured and shown with it.
    const CString text = GetCellText(pCell, FALSE, FALSE, FALSE);
    const CRect rcCell = GetCellRectangle(pos.m_nCol, pos.m_nRow);
    const BOOL bSelRow = IsCurrentRow(pos.m_nRow), bSelCol = IsCurrentColumn(pos.m_nCol);
    const int padL = pApp->GetPadding(kPadLeft, bSelRow, bSelCol);
    const int padT = pApp->GetPadding(kPadTop, bSelRow, bSelCol);
    const int padR = pApp->GetPadding(kPadRight, bSelRow, bSelCol);
    const int padB = pApp->GetPadding(kPadBottom, bSelRow, bSelCol);

    CClientDC dc(this);
    // Measuring needs the cell's own font, or the size found would not match the cell's text.
    CFont* pOldFont = pApp->m_font.m_hObject ? dc.SelectObject(&pApp->m_font) : nullptr;
    UINT format = DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS;
    if (af & kAppMultiline)
      format |= DT_WORDBREAK | (m_bEditFieldText ? DT_EDITCONTROL : 0);
    else
      format |= DT_SINGLELINE;
    const bool bBreak = text.FindOneOf(L"\r\n") >= 0;
    // Text with its own line breaks gets the full screen width, so wrapping does not add to them;
    // other text is measured against the room between the paddings.
    int nWidth = bBreak ? ::GetSystemMetrics(SM_CXSCREEN) : rcCell.Width() - padL - padR;
    // Paddings wider than the cell would otherwise leave a zero or negative width to measure with.
    if (nWidth < 1) nWidth = 1;
    CRect m(0, 0, nWidth, 0);
    dc.DrawText(text, &m, format);
    // A tall, narrow result is measured once more with 50 pixels added: 40 wide and 90 high is
    // tried again at a width of 90.
    if (m.Width() < m.Height()) {
      m = CRect(0, 0, m.Width() + 50, 0);
      dc.DrawText(text, &m, format);
    }
    // The font belongs to the appearance and must not stay selected when the device context goes.
    if (pOldFont) dc.SelectObject(pOldFont);

    int cx = m.Width() + padL + padR, cy = m.Height() + padT + padB;
    // The cell's own image wins over the image list, which is used only with an index of 0 or
    // more.
    CZELImage* pImage = (pCell->m_pImage && !pCell->m_pImage->IsEmpty()) ? pCell->m_pImage
                        : (pCell->m_nImageIndex >= 0 && !m_imageList.IsEmpty()) ? &m_imageList
                                                                                 : nullptr;
    const DWORD position = af & kAppImageMask;
    // A watermark takes no room of its own. An image at the top or bottom adds to the height, one
    // in another place to the width together with the gap.
    if (pImage && position != kAppImageWatermark) {
      if (position == kAppImageTop || position == kAppImageBottom) {
        cy += pImage->GetHeight();
      } else {
        cx += pImage->GetFrameWidth() + pApp->m_nImageGap;
      }
    }
    if (pType->m_nType == kCellCheckBox) {
      cx += kCheckBoxSize + pApp->m_nImageGap;
      if (cy < kCheckBoxSize) cy = kCheckBoxSize;
    }
    // One direction is enough. Text 120 wide with paddings of 3 and 3 makes 126, which opens a
    // popup over a cell 100 wide, even if the height fits.
    if (cx > rcCell.Width() || cy > rcCell.Height()) {
      // The text at its place in the cell, with the padding and a frame.
      CRect rcText(rcCell.left, rcCell.top, rcCell.left + cx + 2, rcCell.top + cy + 2);
      CRect rcPopup;
      // The union keeps the popup at least as large as the cell, for instance when the text is too
      // wide but lower than the row.
      rcPopup.UnionRect(&rcCell, &rcText);
      ClientToScreen(&rcPopup);
      m_cellPopup.Show(text, rcPopup, pos, pCell, pApp, pType);
    }
  }
  // Reaching a different cell lifts the dismissal, so the first cell can show its popup again
  // later. A point outside the cells keeps it.
  if (pos.IsValid() && pos != m_dismissedPos) m_dismissedPos = CCellPosition(-1, -1);
}

LRESULT CZELEditTableCtrl::OnCellPopupHidden(WPARAM, LPARAM lParam) {
  m_cellPopup.Hide();
  // The position is copied at once, so the sender's object need not outlive the message; a null
  // pointer leaves the remembered cell as it was.
  if (const auto* pPos = reinterpret_cast<const CCellPosition*>(lParam)) m_dismissedPos = *pPos;
  return 0;
}

// --- Header tooltips ---

void CZELEditTableCtrl::SetHeaderToolTip(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  const CString strText(lpszValue ? lpszValue : L"");
  // The scratch list is shared: take the cells first.
  std::vector<CHeader*> cells;
  CList<CHeader*>& list = GetHeaderCells(lpszIndex ? lpszIndex : L"");
  for (POSITION pos = list.GetHeadPosition(); pos;) cells.push_back(list.GetNext(pos));
  if (cells.empty()) return;
  if (m_headerTip.GetSafeHwnd()) {
    const CRect rcCorner = GetCellRectangle(0, 0);
    for (CHeader* pHeader : cells) {
      // A number of 0 means that the cell has no tool yet. Others keep their tool and only get the
      // new text.
      if (pHeader->m_nToolNumber != 0) {
        m_headerTip.UpdateTipText(strText, this, pHeader->m_nToolNumber);
        continue;
      }
      // Counting up before use means that the number 0 is not given to a tool.
      pHeader->m_nToolNumber = ++m_nLastToolNumber;
      TOOLINFOW ti = {};
      // Older common controls refuse the full structure size, and the tool would not be added.
      ti.cbSize = TTTOOLINFOW_V2_SIZE;
      ti.uFlags = TTF_CENTERTIP;
      ti.hwnd = m_hWnd;
      ti.uId = static_cast<UINT_PTR>(pHeader->m_nToolNumber);
      ti.rect = rcCorner;
      ti.lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(strText));
      m_headerTip.SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    }
  }
  SetModifiedFlag(TRUE);
  RecalcLayout();
  if (m_bRedraw && m_hWnd) InvalidateControl(nullptr, TRUE);
}

BSTR CZELEditTableCtrl::GetHeaderToolTip(LPCTSTR lpszIndex) {
  CString result;
  bool bFirst = true;
  CList<CHeader*>& list = GetHeaderCells(lpszIndex ? lpszIndex : L"");
  // Without a tip window the loop does not start and the result is empty.
  for (POSITION pos = list.GetHeadPosition(); pos && m_headerTip.GetSafeHwnd();) {
    const CHeader* pHeader = list.GetNext(pos);
    if (pHeader->m_nToolNumber == 0) continue;
    CString text;
    m_headerTip.GetText(text, this, pHeader->m_nToolNumber);
    // A text already contained in the result is not added again (an empty
    // one is contained in any).
    if (text.IsEmpty() || result.Find(text) >= 0) continue;
    if (!bFirst) result += g_chRM;
    result += text;
    bFirst = false;
  }
  // The caller owns the returned string and has to free it.
  return result.AllocSysString();
}

// --- Balloons ---

void CZELEditTableCtrl::ShowBalloonTooltip(LPCTSTR lpszCell, LPCTSTR lpszConfig) {
  if (!m_hWnd || !IsWindowVisible()) return;
  CStringArgs parts(lpszCell ? lpszCell : L"", g_chFM);
  parts.Trim();
  const CCellPosition pos = RecordToGrid(ArgToInt(parts.GetAt(0)), ArgToInt(parts.GetAt(1)));
  // A cell outside the grid opens nothing and clears the remembered balloon position.
  if (pos.m_nCol < 0 || pos.m_nRow < 0 || pos.m_nCol >= GetColCount() ||
      pos.m_nRow >= GetRowCount()) {
    m_balloonPos = CCellPosition(-1, -1);
    return;
  }
  m_balloonPos = pos;
  // Scrolling comes before the rectangle is read, since it can move the cell.
  EnsureCellVisible(pos.m_nCol, pos.m_nRow);
  CPoint centre = GetCellRectangle(pos.m_nCol, pos.m_nRow).CenterPoint();
  ClientToScreen(&centre);
  // The configuration goes to the base as the host wrote it.
  ShowCallOut(lpszConfig, centre.x, centre.y);
}

void CZELEditTableCtrl::HideBalloonTooltip() {
  if (!m_balloonPos.IsValid()) return;
  HideCallOut();
  m_balloonPos = CCellPosition(-1, -1);
}

void CZELEditTableCtrl::GetCallOutAnchor(POINT& pt) {
  // (-1, -1) stays as the answer when there is no balloon or its cell is scrolled out of view.
  pt = {-1, -1};
  if (!m_hWnd || !m_balloonPos.IsValid() ||
      !IsCellInView(m_balloonPos.m_nCol, m_balloonPos.m_nRow))
    return;
  CPoint centre = GetCellRectangle(m_balloonPos.m_nCol, m_balloonPos.m_nRow).CenterPoint();
  ClientToScreen(&centre);
  pt = centre;
}

void CZELEditTableCtrl::OnCallOutClicked(BOOL bClosed, UINT nMessage, BOOL bShift, BOOL bCtrl) {
  if (!m_balloonPos.IsValid()) return;
  const CString strCell = FormatCellReference(m_balloonPos);
  // Cleared before the event is fired: a handler that opens a new balloon would otherwise lose its
  // position on return. The reference text is taken first, as it needs the old one.
  m_balloonPos = CCellPosition(-1, -1);
  FireOnBalloonClicked(strCell, zel::CallOutButtonName(bClosed, nMessage), bShift ? 1 : 0,
                       bCtrl ? 1 : 0);
}
