// The classic painter's own operations: paint theme bounds, the part tree,
// busy-state brushes, label colours, standard and custom colours across
// themes, the kit pictures, clock, icons and glyphs.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/base/XTPColorManager.h"
#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/paint/XTPCalendarPaintManager.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using namespace calendar_testing;
using zel::testing::DibTarget;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The using-declaration opens the brush array to the tests, so a slot can be looked at without
// going through GetBrush, which makes values on demand.
class TestPainter : public CXTPCalendarPaintManager {
 public:
  using CXTPCalendarPaintManager::m_arBusyStatusBrushes;
};

// A DC over a DIB target, for the painter's operations: on white unless a
// test says otherwise.
struct Picture : zel::testing::DibPicture {
  // Tests that expect a white result pass another colour here, RGB(9, 9, 9), because a white fill
  // on the default background could not be told from no drawing.
  Picture(int cx, int cy, COLORREF clr = kWhite) : DibPicture(cx, cy, clr) {}
};

// The font query's answer while the scope lives.
class FontQueryScope {
 public:
  // XTPCalendarSetFontQuery hands back the query it replaces, and that one is kept for the
  // destructor. Build the scope before the painter looks up its fonts, or the forced answer comes
  // too late.
  explicit FontQueryScope(BOOL bOutlook)
      : m_pfnOld(XTPCalendarSetFontQuery(bOutlook ? &Yes : &No)) {}
  // Scopes restore in reverse order of creation, so nested ones unwind correctly. Without this the
  // forced answer would leak into later tests.
  ~FontQueryScope() { XTPCalendarSetFontQuery(m_pfnOld); }

 private:
  // The font name is ignored, so the answer does not depend on what is installed on the machine
  // running the test.
  static BOOL Yes(LPCTSTR) { return TRUE; }
  static BOOL No(LPCTSTR) { return FALSE; }
  XTP_CALENDAR_FONT_QUERY m_pfnOld;
};

TEST(CalendarPaintManager, PaintThemesAbove3AreKeptAs3) {
  CXTPCalendarPaintManager pm;
  EXPECT_EQ(pm.GetPaintTheme(), 2) << "the default";
  // Only the upper end is limited: 7 becomes 3, while -1 is stored as it is. One painter takes all
  // four values in turn, so each call must replace the result of the one before.
  for (const auto& k : {std::pair{7, 3}, std::pair{3, 3}, std::pair{-1, -1}, std::pair{0, 0}}) {
    pm.SetPaintTheme(k.first);
    EXPECT_EQ(pm.GetPaintTheme(), k.second) << k.first;
  }
}

TEST(CalendarPaintManager, ThePartsAreMadeInOrderWithTheirParents) {
  CXTPCalendarPaintManager pm;
  CXTPCalendarViewPart* pControl = pm.GetControlPart();
  // Each pair is a part and its parent, in list order. Parents stand before their children, as the
  // day cell part does before the work and nonwork cells. The vectors are compared element by
  // element, so adding, dropping or moving a part in the painter means changing this list too.
  const std::vector<std::pair<CXTPCalendarViewPart*, CXTPCalendarViewPart*>> expected = {
      {pControl, nullptr},
      {pm.GetDayViewTimeScaleHeaderPart(), pControl},
      {pm.GetDayViewTimeScaleCellPart(), pm.GetDayViewTimeScaleHeaderPart()},
      {pm.GetDayViewCellPart(), pControl},
      {pm.GetDayViewWorkCellPart(), pm.GetDayViewCellPart()},
      {pm.GetDayViewNonworkCellPart(), pm.GetDayViewCellPart()},
      {pm.GetDayViewHeaderPart(), pControl},
      {pm.GetDayViewGroupHeaderPart(), pControl},
      {pm.GetDayViewAllDayEventsPart(), pControl},
      {pm.GetDayViewAllDayEventScrollIconsPart(), pControl},
      {pm.GetDayViewEventPartObject(), pControl},
      {pm.GetWeekViewPart(), pControl},
      {pm.GetWeekViewEventPart(), pControl},
      {pm.GetMonthViewGridPart(), pControl},
      {pm.GetMonthViewHeaderPart(), pControl},
      {pm.GetMonthViewEventPart(), pControl},
      {pm.GetTimeLineViewPart(), pControl},
      {pm.GetTimeLineTimeScalePart(1), pControl},
      {pm.GetTimeLineTimeScalePart(2), pControl},
      {pm.GetTimeLineTimeScalePart(3), pControl},
  };
  std::vector<std::pair<CXTPCalendarViewPart*, CXTPCalendarViewPart*>> actual;
  // GetNext returns the current part and moves pos on, leaving it null after the last one, which
  // ends the loop.
  POSITION pos = pm.GetParts().GetHeadPosition();
  while (pos) {
    CXTPCalendarViewPart* pPart = pm.GetParts().GetNext(pos);
    EXPECT_EQ(pPart->m_pPaintManager, &pm);
    actual.push_back({pPart, pPart->GetParentPart()});
  }
  EXPECT_EQ(actual, expected);
}

TEST(CalendarPaintManager, BrushValuesGrowOnDemand) {
  TestPainter pm;
  // A negative status is answered with the value of status 0, and the count checked next shows
  // that it adds no slot.
  EXPECT_EQ(pm.GetBrush(-5), pm.GetBrush(0));
  EXPECT_EQ(pm.GetBrushCount(), 4) << "the four busy states";
  // Asking for index 9 stretches the array from 4 to 10 slots, but only slot 9 gets a value
  // object.
  CXTPCalendarViewPartBrushValue* pNine = pm.GetBrush(9);
  EXPECT_EQ(pm.GetBrushCount(), 10);
  EXPECT_EQ(pNine->GetValue(), nullptr) << "a new value holds no brush";
  // The skipped slots 4 to 8 hold null pointers, so code that walks the array itself must test for
  // null. They are read from the array directly because GetBrush is the call that makes values.
  for (int i = 4; i < 9; ++i) EXPECT_EQ(pm.m_arBusyStatusBrushes.GetAt(i), nullptr) << i;
  EXPECT_EQ(pm.GetBrush(9), pNine);
}

TEST(CalendarPaintManager, BusyStatesFillWhiteTheTentativePatternBlueAndPurple) {
  CXTPCalendarPaintManager pm;
  struct Case {
    int nStatus;
    COLORREF clr;
  };
  for (const Case& k : {Case{0, kWhite}, Case{2, kBlue}, Case{3, RGB(132, 0, 132)}}) {
    // The near-black start colour proves that status 0 really paints white instead of leaving the
    // target alone.
    Picture t(8, 8, RGB(9, 9, 9));
    const RECT rc = {0, 0, 8, 8};
    pm.FillBusyStatus(&t.dc, &rc, k.nStatus);
    EXPECT_TRUE(t.dib.IsUniform(rc, k.clr)) << k.nStatus;
  }
  // The tentative pattern, row by row from the top (B blue, W white).
  const char* const kRows[8] = {"BWWBBBBB", "WWBBBBBB", "WBBBBBBW", "BBBBBBWW",
                                "BBBBBWWB", "BBBBWWBB", "BBBWWBBB", "BBWWBBBB"};
  // The target is exactly one 8 by 8 tile at (0, 0), where the pattern starts with the default
  // brush origin. Each row is the one above moved left by one pixel with wrap-around, which gives
  // diagonal white stripes two pixels wide. A rectangle placed elsewhere would show the rows and
  // columns shifted.
  Picture t(8, 8, RGB(9, 9, 9));
  const RECT rc = {0, 0, 8, 8};
  pm.FillBusyStatus(&t.dc, &rc, 1);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(t.dib.Pixel(x, y), kRows[y][x] == 'W' ? kWhite : kBlue) << x << "," << y;
  // A region is framed in the window-text colour around the fill.
  Picture r(10, 10, RGB(9, 9, 9));
  CRgn rgn;
  // Right and bottom edges are exclusive, so the region covers pixels 1 to 8. Pixel (1, 1) is then
  // on the frame, (4, 4) in the fill, and (0, 0) outside and untouched.
  rgn.CreateRectRgn(1, 1, 9, 9);
  pm.m_clrWindowText.SetCustomValue(RGB(200, 0, 0));
  pm.DrawBusyStatus(&r.dc, &rgn, 2);
  EXPECT_EQ(r.dib.Pixel(1, 1), RGB(200, 0, 0));
  EXPECT_EQ(r.dib.Pixel(4, 4), kBlue);
  EXPECT_EQ(r.dib.Pixel(0, 0), RGB(9, 9, 9));
}

TEST(CalendarPaintManager, ACustomBusyBrushOutlivesRefreshes) {
  CXTPCalendarPaintManager pm;
  CBrush* pGreen = new CBrush();
  pGreen->CreateSolidBrush(RGB(0, 160, 0));
  pm.GetBrush(2)->SetCustomValue(pGreen, TRUE);
  // The theme changes after the custom brush is set. If the refresh wrote over custom values,
  // status 2 would come out blue again.
  pm.SetPaintTheme(3);
  Picture t(4, 4);
  const RECT rc = {0, 0, 4, 4};
  pm.FillBusyStatus(&t.dc, &rc, 2);
  EXPECT_TRUE(t.dib.IsUniform(rc, RGB(0, 160, 0)));
  // No brush: nothing drawn.
  pm.GetBrush(5);
  Picture u(4, 4);
  // Status 5 has a value object by now, made by the GetBrush call above, but that object holds no
  // brush. The fill has to cope with this and leave the target white.
  pm.FillBusyStatus(&u.dc, &rc, 5);
  EXPECT_TRUE(u.dib.IsUniform(rc, kWhite));
}

TEST(CalendarPaintManager, LabelColoursFollowThePaintTheme) {
  CalendarFixture f;
  CXTPCalendarEventLabels* pLabels = f.calendar().GetDataProvider()->GetLabels();
  // This is an assertion that stops the test, since GetAt(10) below needs eleven labels to be
  // there.
  ASSERT_EQ(pLabels->GetCount(), 11);
  struct Case {
    int nTheme;
    COLORREF clrLabel0;
  };
  for (const Case& k : {Case{3, RGB(205, 230, 247)}, Case{0, kWhite}, Case{2, kWhite}}) {
    // The theme is set on the control, yet the colours are read from the data provider's labels,
    // so the change has to travel from one to the other. Theme 3 goes first: the white expected
    // for 0 and 2 then shows that label 0 is changed back. Labels 1 and 10 keep their colours
    // throughout.
    f.calendar().SetPaintTheme(k.nTheme);
    EXPECT_EQ(pLabels->GetAt(0)->m_clrColor, k.clrLabel0) << k.nTheme;
    EXPECT_EQ(pLabels->GetAt(1)->m_clrColor, RGB(255, 148, 132));
    EXPECT_EQ(pLabels->GetAt(10)->m_clrColor, RGB(255, 231, 115));
  }
}

// Theme 3 once wrote its colours as custom values: they then hid the
// program's own and stayed after a change to another theme.
TEST(CalendarPaintManager, Theme3ColoursAreStandardValues) {
  CXTPCalendarPaintManager pm;
  pm.SetPaintTheme(3);
  EXPECT_EQ(pm.GetControlPart()->GetTextColor(), RGB(38, 38, 38));
  EXPECT_EQ(pm.GetDayViewHeaderPart()->GetBackgroundColor(), RGB(225, 242, 250));
  EXPECT_EQ(pm.m_clrHighlight.GetColor(), RGB(153, 200, 233));
  // The right colour alone is not enough: a theme colour stored as a custom value would look the
  // same here but would survive the next theme change.
  EXPECT_FALSE(pm.GetControlPart()->m_clrTextColor.IsCustomValue());
  EXPECT_FALSE(pm.GetDayViewHeaderPart()->m_clrBackground.IsCustomValue());

  // The custom colour is set while theme 3 is active and the same theme is then applied again, so
  // the theme's own write must go beneath the custom value and not over it.
  pm.GetDayViewHeaderPart()->m_clrBackground.SetCustomValue(RGB(1, 2, 3));
  pm.SetPaintTheme(3);
  EXPECT_EQ(pm.GetDayViewHeaderPart()->GetBackgroundColor(), RGB(1, 2, 3)) << "custom wins";

  // Dropping the custom value lets the standard colour show again, which the header check after
  // the change to theme 0 relies on. The custom value for that check is moved to the group header
  // part.
  pm.GetDayViewHeaderPart()->m_clrBackground.SetDefaultValue();
  pm.GetDayViewGroupHeaderPart()->m_clrTextColor.SetCustomValue(RGB(4, 5, 6));
  pm.SetPaintTheme(0);
  EXPECT_EQ(pm.GetDayViewGroupHeaderPart()->GetTextColor(), RGB(4, 5, 6)) << "custom kept";
  EXPECT_EQ(pm.GetControlPart()->GetTextColor(), ::GetSysColor(COLOR_BTNTEXT));
  EXPECT_EQ(pm.GetDayViewHeaderPart()->GetBackgroundColor(), ::GetSysColor(COLOR_3DFACE));
  EXPECT_EQ(pm.m_clrHighlight.GetColor(), ::GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(pm.GetDayViewTimeScaleHeaderPart()->GetBackgroundColor(), ::GetSysColor(COLOR_3DFACE));
  EXPECT_EQ(pm.GetDayViewAllDayEventsPart()->GetBackgroundColor(), ::GetSysColor(COLOR_3DSHADOW));
  // Outside theme 3 the day header has no background of its own: it
  // follows the control part's, a program's colour too.
  pm.GetControlPart()->m_clrBackground.SetCustomValue(RGB(7, 8, 9));
  // Going through theme 3 on the way to theme 2 gives the header a background of its own first. If
  // it were not cleared, RGB(225, 242, 250) would show instead of the control part's colour.
  pm.SetPaintTheme(3);
  pm.SetPaintTheme(2);
  EXPECT_EQ(pm.GetDayViewHeaderPart()->GetBackgroundColor(), RGB(7, 8, 9));
}

TEST(CalendarPaintManager, TheArrowListHoldsTheThemesSigns) {
  struct Case {
    int nTheme;
    COLORREF clrInk;  // the arrow head: black, or the 24-bit signs' near-black
  };
  for (const Case& k : {Case{0, RGB(0, 0, 0)}, Case{3, RGB(1, 1, 1)}}) {
    CXTPCalendarPaintManager pm;
    pm.SetPaintTheme(k.nTheme);
    EXPECT_EQ(pm.GetExpandSignSize(), CSize(20, 8));
    ASSERT_EQ(pm.GetArrowImageList()->GetImageCount(), 2);
    // Green occurs in neither sign, so a green pixel after drawing means that the mask let the
    // background through.
    Picture t(20, 8, RGB(0, 200, 0));
    // Image 0 points up: its widest row of ink is the lowest.
    EXPECT_EQ(pm.DrawIcon(pm.GetArrowImageList(), &t.dc, CRect(0, 0, 20, 8), 0, 0), 20);
    EXPECT_EQ(t.dib.Pixel(0, 0), RGB(0, 200, 0)) << "the mask is transparent";
    // Column 6 tells the directions apart: the up arrow has ink at row 5 and grey at row 2, while
    // the down arrow has ink at row 2.
    EXPECT_EQ(t.dib.Pixel(6, 5), k.clrInk) << k.nTheme;
    EXPECT_EQ(t.dib.Pixel(6, 2), RGB(192, 192, 192)) << k.nTheme;
    Picture d(20, 8, RGB(0, 200, 0));
    pm.DrawIcon(pm.GetArrowImageList(), &d.dc, CRect(0, 0, 20, 8), 1, 0);
    EXPECT_EQ(d.dib.Pixel(6, 2), k.clrInk) << "image 1 points down";
  }
}

TEST(CalendarPaintManager, IconsAndBitmapsDrawNothingWhereTheyCannot) {
  CXTPCalendarPaintManager pm;
  Picture t(40, 30);
  // A width of 2 is refused and answers 0, whereas the width of 10 further down is accepted and
  // clipped. Image number 5, a null list and a null DC also answer 0, and one check after the four
  // calls covers them all.
  EXPECT_EQ(pm.DrawIcon(pm.GetEventIconImageList(), &t.dc, CRect(0, 0, 2, 20), 0, 0), 0);
  EXPECT_EQ(pm.DrawIcon(pm.GetEventIconImageList(), &t.dc, CRect(0, 0, 20, 20), 5, 0), 0);
  EXPECT_EQ(pm.DrawIcon(nullptr, &t.dc, CRect(0, 0, 20, 20), 0, 0), 0);
  EXPECT_EQ(pm.DrawIcon(pm.GetEventIconImageList(), nullptr, CRect(0, 0, 20, 20), 0, 0), 0);
  EXPECT_TRUE(t.dib.IsUniform(CRect(0, 0, 40, 30), kWhite));
  // Clipped to the rectangle's width, centred with flag 4.
  EXPECT_EQ(pm.DrawIcon(pm.GetEventIconImageList(), &t.dc, CRect(0, 0, 10, 21), 0, 4), 10);
  // Columns 10 to 39 over 30 rows make 900 pixels, all still white, so nothing ran past the
  // rectangle's right edge.
  EXPECT_EQ(t.dib.CountColor(CRect(10, 0, 40, 30), kWhite), 30 * 30);
  EXPECT_EQ(t.dib.CountColor(CRect(0, 0, 10, 6), kWhite), 60) << "y = 0 + 1 + (21 - 11) / 2";
  // The icon is 11 rows high and starts at row 6, so it takes rows 6 to 16. That area is 10 by 11,
  // or 110 pixels, and fewer than 110 white ones means there is ink.
  EXPECT_LT(t.dib.CountColor(CRect(0, 6, 10, 17), kWhite), 110);
  // DrawBitmap answers the bitmap's width even when too narrow to draw.
  Picture b(40, 30);
  // The width answered is not a sign that something was drawn: here it is 20 although the target
  // stays white. Only an unknown bitmap id answers 0.
  EXPECT_EQ(pm.DrawBitmap(XTP_IDB_CALENDAR_EXPANDSIGNDOWN, &b.dc, CRect(0, 0, 1, 30)), 20);
  EXPECT_TRUE(b.dib.IsUniform(CRect(0, 0, 40, 30), kWhite));
  EXPECT_EQ(pm.DrawBitmap(XTP_IDB_CALENDAR_EXPANDSIGNDOWN, &b.dc, CRect(0, 0, 40, 30)), 20);
  EXPECT_EQ(b.dib.Pixel(6, 2), RGB(0, 0, 0));
  EXPECT_EQ(pm.DrawBitmap(1, &b.dc, CRect(0, 0, 40, 30)), 0) << "no such bitmap";
  // Each picture is kept apart: the up sign drawn after the down sign is
  // the up sign, and the down sign drawn again is the same as before.
  Picture up(40, 30), down(40, 30);
  pm.DrawBitmap(XTP_IDB_CALENDAR_EXPANDSIGNUP, &up.dc, CRect(0, 0, 40, 30));
  pm.DrawBitmap(XTP_IDB_CALENDAR_EXPANDSIGNDOWN, &down.dc, CRect(0, 0, 40, 30));
  int nDiffer = 0, nSame = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      nDiffer += up.dib.Pixel(x, y) != down.dib.Pixel(x, y);
      // Target b still holds the down sign drawn earlier, since the failed call for bitmap 1 added
      // nothing. All 40 * 30 pixels must match it, which would fail if drawing the up sign had
      // disturbed the stored picture.
      nSame += down.dib.Pixel(x, y) == b.dib.Pixel(x, y);
    }
  EXPECT_GT(nDiffer, 0);
  EXPECT_EQ(nSame, 40 * 30);
  EXPECT_EQ(pm.GetBitmapSize(XTP_IDB_CALENDAR_EVENT_GLYPHS), CSize(80, 11));
}

TEST(CalendarPaintManager, TheClockHandsPointAtTheTime) {
  CXTPCalendarPaintManager pm;
  const COLORREF clrBack = RGB(200, 220, 240);
  // The clock at (0, 0) has its centre at (7, 7). Lines end one pixel
  // short of their end point.
  struct Case {
    int nHour, nMinute;
    COLORREF clrFace, clrMarks;
    // Points in marks must have the colour of hands and marks, points in face the colour of the
    // dial behind them.
    std::vector<CPoint> marks, face;
  };
  // Hours 0 and 12 show the swap of colours: before noon black on the background colour, from noon
  // on the reverse. At 15:00 the hour hand runs from x = 7 towards 12, so 11 is its last pixel and
  // (12, 7) shows the face. The minute hand runs up from y = 7 towards 1 and ends at 2. Points
  // such as (7, 1), (13, 7) and (1, 7) lie past the hands and are marks of the dial itself.
  const Case cases[] = {
      // 0:15: the hour hand 5 up, the minute hand 6 right.
      {0, 15, clrBack, RGB(0, 0, 0), {{7, 3}, {12, 7}, {7, 1}, {13, 7}}, {{7, 2}, {7, 10}}},
      // 12:15: the face black, the marks in the background colour.
      {12, 15, RGB(0, 0, 0), clrBack, {{7, 3}, {12, 7}}, {{7, 2}, {5, 9}}},
      // 15:00: the hour hand 5 right, the minute hand 6 up.
      {15, 0, RGB(0, 0, 0), clrBack, {{11, 7}, {7, 2}}, {{12, 7}, {3, 7}}},
      // 0:45: the minute hand 6 left.
      {0, 45, clrBack, RGB(0, 0, 0), {{2, 7}, {1, 7}}, {{9, 9}}},
  };
  for (const Case& k : cases) {
    Picture t(20, 20, RGB(9, 9, 9));
    EXPECT_EQ(pm.DrawClock(&t.dc, COleDateTime(2026, 3, 18, k.nHour, k.nMinute, 0),
                           CRect(0, 0, 15, 15), clrBack, 0),
              15);
    for (const CPoint& pt : k.marks)
      EXPECT_EQ(t.dib.Pixel(pt.x, pt.y), k.clrMarks)
          << k.nHour << ":" << k.nMinute << " " << pt.x << "," << pt.y;
    for (const CPoint& pt : k.face)
      EXPECT_EQ(t.dib.Pixel(pt.x, pt.y), k.clrFace)
          << k.nHour << ":" << k.nMinute << " " << pt.x << "," << pt.y;
  }
  // Too small a rectangle: nothing.
  for (const CRect& rc : {CRect(0, 0, 14, 20), CRect(0, 0, 20, 14)}) {
    Picture t(20, 20);
    EXPECT_EQ(pm.DrawClock(&t.dc, COleDateTime(2026, 3, 18, 9, 0, 0), rc, clrBack, 1), 0);
    EXPECT_TRUE(t.dib.IsUniform(CRect(0, 0, 20, 20), kWhite));
  }
  // Right-aligned and vertically centred: x = right - 15 - 1.
  Picture r(40, 25);
  // With flag 4 the left edge is 40 - 15 - 1 = 24, so columns 0 to 23 stay white, 24 * 25 = 600
  // pixels. At nine in the morning the face has the background colour, so the black centre pixel
  // comes from the hands.
  pm.DrawClock(&r.dc, COleDateTime(2026, 3, 18, 9, 0, 0), CRect(0, 0, 40, 25), clrBack, 4);
  EXPECT_EQ(r.dib.CountColor(CRect(0, 0, 24, 25), kWhite), 24 * 25);
  EXPECT_EQ(r.dib.Pixel(31, 13), RGB(0, 0, 0)) << "the centre (24 + 7, 6 + 7)";
}

// A box whose icon rectangles the test sets.
class IconBox : public CXTPCalendarDayViewEvent {
 public:
  using CXTPCalendarDayViewEvent::CXTPCalendarDayViewEvent;
  using CXTPCalendarViewEvent::m_rcMeetingGlyph;
  using CXTPCalendarViewEvent::m_rcPrivateGlyph;
  using CXTPCalendarViewEvent::m_rcRecurrenceGlyph;
  using CXTPCalendarViewEvent::m_rcReminderGlyph;
};

// Glyphs need both the font and the option. The cases try each one alone and then both together.
struct IconCase {
  BOOL bOutlookFont;
  BOOL bOption;
};

TEST(CalendarPaintManager, EventIconsAreImagesOrGlyphsInTheSameRectangles) {
  for (const IconCase& k : {IconCase{FALSE, TRUE}, IconCase{TRUE, FALSE}, IconCase{TRUE, TRUE}}) {
    // The order matters: the font answer is forced first, then RefreshMetrics makes the painter
    // act on it. The glyph font depends on that answer alone, and the option only decides whether
    // it is used.
    FontQueryScope fonts(k.bOutlookFont);
    CalendarFixture f;
    auto* pm = static_cast<CXTPCalendarPaintManager*>(f.calendar().GetPaintManager());
    pm->RefreshMetrics();
    f.calendar().GetCalendarOptions()->bUseOutlookFontGlyphs = k.bOption;
    EXPECT_EQ(pm->GetGlyphFont() != nullptr, k.bOutlookFont);
    CXTPCalendarEventPtr ptrEvent = f.calendar().GetDataProvider()->CreateNewEvent();
    ptrEvent->SetReminder(TRUE);
    ptrEvent->SetMeeting(TRUE);
    ptrEvent->SetPrivate(TRUE);
    CXTPCalendarDayView* pView = f.calendar().GetDayView();
    auto* pGroup = static_cast<CXTPCalendarDayViewGroup*>(pView->GetViewDay(0)->GetViewGroup(0));
    // The box is made with new and given up with InternalRelease at the end of the loop, not with
    // delete, because it is reference-counted.
    IconBox* pBox = new IconBox(ptrEvent, pGroup);
    pBox->m_rcReminderGlyph = CRect(0, 0, 16, 11);
    pBox->m_rcRecurrenceGlyph = CRect(20, 0, 36, 11);
    pBox->m_rcMeetingGlyph = CRect(40, 0, 56, 11);
    pBox->m_rcPrivateGlyph = CRect(60, 0, 76, 11);
    Picture t(80, 20);
    // The width returned is the sum for the icons drawn. With images that is 3 * 16 = 48, and the
    // recurrence rectangle adds nothing because the event does not recur. Glyph widths depend on
    // the font, so there only a positive width is asked for.
    const int nWidth = pm->DrawEventIcons(&t.dc, pBox);
    const BOOL bGlyphs = k.bOutlookFont && k.bOption;
    if (!bGlyphs) {
      EXPECT_EQ(nWidth, 48) << "bell, meeting and key images";
      EXPECT_GT(t.dib.CountColor(CRect(0, 0, 16, 11), RGB(255, 255, 0)), 0) << "the yellow bell";
    } else {
      EXPECT_GT(nWidth, 0);
      EXPECT_EQ(t.dib.CountColor(CRect(0, 0, 80, 20), RGB(255, 255, 0)), 0) << "no image drawn";
    }
    EXPECT_TRUE(t.dib.IsUniform(CRect(20, 0, 36, 20), kWhite)) << "no recurrence";
    EXPECT_TRUE(t.dib.IsUniform(CRect(0, 11, 80, 20), kWhite)) << "inside the rectangles";
    EXPECT_FALSE(t.dib.IsUniform(CRect(40, 0, 56, 11), kWhite)) << "the meeting";
    EXPECT_FALSE(t.dib.IsUniform(CRect(60, 0, 76, 11), kWhite)) << "private";
    pBox->InternalRelease();
  }
}

TEST(CalendarPaintManager, AnExceptionShowsItsOwnIconNeverTheOccurrences) {
  CalendarFixture f;
  auto* pm = static_cast<CXTPCalendarPaintManager*>(f.calendar().GetPaintManager());
  CXTPCalendarDayView* pView = f.calendar().GetDayView();
  auto* pGroup = static_cast<CXTPCalendarDayViewGroup*>(pView->GetViewDay(0)->GetViewGroup(0));
  // Images 1 (occurrence) and 2 (exception) drawn apart as the icons are
  // (one row down: centred in their 11 rows), to compare with.
  Picture occurrence(16, 11), exception(16, 11);
  pm->DrawIcon(pm->GetEventIconImageList(), &occurrence.dc, CRect(0, 0, 16, 11), 1, 4);
  pm->DrawIcon(pm->GetEventIconImageList(), &exception.dc, CRect(0, 0, 16, 11), 2, 4);
  CXTPCalendarEventPtr ptrEvent = f.calendar().GetDataProvider()->CreateNewEvent();
  // This puts the event in recurrence state 3, the one for which image 2 must be chosen. The
  // assertion stops the test if the state is different, as the pictures would then prove nothing.
  ptrEvent->MakeAsRException();
  ASSERT_EQ(ptrEvent->GetRecurrenceState(), 3);
  IconBox* pBox = new IconBox(ptrEvent, pGroup);
  pBox->m_rcRecurrenceGlyph = CRect(0, 0, 16, 11);
  Picture t(16, 11);
  EXPECT_EQ(pm->DrawEventIcons(&t.dc, pBox), 16);
  int nSameAsException = 0, nSameAsOccurrence = 0;
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 16; ++x) {
      nSameAsException += t.dib.Pixel(x, y) == exception.dib.Pixel(x, y);
      nSameAsOccurrence += t.dib.Pixel(x, y) == occurrence.dib.Pixel(x, y);
    }
  EXPECT_EQ(nSameAsException, 16 * 11);
  // The two icons share background pixels, so the count for the wrong one cannot be expected to be
  // zero, only below the full 176.
  EXPECT_LT(nSameAsOccurrence, 16 * 11);
  pBox->InternalRelease();
}

TEST(CalendarPaintManager, HeadersFillFaceTodayAndSelected) {
  CXTPCalendarPaintManager pm;
  // Both colours are custom values, so they outlast the SetPaintTheme calls in the loop and need
  // setting only once.
  pm.m_clr3DFace.SetCustomValue(RGB(10, 20, 30));
  pm.m_clrHighlight.SetCustomValue(RGB(40, 50, 60));
  const CXTPPaintManagerColorGradient grad(RGB(100, 0, 0), RGB(0, 0, 100));
  const CXTPPaintManagerColorGradient flat(RGB(70, 70, 70), RGB(70, 70, 70));
  struct Case {
    int nTheme;
    BOOL bSelected, bToday;
    const CXTPPaintManagerColorGradient* pGrad;
    COLORREF clrMiddle, clrBottom;
  };
  // In theme 2 a plain header takes the face colour and a selected one the highlight, both
  // ignoring the gradient. Today's header takes the gradient plus a bottom line in the last
  // argument's colour. The flat gradient makes the middle pixel exact without working out a blend.
  // In theme 3 the selected header is left unpainted, so the start colour remains.
  const Case cases[] = {
      {2, FALSE, FALSE, &grad, RGB(10, 20, 30), RGB(10, 20, 30)},
      {2, FALSE, TRUE, &flat, RGB(70, 70, 70), RGB(255, 0, 0)},
      {2, TRUE, FALSE, &grad, RGB(40, 50, 60), RGB(40, 50, 60)},
      {3, TRUE, FALSE, &grad, RGB(9, 9, 9), RGB(9, 9, 9)},
  };
  for (const Case& k : cases) {
    pm.SetPaintTheme(k.nTheme);
    Picture t(20, 10, RGB(9, 9, 9));
    CRect rc(0, 0, 20, 10);
    pm.DrawHeader(&t.dc, rc, k.bSelected, k.bToday, *k.pGrad, RGB(255, 0, 0));
    EXPECT_EQ(t.dib.Pixel(10, 5), k.clrMiddle) << k.nTheme << k.bSelected << k.bToday;
    EXPECT_EQ(t.dib.Pixel(10, 9), k.clrBottom) << k.nTheme << k.bSelected << k.bToday;
  }
  // A real gradient: lighter at the top than at the bottom.
  pm.SetPaintTheme(2);
  Picture g(20, 10);
  CRect rc(0, 0, 20, 10);
  pm.DrawHeader(&g.dc, rc, FALSE, TRUE, grad, RGB(255, 0, 0));
  // Red falls from 100 to 0 down the header. The lower sample is row 7 and not row 9, because the
  // line along the bottom is pure red and would read 255.
  EXPECT_GT(GetRValue(g.dib.Pixel(10, 0)), GetRValue(g.dib.Pixel(10, 7)));
}

TEST(CalendarPaintManager, TheShadowOfAnEventFallsRightAndBelow) {
  CXTPCalendarPaintManager pm;
  Picture t(60, 60, kWhite);
  const CRect rc(10, 10, 30, 40);
  pm.DrawShadow(&t.dc, rc);
  // On a white target the drop in the red channel measures how dark the shadow is: 0 means
  // untouched.
  auto amount = [&](int x, int y) { return 255 - GetRValue(t.dib.Pixel(x, y)); };
  EXPECT_TRUE(t.dib.IsUniform(rc, kWhite)) << "the event itself";
  // The right edge of the rectangle is exclusive, so column 30 is the first one outside the event.
  // The shadow is darkest there, at 75, fades to 15 in column 34 and is gone in column 35. The
  // corner fades upwards in the same way, from 75 at row 14 to 15 at row 10.
  EXPECT_EQ(amount(30, 20), 75) << "the right edge, mode 0";
  EXPECT_EQ(amount(34, 20), 15);
  EXPECT_EQ(amount(20, 41), 60) << "the bottom edge, mode 1: its top row";
  EXPECT_EQ(amount(20, 45), 0);
  EXPECT_EQ(amount(30, 14), 75) << "the top-right corner's lowest row";
  EXPECT_EQ(amount(30, 10), 15);
  EXPECT_EQ(amount(35, 20), 0) << "nothing beyond 5 pixels";
  EXPECT_EQ(amount(9, 42), 0);
  Picture p(60, 60, kWhite);
  p.dc.m_bPrinting = TRUE;
  pm.DrawShadow(&p.dc, rc);
  EXPECT_TRUE(p.dib.IsUniform(CRect(0, 0, 60, 60), kWhite)) << "no shadow when printing";
}

TEST(CalendarPaintManager, WithoutThemedColoursTheHeaderGradientIsFlat) {
  CXTPColorManager* pColors = XTPColorManager();
  // The flag belongs to the colour manager shared with other painters, so its old value is kept
  // and put back at the end.
  const BOOL bOld = pColors->m_bDisableLunaColors;
  pColors->m_bDisableLunaColors = TRUE;
  EXPECT_EQ(pColors->GetCurrentSystemTheme(), 0);
  {
    // The painter is made after the flag is set, so its colours are worked out without themed
    // ones. The inner block ends its life before the flag changes again.
    CXTPCalendarPaintManager pm;
    EXPECT_EQ(pm.GetCurrentSystemTheme(), 0);
    EXPECT_EQ(pm.GetTodayLineColor(), ::GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(pm.GetHeaderGradient().clrLight_.GetColor(),
              pm.GetHeaderGradient().clrDark_.GetColor());
    pm.SetPaintTheme(3);
    EXPECT_EQ(pm.GetTodayLineColor(), ::GetSysColor(COLOR_HIGHLIGHT))
        << "taken before theme 3's highlight";
  }
  // The flag is set to FALSE outright and not to bOld, so the comparison below holds whatever the
  // setting was before the test.
  pColors->m_bDisableLunaColors = FALSE;
  EXPECT_EQ(pColors->GetCurrentSystemTheme(), pColors->GetCurrentTheme());
  pColors->m_bDisableLunaColors = bOld;
}

TEST(CalendarPaintManager, TheTimeTextSizeIsKept) {
  CXTPCalendarPaintManager pm;
  // The size of the text depends on the font, so only its sign is checked. The clock is fixed at
  // 15 by 15, the smallest rectangle that DrawClock accepts.
  const CSize sz = pm.GetTimeTextSize();
  EXPECT_GT(sz.cx, 0);
  EXPECT_GT(sz.cy, 0);
  EXPECT_EQ(pm.GetClockSize(), CSize(15, 15));
}

TEST(CalendarViewPart, TextThatDoesNotFitStartsAtTheLeft) {
  CXTPCalendarPaintManager pm;
  CXTPCalendarViewPart* pPart = pm.GetDayViewHeaderPart();
  pPart->m_clrTextColor.SetCustomValue(RGB(0, 0, 0));
  // Finds the first and last columns that are not wholly white, which measures where the text
  // landed without knowing its glyphs. A blank target gives -1 for both.
  auto inkColumns = [](DibTarget& dib) {
    std::pair<int, int> range{-1, -1};
    for (int x = 0; x < dib.width(); ++x)
      if (!dib.IsUniform(CRect(x, 0, x + 1, dib.height()), kWhite)) {
        if (range.first < 0) range.first = x;
        range.second = x;
      }
    return range;
  };
  struct Case {
    LPCWSTR pcszText;
    BOOL bCenter;
  };
  for (const Case& k :
       {Case{L"ab", FALSE}, Case{L"ab", TRUE}, Case{L"a long caption that cannot fit", FALSE},
        Case{L"a long caption that cannot fit", TRUE}}) {
    Picture t(100, 20);
    // Without a background box behind the text, a column that is not white can only be ink.
    t.dc.SetBkMode(TRANSPARENT);
    CRect rc(0, 0, 100, 20);
    if (k.bCenter)
      pPart->DrawTextFitCenter(&t.dc, k.pcszText, &rc);
    else
      pPart->DrawTextFitRight(&t.dc, k.pcszText, &rc);
    const auto range = inkColumns(t.dib);
    const CSize sz = pPart->GetTextExtent(&t.dc, k.pcszText);
    // A blank picture would give -1, which would pass the check for less than 3 below, so it has
    // to stop the test here.
    ASSERT_GE(range.first, 0) << k.pcszText;
    // The branch goes by the measured width, not by which text it is, because the font decides
    // what fits in 100 pixels. Text that is too wide must start at the left in both modes, so its
    // beginning stays readable. Text that fits is centred near column 50 or ends within the last
    // five columns.
    if (sz.cx >= 100)
      EXPECT_LT(range.first, 3) << "left-aligned";
    else if (k.bCenter)
      EXPECT_NEAR((range.first + range.second) / 2, 50, 4);
    else
      EXPECT_GT(range.second, 94);
    EXPECT_EQ(t.dc.GetTextColor(), RGB(0, 0, 0)) << "the text colour stays set";
  }
}

TEST(CalendarView, IsDayInListSearchesThePickedDays) {
  CalendarFixture f;
  CXTPCalendarView* pView = f.calendar().GetDayView();
  EXPECT_FALSE(pView->IsDayInList(46099));
  pView->AddPickedDay(46099);
  // Day 46100 is left out on purpose: lying between two picked days must not make it picked, so
  // the list is a set of single days and not a range.
  pView->AddPickedDay(46101);
  EXPECT_TRUE(pView->IsDayInList(46099));
  EXPECT_TRUE(pView->IsDayInList(46101));
  EXPECT_FALSE(pView->IsDayInList(46100));
  EXPECT_FALSE(pView->AddPickedDay(46101)) << "once";
}

}  // namespace
