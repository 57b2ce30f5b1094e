// The window's day view painted through the base day view parts of the
// fixed-size test theme: two days of two groups each with both time
// scales, timed boxes, an all-day bar and a bar across both days, the
// parts' flat fills with the layout rectangles outlined on top, written as
// calendar-theme-layout.png. The week and month views of the base parts
// join the picture where their parts exist.
#include <gtest/gtest.h>

#include <windows.h>

#include "FormImage.h"
#include "xtp/calendar/paint/theme/tests/DayViewThemeTesting.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ScreenshotPath.h"

using namespace calendar_testing;
using namespace theme_testing;
using zel::testing::DibTarget;

namespace {

void Outline(DibTarget& dib, const CRect& rc, COLORREF clr) {
  zel::testing::DibDC dc(dib);
  dc.Draw3dRect(rc, clr, clr);
}

class DayViewLayoutPicture : public DayViewThemeTest {};

TEST_F(DayViewLayoutPicture, TwoDaysOfTwoGroupsWithBothScales) {
  f.m_parent.SetWindowPos(nullptr, 40, 40, 640, 500, SWP_NOZORDER);
  f.m_parent.ShowWindow(SW_SHOW);
  c().SetWindowPos(nullptr, 0, 0, 600, 460, SWP_NOZORDER);
  CXTPCalendarData* pData = c().GetDataProvider();
  StoreEvent(pData, Day(0, 9), Day(0, 10, 30), L"first");
  StoreEvent(pData, Day(0, 9, 30), Day(0, 11), L"second");
  StoreEvent(pData, Day(1, 13), Day(1, 14), L"third");
  StoreEvent(pData, Day(0), Day(1), L"Monday", TRUE);
  StoreEvent(pData, Day(0), Day(2), L"both days", TRUE);
  options()->bDayView_Scale2Visible = TRUE;
  Install();
  SetViewGroups(2);
  ShowDays(2);
  // All four groups in the window, without column scrolling.
  view()->SetMinColumnWidth(0);
  c().AdjustLayout();
  view()->SetTopRow(view()->GetRowOfTime(Day(0, 8)));
  c().AdjustLayout();
  c().RedrawControl(TRUE);
  zel::testing::PumpFor(50);

  CRect rcClient;
  c().GetClientRect(&rcClient);
  DibTarget dib(rcClient.Width(), rcClient.Height());
  dib.Fill(0xFF000000);
  ::SendMessageW(c().GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);

  // The parts' fills where the layout put them, through the window's own
  // painting.
  const CRect rcScale2 = view()->GetTimeScale(2)->GetRect();
  const CRect rcScale1 = view()->GetTimeScale(1)->GetRect();
  EXPECT_EQ(rcScale2, CRect(0, 0, 40, rcClient.bottom));
  EXPECT_EQ(rcScale1, CRect(40, 0, 80, rcClient.bottom));
  EXPECT_EQ(PixelAt(dib, rcScale2.CenterPoint()), kScaleFill);
  EXPECT_EQ(PixelAt(dib, rcScale1.CenterPoint()), kScaleFill);
  CXTPCalendarDayViewDay* pMonday = view()->GetViewDay(0);
  EXPECT_EQ(PixelAt(dib, pMonday->m_rcHeader.CenterPoint()), kDayHeaderFill);
  CXTPCalendarDayViewGroup* pGroup = pMonday->GetViewGroup(1);
  EXPECT_EQ(PixelAt(dib, pGroup->GetGroupHeaderRect().CenterPoint()), kGroupHeaderFill);
  EXPECT_EQ(PixelAt(dib, pGroup->GetGroupRect().TopLeft() + CPoint(0, 200)), RGB(255, 0, 0))
      << "the line left of the second group";
  CXTPCalendarViewEvent* pFirst = nullptr;
  for (int i = 0; i < pGroup->GetViewEventsCount(); ++i)
    if (pGroup->GetViewEvent(i)->GetEvent()->GetSubject() == L"first")
      pFirst = pGroup->GetViewEvent(i);
  ASSERT_NE(pFirst, nullptr);
  EXPECT_EQ(PixelAt(dib, pFirst->GetEventRect().CenterPoint()), kBoxFill);

  // The layout rectangles: days white, groups cyan, all-day areas and
  // cells magenta, headers yellow.
  for (int d = 0; d < view()->GetViewDayCount(); ++d) {
    CXTPCalendarDayViewDay* pDay = view()->GetViewDay(d);
    for (int g = 0; g < pDay->GetViewGroupsCount(); ++g) {
      CXTPCalendarDayViewGroup* p = pDay->GetViewGroup(g);
      Outline(dib, p->GetGroupRect(), RGB(0, 255, 255));
      Outline(dib, p->GetAllDayEventsRect(), RGB(255, 0, 255));
      Outline(dib, p->GetTimedEventsRect(), RGB(255, 0, 255));
      Outline(dib, p->GetGroupHeaderRect(), RGB(255, 255, 0));
    }
    Outline(dib, pDay->m_rcHeader, RGB(255, 255, 0));
    Outline(dib, pDay->m_rcDay, RGB(255, 255, 255));
  }
  Outline(dib, rcScale2, RGB(255, 255, 255));
  Outline(dib, rcScale1, RGB(255, 255, 255));

  const std::wstring path = zel::testing::ScreenshotPath(L"calendar-theme-layout");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(dib.bitmap(), path.c_str()));
}

}  // namespace
