// The navigators: moves between the body and the header and footer
// records, pages onto group rows, moves to a row by index, the icon grid,
// the current navigator of the icon view, and F2's editing request.
#include <gtest/gtest.h>

#include <string>

#include "ReportTesting.h"
#include "xtp/report/XTPReportNavigator.h"
#include "xtp/report/XTPReportRecordItemArgs.h"

namespace {

// nBody rows b0.., and footer and header records f0.., h0.. shown when
// asked; 300 x 200 with the header, so that some 8 body rows fit.
struct NavFixture : InputFixture {
  NavFixture(int nBody, int nFooter = 0, int nHeader = 0) : InputFixture(false) {
    for (int i = 0; i < nBody; i++) Add((L"b" + std::to_wstring(i)).c_str(), 1, L"x");
    for (int i = 0; i < nFooter; i++)
      report.GetSectionFooter()->AddRecord(Make((L"f" + std::to_wstring(i)).c_str(), 1, L""));
    for (int i = 0; i < nHeader; i++)
      report.GetSectionHeader()->AddRecord(Make((L"h" + std::to_wstring(i)).c_str(), 1, L""));
    report.GetSectionFooter()->SetVisible(nFooter > 0);
    report.GetSectionHeader()->SetVisible(nHeader > 0);
    report.Populate();
    Layout();
  }
  CXTPReportNavigator* Nav() const { return report.GetNavigator(); }
  void FocusBody(int i) {
    report.SetFocusedRow(Rows()->GetAt(i));
    Layout();
  }
};

TEST(ReportNavigator, DownFromTheLastBodyRowEntersAFocusableFooter) {
  NavFixture f(3, 2);
  f.FocusBody(2);
  f.Nav()->MoveDown();
  EXPECT_EQ(L"f0", f.Focused());
  EXPECT_EQ(xtpReportSectionFooter, f.report.GetFocusedSectionIndex());
  f.Nav()->MoveDown();
  EXPECT_EQ(L"f1", f.Focused());
  f.Nav()->MoveDown();  // the footer's end
  EXPECT_EQ(L"f1", f.Focused());
  // A hidden footer, or one that takes no focus, keeps the focus in the body.
  for (int nCase = 0; nCase < 2; nCase++) {
    NavFixture g(3, 2);
    if (nCase == 0) g.report.GetSectionFooter()->SetVisible(FALSE);
    if (nCase == 1) g.report.GetSectionFooter()->AllowAccess(FALSE);
    g.FocusBody(2);
    g.Nav()->MoveDown();
    EXPECT_EQ(L"b2", g.Focused());
  }
}

TEST(ReportNavigator, UpFromTheFooterLandsOnTheLastRowOfTheBodysPage) {
  NavFixture f(30, 2);
  f.report.SetFocusedRow(f.report.GetSectionFooter()->GetRows()->GetAt(0));
  f.Nav()->MoveUp();
  const int nPage = f.report.GetPageRowCount(0, TRUE);
  ASSERT_GT(nPage, 0);
  ASSERT_LT(nPage, 29);
  EXPECT_EQ(L"b" + std::to_wstring(nPage), f.Focused());
  EXPECT_EQ(xtpReportSectionBody, f.report.GetFocusedSectionIndex());
}

TEST(ReportNavigator, TheHeaderRecordsLeadIntoTheBodyAndBack) {
  NavFixture f(5, 0, 2);
  f.report.SetFocusedRow(f.report.GetSectionHeader()->GetRows()->GetAt(1));
  f.Nav()->MoveUp();
  EXPECT_EQ(L"h0", f.Focused());
  f.Nav()->MoveUp();  // the header's first row: nothing
  EXPECT_EQ(L"h0", f.Focused());
  f.Nav()->MoveDown();
  f.Nav()->MoveDown();  // the header's end: the body's first shown row
  EXPECT_EQ(L"b0", f.Focused());
  f.Nav()->MoveUp();  // the body's first row: the header's last
  EXPECT_EQ(L"h1", f.Focused());
}

TEST(ReportNavigator, PageDownOntoAGroupRowLandsOnTheRowBeforeIt) {
  InputFixture f(false);
  for (int i = 0; i < 40; i++) f.Add((L"r" + std::to_wstring(i)).c_str(), 1, (L"g" + std::to_wstring(i / 3)).c_str());
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pRegion);
  f.report.Populate();
  f.Layout();
  CXTPReportRows* pRows = f.Rows();
  bool bFound = false;
  for (int i = 1; i < pRows->GetCount() && !bFound; i++) {
    if (pRows->GetAt(i)->IsGroupRow()) continue;
    const int nTarget = i + f.report.GetPageRowCount(i, TRUE);
    if (nTarget >= pRows->GetCount() || !pRows->GetAt(nTarget)->IsGroupRow()) continue;
    bFound = true;
    f.report.SetFocusedRow(pRows->GetAt(i));
    f.report.GetNavigator()->MovePageDown();
    EXPECT_EQ(nTarget - 1, f.report.GetFocusedRowIndex());
    EXPECT_FALSE(f.report.GetFocusedRow()->IsGroupRow());
  }
  EXPECT_TRUE(bFound);
}

TEST(ReportNavigator, MoveToRowClampsToTheBody) {
  NavFixture f(6);
  f.Nav()->MoveToRow(-5);
  EXPECT_EQ(L"b0", f.Focused());
  f.Nav()->MoveToRow(6 + 3);
  EXPECT_EQ(L"b5", f.Focused());
  f.Nav()->MoveToRow(2, TRUE);  // with Shift: a range from the focus
  EXPECT_EQ(L"b2|b3|b4|b5", f.Selected());
  NavFixture empty(0);
  empty.Nav()->MoveToRow(3);
  EXPECT_EQ(-1, empty.report.GetFocusedRowIndex());
}

TEST(ReportNavigator, TheIconGridOfFourIconsALine) {
  struct Case {
    int from;
    const wchar_t* focused;
  } cases[] = {{5, L"b9"}, {6, L"b6"}, {9, L"f0"}, {1, L"b5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    NavFixture f(10, 1);
    f.report.ShowIconView(TRUE);
    EXPECT_FALSE(f.report.IsIconView());  // no icon column: stays off
    f.report.m_iIconViewColumn = 0;
    f.report.ShowIconView(TRUE);
    ASSERT_TRUE(f.report.IsIconView());
    f.report.m_iIconPerRow = 4;
    f.report.SetFocusedRow(f.Rows()->GetAt(c.from));
    f.Key(VK_DOWN);
    EXPECT_EQ(c.focused, f.Focused());
  }
  NavFixture f(10);
  f.report.m_iIconViewColumn = 0;
  f.report.ShowIconView(TRUE);
  f.report.m_iIconPerRow = 4;
  f.report.SetFocusedRow(f.Rows()->GetAt(6));
  f.Key(VK_UP);
  EXPECT_EQ(L"b2", f.Focused());
  f.Key(VK_RIGHT);
  EXPECT_EQ(L"b3", f.Focused());
  f.Key(VK_LEFT);
  f.Key(VK_LEFT);
  EXPECT_EQ(L"b1", f.Focused());
  f.report.ShowIconView(FALSE);  // the view changed: its first shown row
  EXPECT_EQ(L"b0", f.Focused());
  f.Key(VK_DOWN);  // the row navigator again
  EXPECT_EQ(L"b1", f.Focused());
}

// An item that may be edited, and a control that records what F2 asks.
class EditableText : public CXTPReportRecordItemText {
 public:
  using CXTPReportRecordItemText::CXTPReportRecordItemText;
  BOOL IsAllowEdit(XTP_REPORTRECORDITEM_ARGS*) override { return m_bAllow; }
  BOOL m_bAllow = TRUE;
};

class EditRecordingReport : public CXTPReportControl {
 public:
  void EditItem(XTP_REPORTRECORDITEM_ARGS* pArgs) override {
    if (pArgs) edits.push_back(pArgs->pItem);
  }
  std::vector<CXTPReportRecordItem*> edits;
};

TEST(ReportNavigator, F2EditsTheFocusedCellOnlyWhenItAllowsEditing) {
  ReportNotifyParent parent;
  EditRecordingReport report;
  report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(parent.hWnd), 7);
  report.GetColumns()->Add(new CXTPReportColumn(0, L"Name", 80));
  CXTPReportRecord* pRecord = new CXTPReportRecord();
  auto* pItem = new EditableText(L"x");
  pRecord->AddItem(pItem);
  report.AddRecord(pRecord);
  report.Populate();
  ::SendMessageW(report.GetSafeHwnd(), WM_KEYDOWN, VK_F2, 0);
  EXPECT_TRUE(report.edits.empty());  // no focused column
  report.SetFocusedColumn(report.GetColumns()->GetAt(0));
  ::SendMessageW(report.GetSafeHwnd(), WM_KEYDOWN, VK_F2, 0);
  ASSERT_EQ(1u, report.edits.size());
  EXPECT_EQ(pItem, report.edits[0]);
  pItem->m_bAllow = FALSE;
  ::SendMessageW(report.GetSafeHwnd(), WM_KEYDOWN, VK_F2, 0);
  EXPECT_EQ(1u, report.edits.size());
}

}  // namespace
