/*
 * Shows a CComboData as a topmost drop-down list that does not take activation, and reports the
 * clicked row to its owner window. SetDefinition turns a delimited string into columns, flags and
 * rows, and GetDefinition writes it back. ShowAt binds the list to a caller's selection index,
 * measures the columns, fits the window to the monitor and selects a row; typing then filters the
 * data and refits the window. After a change of rows the order is columns, window, scroll bar,
 * because each step uses the result of the one before. m_nCurSel is a data row, while m_nTop is a
 * visible position.
 */
#include "server/combo/ComboPopup.h"

#include <algorithm>

#include "core/graphics/ZELMemDC.h"
#include "core/graphics/ZELTheme.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

constexpr int kDefaultRowHeight = 14;

bool IsFlag(const CString& text) { return ArgToInt(text) != 0; }

// Drop shadows came with Windows XP (5.1).
UINT PopupClassStyle() { return CZELTheme::IsWindowsVersionAtLeast(5, 1) ? CS_DROPSHADOW : 0; }

}  // namespace

BEGIN_MESSAGE_MAP(CComboPopup, CWnd)
ON_WM_NCPAINT()
ON_WM_NCHITTEST()
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_WM_VSCROLL()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
ON_WM_SETCURSOR()
ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

CComboPopup::CComboPopup() {
  // Starting from zeros leaves a usable request for a default font even if the system call fills
  // nothing in.
  LOGFONTW lf = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
  // A negative height asks for the character height rather than the cell height.
  lf.lfHeight = -11;
  m_font.CreateFontIndirect(&lf);
}

// Frees the columns and the font but not m_pData, which other users may share.
CComboPopup::~CComboPopup() {
  DeleteColumns();
  m_font.DeleteObject();
}

void CComboPopup::DeleteColumns() {
  for (INT_PTR i = 0; i < m_columns.GetSize(); ++i) delete m_columns[i];
  m_columns.RemoveAll();
}

// A second call returns at once and leaves *ppData as it was. The window starts hidden with no
// size; ShowAt gives it both place and size.
BOOL CComboPopup::Create(HWND hOwner, LPCTSTR lpszDefinition, CComboData** ppData) {
  if (GetSafeHwnd()) return TRUE;
  LPCTSTR lpszClass = AfxRegisterWndClass(PopupClassStyle(), nullptr, nullptr, nullptr);
  if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, lpszClass, L"ComboPopup",
                WS_POPUP | WS_CLIPCHILDREN | WS_BORDER | WS_VSCROLL, 0, 0, 0, 0, nullptr, nullptr))
    return FALSE;
  m_bHiddenByHide = 0;
  if (!::IsWindow(hOwner)) return FALSE;
  m_hOwner = hOwner;
  m_pData = new CComboData;
  SetDefinition(lpszDefinition);
  if (ppData) *ppData = m_pData;
  return TRUE;
}

// Fields are found by number, and an empty one mostly leaves its setting alone. The exceptions are
// 0 and 1, whose columns are rebuilt on each call, and 11, which falls back to the value column. A
// null definition changes nothing.
CComboData* CComboPopup::SetDefinition(LPCTSTR lpszDefinition) {
  if (!lpszDefinition) return m_pData;
  CStringArgs f(lpszDefinition, g_chVM);
  f.Trim();
  m_bHasCaptions = false;
  DeleteColumns();
  m_searchColumns.RemoveAll();
  const auto newColumn = [&]() {
    auto* p = new CComboColumn;
    m_columns.Add(p);
    return p;
  };
  if (!f.GetAt(0).IsEmpty()) {
    m_bHasCaptions = true;
    CStringArgs captions(f.GetAt(0), g_chTM);
    captions.Trim();
    for (int i = 0; i < captions.GetCount(); ++i) newColumn()->m_strCaption = captions.GetAt(i);
  }
  if (!f.GetAt(1).IsEmpty()) {
    CStringArgs formats(f.GetAt(1), g_chTM);
    formats.Trim();
    for (int j = 0; j < formats.GetCount(); ++j) {
      // Formats pair with captions by index; a format beyond the last caption adds a column
      // without one.
      CComboColumn* col = j < m_columns.GetSize() ? m_columns[j] : newColumn();
      CStringArgs parts(formats.GetAt(j), g_chSTM);
      parts.Trim();
      const CString align = parts.GetAt(0), width = parts.GetAt(1);
      if (!align.CompareNoCase(L"Right") || !align.CompareNoCase(L"R"))
        col->m_nAlignment = 2;
      else if (!align.CompareNoCase(L"Center") || !align.CompareNoCase(L"C"))
        col->m_nAlignment = 1;
      else
        col->m_nAlignment = 0;
      // Without a width the column keeps m_bAutoWidth and RecalcLayout measures it. A dynamic
      // column stays auto-width as well, which FitDynamicColumns requires.
      if (width.IsEmpty()) continue;
      if (!width.CompareNoCase(L"DYN") || !width.CompareNoCase(L"Dynamic")) {
        col->m_bDynamic = true;
      } else {
        col->m_bAutoWidth = false;
        col->m_nWidth = ArgToInt(width);
      }
    }
  }
  // Must come before SetData, whose ResetVisible counts rows by the orientation. Zero means each
  // piece is a column, any other number a row.
  if (m_pData && !f.GetAt(10).IsEmpty()) m_pData->m_bColumnOriented = ArgToInt(f.GetAt(10)) == 0;
  if (m_pData && !f.GetAt(2).IsEmpty()) {
    m_pData->SetData(f.GetAt(2), g_chTM, g_chSTM);
    // A row of the old data is no row of the new.
    m_nCurSel = -1;
    m_nHotRow = -1;
    m_nTop = 0;
  }
  // Kept data too: every column of the rows gets a list column.
  while (m_pData && m_columns.GetSize() < m_pData->GetColumnCount()) newColumn();
  // At least one column must exist, or nLast would be -1 and the clamps below would get a reversed
  // range.
  if (m_columns.GetSize() == 0) newColumn();
  const int nLast = static_cast<int>(m_columns.GetSize()) - 1;
  // Columns are numbered from 1 in the definition and from 0 here. With three columns "2" gives 1,
  // "0" gives 0 and "9" gives 2.
  const auto column = [&](const CString& text) { return std::clamp(ArgToInt(text) - 1, 0, nLast); };
  if (!f.GetAt(3).IsEmpty()) m_nValueColumn = column(f.GetAt(3));
  // Repeated even when field 3 is empty, since a value column kept from before may lie beyond the
  // new columns.
  m_nValueColumn = std::clamp(m_nValueColumn, 0, nLast);
  // Pairs field numbers with flags; the numbers must agree with the order in which GetDefinition
  // writes.
  const struct {
    int field;
    BYTE* flag;
  } flags[] = {{4, &m_bAutoComplete},        {5, &m_bCaseSensitive},
               {7, &m_bOwnerFlag7},          {8, &m_bAutoFilter},
               {9, &m_bOwnerFlag9},          {12, &m_bHideWhenEmpty},
               {13, &m_bOwnerFlag13},        {14, &m_bDropDownWhenEmptyOnly},
               {15, &m_bNoDropDownOnTyping}, {16, &m_bOwnerFlag16},
               {17, &m_bOwnerFlag17},        {18, &m_bOwnerFlag18},
               {19, &m_bOwnerFlag19},        {22, &m_bOwnerFlag22},
               {23, &m_bMatchAnywhere}};
  for (const auto& x : flags)
    if (!f.GetAt(x.field).IsEmpty()) *x.flag = IsFlag(f.GetAt(x.field)) ? 1 : 0;
  if (!f.GetAt(6).IsEmpty()) m_nMaxVisibleRows = ArgToInt(f.GetAt(6));
  if (!f.GetAt(20).IsEmpty()) m_nMinRowsBelow = ArgToInt(f.GetAt(20));
  if (!f.GetAt(24).IsEmpty()) {
    // The row height divides positions: a height below 1 is the default.
    const int h = ArgToInt(f.GetAt(24));
    m_nRowHeight = h >= 1 ? h : kDefaultRowHeight;
  }
  if (f.GetAt(11).IsEmpty()) {
    m_searchColumns.Add(m_nValueColumn);
  } else {
    CString text = f.GetAt(11);
    // Commas become g_chSVM, so both separators are accepted in the list of search columns.
    text.Replace(L',', g_chSVM);
    CStringArgs items(text, g_chSVM);
    items.Trim();
    for (int i = 0; i < items.GetCount(); ++i) m_searchColumns.Add(column(items.GetAt(i)));
  }
  if (!f.GetAt(21).IsEmpty()) m_font.FromString(f.GetAt(21), g_chSVM);
  // Comes last because the widths depend on the columns, the rows and the font set above.
  RecalcLayout();
  return m_pData;
}

// Writes fields 0 to 24 in the order SetDefinition reads them. A field inserted in the middle
// would shift every later number, so both methods must change together.
CString CComboPopup::GetDefinition() const {
  CZELStringBuffer out;
  // Each field brings its leading delimiter; only the captions, field 0, are written without one.
  const auto field = [&](const CString& text) {
    out.WriteWChar(g_chVM);
    out.WriteString(text, FALSE);
  };
  const auto number = [](int n) {
    CString s;
    s.Format(L"%d", n);
    return s;
  };
  CString captions, formats;
  for (INT_PTR i = 0; i < m_columns.GetSize(); ++i) {
    const CComboColumn& c = *m_columns[i];
    if (i > 0) {
      captions += g_chTM;
      formats += g_chTM;
    }
    captions += c.m_strCaption;
    formats += c.m_nAlignment == 2 ? L"Right" : c.m_nAlignment == 1 ? L"Center" : L"Left";
    formats += g_chSTM;
    if (c.m_bDynamic)
      formats += L"Dynamic";
    else if (!c.m_bAutoWidth)
      formats += number(c.m_nWidth);
  }
  // Left empty without captions, which SetDefinition reads back as no header.
  if (m_bHasCaptions) out.WriteString(captions, FALSE);
  field(formats);
  CZELStringBuffer data;
  if (m_pData) m_pData->Write(data, g_chTM, g_chSTM);
  field(data.GetString());
  field(number(m_nValueColumn + 1));
  const auto flag = [&](BYTE b) { field(b ? L"1" : L"0"); };
  flag(m_bAutoComplete);
  flag(m_bCaseSensitive);
  field(number(m_nMaxVisibleRows));
  flag(m_bOwnerFlag7);
  flag(m_bAutoFilter);
  flag(m_bOwnerFlag9);
  field(m_pData ? (m_pData->m_bColumnOriented ? L"0" : L"1") : L"");
  CString search;
  for (INT_PTR i = 0; i < m_searchColumns.GetSize(); ++i) {
    if (i > 0) search += g_chSVM;
    search += number(m_searchColumns[i] + 1);
  }
  field(search);
  flag(m_bHideWhenEmpty);
  flag(m_bOwnerFlag13);
  flag(m_bDropDownWhenEmptyOnly);
  flag(m_bNoDropDownOnTyping);
  flag(m_bOwnerFlag16);
  flag(m_bOwnerFlag17);
  flag(m_bOwnerFlag18);
  flag(m_bOwnerFlag19);
  field(number(m_nMinRowsBelow));
  field(const_cast<CZELFont&>(m_font).ToString(g_chSVM));
  flag(m_bOwnerFlag22);
  flag(m_bMatchAnywhere);
  field(number(m_nRowHeight));
  return out.GetString();
}

// Compares settings only: the rows, the font and the row height have no part in the answer.
bool CComboPopup::IsSameDefinition(const CComboPopup& o) const {
  const BYTE CComboPopup::*flags[] = {
      &CComboPopup::m_bAutoComplete,       &CComboPopup::m_bCaseSensitive,
      &CComboPopup::m_bOwnerFlag7,         &CComboPopup::m_bAutoFilter,
      &CComboPopup::m_bOwnerFlag9,         &CComboPopup::m_bHideWhenEmpty,
      &CComboPopup::m_bOwnerFlag13,        &CComboPopup::m_bDropDownWhenEmptyOnly,
      &CComboPopup::m_bNoDropDownOnTyping, &CComboPopup::m_bOwnerFlag16,
      &CComboPopup::m_bOwnerFlag17,        &CComboPopup::m_bOwnerFlag18,
      &CComboPopup::m_bOwnerFlag19,        &CComboPopup::m_bOwnerFlag22,
      &CComboPopup::m_bMatchAnywhere};
  for (auto f : flags)
    if (this->*f != o.*f) return false;
  if (m_nMaxVisibleRows != o.m_nMaxVisibleRows || m_nMinRowsBelow != o.m_nMinRowsBelow ||
      m_nValueColumn != o.m_nValueColumn || m_bHasCaptions != o.m_bHasCaptions ||
      m_columns.GetSize() != o.m_columns.GetSize() ||
      m_searchColumns.GetSize() != o.m_searchColumns.GetSize())
    return false;
  for (INT_PTR i = 0; i < m_columns.GetSize(); ++i) {
    const CComboColumn &a = *m_columns[i], &b = *o.m_columns[i];
    if (a.m_bAutoWidth != b.m_bAutoWidth) return false;
    // The width counts only for fixed columns; in an auto-width column it is a measured result
    // that varies with the rows.
    if (a.m_bAutoWidth ? a.m_bDynamic != b.m_bDynamic : a.m_nWidth != b.m_nWidth) return false;
    if (a.m_nAlignment != b.m_nAlignment || a.m_strCaption != b.m_strCaption) return false;
  }
  for (INT_PTR i = 0; i < m_searchColumns.GetSize(); ++i)
    if (m_searchColumns[i] != o.m_searchColumns[i]) return false;
  return true;
}

void CComboPopup::SetData(CComboData* pData) {
  m_pData = pData;
  RecalcLayout();
  // The old scroll position means nothing for the new rows, so it goes back to the top before
  // UpdateScrollBar runs.
  m_nTop = 0;
  SetCurSel(-1, TRUE);
  UpdateScrollBar();
  if (GetSafeHwnd()) Invalidate();
}

// --- Layout ---

int CComboPopup::CaptionWidth(CDC* pDC, const CComboColumn& col) const {
  CRect rc(0, 0, 0, 0);
  pDC->DrawText(col.m_strCaption, &rc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  // DrawClient insets the caption by 3 pixels on both sides; 7 covers those 6 and leaves one
  // spare.
  return rc.Width() + 7;
}

void CComboPopup::RecalcLayout() {
  if (!m_pData) return;
  // Before the window exists, the null pointer gives the DC of the whole screen, which is enough
  // for measuring text.
  CWindowDC dc(GetSafeHwnd() ? this : nullptr);
  CFont* pOld = dc.SelectObject(const_cast<CZELFont*>(&m_font));
  m_nTotalWidth = 0;
  for (INT_PTR i = 0; i < m_columns.GetSize(); ++i) {
    CComboColumn& col = *m_columns[i];
    // All rows are measured here, hidden ones too, so a filter does not affect these widths. Fixed
    // columns keep theirs.
    if (col.m_bAutoWidth)
      col.m_nWidth = std::max(CaptionWidth(&dc, col),
                              m_pData->GetColumnTextWidth(&dc, static_cast<int>(i), false));
    m_nTotalWidth += col.m_nWidth;
  }
  // Two pixels for the left and right border, as GetWindowSize adds two for top and bottom.
  m_nTotalWidth += 2;
  dc.SelectObject(pOld);
}

// Refits dynamic columns to the rows still visible; it does nothing unless both auto-complete and
// auto-filter are on.
void CComboPopup::FitDynamicColumns() {
  if (!m_bAutoComplete || !m_bAutoFilter || !m_pData) return;
  CWindowDC dc(GetSafeHwnd() ? this : nullptr);
  CFont* pOld = dc.SelectObject(&m_font);
  for (INT_PTR i = 0; i < m_columns.GetSize(); ++i) {
    CComboColumn& col = *m_columns[i];
    if (!col.m_bAutoWidth || !col.m_bDynamic) continue;
    const int w = std::max(CaptionWidth(&dc, col),
                           m_pData->GetColumnTextWidth(&dc, static_cast<int>(i), true));
    // The total moves by the difference only: at 202, a column going from 120 to 90 leaves 172.
    m_nTotalWidth += w - col.m_nWidth;
    col.m_nWidth = w;
  }
  dc.SelectObject(pOld);
}

// At least one row of height is kept, which gives the "Empty" text its place. With 20 visible rows
// of 14 pixels and a maximum of 8, the height is the header plus 112 plus 2, and the width gains a
// scroll bar. A maximum of 0 or less sets no limit.
CSize CComboPopup::GetWindowSize() const {
  const int H = HeaderHeight(), R = m_nRowHeight, M = m_nMaxVisibleRows;
  const int V = m_pData ? m_pData->GetVisibleCount() : 0;
  int h = H + R * V;
  if (M > 0) h = std::min(h, H + R * M);
  h = std::max(h, H + R) + 2;
  int w = m_nTotalWidth;
  if (M > 0 && V > M) w += ::GetSystemMetrics(SM_CXVSCROLL);
  return CSize(w, h);
}

bool CComboPopup::FitToWorkArea(CRect& rc, const CRect& work, int nMinWidth,
                                int nCellHeight) const {
  bool bShortened = false;
  if (rc.bottom > work.bottom) {
    // Whole rows that fit below. With a work area ending at 1000, the top at 900, a 16-pixel
    // header and 14-pixel rows, 81 / 14 gives 5.
    const int nRoom = (work.bottom - HeaderHeight() - rc.top - 3) / m_nRowHeight;
    // If enough rows fit, the popup stays below the cell, cut short and widened for the scroll
    // bar. A negative minimum always sends it above.
    if (m_nMinRowsBelow >= 0 && m_nMinRowsBelow <= nRoom) {
      rc.bottom = work.bottom - 1;
      rc.right += ::GetSystemMetrics(SM_CXVSCROLL);
      bShortened = true;
    } else {
      // Moves by its own height plus the cell's, so the bottom meets the cell's top: 900 to 1014
      // with a 20-pixel cell becomes 766 to 880.
      rc.OffsetRect(0, -(rc.Height() + nCellHeight));
    }
  }
  if (rc.left < work.left) rc.OffsetRect(work.left - rc.left, 0);
  if (rc.right > work.right) {
    // The shift is limited to the width beyond nMinWidth: 80 pixels over the edge with a width of
    // 150 and a minimum of 100 moves it by 50.
    const int nShift =
        std::min(static_cast<int>(rc.right - work.right), std::max(rc.Width() - nMinWidth, 0));
    rc.left -= nShift;
    if (!bShortened) rc.right -= nShift;
  }
  return bShortened;
}

CRect CComboPopup::WorkAreaAtCursor() const {
  POINT pt = {};
  ::GetCursorPos(&pt);
  // GetMonitorInfoW requires the structure's size to be filled in beforehand.
  MONITORINFO mi = {sizeof(mi)};
  ::GetMonitorInfoW(::MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST), &mi);
  return CRect(mi.rcWork);
}

// Counts whole rows only, from the actual client area, so it is right only after the window has
// been sized. Without a window it is 0.
int CComboPopup::PageRows() const {
  if (!GetSafeHwnd()) return 0;
  CRect rc;
  GetClientRect(&rc);
  return (rc.Height() - HeaderHeight()) / m_nRowHeight;
}

int CComboPopup::GetVisibleRowCount() const { return PageRows(); }

int CComboPopup::ScrollLimit() const {
  const int V = m_pData ? m_pData->GetVisibleCount() : 0;
  return std::max(V - PageRows(), 0);
}

// --- Showing ---

void CComboPopup::SelectForText(LPCTSTR lpszText) {
  const CString text = lpszText ? lpszText : L"";
  // The caller's index is tried first: if its value equals the text, that row stays selected even
  // when an earlier row holds the same value. A null text accepts the bound row without comparing.
  const int s = m_pSel ? *m_pSel : -1;
  const bool bRow = s >= 0 && s < m_pData->GetRowCount();
  const CString value = bRow ? m_pData->GetText(m_nValueColumn, s) : CString();
  const bool bEqual = m_bCaseSensitive ? value.Compare(text) == 0 : value.CompareNoCase(text) == 0;
  if (bRow && (!lpszText || bEqual)) {
    SetCurSel(s, FALSE);
  } else if (!bRow && text.IsEmpty()) {
    SetCurSel(-1, TRUE);
  } else {
    // When nothing is found, -1 passes through GetVisibleRow unchanged and clears the selection.
    const int nPos = m_pData->FindVisible(text, m_bCaseSensitive != 0, m_nValueColumn);
    SetCurSel(m_pData->GetVisibleRow(nPos), TRUE);
  }
}

// pSel is kept and written through until ClosePopup or the next ShowAt, so the caller's variable
// must live that long.
void CComboPopup::ShowAt(int x, int y, int nMinWidth, int nCellHeight, int* pSel, LPCTSTR lpszText,
                         BOOL bShow, CComboData* pData, BOOL bForce) {
  m_pData = pData;
  RecalcLayout();
  const CSize size = GetWindowSize();
  CRect rc(CPoint(x, y), size);
  if (!m_pData) return;
  FitToWorkArea(rc, WorkAreaAtCursor(), nMinWidth, nCellHeight);
  if (rc.Width() < nMinWidth) rc.right = rc.left + nMinWidth;
  m_nMinWidth = nMinWidth;
  // Has to be set before SelectForText, which reads the bound row through it.
  m_pSel = pSel;
  m_nCellHeight = nCellHeight;
  m_nCellTop = y - nCellHeight;
  SelectForText(lpszText);
  // A popup placed without being shown counts as hidden, which lets ShowPopup and RestorePopup
  // bring it up later.
  m_bHiddenByHide = bShow ? 0 : 1;
  // With this option a cell that already has text gets the popup placed but not shown, unless
  // bForce is set.
  const bool bEmptyOnly = m_bDropDownWhenEmptyOnly && lpszText && *lpszText && !bForce;
  UINT flags = SWP_NOACTIVATE;
  if (bShow && !bEmptyOnly) flags |= SWP_SHOWWINDOW;
  if (GetSafeHwnd())
    SetWindowPos(&CWnd::wndTopMost, rc.left, rc.top, rc.Width(), rc.Height(), flags);
  m_bVisibleBeforeHide = 1;
  // Follows SetWindowPos because the page size comes from the new client area.
  UpdateScrollBar();
  if (GetSafeHwnd()) Invalidate();
}

void CComboPopup::ShowPopup(BOOL bShow, const CPoint* pTopLeft) {
  // A window that is invisible for any reason other than m_bHiddenByHide is left alone. bShow
  // false moves and sizes it without changing whether it is visible.
  if (!GetSafeHwnd() || (!IsWindowVisible() && !m_bHiddenByHide)) return;
  CRect wr;
  GetWindowRect(&wr);
  CPoint tl = wr.TopLeft();
  if (pTopLeft) {
    tl = *pTopLeft;
    m_nCellTop = tl.y - m_nCellHeight;
  }
  CRect rc(tl, GetWindowSize());
  FitToWorkArea(rc, WorkAreaAtCursor(), m_nMinWidth, m_nCellHeight);
  // A popup above the cell is moved down to touch it again after shrinking. With the cell's top at
  // 180, a popup from 80 that is now 60 high ends at 140 and moves down by 40.
  if (rc.top < m_nCellTop) rc.OffsetRect(0, m_nCellTop - rc.bottom);
  if (rc.Width() < m_nMinWidth) rc.right = rc.left + 1 + m_nMinWidth;
  UINT flags = SWP_NOACTIVATE;
  if (bShow) {
    flags |= SWP_SHOWWINDOW;
    m_bHiddenByHide = 0;
  }
  SetWindowPos(&CWnd::wndTopMost, rc.left, rc.top, rc.Width(), rc.Height(), flags);
}

void CComboPopup::HidePopup() {
  // Read before the window is hidden, since RestorePopup and MovePopup act only if it was visible
  // then.
  m_bVisibleBeforeHide = IsPopupVisible() ? 1 : 0;
  m_bHiddenByHide = 1;
  if (GetSafeHwnd()) ShowWindow(SW_HIDE);
}

void CComboPopup::RestorePopup() {
  if (!GetSafeHwnd() || !m_bHiddenByHide || !m_bVisibleBeforeHide) return;
  m_bHiddenByHide = 0;
  SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CComboPopup::MovePopup(int nMinWidth, int x, int y) {
  if (!m_bHiddenByHide || !m_bVisibleBeforeHide) return;
  m_nMinWidth = nMinWidth;
  const CPoint pt(x, y);
  ShowPopup(TRUE, &pt);
}

// Columns are refitted first because ShowPopup takes the window's width from their total.
void CComboPopup::RepositionPopup(int nMinWidth, int x, int y) {
  m_nMinWidth = nMinWidth;
  FitDynamicColumns();
  const CPoint pt(x, y);
  ShowPopup(FALSE, &pt);
  UpdateScrollBar();
  if (GetSafeHwnd()) Invalidate();
}

void CComboPopup::ClosePopup() {
  if (GetSafeHwnd()) ShowWindow(SW_HIDE);
  // The filter lives in the data object, which others may share, so all rows are made visible
  // again.
  if (m_bAutoFilter && m_pData) m_pData->ResetVisible();
  // Unbound before SetCurSel, so clearing the highlight cannot overwrite the caller's index.
  m_pSel = nullptr;
  SetCurSel(-1, FALSE);
}

BOOL CComboPopup::IsPopupVisible() const { return GetSafeHwnd() && IsWindowVisible(); }

// --- Selection ---

void CComboPopup::SetCurSel(int nRow, BOOL bStore) {
  if (!m_pData) return;
  // nRow is a data row, not a position. Without rows both limits are -1, so nothing is selected.
  m_nCurSel = std::clamp(nRow, -1, m_pData->GetRowCount() - 1);
  if (bStore && m_pSel) *m_pSel = m_nCurSel;
  if (GetSafeHwnd()) Invalidate();
}

// Stores a highlight that was only hovered: OnMouseMove changes m_nCurSel without writing to the
// caller's index.
void CComboPopup::CommitSelection(BOOL bShow) {
  if (!IsPopupVisible()) ShowPopup(bShow);
  if (m_pSel) *m_pSel = m_nCurSel;
}

int CComboPopup::GetBoundSel() const { return m_pSel && m_pData ? *m_pSel : -1; }

CString CComboPopup::GetSelectedValue() const { return GetSelectedText(m_pSel ? *m_pSel : -1); }

CString CComboPopup::GetSelectedText(int nRow) const {
  return m_pData ? m_pData->GetText(m_nValueColumn, nRow) : CString();
}

CString CComboPopup::GetRowText(int nRow) const {
  return m_pData ? m_pData->GetRowText(nRow, g_chFM) : CString();
}

int CComboPopup::SelectValue(const CString& text) {
  if (text.IsEmpty() || !m_pData) return -1;
  // Searches hidden rows as well. No match clears the selection, while an empty text returns early
  // and leaves it.
  const int nRow = m_pData->FindRow(text, m_bCaseSensitive != 0, m_nValueColumn);
  SetCurSel(nRow, TRUE);
  return nRow;
}

// --- Typing ---

void CComboPopup::AfterTyping(int nRow, BOOL bShow) {
  // Without auto-complete a new match filters the list but selects nothing.
  if (nRow != GetBoundSel()) SetCurSel(m_bAutoComplete ? nRow : -1, TRUE);
  FitDynamicColumns();
  ShowPopup(bShow);
  UpdateScrollBar();
  if (GetSafeHwnd()) Invalidate();
}

// completion receives the matched cell from Match, or stays empty if the text occurs only inside
// the cell.
void CComboPopup::AutoComplete(CString& completion, const CString& text, BOOL bShow) {
  if (!m_pData) return;
  const int nRow = m_pData->Match(text, completion, m_bCaseSensitive != 0, m_searchColumns,
                                  m_bAutoFilter != 0, m_bMatchAnywhere != 0);
  AfterTyping(nRow, bShow);
}

void CComboPopup::FilterByText(const CString& text, BOOL bShow) {
  if (!m_pData || !m_bAutoFilter) return;
  // An empty text, or one starting with a backspace or a dot, removes the filter instead of
  // searching.
  if (text.GetLength() > 0 && text[0] != L'\b' && text[0] != L'.') {
    // Match looks only at visible rows, so rows hidden by the previous text must return first.
    // Going from "ab" back to "a" would otherwise keep "ac" hidden.
    m_pData->RestoreMatching(text, m_bCaseSensitive != 0, m_searchColumns, m_bMatchAnywhere != 0);
    CString dropped;
    const int nRow = m_pData->Match(text, dropped, m_bCaseSensitive != 0, m_searchColumns, true,
                                    m_bMatchAnywhere != 0);
    // A match opens the list even without bShow, unless opening while typing is turned off.
    AfterTyping(nRow, bShow || (nRow >= 0 && !m_bNoDropDownOnTyping));
  } else {
    ResetFilter(!m_bHideWhenEmpty);
  }
}

void CComboPopup::ResetFilter(BOOL bShow) {
  if (!m_bAutoFilter || !m_pData) return;
  m_pData->ResetVisible();
  FitDynamicColumns();
  ShowPopup(bShow);
  UpdateScrollBar();
  if (GetSafeHwnd()) Invalidate();
}

// --- Scrolling ---

void CComboPopup::UpdateScrollBar() {
  if (!GetSafeHwnd()) return;
  const int F = PageRows();
  const int V = m_pData ? m_pData->GetVisibleCount() : 0;
  if (m_pData && V > F && F >= 1) {
    // The range runs over positions, and the page size limits the thumb: 20 rows with a page of 8
    // give 0 to 19 and a last top position of 12.
    SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE, 0, V - 1, static_cast<UINT>(F)};
    SetScrollInfo(SB_VERT, &si, TRUE);
    ShowScrollBar(SB_VERT, TRUE);
    m_nTop = std::min(m_nTop, V - F);
    const int p = m_pData->GetVisiblePosition(m_nCurSel);
    // Brings a selection below the page into view: with 20 rows, a page of 8 and top 0, position
    // 15 moves the top to min(12, 15) = 12.
    if (p >= 0 && p > m_nTop + F - 1) m_nTop = std::min(V - F, p);
    SetScrollPos(SB_VERT, m_nTop, TRUE);
  } else {
    SetScrollPos(SB_VERT, 0, TRUE);
    ShowScrollBar(m_pData ? SB_VERT : SB_BOTH, FALSE);
    m_nTop = 0;
  }
}

void CComboPopup::OnVScroll(UINT nSBCode, UINT, CScrollBar*) {
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  GetScrollInfo(SB_VERT, &si, SIF_ALL);
  const int F = PageRows(), nLimit = ScrollLimit();
  int p = m_nTop;
  switch (nSBCode) {
    case SB_LINEUP:
      p = std::max(p - 1, 0);
      break;
    case SB_LINEDOWN:
      p = std::min(p + 1, nLimit);
      break;
    case SB_PAGEUP:
      p = std::max(p - F, 0);
      break;
    case SB_PAGEDOWN:
      p = std::min(p + F, nLimit);
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      // nTrackPos holds the full 32-bit position, while the scroll message itself carries only 16
      // bits.
      p = si.nTrackPos;
      break;
    case SB_TOP:
      p = 0;
      break;
    case SB_BOTTOM:
      p = nLimit;
      break;
    default:
      return;
  }
  m_nTop = p;
  si.fMask = SIF_POS;
  si.nPos = p;
  SetScrollInfo(SB_VERT, &si, TRUE);
  Invalidate();
}

BOOL CComboPopup::OnMouseWheel(UINT, short zDelta, CPoint) {
  const int F = PageRows();
  const int V = m_pData ? m_pData->GetVisibleCount() : 0;
  if (!(V > F && F >= 1)) return TRUE;
  // The sign is turned so that down is positive. The list moves one row per message however large
  // the delta; a delta under 120 gives 0 and moves nothing.
  const int n = zDelta / -120;
  if (n > 0 && m_nTop < ScrollLimit()) ++m_nTop;
  if (n < 0 && m_nTop > 0) --m_nTop;
  if (n == 0) return TRUE;
  SetScrollPos(SB_VERT, m_nTop, TRUE);
  Invalidate();
  return TRUE;
}

// Moves by visible positions and converts back to a data row at the end. If the selected row is
// not visible, the four movement keys start at the first visible row.
void CComboPopup::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (!m_pData) return;
  const int V = m_pData->GetVisibleCount(), F = PageRows();
  const int p = m_pData->GetVisiblePosition(m_nCurSel);
  const int nLastShown = m_nTop + F - 1;
  int n = p;
  switch (nChar) {
    case VK_UP:
      n = p < 0 ? 0 : std::max(p - 1, 0);
      break;
    case VK_DOWN:
      n = p < 0 ? 0 : std::min(V - 1, p + 1);
      // Only a step past the last shown row scrolls, so moving within the page leaves the list
      // still.
      if (n > nLastShown) ++m_nTop;
      break;
    case VK_PRIOR:
      n = p < 0 ? 0 : std::max(p - F + 1, 0);
      break;
    case VK_NEXT:
      n = p < 0 ? 0 : std::min(V - 1, p - 1 + F);
      // The row that was selected becomes the top one. With a page of 8, position 7 goes to 14 and
      // the top to 7, so one row of the old page stays in sight.
      if (n > nLastShown) m_nTop = std::min(p, ScrollLimit());
      break;
    default:
      break;
  }
  if ((nChar == VK_UP || nChar == VK_PRIOR) && n < m_nTop) m_nTop = n;
  // With an empty list GetVisibleRow returns -1, which clears the selection.
  SetCurSel(m_pData->GetVisibleRow(n), TRUE);
  SetScrollPos(SB_VERT, m_nTop, TRUE);
  CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

// --- Mouse ---

LRESULT CComboPopup::OnNcHitTest(CPoint point) {
  CRect wr;
  GetWindowRect(&wr);
  const bool bEdge = point.x <= wr.left || point.y <= wr.top || point.x >= wr.right - 1 ||
                     point.y >= wr.bottom - 1;
  if (!bEdge) {
    // Windows hit-tests before it sends a mouse message, so the button and move handlers can use
    // this row. With a 16-pixel header, 14-pixel rows and top 3, a point 50 below the window's top
    // gives 34 / 14 + 3 = position 5.
    m_nHotRow =
        m_pData
            ? m_pData->GetVisibleRow((point.y - wr.top - HeaderHeight()) / m_nRowHeight + m_nTop)
            : -1;
  }
  return CWnd::OnNcHitTest(point);
}

void CComboPopup::OnLButtonDown(UINT, CPoint) {
  if (m_nHotRow >= 0) SetCurSel(m_nHotRow, TRUE);
}

void CComboPopup::OnLButtonUp(UINT, CPoint) {
  if (!m_pData) return;
  if (m_nHotRow >= 0) SetCurSel(m_nHotRow, TRUE);
  const CString value = m_pData->GetText(m_nValueColumn, m_nCurSel);
  // SendMessageW returns only after the owner has handled the message, so the pointer into the
  // local string stays valid throughout. The owner must copy the text to keep it.
  if (m_hOwner)
    ::SendMessageW(m_hOwner, kComboPopupSelect, static_cast<WPARAM>(m_nCurSel),
                   reinterpret_cast<LPARAM>(value.GetString()));
}

void CComboPopup::OnMouseMove(UINT, CPoint) {
  // Hovering moves the highlight but does not store it; the caller's index changes on a click or
  // in CommitSelection.
  if (m_nHotRow >= 0) SetCurSel(m_nHotRow, FALSE);
}

// The click is still delivered, but the active window stays active and typing can go on there.
int CComboPopup::OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }

BOOL CComboPopup::OnSetCursor(CWnd*, UINT, UINT) {
  if (!m_hArrow) m_hArrow = ::LoadCursorW(nullptr, IDC_ARROW);
  ::SetCursor(m_hArrow);
  return TRUE;
}

// --- Painting ---

void CComboPopup::DrawHeader(CDC* pDC, const CRect& rc) {
  pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_3DFACE));
  if (CZELTheme::IsThemed()) {
    CZELTheme theme(this, L"HEADER");
    theme.DrawBackground(pDC, 1, 1, rc, nullptr);
    return;
  }
  CRect r = rc;
  r.right -= 1;
  r.bottom -= 1;
  pDC->Draw3dRect(&r, ::GetSysColor(COLOR_3DHILIGHT), ::GetSysColor(COLOR_3DSHADOW));
  pDC->MoveTo(r.left, r.bottom);
  pDC->LineTo(r.right, r.bottom);
  // LineTo leaves out its end point, so the line runs to one above the top to include the corner
  // pixel.
  pDC->LineTo(r.right, r.top - 1);
}

void CComboPopup::OnPaint() {
  CPaintDC paint(this);
  CZELMemDC dc(&paint, paint.m_ps.rcPaint);
  DrawClient(&dc);
}

LRESULT CComboPopup::OnPrintClient(WPARAM wParam, LPARAM) {
  CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  // DrawClient changes the background mode and text colour, so the caller's DC is saved and
  // restored around it.
  const int nSaved = pDC->SaveDC();
  DrawClient(pDC);
  pDC->RestoreDC(nSaved);
  return 0;
}

void CComboPopup::DrawClient(CDC* pDC) {
  CDC& dc = *pDC;
  CRect client;
  GetClientRect(&client);
  CFont* pOld = dc.SelectObject(&m_font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
  dc.FillSolidRect(&client, ::GetSysColor(COLOR_WINDOW));
  // Spare width goes to the value column. Columns totalling 98 make m_nTotalWidth 100; in a client
  // area of 150, E is 52 and the columns fill exactly 150.
  const int E = m_nTotalWidth < client.Width() - 2 ? client.Width() - m_nTotalWidth + 2 : 0;
  const auto width = [&](INT_PTR i) {
    return m_columns[i]->m_nWidth + (i == m_nValueColumn ? E : 0);
  };
  const UINT kText = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  int y = client.top;
  if (m_bHasCaptions) {
    int x = client.left;
    for (INT_PTR i = 0; i < m_columns.GetSize(); ++i) {
      const CRect cell(x, y, x + width(i), y + 16);
      DrawHeader(&dc, cell);
      CRect text = cell;
      text.DeflateRect(3, 1);
      dc.DrawText(m_columns[i]->m_strCaption, &text, kText | m_columns[i]->m_nAlignment);
      x = cell.right;
    }
    y += 16;
  }
  if (m_pData && m_pData->GetVisibleCount() > 0) {
    for (int pos = m_nTop; pos < m_pData->GetVisibleCount(); ++pos, y += m_nRowHeight) {
      const CRect row(client.left, y, client.right, y + m_nRowHeight);
      if (y >= client.bottom) break;
      // Rows outside the clip region are skipped; the loop header still advances y, so later rows
      // keep their places.
      if (!dc.RectVisible(&row)) continue;
      const int r = m_pData->GetVisibleRow(pos);
      const bool bSel = r == m_nCurSel;
      if (bSel) {
        dc.FillSolidRect(&row, ::GetSysColor(COLOR_HIGHLIGHT));
        dc.SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
      }
      int x = client.left;
      for (INT_PTR i = 0; i < m_columns.GetSize(); ++i) {
        CRect cell(x, row.top, x + width(i), row.bottom);
        x = cell.right;
        cell.left += m_nTextInsetLeft;
        cell.right -= m_nTextInsetRight;
        dc.DrawText(m_pData->GetText(static_cast<int>(i), r), &cell,
                    kText | m_columns[i]->m_nAlignment);
      }
      // Puts the normal colour back, or the rows after the selected one would be drawn in the
      // highlight's text colour.
      if (bSel) dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    }
  } else {
    dc.SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
    CRect text(client.left, y, client.right, client.bottom);
    dc.DrawText(CString(L"Empty"), &text, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  dc.SelectObject(pOld);
}

void CComboPopup::OnNcPaint() {
  // The default handler draws the frame and scroll bar first; the border then goes on top.
  Default();
  CWindowDC dc(this);
  CRect wr, cr;
  GetWindowRect(&wr);
  GetClientRect(&cr);
  ClientToScreen(&cr);
  cr.OffsetRect(-wr.left, -wr.top);
  wr.OffsetRect(-wr.left, -wr.top);
  // The border only: the client and the scroll bar keep their pixels.
  CRect inner = wr;
  // Leaves a frame one pixel wide, matching the two pixels that the size calculations add in each
  // direction.
  inner.DeflateRect(1, 1);
  dc.ExcludeClipRect(&inner);
  if (CZELTheme::IsThemed()) {
    CZELTheme theme(this, L"EDIT");
    theme.DrawBackground(&dc, 1, 1, wr, nullptr);
  } else {
    CBrush brush(::GetSysColor(COLOR_3DDKSHADOW));
    dc.FrameRect(&wr, &brush);
  }
}
