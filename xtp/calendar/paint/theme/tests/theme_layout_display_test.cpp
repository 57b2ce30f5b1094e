// The acceptance picture of the theme's base view parts, written as
// calendar-theme-layout.png. Left, the window's day view painted through
// the base day view parts of the day view's fixed-size test theme: two
// days of two groups each with both time scales, timed boxes, an all-day
// bar and a bar across both days. Right, the month view (a bar, a crowded
// day and its expand arrow) and the week view (Saturday and Sunday sharing
// a cell) laid out and drawn by the base month and week parts with the
// month and week test theme. The parts' flat fills, with the layout
// rectangles outlined on top.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "FormImage.h"
#include "xtp/calendar/paint/theme/tests/DayViewThemeTesting.h"
#include "xtp/calendar/paint/theme/tests/FixedPartsTheme.h"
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

// The month and week panels' outline colours on their white paper.
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kCellLine = RGB(0, 0, 0);
constexpr COLORREF kCellHeaderLine = RGB(0, 120, 0);
constexpr COLORREF kAreaLine = RGB(0, 0, 255);
constexpr COLORREF kRowLine = RGB(120, 0, 120);

COleDateTime March(int nDay, int nHour = 0) { return COleDateTime(2026, 3, nDay, nHour, 0, 0); }

void Frame(CDC* pDC, const CRect& rc, COLORREF clr) {
  if (rc.Width() <= 0 || rc.Height() <= 0) return;
  CBrush brush(clr);
  pDC->FrameRect(&rc, &brush);
}

// Every day's rectangle, header, events area and visible boxes outlined.
void OutlineCells(CDC* pDC, CXTPCalendarView* pView) {
  for (int i = 0; i < pView->GetViewDayCount(); ++i) {
    CXTPCalendarViewDay* pDay = pView->GetViewDay_(i);
    if (!pDay) continue;
    CXTPCalendarViewGroup* pGroup = pDay->GetViewGroupsCount() ? pDay->GetViewGroup_(0) : nullptr;
    if (pGroup) {
      Frame(pDC, pGroup->m_rcGroup, kAreaLine);
      for (int e = 0; e < pGroup->GetViewEventsCount(); ++e)
        if (CXTPCalendarViewEvent* pViewEvent = pGroup->GetViewEvent_(e))
          if (pViewEvent->IsVisible()) Frame(pDC, pViewEvent->GetEventRect(), kRowLine);
    }
    Frame(pDC, pDay->m_rcHeader, kCellHeaderLine);
    Frame(pDC, pDay->GetDayRect(), kCellLine);
  }
}

void Caption(CDC* pDC, const CRect& rc, LPCWSTR pcszText) {
  RECT r = rc;
  pDC->SetTextColor(RGB(0, 0, 0));
  pDC->SetBkMode(TRANSPARENT);
  ::DrawTextW(pDC->GetSafeHdc(), pcszText, -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

// The month view in rcMonth and the week view in rcWeek of a calendar of
// their own, through the month and week test theme, drawn into dib.
void DrawMonthAndWeek(DibTarget& dib, const CRect& rcMonth, const CRect& rcWeek) {
  CalendarFixture f2(CSize(600, 400));
  CountingCalendar& c = f2.calendar();
  c.GetCalendarOptions()->bMonthView_CompressWeekendDays = FALSE;
  CXTPCalendarData* pData = c.GetDataProvider();
  StoreEvent(pData, March(3, 9), March(3, 10), L"dentist");
  StoreEvent(pData, March(10, 12), March(10, 13), L"lunch");
  StoreEvent(pData, March(12, 9), March(14, 17), L"fair");
  for (int i = 0; i < 5; ++i) StoreEvent(pData, March(18, 8 + i), March(18, 9 + i), L"interview");
  StoreEvent(pData, March(16, 9), March(17, 17), L"trip");
  StoreEvent(pData, March(21, 10), March(21, 11), L"market");
  StoreEvent(pData, March(22, 10), March(22, 11), L"walk");

  auto* pTheme = new CFixedPartsTheme();
  BindExpandArrow(*pTheme);
  c.SetTheme(pTheme);
  CXTPCalendarMonthView* pMonth = c.GetMonthView();
  CXTPCalendarWeekView* pWeek = c.GetWeekView();
  pMonth->Populate();
  pWeek->Populate();

  zel::testing::DibDC dc(dib);
  for (const CRect& rc : {rcMonth, rcWeek}) {
    CRect rcPaper = rc;
    rcPaper.InflateRect(10, 30, 10, 10);
    dc.FillSolidRect(&rcPaper, kPaper);
  }
  Caption(&dc, CRect(rcMonth.left, rcMonth.top - 26, rcMonth.right, rcMonth.top - 4),
          L"month view: base parts, fixed-size test parts");
  Caption(&dc, CRect(rcWeek.left, rcWeek.top - 26, rcWeek.right, rcWeek.top - 4),
          L"week view: base parts, fixed-size test parts");
  pMonth->AdjustLayout2(&dc, rcMonth, TRUE);
  pMonth->OnDraw(&dc);
  OutlineCells(&dc, pMonth);
  pWeek->AdjustLayout2(&dc, rcWeek, TRUE);
  pWeek->OnDraw(&dc);
  OutlineCells(&dc, pWeek);

  // The names row over the month's whole width, then the cells.
  EXPECT_EQ(dib.Pixel(rcMonth.CenterPoint().x, rcMonth.top + 10), kWeekDayRowFill);
  const CRect rcFirst = pMonth->GetViewDay_(0)->GetDayRect();
  EXPECT_EQ(rcFirst.TopLeft(), rcMonth.TopLeft() + CPoint(0, 24));
  EXPECT_EQ(dib.Pixel(rcFirst.left, rcFirst.top + 5), kCellLine);
  EXPECT_EQ(dib.Pixel(rcFirst.left + 5, rcFirst.top + 10), kCellHeaderFill);
  // The crowded Wednesday shows the arrow at its bottom-right corner.
  CXTPCalendarViewDay* pCrowded = pMonth->GetViewDay_(23);
  ASSERT_EQ(pCrowded->GetDayDate(), March(18));
  ASSERT_TRUE(pCrowded->HasHiddenEvents());
  const CRect rcCrowded = pCrowded->GetDayRect();
  EXPECT_EQ(dib.Pixel(rcCrowded.right - 5, rcCrowded.bottom - 5), RGB(0, 0, 255));
  // Saturday and Sunday of the week split the last cell.
  const CRect rcSat = pWeek->GetViewDay_(5)->GetDayRect();
  const CRect rcSun = pWeek->GetViewDay_(6)->GetDayRect();
  EXPECT_EQ(rcSat.bottom, rcSun.top);
  EXPECT_EQ(rcSun.BottomRight(), rcWeek.BottomRight());
  EXPECT_EQ(dib.Pixel(rcSun.left + 20, rcSun.top), kCellLine);
  EXPECT_EQ(dib.Pixel(rcSun.left + 20, rcSun.top + 55), kCellFill) << "below Sunday's box";
  c.SetTheme(nullptr);
}

class DayViewLayoutPicture : public DayViewThemeTest {};

TEST_F(DayViewLayoutPicture, TheDayWeekAndMonthViewsOfTheBaseParts) {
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

  // The month and week views beside the day view.
  const int x = rcClient.Width() + 20;
  DibTarget picture(x + 2 * 590, std::max(static_cast<int>(rcClient.Height()), 470));
  picture.Fill(0xFF000000);
  ::BitBlt(picture.dc(), 0, 0, dib.width(), dib.height(), dib.dc(), 0, 0, SRCCOPY);
  DrawMonthAndWeek(picture, CRect(x, 30, x + 570, 460), CRect(x + 590, 30, x + 1160, 460));
  EXPECT_EQ(PixelAt(picture, pFirst->GetEventRect().CenterPoint()), kBoxFill);

  const std::wstring path = zel::testing::ScreenshotPath(L"calendar-theme-layout");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(picture.bitmap(), path.c_str()));
}

}  // namespace
