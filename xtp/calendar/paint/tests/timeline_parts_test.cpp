// The classic timeline parts in a real calendar window from 9:00 on
// 18 March 2026, "now" at 14:25 that day: box sizes and drawing, boxes
// above the group on screen and in print, the day, week and month scales'
// ticks, labels and highlight, and a scale without time per pixel.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;
using zel::testing::DibTarget;

namespace {

constexpr COLORREF kPaper = RGB(9, 9, 9);

COleDateTime March(int nHour, int nMinute = 0, int nDay = 18) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, 0);
}

// Parameters of an interval kind the scale does not know: no time per
// pixel.
class NoSpanParams : public CXTPCalendarTLV_TimeScaleParams {
 public:
  NoSpanParams(CXTPCalendarTimeLineViewTimeScale* pScale, CXTPCalendarViewPart* pPart)
      : CXTPCalendarTLV_TimeScaleParams(pScale, 0, 1, 31, xtpTSPID_Day), m_pPart(pPart) {}
  CXTPCalendarViewPart* GetPart() const override { return m_pPart; }
  CXTPCalendarViewPart* m_pPart;
};

// Day parameters whose ticks have no width, while a pixel still stands
// for a time.
class NoTickWidthParams : public CXTPCalendarTLV_TimeScaleParams {
 public:
  NoTickWidthParams(CXTPCalendarTimeLineViewTimeScale* pScale, CXTPCalendarViewPart* pPart)
      : CXTPCalendarTLV_TimeScaleParams(pScale, xtpDTScale_Min, 30, 0, xtpTSPID_Day),
        m_pPart(pPart) {}
  CXTPCalendarViewPart* GetPart() const override { return m_pPart; }
  CXTPCalendarViewPart* m_pPart;
};

class TimeLineParts : public ::testing::Test {
 protected:
  void SetUp() override {
    c().SetActiveView(view());
    view()->SetTimeScaleID(xtpTSPID_Day);
    view()->SetStartViewDate(March(9));
  }
  CountingCalendar& c() { return f.calendar(); }
  CXTPCalendarTimeLineView* view() { return c().GetTimeLineView(); }
  CXTPCalendarPaintManager* pm() {
    return static_cast<CXTPCalendarPaintManager*>(c().GetPaintManager());
  }
  void Paint() {
    view()->Populate();
    view()->AdjustLayout(&m_dc, CRect(0, 0, 620, 400), TRUE);
    m_dib.Fill(0xFF090909);
    view()->Draw(&m_dc);
  }
  CXTPCalendarTimeLineViewEvent* Box(int nIndex) {
    return view()->GetGroup(0)->GetViewEvent(nIndex);
  }
  CRect Scale() { return view()->GetTimeScale()->GetRect(); }
  // The box of the current hour or day: the view's grey seventh colour,
  // never the system's highlight.
  COLORREF CurrentPeriod() { return view()->GetColor(xtpTLVColorScaleTick); }
  // A column in [x, x + 6] that is no tick column of a scale whose ticks
  // stand nWidth apart from nOffset.
  static int OffTick(int x, int nWidth, int nOffset) {
    while (((x - nOffset) % nWidth + nWidth) % nWidth <= 1) ++x;
    return x;
  }

  LocaleScope m_locale{1033};
  CalendarFixture f{CSize(620, 400)};
  DibTarget m_dib{620, 400};
  zel::testing::DibDC m_dc{m_dib};
};

TEST_F(TimeLineParts, TheLabelPictureFollowsTheLocale) {
  EXPECT_EQ(pm()->GetTimeLineDayScalePart()->GetLabelFormat(16), CString(L"MMMM dd yyyy"));
  EXPECT_EQ(pm()->GetTimeLineWeekScalePart()->GetLabelFormat(64), CString(L"MMMM yyyy"));
  EXPECT_EQ(pm()->GetTimeLineMonthScalePart()->GetLabelFormat(32),
            CXTPCalendarUtils::GetLocaleString(LOCALE_SLONGDATE, 128));
}

TEST_F(TimeLineParts, AnEventsSizeIsItsPictureAndItsLimitedSubjectWithRoomAround) {
  StoreEvent(c().GetDataProvider(), March(9), March(10), L"short");
  StoreEvent(c().GetDataProvider(), March(11), March(12),
             L"a subject long enough to pass the room the day scale gives a box's text");
  Paint();
  auto* pPart = pm()->GetTimeLineViewPartObject();
  const CSize szImage = pPart->GetEventImageSize();
  ASSERT_EQ(szImage, CSize(12, 12)) << "the kit's event picture";
  for (int i = 0; i < 2; ++i) {
    const CSize szText = pPart->GetTextExtent(&m_dc, Box(i)->GetItemTextSubject());
    const int nText = std::min(static_cast<int>(szText.cx), view()->GetMaxEventWidth());
    EXPECT_EQ(pPart->CalcEventSize(&m_dc, Box(i)),
              CSize(12 + nText + 10, std::max(12, static_cast<int>(szText.cy)) + 10))
        << i;
  }
  EXPECT_LT(view()->GetMaxEventWidth(),
            pPart->GetTextExtent(&m_dc, Box(1)->GetItemTextSubject()).cx)
      << "the long subject is limited";
}

TEST_F(TimeLineParts, ABoxHasItsDurationBarPictureAndSelection) {
  CXTPCalendarEventPtr ptrFirst = StoreEvent(c().GetDataProvider(), March(9), March(10), L"first");
  Paint();
  CXTPCalendarTimeLineViewEvent* pBox = Box(0);
  const CRect rc = pBox->GetDrawnRect();
  const CRect rcGroup = view()->GetGroup(0)->GetRect();
  EXPECT_EQ(rc.top, pBox->GetEventRect().top + 70 - rcGroup.top);
  EXPECT_EQ(rc.bottom, pBox->GetEventRect().bottom + 70 - rcGroup.top - 2);
  // The bar: its line on top, the bar below, as wide as the hour.
  ASSERT_GT(pBox->GetTimeSpanWidth(), 20);
  EXPECT_EQ(m_dib.Pixel(rc.left + 5, rc.top + 1), view()->GetColor(xtpTLVColorSelectedEvent));
  EXPECT_EQ(m_dib.Pixel(rc.left + 5, rc.top + 4), view()->GetColor(xtpTLVColorEventFrame));
  EXPECT_EQ(m_dib.Pixel(rc.left + 2 + pBox->GetTimeSpanWidth(), rc.top + 4),
            view()->GetColor(xtpTLVColorBackground));
  // The picture's frame at its lower left, 5 pixels above the bottom.
  EXPECT_EQ(m_dib.Pixel(rc.left + 2, rc.bottom - 6), RGB(0, 51, 153));
  EXPECT_EQ(m_dib.Pixel(rc.left + 3, rc.bottom - 8), RGB(255, 255, 255));

  view()->SelectEvent(ptrFirst);
  Paint();
  EXPECT_EQ(m_dib.Pixel(Box(0)->GetDrawnRect().right - 3, Box(0)->GetDrawnRect().top + 12),
            pm()->GetTimeLineViewPartObject()->m_clrSelectedBackground.GetColor());
}

TEST_F(TimeLineParts, ABoxAboveTheGroupIsDrawnOnlyInPrint) {
  for (int i = 0; i < 3; ++i) StoreEvent(c().GetDataProvider(), March(9), March(10), L"row");
  Paint();
  view()->ScrollV(26, 26);
  Paint();
  EXPECT_TRUE(Box(0)->GetDrawnRect().IsRectEmpty()) << "not drawn and not hit";
  const CRect rcGroup = view()->GetGroup(0)->GetRect();
  EXPECT_EQ(Box(1)->GetDrawnRect().top, Box(1)->GetEventRect().top + 70 - (rcGroup.top + 26));

  m_dc.m_bPrinting = TRUE;
  m_dib.Fill(0xFF090909);
  view()->Draw(&m_dc);
  m_dc.m_bPrinting = FALSE;
  CRect rcPrinted = Box(0)->GetEventRect();
  rcPrinted.right -= 2;
  rcPrinted.bottom -= 2;
  EXPECT_EQ(Box(0)->GetDrawnRect(), rcPrinted);
  EXPECT_EQ(m_dib.Pixel(rcPrinted.left + 5, rcPrinted.top + 4),
            view()->GetColor(xtpTLVColorEventFrame))
      << "its bar where it is laid out";
}

TEST_F(TimeLineParts, TheSeparatorFollowsTheGroup) {
  for (int i = 0; i < 3; ++i) StoreEvent(c().GetDataProvider(), March(9), March(10), L"row");
  view()->m_bShowGroupSeparators = TRUE;
  Paint();
  const int nBottom = view()->GetGroup(0)->GetRect().bottom;
  EXPECT_EQ(m_dib.Pixel(600, nBottom), view()->GetColor(xtpTLVColorEventFrame));
  EXPECT_EQ(m_dib.Pixel(600, nBottom + 1), view()->GetColor(xtpTLVColorEventFrame));
  EXPECT_EQ(m_dib.Pixel(600, nBottom + 2), view()->GetColor(xtpTLVColorBackground));
}

TEST_F(TimeLineParts, TheDayScaleTicksHalfHoursMarksHoursAndHighlightsTheCurrentOne) {
  Paint();
  const CRect rc = Scale();
  const COLORREF clrLine = view()->GetColor(xtpTLVColorScaleLine);
  const COLORREF clrBack = view()->GetColor(xtpTLVColorScaleBackground);
  const int nRow = pm()->GetTimeLineDayScalePart()->GetRowHeight();
  ASSERT_GT(nRow, 0);
  struct Tick {
    int x;
    BOOL bHour;
  };
  for (const Tick& k : {Tick{0, TRUE}, Tick{31, FALSE}, Tick{62, TRUE}, Tick{93, FALSE}}) {
    EXPECT_EQ(m_dib.Pixel(k.x, rc.bottom - 5), clrLine) << k.x;
    EXPECT_EQ(m_dib.Pixel(k.x + 1, rc.bottom - 5) == clrLine, !!k.bHour) << k.x;
    EXPECT_EQ(m_dib.Pixel(k.x, rc.bottom - 9) == clrLine, !!k.bHour) << k.x;
  }
  // 14:00 is five hours on: its label's box is highlighted, 13:00's not.
  const int y = rc.top + nRow + 8;
  EXPECT_EQ(m_dib.Pixel(5 * 62 + 2, y), CurrentPeriod());
  EXPECT_EQ(m_dib.Pixel(4 * 62 + 2, y), clrBack);
  // The day's header label and its pointer at the bottom.
  auto* pPart = pm()->GetTimeLineDayScalePart();
  CXTPFontDC fnt(&m_dc, pPart->GetScaleFont());
  const int nText =
      m_dc.GetTextExtent(CXTPCalendarUtils::FormatDate(March(0), pPart->GetLabelFormat(16))).cx;
  const int x = OffTick(5 + 4 + nText + 3, 31, 0);
  EXPECT_EQ(m_dib.Pixel(x, rc.bottom - 9), view()->GetColor(xtpTLVColorScaleText));
  // The top band's last row is black.
  EXPECT_EQ(m_dib.Pixel(300, rc.top + nRow - 1), RGB(0, 0, 0));
}

TEST_F(TimeLineParts, TheWeekAndMonthScalesLabelDaysAndTheMonthMarksFirstsAndSundays) {
  view()->SetTimeScaleID(xtpTSPID_Week);
  Paint();
  CRect rc = Scale();
  const int nRow = pm()->GetTimeLineWeekScalePart()->GetRowHeight();
  const COLORREF clrLine = view()->GetColor(xtpTLVColorScaleLine);
  // Days 86 pixels apart from the day's start 9 hours before the view's.
  const int nOffset = -(9 * 86) / 24;
  EXPECT_EQ(m_dib.Pixel(nOffset + 86, rc.bottom - 5), clrLine);
  EXPECT_EQ(m_dib.Pixel(nOffset + 86 + 1, rc.bottom - 5) == clrLine, false);
  // Today's label box, and the next day's.
  EXPECT_EQ(m_dib.Pixel(10, rc.top + nRow + 8), CurrentPeriod());
  EXPECT_EQ(m_dib.Pixel(nOffset + 86 + 40, rc.top + nRow + 8),
            view()->GetColor(xtpTLVColorScaleBackground));

  view()->SetTimeScaleID(xtpTSPID_Month);
  Paint();
  rc = Scale();
  const int nMonthOffset = -(9 * 30) / 24;
  // Sunday 22 March in red, Thursday 19 in the line colour, 1 April wide.
  EXPECT_EQ(m_dib.Pixel(nMonthOffset + 4 * 30, rc.bottom - 5), RGB(255, 0, 0));
  EXPECT_EQ(m_dib.Pixel(nMonthOffset + 1 * 30, rc.bottom - 5), clrLine);
  EXPECT_EQ(m_dib.Pixel(nMonthOffset + 14 * 30 + 1, rc.bottom - 9), clrLine);
  EXPECT_NE(m_dib.Pixel(nMonthOffset + 13 * 30 + 1, rc.bottom - 9), clrLine);
}

TEST_F(TimeLineParts, AScaleWithoutTimePerPixelDrawsItsBandAndNoLabel) {
  Paint();
  CXTPCalendarTimeLineViewTimeScale* pScale = view()->GetTimeScale();
  pScale->SetTimeScaleParams(new NoSpanParams(pScale, pm()->GetTimeLineDayScalePart()));
  ASSERT_LE(static_cast<double>(pScale->GetTimeScaleParams()->GetTimePerPixel()), 0.0);
  const CRect rc = Scale();
  m_dib.Fill(0xFF090909);
  for (auto* pPart : std::initializer_list<CXTPCalendarTimeLineViewTimeScalePart*>{
           pm()->GetTimeLineDayScalePart(), pm()->GetTimeLineWeekScalePart(),
           pm()->GetTimeLineMonthScalePart()}) {
    pPart->Draw(&m_dc, rc, view());
    const CRect rcBelow(rc.left, rc.top + pPart->GetRowHeight(), rc.right, rc.bottom - 1);
    EXPECT_TRUE(m_dib.IsUniform(rcBelow, view()->GetColor(xtpTLVColorScaleBackground)))
        << "no label, no tick";
    EXPECT_EQ(m_dib.Pixel(300, rc.top + 2), view()->GetColor(xtpTLVColorScaleBackground));
  }
  EXPECT_EQ(m_dib.Pixel(300, rc.bottom + 5), kPaper);
}

// The day scale's top band labels its days whatever the ticks' width:
// only the ticks need it.
TEST_F(TimeLineParts, TheDaysTopBandIsLabelledWithoutTickWidth) {
  Paint();
  CXTPCalendarTimeLineViewTimeScale* pScale = view()->GetTimeScale();
  auto* pPart = pm()->GetTimeLineDayScalePart();
  pScale->SetTimeScaleParams(new NoTickWidthParams(pScale, pPart));
  ASSERT_GT(static_cast<double>(pScale->GetTimeScaleParams()->GetTimePerPixel()), 0.0);
  const CRect rc = Scale();
  m_dib.Fill(0xFF090909);
  pPart->Draw(&m_dc, rc, view());
  const CRect rcBand(rc.left, rc.top, rc.right, rc.top + pPart->GetRowHeight() - 1);
  EXPECT_GT(m_dib.CountColor(rcBand, view()->GetColor(xtpTLVColorScaleText)), 0)
      << "the band's date labels and pointers";
  const CRect rcBelow(rc.left, rc.top + pPart->GetRowHeight(), rc.right, rc.bottom - 1);
  EXPECT_EQ(m_dib.CountColor(rcBelow, view()->GetColor(xtpTLVColorScaleLine)), 0) << "no tick";
}

}  // namespace
