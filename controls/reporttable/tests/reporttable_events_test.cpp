// The ReportTable's events from its report window's notifications: clicks
// and their columns, the Enter key by its amount, right clicks outside the
// group menu, header right clicks, checks, hyperlinks and selection
// changes; the selected rows in the order they were selected; and every
// member on a table that has no window yet.
#include "controls/reporttable/tests/ReportTableTesting.h"

#include "core/helpers/ZELDelimiters.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItem.h"
#include "xtp/report/XTPReportSection.h"
#include "zel/testing/DispatchDriver.h"

using namespace reporttable_testing;

namespace {

using Ev = std::vector<std::wstring>;

TEST_F(TableOnForm, CreationGivesTheShadedLookSingleSelectionAndPreview) {
  EXPECT_EQ(L"Shaded", std::wstring(Access::Theme(p)));
  EXPECT_EQ(8, p->GetControlId());
  EXPECT_FALSE(Report().IsMultipleSelection());
  EXPECT_TRUE(Report().GetPaintManager()->IsPreviewMode());
  EXPECT_NE(nullptr, dynamic_cast<CZELReportPaintManager<CXTPReportThemeOffice2003>*>(
                         Report().GetPaintManager()));
  EXPECT_EQ(0, Report().GetPaintManager()->m_nReportTheme);
  EXPECT_EQ(p, Report().m_pTableCtrl);
  ASSERT_NE(nullptr, Report().GetOwner());
  EXPECT_EQ(p->GetSafeHwnd(), Report().GetOwner()->GetSafeHwnd());
  EXPECT_EQ(11001, ::GetDlgCtrlID(Report().GetSafeHwnd()));
}

int g_nMetricsSent = 0;

LRESULT CALLBACK CountMetricsSent(int nCode, WPARAM wp, LPARAM lp) {
  const auto* pMsg = reinterpret_cast<const CWPSTRUCT*>(lp);
  if (nCode == HC_ACTION && pMsg->message == WM_NOTIFY &&
      reinterpret_cast<const NMHDR*>(pMsg->lParam)->code ==
          static_cast<UINT>(XTP_REPORT_NOTIFY_ITEM_METRICS))
    ++g_nMetricsSent;
  return ::CallNextHookEx(nullptr, nCode, wp, lp);
}

// The control handles no cell metrics: painting its report sends none of
// them, not even to the control's own window.
TEST_F(TableOnForm, PaintingSendsNoCellMetricsTheControlDoesNotTake) {
  Fill(5);
  g_nMetricsSent = 0;
  HHOOK hHook =
      ::SetWindowsHookExW(WH_CALLWNDPROC, CountMetricsSent, nullptr, ::GetCurrentThreadId());
  Report().Draw(CDC::FromHandle(m_dib.dc()));
  ::UnhookWindowsHookEx(hHook);
  EXPECT_EQ(0, g_nMetricsSent);
  EXPECT_GT(Report().GetRows()->GetCount(), 0);
}

TEST_F(TableOnForm, FocusEventsAndTheFocusPassedToTheReport) {
  ::SetForegroundWindow(m_hForm);
  ::SetFocus(m_hForm);
  zel::testing::PumpFor(20);
  m_pSink->calls.clear();
  ::SetFocus(p->GetSafeHwnd());
  zel::testing::PumpFor(20);
  EXPECT_EQ(Report().GetSafeHwnd(), ::GetFocus());
  ::SetFocus(m_hForm);
  zel::testing::PumpFor(20);
  std::vector<DISPID> ids;
  for (const auto& call : m_pSink->calls) ids.push_back(call.dispid);
  EXPECT_EQ(ids, (std::vector<DISPID>{10001, 10002}));
}

TEST_F(TableOnForm, ClicksReportRowAndColumn) {
  Fill(4);
  CXTPReportRow* pRow = Row(1);
  const CRect rc = pRow->GetRect();
  ASSERT_FALSE(rc.IsRectEmpty());
  // A named column: its item index + 1.
  SendItem(NM_CLICK, pRow, pCols[1], rc.TopLeft());
  SendItem(NM_DBLCLK, pRow, pCols[0], rc.TopLeft());
  EXPECT_EQ(Events(), (Ev{L"3:2|Left|2|*", L"4:2|Left|1|*"}));
  // No column named: the item at the point; the preview text gives the
  // preview column index + 1; beside all columns 0.
  SendItem(NM_CLICK, pRow, nullptr, CPoint(pCols[1]->m_rcColumn.CenterPoint().x, rc.top + 3));
  SendItem(NM_CLICK, pRow, nullptr, CPoint(rc.left + 40, rc.bottom - 3));
  SendItem(NM_CLICK, pRow, nullptr, CPoint(pCols[1]->m_rcColumn.right + 40, rc.top + 3));
  EXPECT_EQ(Events(), (Ev{L"3:2|Left|2|*", L"3:2|Left|3|*", L"3:2|Left|0|*"}));
  // Without a row nothing.
  SendItem(NM_CLICK, nullptr, pCols[1], rc.TopLeft());
  SendItem(NM_DBLCLK, nullptr, pCols[1], rc.TopLeft());
  EXPECT_EQ(Events(), Ev{});
}

TEST_F(TableOnForm, RightClickOutsideTheGroupMenuIsAClick) {
  Fill(4, true);
  CXTPReportRow* pGroup = Row(0);
  ASSERT_TRUE(pGroup->IsGroupRow());
  CXTPReportRow* pData = Row(1);
  ASSERT_FALSE(pData->IsGroupRow());
  CPoint pt(pCols[1]->m_rcColumn.CenterPoint().x, pData->GetRect().top + 3);
  Report().ClientToScreen(&pt);
  SendItem(NM_RCLICK, pData, nullptr, pt);
  EXPECT_EQ(Events(), (Ev{L"3:2|Right|2|*"}));
  // With the option off a group row clicks too.
  p->m_bGroupRowContextMenu = FALSE;
  SendItem(NM_RCLICK, pGroup, nullptr, pt);
  EXPECT_EQ(Events(), (Ev{L"3:1|Right|0|*"}));  // a group row has no items
  SendItem(NM_RCLICK, nullptr, nullptr, pt);
  EXPECT_EQ(Events(), Ev{});
}

TEST_F(TableOnForm, EnterKeyByItsAmount) {
  Fill(3);
  ASSERT_TRUE(Report().SetFocusedRow(Row(2)));
  const struct {
    int amount;
    UINT key;
    Ev expected;
  } cases[] = {
      {0, VK_RETURN, {}},
      {1, VK_RETURN, {L"3:3|Enter|0|0,0"}},
      {2, VK_RETURN, {L"4:3|Enter|0|0,0"}},
      {2, VK_SPACE, {}},
  };
  for (const auto& c : cases) {
    p->m_nEnterKeyClickAmt = c.amount;
    SendKey(c.key);
    EXPECT_EQ(Events(true), c.expected) << c.amount;
  }
  // A focused column gives its event column + 1.
  ASSERT_TRUE(Report().SetFocusedColumn(pCols[1]));
  p->m_nEnterKeyClickAmt = 1;
  SendKey(VK_RETURN);
  EXPECT_EQ(Events(true), (Ev{L"3:3|Enter|2|0,0"}));
}

TEST_F(TableOnForm, HeaderCheckHyperlinkAndSelectionEvents) {
  Fill(3);
  CXTPReportRow* pRow = Row(0);
  const CRect rc = pRow->GetRect();
  SendItem(XTP_REPORT_NOTIFY_HEADER_RCLICK, nullptr, pCols[1], CPoint(0, 0));
  SendItem(XTP_REPORT_NOTIFY_HEADER_RCLICK, nullptr, nullptr, CPoint(0, 0));
  CXTPReportRecordItem* pName = pRow->GetRecord()->GetItem(0);
  pName->SetChecked(TRUE);
  const CPoint ptName(pCols[0]->m_rcColumn.CenterPoint().x, rc.top + 3);
  SendItem(XTP_REPORT_NOTIFY_CHECK_CHANGED, pRow, pCols[0], ptName, pName);
  pName->SetChecked(FALSE);
  SendItem(XTP_REPORT_NOTIFY_CHECK_CHANGED, pRow, pCols[0], ptName, pName);
  SendItem(XTP_REPORT_NOTIFY_CHECK_CHANGED, pRow, pCols[0], ptName, nullptr);  // no item
  SendItem(XTP_REPORT_NOTIFY_HYPERLINK, pRow, pCols[0], ptName, pName);
  SendItem(XTP_REPORT_NOTIFY_HYPERLINK, pRow, pCols[0], CPoint(pCols[1]->m_rcColumn.right + 40, rc.top + 3), pName);
  NMHDR hdr = {Report().GetSafeHwnd(), 11001, static_cast<UINT>(XTP_REPORT_NOTIFY_SELECTION_CHANGED)};
  ::SendMessageW(p->GetSafeHwnd(), WM_NOTIFY, 11001, reinterpret_cast<LPARAM>(&hdr));
  EXPECT_EQ(Events(), (Ev{L"1:2|*", L"1:0|*", L"2:1|1|1", L"2:1|1|0", L"5:1|1|name 0",
                          L"5:1|1|", L"6:"}));
}

TEST_F(TableOnForm, SelectedRowsInOrderFollowTheNotifications) {
  Fill(6);
  // Single and plain multiple selection: a clear empties the list.
  EXPECT_EQ(0, SendSelChanging(Row(4), 0));  // never vetoes
  SendSelChanging(Row(1), 0);
  SendSelChanging(Row(3), 0);
  SendSelChanging(Row(1), 1);
  EXPECT_EQ(Selected(), (std::vector<int>{4, 3}));
  SendBlock(0, 2);  // only in mode 2
  EXPECT_EQ(Selected(), (std::vector<int>{4, 3}));
  SendSelChanging(nullptr, 2);
  EXPECT_EQ(Selected(), std::vector<int>{});

  // Mode 2: a clear keeps the list; a block of rows 3 to 5 after row 5
  // alone holds each once, in ascending order at the end.
  Report().SetMultipleSelection(TRUE);
  Report().m_bMultiSelectionMode = TRUE;
  SendSelChanging(Row(0), 0);
  SendSelChanging(Row(4), 0);
  SendSelChanging(nullptr, 2);
  EXPECT_EQ(Selected(), (std::vector<int>{0, 4}));
  SendBlock(2, 4);
  EXPECT_EQ(Selected(), (std::vector<int>{0, 2, 3, 4}));
  SendBlock(-3, 9);  // clipped to the rows
  EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(TableOnForm, BlockEventsKeepsTheListButFiresNothing) {
  Fill(3);
  p->SetBlockEvents(1);
  SendSelChanging(Row(2), 0);
  SendItem(NM_CLICK, Row(2), pCols[0], CPoint(0, 0));
  NMHDR hdr = {Report().GetSafeHwnd(), 11001, static_cast<UINT>(XTP_REPORT_NOTIFY_SELECTION_CHANGED)};
  ::SendMessageW(p->GetSafeHwnd(), WM_NOTIFY, 11001, reinterpret_cast<LPARAM>(&hdr));
  EXPECT_EQ(Events(), Ev{});
  EXPECT_EQ(Selected(), std::vector<int>{2});
  p->SetBlockEvents(0);
  SendItem(NM_CLICK, Row(2), pCols[0], CPoint(0, 0));
  EXPECT_EQ(Events(), (Ev{L"3:3|Left|1|*"}));
}

TEST_F(TableOnForm, EventColumnsAndItemIndexTexts) {
  EXPECT_EQ(-1, p->GetEventColumnIndex(nullptr));
  const wchar_t* captions[] = {L"A", L"B"};
  CXTPReportColumnEx* pB = new CXTPReportColumnEx(5, captions[1], 40);
  Report().GetColumns()->Add(pB);
  EXPECT_EQ(5, p->GetEventColumnIndex(pB));  // no records: the item index
  Fill(2);
  EXPECT_EQ(-1, p->GetEventColumnIndex(pB));  // the first record has no item 5
  EXPECT_EQ(1, p->GetEventColumnIndex(pCols[1]));
  EXPECT_EQ(2, p->GetEventColumnIndex(pCols[2]));
  CXTPReportColumnEx* pColumn = nullptr;
  CXTPReportRecordItem* pItem = p->ParseItemIndex(L"2;2", &pColumn);
  EXPECT_EQ(pCols[1], pColumn);
  ASSERT_NE(nullptr, pItem);
  EXPECT_EQ(L"2", std::wstring(pItem->GetCaption(nullptr)));
  const wchar_t* outside[] = {L"2;3", L"0;1", L"4;1", L"2", L"", L";", L"x;y", L"-1;1"};
  for (const wchar_t* text : outside) EXPECT_EQ(nullptr, p->ParseItemIndex(text)) << text;
  EXPECT_EQ(nullptr, p->ParseItemIndex(nullptr));
}

}  // namespace

#include "zel/testing/Fuzz.h"

namespace {

// Item index texts from the host: an item only for numbers in range, and
// always of that column and record.
TEST_F(TableOnForm, MutatedItemIndexTexts) {
  Fill(3);
  zel::testing::FuzzOptions options;
  options.count = 20000;
  zel::testing::FuzzText(
      {L"2;3", L"1;1", L"3;2"},
      [&](const std::wstring& text) {
        CXTPReportColumnEx* pColumn = nullptr;
        CXTPReportRecordItem* pItem = p->ParseItemIndex(text.c_str(), &pColumn);
        if (pItem == nullptr) return std::string();
        CXTPReportRecord* pRecord = pItem->GetRecord();
        if (pRecord == nullptr || pRecord->GetItem(pItem->GetIndex()) != pItem)
          return std::string("an item outside the records");
        if (pColumn && pColumn->GetItemIndex() != pItem->GetIndex())
          return std::string("column and item differ");
        return std::string();
      },
      options);
}

}  // namespace

namespace {

// Before its window exists the table takes data on its report object:
// every member of its own answers and none crashes.
// The expanded flags of every group row of the tree, shown or not.
void GroupFlags(CXTPReportRows* pRows, std::vector<bool>& flags) {
  for (int i = 0; pRows && i < pRows->GetCount(); i++) {
    CXTPReportRow* pRow = pRows->GetAt(i);
    if (!pRow->IsGroupRow()) continue;
    flags.push_back(pRow->IsExpanded() != FALSE);
    GroupFlags(pRow->GetChilds(FALSE), flags);
  }
}

// Collapse All and Expand All act on every group row at every level, not
// only on the rows shown: grouped by name, then amount, a nested group
// under a closed one opens with the rest.
TEST_F(TableOnForm, ExpandAllOpensEveryGroupRowOfTwoLevels) {
  Fill(8, true);
  Report().GetColumns()->GetGroupsOrder()->Add(pCols[1]);
  Report().Populate();
  const int nAll = 2 + 8 + 8;  // names, amounts under them, records
  ASSERT_EQ(nAll, Report().GetRows()->GetCount());
  CXTPReportRows* pTree = Report().GetSectionBody()->GetTree();
  // A closed name group hides open amount groups.
  pTree->GetAt(1)->SetExpanded(FALSE);
  ASSERT_EQ(2 + 4 + 4 + 0, Report().GetRows()->GetCount());
  m_pSink->calls.clear();

  p->CollapseAll();
  std::vector<bool> flags;
  GroupFlags(pTree, flags);
  ASSERT_EQ(10u, flags.size());
  EXPECT_EQ(std::vector<bool>(10, false), flags);
  EXPECT_EQ(2, Report().GetRows()->GetCount());

  p->ExpandAll();
  flags.clear();
  GroupFlags(pTree, flags);
  EXPECT_EQ(std::vector<bool>(10, true), flags);
  ASSERT_EQ(nAll, Report().GetRows()->GetCount());
  for (int i = 0; i < nAll; i++) {
    EXPECT_EQ(i, Row(i)->GetIndex());
    EXPECT_EQ(Row(i)->IsGroupRow() ? (i % 9 == 0 ? 0 : 1) : 2, Row(i)->GetGroupLevel()) << i;
  }
  EXPECT_EQ(Events(), Ev{});
}

TEST(ReportTableWithoutWindow, EveryMemberAnswersBeforeTheWindow) {
  auto* p = new CZELReportTableCtrl;
  zel::testing::DispatchDriver d(p->GetIDispatch(FALSE));
  const std::wstring vm(1, g_chVM), fm(1, g_chFM);
  ASSERT_TRUE(d.SetProperty(L"ColumnList", L"A" + vm + L"T" + vm + L"40" + fm + L"B" + vm + L"N").ok());
  ASSERT_TRUE(d.SetProperty(L"LIST", L"x" + vm + L"1" + fm + L"y" + vm + L"2").ok());
  EXPECT_EQ(d.GetProperty(L"RowCount").Long(), 2);
  EXPECT_EQ(d.GetProperty(L"LIST").Text(), L"x" + vm + L"1" + fm + L"y" + vm + L"2");
  const zel::testing::VariantArg values[] = {L"", L"1", L"2;1", -1L, 3L};
  for (const AFX_DISPMAP_ENTRY* e = CZELReportTableCtrl::GetThisDispatchMap()->lpEntries;
       e && e->lpszName; ++e) {
    if (e->lDispID >= 10000 || e->lDispID < 0) continue;
    const size_t nParams = strlen(e->lpszParams);
    for (const auto& a : values) {
      std::vector<VARIANT> args(nParams, a.get());
      if (e->nKind == zel::mfc::dispMethod) {
        d.Invoke(e->lDispID, DISPATCH_METHOD, args);
        continue;
      }
      d.Invoke(e->lDispID, DISPATCH_PROPERTYGET, args);
      args.push_back(a.get());
      d.Invoke(e->lDispID, DISPATCH_PROPERTYPUT, args);
    }
  }
  EXPECT_TRUE(d.GetProperty(L"ListEx").ok());
  p->ExternalRelease();
}

}  // namespace
