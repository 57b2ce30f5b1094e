// The Office 2007 day view group part's answers for its all-day band in a
// calendar window with the theme installed: whether the view's selection
// covers the group's day as whole days, and which scroll button of a
// scrolling band a point hits.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewGroup.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPResourceImages.h"

using namespace calendar_testing;

namespace {

// The group part's own expand buttons come with the day column parts.
class GroupPart : public CXTPCalendarThemeOffice2007::CTODayViewDayGroup {
 public:
  // No point lies in an empty rectangle, so an expand button cannot claim a point in these tests.
  CRect GetExpandButtonRect(const XTP_CALENDAR_THEME_GROUPEX_LAYOUT& /*layout*/,
                            DWORD /*dwButton*/) override {
    return CRect(0, 0, 0, 0);
  }
};

// All dates are in March 2026; the 16th is the first day of the views used here, so it has day
// index 0.
COleDateTime March(int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, 0);
}

// The calendar shows four days with the theme installed. The part under test is a separate one,
// attached to the same theme, and the tests put their questions to it directly instead of drawing.
class Office2007DayViewGroup : public ::testing::Test {
 protected:
  Office2007DayViewGroup() {
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    m_pTheme = new CXTPCalendarThemeOffice2007();
    // The calendar takes over the reference from new, which is why the destructor does not release
    // the theme itself.
    x.calendar().SetTheme(m_pTheme);
    m_pPart = new GroupPart();
    m_pPart->SetTheme(m_pTheme, m_pTheme);
  }
  // The part is released first, while the theme it points to is still alive; taking the theme off
  // the calendar then gives up the theme's reference.
  ~Office2007DayViewGroup() override {
    m_pPart->InternalRelease();
    x.calendar().SetTheme(nullptr);
  }
  CXTPCalendarDayViewGroup* Group(int nDay, int nGroup = 0) {
    return x.view->GetViewDay(nDay)->GetViewGroup(nGroup);
  }
  // Gives day indexes, not dates: a selection of 17 and 18 March comes back as 1 and 2.
  std::vector<int> SelectedDays(int nGroup = 0) {
    std::vector<int> days;
    for (int d = 0; d < x.view->GetViewDayCount(); ++d)
      if (m_pPart->IsAllDaySelected(Group(d, nGroup))) days.push_back(d);
    return days;
  }
  // Each day gets one group per resource once the view is refreshed, so group indexes 0 and 1 are
  // valid afterwards.
  void TwoResources() {
    auto* pResources = new CXTPCalendarResources();
    for (int i = 0; i < 2; ++i) {
      auto* pResource = new CXTPCalendarResource(&x.calendar());
      pResource->SetDataProvider(x.data(), FALSE);
      pResources->Add(pResource);
    }
    x.view->SetResources(pResources);
    // Gives up the reference from new; the view goes on using the list.
    pResources->InternalRelease();
    x.Refresh();
  }

  // Declared before the calendar, so the locale is set before that is built and restored after it
  // is destroyed.
  LocaleScope locale{1033};
  InteractionFixture x{4, CSize(400, 300)};
  CXTPCalendarThemeOffice2007* m_pTheme = nullptr;
  GroupPart* m_pPart = nullptr;
};

TEST_F(Office2007DayViewGroup, TheSelectionCoversTheWholeDaysItTouches) {
  // The end is exclusive: from the 16th to the 18th covers indexes 0 and 1, and the 18th itself is
  // not selected.
  struct Case {
    const char* what;
    COleDateTime dtBegin, dtEnd;
    BOOL bAllDay;
    std::vector<int> days;
  } cases[] = {
      {"one all-day day", March(16), March(17), TRUE, {0}},
      {"two all-day days", March(16), March(18), TRUE, {0, 1}},
      {"an hour: no whole day", March(16, 9), March(16, 10), FALSE, {}},
      {"across midnight, less than a day", March(16, 22), March(17, 2), FALSE, {}},
      {"a timed block over days: four groups in the view want an all-day one",
       March(16, 9),
       March(18, 10),
       FALSE,
       {}},
      {"from the second day", March(17), March(19), TRUE, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x.view->SetSelection(c.dtBegin, c.dtEnd, c.bAllDay, 0);
    EXPECT_EQ(SelectedDays(), c.days);
  }
  EXPECT_FALSE(m_pPart->IsAllDaySelected(nullptr));
}

TEST_F(Office2007DayViewGroup, InAViewOfOneGroupATimedBlockOfDaysCountsToo) {
  InteractionFixture one{1, CSize(400, 300)};
  // Two calendars now hold the theme and each gives up one reference, so one is added before the
  // second takes it.
  m_pTheme->InternalAddRef();
  one.calendar().SetTheme(m_pTheme);
  CXTPCalendarDayViewGroup* pGroup = one.view->GetViewDay(0)->GetViewGroup(0);
  // The block lasts 49 hours and its first day is the one shown.
  one.view->SetSelection(March(16, 9), March(18, 10), FALSE, 0);
  EXPECT_TRUE(m_pPart->IsAllDaySelected(pGroup)) << "two days and an hour";
  // The block lasts 39 hours, longer than a day, but its exclusive end is the moment the shown day
  // begins, so it does not touch that day.
  one.view->SetSelection(March(14, 9), March(16, 0), FALSE, 0);
  EXPECT_FALSE(m_pPart->IsAllDaySelected(pGroup)) << "ends as the day begins";
  one.view->SetSelection(March(14, 9), March(16, 0, 1), FALSE, 0);
  EXPECT_TRUE(m_pPart->IsAllDaySelected(pGroup)) << "a minute into the day";
  // Returns the added reference before this second calendar goes out of scope; the first calendar
  // keeps its own.
  one.calendar().SetTheme(nullptr);
}

TEST_F(Office2007DayViewGroup, WithSeveralGroupsOnlyTheGroupsAllDayBlockCounts) {
  TwoResources();
  ASSERT_EQ(x.view->GetViewDay(0)->GetViewGroupsCount(), 2);
  // The last argument is the group index, so only the second resource's groups hold this
  // selection.
  x.view->SetSelection(March(16), March(18), TRUE, 1);
  EXPECT_EQ(SelectedDays(1), (std::vector<int>{0, 1}));
  EXPECT_EQ(SelectedDays(0), std::vector<int>{}) << "another group's block";
  x.view->SetSelection(March(16, 9), March(18, 10), FALSE, 1);
  EXPECT_EQ(SelectedDays(1), std::vector<int>{}) << "a timed block";
}

TEST_F(Office2007DayViewGroup, TheScrollButtonsAnswerOnlyWhileTheBandScrolls) {
  CXTPCalendarDayViewGroup* pGroup = Group(0);
  x.Refresh();
  const CPoint ptOutside(1, 1);
  EXPECT_EQ(m_pPart->HitTestAllDayScrollButtons(pGroup, ptOutside), 0u);
  for (int i = 0; i < 30; ++i) StoreEvent(x.data(), March(16), March(17), L"all day", TRUE);
  x.Refresh();
  // The group is fetched again because the refresh may have rebuilt the view's parts.
  pGroup = Group(0);
  ASSERT_TRUE(pGroup->IsAllDayScrollNeeded());
  const CRect rc = pGroup->GetAllDayEventsRect();
  // The up arrow's area is 20 wide and 13 high and ends 3 pixels before the band's right edge, so
  // its centre is at right - 13, top + 6. The down arrow's area has the same columns and is 9
  // high.
  const CPoint ptUp = CRect(rc.right - 23, rc.top, rc.right - 3, rc.top + 13).CenterPoint();
  const CPoint ptDown =
      CRect(rc.right - 23, rc.bottom - 13, rc.right - 3, rc.bottom - 4).CenterPoint();
  EXPECT_EQ(m_pPart->HitTestAllDayScrollButtons(pGroup, ptDown), 0x40000u);
  // The same point gives 0 here and the up button's code after one scroll down, since at the first
  // row there is nothing above to scroll to.
  EXPECT_EQ(m_pPart->HitTestAllDayScrollButtons(pGroup, ptUp), 0u) << "at the first row";
  pGroup->ScrollAllDayDown();
  x.Refresh();
  ASSERT_GT(pGroup->GetAllDayFirstVisible(), 0);
  EXPECT_EQ(m_pPart->HitTestAllDayScrollButtons(pGroup, ptUp), 0x30000u);
  EXPECT_EQ(m_pPart->HitTestAllDayScrollButtons(pGroup, ptOutside), 0u);
  // This point is in the last column and top row of the up arrow's area, yet it gives 0: the
  // answer depends on the arrow's shape and not on the rectangle alone.
  EXPECT_EQ(m_pPart->HitTestAllDayScrollButtons(pGroup, CPoint(rc.right - 4, rc.top)), 0u)
      << "a clear corner of the arrow";
  EXPECT_EQ(m_pPart->HitTestAllDayScrollButtons(nullptr, ptUp), 0u);
}

}  // namespace
