/*
 * Runs the column formulas over a report's rows and shows their results in the group captions;
 * header tooltips, whole-tree expanding and a shortcut for the cell-metrics message stand beside
 * this. Populate lets the base build the rows, then calls CalculateFormulas, which restarts the
 * footer map and feeds it from the data rows directly or, in a grouped report, through the top
 * group rows. Each group hands a growing list of formula maps down its subtree, so one visit to a
 * record adds its numbers to the footer and to every group around it. Results stand until the next
 * calculation.
 */
#include "controls/reporttable/XTPReportControlEx.h"

#include "controls/reporttable/XTPReportColumnEx.h"
#include "controls/reporttable/ZELReportRecordItem.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"

CXTPReportControlEx::CXTPReportControlEx() : m_clrBack(COLOR_WINDOW, TRUE) {}

CXTPReportControlEx::~CXTPReportControlEx() { m_footerFormulas.RemoveAll(); }

INT_PTR CXTPReportControlEx::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  if (GetSafeHwnd() == nullptr || pTI == nullptr || GetReportHeader() == nullptr) return -1;
  auto* pColumn = dynamic_cast<CXTPReportColumnEx*>(GetReportHeader()->HitTest(point));
  if (pColumn == nullptr || pColumn->m_strTooltip.IsEmpty()) return -1;
  CXTPToolTipContext::SetToolInfo(pTI, GetSafeHwnd(), pColumn->m_rcColumn, pColumn->GetIndex(),
                                  pColumn->m_strTooltip);
  return pColumn->GetIndex() + 1;
}

BOOL CXTPReportControlEx::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam,
                                   LRESULT* pResult) {
  // A control in a container gets no pre-translation of its mouse
  // messages: the framework's filter hears them from here.
  if (GetSafeHwnd() && (m_nFlags & WF_TOOLTIPS)) {
    // The filter expects a queued message, so one is rebuilt from the arguments; time and cursor
    // position are not passed in and are read at this moment.
    MSG msg = {};
    msg.hwnd = GetSafeHwnd();
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = ::GetTickCount();
    ::GetCursorPos(&msg.pt);
    FilterToolTipMessage(&msg);
  }
  return CXTPReportControl::OnWndMsg(message, wParam, lParam, pResult);
}

void CXTPReportControlEx::Populate() {
  BeginUpdate();
  CXTPReportControl::Populate();
  // The formulas walk the rows, so they can only follow the base call that builds them.
  // CalculateFormulas opens its own update bracket inside this one, so both pairs must stay
  // balanced.
  CalculateFormulas();
  EndUpdate();
}

// Group rows of another type would fail the casts in both CalculateFormulas methods and their
// records would be missing from the totals.
CXTPReportGroupRow* CXTPReportControlEx::CreateGroupRow() { return new CXTPReportGroupRowEx_Batch(); }

LRESULT CXTPReportControlEx::SendValuesNotification(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs,
                                                    XTP_REPORTRECORDITEM_METRICS* pMetrics) {
  if (!OwnerTakesItemMetrics()) return 0;
  return CXTPReportControl::SendValuesNotification(pDrawArgs, pMetrics);
}

BOOL CXTPReportControlEx::OwnerTakesItemMetrics() {
  const HWND hWnd = GetSafeHwnd();
  if (hWnd == nullptr) return FALSE;
  const HWND hOwner = m_hWndOwner != nullptr ? m_hWndOwner : ::GetParent(hWnd);
  if (hOwner == nullptr) return FALSE;
  const auto pfnProc = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hOwner, GWLP_WNDPROC));
  const int nId = ::GetDlgCtrlID(hWnd);
  // Subclassing the owner changes its window procedure and so renews the answer; a new owner or
  // control id does the same.
  if (hOwner == m_hMetricsOwner && pfnProc == m_pfnMetricsOwnerProc && nId == m_nMetricsId)
    return m_bOwnerTakesMetrics;
  m_hMetricsOwner = hOwner;
  m_pfnMetricsOwnerProc = pfnProc;
  m_nMetricsId = nId;
  CWnd* pOwner = pfnProc == AfxGetAfxWndProc() ? CWnd::FromHandlePermanent(hOwner) : nullptr;
  // Without a permanent CWnd there is no message map to search, so the answer is yes and the
  // message gets sent.
  if (pOwner == nullptr) return m_bOwnerTakesMetrics = TRUE;
  const int nCode = XTP_REPORT_NOTIFY_ITEM_METRICS;
  AFX_CMDHANDLERINFO info = {};
  // Given a handler-info argument, OnCmdMsg only looks for a map entry and runs no handler. The
  // message sits in the high word and the notification code in the low word. The second lookup
  // names CCmdTarget to search this window's own map, with 0 as the id that reflected entries
  // carry.
  m_bOwnerTakesMetrics =
      pOwner->OnCmdMsg(static_cast<WORD>(nId), static_cast<int>(MAKELONG(nCode, WM_NOTIFY)),
                       nullptr, &info) ||
      CCmdTarget::OnCmdMsg(0, static_cast<int>(MAKELONG(nCode, WM_REFLECT_BASE + WM_NOTIFY)),
                           nullptr, &info);
  return m_bOwnerTakesMetrics;
}

namespace {

// Last to first, as the report's own expand-all. Collapsing closes a group
// before its nested ones (one removal of its shown rows); expanding opens
// the nested ones first, which only marks them while they are hidden, so a
// shown group then brings its whole open subtree in at once.
void SetGroupsExpanded(CXTPReportRows* pRows, BOOL bExpanded, BOOL bNotify) {
  if (pRows == nullptr) return;
  for (int i = pRows->GetCount() - 1; i >= 0; i--) {
    CXTPReportRow* pRow = pRows->GetAt(i);
    if (pRow == nullptr || !pRow->IsGroupRow()) continue;
    if (!bExpanded) pRow->SetExpandedInternal(FALSE, FALSE, bNotify);
    SetGroupsExpanded(pRow->GetChilds(FALSE), bExpanded, bNotify);
    if (bExpanded) pRow->SetExpandedInternal(TRUE, FALSE, bNotify);
  }
}

}  // namespace

void CXTPReportControlEx::SetAllGroupsExpanded(BOOL bExpanded) {
  CXTPReportSection* pBody = GetSectionBody();
  if (pBody == nullptr) return;
  BeginUpdate();
  const BOOL bNotify = IsRowExpandNotify();
  SetGroupsExpanded(pBody->GetTree(), bExpanded, bNotify);
  // With notifications off, the indexes are refreshed from the first row once the whole walk is
  // over. In both cases the flush comes before the scroll bars are adjusted.
  if (!bNotify) pBody->RefreshIndexesFrom(0);
  pBody->FlushIndexes();
  AdjustScrollBars();
  EndUpdate();
}

namespace {
// The formula columns once per calculation, and each map's formula for
// them, so that the many records need no lookups.
struct FormulaPass {
  FormulaPass(CXTPReportColumns* pColumns, int nPreviewIndex) {
    for (int c = 0; pColumns && c < pColumns->GetCount(); c++) {
      auto* pColumn = dynamic_cast<CXTPReportColumnEx*>(pColumns->GetAt(c));
      // The column whose item is the preview gets no values. When no column qualifies, Resolve
      // returns an empty vector and Add does nothing.
      if (pColumn && pColumn->m_nFormulaType != 0 && pColumn->GetItemIndex() != nPreviewIndex)
        columns.push_back(pColumn);
    }
  }
  // formulas[m * columns + c]: map m's formula for column c, or null.
  std::vector<CZELReportFormula*> Resolve(const std::vector<CZELReportFormulas*>& list) const {
    // With 3 maps and 2 columns this holds 6 entries, and column 1 has entries 1, 3 and 5. Nulls
    // stay in as placeholders, because Add finds a formula by position alone. The pointers are
    // borrowed and end when their map is initialized or synced again.
    std::vector<CZELReportFormula*> formulas;
    formulas.reserve(list.size() * columns.size());
    for (CZELReportFormulas* pMap : list)
      for (CXTPReportColumnEx* pColumn : columns) formulas.push_back(pMap->GetFormula(pColumn));
    return formulas;
  }
  // Adds the record's Number values to the resolved formulas.
  void Add(CXTPReportRecord* pRecord, const std::vector<CZELReportFormula*>& formulas) const {
    const size_t nColumns = columns.size();
    for (size_t c = 0; c < nColumns; c++) {
      CXTPReportRecordItem* pItem = pRecord->GetItem(columns[c]->GetItemIndex());
      // The exact class is what makes the static_cast below valid; preview and plain text items
      // are passed over here.
      if (pItem == nullptr || pItem->GetRuntimeClass() != RUNTIME_CLASS(CZELReportRecordItem))
        continue;
      const CZELData* pValue = static_cast<CZELReportRecordItem*>(pItem)->GetData();
      if (pValue == nullptr || pValue->GetType() != CZELData::typeNumber) continue;
      const auto& number = *static_cast<const CZELDataNumber*>(pValue);
      for (size_t f = c; f < formulas.size(); f += nColumns)
        if (formulas[f]) formulas[f]->AddValue(number);
    }
  }
  std::vector<CXTPReportColumnEx*> columns;
};
}  // namespace

void CXTPReportControlEx::CalculateFormulas() {
  BeginUpdate();
  CXTPReportColumns* pColumns = GetColumns();
  CXTPReportRows* pRows = GetRows();
  // Init empties the map even when it returns 0, so a table that has lost its formula columns
  // drops its old results and skips the walk.
  if (m_footerFormulas.Init(pColumns) > 0 && pRows) {
    const bool bGrouped = pColumns->GetGroupsOrder() && pColumns->GetGroupsOrder()->GetCount() > 0;
    std::vector<CZELReportFormulas*> list(1, &m_footerFormulas);
    const FormulaPass pass(pColumns, m_nPreviewIndex);
    const std::vector<CZELReportFormula*> footer = pass.Resolve(list);
    for (int i = 0; i < pRows->GetCount(); i++) {
      CXTPReportRow* pRow = pRows->GetAt(i);
      if (pRow == nullptr) continue;
      // A grouped report starts from the top groups only, since each one reaches its nested groups
      // by recursion. If two nested groups sum to 3 and 4, the footer gets 7; starting from the
      // nested rows here as well would make it 14.
      if (!bGrouped) {
        if (pRow->GetRecord()) pass.Add(pRow->GetRecord(), footer);
      } else if (pRow->IsGroupRow() && pRow->GetParentRow() == nullptr) {
        if (auto* pGroup = dynamic_cast<CXTPReportGroupRowEx*>(pRow)) {
          list.assign(1, &m_footerFormulas);
          pGroup->CalculateFormulas(list, m_nPreviewIndex);
        }
      }
    }
  }
  EndUpdate();
}

CString CXTPReportGroupRowEx::GetCaption() const {
  CZELStringBuffer buffer;
  buffer.WriteString(CXTPReportGroupRow::GetCaption());
  m_formulas.Write(buffer);
  return buffer.GetString();
}

void CXTPReportGroupRowEx::CalculateFormulas(std::vector<CZELReportFormulas*>& list,
                                             int nPreviewIndex) {
  // The last map belongs to the enclosing group, or is the footer's for a top group. Syncing also
  // restarts this group's formulas, so a repeated calculation does not add to earlier totals.
  if (!list.empty()) m_formulas.SyncFrom(*list.back());
  list.push_back(&m_formulas);
  CXTPReportRows* pChildren = GetChilds(FALSE);
  const FormulaPass pass(GetControl() ? GetControl()->GetColumns() : nullptr, nPreviewIndex);
  std::vector<CZELReportFormula*> formulas;  // resolved at the first data row
  for (int i = 0; pChildren && i < pChildren->GetCount(); i++) {
    CXTPReportRow* pChild = pChildren->GetAt(i);
    if (pChild == nullptr) continue;
    if (pChild->IsGroupRow()) {
      if (auto* pGroup = dynamic_cast<CXTPReportGroupRowEx*>(pChild))
        pGroup->CalculateFormulas(list, nPreviewIndex);
    } else if (pChild->GetRecord()) {
      // One resolve serves all data rows of this group: a nested group pushes and pops its own map
      // and renews only its own formulas, so these pointers stay valid across the recursion.
      if (formulas.empty()) formulas = pass.Resolve(list);
      pass.Add(pChild->GetRecord(), formulas);
    }
  }
  // Without this, the next sibling group would sync from this map and add its values to it.
  list.pop_back();
}
