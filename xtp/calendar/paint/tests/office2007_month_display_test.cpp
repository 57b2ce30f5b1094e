// The Office 2007 month view as a picture for a person to look at: five
// weeks of March 2026 into April, multi-day bars across days and weeks, a
// busy day of a category and a tentative one, today, a selected day and a
// day with more events than its cell shows, written as
// calendar-office2007-month.png.
#include <gtest/gtest.h>

#include <windows.h>

#include "FormImage.h"
#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/calendar/paint/tests/Office2007MonthViewTesting.h"
#include "zel/testing/ScreenshotPath.h"

using calendar_testing::StoreEvent;
using namespace office2007_testing;

namespace {

class MonthPicture : public Office2007MonthViewWindow {
 protected:
  MonthPicture() : Office2007MonthViewWindow(CSize(900, 640)) {}
  void Long(int nDay, int nDays, LPCWSTR pcszSubject, int nBusy) {
    CXTPCalendarEventPtr ptrEvent =
        StoreEvent(data(), MarchDay(nDay), MarchDay(nDay + nDays), pcszSubject, TRUE);
    ptrEvent->SetBusyStatus(nBusy);
    ptrEvent->GetCategories()->Add(3);
    data()->ChangeEvent(ptrEvent.GetInterfacePtr());
  }
};

TEST_F(MonthPicture, FiveWeeksOfMarch) {
  data()->GetCategories()->Find(3)->SetColor(RGB(40, 120, 200));
  Long(5, 4, L"Trade fair", 0);
  Long(11, 1, L"Away", 2);
  Long(25, 1, L"Maybe", 1);
  for (int i = 0; i < 8; ++i)
    StoreEvent(data(), MarchDay(26, 8 + i), MarchDay(26, 9 + i), L"Busy day");
  StoreEvent(data(), MarchDay(18, 9), MarchDay(18, 10), L"Planning");
  StoreEvent(data(), MarchDay(20, 14), MarchDay(20, 15), L"Call");
  view()->SetSelection(MarchDay(12), MarchDay(12), FALSE, 0);
  view()->SetActiveMonthDate(MarchDay(12));
  Refresh();

  dib.Fill(0xFFFFFFFF);
  {
    zel::testing::DibDC dc(dib);
    view()->OnDraw(&dc);
  }
  const std::wstring path = zel::testing::ScreenshotPath(L"calendar-office2007-month");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(dib.bitmap(), path.c_str()));

  // What the picture is to show.
  ASSERT_TRUE(Cell(MarchDay(26))->HasHiddenEvents());
  const CRect rcButton = Cell(MarchDay(26))->GetThemeLayout().m_rcExpandSign;
  ASSERT_FALSE(rcButton.IsRectEmpty());
  EXPECT_FALSE(dib.IsUniform(rcButton, dib.Pixel(rcButton.left, rcButton.top))) << "the arrow";
  EXPECT_EQ(
      Pixel(CPoint(BodyRect(MarchDay(11)).CenterPoint().x, BodyRect(MarchDay(11)).bottom - 6)),
      RGB(40, 120, 200))
      << "the busy day";
  EXPECT_NE(
      Pixel(CPoint(BodyRect(MarchDay(12)).CenterPoint().x, BodyRect(MarchDay(12)).bottom - 6)),
      Pixel(CPoint(BodyRect(MarchDay(13)).CenterPoint().x, BodyRect(MarchDay(13)).bottom - 6)))
      << "the selected day";
  EXPECT_NE(
      Pixel(CPoint(BodyRect(MarchDay(31)).CenterPoint().x, BodyRect(MarchDay(31)).bottom - 6)),
      Pixel(CPoint(BodyRect(MarchDay(32)).CenterPoint().x, BodyRect(MarchDay(32)).bottom - 6)))
      << "March and April";
}

}  // namespace
