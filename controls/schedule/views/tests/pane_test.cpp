// The date picker pane: its months in row order and its two scroll arrows
// whatever the selectable range.
#include <gtest/gtest.h>

#include "ViewTesting.h"
#include "xtp/datepicker/ZELDatePickerItemMonth.h"
#include "controls/schedule/views/ZELScheduleDatePickerControlEx.h"
#include "xtp/datepicker/XTPDatePickerItemMonth.h"

using zel::view_testing::RecordingParent;

namespace {

// Creates the date picker as a visible child of the parent's window and reads its state back as
// text. Declare it after the RecordingParent, as the tests do, so that the destructor destroys the
// pane while the parent still stands.
struct Pane {
  explicit Pane(HWND hParent, int rows, int cols, COleDateTime first) {
    pane.SetAutoSize(FALSE);
    // A gtest ASSERT_ cannot stand in a constructor, so a failed creation is reported here and the
    // test runs on.
    EXPECT_TRUE(pane.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 180 * cols, 160 * rows + 30),
                            CWnd::FromHandle(hParent), ZEL_SCHEDULE_DATEPICKER_ID));
    pane.SetFirstMonth(first);
    pane.SetGridSize(rows, cols);
  }
  ~Pane() { pane.DestroyWindow(); }
  std::string Months() const {
    std::string text;
    for (int i = 0; i < pane.GetMonthCount(); ++i) {
      const COleDateTime& m = pane.GetMonthItem(i)->GetMonth();
      if (i) text += " ";
      text += std::to_string(m.GetYear()) + "-" + std::to_string(m.GetMonth());
    }
    return text;
  }
  // Writes < or > and the month's index for an arrow shown, in index order, so an arrow on the
  // wrong month changes the text as much as a missing one.
  std::string Arrows() const {
    std::string text;
    for (int i = 0; i < pane.GetMonthCount(); ++i) {
      CXTPDatePickerItemMonth* m = pane.GetMonthItem(i);
      if (m->GetShowLeftScroll()) text += "<" + std::to_string(i);
      if (m->GetShowRightScroll()) text += ">" + std::to_string(i);
    }
    return text;
  }
  CZELBorder<CZELScheduleDatePickerControlEx> pane;
};

}  // namespace

TEST(ScheduleDatePickerPane, MonthsInRowOrderWithBothArrows) {
  RecordingParent parent;
  Pane p(parent.hwnd(), 2, 3, COleDateTime(2014, 11, 1, 0, 0, 0));
  EXPECT_EQ(p.Months(), "2014-11 2014-12 2015-1 2015-2 2015-3 2015-4");
  EXPECT_EQ(p.Arrows(), "<0>2");  // back on November, forward on January
  for (int i = 0; i < p.pane.GetMonthCount(); ++i)
    EXPECT_NE(dynamic_cast<CZELDatePickerItemMonth*>(p.pane.GetMonthItem(i)), nullptr) << i;
  // The first month shows days of October but not of December, the last days of May but not of
  // March, since those neighbours have months of their own in the grid.
  EXPECT_TRUE(p.pane.GetMonthItem(0)->GetShowDaysBefore());
  EXPECT_FALSE(p.pane.GetMonthItem(0)->GetShowDaysAfter());
  EXPECT_TRUE(p.pane.GetMonthItem(5)->GetShowDaysAfter());
  EXPECT_FALSE(p.pane.GetMonthItem(5)->GetShowDaysBefore());

  p.pane.SetShowNonMonthDays(FALSE);
  p.pane.Populate();
  EXPECT_FALSE(p.pane.GetMonthItem(0)->GetShowDaysBefore());
  EXPECT_FALSE(p.pane.GetMonthItem(5)->GetShowDaysAfter());
}

TEST(ScheduleDatePickerPane, ArrowsStayAtTheEndsOfTheSelectableRange) {
  RecordingParent parent;
  Pane p(parent.hwnd(), 1, 2, COleDateTime(2014, 11, 1, 0, 0, 0));
  const COleDateTime from(2014, 11, 10, 0, 0, 0), to(2014, 12, 20, 0, 0, 0);
  // The range begins and ends inside the two months shown, so no selectable day lies beyond them,
  // and still both arrows stay.
  p.pane.SetRange(&from, &to);
  p.pane.SetFirstMonth(COleDateTime(2014, 11, 1, 0, 0, 0));
  p.pane.Populate();
  EXPECT_EQ(p.Months(), "2014-11 2014-12");
  EXPECT_EQ(p.Arrows(), "<0>1");

  Pane one(parent.hwnd(), 1, 1, COleDateTime(2015, 6, 1, 0, 0, 0));
  EXPECT_EQ(one.Months(), "2015-6");
  EXPECT_EQ(one.Arrows(), "<0>0");
}
