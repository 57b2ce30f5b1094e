// The Office 2007 theme's four views of one calendar as a contact sheet
// for a person to look at: the day (today), the work week, the week and
// the month, each under its caption, written as
// calendar-office2007-views.png.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "FormImage.h"
#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/calendar/paint/tests/Office2007WeekViewTesting.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "zel/testing/ScreenshotPath.h"

using calendar_testing::StoreEvent;
using namespace office2007_testing;

namespace {

// Each view is drawn at 720 x 520, and its caption takes a strip of 24 pixels above it. One cell
// of the sheet is thus 720 x 544, and the sheet of two by two cells 1440 x 1088.
constexpr int kWidth = 720, kHeight = 520, kCaption = 24;

class ViewsPicture : public Office2007WeekViewWindow {
 protected:
  ViewsPicture() : Office2007WeekViewWindow(CSize(kWidth, kHeight)) {}

  // The busy status and the location are set after StoreEvent has put the event into the data, so
  // ChangeEvent must follow to hand them over. A caller that changes the returned event further
  // has to call ChangeEvent again, as StoreWeek does for categories and labels.
  CXTPCalendarEventPtr Store(COleDateTime dtStart, COleDateTime dtEnd, LPCWSTR pcszSubject,
                             int nBusy, BOOL bAllDay = FALSE, LPCWSTR pcszLocation = L"") {
    CXTPCalendarEventPtr ptrEvent = StoreEvent(data(), dtStart, dtEnd, pcszSubject, bAllDay);
    ptrEvent->SetBusyStatus(nBusy);
    ptrEvent->SetLocation(pcszLocation);
    data()->ChangeEvent(ptrEvent.GetInterfacePtr());
    return ptrEvent;
  }

  // One week with events of every kind, and a few more in the month.
  void StoreWeek() {
    // An all-day event ends at the midnight after its last day: from the 17th to the 20th covers
    // the 17th, 18th and 19th, and the next event starts on the 20th without an overlap.
    CXTPCalendarEventPtr ptrFair =
        Store(WeekOfMarch(17), WeekOfMarch(20), L"Trade fair", 2, TRUE, L"Hall 4");
    // The blue category in its own colours: tint, bar and border agree.
    ptrFair->GetCategories()->Add(6);
    data()->ChangeEvent(ptrFair.GetInterfacePtr());
    Store(WeekOfMarch(20), WeekOfMarch(21), L"Perhaps away", 1, TRUE);
    Store(WeekOfMarch(16, 9), WeekOfMarch(16, 10), L"Planning", 2);
    CXTPCalendarEventPtr ptrWorkshop =
        Store(WeekOfMarch(16, 13), WeekOfMarch(16, 15), L"Workshop", 2, FALSE, L"Lab");
    ptrWorkshop->GetCategories()->Add(2);
    data()->ChangeEvent(ptrWorkshop.GetInterfacePtr());
    Store(WeekOfMarch(18, 8, 30), WeekOfMarch(18, 9), L"Standup", 1);
    Store(WeekOfMarch(18, 10), WeekOfMarch(18, 11, 30), L"Design review", 2, FALSE, L"Room 4");
    Store(WeekOfMarch(18, 12), WeekOfMarch(18, 13), L"Lunch", 0);
    CXTPCalendarEventPtr ptrCall =
        Store(WeekOfMarch(18, 14), WeekOfMarch(18, 15), L"Client call", 3);
    ptrCall->SetLabelID(2);
    data()->ChangeEvent(ptrCall.GetInterfacePtr());
    Store(WeekOfMarch(19, 15), WeekOfMarch(19, 16), L"Interview", 1, FALSE, L"Hall");
    // A timed event over two midnights, which touches the 19th, the 20th and the 21st.
    Store(WeekOfMarch(19, 17), WeekOfMarch(21, 10), L"Travel", 3);
    // Eight half-hour events an hour apart on one day, from 08:00 up to the one from 15:00 to
    // 15:30.
    for (int i = 0; i < 8; ++i)
      Store(WeekOfMarch(21, 8 + i), WeekOfMarch(21, 8 + i, 30), L"Match", 2);
    Store(WeekOfMarch(22, 11), WeekOfMarch(22, 12), L"Brunch", 0);
    Store(WeekOfMarch(9), WeekOfMarch(14), L"Conference", 2, TRUE);
    Store(WeekOfMarch(4, 9), WeekOfMarch(4, 10), L"Dentist", 2);
    Store(WeekOfMarch(26, 16), WeekOfMarch(26, 17), L"Quarter review", 2);
    Store(WeekOfMarch(27), WeekOfMarch(29), L"Holiday", 3, TRUE);
  }

  // The first view event of that subject in the active view's days.
  CXTPCalendarViewEvent* Find(LPCWSTR pcszSubject) {
    // The search covers only the view that is active now, so the result depends on the panel shown
    // last. An event over several days is found at its earliest day in the view; with no active
    // view or no such subject the result is null.
    CXTPCalendarView* pView = c().GetActiveView();
    for (int d = 0; pView && d < pView->GetViewDayCount(); ++d) {
      CXTPCalendarViewDay* pDay = pView->GetViewDay_(d);
      for (int i = 0; pDay && i < pDay->GetViewEventsCount(); ++i)
        if (pDay->GetViewEvent(i)->GetEvent()->GetSubject() == pcszSubject)
          return pDay->GetViewEvent(i);
    }
    return nullptr;
  }
};

// The show functions capture the test by reference and are called only inside its body.
struct Panel {
  LPCWSTR pcszCaption;
  std::function<void()> show;
};

TEST_F(ViewsPicture, DayWorkWeekWeekAndMonthOfOneCalendar) {
  StoreWeek();
  options()->bMonthView_CompressWeekendDays = FALSE;
  const Panel panels[] = {
      {L"Day",
       [&] {
         c().SetActiveView(c().GetDayView());
         c().GetDayView()->ShowDay(WeekOfMarch(18), FALSE);
         Refresh();
         // Rows count from midnight in half hours: 16 x 30 minutes = 480 minutes. The row is set
         // after the refresh, when the view already has its new day.
         c().GetDayView()->SetTopRow(16);  // 08:00
       }},
      {L"Work week",
       [&] {
         c().SetActiveView(c().GetDayView());
         c().GetDayView()->ShowWorkingDays(WeekOfMarch(16));
         Refresh();
         c().GetDayView()->SetTopRow(16);
       }},
      {L"Week",
       [&] {
         c().SetActiveView(view());
         view()->ShowDay(WeekOfMarch(16), FALSE);
       }},
      {L"Month",
       [&] {
         CXTPCalendarMonthView* pMonth = c().GetMonthView();
         c().SetActiveView(pMonth);
         // The stored events lie between the 4th and the 28th, and five weeks give the month 35
         // days to hold them.
         pMonth->GetGrid()->SetWeeksCount(5);
         pMonth->GetGrid()->UpdateFirstDayOfWeek();
         pMonth->ShowDay(WeekOfMarch(1), FALSE);
       }},
  };

  const int nCellW = kWidth, nCellH = kHeight + kCaption;
  zel::testing::DibTarget sheet(2 * nCellW, 2 * nCellH);
  sheet.Fill(0xFFFFFFFF);
  CFont font;
  font.CreatePointFont(100, L"Tahoma");
  for (int i = 0; i < 4; ++i) {
    const Panel& p = panels[i];
    SCOPED_TRACE(CStringA(p.pcszCaption).GetString());
    p.show();
    // The week and month panels do not refresh by themselves, and the day panels set their top row
    // after their own refresh, so each panel gets one more here.
    Refresh();
    // The cursor low in the last day, away from headers and buttons.
    CXTPCalendarView* pView = c().GetActiveView();
    ASSERT_NE(pView, nullptr);
    // Without a day the index below would be -1.
    ASSERT_GT(pView->GetViewDayCount(), 0);
    const CRect rcLast = pView->GetViewDay_(pView->GetViewDayCount() - 1)->GetThemeLayout().m_rcDay;
    MoveTo(CPoint(rcLast.left + 4, rcLast.bottom - 4));

    zel::testing::DibTarget shot(kWidth, kHeight);
    shot.Fill(0xFFFFFFFF);
    {
      // The DC lives only in this block, so it is gone before the pixels are read and copied.
      zel::testing::DibDC dc(shot);
      pView->OnDraw(&dc);
    }
    // Every view shows the week's busiest day with its review drawn.
    CXTPCalendarViewEvent* pReview = Find(L"Design review");
    ASSERT_NE(pReview, nullptr);
    const CRect rcReview = pReview->GetEventRect();
    ASSERT_FALSE(rcReview.IsRectEmpty());
    // One pixel inside the event serves as the reference colour; if the whole rectangle has it,
    // nothing but a flat fill was drawn there.
    EXPECT_FALSE(shot.IsUniform(rcReview, shot.Pixel(rcReview.left + 2, rcReview.top + 2)));

    // Panels fill the sheet row by row: panel 3 lands at x = 720, y = 544, and its picture 24
    // pixels lower, under the caption.
    const int x = (i % 2) * nCellW, y = (i / 2) * nCellH;
    // The old font goes back after the text, because font is declared after sheet and so destroyed
    // first, and GDI does not delete a font that is still selected into a DC.
    HGDIOBJ hOld = ::SelectObject(sheet.dc(), font.m_hObject);
    ::SetBkMode(sheet.dc(), TRANSPARENT);
    ::SetTextColor(sheet.dc(), RGB(0, 0, 0));
    ::TextOutW(sheet.dc(), x + 6, y + 4, p.pcszCaption, static_cast<int>(wcslen(p.pcszCaption)));
    ::SelectObject(sheet.dc(), hOld);
    ::BitBlt(sheet.dc(), x, y + kCaption, kWidth, kHeight, shot.dc(), 0, 0, SRCCOPY);
  }

  const std::wstring path = zel::testing::ScreenshotPath(L"calendar-office2007-views");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(sheet.bitmap(), path.c_str()));
}

}  // namespace
