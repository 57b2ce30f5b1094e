// The ReportTable's table properties: the data lists, selection, grouping
// and sorting, header, footer, looks and image list of its report window.
#include <windows.h>

#include <commctrl.h>

#include <memory>

#include "controls/reporttable/XTPReportColumnEx.h"
#include "controls/reporttable/ZELReportPaintManager.h"
#include "controls/reporttable/ZELReportRecord.h"
#include "controls/reporttable/ZELReportTableCtrl.h"
#include "controls/reporttable/ZELReportTableNames.h"
#include "controls/reporttable/ZELReportTableResourceTheme.h"
#include "core/graphics/ZELImage.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerImageHandle.h"
#include "xtp/common/XTPResourceImageSets.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportGroupRow.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"
#include "xtp/report/XTPReportSelectedRows.h"
#include "xtp/report/XTPReportThemes.h"

using namespace zel::reporttable;

// --- Shared steps ---

CXTPReportRow* CZELReportTableCtrl::GetRowAt(long iRow) const {
  // iRow counts from 1 over the report's rows, group rows included, while the row collection
  // counts from 0. With 5 rows, 1 to 5 are valid and 0 or 6 give null, which callers use as their
  // range check.
  CXTPReportRows* pRows = m_wndReport.GetRows();
  if (pRows == nullptr || iRow < 1 || iRow > pRows->GetCount()) return nullptr;
  return pRows->GetAt(static_cast<int>(iRow - 1));
}

// With the flag off, changes to grouping and sorting are stored but the rows are not rebuilt here;
// turning AutoPopulate on rebuilds them at once.
void CZELReportTableCtrl::PopulateIfAuto() {
  if (m_bAutoPopulate) m_wndReport.Populate();
}

void CZELReportTableCtrl::RedrawReport() { m_wndReport.RedrawControl(); }

// The layout goes first because the scroll bars are worked out from the section sizes it sets.
void CZELReportTableCtrl::Relayout() {
  m_wndReport.AdjustLayout();
  m_wndReport.AdjustScrollBars();
}

// --- Plain settings ---

long CZELReportTableCtrl::GetAlwaysShowSelection() { return m_wndReport.m_bShowSelectionWithoutFocus ? 1 : 0; }
// On/off properties in this group travel as long: any nonzero value turns them on, and they read
// back as 1 or 0. SetModifiedFlag marks the control's saved state as changed.
void CZELReportTableCtrl::SetAlwaysShowSelection(long nValue) {
  m_wndReport.m_bShowSelectionWithoutFocus = nValue != 0;
  RedrawReport();
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetAllowSubItemFocus() { return m_wndReport.IsFocusSubItems() ? 1 : 0; }
void CZELReportTableCtrl::SetAllowSubItemFocus(long nValue) {
  // The focused column is forgotten before the mode changes, so no cell focus from the earlier
  // mode carries over.
  m_wndReport.m_pFocusedColumn = nullptr;
  m_wndReport.FocusSubItems(nValue != 0);
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetAutoPopulate() { return m_bAutoPopulate ? 1 : 0; }
void CZELReportTableCtrl::SetAutoPopulate(long nValue) {
  m_bAutoPopulate = nValue != 0;
  // Rebuilds immediately, so that changes made while the flag was off show up without a further
  // call.
  if (m_bAutoPopulate) m_wndReport.Populate();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetBackColorText() { return Alloc(m_wndReport.m_clrBack.GetText()); }
void CZELReportTableCtrl::SetBackColorText(LPCTSTR lpszValue) {
  // The colour object keeps the value and also produces the text for the getter, so what is read
  // back is its own wording of the colour.
  m_wndReport.m_clrBack.Parse(TextOf(lpszValue));
  RedrawReport();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetEmptyTablePrompt() {
  CXTPReportPaintManager* pPaint = m_wndReport.GetPaintManager();
  return Alloc(pPaint ? pPaint->m_strNoItems : CString());
}
void CZELReportTableCtrl::SetEmptyTablePrompt(LPCTSTR lpszValue) {
  // Null text becomes an empty prompt. Without a paint manager the value has nowhere to go, and
  // the getter then returns empty text.
  if (CXTPReportPaintManager* pPaint = m_wndReport.GetPaintManager()) pPaint->m_strNoItems = TextOf(lpszValue);
  RedrawReport();
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetEnterKeyClickAmt() { return m_nEnterKeyClickAmt; }
void CZELReportTableCtrl::SetEnterKeyClickAmt(long nValue) {
  // Held to 0 through 2: -3 is stored as 0 and 5 as 2.
  m_nEnterKeyClickAmt = nValue < 0 ? 0 : (nValue > 2 ? 2 : static_cast<int>(nValue));
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetFocusFlag() {
  // Only the report window itself counts. While a child window of it, such as an editor, has the
  // focus, this reads 0.
  return m_wndReport.GetSafeHwnd() && ::GetFocus() == m_wndReport.GetSafeHwnd() ? 1 : 0;
}
void CZELReportTableCtrl::SetFocusFlag(long nValue) {
  // Nonzero takes the focus if the window exists; 0 does not give it away.
  if (nValue != 0 && m_wndReport.GetSafeHwnd()) m_wndReport.SetFocus();
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetFooterVisible() { return m_wndReport.IsFooterVisible() ? 1 : 0; }
void CZELReportTableCtrl::SetFooterVisible(long nValue) {
  m_wndReport.ShowFooter(nValue != 0);
  // Showing or hiding the footer changes the height left for the rows, so layout and scroll range
  // must both be worked out again.
  Relayout();
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetGroupPanelVisible() { return m_wndReport.IsGroupByVisible() ? 1 : 0; }
void CZELReportTableCtrl::SetGroupPanelVisible(long nValue) {
  m_wndReport.ShowGroupBy(nValue != 0);
  Relayout();
  RedrawReport();
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetGroupRowsBold() {
  CXTPReportPaintManager* pPaint = m_wndReport.GetPaintManager();
  return pPaint && pPaint->m_bGroupRowTextBold ? 1 : 0;
}
void CZELReportTableCtrl::SetGroupRowsBold(long nValue) {
  if (CXTPReportPaintManager* pPaint = m_wndReport.GetPaintManager()) pPaint->m_bGroupRowTextBold = nValue != 0;
  RedrawReport();
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetGroupRowsShaded() {
  CXTPReportPaintManager* pPaint = m_wndReport.GetPaintManager();
  return pPaint && pPaint->m_bShadeGroupHeadings ? 1 : 0;
}
void CZELReportTableCtrl::SetGroupRowsShaded(long nValue) {
  if (CXTPReportPaintManager* pPaint = m_wndReport.GetPaintManager())
    pPaint->m_bShadeGroupHeadings = nValue != 0;
  m_wndReport.AdjustScrollBars();
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetHeaderVisible() { return m_wndReport.IsHeaderVisible() ? 1 : 0; }
void CZELReportTableCtrl::SetHeaderVisible(long nValue) {
  m_wndReport.ShowHeader(nValue != 0);
  Relayout();
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetHorizontalScroll() { return m_bHorizontalScroll ? 1 : 0; }
void CZELReportTableCtrl::SetHorizontalScroll(long nValue) {
  m_bHorizontalScroll = nValue != 0;
  CXTPReportHeader* pHeader = m_wndReport.GetReportHeader();
  if (pHeader) {
    // Scrolling and automatic column sizing exclude each other: columns that are always fitted to
    // the window leave nothing to scroll to.
    pHeader->SetAutoColumnSizing(!m_bHorizontalScroll);
    // The column widths are adjusted to the client width, which can only be measured once the
    // window exists. Before that, just the flag and the sizing mode are set.
    if (m_bHorizontalScroll && m_wndReport.GetSafeHwnd()) {
      CRect rc;
      m_wndReport.GetClientRect(&rc);
      pHeader->AdjustColumnsWidth(rc.Width(), 0);
      RedrawReport();
    }
  }
  m_wndReport.AdjustScrollBars();
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetMultiSelect() {
  // Two report flags make three values: 0 for single selection, 1 for multiple selection, 2 for
  // multiple selection with the selection mode on as well.
  if (!m_wndReport.IsMultipleSelection()) return 0;
  return m_wndReport.m_bMultiSelectionMode ? 2 : 1;
}
void CZELReportTableCtrl::SetMultiSelect(long nValue) {
  m_wndReport.SetMultipleSelection(nValue != 0);
  // Only exactly 2 sets the extra mode. Another nonzero value such as 5 turns on multiple
  // selection and reads back as 1.
  m_wndReport.m_bMultiSelectionMode = nValue == 2;
  RedrawReport();
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetPreviewMode() {
  CXTPReportPaintManager* pPaint = m_wndReport.GetPaintManager();
  return pPaint && pPaint->IsPreviewMode() ? 1 : 0;
}
void CZELReportTableCtrl::SetPreviewMode(long nValue) {
  if (CXTPReportPaintManager* pPaint = m_wndReport.GetPaintManager()) pPaint->EnablePreviewMode(nValue != 0);
  RedrawReport();
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetTopRow() {
  CXTPReportSection* pBody = m_wndReport.GetSectionBody();
  // Row numbers are 1-based here and 0-based in the section; with no body section the answer is 1.
  return pBody ? pBody->GetTopRowIndex() + 1 : 1;
}
void CZELReportTableCtrl::SetTopRow(long nValue) {
  // A number without a row is ignored completely: the view stays where it is and the control is
  // not marked as modified.
  if (GetRowAt(nValue) == nullptr) return;
  m_wndReport.SetTopRow(static_cast<int>(nValue - 1));
  SetModifiedFlag();
}

long CZELReportTableCtrl::GetGroupRowContextMenuEnabled() { return m_bGroupRowContextMenu ? 1 : 0; }
void CZELReportTableCtrl::SetGroupRowContextMenuEnabled(long nValue) {
  m_bGroupRowContextMenu = nValue != 0;
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetVerticalGridStyle() {
  CXTPReportPaintManager* pPaint = m_wndReport.GetPaintManager();
  return Alloc(pPaint ? GridStyleName(pPaint->GetGridStyle(TRUE)) : CString());
}
void CZELReportTableCtrl::SetVerticalGridStyle(LPCTSTR lpszValue) {
  if (CXTPReportPaintManager* pPaint = m_wndReport.GetPaintManager())
    pPaint->SetGridStyle(TRUE, ParseGridStyle(lpszValue, TRUE));
  m_wndReport.AdjustScrollBars();
  RedrawReport();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetHorizontalGridStyle() {
  CXTPReportPaintManager* pPaint = m_wndReport.GetPaintManager();
  return Alloc(pPaint ? GridStyleName(pPaint->GetGridStyle(FALSE)) : CString());
}
void CZELReportTableCtrl::SetHorizontalGridStyle(LPCTSTR lpszValue) {
  if (CXTPReportPaintManager* pPaint = m_wndReport.GetPaintManager())
    pPaint->SetGridStyle(FALSE, ParseGridStyle(lpszValue, FALSE));
  m_wndReport.AdjustScrollBars();
  RedrawReport();
  SetModifiedFlag();
}

// --- Theme ---

BSTR CZELReportTableCtrl::GetTheme() { return Alloc(m_strTheme); }
// Each theme is a paint manager of its own, so changing the theme means building a new one and
// handing it to the report. Unknown text is not refused: ParseTheme gives kThemeShaded, which the
// default branch builds, so pNew is set on every path.
void CZELReportTableCtrl::SetTheme(LPCTSTR lpszValue) {
  const ThemeKind kind = ParseTheme(lpszValue);
  CXTPReportPaintManager* pNew = nullptr;
  switch (kind) {
    case kThemeOffice2010Black: pNew = new CZELReportTableResourceTheme(GetResourceImagesOffice2010Black()); break;
    case kThemeOffice2010Silver: pNew = new CZELReportTableResourceTheme(GetResourceImagesOffice2010Silver()); break;
    case kThemeOffice2010Blue: pNew = new CZELReportTableResourceTheme(GetResourceImagesOffice2010Blue()); break;
    case kThemeOffice2007Black: pNew = new CZELReportTableResourceTheme(GetResourceImagesOffice2007Black()); break;
    case kThemeOffice2007Silver: pNew = new CZELReportTableResourceTheme(GetResourceImagesOffice2007Silver()); break;
    case kThemeOffice2007Aqua: pNew = new CZELReportTableResourceTheme(GetResourceImagesOffice2007Aqua()); break;
    case kThemeOffice2007Blue: pNew = new CZELReportTableResourceTheme(GetResourceImagesOffice2007Blue()); break;
    case kThemeWindows7: pNew = new CZELReportTableResourceTheme(GetResourceImagesWindows7Blue()); break;
    case kThemeFlat: pNew = new CZELReportPaintManager<CXTPReportThemeOfficeXP>(); break;
    case kThemeExplorer: pNew = new CZELReportPaintManager<CXTPReportThemeExplorer>(); break;
    case kThemeOffice2003: pNew = new CZELReportPaintManager<CXTPReportThemeOffice2003Luna>(); break;
    case kThemeCustom: pNew = new CZELReportPaintManager<CXTPReportPaintManager>(); break;
    default: pNew = new CZELReportPaintManager<CXTPReportThemeOffice2003>(); break;
  }
  CXTPReportPaintManager* pOld = m_wndReport.GetPaintManager();
  // Preview mode is stored in the paint manager and would be lost with the old one, so it is
  // copied before the swap. With no earlier manager, preview starts on.
  pNew->EnablePreviewMode(pOld ? pOld->IsPreviewMode() : TRUE);
  m_wndReport.SetPaintManager(pNew);
  // Stores the standard name, not the caller's text: "office 2010" reads back as "Office2010Blue".
  m_strTheme = ThemeName(kind);
  RedrawReport();
  SetModifiedFlag();
}

// --- Image list ---

BSTR CZELReportTableCtrl::GetImageList() { return Alloc(m_strImageList); }
// The text has three fields separated by g_chFM: the image, its frame count and its transparent
// colour. Each frame is turned into an icon in the report's image manager, under its 0-based frame
// number.
void CZELReportTableCtrl::SetImageList(LPCTSTR lpszValue) {
  CStringArgs fields(TextOf(lpszValue), g_chFM);
  CZELImage image;
  // An image that can't be loaded ends the call before anything changes, so the earlier list text
  // and icons stay.
  if (!image.Load(fields.GetAt(0))) return;
  image.SetFrameCount(ArgToInt(fields.GetAt(1)));
  image.SetTransparentColor(fields.GetAt(2));
  // Rebuilt from the image object instead of copied from the input, so the getter shows the frame
  // count and colour the image really uses.
  m_strImageList.Format(L"%s%c%d%c%s", static_cast<LPCWSTR>(fields.GetAt(0)), g_chFM,
                        image.GetFrameCount(), g_chFM,
                        static_cast<LPCWSTR>(image.GetTransparentColor()));
  CXTPImageManager* pImages = m_wndReport.GetImageManager();
  const int cx = image.GetFrameWidth(), cy = image.GetHeight();
  // No image manager or an empty frame size skips the loop, though the property text is already
  // stored.
  for (int i = 0; pImages && cx > 0 && cy > 0 && i < image.GetFrameCount(); i++) {
    HBITMAP hBitmap = image.GetFrameBitmap(i);
    // A frame without a bitmap is passed over but keeps its number, so later frames don't move to
    // other icon ids.
    if (hBitmap == nullptr) continue;
    // The frame as an icon, its transparent colour masked out.
    HIMAGELIST hList = ::ImageList_Create(cx, cy, ILC_COLOR32 | ILC_MASK, 1, 0);
    if (hList) {
      if (image.HasTransparentColor())
        ::ImageList_AddMasked(hList, hBitmap, image.GetTransparentColorValue());
      else
        ::ImageList_Add(hList, hBitmap, nullptr);
      // The icon is a separate copy, which is why the temporary image list and the frame bitmap
      // can be freed further down.
      HICON hIcon = ::ImageList_GetIcon(hList, 0, ILD_NORMAL);
      if (hIcon) {
        CXTPImageManagerImageHandle handle;
        handle.SetIcon(hIcon);
        pImages->SetIcon(handle, static_cast<UINT>(i), 0, CSize(cx, cy));
      }
      ::ImageList_Destroy(hList);
    }
    ::DeleteObject(hBitmap);
  }
  RedrawReport();
  SetModifiedFlag();
}

// --- Grouping and sorting ---

BSTR CZELReportTableCtrl::GetGroupOrder() {
  CZELStringBuffer out;
  // Writes the grouping columns as 1-based item indexes, outermost first: items 2 and 0 become 3
  // and 1 with g_chFM between them. Without grouping the text is empty.
  CXTPReportColumnOrder* pOrder = m_wndReport.GetColumns()->GetGroupsOrder();
  for (int i = 0; pOrder && i < pOrder->GetCount(); i++) {
    if (i > 0) out.WriteWChar(g_chFM);
    if (CXTPReportColumn* pColumn = pOrder->GetAt(i)) out.WriteInt(pColumn->GetItemIndex() + 1);
  }
  return out.AllocSysString();
}
void CZELReportTableCtrl::SetGroupOrder(LPCTSTR lpszValue) {
  CStringArgs entries(TextOf(lpszValue), g_chFM);
  entries.Trim();
  CXTPReportColumnOrder* pOrder = m_wndReport.GetColumns()->GetGroupsOrder();
  // The new order replaces the old one, so empty text removes all grouping.
  pOrder->Clear();
  for (int i = 0; i < entries.GetCount(); i++) {
    CXTPReportColumnEx* pColumn = GetColumnEx(ArgToInt(entries.GetAt(i)));
    // Entries that name no column are skipped, and the rest keep their relative order. Each
    // grouping column is set to ascending, as this text has no field for a direction.
    if (pColumn == nullptr) continue;
    pColumn->SetSortIncreasing(TRUE);
    pOrder->Add(pColumn);
  }
  PopulateIfAuto();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetSortOrder() {
  CZELStringBuffer out;
  CXTPReportColumnOrder* pOrder = m_wndReport.GetColumns()->GetSortOrder();
  for (int i = 0; pOrder && i < pOrder->GetCount(); i++) {
    if (i > 0) out.WriteWChar(g_chFM);
    CXTPReportColumn* pColumn = pOrder->GetAt(i);
    if (pColumn == nullptr) continue;
    out.WriteInt(pColumn->GetItemIndex() + 1);
    // Each entry is a column number, g_chVM and then A or D, the form SetSortOrder reads.
    out.WriteWChar(g_chVM);
    out.WriteWChar(pColumn->IsSortedIncreasing() ? L'A' : L'D');
  }
  return out.AllocSysString();
}
void CZELReportTableCtrl::SetSortOrder(LPCTSTR lpszValue) {
  CStringArgs entries(TextOf(lpszValue), g_chFM);
  entries.Trim();
  CXTPReportColumnOrder* pOrder = m_wndReport.GetColumns()->GetSortOrder();
  pOrder->Clear();
  for (int i = 0; i < entries.GetCount(); i++) {
    CStringArgs parts(entries.GetAt(i), g_chVM);
    CXTPReportColumnEx* pColumn = GetColumnEx(ArgToInt(parts.GetAt(0)));
    // A column named twice is one key: a second entry would sort by it twice.
    if (pColumn == nullptr || !pColumn->IsSortable() || pOrder->IndexOf(pColumn) >= 0) continue;
    CString strDir = parts.GetAt(1);
    strDir.TrimLeft();
    // Only a first letter D in either case means descending, so " desc" does. A missing direction
    // or any other text means ascending.
    pColumn->SetSortIncreasing(strDir.IsEmpty() || ::towupper(strDir[0]) != L'D');
    pOrder->Add(pColumn);
  }
  PopulateIfAuto();
  SetModifiedFlag();
}

// --- Data lists ---

BSTR CZELReportTableCtrl::WriteRows(BOOL bGroupRows, BOOL bFormatted, BOOL bSelectedOnly) {
  CZELStringBuffer out(4096);
  CXTPReportRows* pRows = m_wndReport.GetRows();
  CXTPReportSelectedRows* pSelected = m_wndReport.GetSelectedRows();
  // A missing collection counts as 0 rows, so the loop never touches a null pointer.
  const int nCount = bSelectedOnly ? (pSelected ? pSelected->GetCount() : 0)
                                   : (pRows ? pRows->GetCount() : 0);
  // Fetched once for the whole call, since the columns' data sources are the same for every row.
  const std::vector<int> sources = CZELReportRecord::GetDataSources(m_wndReport.GetColumns());
  bool bFirst = true;
  for (int i = 0; i < nCount; i++) {
    CXTPReportRow* pRow = bSelectedOnly ? pSelected->GetAt(i) : pRows->GetAt(i);
    if (pRow == nullptr) continue;
    if (pRow->IsGroupRow()) {
      // A skipped group row must not leave a separator. That is why bFirst, and not i > 0,
      // decides: if row 0 is a skipped group, row 1 still starts the text.
      if (!bGroupRows) continue;
      if (!bFirst) out.WriteWChar(g_chFM);
      bFirst = false;
      out.WriteString(static_cast<CXTPReportGroupRow*>(pRow)->GetCaption());
      continue;
    }
    auto* pRecord = CZELReportRecord::From(pRow->GetRecord());
    if (!bFirst) out.WriteWChar(g_chFM);
    bFirst = false;
    // A row without a record of this type still had its separator written, so it stays as an empty
    // entry and later entries keep their position.
    if (pRecord) pRecord->Write(out, g_chVM, sources, bFormatted, m_wndReport.m_nPreviewIndex);
  }
  return out.AllocSysString();
}

BSTR CZELReportTableCtrl::GetLIST() { return WriteRows(FALSE, FALSE, FALSE); }
BSTR CZELReportTableCtrl::GetListFormatted() { return WriteRows(FALSE, TRUE, FALSE); }
BSTR CZELReportTableCtrl::GetListEx() { return WriteRows(TRUE, FALSE, FALSE); }
BSTR CZELReportTableCtrl::GetListExFormatted() { return WriteRows(TRUE, TRUE, FALSE); }
// Selected group rows are included here, so their captions appear among the records.
BSTR CZELReportTableCtrl::GetSelList() { return WriteRows(TRUE, FALSE, TRUE); }

void CZELReportTableCtrl::SetLIST(LPCTSTR lpszValue) {
  // The old data goes first, so assigning a list replaces the contents instead of adding to them.
  ClearData();
  InsertRecords(-1, lpszValue);
  SetModifiedFlag();
}

// --- Selection ---

BSTR CZELReportTableCtrl::GetSelPos() {
  CZELStringBuffer out;
  CXTPReportSelectedRows* pSelected = m_wndReport.GetSelectedRows();
  for (int i = 0; pSelected && i < pSelected->GetCount(); i++) {
    if (i > 0) out.WriteWChar(g_chFM);
    // The number is the row's place in the report plus 1, matching what SetSelPos passes to
    // GetRowAt.
    if (CXTPReportRow* pRow = pSelected->GetAt(i)) out.WriteInt(pRow->GetIndex() + 1);
  }
  return out.AllocSysString();
}
void CZELReportTableCtrl::SetSelPos(LPCTSTR lpszValue) {
  CStringArgs entries(TextOf(lpszValue), g_chFM);
  entries.Trim();
  CXTPReportSelectedRows* pSelected = m_wndReport.GetSelectedRows();
  // One repaint at the end; each row is still scrolled to on its way.
  m_wndReport.BeginUpdate();
  // Starts from an empty selection, so empty text deselects everything. BeginUpdate needs its
  // EndUpdate, so the loop skips bad entries with continue and never returns early.
  pSelected->Clear();
  const BOOL bMulti = m_wndReport.IsMultipleSelection();
  for (int i = 0; i < entries.GetCount(); i++) {
    CXTPReportRow* pRow = GetRowAt(ArgToInt(entries.GetAt(i)));
    // Numbers outside the rows and rows already selected are skipped, so a repeated number has no
    // effect.
    if (pRow == nullptr || pSelected->Contains(pRow)) continue;
    if (bMulti) {
      // The row is added to the selection first and then given the focus, so after the loop the
      // last valid row has the focus and all valid ones are selected.
      pSelected->Add(pRow);
      m_wndReport.SetFocusedRow(TRUE, pRow, FALSE, TRUE);
    } else {
      // Every focus change selects the new row alone.
      m_wndReport.SetFocusedRow(TRUE, pRow, FALSE, FALSE);
    }
  }
  m_wndReport.EndUpdate();
  // Brings the first selected row into view, since the loop's focus changes may have scrolled to
  // the last one. An empty selection has no row to show.
  if (pSelected->GetCount() > 0) m_wndReport.EnsureVisible(pSelected->GetAt(0));
  RedrawReport();
  SetModifiedFlag();
}

BSTR CZELReportTableCtrl::GetSelPosOrdered() {
  CZELStringBuffer out;
  CXTPReportRows* pRows = m_wndReport.GetRows();
  const int nRows = pRows ? pRows->GetCount() : 0;
  // This list keeps 0-based row indexes in its own order, apart from the report's selected rows
  // that GetSelPos reads.
  const CList<int, int>& list = m_selectedRowsInOrder.m_list;
  bool bFirst = true;
  for (POSITION pos = list.GetHeadPosition(); pos;) {
    const int nIndex = list.GetNext(pos);
    if (!bFirst) out.WriteWChar(g_chFM);
    bFirst = false;
    // An index beyond the current rows is left empty but keeps its separator. With 6 rows, the
    // indexes 4, 9 and 0 give 5, an empty entry and 1.
    if (nIndex >= 0 && nIndex < nRows) out.WriteInt(nIndex + 1);
  }
  return out.AllocSysString();
}
