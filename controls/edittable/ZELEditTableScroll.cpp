// The view between the model and the screen: frozen and scrolled lines, the
// window's two scroll bars, the scroll commands and the position properties.
#include "controls/edittable/ZELEditTableCtrl.h"

#include <climits>

#include "core/helpers/ZELDelimiters.h"

namespace {

int RoundUp(int n, int step) { return step <= 1 || n % step == 0 ? n : n + step - n % step; }
int RoundDown(int n, int step) { return step <= 1 ? n : n - n % step; }

struct BarMode {
  int value;
  const wchar_t* name;
  const wchar_t* code;
};
const BarMode kBarModes[] = {{0, L"Auto", L"A"}, {1, L"Always", L"AL"}, {2, L"Never", L"N"}};

int ParseBarMode(const CString& text) {
  for (const BarMode& m : kBarModes)
    if (text.CompareNoCase(m.name) == 0 || text.CompareNoCase(m.code) == 0) return m.value;
  return 0;
}

const wchar_t* BarModeName(int nMode) {
  return kBarModes[nMode >= 0 && nMode <= 2 ? nMode : 0].name;
}

}  // namespace

// --- Bars ---

void CZELEditTableCtrl::RecalcScrollBars(int cx, int cy) {
  m_bVScrollNeeded = m_bHScrollNeeded = 0;
  int sum = 0;
  for (int r = 0; r < GetRowCount(); ++r) {
    if (!IsRowShown(r)) continue;
    sum += IsFillRow(r) ? m_nMinCellSize : GetEffectiveRowHeight(r);
    if (sum > cy) {
      m_bVScrollNeeded = 1;
      break;
    }
  }
  sum = 0;
  for (int c = 0; c < GetColCount(); ++c) {
    if (!IsColumnShown(c)) continue;
    sum += IsFillColumn(c) ? m_nMinCellSize : GetEffectiveColumnWidth(c);
    if (sum > cx) {
      m_bHScrollNeeded = 1;
      break;
    }
  }
  const bool bV = m_vScrollBarMode == 1 || (m_bVScrollNeeded && m_vScrollBarMode == 0);
  const bool bH = m_hScrollBarMode == 1 || (m_bHScrollNeeded && m_hScrollBarMode == 0);
  m_bVScrollActive = m_bVScrollNeeded;
  m_bHScrollActive = m_bHScrollNeeded;
  m_bVScrollShown = bV;
  m_bHScrollShown = bH;
  if (!bH) m_scrollPos.m_nCol = m_freezePos.m_nCol + 1;
  if (!bV) m_scrollPos.m_nRow = m_freezePos.m_nRow + 1;
  if (!m_hWnd) return;
  m_bInScrollUpdate = 1;
  const auto show = [&](int nBar, bool bShow, bool bNeeded) {
    ::ShowScrollBar(m_hWnd, nBar, bShow);
    if (bShow) ::EnableScrollBar(m_hWnd, nBar, bNeeded ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
  };
  if (bV && bH) {
    show(SB_VERT, true, m_bVScrollNeeded);
    show(SB_HORZ, true, m_bHScrollNeeded);
  } else if (bV) {
    show(SB_HORZ, false, false);
    show(SB_VERT, true, m_bVScrollNeeded);
  } else if (bH) {
    show(SB_VERT, false, false);
    show(SB_HORZ, true, m_bHScrollNeeded);
  } else {
    show(SB_VERT, false, false);
    show(SB_HORZ, false, false);
  }
  m_bInScrollUpdate = 0;
}

void CZELEditTableCtrl::UpdateScrollRanges() {
  if (!m_hWnd) return;
  m_bInScrollUpdate = 1;
  if (m_bVScrollNeeded && m_bVScrollShown) {
    int n = 0;
    for (int r = m_freezePos.m_nRow + 1; r < GetRowCount(); ++r) n += IsRowShown(r) ? 1 : 0;
    SetScrollRange(SB_VERT, 0, n > 0 ? n - 1 : 0, FALSE);
  }
  if (m_bHScrollNeeded && m_bHScrollShown) {
    int n = 0;
    for (int c = m_freezePos.m_nCol + 1; c < GetColCount(); ++c) n += IsColumnShown(c) ? 1 : 0;
    SetScrollRange(SB_HORZ, 0, n > 0 ? n - 1 : 0, TRUE);
  }
  m_bInScrollUpdate = 0;
}

void CZELEditTableCtrl::UpdateScrollPages(int cx, int cy) {
  m_nPageRows = m_nPageCols = 0;
  if (!m_bVScrollNeeded && !m_bHScrollNeeded) return;
  // Rows.
  int avail = cy;
  for (int r = 0; r <= m_freezePos.m_nRow && r < GetRowCount(); ++r)
    avail -= GetEffectiveRowHeight(r);
  int sum = 0;
  for (int r = FindLastRow(kWalkShownOnly); r > m_freezePos.m_nRow; PrevShownRow(r)) {
    sum += GetEffectiveRowHeight(r);
    if (sum > avail) break;
    ++m_nPageRows;
  }
  // Columns.
  avail = cx;
  for (int c = 0; c <= m_freezePos.m_nCol && c < GetColCount(); ++c)
    avail -= GetEffectiveColumnWidth(c);
  sum = 0;
  for (int c = FindLastColumn(kWalkShownOnly, 0, -1); c > m_freezePos.m_nCol;
       PrevShownColumn(0, c)) {
    sum += GetEffectiveColumnWidth(c);
    if (sum > avail) break;
    ++m_nPageCols;
  }
  if (!m_hWnd) return;
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  if (m_bVScrollActive) {
    GetScrollInfo(SB_VERT, &si, SIF_ALL);
    int nPage = GetHeaderRowCount() - 1 + GetRowCount() - m_scrollPos.m_nRow;
    si.fMask = SIF_PAGE;
    si.nPage = static_cast<UINT>(m_nPageRows < nPage ? m_nPageRows : (nPage < 0 ? 0 : nPage));
    SetScrollInfo(SB_VERT, &si, TRUE);
  }
  if (m_bHScrollActive) {
    GetScrollInfo(SB_HORZ, &si, SIF_ALL);
    int nPage = GetColCount() - m_scrollPos.m_nCol - 1 + GetHeaderColCount();
    si.fMask = SIF_PAGE;
    si.nPage = static_cast<UINT>(m_nPageCols < nPage ? m_nPageCols : (nPage < 0 ? 0 : nPage));
    SetScrollInfo(SB_HORZ, &si, TRUE);
  }
}

void CZELEditTableCtrl::UpdateScrollPositions() {
  if (!m_hWnd) return;
  if (m_bVScrollActive) SetScrollPos(SB_VERT, m_scrollPos.m_nRow - m_freezePos.m_nRow - 1, TRUE);
  if (m_bHScrollActive) SetScrollPos(SB_HORZ, m_scrollPos.m_nCol - m_freezePos.m_nCol - 1, TRUE);
}

void CZELEditTableCtrl::UpdateScrollBars(BOOL bBars, BOOL bRanges, BOOL bPages) {
  CRect rc(0, 0, 0, 0);
  if (m_hWnd) GetClientRect(&rc);
  if (bBars) {
    RecalcScrollBars(rc.Width(), rc.Height());
    // Showing or hiding a bar changed the client area.
    if (m_hWnd) GetClientRect(&rc);
  }
  if (bRanges) UpdateScrollRanges();
  if (bPages) UpdateScrollPages(rc.Width(), rc.Height());
}

void CZELEditTableCtrl::RecalcScrollMetrics(BOOL bForceLayout) {
  UpdateScrollBars(TRUE, TRUE, TRUE);
  UpdateScrollPositions();
  RecalcLayout(nullptr, bForceLayout);
}

void CZELEditTableCtrl::OnSize(UINT nType, int cx, int cy) {
  // The base releases its cached border bitmaps and stops its hover timer.
  CZELOleBase::OnSize(nType, cx, cy);
  if (!m_bInScrollUpdate) {
    UpdateScrollBars(TRUE, TRUE, TRUE);
    UpdateScrollPositions();
  }
  RecalcLayout();
  if (m_hWnd) InvalidateControl(nullptr, TRUE);
  PlaceEditWindow();
}

// --- Scroll commands ---

int CZELEditTableCtrl::StepShownRows(int nRow, int nSteps, bool bExcludeHeaders,
                                     int nStopAt) const {
  // The walk of NextRow over shown rows as one pass over the row headers'
  // flags: a row is reached when some column is shown, which is asked once.
  if (nRow < 0 || FindFirstColumn(kWalkShownOnly, 0, 0) < 0) return nRow;
  const int nRows = GetRowCount();
  int r = nRow;
  for (int k = 0; k < nSteps && r < nStopAt;) {
    int next = r + 1;
    for (; next < nRows; ++next) {
      const bool bShown =
          next == 0 ? (m_colHeaderRowFlags & kHeaderShown) != 0
                    : (static_cast<const CHeader*>(m_rows[next]->GetAt(0))->m_nHeaderFlags &
                       kHeaderShown) != 0;
      if (bShown && !(bExcludeHeaders && m_headerRows.Contains(next))) break;
    }
    if (next >= nRows) break;
    r = next;
    ++k;
  }
  return r;
}

void CZELEditTableCtrl::OnVScroll(UINT nSBCode, UINT, CScrollBar*) { ScrollCommand(true, nSBCode); }

void CZELEditTableCtrl::OnHScroll(UINT nSBCode, UINT, CScrollBar*) {
  ScrollCommand(false, nSBCode);
}

void CZELEditTableCtrl::ScrollCommand(bool bVert, UINT nCode) {
  if (!m_hWnd || nCode > SB_BOTTOM) return;
  const int nBar = bVert ? SB_VERT : SB_HORZ;
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  if (!GetScrollInfo(nBar, &si, SIF_ALL)) si = SCROLLINFO{sizeof(si), SIF_ALL};
  if (!CommitCellEdit(m_selPos)) return;
  const int limit =
      si.nMax - (static_cast<int>(si.nPage) - 1 > 0 ? static_cast<int>(si.nPage) - 1 : 0);
  const int V = bVert ? m_vScrollStep : m_hScrollStep;
  const int nFrozen = bVert ? m_freezePos.m_nRow : m_freezePos.m_nCol;
  const int nCount = bVert ? GetRowCount() : GetColCount();
  const int nPageLines = bVert ? m_nPageRows : m_nPageCols;
  int& first = bVert ? m_scrollPos.m_nRow : m_scrollPos.m_nCol;
  int pos = si.nPos;

  const auto nextShown = [&](int i, DWORD f) {
    if (bVert)
      NextRow(f, i);
    else
      NextColumn(f, 0, i);
    return i;
  };
  const auto prevShown = [&](int i) {
    if (bVert)
      PrevShownRow(i);
    else
      PrevShownColumn(0, i);
    return i;
  };
  const auto isShown = [&](int i) { return bVert ? IsRowShown(i) : IsColumnShown(i); };
  const auto size = [&](int i) {
    return bVert ? GetEffectiveRowHeight(i) : GetEffectiveColumnWidth(i);
  };
  const auto pageRule = [&] {
    if (static_cast<int>(si.nPage) < nPageLines) {
      const int n = si.nMax - pos + 1;
      si.nPage = static_cast<UINT>(nPageLines < n ? nPageLines : (n < 0 ? 0 : n));
    }
  };

  switch (nCode) {
    case SB_LINEDOWN:
      if (pos >= limit) return;
      for (int i = 0; i < V && first >= 0 && first < nCount; ++i) {
        const int n = nextShown(first, kWalkShownOnly);
        if (n < 0) break;
        first = n;
        ++pos;
      }
      break;
    case SB_LINEUP:
      if (pos <= 0) return;
      for (int i = 0; i < V && first >= 0 && first < nCount; ++i) {
        const int p = prevShown(first);
        // A step of several lines stops at the frozen ones: the scrolled part
        // never starts inside them, nor the bar below 0.
        if (p <= nFrozen) break;
        first = p;
        --pos;
      }
      pageRule();
      break;
    case SB_PAGEDOWN: {
      if (pos >= limit) return;
      const int L = RoundUp(limit, V);
      const CGridLines& lines = bVert ? m_horzGridLines : m_vertGridLines;
      const int B = lines.GetLast().m_nIndex;
      int nNew = nFrozen + 1 + RoundDown(B - nFrozen - 1, V);
      // Not beyond the row L steps from the frozen line: the walk stops as
      // soon as it reaches the candidate.
      int m = nFrozen + 1;
      if (bVert) {
        m = StepShownRows(m, L, true, nNew);
      } else {
        for (int k = 0; k < L && m < nNew; ++k) {
          const int n = nextShown(m, kWalkShownOnly | kWalkExcludeHeaders);
          if (n < 0) break;
          m = n;
        }
      }
      if (nNew > m) nNew = m;
      if (nNew <= first) break;
      for (int i = first; i < nNew; ++i) pos += isShown(i) ? 1 : 0;
      first = nNew;
      break;
    }
    case SB_PAGEUP: {
      if (pos <= 0 || first < 0) return;
      int nLine = bVert ? RowToLineIndex(first) : ColumnToLineIndex(first);
      const CGridLines& lines = bVert ? m_horzGridLines : m_vertGridLines;
      for (int i = first; nLine < 0 && i >= 0;) {
        i = nextShown(i, kWalkShownOnly | kWalkExcludeHeaders);
        if (i < 0) break;
        nLine = bVert ? RowToLineIndex(i) : ColumnToLineIndex(i);
      }
      CRect rc;
      GetClientRect(&rc);
      const int nEdge = bVert ? rc.bottom : rc.right;
      int R = -1;
      if (nLine >= 0) {
        int y = lines[nLine].m_nPosition;
        R = lines[nLine].m_nIndex;
        while (y < nEdge) {
          const int p = prevShown(R);
          if (p < 0) break;
          R = p;
          y += size(R);
        }
      }
      int nNew = R < 0 ? nFrozen + 1 : R - ((first - R) % V);
      if (nNew < nFrozen + 1) nNew = nFrozen + 1;
      for (int i = nNew + 1; i <= first; ++i) pos -= isShown(i) ? 1 : 0;
      if (pos < 0) pos = 0;
      first = nNew;
      pageRule();
      break;
    }
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      // The 32-bit track position: the message's 16 bits end at 65,535.
      int t = si.nTrackPos;
      if (t == limit && t % V != 0) t = RoundUp(t, V);
      if (t % V != 0) return;
      pos = t;
      int f = bVert ? FindFirstRow(kWalkShownOnly, nFrozen + 1)
                    : FindFirstColumn(kWalkShownOnly, 0, nFrozen + 1);
      if (bVert) {
        f = StepShownRows(f, t, false, INT_MAX);
      } else {
        for (int i = 0; i < t && f >= 0; ++i) {
          const int n = nextShown(f, kWalkShownOnly);
          if (n < 0) break;
          f = n;
        }
      }
      if (f >= 0) first = f;
      if (nCode == SB_THUMBPOSITION) pageRule();
      break;
    }
    case SB_TOP:
      if (pos <= 0) return;
      first = nFrozen + 1;
      pos = 0;
      pageRule();
      break;
    case SB_BOTTOM:
      if (pos >= limit) return;
      pos = RoundUp(limit, V);
      first = nFrozen + 1 + pos;
      if (first > nCount - 1) first = nCount - 1;
      break;
    default:
      return;
  }

  if (bVert)
    FireVScroll();
  else
    FireHScroll();
  HideEditWindow();
  if (bVert ? m_bVScrollActive : m_bHScrollActive) {
    si.fMask = SIF_POS | SIF_PAGE;
    si.nPos = pos;
    SetScrollInfo(nBar, &si, TRUE);
  }
  if (bVert) {
    RecalcLayout();
    InvalidateRow(first, TRUE);
  } else {
    RecalcLayout(nullptr, TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  UpdateCallOutPosition();
}

// --- Keeping a cell in view ---

void CZELEditTableCtrl::EnsureCellVisible(int nCol, int nRow) {
  if (nCol < 0 || nRow < 0 || nCol >= GetColCount() || nRow >= GetRowCount()) return;
  bool bChanged = false;
  // A frozen line is always on screen: it never becomes the first scrolled one.
  const auto keep = [&](bool bNeeded, int nPage, int nLine, int nFrozen, int& first) {
    if (!bNeeded || nLine <= nFrozen) return;
    if (nPage < 1) nPage = 1;
    int nNew = first;
    if (nLine < first)
      nNew = nLine;
    else if (nLine >= first + nPage)
      nNew = nLine - nPage + 1;
    if (nNew < nFrozen + 1) nNew = nFrozen + 1;
    if (nNew != first) {
      first = nNew;
      bChanged = true;
    }
  };
  keep(m_bVScrollNeeded, m_nPageRows, nRow, m_freezePos.m_nRow, m_scrollPos.m_nRow);
  keep(m_bHScrollNeeded, m_nPageCols, nCol, m_freezePos.m_nCol, m_scrollPos.m_nCol);
  if (!bChanged) return;
  RecalcLayout();
  UpdateScrollPositions();
  UpdateScrollBars(FALSE, FALSE, TRUE);
  if (m_hWnd) InvalidateControl(nullptr, TRUE);
}

BOOL CZELEditTableCtrl::IsCellInView(int nCol, int nRow) const {
  if (nCol < 0 || nRow < 0 || nCol >= GetColCount() || nRow >= GetRowCount()) return TRUE;
  if (m_bVScrollNeeded &&
      (nRow < m_scrollPos.m_nRow || nRow > m_scrollPos.m_nRow + m_nPageRows - 1))
    return FALSE;
  if (m_bHScrollNeeded &&
      (nCol < m_scrollPos.m_nCol || nCol > m_scrollPos.m_nCol + m_nPageCols - 1))
    return FALSE;
  return TRUE;
}

// --- Properties ---

namespace {

CString FormatPair(int a, int b) {
  CString s;
  s.Format(L"%d%c%d", a, g_chFM, b);
  return s;
}

}  // namespace

BSTR CZELEditTableCtrl::GetScrollBarsVisible() {
  CString s;
  s.Format(L"%s%c%s", BarModeName(m_vScrollBarMode), g_chFM, BarModeName(m_hScrollBarMode));
  return s.AllocSysString();
}

void CZELEditTableCtrl::SetScrollBarsVisible(LPCTSTR lpszValue) {
  CStringArgs parts(lpszValue ? lpszValue : L"", g_chFM);
  parts.Trim();
  if (!parts.GetAt(0).IsEmpty()) m_vScrollBarMode = ParseBarMode(parts.GetAt(0));
  if (!parts.GetAt(1).IsEmpty()) m_hScrollBarMode = ParseBarMode(parts.GetAt(1));
  SetModifiedFlag(TRUE);
  UpdateScrollBars(TRUE, FALSE, FALSE);
}

BSTR CZELEditTableCtrl::GetScrollStep() {
  return FormatPair(m_hScrollStep, m_vScrollStep).AllocSysString();
}

void CZELEditTableCtrl::SetScrollStep(LPCTSTR lpszValue) {
  if (m_nRowsToRecords != 0) return;
  CStringArgs parts(lpszValue ? lpszValue : L"", g_chFM);
  parts.Trim();
  const auto step = [](const CString& text) {
    int n = ArgToInt(text) & 0xFF;
    return static_cast<BYTE>(n == 0 ? 1 : n >= 128 ? 128 : n);
  };
  if (!parts.GetAt(0).IsEmpty()) {
    m_hScrollStep = step(parts.GetAt(0));
    int p = m_hWnd ? GetScrollPos(SB_HORZ) : 0;
    p -= p % m_hScrollStep;
    m_scrollPos.m_nCol = m_freezePos.m_nCol + 1 + p;
    if (m_hWnd) SetScrollPos(SB_HORZ, p, TRUE);
    RecalcLayout();
    InvalidateColumn(m_scrollPos.m_nCol, TRUE);
    SetModifiedFlag(TRUE);
  }
  if (!parts.GetAt(1).IsEmpty()) {
    m_vScrollStep = step(parts.GetAt(1));
    int p = m_hWnd ? GetScrollPos(SB_VERT) : 0;
    p -= p % m_vScrollStep;
    m_scrollPos.m_nRow = m_freezePos.m_nRow + 1 + p;
    if (m_hWnd) SetScrollPos(SB_VERT, p, TRUE);
    RecalcLayout();
    InvalidateRow(m_scrollPos.m_nRow, TRUE);
    SetModifiedFlag(TRUE);
  }
}

BSTR CZELEditTableCtrl::GetScrollPosText() {
  const CRecPosition rec = GridToRecord(m_scrollPos.m_nCol, m_scrollPos.m_nRow);
  return FormatPair(rec.m_nCol, rec.m_nRec).AllocSysString();
}

void CZELEditTableCtrl::SetScrollPosText(LPCTSTR lpszValue) {
  CStringArgs parts(lpszValue ? lpszValue : L"", g_chFM);
  parts.Trim();
  CCellPosition pos = RecordToGrid(ArgToInt(parts.GetAt(0)), ArgToInt(parts.GetAt(1)));
  if (m_nRowsToRecords > 0) pos.m_nCol = 1;
  const auto clamp = [&](int nBar, int nLine, int nFrozen, int step, int& first) {
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    if (!m_hWnd || !GetScrollInfo(nBar, &si, SIF_ALL)) si = SCROLLINFO{sizeof(si), SIF_ALL};
    const int limit = nFrozen + 1 + (si.nMax + 1 - static_cast<int>(si.nPage)) + (step - 1);
    int n = nLine > limit ? limit : nLine;
    if (n < nFrozen + 1) n = nFrozen + 1;
    first = RoundUp(n, step);
  };
  if (!parts.GetAt(0).IsEmpty() && m_bHScrollNeeded)
    clamp(SB_HORZ, pos.m_nCol, m_freezePos.m_nCol, m_hScrollStep, m_scrollPos.m_nCol);
  if (!parts.GetAt(1).IsEmpty() && m_bVScrollNeeded)
    clamp(SB_VERT, pos.m_nRow, m_freezePos.m_nRow, m_vScrollStep, m_scrollPos.m_nRow);
  RecalcLayout();
  UpdateScrollPositions();
  UpdateScrollBars(FALSE, FALSE, TRUE);
  Changed();
}

BSTR CZELEditTableCtrl::GetFreezePos() {
  const CRecPosition rec = GridToRecord(m_freezePos.m_nCol, m_freezePos.m_nRow);
  return FormatPair(rec.m_nCol, rec.m_nRec).AllocSysString();
}

void CZELEditTableCtrl::SetFreezePos(LPCTSTR lpszValue) {
  CStringArgs parts(lpszValue ? lpszValue : L"", g_chFM);
  parts.Trim();
  const int nField = ArgToInt(parts.GetAt(0)), nRecord = ArgToInt(parts.GetAt(1));
  CCellPosition pos = RecordToGrid(nField, nRecord);
  const int R = m_nRowsToRecords;
  if (R >= 1) {
    if (pos.m_nRow >= 0) pos.m_nRow = pos.m_nRow - 1 + R;
    if (R > 1 || nField == 0) pos.m_nCol = 0;
  }
  const bool bCols = pos.m_nCol >= 0 && pos.m_nCol < GetColCount();
  const bool bRows = pos.m_nRow >= 0 && pos.m_nRow < GetRowCount();
  if (bCols) {
    m_scrollPos.m_nCol += pos.m_nCol - m_freezePos.m_nCol;
    if (!parts.GetAt(0).IsEmpty()) m_freezePos.m_nCol = pos.m_nCol;
    // No block straddles the freeze edge.
    const int c = m_freezePos.m_nCol + 1;
    for (int r = 0; r < GetRowCount(); ++r) {
      const CCell* p = GetCell(c, r);
      if (p && p->m_nMergeCols < 0) {
        const CCellPosition o = GetMergeOrigin(c, r);
        UnmergeCells(o.m_nCol, o.m_nRow);
      }
    }
    if (!bRows) {
      RecalcLayout();
      Changed();
    }
    ScrollCommand(false, SB_THUMBTRACK);
  }
  if (bRows) {
    m_scrollPos.m_nRow += pos.m_nRow - m_freezePos.m_nRow;
    if (!parts.GetAt(1).IsEmpty()) m_freezePos.m_nRow = pos.m_nRow;
    const int r = m_freezePos.m_nRow + 1;
    for (int c = 0; c < GetColCount(); ++c) {
      const CCell* p = GetCell(c, r);
      if (p && p->m_nMergeRows < 0) {
        const CCellPosition o = GetMergeOrigin(c, r);
        UnmergeCells(o.m_nCol, o.m_nRow);
      }
    }
    RecalcLayout();
    if (m_bVScrollNeeded) ScrollCommand(true, SB_THUMBTRACK);
    Changed();
  }
}

BSTR CZELEditTableCtrl::GetSelPos() {
  const CRecPosition rec = GridToRecord(m_selPos.m_nCol, m_selPos.m_nRow);
  return FormatPair(rec.m_nCol, rec.m_nRec).AllocSysString();
}

void CZELEditTableCtrl::SetSelPos(LPCTSTR lpszValue) {
  CStringArgs parts(lpszValue ? lpszValue : L"", g_chFM);
  parts.Trim();
  const CRecPosition current = GridToRecord(m_selPos.m_nCol, m_selPos.m_nRow);
  int nField = current.m_nCol, nRecord = current.m_nRec;
  if (!parts.GetAt(0).IsEmpty()) nField = ArgToInt(parts.GetAt(0));
  if (!parts.GetAt(1).IsEmpty()) nRecord = ArgToInt(parts.GetAt(1));
  CCellPosition target(-1, -1);
  if (nField >= 1 && nRecord >= 1) target = RecordToGrid(nField, nRecord);
  if (target == m_selPos) return;
  if (target.m_nCol < 1 || target.m_nCol > GetColCount() - 1) target.m_nCol = -1;
  if (target.m_nRow < 1 || target.m_nRow > GetRowCount() - 1) target.m_nRow = -1;
  if (target.m_nCol < 0 || target.m_nRow < 0) {
    m_selPos = CCellPosition(-1, -1);
    if (m_bRedraw && m_hWnd) InvalidateControl(nullptr, TRUE);
    return;
  }
  if (m_eventDepth == 0 || !m_bPosChanging) {
    SetCurrentCell(target, TRUE, FALSE, FALSE, TRUE, L"", 0);
    return;
  }
  // Inside a position event: the move in progress goes to the target.
  if (m_bQuickTabOut && IsRecordBlank(nRecord)) {
    constexpr DWORD kEnterable = kWalkShownOnly | kWalkExcludeHeaders | kWalkExcludeLocked |
                                 kWalkExcludeSelectable | kWalkExcludeReadOnly |
                                 kWalkSkipMergeCovered;
    target.m_nRow = GetRowsPerRecord() * nRecord;
    target.m_nCol = FindFirstColumn(kEnterable, target.m_nRow, 0);
    // A row without an enterable column gives the move no cell.
    if (target.m_nCol < 0 || target.m_nRow >= GetRowCount()) {
      m_selPos = m_anchorPos = CCellPosition(-1, -1);
      if (m_pMoveTarget) *m_pMoveTarget = m_selPos;
      return;
    }
  }
  const CCell* pCell = GetCell(target.m_nCol, target.m_nRow);
  if (pCell && (pCell->m_nMergeCols != 0 || pCell->m_nMergeRows != 0)) {
    m_selPos = GetMergeOrigin(target.m_nCol, target.m_nRow);
    m_anchorPos = target;
  } else {
    m_selPos = target;
    m_anchorPos = CCellPosition(-1, -1);
  }
  if (m_pMoveTarget) *m_pMoveTarget = m_selPos;
}

long CZELEditTableCtrl::GetResetSelPos() { return m_bResetSelPos; }

void CZELEditTableCtrl::SetResetSelPos(long nValue) {
  m_bResetSelPos = nValue != 0;
  SetModifiedFlag(TRUE);
}

long CZELEditTableCtrl::GetRedrawFlag() { return m_bRedraw; }

void CZELEditTableCtrl::SetRedrawFlag(long nValue) {
  if (nValue == 0) {
    m_bRedraw = 0;
    return;
  }
  m_bRedraw = 1;
  UpdateScrollBars(TRUE, TRUE, TRUE);
  RecalcLayout();
  if (m_hWnd) InvalidateControl(nullptr, TRUE);
}
