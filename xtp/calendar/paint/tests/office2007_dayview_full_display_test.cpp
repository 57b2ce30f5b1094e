// The Office 2007 day view as a picture for a person to look at, written
// as calendar-office2007-dayview-full.png: above, a work week with events
// of every kind (short and long timed boxes of each busy state, labelled
// and categorized ones side by side, a selected box with its grippers,
// all-day bars, a bar cut at both ends with its dates, a multi-day timed
// bar); below, the empty week after it with both previous and next event
// buttons lit by their search.
#include <gtest/gtest.h>

#include <windows.h>

#include "FormImage.h"
#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007PrevNextEventButtons.h"
#include "xtp/calendar/paint/tests/Office2007DayViewTesting.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

using calendar_testing::StoreEvent;
using namespace office2007_testing;

namespace {

// This is the size of one week; the finished picture stacks two of them and is 1100 by 1120.
constexpr int kWidth = 1100, kHeight = 560;

// Events are stored first, altered through the returned pointer and handed to ChangeEvent(). The
// test calls Refresh() once after all of these changes, and only then looks up boxes or draws.
class FullDayViewPicture : public Office2007DayViewWindow {
 protected:
  FullDayViewPicture() : Office2007DayViewWindow(5, CSize(kWidth, kHeight)) {}
  // The location is set even when it is left out, as an empty text. The returned pointer lets the
  // caller alter the event further, after which it must call Change().
  CXTPCalendarEventPtr Timed(LPCWSTR pcszSubject, COleDateTime dtStart, COleDateTime dtEnd,
                             int nBusy, LPCWSTR pcszLocation = L"") {
    CXTPCalendarEventPtr ptrEvent = StoreEvent(data(), dtStart, dtEnd, pcszSubject);
    ptrEvent->SetBusyStatus(nBusy);
    ptrEvent->SetLocation(pcszLocation);
    data()->ChangeEvent(ptrEvent.GetInterfacePtr());
    return ptrEvent;
  }
  void Change(CXTPCalendarEventPtr& ptrEvent) { data()->ChangeEvent(ptrEvent.GetInterfacePtr()); }
  // The white fill comes first, so pixels that the view leaves alone are white and not leftovers.
  void Draw(zel::testing::DibTarget& dib) {
    dib.Fill(0xFFFFFFFF);
    zel::testing::DibDC dc(dib);
    view()->OnDraw(&dc);
  }
  CTOPrevNextEventButtons* Pair() { return m_pTheme->GetPrevNextEventButtonsPartX(); }
};

TEST_F(FullDayViewPicture, AWorkWeekOfEveryKindAndAnEmptyWeekWithBothButtons) {
  data()->GetCategories()->Find(3)->SetColor(RGB(40, 120, 200));
  Timed(L"Standup", March(16, 9), March(16, 9, 10), 1);
  CXTPCalendarEventPtr ptrReview =
      Timed(L"Design review", March(16, 10), March(16, 11, 30), 2, L"Room 4");
  ptrReview->SetBody(L"Agenda for the new plan");
  Change(ptrReview);
  CXTPCalendarEventPtr ptrLunch = Timed(L"Lunch", March(16, 12), March(16, 13), 0);
  ptrLunch->SetPrivate(TRUE);
  Change(ptrLunch);
  CXTPCalendarEventPtr ptrCall = Timed(L"Client call", March(17, 9), March(17, 10), 3);
  ptrCall->SetLabelID(2);
  Change(ptrCall);
  // Runs from 9:30 to 11:00 and so overlaps the client call of 9:00 to 10:00, which puts the two
  // side by side.
  CXTPCalendarEventPtr ptrWorkshop = Timed(L"Workshop", March(17, 9, 30), March(17, 11), 2);
  ptrWorkshop->GetCategories()->Add(3);
  Change(ptrWorkshop);
  CXTPCalendarEventPtr ptrPlanning = Timed(L"Planning", March(18, 13), March(18, 14, 30), 2);
  Timed(L"Interview", March(19, 15), March(19, 16), 1, L"Hall");
  // A timed event of 41 hours over three days, shown as a bar although it is not an all-day event.
  Timed(L"Travel", March(19, 17), March(21, 10), 3);
  CXTPCalendarEventPtr ptrFair = StoreEvent(data(), March(17), March(20), L"Trade fair", TRUE);
  ptrFair->GetCategories()->Add(3);
  Change(ptrFair);
  StoreEvent(data(), March(20), March(21), L"Holiday", TRUE);
  // Starts before Monday the 16th and ends after Friday the 20th, so its bar is cut at both ends.
  StoreEvent(data(), March(12), March(22), L"Conference", TRUE);
  // This is the only event after the empty week; without it the search forward would have nothing
  // to find.
  StoreEvent(data(), COleDateTime(2026, 4, 6, 9, 0, 0), COleDateTime(2026, 4, 6, 10, 0, 0),
             L"Later");
  Refresh();
  // The event is selected once the layout exists, and the layout is adjusted again before the
  // drawing.
  view()->SelectEvent(ptrPlanning.GetInterfacePtr());
  c().AdjustLayout();

  zel::testing::DibTarget week(kWidth, kHeight), empty(kWidth, kHeight);
  Draw(week);
  // The second argument counts days from Monday the 16th, so 2 is Wednesday the 18th.
  CXTPCalendarDayViewEvent* pPlanning = Box(L"Planning", 2);
  ASSERT_NE(pPlanning, nullptr);
  ASSERT_TRUE(pPlanning->IsSelected());
  const CRect E = pPlanning->GetEventRect();
  // The probe column lies just left of the box's middle. The rows tested are the one above the box
  // and E.bottom, which is the first row below it because a rectangle's bottom is exclusive.
  const int x = E.left + E.Width() / 2 - 2;
  CXTPCalendarThemeOffice2007::CTODayViewEvent_SingleDay* pBoxes =
      GroupPart()->GetSingleDayEventPartX();
  EXPECT_EQ(week.Pixel(x, E.top - 1), pBoxes->m_clrGripperBorder.GetColor()) << "the grippers";
  EXPECT_EQ(week.Pixel(x, E.bottom), pBoxes->m_clrGripperBorder.GetColor());
  ASSERT_NE(Box(L"Conference", 0), nullptr);
  // The event has a box in the first day's column, and that one is the master: its selection
  // rectangle reaches the right edge of the fifth day.
  EXPECT_TRUE(Box(L"Conference", 0)->GetMultiDayFlags() & xtpCalendarMultiDayMaster);
  EXPECT_EQ(Box(L"Conference", 0)->GetSelectionRect().right, Group(4)->GetAllDayEventsRect().right)
      << "one bar across the week";
  EXPECT_FALSE(Pair()->GetNextButton()->IsVisible()) << "events in view: no buttons";

  // The week after: nothing to show, events before and after it.
  view()->SelectEvent(ptrPlanning.GetInterfacePtr(), FALSE);
  // The week of the 23rd lies between the conference, which ends as the 22nd begins, and the event
  // on 6 April, so both directions have an event to find.
  view()->ShowWorkingDays(March(23));
  Refresh();
  ASSERT_TRUE(Pair()->GetNextButton()->IsVisible());
  // The search goes on in timer steps, and no message loop runs here, so the ticks are sent by
  // hand until the timer is gone. The limit of 5000 ends the loop even if the search does not.
  for (int nTicks = 0; Pair()->GetScanTimer() && nTicks < 5000; ++nTicks)
    ::SendMessageW(hwnd(), WM_TIMER, Pair()->GetScanTimer(), 0);
  EXPECT_FALSE(Pair()->GetPrevButton()->IsDisabled());
  EXPECT_FALSE(Pair()->GetNextButton()->IsDisabled());
  // Drawn only after the search has ended, so the picture shows the buttons in their enabled
  // state.
  Draw(empty);
  for (CTOPrevNextEventButton* pButton : {Pair()->GetPrevButton(), Pair()->GetNextButton()}) {
    const CRect rc = pButton->GetRect();
    ASSERT_FALSE(rc.IsRectEmpty());
    // A button area that has one colour throughout would mean that nothing was painted there.
    EXPECT_FALSE(empty.IsUniform(rc, empty.Pixel(rc.left + 2, rc.top + 4))) << "drawn";
  }

  // The first week fills rows 0 to 559 and the empty one rows 560 to 1119.
  zel::testing::DibTarget picture(kWidth, 2 * kHeight);
  ::BitBlt(picture.dc(), 0, 0, kWidth, kHeight, week.dc(), 0, 0, SRCCOPY);
  ::BitBlt(picture.dc(), 0, kHeight, kWidth, kHeight, empty.dc(), 0, 0, SRCCOPY);
  const std::wstring path = zel::testing::ScreenshotPath(L"calendar-office2007-dayview-full");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(picture.bitmap(), path.c_str()));
}

}  // namespace
