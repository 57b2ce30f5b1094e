// The ReportTable's methods and its record and row properties: inserting,
// deleting, finding, moving, checking and selecting; row texts, record
// colours and lists, single items by "C;R".
#include "controls/reporttable/XTPReportColumnEx.h"
#include "controls/reporttable/ZELReportRecord.h"
#include "controls/reporttable/ZELReportRecordItem.h"
#include "controls/reporttable/ZELReportTableCtrl.h"
#include "controls/reporttable/ZELReportTypes.h"
#include "core/helpers/Prefetch.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"
#include "controls/reporttable/ZELReportTableNames.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportHyperlink.h"
#include "xtp/report/XTPReportNavigator.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSelectedRows.h"

using namespace zel::reporttable;

namespace {

// Releases the records of a batch that did not reach the collection.
struct RecordBatch {
  // Owns the records only until InsertAt has taken them; InsertRecords then empties the array, so
  // the destructor finds nothing to release. If an exception leaves the function earlier, the
  // records built so far are released here.
  CArray<CXTPReportRecord*, CXTPReportRecord*> records;
  ~RecordBatch() {
    for (INT_PTR i = 0; i < records.GetSize(); i++)
      if (records[i]) records[i]->InternalRelease();
  }
};

// The steps from a row to the text of one of its cells.
constexpr int kFindSteps = 6;

// Starts loading step nStep of row iRow's way to item nIndex's text: 0 the
// row, 1 its record, then the record's own steps. Changes nothing.
void PrefetchCell(CXTPReportRows* pRows, int iRow, int nIndex, int nStep) {
  // Each step follows pointers that the step before it has asked for: step 1 reads the row to
  // reach its record, and steps 2 to 5 become steps 0 to 3 of PrefetchItemValue. A group row goes
  // no further than step 0, because FindString does not compare it.
  CXTPReportRow* pRow = pRows->GetAt(iRow);
  if (nStep == 0 || pRow == nullptr) {
    zel::Prefetch(pRow);
    return;
  }
  if (pRow->IsGroupRow()) return;
  CXTPReportRecord* pRecord = pRow->GetRecord();
  if (nStep == 1) {
    // Its class pointer and its item list, near its start, may straddle
    // two lines.
    zel::Prefetch(pRecord);
    zel::Prefetch(pRecord ? reinterpret_cast<const BYTE*>(pRecord) + 64 : nullptr);
    return;
  }
  if (auto* pZelRecord = CZELReportRecord::From(pRecord))
    pZelRecord->PrefetchItemValue(nIndex, nStep - 2);
}
}  // namespace

// --- Records ---

void CZELReportTableCtrl::ClearData() {
  // The order matters. Editing ends while its item still exists, and the selection and rows go
  // before the records they refer to. The two hot pointers are reset because they would otherwise
  // point to rows already cleared. Nothing is repopulated or marked modified here; that is left to
  // the caller.
  m_wndReport.EditItem(nullptr);
  m_wndReport.GetSelectedRows()->Clear();
  m_wndReport.GetRows()->Clear();
  m_wndReport.m_pHotRow = nullptr;
  m_wndReport.m_pHotExpandButtonRow = nullptr;
  m_wndReport.GetRecords()->RemoveAll();
  m_selectedRowsInOrder.RemoveAll();
}

void CZELReportTableCtrl::AddColumnItem(CZELReportRecord* pRecord, int p, LPCTSTR lpszField,
                                        WCHAR chSubDelim) {
  // p is an item index, which stays with a column when it is moved, and not its position on
  // screen. Without a column for p no item is added.
  auto* pColumn = dynamic_cast<CXTPReportColumnEx*>(m_wndReport.GetColumns()->Find(p));
  if (pColumn == nullptr) return;
  // Columns beyond the type list hold text: with three types stored, p = 3 is ROW_ITEM_TYPE_TEXT.
  const int nType = p < m_arrItemTypes.GetSize() ? m_arrItemTypes[p] : ROW_ITEM_TYPE_TEXT;
  pRecord->AddItem(nType, lpszField, chSubDelim, pColumn->m_nDataSource, pColumn->m_strFormat,
                   pColumn->m_bCheckBox, &pColumn->m_fontHeader, pColumn->m_bHyperlink);
}

long CZELReportTableCtrl::InsertRecords(long iStart, LPCTSTR lpszText) {
  if (iStart == 0) return 0;  // no record number 0: nothing is inserted
  CXTPReportRecords* pRecords = m_wndReport.GetRecords();
  const int nBefore = pRecords->GetCount();
  CStringArray parts;
  SplitString(TextOf(lpszText), g_chFM, parts);
  const int nColumns = m_wndReport.GetColumns()->GetCount();
  RecordBatch batch;
  // Sets the growth step to the number of parts, so the first Add allocates room for the whole
  // batch.
  batch.records.SetSize(0, parts.GetSize());
  CStringArray fields;
  for (INT_PTR r = 0; r < parts.GetSize(); r++) {
    auto* pRecord = new CZELReportRecord();
    batch.records.Add(pRecord);
    SplitString(parts[r], g_chVM, fields);
    // Runs over the columns and not over the fields, so that a new record covers every column.
    // With three columns, a row of two fields gets its third item from an empty text, and a row of
    // five loses the last two.
    for (int p = 0; p < nColumns; p++)
      AddColumnItem(pRecord, p, p < fields.GetSize() ? static_cast<LPCWSTR>(fields[p]) : L"", g_chSVM);
  }
  // Beyond the records (or appending): at the end, so no slot stays empty.
  const bool bAppend = iStart < 0 || iStart - 1 > nBefore;
  // With 3 records present, iStart 2 inserts at index 1 and iStart 4 at index 3, the end. iStart 9
  // would leave a gap and is appended at index 3 instead; a negative iStart also appends.
  pRecords->InsertAt(bAppend ? nBefore : static_cast<int>(iStart - 1), batch.records);
  batch.records.RemoveAll();  // the collection holds them now
  PopulateIfAuto();
  // With 3 records before the call, a negative iStart returns 3, the old count, while iStart 9
  // returns 4, the number the first new record received. An iStart within range is returned
  // unchanged.
  if (iStart < 0) return nBefore;
  return bAppend ? nBefore + 1 : iStart;
}

// InsertRecords leaves the modified flag to its callers, since SetRecordList uses it too. The flag
// is set here even when iStart is 0 and nothing was inserted.
long CZELReportTableCtrl::INSERT(long iStart, LPCTSTR lpszNewValue) {
  const long nResult = InsertRecords(iStart, lpszNewValue);
  SetModifiedFlag();
  return nResult;
}

void CZELReportTableCtrl::Delete(long iRow) {
  CXTPReportRow* pRow = GetRowAt(iRow);
  // A group row has no record of its own to delete, so its number is ignored, as is one out of
  // range.
  CXTPReportRecord* pRecord = pRow && !pRow->IsGroupRow() ? pRow->GetRecord() : nullptr;
  if (pRecord == nullptr) return;
  // Ends any cell edit first, as the item being edited may belong to the record about to go.
  m_wndReport.EditItem(nullptr);
  m_wndReport.RemoveRecord(pRecord, TRUE, TRUE);
  PopulateIfAuto();
  SetModifiedFlag();
}

long CZELReportTableCtrl::FindString(LPCTSTR lpszString, long nColumn) {
  // An empty search text would match the first data row, because zero characters always compare
  // equal; it counts as not found instead.
  if (lpszString == nullptr || lpszString[0] == 0 || nColumn < 1 || nColumn > GetColumnCount())
    return 0;
  const size_t n = wcslen(lpszString);
  CXTPReportRows* pRows = m_wndReport.GetRows();
  CString strScratch;
  const int nIndex = static_cast<int>(nColumn - 1);
  const int nCount = pRows ? pRows->GetCount() : 0;
  // Row index 10, for example, gets step 0 while row 4 is compared, step 1 during row 5, and so on
  // to step 5 during row 9, so its text should be loaded when its turn comes. The prefetching
  // affects speed only, never the result.
  for (int i = 0; i < nCount; i++) {
    // A large table is far larger than the cache and each cell is six
    // dependent loads away: the rows ahead are loaded one step further
    // each, so that their loads overlap this row's comparison.
    for (int k = 1; k <= kFindSteps && i + k < nCount; k++)
      PrefetchCell(pRows, i + k, nIndex, kFindSteps - k);
    CXTPReportRow* pRow = pRows->GetAt(i);
    // Group rows are skipped but still counted: if index 0 is a group row and index 1 matches, the
    // result is 2. The comparison ignores case and covers the first n characters, so "ab" finds
    // "Abc".
    if (pRow == nullptr || pRow->IsGroupRow()) continue;
    auto* pRecord = CZELReportRecord::From(pRow->GetRecord());
    if (pRecord == nullptr) continue;
    // Read in place: a copy would write to every row's text.
    if (_wcsnicmp(pRecord->PeekItemValue(nIndex, strScratch), lpszString, n) == 0) return i + 1;
  }
  return 0;
}

long CZELReportTableCtrl::RecordToRow(long nIndex) {
  CXTPReportRecords* pRecords = m_wndReport.GetRecords();
  if (pRecords == nullptr || nIndex < 1 || nIndex > pRecords->GetCount()) return 0;
  CXTPReportRecord* pRecord = pRecords->GetAt(static_cast<int>(nIndex - 1));
  CXTPReportRows* pRows = m_wndReport.GetRows();
  // A record may have no row, for instance when it was inserted with AutoPopulate off and the rows
  // have not been rebuilt; the result is then 0.
  CXTPReportRow* pRow = pRecord && pRows ? pRows->Find(pRecord) : nullptr;
  return pRow ? pRow->GetIndex() + 1 : 0;
}

long CZELReportTableCtrl::RowToRecord(long nIndex) {
  CXTPReportRow* pRow = GetRowAt(nIndex);
  // Row and record numbers differ once rows are sorted or grouped, so the number comes from the
  // record itself. Group rows and numbers out of range give 0.
  CXTPReportRecord* pRecord = pRow && !pRow->IsGroupRow() ? pRow->GetRecord() : nullptr;
  return pRecord ? pRecord->GetIndex() + 1 : 0;
}

// --- Columns ---

void CZELReportTableCtrl::MoveColumn(long iCol, long iInsertAt) {
  CXTPReportColumnEx* pColumn = GetColumnEx(iCol);
  if (pColumn == nullptr || iInsertAt < 1) return;
  // iCol selects the column by item index, while the move works with positions, hence GetIndex for
  // where the column stands now. iInsertAt is a 1-based position: 1 moves the column to the front.
  m_wndReport.GetColumns()->ChangeColumnOrder(static_cast<int>(iInsertAt - 1), pColumn->GetIndex());
  PopulateIfAuto();
  SetModifiedFlag();
}

void CZELReportTableCtrl::CheckColumn(long nColumn, BOOL bCheck) {
  if (nColumn < 1 || nColumn > GetColumnCount()) return;
  CXTPReportRows* pRows = m_wndReport.GetRows();
  // Goes through the rows and not the records, so a record that has no row at the moment keeps its
  // check state.
  for (int i = 0; pRows && i < pRows->GetCount(); i++) {
    CXTPReportRow* pRow = pRows->GetAt(i);
    CXTPReportRecord* pRecord = pRow && !pRow->IsGroupRow() ? pRow->GetRecord() : nullptr;
    // SetRowData can leave a record with fewer items than there are columns. With 2 items and
    // nColumn 3, 2 <= 2 skips the record.
    if (pRecord == nullptr || pRecord->GetItemCount() <= nColumn - 1) continue;
    if (CXTPReportRecordItem* pItem = pRecord->GetItem(static_cast<int>(nColumn - 1)))
      pItem->SetChecked(bCheck);
  }
  RedrawReport();
  SetModifiedFlag();
}

void CZELReportTableCtrl::CheckAll(long nColumn) { CheckColumn(nColumn, TRUE); }
void CZELReportTableCtrl::UncheckAll(long nColumn) { CheckColumn(nColumn, FALSE); }

// --- Rows and the selection ---

void CZELReportTableCtrl::CollapseAll() {
  m_wndReport.CollapseAllGroups();
  RedrawReport();
}

void CZELReportTableCtrl::ExpandAll() { m_wndReport.ExpandAllGroups(); }

void CZELReportTableCtrl::MoveTo(LPCTSTR lpszLocation, long nSelectBlock, long nIgnoreSelection,
                                 long nIndex) {
  CXTPReportNavigator* pNav = m_wndReport.GetNavigator();
  if (pNav == nullptr || lpszLocation == nullptr) return;
  BOOL bShift = nSelectBlock != 0, bControl = nIgnoreSelection != 0;
  // With single selection there is no block to extend and no selection to keep, so both flags are
  // dropped.
  if (!m_wndReport.IsMultipleSelection()) bShift = bControl = FALSE;
  // Where plain clicks toggle rows, a move always acts as if Control were held. This cannot undo
  // the line above, as IsMultiSelectByClicks is true only with multiple selection.
  if (IsMultiSelectByClicks()) bControl = TRUE;
  // Compares only as many characters as the prefix has, ignoring case, so "d", "Down" and "DOWN"
  // all move down. "L" alone matches neither "Le" nor "La", and a word that matches no prefix does
  // nothing.
  auto starts = [lpszLocation](LPCWSTR lpszPrefix) {
    return _wcsnicmp(lpszLocation, lpszPrefix, wcslen(lpszPrefix)) == 0;
  };
  if (starts(L"U"))
    pNav->MoveUp(bShift, bControl);
  else if (starts(L"D"))
    pNav->MoveDown(bShift, bControl);
  else if (starts(L"F"))
    pNav->MoveFirstRow(bShift, bControl);
  else if (starts(L"Le"))
    pNav->MoveLeftRight(TRUE, bShift, bControl);
  else if (starts(L"Ri"))
    pNav->MoveLeftRight(FALSE, bShift, bControl);
  else if (starts(L"La"))
    pNav->MoveLastRow(bShift, bControl);
  else if (starts(L"Ro")) {
    // nIndex is a 1-based row number and is used by this move alone; GetRowAt rejects a number out
    // of range before the navigator sees it.
    if (GetRowAt(nIndex)) pNav->MoveToRow(static_cast<int>(nIndex - 1), bShift, bControl);
  } else if (starts(L"PageU"))
    pNav->MovePageUp(bShift, bControl);
  else if (starts(L"PageD"))
    pNav->MovePageDown(bShift, bControl);
}

void CZELReportTableCtrl::SelectAll() {
  CXTPReportSelectedRows* pSelected = m_wndReport.GetSelectedRows();
  pSelected->Clear();
  CXTPReportRows* pRows = m_wndReport.GetRows();
  // Both ends of the block are included, so 5 rows are selected as 0 to 4. Without the count test
  // an empty table would ask for a block ending at -1.
  if (pRows && pRows->GetCount() > 0) pSelected->AddBlock(0, pRows->GetCount() - 1);
  RedrawReport();
}

void CZELReportTableCtrl::UnselectAll() {
  m_wndReport.GetSelectedRows()->Clear();
  RedrawReport();
}

// --- Row and record properties ---

long CZELReportTableCtrl::GetRowCount() {
  // Counts displayed rows including group rows, so the result can differ from the number of
  // records.
  CXTPReportRows* pRows = m_wndReport.GetRows();
  return pRows ? pRows->GetCount() : 0;
}

BSTR CZELReportTableCtrl::GetRowData(long iRow) {
  CXTPReportRow* pRow = GetRowAt(iRow);
  // Group rows, rows out of range and records of another class all yield an empty text.
  auto* pRecord = pRow && !pRow->IsGroupRow() ? CZELReportRecord::From(pRow->GetRecord()) : nullptr;
  return Alloc(pRecord ? pRecord->GetText(g_chFM, m_wndReport.GetColumns(), m_wndReport.m_nPreviewIndex)
                       : CString());
}
void CZELReportTableCtrl::SetRowData(long iRow, LPCTSTR lpszValue) {
  CXTPReportRow* pRow = GetRowAt(iRow);
  auto* pRecord = pRow && !pRow->IsGroupRow() ? CZELReportRecord::From(pRow->GetRecord()) : nullptr;
  if (pRecord == nullptr) return;
  // RemoveAll below discards the record's items, so an edit in one of them has to end first.
  m_wndReport.EditItem(nullptr);
  pRecord->RemoveAll();
  CStringArray fields;
  SplitString(TextOf(lpszValue), g_chFM, fields);
  const int nColumns = m_wndReport.GetColumns()->GetCount();
  // Fields sit one delimiter level higher than in InsertRecords, g_chFM instead of g_chVM, because
  // the text describes a single row; the delimiter inside a field moves up likewise. Unlike there,
  // missing fields create no items: two fields in a table of three columns leave a record of two
  // items.
  for (int i = 0; i < fields.GetSize() && i < nColumns; i++)
    AddColumnItem(pRecord, i, fields[i], g_chVM);
  PopulateIfAuto();
  SetModifiedFlag();
}

namespace {
// The nearest group row at or above the row; the first row without one.
CXTPReportRow* GroupRowFor(CXTPReportRows* pRows, int nIndex) {
  // If indexes 0 and 3 are group rows, index 2 leads to 0 and index 4 to 3. In an ungrouped table
  // the search runs out and row 0 answers. The row at nIndex must exist, which both callers check
  // with GetRowAt.
  for (int i = nIndex; i >= 0; i--) {
    CXTPReportRow* pRow = pRows->GetAt(i);
    if (pRow && pRow->IsGroupRow()) return pRow;
  }
  return pRows->GetAt(0);
}
}  // namespace

long CZELReportTableCtrl::GetRowExpanded(long iRow) {
  // A data row answers for the group it stands in, so any row number inside a group can be used.
  if (GetRowAt(iRow) == nullptr) return 0;
  CXTPReportRow* pRow = GroupRowFor(m_wndReport.GetRows(), static_cast<int>(iRow - 1));
  return pRow && pRow->IsExpanded() ? 1 : 0;
}
void CZELReportTableCtrl::SetRowExpanded(long iRow, long nValue) {
  if (GetRowAt(iRow) == nullptr) return;
  if (CXTPReportRow* pRow = GroupRowFor(m_wndReport.GetRows(), static_cast<int>(iRow - 1)))
    pRow->SetExpanded(nValue != 0);
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetFixedRowHeight() {
  return m_wndReport.m_bFixedRowHeightOn ? m_wndReport.m_nFixedRowHeight : 0;
}
void CZELReportTableCtrl::SetFixedRowHeight(long nValue) {
  // Zero or a negative height switches the fixed height off, and GetFixedRowHeight then reports 0.
  // The rows are repopulated afterwards so that they take up the new height.
  m_wndReport.m_bFixedRowHeightOn = nValue > 0;
  m_wndReport.m_nFixedRowHeight = nValue > 0 ? static_cast<int>(nValue) : 0;
  PopulateIfAuto();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetRecordColors() {
  CZELStringBuffer out;
  CXTPReportRecords* pRecords = m_wndReport.GetRecords();
  for (int i = 0; pRecords && i < pRecords->GetCount(); i++) {
    // The separator is written before the class test, so a record that cannot supply colours still
    // takes an empty place and later entries keep matching their record numbers.
    if (i > 0) out.WriteWChar(g_chFM);
    auto* pRecord = CZELReportRecord::From(pRecords->GetAt(i));
    if (pRecord == nullptr) continue;
    out.WriteString(pRecord->m_clrFore.GetText());
    out.WriteWChar(g_chVM);
    out.WriteString(pRecord->m_clrBack.GetText());
  }
  return out.AllocSysString();
}
void CZELReportTableCtrl::SetRecordColors(LPCTSTR lpszValue) {
  CStringArray parts;
  SplitString(TextOf(lpszValue), g_chFM, parts);
  CXTPReportRecords* pRecords = m_wndReport.GetRecords();
  // Colours are assigned by record position. Surplus entries are ignored, and records beyond the
  // last entry keep their colours.
  for (int i = 0; i < parts.GetSize() && i < pRecords->GetCount(); i++) {
    auto* pRecord = CZELReportRecord::From(pRecords->GetAt(i));
    if (pRecord == nullptr) continue;
    CStringArgs fields(parts[i], g_chVM);
    // An empty field means no change, so the text colour or the background can be set without
    // touching the other.
    if (!fields.GetAt(0).IsEmpty()) pRecord->m_clrFore.Parse(fields.GetAt(0));
    if (!fields.GetAt(1).IsEmpty()) pRecord->m_clrBack.Parse(fields.GetAt(1));
  }
  // Colours affect only the painting, so a redraw is enough and the rows are not rebuilt. With
  // AutoPopulate off even the redraw is left out.
  if (m_bAutoPopulate) RedrawReport();
  SetModifiedFlag();
}

namespace {
BSTR WriteRecords(CXTPReportControlEx& report, BOOL bFormatted) {
  CZELStringBuffer out(4096);
  CXTPReportRecords* pRecords = report.GetRecords();
  // The columns' data sources are collected once before the loop, as they are the same for every
  // record.
  const std::vector<int> sources = CZELReportRecord::GetDataSources(report.GetColumns());
  for (int i = 0; pRecords && i < pRecords->GetCount(); i++) {
    if (i > 0) out.WriteWChar(g_chFM);
    if (auto* pRecord = CZELReportRecord::From(pRecords->GetAt(i)))
      pRecord->Write(out, g_chVM, sources, bFormatted, report.m_nPreviewIndex);
  }
  return out.AllocSysString();
}
}  // namespace

BSTR CZELReportTableCtrl::GetRecordList() { return WriteRecords(m_wndReport, FALSE); }
BSTR CZELReportTableCtrl::GetRecordListFormatted() { return WriteRecords(m_wndReport, TRUE); }
void CZELReportTableCtrl::SetRecordList(LPCTSTR lpszValue) {
  // The table must be empty before the append, so that the new records start at index 0. The text
  // uses the delimiters WriteRecords produces, g_chFM between records and g_chVM between fields.
  ClearData();
  InsertRecords(-1, lpszValue);
  SetModifiedFlag();
}

// --- Items by "C;R" ---

long CZELReportTableCtrl::GetItemCheckBox(LPCTSTR lpszIndex) {
  CXTPReportRecordItem* pItem = ParseItemIndex(lpszIndex);
  return pItem && pItem->GetHasCheckbox() ? 1 : 0;
}
void CZELReportTableCtrl::SetItemCheckBox(LPCTSTR lpszIndex, long nValue) {
  CXTPReportRecordItem* pItem = ParseItemIndex(lpszIndex);
  if (pItem == nullptr) return;
  // The second argument is the tri-state switch: the box has only a checked and an unchecked
  // state.
  pItem->HasCheckbox(nValue != 0, FALSE);
  RedrawReport();
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetItemChecked(LPCTSTR lpszIndex) {
  CXTPReportRecordItem* pItem = ParseItemIndex(lpszIndex);
  return pItem && pItem->IsChecked() ? 1 : 0;
}
void CZELReportTableCtrl::SetItemChecked(LPCTSTR lpszIndex, long nValue) {
  CXTPReportRecordItem* pItem = ParseItemIndex(lpszIndex);
  if (pItem == nullptr) return;
  pItem->SetChecked(nValue != 0);
  RedrawReport();
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetItemHyperlink(LPCTSTR lpszIndex) {
  CXTPReportRecordItem* pItem = ParseItemIndex(lpszIndex);
  return pItem && pItem->GetHyperlinksCount() > 0 ? 1 : 0;
}
void CZELReportTableCtrl::SetItemHyperlink(LPCTSTR lpszIndex, long nValue) {
  auto* pItem = dynamic_cast<CZELReportRecordItem*>(ParseItemIndex(lpszIndex));
  if (pItem == nullptr) return;
  // The link count decides whether anything has to be done, so setting 1 twice does not add a
  // second link. The new link is handed over to the item.
  if (nValue != 0 && pItem->GetHyperlinksCount() == 0)
    pItem->AddHyperlink(new CXTPReportHyperlink(0, 0));
  else if (nValue == 0 && pItem->GetHyperlinksCount() > 0)
    pItem->GetHyperlinks()->RemoveAll();
  pItem->UpdateHyperlink();
  RedrawReport();
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetItemImage(LPCTSTR lpszIndex) {
  CXTPReportRecordItem* pItem = ParseItemIndex(lpszIndex);
  // Image numbers are 1-based and icon indexes 0-based: icon index 2 is reported as 3, and -1, no
  // icon, as 0.
  return pItem ? pItem->GetIconIndex() + 1 : 0;
}
void CZELReportTableCtrl::SetItemImage(LPCTSTR lpszIndex, long nValue) {
  CXTPReportRecordItem* pItem = ParseItemIndex(lpszIndex);
  if (pItem == nullptr) return;
  // Any other negative index would make the row keep room for an icon it
  // cannot draw: all of them mean no image.
  pItem->SetIconIndex(nValue <= 0 ? -1 : static_cast<int>(nValue - 1));
  RedrawReport();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetItemText(LPCTSTR lpszIndex) {
  auto* pItem = dynamic_cast<CZELReportRecordItem*>(ParseItemIndex(lpszIndex));
  return Alloc(pItem ? pItem->GetValue() : CString());
}
void CZELReportTableCtrl::SetItemText(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  auto* pItem = dynamic_cast<CZELReportRecordItem*>(ParseItemIndex(lpszIndex));
  if (pItem == nullptr) return;
  // Always sets the item as text, whatever data source its column has; SetItemValue is the
  // counterpart that follows the column. As in the other item setters, the report is redrawn but
  // the rows are not rebuilt, so a changed text does not move its row.
  pItem->SetText(TextOf(lpszValue), g_chFM, ZEL_DATA_SOURCE_TEXT);
  RedrawReport();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetItemValue(LPCTSTR lpszIndex) {
  CXTPReportColumnEx* pColumn = nullptr;
  auto* pItem = dynamic_cast<CZELReportRecordItem*>(ParseItemIndex(lpszIndex, &pColumn));
  // The column's data source determines which form of the item is returned, so without a column
  // the result is empty even if the item exists.
  if (pItem == nullptr || pColumn == nullptr) return Alloc(CString());
  return Alloc(pItem->GetText(g_chFM, pColumn->m_nDataSource, FALSE));
}
void CZELReportTableCtrl::SetItemValue(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  CXTPReportColumnEx* pColumn = nullptr;
  auto* pItem = dynamic_cast<CZELReportRecordItem*>(ParseItemIndex(lpszIndex, &pColumn));
  if (pItem == nullptr) return;
  // Unlike the getter, this still works without a column and then treats the value as text.
  pItem->SetText(TextOf(lpszValue), g_chFM, pColumn ? pColumn->m_nDataSource : ZEL_DATA_SOURCE_TEXT);
  RedrawReport();
  SetModifiedFlag();
}
