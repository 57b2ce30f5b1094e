// The value of a cell for the host, and the record operations on values.
#include "controls/edittable/ZELEditTableCtrl.h"

#include "core/helpers/ZELDelimiters.h"

namespace {

// Turns a cell's stored state into the text the host sees and back, and builds the record text and
// the blank test for records on top of that. An enabled check box travels as a digit kept in the
// low two bits of its flags; other cells travel as text, with line breaks swapped for a delimiter
// and an optional host conversion. Reading and writing run those two steps in opposite order. The
// record operations share one band walk, which hands a record's data cells to a callback until it
// returns false.
bool IsCheckValue(const CCellType* pType) {
  return pType->m_nType == kCellCheckBox && (pType->m_data & kCellTypeEnabled);
}

}  // namespace

CString CZELEditTableCtrl::GetCellText(CCell* pCell, BOOL bMultiline, BOOL bCheckValue,
                                       BOOL bConversion) const {
  if (!pCell) return CString();
  if (bCheckValue && IsCheckValue(GetCellType(pCell))) {
    CString s;
    s.Format(L"%d", static_cast<int>(pCell->m_nFlags & 3));
    return s;
  }
  // Works on a copy, so the replacements and the conversion leave the stored text as it is.
  CString strText = pCell->m_strText;
  if (bMultiline && (GetAppearance(pCell)->m_dwFlags & kAppMultiline)) {
    const WCHAR ch = (m_nMultilineDelim >= 0 && m_nMultilineDelim <= 5)
                         ? SystemDelimiters[m_nMultilineDelim]
                         : L'\0';
    // Without a usable delimiter the lines are joined: "a", CR LF, "b" comes out as "ab".
    if (ch)
      strText.Replace(L"\r\n", CString(ch));
    else
      strText.Replace(L"\r\n", L"");
  }
  // The internal value; a failing host routine leaves the text.
  if (bConversion) {
    const CString& strConversion = GetAppearance(pCell)->m_strConversion;
    if (!strConversion.IsEmpty()) m_revShell.InputConversion(strText, strConversion);
  }
  return strText;
}

void CZELEditTableCtrl::SetCellText(CCell* pCell, const CString& strText, BOOL bMultiline,
                                    BOOL bCheckValue, BOOL bConversion) {
  if (!pCell) return;
  if (bCheckValue && IsCheckValue(GetCellType(pCell))) {
    // Text that is no integer counts as 0 and numbers are clamped to 0..2, so "7" stores 2 and
    // "-4" stores 0.
    int v = IsIntegerText(strText) ? ArgToInt(strText) : 0;
    v = v < 0 ? 0 : v > 2 ? 2 : v;
    pCell->m_nFlags = (pCell->m_nFlags & ~3u) | static_cast<DWORD>(v);
    return;
  }
  const CAppearance* pApp = GetAppearance(pCell);
  CString s = strText;
  if (bConversion && !pApp->m_strConversion.IsEmpty())
    m_revShell.OutputConversion(s, pApp->m_strConversion);
  if (bMultiline && (pApp->m_dwFlags & kAppMultiline) && m_nMultilineDelim >= 0 &&
      m_nMultilineDelim <= 5)
    s.Replace(CString(SystemDelimiters[m_nMultilineDelim]), L"\r\n");
  // Case is folded last, so it also covers what the host conversion returned.
  switch (pApp->GetCase()) {
    case 1:
      s.MakeLower();
      break;
    case 2:
      s.MakeUpper();
      break;
    default:
      break;
  }
  pCell->m_strText = s;
}

void CZELEditTableCtrl::GetRecordText(int nBand, CString& strText) const {
  strText.Empty();
  const int R = GetRowsPerRecord();
  const int nFirst = nBand * R;
  // Band 0 holds the headers and gives an empty text; with 3 rows per record, band 2 covers rows 6
  // to 8.
  if (nFirst < R || nFirst >= GetRowCount()) return;
  bool bFirst = true;
  ForBandCells(nFirst, [&](CCell* pCell) {
    // A flag instead of a test for empty text: an empty first cell must still be followed by its
    // separator.
    if (!bFirst) strText += g_chVM;
    strText += GetCellText(pCell, TRUE, TRUE, FALSE);
    bFirst = false;
    return true;
  });
}

BOOL CZELEditTableCtrl::IsRecordBlank(int nRecord) const {
  const int R = GetRowsPerRecord();
  const int nFirst = GetRecordFirstRow(nRecord);
  if (nFirst < R || nFirst >= GetRowCount()) return TRUE;
  // The current cell is not blank while its open edit holds a text.
  const CCell* pTyping = m_editMgr.IsEditVisible() && !m_editMgr.IsEmpty()
                             ? GetCell(m_selPos.m_nCol, m_selPos.m_nRow)
                             : nullptr;
  // The first non-blank cell ends the walk; a band with no passing cell counts as blank.
  return ForBandCells(
      nFirst, [&](CCell* pCell) { return pCell != pTyping && IsCellBlank(pCell) != FALSE; });
}

// Hidden cells are visited too, and a merge block is seen once, at its origin. The result is false
// only when fn stopped the walk.
bool CZELEditTableCtrl::ForBandCells(int nFirstRow, const std::function<bool(CCell*)>& fn) const {
  const int R = GetRowsPerRecord();
  for (int r = nFirstRow; r < nFirstRow + R && r < GetRowCount(); ++r) {
    if (!RowPasses(kWalkExcludeHeaders, r)) continue;
    for (int c = 0; c < GetColCount(); ++c) {
      if (!ColumnPasses(kWalkExcludeHeaders, c) ||
          !CellPasses(kWalkExcludeHeaders | kWalkSkipMergeCovered, c, r))
        continue;
      if (!fn(GetCell(c, r))) return false;
    }
  }
  return true;
}

BOOL CZELEditTableCtrl::IsFirstEnterableField(int nCol, int nRow) const {
  constexpr DWORD kEnterable = 0x21EA;
  if (m_nRowsToRecords > 0) {
    // Field numbers are compared, not positions, so the same field matches in whichever record it
    // lies.
    const CCellPosition first = FindFirstCell(kEnterable, 0, 0);
    if (!first.IsValid()) return FALSE;
    return GridToRecord(nCol, nRow).m_nCol == GridToRecord(first.m_nCol, first.m_nRow).m_nCol;
  }
  // The first passing column of the last row that has one.
  for (int r = GetRowCount() - 1; r >= 1; --r) {
    if (!RowPasses(kEnterable, r)) continue;
    for (int c = 1; c < GetColCount(); ++c)
      if (ColumnPasses(kEnterable, c) && CellPasses(kEnterable, c, r)) return c == nCol;
  }
  return FALSE;
}
