// The Calendar in each of its eight image-set themes, painted: the work
// and non-work cells, a selected cell, a day header and an event's fill
// show the colours and pictures of the theme's own set.
#include "controls/calendar/tests/CalendarFrameTesting.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "controls/calendar/ZELCalendarResourceTheme.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/XTPCalendarWeekViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/common/XTPResourceImageSets.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using calendar_testing::CalendarFrameTest;

namespace {

// A Monday that is not today, so that its header is the plain one.
COleDateTime Day(int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, 16, nHour, nMinute, 0);
}

// Pairs the name given to SetTheme with the function that returns its image set, so the tests take
// expected colours from the set itself and hold no colour values of their own.
const struct ThemeRow {
  const wchar_t* pcszTheme;
  CXTPResourceImages* (*pfnSet)();
} kThemes[] = {
    {L"Office2007Blue", GetResourceImagesOffice2007Blue},
    {L"Office2007Black", GetResourceImagesOffice2007Black},
    {L"Office2007Silver", GetResourceImagesOffice2007Silver},
    {L"Office2007Aqua", GetResourceImagesOffice2007Aqua},
    {L"Office2010Blue", GetResourceImagesOffice2010Blue},
    {L"Office2010Silver", GetResourceImagesOffice2010Silver},
    {L"Office2010Black", GetResourceImagesOffice2010Black},
    {L"Windows7", GetResourceImagesWindows7Blue},
};

COLORREF IniColor(CXTPResourceImages* pSet, LPCWSTR pcszKey) {
  // A key the set does not have comes back as CLR_INVALID, which callers test for before they
  // compare pixels with it.
  return pSet->GetIniColor(L"CalendarControl", pcszKey, CLR_INVALID);
}

// Each channel of clr within tolerance of the range of a and b.
::testing::AssertionResult Between(COLORREF clr, COLORREF a, COLORREF b, int nTolerance) {
  // A COLORREF has red, green and blue at bits 0, 8 and 16. The ends may come in either order: for
  // 220 and 200 with a tolerance of 3, a channel from 197 to 223 passes.
  for (int nShift : {0, 8, 16}) {
    const int c = (clr >> nShift) & 0xFF, ca = (a >> nShift) & 0xFF, cb = (b >> nShift) & 0xFF;
    if (c < std::min(ca, cb) - nTolerance || c > std::max(ca, cb) + nTolerance)
      return ::testing::AssertionFailure()
             << std::hex << "0x" << clr << " is not between 0x" << a << " and 0x" << b;
  }
  return ::testing::AssertionSuccess();
}

// The colour of an opaque pixel of a picture, rows from the top.
COLORREF PicturePixel(CXTPResourceImage* pImage, int x, int y) {
  const CSize sz = pImage->GetExtent();
  // The rows are stored from the bottom up, four bytes a pixel with blue first. In a picture 10
  // wide and 60 high, the pixel at x 4, y 2 starts at byte (57 * 10 + 4) * 4 = 2296.
  const BYTE* p = pImage->GetBits() + (static_cast<size_t>(sz.cy - 1 - y) * sz.cx + x) * 4;
  return RGB(p[2], p[1], p[0]);
}

class CalendarThemes : public CalendarFrameTest {
 protected:
  // The active view drawn into a picture of the calendar window's size.
  zel::testing::DibTarget* Draw() {
    CXTPCalendarControl& c = m_p->GetCalendar();
    // Populate and AdjustLayout come before the drawing, so that the picture shows the events,
    // theme and view the test has just set.
    c.Populate();
    c.AdjustLayout();
    CRect rc;
    ::GetClientRect(c.GetSafeHwnd(), &rc);
    // Each call replaces the picture, so a pointer or reference from an earlier Draw is no longer
    // valid after the next one.
    m_pPicture = std::make_unique<zel::testing::DibTarget>(rc.Width(), rc.Height());
    // Gives the pixels a known value, so that a place the view does not paint is the same in every
    // run.
    m_pPicture->Fill(0xFFFFFFFF);
    zel::testing::DibDC dc(*m_pPicture);
    c.GetActiveView()->OnDraw(&dc);
    return m_pPicture.get();
  }
  std::unique_ptr<zel::testing::DibTarget> m_pPicture;
};

TEST_F(CalendarThemes, TheDayViewShowsTheSetsCellColoursAndHeader) {
  for (const ThemeRow& row : kThemes) {
    SCOPED_TRACE(CStringA(row.pcszTheme).GetString());
    CXTPResourceImages* pSet = row.pfnSet();
    ASSERT_TRUE(pSet->IsLoaded());
    m_p->SetTheme(row.pcszTheme);
    m_p->SetView(L"Day");
    CXTPCalendarControl& c = m_p->GetCalendar();
    auto* pTheme = dynamic_cast<CZELCalendarResourceTheme*>(c.GetTheme());
    ASSERT_NE(pTheme, nullptr);
    // The very same object is required, not an equal one: the expected colours below are read from
    // pSet and must be those the theme paints with.
    ASSERT_EQ(pTheme->GetResourceImages(), pSet);
    CXTPCalendarDayView* pView = c.GetDayView();
    pView->ShowDay(Day(), FALSE);
    c.Populate();
    c.AdjustLayout();
    // Scrolls 6:00 to the top so that the cells sampled at 6, 10 and 14 o'clock lie inside the
    // picture.
    pView->SetTopRow(pView->GetRowOfTime(Day(6)));
    // Selects the half hour from 14:00, whose cell then shows the selection colour in place of the
    // work colour.
    pView->SetSelection(Day(14), Day(14, 30), FALSE, 0);
    zel::testing::DibTarget& picture = *Draw();

    CXTPCalendarDayViewGroup* pGroup = pView->GetViewDay(0)->GetViewGroup(0);
    auto cellPixel = [&](int nHour) {
      // The centre of a cell is clear of its grid lines. The picture has the size of the window's
      // client area, so the view's coordinates serve as picture coordinates unchanged.
      const CPoint pt = pGroup->GetCellRect(pView->GetRowOfTime(Day(nHour))).CenterPoint();
      return picture.Pixel(pt.x, pt.y);
    };
    const COLORREF clrWork = IniColor(pSet, L"DayViewCellWorkBk");
    const COLORREF clrNonWork = IniColor(pSet, L"DayViewCellNonWorkBk");
    const COLORREF clrSelected = IniColor(pSet, L"SelectedBk");
    ASSERT_NE(clrNonWork, CLR_INVALID);
    ASSERT_NE(clrSelected, CLR_INVALID);
    EXPECT_EQ(cellPixel(10), clrWork) << "work cell";
    EXPECT_EQ(cellPixel(6), clrNonWork) << "non-work cell";
    EXPECT_EQ(cellPixel(14), clrSelected) << "selected cell";

    // The header is the set's picture, stretched through its 2-pixel
    // borders: its middle rows' colour beside the centred date.
    CXTPResourceImage* pHeader = pSet->GetImage(L"CalendarHeader");
    ASSERT_NE(pHeader, nullptr);
    EXPECT_EQ(pTheme->GetBitmap(L"CalendarHeader"), pHeader);
    const CRect rcHeader = pView->GetViewDay(0)->GetThemeLayout().m_rcDayHeader;
    // With 2-pixel borders at top and bottom, the middle row must still fall in the stretched
    // part.
    ASSERT_GT(rcHeader.Height(), 6);
    // The picture is six cells of equal height one above the other, and the first is the one
    // compared. With a height of 132 a cell has 22 rows, and its middle rows are 10 and 11.
    const int nCell = pHeader->GetExtent().cy / 6;
    // Four pixels in is past the left border and still left of the date. Stretching can mix the
    // two middle rows, so a colour between them passes, with 3 to spare on each channel.
    EXPECT_TRUE(Between(picture.Pixel(rcHeader.left + 4, rcHeader.CenterPoint().y),
                        PicturePixel(pHeader, 4, nCell / 2 - 1), PicturePixel(pHeader, 4, nCell / 2),
                        3))
        << "day header";
  }
}

// The points of the area that the window's hit test answers with a code.
std::vector<CPoint> PointsOfCode(CXTPCalendarView* pView, const CRect& rcArea, UINT uCode) {
  std::vector<CPoint> points;
  // Asks for each pixel in turn, with the right and bottom edges left out as in any CRect. The
  // code is looked at only when HitTest reports a hit.
  for (int y = rcArea.top; y < rcArea.bottom; ++y)
    for (int x = rcArea.left; x < rcArea.right; ++x) {
      XTP_CALENDAR_HITTESTINFO hit;
      if (pView->HitTest(CPoint(x, y), &hit) && hit.uHitCode == uCode) points.emplace_back(x, y);
    }
  return points;
}

::testing::AssertionResult AllInside(const std::vector<CPoint>& points, const CRect& rc) {
  // An empty list would pass the loop below untested, so a button that answers nowhere is a
  // failure here.
  if (points.empty()) return ::testing::AssertionFailure() << "no point answers the code";
  for (const CPoint& pt : points)
    if (!rc.PtInRect(pt))
      return ::testing::AssertionFailure() << "(" << pt.x << ", " << pt.y << ") lies outside";
  return ::testing::AssertionSuccess();
}

// In the Office 2007 look the day view's all-day area has its buttons, and
// a group's timed events hidden below have the group's expand button: the
// window answers their codes on the arrows, inside their rectangles only.
TEST_F(CalendarThemes, TheOffice2007ButtonsAnswerTheirHitCodes) {
  m_p->SetTheme(L"Office2007Blue");
  m_p->SetView(L"Day");
  CXTPCalendarControl& c = m_p->GetCalendar();
  CXTPCalendarData* pData = c.GetDataProvider();
  // Twelve all-day events on one day are more than the all-day area has rows for, which is what
  // brings out its two buttons.
  for (int i = 0; i < 12; ++i) {
    CXTPCalendarEventPtr ptrEvent = pData->CreateNewEvent();
    ptrEvent->SetStartTime(Day());
    // The end is the following midnight, so the event covers this one day.
    ptrEvent->SetEndTime(Day() + COleDateTimeSpan(1, 0, 0, 0));
    ptrEvent->SetAllDayEvent(TRUE);
    ptrEvent->SetSubject(L"all day");
    ASSERT_TRUE(pData->AddEvent(ptrEvent.GetInterfacePtr()));
  }
  CXTPCalendarEventPtr ptrLate = pData->CreateNewEvent();
  ptrLate->SetStartTime(Day(22));
  ptrLate->SetEndTime(Day(23));
  ptrLate->SetSubject(L"late");
  ASSERT_TRUE(pData->AddEvent(ptrLate.GetInterfacePtr()));
  CXTPCalendarDayView* pView = c.GetDayView();
  pView->ShowDay(Day(), FALSE);
  c.Populate();
  c.AdjustLayout();
  // With 8:00 on top the event at 22:00 is below the visible rows, and no timed event lies above
  // them.
  pView->SetTopRow(pView->GetRowOfTime(Day(8)));
  Draw();
  // The button checks below mean something only if some bars are hidden, so this is made sure of
  // first.
  ASSERT_LT(pView->GetVisibleAllDayCount(), pView->GetAllDayRowCount()) << "more bars than rows";

  CXTPCalendarDayViewGroup* pGroup = pView->GetViewDay(0)->GetViewGroup(0);
  const CRect r = pGroup->GetAllDayEventsRect();
  // Reaches past the buttons on all sides, so that a hit area larger than the button is noticed.
  const CRect rcAround(r.right - 40, r.top - 4, r.right + 4, r.bottom + 4);
  // The arrow must lie in a box 20 wide and 9 high. For an area whose right edge is 700 and bottom
  // 100, that is x 677 to 696 and y 87 to 95, since PtInRect leaves out the right and bottom
  // edges.
  EXPECT_TRUE(AllInside(PointsOfCode(pView, rcAround, 0x40000),
                        CRect(r.right - 23, r.bottom - 13, r.right - 3, r.bottom - 4)))
      << "the lower button";
  EXPECT_TRUE(AllInside(PointsOfCode(pView, rcAround, 0x30000),
                        CRect(r.right - 23, r.top, r.right - 3, r.top + 13)))
      << "the upper button";

  const CRect rcTimed = pGroup->GetTimedEventsRect();
  // Only the last 40 by 40 pixels are searched, and the button must keep 5 pixels clear of the
  // right and bottom edges.
  const CRect rcCorner(rcTimed.right - 40, rcTimed.bottom - 40, rcTimed.right, rcTimed.bottom);
  EXPECT_TRUE(AllInside(PointsOfCode(pView, rcCorner, 0x20000),
                        CRect(rcTimed.left, rcTimed.top, rcTimed.right - 5, rcTimed.bottom - 5)))
      << "the group's expand button for the late event";
  EXPECT_TRUE(PointsOfCode(pView, rcCorner, 0x10000).empty()) << "nothing hidden above";
}

TEST_F(CalendarThemes, AWeekViewEventIsFilledWithTheSetsGradient) {
  CXTPCalendarData* pData = m_p->GetCalendar().GetDataProvider();
  ASSERT_NE(pData, nullptr);
  CXTPCalendarEventPtr ptrEvent = pData->NewEvent(0);
  ptrEvent->SetStartTime(Day(10));
  ptrEvent->SetEndTime(Day(11));
  ptrEvent->SetSubject(L"x");
  ASSERT_TRUE(pData->AddEvent(ptrEvent.GetInterfacePtr()));
  // The event is stored once and stays with the data provider while theme and view change, so each
  // round paints the same event.
  for (const ThemeRow& row : kThemes) {
    SCOPED_TRACE(CStringA(row.pcszTheme).GetString());
    CXTPResourceImages* pSet = row.pfnSet();
    m_p->SetTheme(row.pcszTheme);
    m_p->SetView(L"Week");
    CXTPCalendarControl& c = m_p->GetCalendar();
    c.GetActiveView()->ShowDay(Day(), FALSE);
    // The drawing comes before the search below, because it fills the view with its view events.
    // The reference holds for this round only.
    zel::testing::DibTarget& picture = *Draw();
    CXTPCalendarViewEvent* pViewEvent = nullptr;
    CXTPCalendarView* pView = c.GetActiveView();
    // Looks through the days without assuming which one holds the event, and stops at the first
    // found, which is the only one there is.
    for (int i = 0; i < pView->GetViewDayCount() && !pViewEvent; ++i) {
      CXTPCalendarViewGroup* pGroup = pView->GetViewDay_(i)->GetViewGroup_(0);
      if (pGroup && pGroup->GetViewEventsCount() > 0) pViewEvent = pGroup->GetViewEvent_(0);
    }
    ASSERT_NE(pViewEvent, nullptr);
    const CRect rc = pViewEvent->GetEventRect();
    // The pixels taken below are 5 from the right edge and 1 or 2 from the top and bottom, so a
    // smaller box would put them on the border or outside.
    ASSERT_GT(rc.Width(), 12);
    ASSERT_GT(rc.Height(), 8);
    const COLORREF clrFrom = IniColor(pSet, L"WeekViewSingleDayEventBkGRfrom");
    const COLORREF clrTo = IniColor(pSet, L"WeekViewSingleDayEventBkGRto");
    ASSERT_NE(clrFrom, CLR_INVALID);
    ASSERT_NE(clrTo, CLR_INVALID);
    // The set's flat style is the theme's: a flat box's gradient runs
    // under its border, a rounded one's inside it.
    auto* pTheme = dynamic_cast<CZELCalendarResourceTheme*>(c.GetTheme());
    ASSERT_NE(pTheme, nullptr);
    // A set without the key counts as not flat.
    const BOOL bFlat = pSet->GetIniInt(L"CalendarControl", L"FlatStyle", 0) != 0;
    EXPECT_EQ(pTheme->IsFlatStyle(), bFlat);
    // Near the right end, away from the one-letter subject, so that the fill is read and not text.
    const int x = rc.right - 5;
    if (bFlat) {
      // The gradient has already begun under the border, so the first visible row need not have
      // the exact start colour; any colour between the two ends passes.
      EXPECT_TRUE(Between(picture.Pixel(x, rc.top + 1), clrFrom, clrTo, 3)) << "event fill, top";
      EXPECT_TRUE(Between(picture.Pixel(x, rc.bottom - 2), clrFrom, clrTo, 3))
          << "event fill, bottom";
    } else {
      // A vertical gradient inside the one-pixel border, from the first
      // row to the last.
      EXPECT_EQ(picture.Pixel(x, rc.top + 1), clrFrom) << "event fill, top";
      // The same colour is given for both ends, which narrows the range to clrTo with a tolerance
      // of 3, since the last step of a gradient may fall just short of its end colour.
      EXPECT_TRUE(Between(picture.Pixel(x, rc.bottom - 2), clrTo, clrTo, 3))
          << "event fill, bottom";
    }
  }
}

}  // namespace
