// The Office 2007 week view as a picture for a person to look at: a week
// with a long busy event of a category tinting its days, a tentative day
// hatched, timed events with their times, a day with more events than
// its cell shows and its expand button, today's and a selected day's
// headers, written as calendar-office2007-week.png.
#include <gtest/gtest.h>

#include <windows.h>

#include "FormImage.h"
#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/calendar/paint/tests/Office2007WeekViewTesting.h"
#include "zel/testing/ScreenshotPath.h"

using calendar_testing::StoreEvent;
using namespace office2007_testing;

namespace {

constexpr int kWidth = 1000, kHeight = 700;

class WeekViewPicture : public Office2007WeekViewWindow {
 protected:
  WeekViewPicture() : Office2007WeekViewWindow(CSize(kWidth, kHeight)) {}
};

TEST_F(WeekViewPicture, AWeekOfEvents) {
  data()->GetCategories()->Find(3)->SetColor(RGB(40, 120, 200));
  CXTPCalendarEventPtr ptrFair =
      StoreEvent(data(), WeekOfMarch(17), WeekOfMarch(20), L"Trade fair", TRUE);
  ptrFair->SetBusyStatus(2);
  ptrFair->GetCategories()->Add(3);
  ptrFair->SetLocation(L"Hall 4");
  data()->ChangeEvent(ptrFair.GetInterfacePtr());
  CXTPCalendarEventPtr ptrMaybe =
      StoreEvent(data(), WeekOfMarch(20), WeekOfMarch(21), L"Perhaps away", TRUE);
  ptrMaybe->SetBusyStatus(1);
  data()->ChangeEvent(ptrMaybe.GetInterfacePtr());
  StoreEvent(data(), WeekOfMarch(16, 9), WeekOfMarch(16, 10), L"Planning");
  StoreEvent(data(), WeekOfMarch(16, 13, 30), WeekOfMarch(16, 14), L"Call");
  StoreEvent(data(), WeekOfMarch(18, 15), WeekOfMarch(18, 16), L"Review");
  for (int i = 0; i < 10; ++i)
    StoreEvent(data(), WeekOfMarch(21, 8 + i), WeekOfMarch(21, 8 + i, 30), L"Match");
  StoreEvent(data(), WeekOfMarch(22, 11), WeekOfMarch(22, 12), L"Brunch");
  Refresh();
  view()->SelectDay(WeekOfMarch(19), 0);
  // The cursor in a cell's body, so that no header shows hot.
  MoveTo(Day(0)->GetThemeLayout().m_rcDay.CenterPoint());

  zel::testing::DibTarget picture(kWidth, kHeight);
  picture.Fill(0xFFFFFFFF);
  Draw(picture);
  const std::wstring path = zel::testing::ScreenshotPath(L"calendar-office2007-week");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(picture.bitmap(), path.c_str()));

  // What the picture is to show.
  CXTPCalendarWeekViewDay* pSaturday = Day(5);
  ASSERT_TRUE(pSaturday->HasHiddenEvents());
  const CRect rcButton = pSaturday->GetThemeLayout().m_rcExpandSign;
  ASSERT_FALSE(rcButton.IsRectEmpty());
  EXPECT_FALSE(picture.IsUniform(rcButton, picture.Pixel(rcButton.left, rcButton.top)))
      << "the expand arrow";
  // The cells' lowest strips, below their events.
  auto strip = [](CXTPCalendarWeekViewDay* pDay) {
    const CRect rc = pDay->GetThemeLayout().m_rcDay;
    return CRect(rc.left + 10, rc.bottom - 20, rc.right - 30, rc.bottom - 6);
  };
  const CRect rcMonday = strip(Day(0)), rcFriday = strip(Day(4));
  const COLORREF clrWorkDay = picture.Pixel(rcMonday.left, rcMonday.top);
  EXPECT_TRUE(picture.IsUniform(rcMonday, clrWorkDay));
  EXPECT_FALSE(picture.IsUniform(rcFriday, picture.Pixel(rcFriday.left, rcFriday.top)))
      << "the tentative day's hatch";
  EXPECT_NE(picture.Pixel(strip(Day(6)).left, strip(Day(6)).top), clrWorkDay) << "Sunday's dark";
  const CRect rcToday = Day(2)->GetThemeLayout().m_rcDayHeader;
  const CRect rcOther = Day(1)->GetThemeLayout().m_rcDayHeader;
  EXPECT_NE(picture.Pixel(rcToday.left + 3, rcToday.bottom - 3),
            picture.Pixel(rcOther.left + 3, rcOther.bottom - 3))
      << "today's header";
}

}  // namespace
