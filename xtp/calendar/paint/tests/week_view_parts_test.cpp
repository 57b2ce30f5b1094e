// The classic week view parts on a real week view of 16 to 22 March 2026:
// day captions per theme, all-day and labelled lines, the times by the
// options, and the application's custom text colours kept over a paint.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/XTPCalendarWeekViewDay.h"
#include "xtp/calendar/views/XTPCalendarWeekViewEvent.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;
using zel::testing::DibDC;
using zel::testing::DibTarget;

namespace {


// Builds a time in March 2026, where the 18th is a Wednesday; left-out hours and minutes mean
// midnight, which is how the all-day tests pass their bounds.
COleDateTime March(int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, 0);
}

// Each test picks a theme, adds its events, calls Layout, finds its line with Box and draws a
// single part into the bitmap, whose pixels it then probes. Events and layout options have to be
// set before Layout, because the rectangles under test come from there.
class WeekParts : public ::testing::Test {
 protected:
  void SetUp() override {
    // Weeks start on Monday, so showing Wednesday the 18th gives the days 16 to 22. The option is
    // set before ShowDay, which picks the week.
    options()->nFirstDayOfTheWeek = 2;
    c().SetActiveView(view());
    view()->ShowDay(March(18), FALSE);
  }
  CXTPCalendarControl& c() { return f.calendar(); }
  CXTPCalendarOptions* options() { return c().GetCalendarOptions(); }
  CXTPCalendarWeekView* view() { return c().GetWeekView(); }
  CXTPCalendarPaintManager* pm() {
    // The cast is unchecked. The manager is fetched again at each call, so no pointer is kept
    // across a theme change.
    return static_cast<CXTPCalendarPaintManager*>(c().GetPaintManager());
  }
  void Theme(int nTheme) {
    c().SetPaintTheme(nTheme);
    // Refreshing at once means that a test reads or overrides the colours of the chosen theme.
    // Custom colours therefore belong after this call.
    pm()->RefreshMetrics();
  }
  void Layout() {
    view()->Populate();
    CClientDC dc(&c());
    view()->AdjustLayout(&dc, CRect(0, 0, 700, 500), TRUE);
    // A grey ground, so that a probe can tell what the test itself drew from pixels nobody
    // touched.
    dib.Fill(0xFFC8C8C8);
  }
  // Searches the days in order and returns the first line with this subject, or nullptr if there
  // is none. It finds only lines that Populate has made, so call it after Layout.
  CXTPCalendarWeekViewEvent* Box(LPCWSTR pcszSubject) {
    for (int d = 0; d < view()->GetViewDayCount(); ++d) {
      CXTPCalendarWeekViewDay* pDay = view()->GetViewDay(d);
      for (int g = 0; g < pDay->GetViewGroupsCount(); ++g) {
        CXTPCalendarWeekViewGroup* pGroup = pDay->GetViewGroup(g);
        for (int i = 0; i < pGroup->GetViewEventsCount(); ++i)
          if (pGroup->GetViewEvent(i)->GetEvent()->GetSubject() == pcszSubject)
            return pGroup->GetViewEvent(i);
      }
    }
    return nullptr;
  }
  CXTPCalendarEventPtr Add(const COleDateTime& dtStart, const COleDateTime& dtEnd,
                           LPCWSTR pcszSubject, BOOL bAllDay = FALSE, int nLabel = -1) {
    CXTPCalendarEventPtr ptr = StoreEvent(c().GetDataProvider(), dtStart, dtEnd, pcszSubject, bAllDay);
    // Zero is a real label ID, so only a negative number leaves the label as StoreEvent made it. A
    // changed label is passed on to the provider through ChangeEvent.
    if (nLabel >= 0) {
      ptr->SetLabelID(nLabel);
      c().GetDataProvider()->ChangeEvent(ptr.GetInterfacePtr());
    }
    return ptr;
  }
  // Returns the first and last column, both inclusive, that hold a pixel other than clr. Without
  // any, the pair is reversed: a rectangle from 10 to 20 gives {20, 9}, so callers test second >=
  // first before they trust a width.
  std::pair<int, int> InkSpan(const CRect& rc, COLORREF clr) const {
    int nLeft = rc.right, nRight = rc.left - 1;
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int xx = rc.left; xx < rc.right; ++xx)
        if (dib.Pixel(xx, y) != clr) {
          nLeft = std::min(nLeft, xx);
          nRight = std::max(nRight, xx);
        }
    return {nLeft, nRight};
  }
  // Members are built in this order and destroyed in reverse, so the locale scope encloses the
  // calendar's whole life, and the bitmap exists before the DC made from it.
  LocaleScope m_locale{1033};
  CalendarFixture f{CSize(700, 500)};
  DibTarget dib{700, 500};
  DibDC dc{dib};
};

TEST_F(WeekParts, TodaysCaptionIsHighlightedInTheme2AndASelectedTodayOnlyBehindItsText) {
  struct Case {
    int nTheme;
    BOOL bSelected;
  };
  for (const Case& k : {Case{0, FALSE}, Case{2, FALSE}, Case{2, TRUE}}) {
    Theme(k.nTheme);
    Layout();
    auto* pPart = pm()->GetWeekViewPart();
    // rcDay (10, 10, 200, 100) with a 20-pixel header: the band K is
    // (12, 12, 199, 30).
    pPart->DrawDayCaption(&dc, CRect(10, 10, 200, 100), 20, L"Wednesday, March 18", TRUE,
                          k.bSelected);
    EXPECT_EQ(dib.Pixel(100, 10), pPart->m_clrBorder) << "the cell's top border";
    const COLORREF clrHighlight = pm()->m_clrHighlight.GetColor();
    if (k.nTheme == 0) {
      EXPECT_EQ(dib.Pixel(100, 29), pPart->m_clrBorder) << "an ordinary day's line";
      EXPECT_EQ(dib.Pixel(15, 20), pm()->m_clr3DFace.GetColor());
    } else if (!k.bSelected) {
      EXPECT_EQ(dib.Pixel(100, 29), pm()->GetTodayLineColor()) << "the today line";
    } else {
      // The caption ends near the band's right edge at 199. With a text 120 pixels wide, the
      // probes fall at x = 74, just inside the highlight's margin, and at x = 67, just outside it.
      const int w = pPart->GetTextExtent(&dc, L"Wednesday, March 18").cx;
      EXPECT_EQ(dib.Pixel(199 - w - 5, 14), clrHighlight) << "behind the caption";
      EXPECT_NE(dib.Pixel(199 - w - 12, 14), clrHighlight) << "left of it";
    }
  }
}

TEST_F(WeekParts, AnAllDayLineIsWhiteWithFrameLinesAndLabelZeroKeepsItWhite) {
  Theme(2);
  Add(March(17), March(18), L"Holiday", TRUE);
  Add(March(19), March(20), L"Zero", TRUE, 0);
  Add(March(16, 9), March(16, 10), L"Labelled", FALSE, 3);
  CXTPCalendarEventLabels* pLabels = c().GetDataProvider()->GetLabelList();
  // Label 0 gets a colour far from white, so a white "Zero" line cannot have taken its fill from
  // the label.
  pLabels->GetAt(pLabels->FindIndex(0))->m_clrColor = RGB(10, 120, 30);
  Layout();
  for (LPCWSTR pcsz : {L"Holiday", L"Zero"}) {
    CXTPCalendarWeekViewEvent* pBox = Box(pcsz);
    ASSERT_NE(pBox, nullptr) << CStringA(pcsz).GetString();
    pm()->GetWeekViewEventPart()->DrawEvent(&dc, pBox);
    const CRect rc = pBox->GetEventRect();
    EXPECT_EQ(dib.Pixel(rc.right - 3, rc.CenterPoint().y), RGB(255, 255, 255));
    // The frame lines are the rectangle's first and last rows; bottom itself is exclusive, hence
    // the - 1 below.
    EXPECT_EQ(dib.Pixel(rc.right - 3, rc.top), pm()->GetWeekViewEventPart()->m_clrTextNormalColor);
    EXPECT_EQ(dib.Pixel(rc.right - 3, rc.bottom - 1),
              pm()->GetWeekViewEventPart()->m_clrTextNormalColor);
  }
  CXTPCalendarWeekViewEvent* pBox = Box(L"Labelled");
  pm()->GetWeekViewEventPart()->DrawEvent(&dc, pBox);
  EXPECT_EQ(dib.Pixel(pBox->GetEventRect().right - 2, pBox->GetEventRect().CenterPoint().y),
            RGB(165, 222, 99));
}

TEST_F(WeekParts, TheEndTimeNeedsTheEndDateOptionWhateverTheAdditionalOptions) {
  Theme(2);
  Add(March(18, 9), March(18, 10), L"Lunch");
  options()->nAdditionalOptions = 0x1EF;
  // The option is on during Layout so that the end time gets a rectangle. Both passes below reuse
  // that layout, and only the option read while painting changes.
  options()->bWeekView_ShowEndDate = TRUE;
  Layout();
  CXTPCalendarWeekViewEvent* pBox = Box(L"Lunch");
  const CRect rcEnd = pBox->GetLastClockRect();
  ASSERT_GT(rcEnd.Width(), 0) << "laid out with the end time";
  for (const BOOL bEndDate : {TRUE, FALSE}) {
    options()->bWeekView_ShowEndDate = bEndDate;
    // Wipes the previous pass. The grey also counts as ink, so the FALSE pass succeeds only if the
    // line fills this rectangle with its background.
    dib.Fill(0xFFC8C8C8);
    pm()->GetWeekViewEventPart()->DrawEvent(&dc, pBox);
    // A timed line is filled with the part's own background.
    const auto span = InkSpan(rcEnd, pm()->GetWeekViewEventPart()->m_clrBackground.GetColor());
    EXPECT_EQ(span.second >= span.first, !!bEndDate) << bEndDate;
  }
}

TEST_F(WeekParts, TheStartTimeIsRightAlignedTextOrACentredClock) {
  Theme(2);
  Add(March(18, 9), March(18, 10), L"Lunch");
  options()->nAdditionalOptions = 0x1EF;
  for (const BOOL bClocks : {FALSE, TRUE}) {
    // Set before Layout, because the rectangle measured below belongs to the chosen form of the
    // time.
    options()->bWeekView_ShowTimeAsClocks = bClocks;
    Layout();
    CXTPCalendarWeekViewEvent* pBox = Box(L"Lunch");
    pm()->GetWeekViewEventPart()->DrawEvent(&dc, pBox);
    const CRect rcStart = pBox->GetFirstClockRect();
    ASSERT_GT(rcStart.Width(), 0);
    const auto span = InkSpan(rcStart, pm()->GetWeekViewEventPart()->m_clrBackground.GetColor());
    if (bClocks) {
      ASSERT_GE(rcStart.Height(), 15);
      EXPECT_EQ(span.second - span.first + 1, 15) << "a clock";
      // Halves round down: in a rectangle 40 wide starting at 100, the clock starts at 112.
      EXPECT_EQ(span.first, rcStart.left + (rcStart.Width() - 15) / 2) << "centred";
    } else {
      const int nTime =
          pm()->GetWeekViewEventPart()->GetTextExtent(&dc, pBox->GetItemTextStartTime()).cx;
      // The measured extent includes blank space beside the glyphs, so the ink may differ by a
      // pixel or two.
      EXPECT_NEAR(span.second - span.first + 1, nTime, 2);
      EXPECT_NEAR(span.second, rcStart.right - 1, 1) << "right aligned";
    }
  }
}

TEST_F(WeekParts, CustomTextColoursOfTheApplicationSurviveAPaint) {
  Theme(2);
  Add(March(18, 9), March(18, 10), L"Lunch");
  Layout();
  auto* pEventPart = pm()->GetWeekViewEventPart();
  auto* pViewPart = pm()->GetWeekViewPart();
  pEventPart->m_clrTextColor.SetCustomValue(RGB(0, 128, 0));
  pViewPart->m_clrTextColor.SetCustomValue(RGB(0, 0, 128));
  // A selected line is drawn in white text, so this paint needs a colour other than the custom
  // one. The checks below fail if that colour is left behind in the part.
  Box(L"Lunch")->SetSelected(TRUE);
  c().RedrawControl(TRUE);
  view()->Draw(&dc);
  EXPECT_EQ(pEventPart->m_clrTextColor.GetCustomColor(), RGB(0, 128, 0));
  EXPECT_EQ(pViewPart->m_clrTextColor.GetCustomColor(), RGB(0, 0, 128));
  EXPECT_GT(dib.CountColor(Box(L"Lunch")->GetEventRect(), RGB(255, 255, 255)), 0)
      << "the selected line's text in its own colour";
}

}  // namespace
