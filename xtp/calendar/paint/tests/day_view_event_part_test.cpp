// The classic day-view event part on the boxes and bars a real day view
// lays out: label fill, selection handles and shadow, the busy bar per
// state, icons, the time text by options, and all-day bars with their
// begin and end lines.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;
using zel::testing::DibDC;
using zel::testing::DibTarget;

namespace {

// Lays out events in a real day view, draws one event box at a time onto grey paper and reads
// single pixels back. A test picks a theme, adds an event, alters it through Change, looks the box
// up by subject, draws it and probes around its rectangle. Theme, Add and Change each end in a new
// layout, so a box is looked up again after them and not kept across them.
constexpr COLORREF kPaper = RGB(200, 200, 200);
// The same grey as kPaper, since 0xC8 is 200, but opaque and in the picture's own format. The two
// must stay equal, or untouched pixels no longer compare as paper.
constexpr std::uint32_t kPaperArgb = 0xFFC8C8C8;
// The option bits that put the time into the text.
constexpr int kTimeInText =
    xtpCalendarOptDayViewPlaceTimeText | xtpCalendarOptDayViewShowStartEndTime;

COleDateTime March(int nDay, int nHour = 0, int nMinute = 0) {
  return COleDateTime(2026, 3, nDay, nHour, nMinute, 0);
}

// Members are built in the order declared: the locale is set before the calendar window exists,
// and dc comes after dib because it draws into it.
class DayEventPart : public ::testing::Test {
 protected:
  CXTPCalendarPaintManager* pm() {
    // The cast is unchecked and holds only while the classic paint manager is the one installed.
    return static_cast<CXTPCalendarPaintManager*>(x.calendar().GetPaintManager());
  }
  CXTPCalendarPaintManager::CDayViewEventPart* part() { return pm()->GetDayViewEventPartObject(); }
  void Theme(int nTheme) {
    x.calendar().SetPaintTheme(nTheme);
    // Metrics are refreshed before the layout, so the boxes are sized with the new theme's values.
    pm()->RefreshMetrics();
    x.Refresh();
  }
  CXTPCalendarEventPtr Add(const COleDateTime& dtStart, const COleDateTime& dtEnd,
                           LPCWSTR pcszSubject, BOOL bAllDay = FALSE) {
    CXTPCalendarEventPtr ptr = StoreEvent(x.data(), dtStart, dtEnd, pcszSubject, bAllDay);
    x.Refresh();
    return ptr;
  }
  // The stored event changed as fn does, then laid out again.
  template <class Fn>
  void Change(const CXTPCalendarEventPtr& ptr, Fn fn) {
    fn(ptr.GetInterfacePtr());
    // fn alters the event object itself; the provider is told next, and only then is the view laid
    // out, so that the new box shows the change.
    x.data()->ChangeEvent(ptr.GetInterfacePtr());
    x.Refresh();
  }
  // The subject is the key, so a test that needs one particular box gives it a subject no other
  // event has.
  CXTPCalendarDayViewEvent* Box(LPCWSTR pcszSubject) {
    return static_cast<CXTPCalendarDayViewEvent*>(x.Box(pcszSubject));
  }
  // The box drawn alone on paper.
  void Draw(CXTPCalendarDayViewEvent* pBox) {
    // Wipes the previous drawing, so any pixel that is still paper was not painted by this call.
    dib.Fill(kPaperArgb);
    part()->DrawEvent(&dc, pBox);
  }
  // The rightmost column in rc that is not the colour clr.
  int RightmostInk(const CRect& rc, COLORREF clr) const {
    // Scans columns from the right and stops at the first with a pixel that is not clr. When rc
    // holds nothing else the result is one left of it: for columns 10 to 12 that is 9.
    for (int xx = rc.right - 1; xx >= rc.left; --xx)
      for (int y = rc.top; y < rc.bottom; ++y)
        if (dib.Pixel(xx, y) != clr) return xx;
    return rc.left - 1;
  }
  LocaleScope locale{1033};
  InteractionFixture x{2, CSize(600, 400)};
  // As large as the calendar, so layout coordinates serve directly as picture coordinates.
  DibTarget dib{600, 400};
  DibDC dc{dib};
};

TEST_F(DayEventPart, TheBoxTakesItsLabelsColourWhateverTheIdAndWhiteWithoutALabel) {
  Theme(2);
  CXTPCalendarEventLabels* pLabels = x.data()->GetLabelList();
  // Recolouring label 0 in the list shows that the fill is read from there. FindIndex turns the
  // label's id into its position, which is what GetAt takes.
  pLabels->GetAt(pLabels->FindIndex(0))->m_clrColor = RGB(10, 120, 30);
  struct Case {
    int nLabel;
    COLORREF clr;
  };
  // An id of 0 must count as a label like any other, while 77 has no entry in the list and gives
  // white.
  const Case cases[] = {{0, RGB(10, 120, 30)}, {3, RGB(165, 222, 99)}, {77, RGB(255, 255, 255)}};
  CXTPCalendarEventPtr ptr = Add(March(17, 9), March(17, 10), L"Meet");
  for (const Case& k : cases) {
    Change(ptr, [&](CXTPCalendarEvent* p) { p->SetLabelID(k.nLabel); });
    Draw(Box(L"Meet"));
    const CRect rc = Box(L"Meet")->GetEventRect();
    EXPECT_EQ(dib.Pixel(rc.right - 3, rc.bottom - 3), k.clr) << k.nLabel;
    // rc.right is one past the rectangle's last column, and the frame line is drawn there: a box
    // from 10 to 50 has it at 50.
    EXPECT_EQ(dib.Pixel(rc.right, rc.top + 5), RGB(0, 0, 0)) << "the right frame line";
  }
}

TEST_F(DayEventPart, ASelectedBoxHasBusyHandlesAndNoShadowAnUnselectedOneAShadow) {
  Theme(2);
  CXTPCalendarEventPtr ptr = Add(March(17, 9), March(17, 10), L"Meet");
  Change(ptr, [](CXTPCalendarEvent* p) { p->SetBusyStatus(2); });
  for (const BOOL bSelected : {FALSE, TRUE}) {
    CXTPCalendarDayViewEvent* pBox = Box(L"Meet");
    // Selection is set on the view's box, not on the stored event, so the box is drawn at once
    // without a new layout in between.
    pBox->SetSelected(bSelected);
    Draw(pBox);
    const CRect rc = pBox->GetEventRect();
    const COLORREF clrAbove = dib.Pixel(rc.left + 10, rc.top - 3);
    const COLORREF clrBelow = dib.Pixel(rc.left + 10, rc.bottom + 3);
    const COLORREF clrShadow = dib.Pixel(rc.right + 2, rc.top + 12);
    if (bSelected) {
      EXPECT_EQ(clrAbove, RGB(0, 0, 255)) << "the busy brush in the upper handle";
      EXPECT_EQ(clrBelow, RGB(0, 0, 255));
      // The handle reaches further out than its filling: blue at 3 pixels from the box, the black
      // frame at 5.
      EXPECT_EQ(dib.Pixel(rc.left + 10, rc.top - 5), RGB(0, 0, 0)) << "its frame";
      EXPECT_EQ(dib.Pixel(rc.left + 10, rc.bottom + 5), RGB(0, 0, 0));
      EXPECT_EQ(clrShadow, kPaper);
    } else {
      EXPECT_EQ(clrAbove, kPaper);
      // Paper has a red value of 200, so any darkening brings it below that, whatever the shadow's
      // exact strength.
      EXPECT_LT(GetRValue(clrBelow), 200) << "darkened below the box";
      EXPECT_LT(GetRValue(clrShadow), 200) << "and right of it";
    }
  }
}

TEST_F(DayEventPart, TheBusyBarShowsTheStatesBrushOverTheEventsTime) {
  Theme(2);
  // From inside one cell to inside another: the segment is part of the bar.
  CXTPCalendarEventPtr ptr = Add(March(17, 9, 40), March(17, 10, 20), L"Meet");
  struct Case {
    int nStatus;
    COLORREF clr;
  };
  for (const Case& k : {Case{0, RGB(255, 255, 255)}, Case{2, RGB(0, 0, 255)},
                        Case{3, RGB(132, 0, 132)}}) {
    Change(ptr, [&](CXTPCalendarEvent* p) { p->SetBusyStatus(k.nStatus); });
    CXTPCalendarDayViewEvent* pBox = Box(L"Meet");
    Draw(pBox);
    const CRect rcBar = pBox->GetTimeBarRect();
    // A top of kNoTimeBar means there is no segment, and the arithmetic on rcBar below would then
    // be meaningless.
    ASSERT_NE(rcBar.top, CXTPCalendarDayViewEvent::kNoTimeBar);
    const CRect rc = pBox->GetEventRect();
    ASSERT_GT(rcBar.top, rc.top + 2) << "the event starts inside its first cell";
    const int y = (rcBar.top + rcBar.bottom) / 2;
    EXPECT_EQ(dib.Pixel(rc.left + 3, y), k.clr) << k.nStatus;
    // The assertion above puts the segment's top more than 2 pixels below the box's, so this row
    // belongs to the time before the event starts.
    EXPECT_EQ(dib.Pixel(rc.left + 3, rc.top + 2), RGB(255, 255, 255)) << "window above the time";
    EXPECT_EQ(dib.Pixel(rc.left, y), RGB(0, 0, 0)) << "the bar's frame";
  }
  // Tentative: the blue and white stripes.
  Change(ptr, [](CXTPCalendarEvent* p) { p->SetBusyStatus(1); });
  CXTPCalendarDayViewEvent* pBox = Box(L"Meet");
  Draw(pBox);
  const CRect rcBar = pBox->GetTimeBarRect();
  const CRect rc = pBox->GetEventRect();
  // Columns 1 to 5 of the bar, without the frame on either side. Both colours are counted, so the
  // test does not depend on where a stripe falls.
  const CRect rcInner(rc.left + 1, rcBar.top + 1, rc.left + 6, rcBar.bottom - 1);
  EXPECT_GT(dib.CountColor(rcInner, RGB(0, 0, 255)), 0);
  EXPECT_GT(dib.CountColor(rcInner, RGB(255, 255, 255)), 0);
}

TEST_F(DayEventPart, TheBusyBarIsSevenPixelsWideInEveryTheme) {
  CXTPCalendarEventPtr ptr = Add(March(17, 9), March(17, 10), L"Meet");
  Change(ptr, [](CXTPCalendarEvent* p) {
    p->SetLabelID(3);
    p->SetBusyStatus(2);
  });
  const COLORREF clrLabel = RGB(165, 222, 99);
  // The HSL value comes packed in a COLORREF: hue in the red byte, saturation in the green and
  // luminance in the blue.
  const COLORREF hsl = CXTPDrawHelpers::RGBtoHSL(clrLabel);
  // Only the luminance is cut to two thirds, hue and saturation stay. MulDiv rounds, so 151
  // becomes 101 and not 100.
  const COLORREF clrDark = CXTPDrawHelpers::HSLtoRGB(
      RGB(GetRValue(hsl), GetGValue(hsl), ::MulDiv(GetBValue(hsl), 2, 3)));
  struct Case {
    int nTheme;
    COLORREF clrBarEdge;  // the bar's last column
  };
  for (const Case& k : {Case{2, RGB(0, 0, 0)}, Case{3, clrDark}}) {
    Theme(k.nTheme);
    CXTPCalendarDayViewEvent* pBox = Box(L"Meet");
    Draw(pBox);
    const CRect rc = pBox->GetEventRect();
    const int y = (rc.top + rc.bottom) / 2;
    // Columns 0 to 6 make the seven pixels: the bar's edge is at 6 and the label's fill begins at
    // 7.
    EXPECT_EQ(dib.Pixel(rc.left + 6, y), k.clrBarEdge) << k.nTheme;
    EXPECT_EQ(dib.Pixel(rc.left + 7, y), clrLabel) << k.nTheme;
  }
}

TEST_F(DayEventPart, AZeroLengthEventShowsTheBusyTriangleInsteadOfTheSegment) {
  Theme(2);
  CXTPCalendarEventPtr ptr = Add(March(17, 9, 30), March(17, 9, 30), L"Dot");
  Change(ptr, [](CXTPCalendarEvent* p) { p->SetBusyStatus(3); });
  CXTPCalendarDayViewEvent* pBox = Box(L"Dot");
  // Start and end are equal, so the layout reports no segment, and the part draws the triangle in
  // its place.
  ASSERT_EQ(pBox->GetTimeBarRect().top, CXTPCalendarDayViewEvent::kNoTimeBar);
  Draw(pBox);
  const CRect rc = pBox->GetEventRect();
  // The two probes mirror each other across the diagonal from the box's corner: (5, 2) is above it
  // and filled, (2, 5) is below it and white.
  EXPECT_EQ(dib.Pixel(rc.left + 5, rc.top + 2), RGB(132, 0, 132)) << "inside the triangle";
  EXPECT_EQ(dib.Pixel(rc.left + 2, rc.top + 5), RGB(255, 255, 255)) << "below its diagonal";
}

TEST_F(DayEventPart, IconsAreDrawnOnlyForTheEventsFlags) {
  Theme(2);
  CXTPCalendarEventPtr ptr = Add(March(17, 9), March(17, 11), L"Meet");
  for (const BOOL bReminder : {FALSE, TRUE}) {
    Change(ptr, [&](CXTPCalendarEvent* p) {
      p->SetReminder(bReminder);
      p->SetPrivate(bReminder);
    });
    CXTPCalendarDayViewEvent* pBox = Box(L"Meet");
    Draw(pBox);
    const CRect rc = pBox->GetEventRect();
    // The glyphs' column left of the text.
    const CRect rcGlyphs(rc.left + 10, rc.top + 3, pBox->GetTextRect().left - 1, rc.top + 14);
    // Without this, an empty rectangle would pass the case without icons, as 0 white pixels of 0.
    ASSERT_GT(rcGlyphs.Width(), 0);
    // Without flags all pixels must be white; with them a single glyph pixel is enough to lower
    // the count.
    const int nWhite = dib.CountColor(rcGlyphs, RGB(255, 255, 255));
    if (bReminder)
      EXPECT_LT(nWhite, rcGlyphs.Width() * rcGlyphs.Height()) << "a bell and a key";
    else
      EXPECT_EQ(nWhite, rcGlyphs.Width() * rcGlyphs.Height());
  }
}

TEST_F(DayEventPart, TheTimeTextLeadsTheSubjectOnlyWhereOptionsAndLayoutAllowIt) {
  Theme(2);
  Add(March(17, 9, 10), March(17, 9, 50), L"Odd");
  Add(March(16, 9), March(16, 10), L"Even");
  struct Case {
    LPCWSTR pcszSubject;
    int nOptions;
    BOOL bTimeShown;
  };
  const Case cases[] = {
      {L"Odd", 0x1EF, TRUE},
      {L"Odd", 0x1EF & ~kTimeInText, FALSE},
      {L"Even", 0x1EF, FALSE},  // times of its cells: hidden
  };
  for (const Case& k : cases) {
    x.options()->nAdditionalOptions = k.nOptions;
    x.Refresh();
    CXTPCalendarDayViewEvent* pBox = Box(k.pcszSubject);
    Draw(pBox);
    const CString strSubject = k.pcszSubject;
    // The expected time comes from the box itself, so the test does not fix its format, only
    // whether it is drawn before the subject.
    const CString strTime = pBox->GetItemText(0x300);
    const CString strShown = k.bTimeShown ? strTime + L" " + strSubject : strSubject;
    CRect rcText = pBox->GetTextRect();
    rcText.top += 2;
    const int nLeft = rcText.left;
    const int nWidth = part()->GetTextExtent(&dc, strShown).cx;
    // A wrapped line would end somewhere else, and the rightmost ink would say nothing about the
    // text.
    ASSERT_LT(nWidth, rcText.Width() - 4) << "the line fits the box";
    // One line high, measured with a capital and a descender, so that nothing drawn further down
    // counts as ink.
    rcText.bottom = rcText.top + part()->GetTextExtent(&dc, L"Ay").cy;
    const int nInk = RightmostInk(rcText, RGB(255, 255, 255));
    // The measured width includes space around the glyphs, hence 2 pixels of tolerance. A time
    // wrongly shown or left out moves the end by its whole width.
    EXPECT_NEAR(nInk, nLeft + nWidth, 2) << k.pcszSubject << " " << k.nOptions;
  }
}

TEST_F(DayEventPart, ATimeTooWideForANarrowBoxTakesALineAndReportsTheText) {
  Theme(2);
  // Six events at the same time share the width of one day, which makes each box narrow. Only the
  // first is named A, so Box finds that one.
  for (int i = 0; i < 6; ++i) Add(March(17, 9, 10), March(17, 9, 50), i == 0 ? L"A" : L"B");
  struct Case {
    int nOptions;
    BOOL bOut;
  };
  for (const Case& k : {Case{0x1EF, TRUE}, Case{0x1EF & ~kTimeInText, FALSE}}) {
    x.options()->nAdditionalOptions = k.nOptions;
    x.Refresh();
    CXTPCalendarDayViewEvent* pBox = Box(L"A");
    // Checked in both cases: the time would not fit either way, so a difference in overflow comes
    // from the option bits alone.
    ASSERT_LT(pBox->GetTextRect().Width(), part()->GetTextExtent(&dc, pBox->GetItemText(0x300)).cx);
    Draw(pBox);
    // Read after Draw, with the text options of this case in force. With the time left out, the
    // single letter fits.
    EXPECT_EQ(pBox->IsTextOverflow(), k.bOut) << k.nOptions;
  }
}

TEST_F(DayEventPart, AllDayBarsShowLinesAndClocksAtTheEndsTheyHave) {
  Theme(2);
  x.view->SetTopRow(16);
  Add(March(16, 9), March(17, 15), L"Trip");
  Add(March(10), March(25), L"Long", TRUE);
  struct Case {
    LPCWSTR pcszSubject;
    BOOL bBegin, bEnd;
  };
  // Trip begins and ends within the two days shown, 16 and 17 March, so it has both lines. Long
  // runs from 10 to 25 March, past both sides, and has neither.
  for (const Case& k : {Case{L"Trip", TRUE, TRUE}, Case{L"Long", FALSE, FALSE}}) {
    CXTPCalendarDayViewEvent* pBar = Box(k.pcszSubject);
    ASSERT_TRUE(pBar->IsMultiDayEvent());
    Draw(pBar);
    const CRect rc = pBar->GetEventRect();
    const int y = (rc.top + rc.bottom) / 2;
    EXPECT_EQ(dib.Pixel(rc.left, y) == RGB(0, 0, 0), !!k.bBegin) << k.pcszSubject;
    EXPECT_EQ(dib.Pixel(rc.right, y) == RGB(0, 0, 0), !!k.bEnd) << k.pcszSubject;
    // The top and bottom lines lie inside the rectangle, at top and bottom - 1, unlike the end
    // line at rc.right.
    EXPECT_EQ(dib.Pixel(rc.left + 3, rc.top), RGB(0, 0, 0)) << "top line";
    EXPECT_EQ(dib.Pixel(rc.left + 3, rc.bottom - 1), RGB(0, 0, 0)) << "bottom line";
    const CRect rcStart = pBar->GetStartTimeRect();
    // The clock is looked for only where the layout leaves at least 15 by 15 pixels for it.
    if (k.bBegin && rcStart.Width() >= 15 && rcStart.Height() >= 15) {
      EXPECT_GT(dib.CountColor(rcStart, RGB(0, 0, 0)), 10) << "the start clock";
    }
  }
}

TEST_F(DayEventPart, Theme3HatchesATentativeBarInTheDarkenedLabelColour) {
  Theme(3);
  CXTPCalendarEventPtr ptr = Add(March(17, 9), March(17, 10), L"Maybe");
  Change(ptr, [](CXTPCalendarEvent* p) {
    p->SetLabelID(3);
    p->SetBusyStatus(1);
  });
  CXTPCalendarDayViewEvent* pBox = Box(L"Maybe");
  Draw(pBox);
  const CRect rc = pBox->GetEventRect();
  const COLORREF clrLabel = RGB(165, 222, 99);
  const COLORREF hsl = CXTPDrawHelpers::RGBtoHSL(clrLabel);
  const COLORREF clrDark = CXTPDrawHelpers::HSLtoRGB(
      RGB(GetRValue(hsl), GetGValue(hsl), ::MulDiv(GetBValue(hsl), 2, 3)));
  // The inside of the bar over the full height of the box, since the event starts and ends on the
  // hour.
  const CRect rcBar(rc.left + 1, rc.top + 1, rc.left + 6, rc.bottom - 1);
  EXPECT_GT(dib.CountColor(rcBar, clrDark), 0);
  EXPECT_GT(dib.CountColor(rcBar, RGB(255, 255, 255)), 0) << "hatched on white";
  // The far corner keeps the plain label colour: the hatch stays within the bar.
  EXPECT_EQ(dib.Pixel(rc.right - 3, rc.bottom - 3), clrLabel);
}

}  // namespace
