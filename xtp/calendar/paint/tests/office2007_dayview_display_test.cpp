// The Office 2007 day view as a picture for a person to look at: a work
// week of two groups, a long busy event of a category tinting its days'
// cells, more all-day events than the area shows with its scroll arrows,
// timed events side by side and today's header, written as
// calendar-office2007-dayview.png. The boxes and bars themselves come
// with the event parts.
#include <gtest/gtest.h>

#include <windows.h>

#include "FormImage.h"
#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/calendar/paint/tests/Office2007DayViewTesting.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

using calendar_testing::StoreEvent;
using namespace office2007_testing;

namespace {

constexpr int kWidth = 1700, kHeight = 640;

class DayViewPicture : public Office2007DayViewWindow {
 protected:
  DayViewPicture() : Office2007DayViewWindow(5, CSize(kWidth, kHeight)) {}
};

TEST_F(DayViewPicture, AWorkWeekOfTwoGroups) {
  data()->GetCategories()->Find(3)->SetColor(RGB(40, 120, 200));
  CXTPCalendarEventPtr ptrLong =
      StoreEvent(data(), March(17, 0), March(19, 0), L"Trade fair", TRUE);
  ptrLong->SetBusyStatus(2);
  ptrLong->GetCategories()->Add(3);
  data()->ChangeEvent(ptrLong.GetInterfacePtr());
  for (int i = 0; i < 12; ++i) StoreEvent(data(), March(16), March(17), L"All day", TRUE);
  StoreEvent(data(), March(18, 9), March(18, 11), L"Planning");
  StoreEvent(data(), March(18, 9, 30), March(18, 10), L"Call");
  StoreEvent(data(), March(18, 10, 30), March(18, 11, 30), L"Review");
  SetGroups(2);
  view()->SetTopRow(16);
  Refresh();

  zel::testing::DibTarget picture(kWidth, kHeight);
  picture.Fill(0xFFFFFFFF);
  {
    zel::testing::DibDC dc(picture);
    view()->OnDraw(&dc);
  }
  const std::wstring path = zel::testing::ScreenshotPath(L"calendar-office2007-dayview");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(picture.bitmap(), path.c_str()));

  // What the picture is to show.
  ASSERT_TRUE(Group(0, 1)->IsAllDayScrollNeeded());
  const CRect rcArea = Group(0, 1)->GetAllDayEventsRect();
  const CRect rcDown(rcArea.right - 23, rcArea.bottom - 13, rcArea.right - 3, rcArea.bottom - 4);
  EXPECT_FALSE(picture.IsUniform(rcDown, picture.Pixel(rcDown.left, rcDown.top)))
      << "the down arrow";
  const int y = Group(0)->GetCellRect(20).CenterPoint().y;
  const int xTinted = Group(1, 0)->GetCellRect(20).CenterPoint().x;
  const int xPlain = Group(3, 0)->GetCellRect(20).CenterPoint().x;
  EXPECT_NE(picture.Pixel(xTinted, y), picture.Pixel(xPlain, y)) << "the long event's tint";
  const CRect rcToday = Day(2)->GetThemeLayout().m_rcDayHeader;
  const CRect rcOther = Day(3)->GetThemeLayout().m_rcDayHeader;
  EXPECT_NE(picture.Pixel(rcToday.left + 3, rcToday.bottom - 3),
            picture.Pixel(rcOther.left + 3, rcOther.bottom - 3))
      << "today's header";
  EXPECT_EQ(Box(L"Call", 2)->GetEventRect().left, Box(L"Review", 2)->GetEventRect().left);
}

}  // namespace
