#include "xtp/report/XTPReportControl.h"

#include <cstdlib>
#include <cwchar>

#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/report/XTPReportBehavior.h"
#include "xtp/report/XTPReportBorder.h"
#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportDropTarget.h"
#include "xtp/report/XTPReportGroupRow.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportInplaceButton.h"
#include "xtp/report/XTPReportInplaceEdit.h"
#include "xtp/report/XTPReportInplaceList.h"
#include "xtp/report/XTPReportNavigator.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItemEditOptions.h"
#include "xtp/report/XTPReportThemes.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportRecordItemPreview.h"
#include "xtp/report/XTPReportRecords.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"
#include "xtp/report/XTPReportSelectedRows.h"
#include "xtp/report/XTPReportTip.h"

namespace {
constexpr wchar_t kReportClassName[] = L"XTPReport";
// One item record of a notification and the trailing pointer of -74.
constexpr size_t kToolTipInfoRecordSize = sizeof(XTP_NM_REPORTTOOLTIPINFO);

// Lower-cases in place with the system's mapping.
void LowerReportText(std::wstring& text) {
  if (!text.empty()) ::CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
}

std::wstring LowerReportCaption(const CString& strCaption) {
  std::wstring text(static_cast<LPCWSTR>(strCaption), static_cast<size_t>(strCaption.GetLength()));
  LowerReportText(text);
  return text;
}

// Lines per wheel notch: Windows 95 keeps them in the registry; 3 when
// nothing gives a value.
UINT ReadWheelScrollLines() {
  OSVERSIONINFOW vi = {};
  vi.dwOSVersionInfoSize = sizeof(vi);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  const BOOL bVersion = ::GetVersionExW(&vi);
#pragma GCC diagnostic pop
  if (bVersion && vi.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS && vi.dwMajorVersion == 4 &&
      vi.dwMinorVersion < 10) {
    HKEY hKey = nullptr;
    UINT nLines = 3;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &hKey) ==
        ERROR_SUCCESS) {
      wchar_t szData[128] = {};
      DWORD cbData = sizeof(szData) - sizeof(wchar_t);
      DWORD dwType = 0;
      if (::RegQueryValueExW(hKey, L"WheelScrollLines", nullptr, &dwType,
                             reinterpret_cast<BYTE*>(szData), &cbData) == ERROR_SUCCESS &&
          dwType == REG_SZ)
        nLines = static_cast<UINT>(std::wcstoul(szData, nullptr, 10));
      ::RegCloseKey(hKey);
    }
    return nLines;
  }
  UINT nLines = 0;
  if (::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &nLines, 0)) return nLines;
  return 3;
}

}  // namespace

BEGIN_MESSAGE_MAP(CXTPReportControl, CWnd)
  ON_WM_CREATE()
  ON_WM_ERASEBKGND()
  ON_WM_SIZE()
  ON_WM_PAINT()
  ON_WM_NCPAINT()
  ON_WM_NCHITTEST()
  ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
  ON_MESSAGE(WM_PRINT, OnPrint)
  ON_WM_ENABLE()
  ON_WM_VSCROLL()
  ON_WM_HSCROLL()
  ON_MESSAGE(XTP_REPORT_WM_REDRAW, OnRedraw)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_RBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSELEAVE()
  ON_WM_MOUSEWHEEL()
  ON_WM_CONTEXTMENU()
  ON_WM_CAPTURECHANGED()
  ON_WM_KEYDOWN()
  ON_WM_KEYUP()
  ON_WM_CHAR()
  ON_WM_TIMER()
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
  ON_WM_GETDLGCODE()
  ON_WM_SETCURSOR()
  ON_WM_SYSCOLORCHANGE()
  ON_WM_STYLECHANGED()
END_MESSAGE_MAP()

CXTPReportControl::CXTPReportControl() {
  static const BOOL bRegistered = RegisterWindowClass();
  (void)bRegistered;
  m_pBehavior = new CXTPReportBehavior();
  m_nWheelLines = ReadWheelScrollLines();
  m_pSections = new CXTPReportSections(this);
  m_pSectionHeader = m_pSections->GetAt(0);
  m_pSectionBody = m_pSections->GetAt(1);
  m_pSectionFooter = m_pSections->GetAt(2);
  m_pSectionScroll = m_pSectionBody;
  m_pSectionHeader->m_nHeightMode = 2;
  m_pSectionHeader->m_nDividerPosition = 1;
  m_pSectionHeader->m_nDividerStyle = 1;
  m_pSectionBody->m_nHeightMode = 3;
  m_pSectionBody->m_bAllowGroup = TRUE;
  m_pSectionBody->m_bAllowSort = TRUE;
  m_pSectionBody->m_bAllowFilter = TRUE;
  m_pSectionBody->m_bVisible = TRUE;
  m_pSectionFooter->m_nHeightMode = 2;
  m_pSectionFooter->m_nDividerPosition = 0;
  m_pSectionFooter->m_nDividerStyle = 1;
  m_pSectionFooter->GetBorder()->GetBorderThickness()->SetTop(1);
  m_pRows = m_pSectionBody->GetRows();
  m_pColumns = new CXTPReportColumns(this);
  m_pReportHeader = new CXTPReportHeader(this, m_pColumns);
  SetPaintManager(new CXTPReportThemeOfficeXP());
  m_uiDelayEditMaxTime = ::GetDoubleClickTime() + 50;
  m_pSelectedRows = new CXTPReportSelectedRows(this);
  m_pImageManager = new CXTPImageManager();
  m_pToolTipContext = new CXTPToolTipContext();
  m_pRowNavigator = new CXTPReportNavigator(this);
  m_pIconNavigator = new CXTPReportIconNavigator(this);
  m_pNavigator = m_pRowNavigator;
  m_pCachedToolTipInfo = static_cast<BYTE*>(std::calloc(1, kToolTipInfoRecordSize));
  if (m_pCachedToolTipInfo == nullptr) {
    // No destructor runs for a constructor that throws.
    m_pIconNavigator->InternalRelease();
    m_pRowNavigator->InternalRelease();
    delete m_pBehavior;
    m_pToolTipContext->InternalRelease();
    m_pImageManager->InternalRelease();
    m_pSelectedRows->InternalRelease();
    m_pReportHeader->InternalRelease();
    m_pColumns->InternalRelease();
    m_pPaintManager->SetReportControl(nullptr);
    m_pPaintManager->InternalRelease();
    delete m_pSections;
    AfxThrowMemoryException();
  }
  m_pInplaceEdit = new CXTPReportInplaceEdit();
  m_pInplaceButtons = new CXTPReportInplaceButtons();
  m_pInplaceList = new CXTPReportInplaceList();
  m_pDropTarget = new CXTPReportDropTarget(this);
  m_pTip = new CXTPReportTip();
  m_pTip->m_pReportControl = this;
}

CXTPReportControl::~CXTPReportControl() {
  if (m_pDropTarget) m_pDropTarget->InternalRelease();
  if (m_pDropRecords) m_pDropRecords->InternalRelease();
  delete m_pDragSavedSelection;
  delete m_pTip;
  ReleaseMarkupContext();
  // The editors hold references on rows, columns and items.
  m_pInplaceEdit->SetItemArgs(nullptr);
  delete m_pInplaceEdit;
  for (INT_PTR i = 0; i < m_pInplaceButtons->GetSize(); i++)
    m_pInplaceButtons->GetAt(i)->SetItemArgs(nullptr);
  delete m_pInplaceButtons;
  m_pInplaceList->SetItemArgs(nullptr);
  delete m_pInplaceList;
  if (m_pHotRow) m_pHotRow->InternalRelease();
  m_pHotRow = nullptr;
  if (m_pSections) m_pSections->ResetContent();
  if (m_pSelectedRows) {
    m_pSelectedRows->Clear();
    m_pSelectedRows->InternalRelease();
  }
  if (m_pColumns) m_pColumns->InternalRelease();
  if (m_pPaintManager) {
    m_pPaintManager->SetReportControl(nullptr);
    m_pPaintManager->InternalRelease();
  }
  if (m_pRowNavigator) m_pRowNavigator->InternalRelease();
  if (m_pIconNavigator) m_pIconNavigator->InternalRelease();
  m_pNavigator = m_pRowNavigator = nullptr;
  m_pIconNavigator = nullptr;
  if (m_pImageManager) m_pImageManager->InternalRelease();
  if (m_pReportHeader) {
    CXTPReportHeader* pHeader = m_pReportHeader;
    m_pReportHeader = nullptr;
    pHeader->InternalRelease();
  }
  if (m_pToolTipContext) m_pToolTipContext->InternalRelease();
  std::free(m_pCachedToolTipInfo);
  if (m_hbmpWatermark) ::DeleteObject(m_hbmpWatermark);
  delete m_pBehavior;
  delete m_pSections;
}

BOOL CXTPReportControl::RegisterWindowClass() {
  return CXTPDrawHelpers::RegisterWndClass(nullptr, kReportClassName, CS_DBLCLKS, nullptr);
}

BOOL CXTPReportControl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                               CCreateContext* pContext) {
  m_bCreated = TRUE;
  return CWnd::Create(kReportClassName, nullptr, dwStyle, rect, pParentWnd, nID, pContext);
}

void CXTPReportControl::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  // A window made by Create is laid out by its first WM_SIZE.
  if (!m_bCreated) {
    AdjustLayout();
    AdjustScrollBars();
  }
}


int CXTPReportControl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  return CWnd::OnCreate(lpCreateStruct) != 0 ? -1 : 0;
}

BOOL CXTPReportControl::OnEraseBkgnd(CDC*) { return TRUE; }

LRESULT CXTPReportControl::OnRedraw(WPARAM, LPARAM) {
  RedrawControl();
  return 0;
}

void CXTPReportControl::SetPaintManager(CXTPReportPaintManager* pPaintManager) {
  if (pPaintManager == nullptr) return;
  if (m_pPaintManager) {
    m_pPaintManager->SetReportControl(nullptr);
    m_pPaintManager->InternalRelease();
  }
  m_pPaintManager = pPaintManager;
  m_pPaintManager->SetReportControl(this);
  m_pPaintManager->RefreshMetrics();
  AdjustLayout();
  AdjustScrollBars();
  m_bChanged = TRUE;
  if (GetSafeHwnd()) {
    if (m_nLockUpdateCount == 0) Invalidate(FALSE);
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
}

BOOL CXTPReportControl::IsPreviewMode() const {
  return m_pPaintManager && m_pPaintManager->IsPreviewMode();
}

void CXTPReportControl::EndUpdate() {
  // An unmatched end must not leave the count below zero, which would stop
  // every later redraw.
  if (m_nLockUpdateCount > 0) m_nLockUpdateCount--;
  m_bChanged = TRUE;
  if (!m_bScrollUpdate) m_nKeptBarMeasure = -1;
  if (m_nLockUpdateCount == 0 && GetSafeHwnd()) Invalidate(FALSE);
}

void CXTPReportControl::RedrawControl() {
  m_bChanged = TRUE;
  m_nKeptBarMeasure = -1;
  if (m_nLockUpdateCount == 0 && GetSafeHwnd()) Invalidate(FALSE);
}

CXTPReportRow* CXTPReportControl::CreateRow() { return new CXTPReportRow_Batch(); }

CXTPReportGroupRow* CXTPReportControl::CreateGroupRow() { return new CXTPReportGroupRow_Batch(); }

CXTPReportRow* CXTPReportControl::CreateHeaderFooterRow() { return new CXTPReportHeaderFooterRow(); }

// --- Sections and populating

CXTPReportRecords* CXTPReportControl::GetRecords() const { return m_pSectionBody->GetRecords(); }

CXTPReportRow* CXTPReportControl::GetFocusedRow() const { return m_pSections->GetFocusedRow(); }

BOOL CXTPReportControl::IsVirtualMode() const {
  return m_pSectionBody && m_pSectionBody->GetRecords() && m_pSectionBody->GetRecords()->IsVirtualMode();
}

BOOL CXTPReportControl::IsRowExpandNotify() const {
  return m_pBehavior == nullptr || m_pBehavior->Notifications->Row->bRowExpanded;
}

void CXTPReportControl::Populate() {
  EditItem(nullptr);
  BeginUpdate();
  m_pSelectedRows->Clear();
  const int nGroups = m_pColumns->GetGroupsOrder()->GetCount();
  m_pReportHeader->SetGroupCount(nGroups);
  m_pReportHeader->SetIndentLevel(nGroups);
  m_pSectionHeader->Populate(FALSE);
  m_pSectionBody->Populate(FALSE);
  m_pSectionFooter->Populate(FALSE);
  AdjustLayout();
  AdjustScrollBars();
  CXTPReportRows* pRows = m_pSectionBody->GetRows();
  if (pRows->GetFocusedRowIndex() == -1) {
    if (m_pSectionScroll->GetTopRowIndex() != 0) m_pSectionScroll->SetTopRowIndex(0);
    if (pRows->GetCount() > 0) {
      pRows->SetFocusedRowIndex(0);
      if (m_pSectionBody->IsAllowSelection() && m_bInitialSelectionEnable) {
        CXTPReportRow* pRow = pRows->GetAt(0);
        while (m_bSkipGroupsFocus && pRow && pRow->IsGroupRow() && pRow->HasChildren())
          pRow = pRow->GetChilds(FALSE)->GetAt(0);
        m_pSelectedRows->Select(pRow);
      }
    }
  } else {
    EnsureVisible(pRows->GetFocusedRow());
  }
  if (m_pFocusedColumn == nullptr && m_bFocusSubItems) {
    CXTPReportRows* pScrollRows = m_pSectionScroll->GetRows();
    const int nTop = m_pSectionScroll->GetTopRowIndex();
    if (CXTPReportRow* pTop = nTop >= 0 && nTop < pScrollRows->GetCount() ? pScrollRows->GetAt(nTop) : nullptr)
      // From before the first: a search from 0 would pass over the first
      // column and leave it unfocusable after a populate.
      m_pFocusedColumn = GetNextFocusableColumn(pTop, -1, 1);
  }
  EndUpdate();
  if (m_pBehavior->Notifications->Populate->bSelectionChanged && m_pSelectedRows->IsChanged()) {
    OnSelectionChanged();
    m_pSelectedRows->SetChanged(FALSE);
  }
}

void CXTPReportControl::ReSortRows() { m_pSections->ReSortRows(); }

CXTPReportRecord* CXTPReportControl::AddRecord(CXTPReportRecord* pRecord) {
  return m_pSectionBody->AddRecord(pRecord);
}

void CXTPReportControl::InsertRecord(CXTPReportRecord* pRecord, CXTPReportRecord* pParentRecord,
                                     int nRowChildIndex, int nRecordChildIndex) {
  m_pSectionBody->InsertRecord(pRecord, pParentRecord, nRowChildIndex, nRecordChildIndex);
}

BOOL CXTPReportControl::RemoveRecord(CXTPReportRecord* pRecord, BOOL bAdjustLayout,
                                     BOOL bRemoveFromParent) {
  return m_pSectionBody->RemoveRecord(pRecord, bAdjustLayout, bRemoveFromParent);
}

BOOL CXTPReportControl::RemoveRow(CXTPReportRow* pRow, BOOL bAdjustLayout) {
  return m_pSectionBody->RemoveRow(pRow, bAdjustLayout);
}

void CXTPReportControl::UpdateRecord(CXTPReportRecord* pRecord, BOOL bUpdateChildren) {
  m_pSectionBody->UpdateRecord(pRecord, bUpdateChildren);
}

void CXTPReportControl::PopulateHeaderRows() { m_pSectionHeader->Populate(TRUE); }
void CXTPReportControl::PopulateFooterRows() { m_pSectionFooter->Populate(TRUE); }

int CXTPReportControl::InsertRow(int nIndex, CXTPReportRow* pRow) {
  return m_pSectionBody->InsertRow(nIndex, pRow);
}

void CXTPReportControl::CollapseAll() {
  BeginUpdate();
  m_pSectionBody->CollapseAll();
  AdjustScrollBars();
  EndUpdate();
}

void CXTPReportControl::ExpandAll(BOOL bRecursive) {
  BeginUpdate();
  m_pSectionBody->ExpandAll(bRecursive);
  AdjustScrollBars();
  EndUpdate();
}

namespace {

// "x" asks a formula cell to compute itself again.
void RecalculateRecord(CXTPReportRecord* pRecord) {
  for (int i = 0; i < pRecord->GetItemCount(); i++) {
    CXTPReportRecordItem* pItem = pRecord->GetItem(i);
    if (pItem && !pItem->GetFormula().IsEmpty()) pItem->SetCaption(L"x");
  }
}

}  // namespace

void CXTPReportControl::RecalculateFormulas(BOOL bAll) {
  EditItem(nullptr);
  if (!bAll) {
    CXTPReportRow* pRow = GetFocusedRow();
    if (pRow && pRow->GetRecord()) RecalculateRecord(pRow->GetRecord());
  } else {
    CXTPReportRecords* pRecords = m_pSectionBody->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); i++) {
      if (CXTPReportRecord* pRecord = pRecords->GetAt(i)) RecalculateRecord(pRecord);
      RedrawControl();
    }
    for (int i = 0; i < m_pRows->GetCount(); i++) {
      CXTPReportRow* pRow = m_pRows->GetAt(i);
      if (pRow && pRow->IsGroupRow() && !static_cast<CXTPReportGroupRow*>(pRow)->GetFormula().IsEmpty())
        static_cast<CXTPReportGroupRow*>(pRow)->SetCaption(L"x");
    }
  }
  RedrawControl();
}

void CXTPReportControl::DeselectGroupRows() {
  if (!m_bSelectionExcludeGroupRows || IsVirtualMode()) return;
  // Without grouping the body has no group rows; with it only the selected
  // rows are looked at, so a step of the keys does not walk every row.
  if (m_pReportHeader->GetGroupCount() == 0) return;
  if (m_pSelectedRows->GetSectionType() != xtpReportSectionBody) return;
  std::vector<CXTPReportRow*> groups;
  POSITION pos = m_pSelectedRows->GetFirstSelectedRowPosition();
  while (pos) {
    CXTPReportRow* pRow = m_pSelectedRows->GetNextSelectedRow(pos);
    if (pRow && pRow->IsGroupRow()) groups.push_back(pRow);
  }
  for (CXTPReportRow* pRow : groups) pRow->SetSelected(FALSE);
}

// --- Columns and the header

int CXTPReportControl::GetFreezeColumnsCount() const {
  int nCount = 0;
  for (int i = 0; i < m_pColumns->GetCount(); i++) {
    CXTPReportColumn* pColumn = m_pColumns->GetAt(i);
    if (!pColumn->IsVisible()) continue;
    if (!pColumn->m_bFrozen) break;
    nCount++;
  }
  return nCount;
}

void CXTPReportControl::SetFreezeColumnsCount(int nCount) {
  for (int i = 0; i < m_pColumns->GetCount(); i++) m_pColumns->GetAt(i)->m_bFrozen = i < nCount;
  RedrawControl();
}

void CXTPReportControl::ShowGroupBy(BOOL bShow) {
  m_bShowGroupBox = bShow;
  AdjustLayout();
  AdjustScrollBars();
  RedrawControl();
}

void CXTPReportControl::ShowHeader(BOOL bShow) {
  m_bHeaderVisible = bShow;
  AdjustLayout();
  AdjustScrollBars();
  RedrawControl();
}

void CXTPReportControl::ShowFooter(BOOL bShow) {
  m_bFooterVisible = bShow;
  AdjustLayout();
  AdjustScrollBars();
  RedrawControl();
}

// --- Filter

BOOL CXTPReportControl::IsRecordFiltered(CXTPReportRecord* pRecord, CString strFilterText,
                                         BOOL bIncludePreview) {
  if (pRecord == nullptr) return FALSE;
  if (pRecord->IsFiltered()) return TRUE;
  if (strFilterText.IsEmpty()) return FALSE;
  if (m_nParentFilterMode != 0 && pRecord->HasChildren()) {
    CXTPReportRecords* pChildren = pRecord->GetChilds();
    for (int i = 0; i < pChildren->GetCount(); i++)
      if (!IsRecordFiltered(pChildren->GetAt(i), strFilterText, bIncludePreview)) return FALSE;
    if (m_nParentFilterMode == 2) return TRUE;
  }
  return IsRecordFilteredByText(pRecord, strFilterText, bIncludePreview);
}

BOOL CXTPReportControl::IsRecordFilteredByText(CXTPReportRecord* pRecord, CString strFilterText,
                                               BOOL bIncludePreview) {
  if (pRecord == nullptr) return FALSE;
  if (pRecord->IsFiltered()) return TRUE;
  if (strFilterText.IsEmpty()) return FALSE;
  const BOOL bSearchHidden = IsFilterHiddenColumns();
  if (strFilterText != m_strFilterWordsOf || !m_bFilterWordsTabOnly != !m_bFilterTabOnly) {
    // Split once per text: runs of separators give no empty word.
    m_arrFilterWords.clear();
    const wchar_t* pszSeparators = m_bFilterTabOnly ? L"\t" : L" \t";
    const std::wstring text(static_cast<LPCWSTR>(strFilterText),
                            static_cast<size_t>(strFilterText.GetLength()));
    size_t nPos = 0;
    while ((nPos = text.find_first_not_of(pszSeparators, nPos)) != std::wstring::npos) {
      const size_t nEnd = text.find_first_of(pszSeparators, nPos);
      std::wstring word = text.substr(nPos, nEnd == std::wstring::npos ? std::wstring::npos : nEnd - nPos);
      LowerReportText(word);
      m_arrFilterWords.push_back(word);
      nPos = nEnd;
    }
    m_strFilterWordsOf = strFilterText;
    m_bFilterWordsTabOnly = m_bFilterTabOnly;
  }
  // Captions are lower-cased once per record and column, on first need.
  const int nColumns = m_pColumns->GetCount();
  std::vector<std::wstring> captions(static_cast<size_t>(nColumns));
  std::vector<char> lowered(static_cast<size_t>(nColumns), 0);
  for (const std::wstring& word : m_arrFilterWords) {
    BOOL bFound = FALSE;
    for (int c = 0; c < nColumns && !bFound; c++) {
      CXTPReportColumn* pColumn = m_pColumns->GetAt(c);
      if (!(pColumn->IsVisible() || bSearchHidden) || !pColumn->m_bFilterable) continue;
      CXTPReportRecordItem* pItem = pRecord->GetItem(pColumn->GetItemIndex());
      if (pItem == nullptr) continue;
      if (!lowered[static_cast<size_t>(c)]) {
        captions[static_cast<size_t>(c)] = LowerReportCaption(pItem->GetCaption(pColumn));
        lowered[static_cast<size_t>(c)] = 1;
      }
      bFound = captions[static_cast<size_t>(c)].find(word) != std::wstring::npos;
    }
    if (!bFound && bIncludePreview) {
      CXTPReportRecordItemPreview* pPreview = pRecord->GetItemPreview();
      if (pPreview == nullptr) return TRUE;
      bFound = LowerReportCaption(pPreview->GetCaption(nullptr)).find(word) != std::wstring::npos;
    }
    if (!bFound) return TRUE;
  }
  return FALSE;
}

// --- Notifications

LRESULT CXTPReportControl::SendNotifyMessage(UINT nMessage, NMHDR* pNMHDR) const {
  HWND hWnd = GetSafeHwnd();
  if (hWnd == nullptr) return 0;
  NMHDR nmhdr = {};
  if (pNMHDR == nullptr) pNMHDR = &nmhdr;
  pNMHDR->hwndFrom = hWnd;
  pNMHDR->idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(hWnd));
  pNMHDR->code = nMessage;
  CWnd* pOwner = GetOwner();
  HWND hOwner = pOwner ? pOwner->GetSafeHwnd() : nullptr;
  if (hOwner == nullptr || !::IsWindow(hOwner)) return 0;
  return ::SendMessageW(hOwner, WM_NOTIFY, static_cast<WPARAM>(pNMHDR->idFrom),
                        reinterpret_cast<LPARAM>(pNMHDR));
}

LRESULT CXTPReportControl::SendMessageToParent(CXTPReportRow* pRow, CXTPReportRecordItem* pItem,
                                               CXTPReportColumn* pColumn, UINT nMessage,
                                               POINT* pPoint, int nHyperlink) const {
  if (GetSafeHwnd() == nullptr) return 0;
  XTP_NM_REPORTRECORDITEM nm = {};
  nm.pRow = pRow;
  nm.pItem = pItem;
  nm.pColumn = pColumn;
  nm.nHyperlink = nHyperlink;
  if (pPoint) nm.pt = *pPoint;
  return SendNotifyMessage(nMessage, &nm.hdr);
}
