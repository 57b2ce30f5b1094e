// Check boxes in cells: a click on the box and Space on the focused cell
// change it with the owner's consent and tell the owner; the spread-check
// behaviour gives the clicked state to every selected row.
#include <gtest/gtest.h>

#include "ReportTesting.h"
#include "xtp/report/XTPReportBehavior.h"

namespace {

struct CheckFixture : InputFixture {
  CheckFixture() {
    for (int i = 0; i < Rows()->GetCount(); i++) Item(i)->HasCheckbox(TRUE);
    Layout();
  }
  CXTPReportRecordItem* Item(int nRow) const { return Rows()->GetAt(nRow)->GetRecord()->GetItem(0); }
  CPoint Box(int nRow) {
    Layout();
    return Item(nRow)->GetCheckboxRect().CenterPoint();
  }
  void ClickAt(CPoint pt) {
    Mouse(WM_LBUTTONDOWN, pt);
    Mouse(WM_LBUTTONUP, pt);
  }
};

TEST(ReportCheckBoxes, AClickOnTheBoxTogglesItAndTellsTheOwner) {
  CheckFixture f;
  ASSERT_FALSE(f.Item(1)->GetCheckboxRect().IsRectEmpty());
  const CPoint box = f.Box(1);
  f.ClickAt(box);
  EXPECT_TRUE(f.Item(1)->IsChecked());
  auto checks = f.parent.ItemsOf(XTP_REPORT_NOTIFY_CHECK_CHANGED);
  ASSERT_EQ(1u, checks.size());
  EXPECT_EQ(f.Item(1), checks[0].pItem);
  EXPECT_EQ(box.x, checks[0].pt.x);
  EXPECT_EQ(1u, f.parent.ItemsOf(static_cast<int>(NM_CLICK)).size());
  // Pressed beside the box: the release on it does not toggle.
  f.Mouse(WM_LBUTTONDOWN, f.RowPoint(1));
  f.Mouse(WM_LBUTTONUP, box);
  EXPECT_TRUE(f.Item(1)->IsChecked());
  // Three states step round.
  f.Item(2)->HasCheckbox(TRUE, TRUE);
  for (int want : {1, 2, 0}) {
    f.ClickAt(f.Box(2));
    EXPECT_EQ(want, f.Item(2)->GetCheckedState());
  }
}

TEST(ReportCheckBoxes, TheOwnerOrTheClickSettingCanKeepTheBox) {
  struct Case {
    BOOL refuse, bClickSetting;
    BOOL checked;
    int nNotices;
  } cases[] = {{TRUE, TRUE, FALSE, 0}, {FALSE, FALSE, FALSE, 1}, {FALSE, TRUE, TRUE, 1}};
  for (const Case& c : cases) {
    CheckFixture f;
    f.parent.refuseEdit = c.refuse;
    f.report.m_bCheckBoxClick = c.bClickSetting;
    f.ClickAt(f.Box(0));
    EXPECT_EQ(c.checked, f.Item(0)->IsChecked());
    EXPECT_EQ(c.nNotices, f.parent.Count(XTP_REPORT_NOTIFY_CHECK_CHANGED));
  }
}

TEST(ReportCheckBoxes, SpaceChangesTheFocusedCellsBox) {
  CheckFixture f;
  f.Start(3, {3});
  f.Char(VK_SPACE);
  EXPECT_FALSE(f.Item(3)->IsChecked());  // no focused column
  f.report.SetFocusedColumn(f.pName);
  f.Char(VK_SPACE);
  EXPECT_TRUE(f.Item(3)->IsChecked());
  auto checks = f.parent.ItemsOf(XTP_REPORT_NOTIFY_CHECK_CHANGED);
  ASSERT_EQ(1u, checks.size());
  EXPECT_EQ(0, checks[0].pt.x);  // Space gives no point
  EXPECT_EQ(2, f.parent.Count(static_cast<int>(NM_CHAR)));
}

TEST(ReportCheckBoxes, SpreadCheckGivesTheClickedStateToTheSelectedRows) {
  CheckFixture f;
  f.report.GetBehavior()->Row->MouseUp->Left->bSpreadCheck = TRUE;
  f.Start(1, {1, 2, 3});
  // A Ctrl click keeps the selection and checks row 2's box.
  const CPoint box = f.Box(2);
  f.Mouse(WM_LBUTTONDOWN, box, true);
  f.Mouse(WM_LBUTTONUP, box, true);
  EXPECT_TRUE(f.Item(2)->IsChecked());
  EXPECT_EQ(L"b|d", f.Selected());  // the Ctrl release took c out
  EXPECT_TRUE(f.Item(1)->IsChecked());
  EXPECT_TRUE(f.Item(3)->IsChecked());
  EXPECT_FALSE(f.Item(0)->IsChecked());
  f.report.SetCheckedStateOfSelectedRows(0, 0);
  EXPECT_FALSE(f.Item(1)->IsChecked());
  EXPECT_TRUE(f.Item(2)->IsChecked());
}

}  // namespace
