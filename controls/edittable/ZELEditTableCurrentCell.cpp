// The one way the current cell moves: the host is asked first and told after,
// merged blocks are entered at their origin and the view follows the cell.
#include "controls/edittable/ZELEditTableCtrl.h"

namespace {

int RoundUpFrom(int n, int base, int step) {
  if (step <= 1 || n < base) return n;
  const int d = (n - base) % step;
  return d == 0 ? n : n + step - d;
}

}  // namespace

CString CZELEditTableCtrl::FormatCellReference(const CCellPosition& pos) const {
  CString s;
  if (!pos.IsValid()) return s;
  const CRecPosition rec = GridToRecord(pos.m_nCol, pos.m_nRow);
  s.Format(L"%d;%d", rec.m_nCol, rec.m_nRec);
  return s;
}

void CZELEditTableCtrl::KeepCurrentCellVisible(BOOL bScrollEvents, LPCTSTR lpszButton,
                                               bool& bScrolled) {
  CRect rc;
  GetClientRect(&rc);
  CString strButton(lpszButton ? lpszButton : L"");
  strButton.MakeUpper();
  const bool bForward =
      strButton.Find(L"RIGHT") >= 0 || strButton.Find(L"ENTER") >= 0 || strButton.Find(L"TAB") >= 0;

  for (int pass = 0; pass < 2; ++pass) {
    const bool bCols = pass == 0;
    const int cur = bCols ? m_selPos.m_nCol : m_selPos.m_nRow;
    const int nFrozen = bCols ? m_freezePos.m_nCol : m_freezePos.m_nRow;
    const int step = bCols ? m_hScrollStep : m_vScrollStep;
    const int nHeaders = bCols ? GetHeaderColCount() : GetHeaderRowCount();
    const int nCount = bCols ? GetColCount() : GetRowCount();
    int& first = bCols ? m_scrollPos.m_nCol : m_scrollPos.m_nRow;
    const CGridLines& lines = bCols ? m_vertGridLines : m_horzGridLines;
    const int nEdge = bCols ? rc.right : rc.bottom;
    const int before = first;
    const auto width = [&](int i) {
      return bCols ? GetEffectiveColumnWidth(i) : GetEffectiveRowHeight(i);
    };
    const auto shown = [&](int i) { return bCols ? IsColumnShown(i) : IsRowShown(i); };
    const auto nextData = [&](int i) {
      if (bCols)
        NextColumn(kWalkShownOnly | kWalkExcludeHeaders, 0, i);
      else
        NextRow(kWalkShownOnly | kWalkExcludeHeaders, i);
      return i;
    };

    if (cur < first && cur > nFrozen) {
      first = bCols ? cur - cur % step : cur - (cur - nHeaders) % step;
      if (first < nFrozen + 1) first = nFrozen + 1;
    } else if (bCols && cur < first && bForward) {
      // Into a frozen column going forward: the scrolled part starts again.
      first = nFrozen + 1;
    } else {
      int nEnd = cur - (bCols ? cur % step : (cur - nHeaders) % step) + step - 1;
      if (nEnd > nCount - 1) nEnd = nCount - 1;
      int nEndLine = -1;
      for (int l = 0; l < lines.GetSize(); ++l)
        if (lines[l].m_nIndex == nEnd) nEndLine = l;
      if (nEndLine < 0 || lines[nEndLine].m_nPosition > nEdge) {
        int nLast = lines.GetLast().m_nIndex;
        const int nLastData = bCols ? FindLastColumn(kWalkShownOnly | kWalkExcludeHeaders, 0, -1)
                                    : FindLastRow(kWalkShownOnly | kWalkExcludeHeaders);
        if (nLast >= 0 && nLast <= nLastData) {
          int overhang = lines.GetLast().m_nPosition - nEdge;
          for (int i = nLast + 1; i <= cur; ++i) overhang += shown(i) ? width(i) : 0;
          int n = 0, covered = 0;
          for (int i = first; i >= 0 && i < nCount && covered < overhang; ++i) {
            if (!shown(i)) continue;
            covered += width(i);
            ++n;
          }
          if (n < step) n = step;
          if (first + n < nHeaders) n = 0;
          for (int k = 0; k < n; ++k) {
            const int f = nextData(first);
            if (f < 0) break;
            first = f;
            nLast = nextData(nLast);
            if (nLast < 0 || nLast > nLastData) break;
          }
        }
      }
    }
    if (first != before) {
      bScrolled = true;
      if (bScrollEvents) {
        if (bCols)
          FireHScroll();
        else
          FireVScroll();
      }
    }
  }
}

void CZELEditTableCtrl::SetCurrentCell(CCellPosition target, BOOL bKeepVisible, BOOL bScrollEvents,
                                       BOOL bPosEvents, BOOL bRepaint, LPCTSTR lpszButton,
                                       int nRepeat) {
  const auto inGrid = [&](const CCellPosition& p) {
    return p.m_nCol >= 1 && p.m_nRow >= 1 && p.m_nCol < GetColCount() && p.m_nRow < GetRowCount();
  };
  if (!inGrid(target)) return;
  const CString strButton(lpszButton ? lpszButton : L"");

  // Below the filled records only the first blank record is entered.
  if (m_bQuickTabOut &&
      (!m_selPos.IsValid() || IsCellEnabled(GetCell(m_selPos.m_nCol, m_selPos.m_nRow)))) {
    const int R = GetRowsPerRecord();
    int nLastRow = GetRowCount() - 1;
    for (int rec = GetRecordCount(); rec >= 1 && IsRecordBlank(rec); --rec) nLastRow -= R;
    if (target.m_nRow > nLastRow) {
      constexpr DWORD kEnterable = kWalkShownOnly | kWalkExcludeHeaders | kWalkExcludeLocked |
                                   kWalkExcludeSelectable | kWalkExcludeReadOnly |
                                   kWalkSkipMergeCovered | kWalkEnabledOnly;
      target.m_nRow = nLastRow + 1;
      target.m_nCol = FindFirstColumn(kEnterable, target.m_nRow, 0);
    }
  }
  if (IsCellLocked(GetCell(target.m_nCol, target.m_nRow))) {
    constexpr DWORD kOpen =
        kWalkShownOnly | kWalkExcludeHeaders | kWalkExcludeLocked | kWalkSkipMergeCovered;
    target.m_nCol = FindLastColumn(kOpen, target.m_nRow, target.m_nCol);
  }
  // The edit of the cell being left is taken first; a refusal keeps it.
  const bool bWasOpen = m_editMgr.IsEditVisible() != FALSE;
  if (!CommitCellEdit(m_selPos)) return;
  if (!inGrid(target)) return;
  if (m_comboPos.IsValid() && m_comboPos != target) CloseComboPopup();
  if (m_nCancel != 0 && m_eventDepth > 0) return;

  const CCellPosition before = m_selPos;
  bool bAsked = false;
  if (m_eventDepth == 0 && bPosEvents) {
    bAsked = true;
    m_bPosChanging = 1;
    m_pMoveTarget = &target;
    FirePosChanging(FormatCellReference(m_selPos), FormatCellReference(target), strButton, nRepeat);
    m_pMoveTarget = nullptr;
    m_bPosChanging = 0;
  }
  // Cancel answers the question just asked, not an earlier one.
  const bool bRefused = bAsked && m_nCancel != 0;
  if (target != m_selPos && !bRefused) {
    if (!inGrid(target)) target = CCellPosition(-1, -1);
    if (target.IsValid()) {
      const CCell* pCell = GetCell(target.m_nCol, target.m_nRow);
      if (pCell->m_nMergeCols != 0 || pCell->m_nMergeRows != 0) {
        m_selPos = GetMergeOrigin(target.m_nCol, target.m_nRow);
        m_anchorPos = target;
      } else {
        m_selPos = target;
        m_anchorPos = CCellPosition(-1, -1);
      }
    } else {
      m_selPos = CCellPosition(-1, -1);
    }
  }

  if (m_selPos.IsValid()) {
    bool bScrolled = false;
    const CAppearance* pApp = GetCellAppearanceAt(m_selPos.m_nCol, m_selPos.m_nRow);
    const bool bEditMode = (pApp->m_dwFlags & kAppEditMask) == kAppEditEdit;
    if ((bKeepVisible || bEditMode) && m_hWnd)
      KeepCurrentCellVisible(bScrollEvents, strButton, bScrolled);
    m_scrollPos.m_nCol = RoundUpFrom(m_scrollPos.m_nCol, GetHeaderColCount(), m_hScrollStep);
    m_scrollPos.m_nRow = RoundUpFrom(m_scrollPos.m_nRow, GetHeaderRowCount(), m_vScrollStep);
    RecalcLayout(nullptr, bRepaint);
    if (bScrolled) UpdateScrollPositions();
    if (m_bRedraw && m_hWnd) InvalidateControl(nullptr, TRUE);

    // The editor opens on arrival in Edit mode, and in Current mode when an
    // edit was open on the cell left.
    const CCell* pCell = GetCell(m_selPos.m_nCol, m_selPos.m_nRow);
    if (m_bHasFocus && pCell && pCell->m_pAppearance && pCell->m_pType) {
      const DWORD dwProtect = pApp->m_dwFlags & kAppProtectMask;
      const CHyperlinkSettings* pLink = GetCellType(pCell)->GetHyperlink();
      const DWORD dwMode = pApp->m_dwFlags & kAppEditMask;
      if (dwProtect != kAppProtectFull && dwProtect != kAppProtectSelectable &&
          !(pLink && !pLink->m_bUnlocked) &&
          (dwMode == kAppEditEdit || (dwMode == kAppEditCurrent && bWasOpen)))
        BeginCellEdit(m_selPos, strButton, nullptr, FALSE, FALSE);
    }
  }

  if (m_selPos != before && bPosEvents) {
    m_bPosChanging = 1;
    FirePosChanged(FormatCellReference(m_selPos), FormatCellReference(before), strButton, nRepeat);
    m_bPosChanging = 0;
    ++m_keyMoveCount;
  }
  if (bRepaint && m_hWnd)
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
