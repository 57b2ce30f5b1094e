// The Office 2007 month view in the calendar window: the part tree, the
// day cells' backgrounds by month, selection, busy kind and today, their
// borders, the day headers' texts and flags, the expand button and its
// click.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <vector>

#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewEvents.h"
#include "xtp/calendar/paint/tests/DrawnEventsLog.h"
#include "xtp/calendar/paint/tests/Office2007MonthViewTesting.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeColorsSet.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemePart.h"
#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/common/XTPNotifySink.h"

using calendar_testing::StoreEvent;
using namespace office2007_testing;

namespace {

using O7 = CXTPCalendarThemeOffice2007;

// The six colours differ from one another, so a single pixel tells which fill or line painted it.
constexpr COLORREF kLight = RGB(250, 240, 230);
constexpr COLORREF kDark = RGB(200, 190, 180);
constexpr COLORREF kSelected = RGB(120, 130, 140);
constexpr COLORREF kBorder = RGB(1, 2, 3);
constexpr COLORREF kTodayBorder = RGB(4, 5, 6);
constexpr COLORREF kCategory = RGB(0, 128, 255);

// A default COleDateTime is a valid date, 30 December 1899, so the status has to be set by hand to
// stand for "no date".
COleDateTime Invalid() {
  COleDateTime dt;
  dt.SetStatus(COleDateTime::invalid);
  return dt;
}

// The colours set in the constructor belong to the day part that exists at that moment. A test
// that puts in another day part or another theme does not find them there.
class MonthView : public Office2007MonthViewWindow {
 protected:
  // Because these are standard values, SetDefaultValue on a colour brings them back after a custom
  // value has covered them.
  MonthView() {
    // Standard values the drawing reads; the busy colours are custom ones.
    DayPart()->m_clrBackgroundLight.SetStandardValue(kLight);
    DayPart()->m_clrBackgroundDark.SetStandardValue(kDark);
    DayPart()->m_clrBackgroundSelected.SetStandardValue(kSelected);
    DayPart()->m_clrBorderColor.SetStandardValue(kBorder);
    DayPart()->m_clrTodayBorderColor.SetStandardValue(kTodayBorder);
    // Events that carry category id 3 get their colour from here, and StoreLong adds that id. An
    // id with no category behind it, such as 99 in the flat style test, is treated as no category.
    data()->GetCategories()->Find(3)->SetColor(kCategory);
  }
  // A point in the middle of the cell's body, away from its events.
  CPoint Inside(const COleDateTime& dt) {
    // The probe sits six pixels above the bottom edge, clear of the two rows that the bottom line
    // or today's frame takes.
    const CRect rc = BodyRect(dt);
    return CPoint(rc.CenterPoint().x, rc.bottom - 6);
  }
  // The end is exclusive: nDay 10 with nDays 1 runs from 10 March 0:00 to 11 March 0:00 and
  // colours 10 March only. The table rows use nBusy 0 for free, 1 for tentative, 2 for busy and 3
  // for out of office.
  void StoreLong(int nDay, int nDays, int nBusy, BOOL bCategory) {
    CXTPCalendarEventPtr ptrEvent =
        StoreEvent(data(), MarchDay(nDay), MarchDay(nDay + nDays), L"long", TRUE);
    ptrEvent->SetBusyStatus(nBusy);
    if (bCategory) ptrEvent->GetCategories()->Add(3);
    // The status and the category are set after the event was stored, so the changed event is
    // handed to the data again, and the view is refreshed before a test looks at its cells.
    data()->ChangeEvent(ptrEvent.GetInterfacePtr());
    Refresh();
  }
};

// Each part is checked from three sides: its typed getter, its instance name and its index under
// its parent.
TEST_F(MonthView, TheThemeBuildsTheMonthViewTree) {
  O7::CTOMonthView* pView = ViewPart();
  ASSERT_TRUE(pView);
  EXPECT_EQ(m_pTheme->GetMonthViewPart(), static_cast<CXTPCalendarTheme::CTOMonthView*>(pView));
  EXPECT_EQ(pView->GetInstanceName(), CString(L"MonthView"));
  struct Child {
    int nIndex;
    CXTPCalendarThemePart* pPart;
    LPCWSTR pcszName;
  } children[] = {
      {0, pView->GetHeaderPartX(), L"Header"},
      {1, pView->GetEventPartX(), L"Event"},
      {2, pView->GetWeekDayHeaderPartX(), L"WeekDayHeader"},
      {3, pView->GetWeekHeaderPartX(), L"WeekHeader"},
      {4, pView->GetDayPartX(), L"Day"},
      {0, DayPart()->GetHeaderPartX(), L"Header"},
      {1, DayPart()->GetMultiDayEventPartX(), L"MultiDayEvent"},
      {2, DayPart()->GetSingleDayEventPartX(), L"SingleDayEvent"},
  };
  for (const Child& k : children) {
    SCOPED_TRACE(testing::Message() << CStringA(k.pcszName).GetString());
    ASSERT_TRUE(k.pPart);
    EXPECT_EQ(k.pPart->GetInstanceName(), CString(k.pcszName));
    // The lookup goes through the part's own parent, which is why index 0 with the name "Header"
    // can stand in the table twice, once for the month view and once for the day part.
    EXPECT_EQ(k.pPart->GetParentPart()->GetChildAt(k.nIndex), k.pPart);
  }
  // The getters without the X return base class pointers. The casts check that both kinds of
  // getter lead to the same object, also where the base is not at the same address.
  EXPECT_EQ(pView->GetWeekHeaderPart(), static_cast<O7::CTOHeader*>(pView->GetWeekHeaderPartX()));
  EXPECT_EQ(DayPart()->GetMultiDayEventPart(),
            static_cast<CXTPCalendarTheme::CTOMonthViewEvent_MultiDay*>(
                DayPart()->GetMultiDayEventPartX()));
}

// A setter must do what the theme's own building of the tree does: give the part its fixed index,
// its name and its theme. The test hands over the new parts and does not delete them.
TEST_F(MonthView, SettersNameAndPlaceANewPart) {
  auto* pHeader = new O7::CTOMonthViewDayHeader();
  DayPart()->SetHeaderPart(pHeader);
  EXPECT_EQ(DayPart()->GetHeaderPartX(), pHeader);
  EXPECT_EQ(DayPart()->GetChildAt(0), pHeader);
  EXPECT_EQ(pHeader->GetInstanceName(), CString(L"Header"));
  EXPECT_EQ(pHeader->GetTheme(), m_pTheme);
  auto* pDay = new O7::CTOMonthViewDay();
  // This replaces the whole day part, and the header set just above goes with the old one. The new
  // part has to come with its own children.
  ViewPart()->SetDayPart(pDay);
  EXPECT_EQ(ViewPart()->GetChildAt(4), pDay);
  EXPECT_EQ(pDay->GetInstanceName(), CString(L"Day"));
  EXPECT_TRUE(pDay->GetHeaderPartX()) << "attached with its own subtree";
  ViewPart()->SetDayPart(nullptr);
  EXPECT_FALSE(ViewPart()->GetDayPart());
  Draw();  // without a day part the view still draws its headers
}

// The fill follows the parity of the month number against the active one. With May (5) active,
// March (3) is odd too and stays light while April (4) is dark; with April active the two swap.
// Without a valid active date the current month decides, and today is 18 March in this fixture.
TEST_F(MonthView, BackgroundsAlternateByTheMonthOfTheActiveDate) {
  // Five weeks from 1 March: 31 March is March's, 1 April April's.
  struct Case {
    const char* what;
    COleDateTime dtActive;
    COLORREF clrMarch, clrApril;
  } cases[] = {
      {"active date in March", MarchDay(10), kLight, kDark},
      {"active date in April", MarchDay(33), kDark, kLight},
      {"active date in May: same parity as March", MarchDay(63), kLight, kDark},
      {"no active date: today's month", Invalid(), kLight, kDark},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    view()->SetActiveMonthDate(k.dtActive);
    Draw();
    // The four probes stand on both sides of the month's end: 30 and 31 March, then 1 April (day
    // 32) and 4 April (day 35), the last cell of the five weeks.
    EXPECT_EQ(Pixel(Inside(MarchDay(30))), k.clrMarch);
    EXPECT_EQ(Pixel(Inside(MarchDay(31))), k.clrMarch);
    EXPECT_EQ(Pixel(Inside(MarchDay(32))), k.clrApril);
    EXPECT_EQ(Pixel(Inside(MarchDay(35))), k.clrApril);
  }
}

// A day counts as selected through either of two ways, the selected time block or the list of
// picked days. The days next to them keep the fill of their month, light for 25 March and dark for
// 3 April.
TEST_F(MonthView, SelectedDaysTakeTheSelectedFill) {
  view()->SetActiveMonthDate(MarchDay(10));
  view()->SetSelection(MarchDay(24), MarchDay(24), FALSE, 0);
  // Picked days are kept as whole day numbers, so the date goes through double to UINT: 2 April
  // 2026 becomes 46114.
  view()->AddPickedDay(static_cast<UINT>(static_cast<double>(MarchDay(33))));
  Draw();
  EXPECT_EQ(Pixel(Inside(MarchDay(24))), kSelected) << "the selected time block";
  EXPECT_EQ(Pixel(Inside(MarchDay(33))), kSelected) << "a picked day";
  EXPECT_EQ(Pixel(Inside(MarchDay(25))), kLight);
  EXPECT_EQ(Pixel(Inside(MarchDay(34))), kDark);
}

// Today's frame is two pixels thick at the left and at the bottom. At the right the ordinary
// border keeps the outermost pixel and the frame shows only one, so the selected fill begins at
// left + 2 and ends at right - 3.
TEST_F(MonthView, TodaySelectedHasTheSelectedFillInsideTodaysFrame) {
  view()->SetActiveMonthDate(MarchDay(10));
  view()->SetSelection(MarchDay(18), MarchDay(18), FALSE, 0);
  Draw();
  const CRect rc = BodyRect(MarchDay(18));
  // The side probes use the middle row, away from the corners where lines meet.
  const int y = rc.CenterPoint().y;
  EXPECT_EQ(Pixel(Inside(MarchDay(18))), kSelected);
  EXPECT_EQ(Pixel(CPoint(rc.left, y)), kTodayBorder);
  EXPECT_EQ(Pixel(CPoint(rc.left + 1, y)), kTodayBorder);
  EXPECT_EQ(Pixel(CPoint(rc.left + 2, y)), kSelected);
  EXPECT_EQ(Pixel(CPoint(rc.right - 1, y)), kBorder) << "one pixel of border at the right";
  EXPECT_EQ(Pixel(CPoint(rc.right - 2, y)), kTodayBorder);
  EXPECT_EQ(Pixel(CPoint(rc.right - 3, y)), kSelected);
  EXPECT_EQ(Pixel(CPoint(rc.CenterPoint().x, rc.bottom - 1)), kTodayBorder);
  EXPECT_EQ(Pixel(CPoint(rc.CenterPoint().x, rc.bottom - 2)), kTodayBorder);
  EXPECT_EQ(Pixel(CPoint(rc.CenterPoint().x, rc.bottom - 3)), kSelected);
}

// Weeks start on Sunday here, so 8 and 15 March stand in the first column and 14 March in the
// last. Other cells have no left line of their own, since the right line of the cell before them
// already separates the two.
TEST_F(MonthView, OtherDaysHaveRightAndBottomLinesAndTheFirstColumnALeftOne) {
  view()->SetActiveMonthDate(MarchDay(10));
  Draw();
  struct Case {
    int nDay;
    BOOL bLeft;
  } cases[] = {{8, TRUE}, {9, FALSE}, {14, FALSE}, {15, TRUE}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "day " << k.nDay);
    const CRect rc = BodyRect(MarchDay(k.nDay));
    const int y = rc.CenterPoint().y;
    EXPECT_EQ(Pixel(CPoint(rc.right - 1, y)), kBorder);
    EXPECT_EQ(Pixel(CPoint(rc.right - 2, y)), kLight);
    // Both sides are reduced to bool, so one check covers the presence of the line in the first
    // column and its absence elsewhere.
    EXPECT_EQ(Pixel(CPoint(rc.left, y)) == kBorder, !!k.bLeft);
    EXPECT_EQ(Pixel(CPoint(rc.left + 1, y)), kLight);
    EXPECT_EQ(Pixel(CPoint(rc.CenterPoint().x + 3, rc.bottom - 1)), kBorder);
    EXPECT_EQ(Pixel(CPoint(rc.CenterPoint().x + 3, rc.bottom - 2)), kBorder);
    EXPECT_EQ(Pixel(CPoint(rc.CenterPoint().x + 3, rc.bottom - 3)), kLight);
  }
}

// A busy day replaces the light and dark fills with its category's colour, and when selected shows
// that colour darkened instead of the usual selected fill. An out-of-office day has a fixed fill,
// although its event carries category 3 as well.
TEST_F(MonthView, BusyDaysTakeTheCategoryColourAndTheNextDayItsOwn) {
  view()->SetActiveMonthDate(MarchDay(10));
  const COLORREF clrDarkened = O7::DarkenColorByRoot(kCategory, -7.5, 0.25);
  struct Case {
    const char* what;
    int nBusy;
    int nDay;
    BOOL bSelect;
    COLORREF clrBack;
  } cases[] = {
      {"busy", 2, 10, FALSE, kCategory},
      {"out of office, on a dark day", 3, 33, FALSE, RGB(183, 141, 206)},
      {"busy and selected", 2, 10, TRUE, clrDarkened},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The event of the previous row would otherwise still colour its day.
    data()->RemoveAllEvents();
    StoreLong(k.nDay, 1, k.nBusy, TRUE);
    // Where the row wants no selection, it is moved to 1 March, which none of the probes below
    // touch.
    if (k.bSelect)
      view()->SetSelection(MarchDay(k.nDay), MarchDay(k.nDay), FALSE, 0);
    else
      view()->SetSelection(MarchDay(1), MarchDay(1), FALSE, 0);
    Draw();
    EXPECT_EQ(Pixel(Inside(MarchDay(k.nDay))), k.clrBack);
    // Drawn earlier than the busy day, and right after it.
    const COLORREF clrNext = k.nDay > 31 ? kDark : kLight;
    // Days are painted from last to first, so the day before is the next one painted and would
    // show the busy colour if it were still set on the shared day part.
    EXPECT_EQ(Pixel(Inside(MarchDay(k.nDay - 1))), clrNext) << "the colours are reset";
    EXPECT_EQ(Pixel(Inside(MarchDay(k.nDay + 1))), clrNext);
  }
  EXPECT_EQ(DayPart()->m_clrBackgroundLight.GetColor(), kLight) << "no custom value is left";
}

// A tentative day keeps the fill of its month and gets lines over it, so both colours must appear
// in the same cell.
TEST_F(MonthView, ATentativeDayIsHatchedOnItsBackground) {
  view()->SetActiveMonthDate(MarchDay(10));
  StoreLong(11, 1, 1, TRUE);
  Draw();
  const CRect rc = BodyRect(MarchDay(11));
  // The inset leaves out the border lines, whose pixels are neither hatch nor background.
  const CRect rcInner(rc.left + 2, rc.top + 2, rc.right - 3, rc.bottom - 3);
  int nHatch = 0, nBack = 0;
  // The pixels of a whole band are counted, because a single probe could fall on a line or between
  // two lines.
  for (int y = rcInner.bottom - 12; y < rcInner.bottom; ++y)
    for (int x = rcInner.left; x < rcInner.right; ++x) {
      nHatch += Pixel(CPoint(x, y)) == kCategory;
      nBack += Pixel(CPoint(x, y)) == kLight;
    }
  EXPECT_GT(nHatch, 0) << "diagonal lines in the category colour";
  EXPECT_GT(nBack, nHatch) << "on the day's own background";
  // One day part serves all cells, and its busy kind is that of the cell handled last.
  EXPECT_EQ(DayPart()->GetBusyKind(), -1) << "the last day drawn, 1 March, has no event";
  int nNextHatch = 0;
  const CRect rcNext = BodyRect(MarchDay(12));
  for (int y = rcNext.bottom - 12; y < rcNext.bottom - 3; ++y)
    for (int x = rcNext.left + 2; x < rcNext.right - 3; ++x)
      nNextHatch += Pixel(CPoint(x, y)) == kCategory;
  // The event ends at 12 March 0:00, so 12 March has no share in it.
  EXPECT_EQ(nNextHatch, 0);
}

// SetDynColors is called directly, outside a paint, so the custom colours it sets stay on the part
// and can be read back. Inside a paint they are undone from day to day.
TEST_F(MonthView, SetDynColorsTable) {
  O7::CTOMonthViewDay* pDay = DayPart();
  CXTPCalendarTheme::CTOColorsSet* pColors = m_pTheme->GetColorsSetPartX();
  // Entry 2 of the colours set is what an event without a category falls back to, for the busy
  // fill as well as for the hatch.
  const COLORREF clrSet = pColors->GetColor(2);
  struct Case {
    const char* what;
    int nBusy;
    BOOL bCategory;
    int nKind;
    COLORREF clrLight, clrSelected, clrHatch;
  } cases[] = {
      {"busy with a category", 2, TRUE, 2, kCategory, O7::DarkenColorByRoot(kCategory), kCategory},
      {"busy without one", 2, FALSE, 2, clrSet, kSelected, clrSet},
      {"tentative with a category", 1, TRUE, 1, kLight, kSelected, kCategory},
      {"tentative without one", 1, FALSE, 1, kLight, kSelected, clrSet},
      {"free", 0, TRUE, 0, kLight, kSelected, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    data()->RemoveAllEvents();
    StoreLong(20, 1, k.nBusy, k.bCategory);
    pDay->SetDynColors(Cell(MarchDay(20)));
    EXPECT_EQ(pDay->GetBusyKind(), k.nKind);
    EXPECT_EQ(pDay->m_clrBackgroundLight.GetColor(), k.clrLight);
    // A busy day gets the same colour in the light and the dark fill, so the month's parity no
    // longer shows. The other kinds leave the dark fill alone.
    EXPECT_EQ(pDay->m_clrBackgroundDark.GetColor(), k.nKind == 2 ? k.clrLight : kDark);
    // Only a busy day with a category changes the selected fill; the fallback colour leaves it at
    // kSelected.
    EXPECT_EQ(pDay->m_clrBackgroundSelected.GetColor(), k.clrSelected);
    EXPECT_EQ(pDay->GetHatchColor(), k.clrHatch);
    // A tentative event alone does not set this flag, although it has a hatch colour. The flat
    // style test shows a case where it is set.
    EXPECT_FALSE(pDay->IsHatchSet());
    // For a day without events the call only resets the kind to -1 and does not take back the
    // colours of the day before. Whoever calls it for several days has to restore them in between.
    pDay->SetDynColors(Cell(MarchDay(21)));
    EXPECT_EQ(pDay->GetBusyKind(), -1) << "a day without events";
    EXPECT_EQ(pDay->m_clrBackgroundLight.GetColor(), k.clrLight) << "left as it was";
    EXPECT_EQ(pDay->m_clrBackgroundSelected.GetColor(), k.clrSelected);
    // Without this the next row would start from the custom values of this one: "tentative with a
    // category" would find the colours set's fill where it expects kLight.
    pDay->m_clrBackgroundLight.SetDefaultValue();
    pDay->m_clrBackgroundDark.SetDefaultValue();
    pDay->m_clrBackgroundSelected.SetDefaultValue();
  }
}

// Backgrounds the application chose show on every day that no busy time
// tints, before and after a tinted one, and outlive the drawing.
TEST_F(MonthView, TheApplicationsOwnBackgroundsShowWhereNothingIsBusy) {
  constexpr COLORREF kOwnLight = RGB(11, 222, 33), kOwnDark = RGB(44, 55, 166),
                     kOwnSelected = RGB(177, 88, 99);
  // These are custom values, and a busy day's tint is written as a custom value too. The paint
  // must therefore put back what was there before; a mere return to the default would show kLight
  // on 9 March instead of kOwnLight.
  DayPart()->m_clrBackgroundLight.SetCustomValue(kOwnLight);
  DayPart()->m_clrBackgroundDark.SetCustomValue(kOwnDark);
  DayPart()->m_clrBackgroundSelected.SetCustomValue(kOwnSelected);
  view()->SetActiveMonthDate(MarchDay(10));
  view()->SetSelection(MarchDay(24), MarchDay(24), FALSE, 0);
  StoreLong(10, 1, 2, TRUE);
  Draw();
  struct Probe {
    int nDay;
    COLORREF clr;
  } probes[] = {{9, kOwnLight}, {10, kCategory}, {11, kOwnLight}, {24, kOwnSelected},
                {33, kOwnDark}, {1, kOwnLight}};
  for (const Probe& p : probes) EXPECT_EQ(Pixel(Inside(MarchDay(p.nDay))), p.clr) << p.nDay;
  // The tint of 10 March must not remain as the application's choice once the paint is over.
  EXPECT_EQ(DayPart()->m_clrBackgroundLight.GetCustomColor(), kOwnLight);
  EXPECT_EQ(DayPart()->m_clrBackgroundSelected.GetCustomColor(), kOwnSelected);
}

// The theme in its flat style, which the shared style's settings give.
class FlatOffice2007Theme : public CXTPCalendarThemeOffice2007 {
 public:
  // The flag is set after the base call, so nothing the base writes there can undo it. It takes
  // effect only once RefreshMetrics has run, which is why the test calls it explicitly.
  void RefreshMetrics(BOOL bRefreshChildren) override {
    CXTPCalendarThemeOffice2007::RefreshMetrics(bRefreshChildren);
    m_bFlatStyle = TRUE;
  }
};

// On 11 March both events are present. When the tentative one began a day earlier, the day is out
// of office with a hatch on top; when both begin on 11 March, the hatch is left out. The kind is 3
// in either case.
TEST_F(MonthView, FlatStyleHatchesAnOutOfOfficeDayAfterATentativeOne) {
  auto* pFlat = new FlatOffice2007Theme();
  c().SetTheme(pFlat);
  pFlat->RefreshMetrics(TRUE);
  ASSERT_TRUE(pFlat->IsFlatStyle());
  // The part is taken from the new theme. It lacks the fixture's standard colours, so the checks
  // keep to the kind and the hatch.
  O7::CTOMonthViewDay* pDay = pFlat->GetMonthViewPartX()->GetDayPartX();
  const COLORREF clrSet = pFlat->GetColorsSetPartX()->GetColor(2);
  struct Case {
    const char* what;
    int nCategory;  // 0: none
    int nTentativeStart;
    BOOL bHatch;
    COLORREF clrHatch;
  } cases[] = {
      {"its category's colour", 3, 10, TRUE, kCategory},
      {"without a category: the colours set's", 0, 10, TRUE, clrSet},
      {"an unknown category counts as none", 99, 10, TRUE, clrSet},
      {"both from the same day: no hatch", 3, 11, FALSE, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    data()->RemoveAllEvents();
    // The end on 13 March is exclusive: the event covers 10 to 12 March, or 11 and 12 March in the
    // last row.
    CXTPCalendarEventPtr ptrMaybe =
        StoreEvent(data(), MarchDay(k.nTentativeStart), MarchDay(13), L"maybe", TRUE);
    ptrMaybe->SetBusyStatus(1);
    data()->ChangeEvent(ptrMaybe.GetInterfacePtr());
    CXTPCalendarEventPtr ptrAway = StoreEvent(data(), MarchDay(11), MarchDay(14), L"away", TRUE);
    ptrAway->SetBusyStatus(3);
    if (k.nCategory) ptrAway->GetCategories()->Add(k.nCategory);
    data()->ChangeEvent(ptrAway.GetInterfacePtr());
    Refresh();
    pDay->SetDynColors(Cell(MarchDay(11)));
    EXPECT_EQ(pDay->GetBusyKind(), 3);
    EXPECT_EQ(pDay->IsHatchSet(), k.bHatch);
    // The last row's clrHatch is only a filler, as no colour is compared without a hatch.
    if (k.bHatch) {
      EXPECT_EQ(pDay->GetHatchColor(), k.clrHatch);
    }
  }
  c().SetTheme(nullptr);
}

// In the position bits 0x10 marks the first column and 0x20 the last. The long text appears on the
// view's first day and on the first of a month; other days show the bare number.
TEST_F(MonthView, DayHeaderTextsAndPositionFlags) {
  O7::CTOMonthViewDayHeader* pHeader = DayPart()->GetHeaderPartX();
  struct Case {
    const char* what;
    int nDay;
    BOOL bCompressed;
    DWORD dwPosition;
    BOOL bLongText;
  } cases[] = {
      {"the view's first day, a Sunday", 1, FALSE, 0x10, TRUE},
      {"a Monday", 2, FALSE, 0, FALSE},
      {"a Saturday", 7, FALSE, 0x20, FALSE},
      {"the first of April, a Wednesday", 32, FALSE, 0, TRUE},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CXTPCalendarMonthViewDay* pDay = Cell(MarchDay(k.nDay));
    EXPECT_EQ(pHeader->GetDayFlags(pDay) & 0x30, k.dwPosition);
    CString strNumber;
    // GetDay gives the day of the month, so day 32 would yield "1" here.
    strNumber.Format(L"%d", MarchDay(k.nDay).GetDay());
    const CString strText = pHeader->GetLeftText(pDay);
    if (k.bLongText)
      EXPECT_EQ(strText, view()->FormatDayDate(MarchDay(k.nDay), FALSE));
    else
      EXPECT_EQ(strText, strNumber);
  }
  // If FormatDayDate itself returned just the number, the comparison in the loop would pass
  // without proving anything, so the difference is checked on its own.
  EXPECT_NE(pHeader->GetLeftText(Cell(MarchDay(32))), CString(L"1")) << "more than the number";
}

// Saturday 21 March keeps the last column's 0x20, while Sunday 22 March below it has both bits. So
// 0x30 means the lower half of the shared column, not a cell that is first and last at once.
TEST_F(MonthView, CompressedWeekendsFlagTheSharedColumnsHalves) {
  // Weeks from Monday: the last column holds Saturday over Sunday.
  c().GetCalendarOptions()->nFirstDayOfTheWeek = 2;
  c().GetCalendarOptions()->bMonthView_CompressWeekendDays = TRUE;
  // The grid takes up the new first weekday through this call, and ShowDay then brings the week of
  // 16 to 22 March into view, so that Cell finds those days.
  view()->GetGrid()->UpdateFirstDayOfWeek();
  view()->ShowDay(MarchDay(18), FALSE);
  Refresh();
  // Without compression the flags would be those of a seven-column grid and the table would not
  // apply.
  ASSERT_TRUE(c().MonthView_IsCompressWeekendDays());
  O7::CTOMonthViewDayHeader* pHeader = DayPart()->GetHeaderPartX();
  struct Case {
    int nDay;
    DWORD dwPosition;
  } cases[] = {{16, 0x10}, {20, 0}, {21, 0x20}, {22, 0x30}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "March " << k.nDay);
    EXPECT_EQ(pHeader->GetDayFlags(Cell(MarchDay(k.nDay))) & 0x30, k.dwPosition);
  }
}

// Before each day (kind 0x1000) records it and, on one day, gives the
// day part a light background of its own.
class DayPainter : public CXTPNotifySinkBase {
 public:
  DayPainter(CXTPNotifyConnection* pConnection, O7::CTOMonthViewDay* pPart, COleDateTime dt)
      : m_pPart(pPart), m_dtOwn(dt) {
    Advise(pConnection, XTP_NC_CALENDAR_BEFORE_DRAW_THEMEOBJECT);
  }
  // The connection outlives this object, so it has to be unsubscribed before it goes.
  ~DayPainter() override { UnadviseAll(); }
  void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
    // For this notification wParam holds the kind of object about to be drawn and lParam points to
    // it, so the cast below holds for kind 0x1000 only.
    if (wParam != 0x1000) return;
    auto* pDay = reinterpret_cast<CXTPCalendarViewDay*>(lParam);
    m_days.push_back(pDay->GetDayDate());
    m_savedStates.push_back(m_pPart->GetSavedStateCount());
    // The handler sets the colour and never takes it back. Limiting it to one day is left to the
    // paint.
    if (CXTPCalendarUtils::IsEqual(pDay->GetDayDate(), m_dtOwn))
      m_pPart->m_clrBackgroundLight.SetCustomValue(kOwn);
  }
  static constexpr COLORREF kOwn = RGB(9, 99, 199);
  O7::CTOMonthViewDay* m_pPart;
  COleDateTime m_dtOwn;
  std::vector<COleDateTime> m_days;
  std::vector<int> m_savedStates;  // the day part's snapshots inside the handler
};

// Crowded days: the boxes drawn are those the boxes themselves call
// visible, each once, and the overflow behind the buttons is not drawn.
TEST_F(MonthView, TheDrawnBoxesAreTheVisibleOnes) {
  for (int i = 0; i < 15; ++i) {
    StoreEvent(data(), MarchDay(10, 8), MarchDay(10, 9));
    StoreEvent(data(), MarchDay(25, 8), MarchDay(25, 9));
  }
  // The bar runs over 11, 12 and 13 March and has one box on each day, which gives the 3 in the
  // sum below.
  StoreEvent(data(), MarchDay(11), MarchDay(14), L"bar", TRUE);
  StoreEvent(data(), MarchDay(12, 9), MarchDay(12, 10), L"one");
  Refresh();
  // The notices the log collects are sent only for the kinds named in these flags.
  m_pTheme->SetBeforeDrawFlags(O7::CTOMonthViewDay::kBeforeDrawEvent);
  DrawnEventsLog log(c().GetConnection(), O7::CTOMonthViewDay::kBeforeDrawEvent);
  Draw();
  std::vector<CXTPCalendarViewEvent*> visible;
  int nBoxes = 0;
  for (int d = 0; d < view()->GetViewDayCount(); ++d) {
    CXTPCalendarMonthViewGroup* pGroup = view()->GetViewDay(d)->GetViewGroup(0);
    for (int i = 0; i < pGroup->GetViewEventsCount(); ++i, ++nBoxes)
      if (pGroup->GetViewEvent(i)->IsVisible()) visible.push_back(pGroup->GetViewEvent(i));
  }
  std::vector<CXTPCalendarViewEvent*> drawn = log.m_drawn;
  // Painting runs from the last day to the first, while the loop above goes forward, so both lists
  // are sorted by pointer before they are compared. The search for neighbouring duplicates needs
  // the sorted order too.
  std::sort(drawn.begin(), drawn.end());
  std::sort(visible.begin(), visible.end());
  EXPECT_EQ(drawn, visible);
  EXPECT_TRUE(std::adjacent_find(drawn.begin(), drawn.end()) == drawn.end()) << "each once";
  EXPECT_EQ(nBoxes, 15 + 15 + 3 + 1);
  // The uncrowded days have 4 boxes. Fewer than 30 visible out of 34 means that at least 5 are
  // hidden, and more than 6 means that the crowded days still show at least 3.
  EXPECT_LT(visible.size(), 30u) << "the crowded days' overflow is hidden";
  EXPECT_GT(visible.size(), 6u);
}

// The order matters for the colour: 19 March is painted directly after 20 March and would be the
// first to show a custom value left behind.
TEST_F(MonthView, DaysAreDrawnLastToFirstAndAHandlersColourServesOneDay) {
  view()->SetActiveMonthDate(MarchDay(10));
  m_pTheme->SetBeforeDrawFlags(0x1000);
  DayPainter painter(c().GetConnection(), DayPart(), MarchDay(20));
  Draw();
  ASSERT_EQ(painter.m_days.size(), 35u);
  EXPECT_TRUE(CXTPCalendarUtils::IsEqual(painter.m_days.front(), MarchDay(35)));
  EXPECT_TRUE(CXTPCalendarUtils::IsEqual(painter.m_days.back(), MarchDay(1)));
  // The count stays at 1 in all 35 calls: the snapshot is taken before the first handler runs, and
  // restoring it for the next day does not pile up another.
  EXPECT_EQ(painter.m_savedStates, std::vector<int>(35, 1)) << "one snapshot per paint";
  EXPECT_EQ(Pixel(Inside(MarchDay(20))), DayPainter::kOwn);
  EXPECT_EQ(Pixel(Inside(MarchDay(19))), kLight) << "drawn next, with the saved values";
  EXPECT_EQ(Pixel(Inside(MarchDay(21))), kLight);
  EXPECT_FALSE(DayPart()->m_clrBackgroundLight.IsCustomValue());
  // The snapshot is released at the end of the paint, so repeated paints do not add up.
  EXPECT_EQ(DayPart()->GetSavedStateCount(), 0);

  // The painter is still subscribed, so its silence in the second paint comes from the flags
  // alone.
  m_pTheme->SetBeforeDrawFlags(0);
  painter.m_days.clear();
  Draw();
  EXPECT_TRUE(painter.m_days.empty()) << "no notification without the flag";
  EXPECT_EQ(DayPart()->GetSavedStateCount(), 0);
}

class Expand : public MonthView {
 protected:
  // More events on the day than its cell has rows for.
  void Crowd(int nDay, int nEvents) {
    // Each event takes the hour after the previous one. With 12 events the last runs from 19 to 20
    // o'clock; a much larger count would leave the day.
    for (int i = 0; i < nEvents; ++i)
      StoreEvent(data(), MarchDay(nDay, 8 + i), MarchDay(nDay, 9 + i), L"meeting");
    Refresh();
  }
  // Posted actions wait in the window's queue until they are taken out here. Calling this and
  // ignoring the result clears older ones, so that a later count covers only the click under test.
  std::vector<MSG> TakeActions() {
    std::vector<MSG> actions;
    MSG msg;
    while (::PeekMessageW(&msg, hwnd(), xtp_wm_UserAction, xtp_wm_UserAction, PM_REMOVE))
      actions.push_back(msg);
    return actions;
  }
};

TEST_F(Expand, TheButtonShowsOnlyOnADayWhoseEventsDidNotFit) {
  Crowd(10, 12);
  Crowd(11, 1);
  Draw();
  const CXTPCalendarMonthViewDay* pFull = Cell(MarchDay(10));
  const CXTPCalendarMonthViewDay* pRoomy = Cell(MarchDay(11));
  ASSERT_TRUE(pFull->HasHiddenEvents());
  EXPECT_FALSE(pRoomy->HasHiddenEvents());
  // An empty rectangle is how the layout says that there is no button.
  EXPECT_TRUE(pRoomy->GetThemeLayout().m_rcExpandSign.IsRectEmpty());
  const CRect rcButton = pFull->GetThemeLayout().m_rcExpandSign;
  EXPECT_FALSE(rcButton.IsRectEmpty());
  const CRect rcDay = DayRect(MarchDay(10));
  // The button keeps at least five pixels from the day's right and bottom edges.
  EXPECT_LE(rcButton.right, rcDay.right - 5);
  EXPECT_LE(rcButton.bottom, rcDay.bottom - 5);
  EXPECT_GT(rcButton.left, rcDay.CenterPoint().x) << "in the bottom-right corner";
}

TEST_F(Expand, ACornerClickPostsTheDayNumber) {
  Crowd(10, 12);
  Crowd(11, 1);
  Draw();
  TakeActions();
  const CRect rcButton = Cell(MarchDay(10))->GetThemeLayout().m_rcExpandSign;
  const CPoint ptButton = rcButton.CenterPoint();
  EXPECT_TRUE(DayPart()->OnLButtonDown(Cell(MarchDay(10)), 0, ptButton));
  std::vector<MSG> actions = TakeActions();
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].wParam, WPARAM(0x80000001));
  EXPECT_EQ(actions[0].lParam, LPARAM(46091)) << "10 March 2026, whole days since 30 December 1899";
  // The same through the window's own mouse messages.
  Send(WM_LBUTTONDOWN, MK_LBUTTON, ptButton);
  // The press already posts the action. Collecting after the release shows that the release adds
  // no second one.
  Send(WM_LBUTTONUP, 0, ptButton);
  actions = TakeActions();
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].wParam, WPARAM(0x80000001));
  EXPECT_EQ(actions[0].lParam, LPARAM(46091));

  // The same corner of a day whose events fit, and elsewhere on the full day.
  const CRect rcRoomy = DayRect(MarchDay(11));
  // This is the point where the button's centre would be on 11 March, measured from the corner
  // with the same inset of 5. If the centre is 6 pixels from the button's right edge, x is right -
  // 11.
  const CPoint ptCorner(rcRoomy.right - 5 - (rcButton.right - ptButton.x),
                        rcRoomy.bottom - 5 - (rcButton.bottom - ptButton.y));
  EXPECT_FALSE(DayPart()->OnLButtonDown(Cell(MarchDay(11)), 0, ptCorner));
  EXPECT_FALSE(DayPart()->OnLButtonDown(Cell(MarchDay(10)), 0, BodyRect(MarchDay(10)).TopLeft()));
  EXPECT_TRUE(TakeActions().empty());
}

TEST_F(Expand, AClickWithoutAWindowPostsNothing) {
  Crowd(10, 12);
  Draw();
  TakeActions();
  // The rectangle is read while the control still has its window.
  const CPoint ptButton = Cell(MarchDay(10))->GetThemeLayout().m_rcExpandSign.CenterPoint();
  // The control object without its window, put back for the fixture.
  const HWND hWnd = c().Detach();
  ASSERT_TRUE(hWnd);
  // The result is kept and checked only after Attach, so the fixture has its window back whatever
  // the outcome.
  const BOOL bTaken = DayPart()->OnLButtonDown(Cell(MarchDay(10)), 0, ptButton);
  c().Attach(hWnd);
  EXPECT_FALSE(bTaken);
  MSG msg;
  // PostMessage with a null window posts to the calling thread's queue, which TakeActions would
  // miss because it asks for one window only. A null window here covers thread messages and those
  // of the thread's windows.
  EXPECT_FALSE(::PeekMessageW(&msg, nullptr, xtp_wm_UserAction, xtp_wm_UserAction, PM_REMOVE))
      << "nothing queued for the thread or a window";
}

TEST_F(Expand, APrintedViewHasNoButton) {
  // An arrow of one known colour, none of which the day shows otherwise.
  theme_testing::BindExpandArrow(*m_pTheme);
  constexpr COLORREF kArrow = RGB(0, 0, 255);
  Crowd(10, 12);
  view()->SetActiveMonthDate(MarchDay(10));
  Draw();
  const CRect rcButton = Cell(MarchDay(10))->GetThemeLayout().m_rcExpandSign;
  ASSERT_FALSE(rcButton.IsRectEmpty());
  // This also proves that the count finds the arrow when it is there; without it the zero below
  // would mean little.
  EXPECT_GT(dib.CountColor(rcButton, kArrow), 0) << "the arrow on screen";

  // The pixels of the screen drawing, the arrow among them, have to be wiped before the same
  // bitmap is drawn on again.
  dib.Fill(0xFF000000);
  zel::testing::DibDC dc(dib);
  // The view learns from the device context that it is printing, so the flag must be set before
  // OnDraw.
  dc.m_bPrinting = TRUE;
  view()->OnDraw(&dc);
  EXPECT_EQ(dib.CountColor(rcButton, kArrow), 0) << "no arrow on paper";
}

}  // namespace
