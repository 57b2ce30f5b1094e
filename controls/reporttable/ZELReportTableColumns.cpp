// The ReportTable's column properties: definitions, alignments, fonts,
// footers and formulas of the report window's columns.
#include <memory>

#include "controls/reporttable/XTPReportColumnEx.h"
#include "controls/reporttable/ZELReportRecord.h"
#include "controls/reporttable/ZELReportRecordItem.h"
#include "controls/reporttable/ZELReportTableCtrl.h"
#include "controls/reporttable/ZELReportTableNames.h"
#include "controls/reporttable/ZELReportTypes.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"
#include "core/values/ZELDataBool.h"
#include "core/values/ZELDataDate.h"
#include "core/values/ZELDataDateTime.h"
#include "core/values/ZELDataNumber.h"
#include "core/values/ZELDataText.h"
#include "core/values/ZELDataTime.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"

using namespace zel::reporttable;

namespace {

// Left and Right swap when the report paints right to left.
int Mirrored(CXTPReportControl& report, int nAlignment) {
  // Works on the bare alignment number, so callers mask off the higher bits first. With the flag
  // set, 0 becomes 2 and 2 becomes 0, while 1 stays; without a paint manager nothing is swapped.
  CXTPReportPaintManager* pPaint = report.GetPaintManager();
  if (pPaint == nullptr || !pPaint->m_bRevertAlignment) return nAlignment;
  if (nAlignment == 0) return 2;
  if (nAlignment == 2) return 0;
  return nAlignment;
}

int ToInt(const CString& s) { return ArgToInt(s); }
}  // namespace

// Column numbers are 1-based here and item indexes 0-based: iCol 3 asks Find for item index 2.
// Find goes by item index, not by place on screen, so a column keeps its number when it is
// dragged. Null comes back for a number out of range or a column of another class, and the
// accessors below test for it.
CXTPReportColumnEx* CZELReportTableCtrl::GetColumnEx(long iCol) const {
  CXTPReportColumns* pColumns = m_wndReport.GetColumns();
  if (pColumns == nullptr || iCol < 1 || iCol > pColumns->GetCount()) return nullptr;
  return dynamic_cast<CXTPReportColumnEx*>(pColumns->Find(static_cast<int>(iCol - 1)));
}

// These properties can be read but not set; a write reports the control's "set not supported"
// error to the container.
void CZELReportTableCtrl::SetReadOnlyColumnText(long, LPCTSTR) { SetNotSupported(); }
void CZELReportTableCtrl::SetReadOnlyColumnFlag(long, long) { SetNotSupported(); }

// --- Alignments ---

BSTR CZELReportTableCtrl::GetColumnAlignment(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  // The low byte of the column's alignment is the text alignment; higher bits belong to the check
  // box, so they are masked off before mirroring and naming.
  return Alloc(p ? AlignmentName(Mirrored(m_wndReport, p->GetAlignment() & 0xFF)) : CString());
}
void CZELReportTableCtrl::SetColumnAlignment(long iCol, LPCTSTR lpszValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  // Replaces the low byte and keeps the rest, so the check box alignment survives: a stored 0x102
  // with a parsed 0 becomes 0x100.
  p->SetAlignment((p->GetAlignment() & ~0xFF) | ParseAlignment(lpszValue));
  RedrawReport();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetColumnCheckBoxAlignment(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  return Alloc(p ? CheckBoxAlignmentName(p->GetAlignment()) : CString());
}
void CZELReportTableCtrl::SetColumnCheckBoxAlignment(long iCol, LPCTSTR lpszValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr || lpszValue == nullptr) return;
  // The counterpart of SetColumnAlignment: clears just the check box bits and leaves the text
  // alignment in place. A null text changes nothing, as the test above returns first.
  p->SetAlignment((p->GetAlignment() & ~ZEL_CHECKBOX_ALIGN_MASK) | ParseCheckBoxAlignment(lpszValue));
  RedrawReport();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetColumnFooterAlignment(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return Alloc(CString());
  // Unset: Left (Right when painting right to left); the paint manager
  // takes no footer alignments from the columns.
  const int n = p->m_nFooterAlignment == -1 ? 0 : p->m_nFooterAlignment & 0xFF;
  return Alloc(AlignmentName(Mirrored(m_wndReport, n)));
}
void CZELReportTableCtrl::SetColumnFooterAlignment(long iCol, LPCTSTR lpszValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  p->SetFooterAlignment(ParseAlignment(lpszValue));
  Relayout();
  RedrawReport();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetColumnHeaderAlignment(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return Alloc(CString());
  // A header alignment of -1 means unset, and the header then follows the column's own text
  // alignment; an unset footer falls back to 0 instead.
  const int n = p->m_nHeaderAlignment == -1 ? p->GetAlignment() & 0xFF : p->m_nHeaderAlignment & 0xFF;
  return Alloc(AlignmentName(Mirrored(m_wndReport, n)));
}
void CZELReportTableCtrl::SetColumnHeaderAlignment(long iCol, LPCTSTR lpszValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  p->SetHeaderAlignment(ParseAlignment(lpszValue));
  RedrawReport();
  SetModifiedFlag();
}

// --- Flags ---


#define ZEL_COLUMN_FLAG(Name, expr, assign, after)                      \
  long CZELReportTableCtrl::Get##Name(long iCol) {                      \
    CXTPReportColumnEx* p = GetColumnEx(iCol);                          \
    return p && (expr) ? 1 : 0;                                          \
  }                                                                     \
  void CZELReportTableCtrl::Set##Name(long iCol, long nValue) {         \
    CXTPReportColumnEx* p = GetColumnEx(iCol);                          \
    if (p == nullptr) return;                                           \
    const BOOL b = nValue != 0;                                         \
    assign;                                                             \
    after;                                                              \
    SetModifiedFlag();                                                  \
  }

// Each entry makes a getter that gives 1 or 0 (0 also for no such column) and a setter that takes
// any nonzero number as true. The expressions are expanded inside those methods, so they must use
// the local names p and b. The last argument runs after the assignment: a redraw, (void)0 for
// none, or for ColumnVisible PopulateIfAuto.
ZEL_COLUMN_FLAG(ColumnAllowDrag, p->m_bAllowDrag, p->m_bAllowDrag = b, (void)0)
ZEL_COLUMN_FLAG(ColumnAutoSize, p->IsAutoSize(), p->SetAutoSize(b), RedrawReport())
ZEL_COLUMN_FLAG(ColumnAutoSortWhenGrouped, p->m_bAutoSortWhenGrouped, p->m_bAutoSortWhenGrouped = b,
                (void)0)
ZEL_COLUMN_FLAG(ColumnFooterDivider, p->m_bDrawFooterDivider, p->m_bDrawFooterDivider = b,
                RedrawReport())
ZEL_COLUMN_FLAG(ColumnGroupable, p->IsGroupable(), p->SetGroupable(b), (void)0)
ZEL_COLUMN_FLAG(ColumnHyperlink, p->m_bHyperlink, p->m_bHyperlink = b != 0, (void)0)
ZEL_COLUMN_FLAG(ColumnResizable, p->IsResizable(), p->EnableResize(b), (void)0)
ZEL_COLUMN_FLAG(ColumnSortable, p->IsSortable(), p->SetSortable(b), (void)0)
ZEL_COLUMN_FLAG(ColumnVisible, p->IsVisible(), p->SetVisible(b), PopulateIfAuto())
#undef ZEL_COLUMN_FLAG

long CZELReportTableCtrl::GetColumnCheckBox(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  return p && p->m_bCheckBox ? 1 : 0;
}
void CZELReportTableCtrl::SetColumnCheckBox(long iCol, long nValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  // The column's flag and the items' flags are separate, so the new state is also handed to the
  // items in the rows below. Group rows are skipped, and a record with no item at this index is
  // passed over. The FALSE asks for a two-state box.
  p->m_bCheckBox = nValue != 0;
  CXTPReportRows* pRows = m_wndReport.GetRows();
  for (int i = 0; pRows && i < pRows->GetCount(); i++) {
    CXTPReportRow* pRow = pRows->GetAt(i);
    CXTPReportRecord* pRecord = pRow && !pRow->IsGroupRow() ? pRow->GetRecord() : nullptr;
    CXTPReportRecordItem* pItem = pRecord ? pRecord->GetItem(static_cast<int>(iCol - 1)) : nullptr;
    if (pItem) pItem->HasCheckbox(p->m_bCheckBox, FALSE);
  }
  RedrawReport();
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetColumnTreeEnabled(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  // The test of p comes first on purpose: a column that was found proves that GetColumns is not
  // null.
  return p && m_wndReport.GetColumns()->GetTreeColumn() == p ? 1 : 0;
}
void CZELReportTableCtrl::SetColumnTreeEnabled(long iCol, long nValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  CXTPReportColumns* pColumns = m_wndReport.GetColumns();
  // The report has one tree column. Turning it on here takes it from any other column; turning it
  // off acts only if this column holds it, so clearing column 2 while column 3 is the tree column
  // leaves column 3 as it is.
  if (nValue != 0)
    pColumns->SetTreeColumn(p);
  else if (pColumns->GetTreeColumn() == p)
    pColumns->SetTreeColumn(nullptr);
  PopulateIfAuto();
  SetModifiedFlag();
}

// --- Counts, order, position, sort ---

long CZELReportTableCtrl::GetColumnCount() {
  // Hidden columns count too, so this is the highest iCol worth asking for; GetColumnVisibleCount
  // leaves them out.
  CXTPReportColumns* pColumns = m_wndReport.GetColumns();
  return pColumns ? pColumns->GetCount() : 0;
}

long CZELReportTableCtrl::GetColumnVisibleCount() {
  CXTPReportColumns* pColumns = m_wndReport.GetColumns();
  return pColumns ? pColumns->GetVisibleColumnsCount() : 0;
}

// Walks the columns by position but writes their 1-based item numbers. With columns placed as 3,
// 1, 2 and column 1 hidden, the list holds 3 and 2.
BSTR CZELReportTableCtrl::GetColumnOrder() {
  CZELStringBuffer out;
  CXTPReportColumns* pColumns = m_wndReport.GetColumns();
  bool bFirst = true;
  for (int i = 0; pColumns && i < pColumns->GetCount(); i++) {
    CXTPReportColumn* pColumn = pColumns->GetAt(i);
    if (pColumn == nullptr || !pColumn->IsVisible()) continue;
    // A flag rather than i > 0 decides on the delimiter, because the first columns may be hidden
    // and skipped.
    if (!bFirst) out.WriteWChar(g_chFM);
    bFirst = false;
    out.WriteInt(pColumn->GetItemIndex() + 1);
  }
  return out.AllocSysString();
}

long CZELReportTableCtrl::GetColumnPosition(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  // The reverse of the column number: where the column stands now, from 1. Column 3 dragged to the
  // front gives 1; 0 means no such column.
  return p ? p->GetIndex() + 1 : 0;
}

BSTR CZELReportTableCtrl::GetColumnSort(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  CXTPReportColumnOrder* pOrder = m_wndReport.GetColumns()->GetSortOrder();
  // The direction says something only for a column in the sort order, so one that is not listed
  // there gives an empty text instead of "A" or "D".
  if (p == nullptr || pOrder == nullptr || pOrder->IndexOf(p) < 0) return Alloc(CString());
  return Alloc(p->IsSortedIncreasing() ? L"A" : L"D");
}

// --- Texts, fonts, formats ---

BSTR CZELReportTableCtrl::GetColumnHeaderText(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  return Alloc(p ? p->GetCaption() : CString());
}
void CZELReportTableCtrl::SetColumnHeaderText(long iCol, LPCTSTR lpszValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  p->SetCaption(TextOf(lpszValue));
  RedrawReport();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetColumnTooltip(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  return Alloc(p ? p->m_strTooltip : CString());
}
void CZELReportTableCtrl::SetColumnTooltip(long iCol, LPCTSTR lpszValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  p->m_strTooltip = TextOf(lpszValue);
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetColumnFont(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  return Alloc(p ? CZELFont::GetString(&p->m_fontItem, g_chSVM) : CString());
}
void CZELReportTableCtrl::SetColumnFont(long iCol, LPCTSTR lpszValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  // Changes the font object in place. CZELReportRecordItem::GetItemMetrics hands out a pointer to
  // this same m_fontItem for items that are not bold, so a redraw is enough to show it.
  p->m_fontItem.FromString(TextOf(lpszValue), g_chSVM);
  RedrawReport();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetColumnHeaderFont(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  return Alloc(p ? CZELFont::GetString(&p->m_fontHeader, g_chSVM) : CString());
}
void CZELReportTableCtrl::SetColumnHeaderFont(long iCol, LPCTSTR lpszValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  p->m_fontHeader.FromString(TextOf(lpszValue), g_chSVM);
  RedrawReport();
  SetModifiedFlag();
}

namespace {
// The column's own footer font, else the paint manager's.
CFont* FooterFontOf(CXTPReportControl& report, CXTPReportColumnEx* p) {
  // A font object without a handle counts as unset, which is how a column without its own footer
  // font is told apart. The result may be null when there is no paint manager.
  if (p->GetFooterFont()->GetSafeHandle()) return p->GetFooterFont();
  CXTPReportPaintManager* pPaint = report.GetPaintManager();
  return pPaint ? pPaint->GetCaptionFont() : nullptr;
}
}  // namespace

BSTR CZELReportTableCtrl::GetColumnFooterFont(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  return Alloc(p ? CZELFont::GetString(FooterFontOf(m_wndReport, p), g_chSVM) : CString());
}
void CZELReportTableCtrl::SetColumnFooterFont(long iCol, LPCTSTR lpszValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  CZELFont font;
  // Works on a local copy of the font in use, so the paint manager's caption font, which other
  // columns may be using, is not altered. If there was no font to copy, a default one is created
  // before the text is applied.
  if (CFont* pFrom = FooterFontOf(m_wndReport, p)) font.CopyFrom(*pFrom);
  if (font.GetSafeHandle() == nullptr) CXTPReportColumnEx::CreateDefaultFont(font);
  font.FromString(TextOf(lpszValue), g_chSVM);
  p->SetFooterFont(&font);
  RedrawReport();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetColumnFormat(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  return Alloc(p ? p->m_strFormat : CString());
}
void CZELReportTableCtrl::SetColumnFormat(long iCol, LPCTSTR lpszValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  // Items format their values with a format string of their own, so changing the column's alone
  // would not reach existing cells. The loop goes over records rather than rows, which includes
  // records that have no row at present.
  p->m_strFormat = TextOf(lpszValue);
  CXTPReportRecords* pRecords = m_wndReport.GetRecords();
  for (int i = 0; pRecords && i < pRecords->GetCount(); i++) {
    CXTPReportRecord* pRecord = pRecords->GetAt(i);
    CXTPReportRecordItem* pItem = pRecord ? pRecord->GetItem(static_cast<int>(iCol - 1)) : nullptr;
    if (pItem) pItem->SetFormatString(p->m_strFormat);
  }
  RedrawReport();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetColumnFooterFormat(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  return Alloc(p ? p->m_strFooterFormat : CString());
}
void CZELReportTableCtrl::SetColumnFooterFormat(long iCol, LPCTSTR lpszValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  p->m_strFooterFormat = TextOf(lpszValue);
  RedrawReport();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetColumnFormulaFormat(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  return Alloc(p ? p->m_strFormulaFormat : CString());
}
void CZELReportTableCtrl::SetColumnFormulaFormat(long iCol, LPCTSTR lpszValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  p->m_strFormulaFormat = TextOf(lpszValue);
  RedrawReport();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetColumnDataSource(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  return Alloc(p ? DataSourceName(p->m_nDataSource) : CString());
}
void CZELReportTableCtrl::SetColumnDataSource(long iCol, LPCTSTR lpszValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  const int n = ParseDataSourceWords(lpszValue);
  // Words that are not recognised give a negative number and leave the mode as it was. Existing
  // items are not split again: the mode matters the next time an item text is read or written with
  // it.
  if (p == nullptr || n < 0) return;
  p->m_nDataSource = n;
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetColumnImage(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  // Image numbers are 1-based and icon indexes 0-based with -1 for none, so no icon reads as 0,
  // the same as no column.
  return p ? p->GetIconID() + 1 : 0;
}
void CZELReportTableCtrl::SetColumnImage(long iCol, long nValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  // Image 3 is stored as icon 2; zero and negative numbers remove the icon.
  p->SetIconID(nValue <= 0 ? -1 : static_cast<int>(nValue - 1));
  RedrawReport();
  SetModifiedFlag();
}

// --- Widths ---

long CZELReportTableCtrl::GetColumnWidth(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  return p ? p->GetWidth() : 0;
}
void CZELReportTableCtrl::SetColumnWidth(long iCol, long nValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  // The maximum follows the width: setting 80 leaves both at 80.
  p->SetMaxWidth(static_cast<int>(nValue));
  p->SetWidth(static_cast<int>(nValue));  // tells the header
  RedrawReport();
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetColumnMinWidth(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  return p ? p->GetMinWidth() : 0;
}
void CZELReportTableCtrl::SetColumnMinWidth(long iCol, long nValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  p->SetMinWidth(static_cast<int>(nValue));
  SetModifiedFlag();
}

// --- Footers and formulas ---

BSTR CZELReportTableCtrl::GetColumnFooterText(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return Alloc(CString());
  // With a formula the footer shows a result, so its displayed text is returned. Otherwise it is
  // the internal form of the stored value, without the footer format, or empty when no value is
  // set.
  if (p->m_nFormulaType != 0) return Alloc(p->GetFooterText());
  return Alloc(p->GetFooterValue() ? p->GetFooterValue()->GetInternal() : CString());
}
void CZELReportTableCtrl::SetColumnFooterText(long iCol, LPCTSTR lpszValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  // The footer value gets the same type as the column's items, so its text is read by the same
  // rules. A column beyond the type list is treated as Text.
  const int nType = iCol - 1 < m_arrItemTypes.GetSize() ? m_arrItemTypes[iCol - 1] : ROW_ITEM_TYPE_TEXT;
  std::unique_ptr<CZELData> pValue(ZELCreateItemValue(nType));
  pValue->SetInternal(TextOf(lpszValue));
  // A fixed text replaces a formula. Without this reset GetColumnFooterText would go on taking the
  // formula branch.
  p->m_nFormulaType = 0;
  // The unique_ptr owns the value until here, so it is freed if SetInternal throws; release then
  // passes ownership to the column.
  p->SetFooterValue(pValue.release());
  RedrawReport();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetColumnFooterTextFormatted(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  return Alloc(p && p->GetFooterValue() ? p->GetFooterText() : CString());
}

BSTR CZELReportTableCtrl::GetColumnFormula(long iCol) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  return Alloc(p ? FormulaName(p->m_nFormulaType) : CString());
}
void CZELReportTableCtrl::SetColumnFormula(long iCol, LPCTSTR lpszValue) {
  CXTPReportColumnEx* p = GetColumnEx(iCol);
  if (p == nullptr) return;
  const int n = ParseFormula(lpszValue);
  // Setting the formula that is already there does nothing: no recalculation, no redraw and no
  // modified flag.
  if (n == p->m_nFormulaType) return;
  p->m_nFormulaType = n;
  SetModifiedFlag();
  // Formulas are calculated before the redraw, so that the footer is painted with the new result.
  m_wndReport.CalculateFormulas();
  RedrawReport();
}

namespace {
// Writes five parts separated by g_chVM: text, divider, alignment, format and font. An empty part
// still gets its delimiter, so the later ones keep their places. The text is the internal value
// only when unformatted output is asked for and the column has no formula.
void WriteFooterEntry(CZELStringBuffer& out, CXTPReportControl& report, CXTPReportColumnEx* p,
                      BOOL bFormatted) {
  if (bFormatted || p->m_nFormulaType != 0)
    out.WriteString(p->GetFooterText());
  else if (p->GetFooterValue())
    out.WriteString(p->GetFooterValue()->GetInternal());
  out.WriteWChar(g_chVM);
  out.WriteInt(p->m_bDrawFooterDivider ? 1 : 0);
  out.WriteWChar(g_chVM);
  // The same fallback as in GetColumnFooterAlignment; the two should stay alike so that both
  // report one alignment for a column.
  const int n = p->m_nFooterAlignment == -1 ? 0 : p->m_nFooterAlignment & 0xFF;
  out.WriteString(AlignmentName(Mirrored(report, n)));
  out.WriteWChar(g_chVM);
  out.WriteString(p->m_strFooterFormat);
  out.WriteWChar(g_chVM);
  out.WriteString(CZELFont::GetString(FooterFontOf(report, p), g_chSVM));
}
}  // namespace

BSTR CZELReportTableCtrl::GetColumnFooterList() {
  CZELStringBuffer out;
  const long n = GetColumnCount();
  for (long i = 1; i <= n; i++) {
    // The delimiter is written before the column is looked up, so a column that is not found
    // leaves an empty entry and those after it keep their numbers.
    if (i > 1) out.WriteWChar(g_chFM);
    if (CXTPReportColumnEx* p = GetColumnEx(i)) WriteFooterEntry(out, m_wndReport, p, FALSE);
  }
  return out.AllocSysString();
}

BSTR CZELReportTableCtrl::GetColumnFooterListFormatted() {
  CZELStringBuffer out;
  const long n = GetColumnCount();
  for (long i = 1; i <= n; i++) {
    if (i > 1) out.WriteWChar(g_chFM);
    // Differs from GetColumnFooterList in the TRUE alone, which selects the displayed footer text
    // for columns without a formula too.
    if (CXTPReportColumnEx* p = GetColumnEx(i)) WriteFooterEntry(out, m_wndReport, p, TRUE);
  }
  return out.AllocSysString();
}

// --- All columns ---

BSTR CZELReportTableCtrl::GetColumnList() {
  // The order of the parts written below is a contract with SetColumnList, which reads them by
  // number: caption 1, type 2, width 3, through to hyperlink 17. A part added or moved here must
  // be added or moved there as well.
  CZELStringBuffer out;
  const long n = GetColumnCount();
  for (long i = 1; i <= n; i++) {
    if (i > 1) out.WriteWChar(g_chFM);
    CXTPReportColumnEx* p = GetColumnEx(i);
    if (p == nullptr) continue;
    auto field = [&](const CString& s) {
      out.WriteString(s);
      out.WriteWChar(g_chVM);
    };
    auto flag = [&](BOOL b) {
      out.WriteInt(b ? 1 : 0);
      out.WriteWChar(g_chVM);
    };
    field(p->GetCaption());
    field(ItemTypeName(i - 1 < m_arrItemTypes.GetSize() ? m_arrItemTypes[i - 1] : 0));
    out.WriteInt(GetColumnWidth(i));
    out.WriteWChar(g_chVM);
    flag(p->IsAutoSize());
    flag(p->IsResizable());
    out.WriteInt(p->GetIconID() + 1);
    out.WriteWChar(g_chVM);
    flag(p->IsSortable());
    flag(p->IsVisible());
    out.WriteInt(GetColumnMinWidth(i));
    out.WriteWChar(g_chVM);
    field(AlignmentName(Mirrored(m_wndReport, p->GetAlignment() & 0xFF)));
    field(p->m_strTooltip);
    field(p->m_strFormat);
    flag(p->m_bCheckBox);
    field(CZELFont::GetString(&p->m_fontHeader, g_chSVM));
    // Only the two check box modes are named here; image modes are listed as Text, while
    // GetColumnDataSource gives their own names.
    field(p->m_nDataSource == ZEL_DATA_SOURCE_CHECKBOX || p->m_nDataSource == ZEL_DATA_SOURCE_BOTH
              ? DataSourceName(p->m_nDataSource)
              : CString(L"Text"));
    field(CheckBoxAlignmentName(p->GetAlignment()));
    // Written without the flag helper because the last part takes no delimiter after it.
    out.WriteInt(p->m_bHyperlink ? 1 : 0);
  }
  return out.AllocSysString();
}

void CZELReportTableCtrl::SetColumnList(LPCTSTR lpszValue) {
  CStringArgs entries(TextOf(lpszValue), g_chFM);
  entries.Trim();
  // Comes before the columns are cleared, while those the data was loaded under still exist.
  ClearData();
  // Nothing may keep the columns that go.
  m_wndReport.m_pFocusedColumn = nullptr;
  m_wndReport.m_footerFormulas.RemoveAll();
  m_wndReport.GetColumns()->Clear();
  m_arrItemTypes.RemoveAll();
  m_wndReport.m_nPreviewIndex = -1;
  for (int i = 0; i < entries.GetCount(); i++) {
    CStringArgs f(entries.GetAt(i), g_chVM);
    f.Trim();
    auto F = [&](int n) { return f.GetAt(n - 1); };  // fields are 1-based
    // The highest non-empty of fields 8, 7, 6, 4 decides how far they are
    // read; those above it keep their defaults.
    int nReach = 0;
    // Searches from the highest field down and stops at the first that is filled. With field 7
    // filled and field 8 empty nReach is 7: fields 4, 6 and 7 are read, even if empty, and
    // visibility keeps its default of TRUE.
    for (int n : {8, 7, 6, 4})
      if (!F(n).IsEmpty()) {
        nReach = n;
        break;
      }
    const BOOL bAutoSize = nReach >= 4 ? ToInt(F(4)) != 0 : TRUE;
    const int nIcon = nReach >= 6 ? ToInt(F(6)) - 1 : -1;
    const BOOL bSortable = nReach >= 7 ? ToInt(F(7)) != 0 : TRUE;
    const BOOL bVisible = nReach >= 8 ? ToInt(F(8)) != 0 : TRUE;
    // The loop index becomes the item index, so entry 1 is the column GetColumnEx(1) finds. Any
    // negative icon is brought to -1.
    auto* p = new CXTPReportColumnEx(i, F(1), ToInt(F(3)), bAutoSize, nIcon < 0 ? -1 : nIcon,
                                     bSortable, bVisible);
    const int nType = ParseItemType(F(2));
    // Types are added in step with the columns, so that m_arrItemTypes[iCol - 1] belongs to column
    // iCol. Skipping one would shift the types of all later columns.
    m_arrItemTypes.Add(static_cast<ROW_ITEM_TYPE>(nType));
    // The collection owns the column from here on. It is added before SetVisible below, which
    // needs to reach the header.
    m_wndReport.GetColumns()->Add(p);
    const CString f5 = F(5);
    // An empty field 5 or exactly "0" means the column follows its auto size setting, not that it
    // is fixed: field 4 "1" with field 5 "0" is resizable, and both "0" is not.
    p->EnableResize(!f5.IsEmpty() && f5 != L"0" ? TRUE : p->IsAutoSize());
    // A preview column is hidden whatever field 8 says. If several entries have this type, each is
    // hidden and the last one sets the preview index.
    if (nType == ROW_ITEM_TYPE_PREVIEW) {
      m_wndReport.m_nPreviewIndex = i;
      p->SetVisible(FALSE);  // remembers its place and tells the header
    }
    // An empty field keeps the minimum width the column was constructed with.
    if (!F(9).IsEmpty()) p->SetMinWidth(ToInt(F(9)));
    const int nAlign = ParseAlignment(F(10));
    p->m_strTooltip = F(11);
    p->m_strFormat = F(12);
    p->m_bCheckBox = ToInt(F(13)) != 0;
    if (!F(14).IsEmpty()) {
      // One field sets both fonts; SetColumnFont and SetColumnHeaderFont change them separately
      // afterwards.
      p->m_fontHeader.FromString(F(14), g_chSVM);
      p->m_fontItem.FromString(F(14), g_chSVM);
    }
    if (!F(15).IsEmpty()) p->m_nDataSource = ParseDataSourceLetter(F(15));
    const int nCheckAlign = F(16).IsEmpty() ? 0 : ParseCheckBoxAlignment(F(16));
    if (!F(17).IsEmpty()) p->m_bHyperlink = ToInt(F(17)) != 0;
    // Text and check box alignment share one number in separate bits, so they are joined here and
    // set once; an empty field 16 adds no bits.
    p->SetAlignment(nAlign | nCheckAlign);
  }
  RedrawReport();
  SetModifiedFlag();
}
