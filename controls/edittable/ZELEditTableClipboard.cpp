// One cell's text to and from the clipboard, cutting it, and the single
// undo step: a cell's text, or a record deleted or put back. While an edit
// window is open every operation is its window's own.
#include "controls/edittable/ZELEditTableCtrl.h"
#include "core/graphics/ColorUtils.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

// Both the start cell and each step of a record's refill use these flags, so header cells and
// cells hidden under a merge take no value. Values are matched to cells by count alone, so a
// changed flag would shift each later value into the wrong cell.
constexpr DWORD kRecordWalk = kWalkExcludeHeaders | kWalkContinue | kWalkSkipMergeCovered;

}  // namespace

// --- The methods ---

BOOL CZELEditTableCtrl::GetClipboardCell(LPCTSTR lpszCell, CCellPosition& pos) const {
  // A null reference reads as an empty one. The first part is a column and the second a record,
  // and only when both are empty is the current cell meant.
  CStringArgs parts(lpszCell ? lpszCell : L"", g_chFM);
  parts.Trim();
  if (parts.GetAt(0).IsEmpty() && parts.GetAt(1).IsEmpty()) {
    // The current cell, shown or not.
    pos = m_selPos;
    return pos.m_nCol >= 0 && pos.m_nRow >= 0;
  }
  // The record number is turned into a grid row first, since the tests below work on grid
  // positions. A reference to a hidden or header cell gives FALSE, and the callers then do
  // nothing.
  pos = RecordToGrid(ArgToInt(parts.GetAt(0)), ArgToInt(parts.GetAt(1)));
  return pos.IsValid() && IsCellShown(pos.m_nCol, pos.m_nRow) &&
         !IsHeaderCell(pos.m_nCol, pos.m_nRow);
}

void CZELEditTableCtrl::Copy(LPCTSTR lpszCell) {
  CCellPosition pos;
  if (GetClipboardCell(lpszCell, pos)) CopyCell(pos.m_nCol, pos.m_nRow);
}

void CZELEditTableCtrl::Cut(LPCTSTR lpszCell) {
  CCellPosition pos;
  if (GetClipboardCell(lpszCell, pos)) CutCell(pos);
}

void CZELEditTableCtrl::Paste(LPCTSTR lpszCell) {
  CCellPosition pos;
  if (GetClipboardCell(lpszCell, pos)) PasteCell(pos);
}

void CZELEditTableCtrl::Undo() { UndoLastChange(); }

// --- The operations ---

void CZELEditTableCtrl::CopyCell(int nCol, int nRow) {
  // The position passed in is ignored while an edit window is open.
  if (m_editMgr.IsEditVisible()) {
    m_editMgr.Copy();
    return;
  }
  if (nCol < 0 || nRow < 0) return;
  CCell* pCell = GetCell(nCol, nRow);
  if (IsCellLocked(pCell)) return;
  const CString strText = GetCellText(pCell, FALSE, TRUE, FALSE);
  if (::OpenClipboard(GetSafeHwnd())) SetClipboardText(strText);  // closes it
}

// The order matters: the text reaches the clipboard first, then come the protection test, the
// validation and the before event, and only then is the cell emptied. A cut stopped at any of
// those later steps has therefore still copied the text.
void CZELEditTableCtrl::CutCell(CCellPosition pos) {
  if (m_editMgr.IsEditVisible()) {
    m_editMgr.Cut();
    return;
  }
  // Outside any event a cancel value is a leftover from earlier and would stop this cut at the
  // first test below. Inside a handler it is left as it is.
  if (m_eventDepth == 0 && m_nCancel != 0) m_nCancel = 0;
  CCell* pCell = pos.IsValid() ? GetCell(pos.m_nCol, pos.m_nRow) : nullptr;
  if (IsCellLocked(pCell)) return;
  const CString strOld = GetCellText(pCell, FALSE, TRUE, FALSE);
  if (::OpenClipboard(GetSafeHwnd())) SetClipboardText(strOld);
  CAppearance* pApp = GetAppearance(pCell);
  // A protected cell keeps its text, so a cut there acts as a copy.
  if (pApp->m_dwFlags & kAppProtectMask) return;

  // Two forms of the text travel on from here: GetComboValue may alter strRemoved, which goes to
  // the validation and the undo step, while the events report strOld.
  CString strRemoved = strOld;
  GetComboValue(pCell, strRemoved);
  // Copies: an event handler may change the cell's appearance.
  const CString strCell = FormatCellReference(pos);
  const CString strPattern = pApp->m_strPattern;
  const CString strMessage = pApp->m_strMessage;
  const CString strConversion = pApp->m_strConversion;
  ValidateUpdate(strCell, strRemoved, CString(), strPattern, strMessage, pApp->m_dwFlags,
                 AfxGetAppName(), MB_OK);
  if (m_nCancel != 0) return;
  if (m_eventDepth > 0) m_nCancel = 0;
  FireBeforeUpdate(strCell, CString(), strPattern, strMessage, strOld);
  if (m_nCancel != 0) return;
  // A handler may have changed the grid under the position.
  pCell = GetCell(pos.m_nCol, pos.m_nRow);
  if (!pCell) return;
  // The step is recorded only after the last cancel test, so a refused cut leaves the previous
  // undo step in place. Kind 0 means a cell's text, 1 a deleted record to put back, and 2 a record
  // put back that can be deleted again.
  m_undoPos = pos;
  m_undoText = strRemoved;
  m_undoKind = 0;
  SetCellText(pCell, CString(), FALSE, TRUE, FALSE);
  InvalidateCell(pos.m_nCol, pos.m_nRow, FALSE);
  FireAfterUpdate(strCell, CString(), strConversion, strOld);
}

void CZELEditTableCtrl::PasteCell(CCellPosition pos) {
  if (m_editMgr.IsEditVisible()) {
    m_editMgr.Paste();
    return;
  }
  if (m_eventDepth == 0 && m_nCancel != 0) m_nCancel = 0;
  CCell* pCell = pos.IsValid() ? GetCell(pos.m_nCol, pos.m_nRow) : nullptr;
  if (!pCell) return;
  CAppearance* pApp = GetAppearance(pCell);
  // Protected cells and hyperlink cells are turned away before the clipboard is opened.
  if ((pApp->m_dwFlags & kAppProtectMask) || GetCellType(pCell)->m_nType == kCellHyperlink) return;

  const CString strOld = GetCellText(pCell, FALSE, TRUE, FALSE);
  CString strPasted;
  // If the clipboard can't be opened or gives no text, strPasted is empty and the paste goes on
  // with that empty value.
  if (::OpenClipboard(GetSafeHwnd()) && !GetClipboardText(strPasted)) strPasted.Empty();
  GetComboValue(pCell, strPasted);
  const CString strCell = FormatCellReference(pos);
  const CString strPattern = pApp->m_strPattern;
  const CString strMessage = pApp->m_strMessage;
  const CString strConversion = pApp->m_strConversion;
  ValidateUpdate(strCell, strPasted, strPasted, strPattern, strMessage, pApp->m_dwFlags,
                 AfxGetAppName(), MB_OK);
  if (m_nCancel != 0) return;
  if (m_eventDepth > 0) m_nCancel = 0;
  FireBeforeUpdate(strCell, strPasted, strPattern, strMessage, strOld);
  if (m_nCancel != 0) return;
  pCell = GetCell(pos.m_nCol, pos.m_nRow);
  if (!pCell) return;
  m_undoPos = pos;
  // Read again rather than taken from strOld, because a handler may have changed the text since.
  // Undo then brings back what the paste really replaced.
  m_undoText = GetCellText(pCell, FALSE, TRUE, FALSE);
  m_undoKind = 0;
  SetCellText(pCell, strPasted, TRUE, TRUE, TRUE);
  InvalidateCell(pos.m_nCol, pos.m_nRow, FALSE);
  FireAfterUpdate(strCell, strPasted, strConversion, strOld);
}

void CZELEditTableCtrl::UndoLastChange() {
  if (m_editMgr.IsEditVisible()) {
    m_editMgr.Undo();
    return;
  }
  // A negative position means that no step is recorded.
  if (m_undoPos.m_nCol < 0 || m_undoPos.m_nRow < 0) return;
  // One record can span several grid rows, so a whole record is removed or inserted as R rows at
  // once.
  const int R = GetRowsPerRecord();
  const BOOL bMergeRepair = m_nRowsToRecords == 0;

  // The row operations forget a step at their rows; this one is kept.
  const CCellPosition slot = m_undoPos;
  // Kinds 1 and 2 turn into each other, so repeated calls delete the record, put it back and
  // delete it again at the same slot.
  if (m_undoKind == 2) {
    DeleteRows(slot.m_nRow, R, bMergeRepair, TRUE);
    m_undoPos = slot;
    m_undoKind = 1;
    return;
  }
  if (m_undoKind == 1) {
    const int nAt = InsertRows(slot.m_nRow, R, m_nRowsToRecords, bMergeRepair, FALSE,
                               slot.m_nRow != m_selPos.m_nRow);
    // Restored before the failure test, so that when no rows could be inserted the step stays at
    // kind 1 with its slot and can be tried again.
    m_undoPos = slot;
    if (nAt < 0) return;
    // A slot beyond the last row puts the record back at the end.
    m_undoPos.m_nRow = nAt;
    CStringArgs values(m_undoText, g_chVM);
    CCellPosition at = FindFirstCell(kRecordWalk, m_undoPos.m_nCol, nAt);
    // The loop ends with whichever runs out first, cells or values. With three values, the first
    // three cells of the walk are filled and later ones stay as InsertRows left them.
    for (int i = 0; at.IsValid() && i < values.GetCount(); ++i) {
      // The walk answers the cell it steps from.
      CCell* pCell = NextCell(kRecordWalk, at);
      SetCellText(pCell, values.GetAt(i), FALSE, TRUE, FALSE);
    }
    m_undoKind = 2;
    if (m_bRedraw && m_hWnd) InvalidateControl(nullptr, TRUE);
    return;
  }

  if (m_eventDepth == 0 && m_nCancel != 0) m_nCancel = 0;
  const CCellPosition pos = m_undoPos;
  CCell* pCell = GetCell(pos.m_nCol, pos.m_nRow);
  if (!pCell) return;
  // Kept for the events as the old value, since the cell is overwritten before the after event
  // fires.
  const CString strCurrent = GetCellText(pCell, FALSE, TRUE, FALSE);
  CString strRestored = m_undoText;
  GetComboValue(pCell, strRestored);
  CAppearance* pApp = GetAppearance(pCell);
  const CString strCell = FormatCellReference(pos);
  const CString strPattern = pApp->m_strPattern;
  const CString strMessage = pApp->m_strMessage;
  const CString strConversion = pApp->m_strConversion;
  ValidateUpdate(strCell, strRestored, strRestored, strPattern, strMessage, pApp->m_dwFlags,
                 AfxGetAppName(), MB_OK);
  if (m_nCancel != 0) return;
  if (m_eventDepth > 0) m_nCancel = 0;
  FireBeforeUpdate(strCell, strRestored, strPattern, strMessage, strCurrent);
  if (m_nCancel != 0) return;
  pCell = GetCell(pos.m_nCol, pos.m_nRow);
  if (!pCell) return;
  // The cell gets the text as it was recorded, while the validation and the events were given
  // strRestored, the form GetComboValue may have altered.
  SetCellText(pCell, m_undoText, FALSE, TRUE, FALSE);
  m_undoText = strRestored;
  // Undoing a change made elsewhere also moves the current cell there. The text is already written
  // by then, so the move arrives at the restored value.
  if (pos != m_selPos)
    SetCurrentCell(pos, TRUE, TRUE, TRUE, TRUE, L"Undo", 0);
  else
    InvalidateCell(pos.m_nCol, pos.m_nRow, FALSE);
  FireAfterUpdate(strCell, strRestored, strConversion, strCurrent);
}
