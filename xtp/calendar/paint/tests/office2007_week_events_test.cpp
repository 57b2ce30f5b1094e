// The Office 2007 week view's event parts in the calendar window's week
// of 16 to 22 March 2026: their values after the theme's refresh, the
// row of each event, the bars' open ends, arrows, grippers and centred
// subjects, and the lines' times, clocks, subjects and markup.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <utility>

#include "Office2007WeekViewTesting.h"
#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007WeekViewEvents.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeEventIcons.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/markup/XTPMarkupContext.h"

using namespace office2007_testing;
using zel::testing::DibTarget;

namespace {

using EventPart = CXTPCalendarThemeOffice2007::CTOWeekViewEvent;
using MultiDayPart = CXTPCalendarThemeOffice2007::CTOWeekViewEvent_MultiDay;
using SingleDayPart = CXTPCalendarThemeOffice2007::CTOWeekViewEvent_SingleDay;

// Colours given to single text kinds or grippers, so that a test can tell from the pixels which of
// them was drawn.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kMagentaInk = RGB(200, 0, 200);
// The own set's arrow and glyph colour (resources/themes/themes.toml).
constexpr COLORREF kArrowColor = RGB(32, 66, 112);
// A clock face before noon.
constexpr COLORREF kMorningFace = RGB(224, 224, 224);
// Used to work out where the second clock and the text after the clocks have to start.
constexpr int kClockWidth = 15;
// The time bits of the options: the week view's, and the month view's.
constexpr int kWeekStart = xtpCalendarOptWeekViewShowStartTime;
constexpr int kWeekEnd = xtpCalendarOptWeekViewShowEndTime;
constexpr int kMonthTimes =
    xtpCalendarOptMonthViewShowStartTime | xtpCalendarOptMonthViewShowEndTime;

// Text ink in a pure colour: its smoothed edges keep that colour's
// channel well above the other two, which no background here does.
bool IsInkOf(COLORREF clrPixel, COLORREF clrInk) {
  // Only red and blue tolerate smoothing. Half-covered red on white is about (255, 128, 128) and
  // counts, since 255 > 128 + 64; a faint edge of (255, 200, 200) does not, since 255 < 264. Other
  // colours, green among them, must match exactly.
  const int r = GetRValue(clrPixel), g = GetGValue(clrPixel), b = GetBValue(clrPixel);
  constexpr int kLead = 64;
  if (clrInk == kRed) return r > g + kLead && r > b + kLead;
  if (clrInk == kBlue) return b > r + kLead && b > g + kLead;
  return clrPixel == clrInk;
}

// The right and bottom edges are outside, as usual for a CRect, and an empty rectangle gives 0.
int CountInk(const DibTarget& dib, const CRect& rc, COLORREF clrInk) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x) n += IsInkOf(dib.Pixel(x, y), clrInk) ? 1 : 0;
  return n;
}

// The leftmost and rightmost column in rc holding ink of clrInk; (right,
// left - 1) when none does.
std::pair<int, int> InkSpan(const DibTarget& dib, const CRect& rc, COLORREF clrInk) {
  // The start values are the result for no ink. In a rectangle with some width the first is then
  // greater than the second, so ASSERT_LE on the pair checks that ink was found; a single column
  // gives two equal values.
  int nLeft = rc.right, nRight = rc.left - 1;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x)
      if (IsInkOf(dib.Pixel(x, y), clrInk)) {
        nLeft = std::min(nLeft, x);
        nRight = std::max(nRight, x);
      }
  return {nLeft, nRight};
}

// The tests set options or part values, lay the calendar out, draw it into dib, and then compare
// the view events' rectangles with the pixels found there.
class Office2007WeekEvents : public Office2007WeekViewWindow {
 protected:
  Office2007WeekEvents() {
    // All additional option bits start cleared, so no time is shown until a test asks for it.
    options()->nAdditionalOptions = 0;
    options()->bWeekView_ShowEndDate = TRUE;
    options()->bWeekView_ShowTimeAsClocks = FALSE;
  }
  // The three parts form two levels: the view's event part, and below it the day's part for bars
  // (multi-day) and its part for lines (single-day).
  EventPart* ViewEventPart() { return ViewPart()->GetEventPartX(); }
  MultiDayPart* BarPart() { return DayPart()->GetMultiDayEventPartX(); }
  SingleDayPart* LinePart() { return DayPart()->GetSingleDayEventPartX(); }
  // All properties are set before AddEvent, so no ChangeEvent is needed here, and the refresh lays
  // the new event out at once. A test that changes the returned event later has to call
  // ChangeEvent and Refresh itself.
  CXTPCalendarEventPtr Add(const COleDateTime& dtStart, const COleDateTime& dtEnd,
                           LPCWSTR pcszSubject, LPCWSTR pcszLocation = L"", BOOL bAllDay = FALSE) {
    CXTPCalendarEventPtr ptrEvent = data()->NewEvent();
    ptrEvent->SetStartTime(dtStart);
    ptrEvent->SetEndTime(dtEnd);
    ptrEvent->SetSubject(pcszSubject);
    ptrEvent->SetLocation(pcszLocation);
    ptrEvent->SetAllDayEvent(bAllDay);
    data()->AddEvent(ptrEvent.GetInterfacePtr());
    Refresh();
    return ptrEvent;
  }
  // The event's view event in day i.
  CXTPCalendarWeekViewEvent* Box(LPCWSTR pcszSubject, int nDay) {
    // Day 0 is Monday the 16th, so an event on the 19th is looked for in day 3. Only the day's
    // first group is searched, and null means that the day or the event was not found. Tests ask
    // again after a new layout instead of keeping the pointer.
    CXTPCalendarWeekViewDay* pDay = Day(nDay);
    CXTPCalendarWeekViewGroup* pGroup = pDay ? pDay->GetViewGroup(0) : nullptr;
    for (int i = 0; pGroup && i < pGroup->GetViewEventsCount(); ++i) {
      CXTPCalendarWeekViewEvent* pBox = pGroup->GetViewEvent(i);
      if (pBox && pBox->GetEvent()->GetSubject() == pcszSubject) return pBox;
    }
    return nullptr;
  }
  using Set = CXTPCalendarThemeOffice2007::CTOEvent::CEventFontsColorsSet;
  // Both sets' colour of one text kind in the part, as a custom value.
  static void SetTextColor(CXTPCalendarThemeOffice2007::CTOEvent* pPart,
                           CXTPCalendarTheme::CThemeFontColorSetValue Set::*pText, COLORREF clr) {
    (pPart->m_fcsetNormal.*pText).m_clrColor.SetCustomValue(clr);
    (pPart->m_fcsetSelected.*pText).m_clrColor.SetCustomValue(clr);
  }
  // The width of the continuation arrows' picture.
  int ArrowWidth() {
    // Measured from the theme's own picture, so the tests do not depend on a certain width.
    // Without the picture the result is 0, which the caller has to rule out.
    CXTPResourceImage* pImage = m_pTheme->GetBitmap(L"CalendarAllDayEventArrowsLR");
    return pImage ? pImage->GetWidth() : 0;
  }

  // Tests that draw more than once fill it with white each time; otherwise ink of an earlier case
  // would be counted again.
  DibTarget dib{700, 500};
};

TEST_F(Office2007WeekEvents, TheRefreshGivesEachPartItsStandardValues) {
  // Expected colours are looked up in the theme by their ID, so the test checks which ID a part
  // uses and not the colour's value.
  auto color = [this](int nID) { return m_pTheme->GetColor(nID, COLORREF(-1)); };
  ASSERT_NE(ViewEventPart(), nullptr);
  ASSERT_NE(BarPart(), nullptr);
  ASSERT_NE(LinePart(), nullptr);

  // All three: the row formula 1.4 x + 1 and every icon switched off, in
  // children of their own.
  for (EventPart* pPart :
       {ViewEventPart(), static_cast<EventPart*>(BarPart()), static_cast<EventPart*>(LinePart())}) {
    CXTPCalendarTheme::CTOFormula_MulDivC* pFormula = pPart->GetHeightFormulaX();
    CXTPCalendarTheme::CTOEventIconsToDraw* pIcons = pPart->GetEventIconsToDrawX();
    ASSERT_NE(pFormula, nullptr);
    ASSERT_NE(pIcons, nullptr);
    // The children have set places, icons at 0 and formula at 1, and the next test relies on the
    // same order for its setters.
    EXPECT_EQ(pPart->GetChildAt(0), pIcons);
    EXPECT_EQ(pPart->GetChildAt(1), pFormula);
    EXPECT_STREQ(pIcons->GetInstanceName().GetString(), L"EventIconsToDraw");
    EXPECT_STREQ(pFormula->GetInstanceName().GetString(), L"HeightFormula");
    // 20 x 1.4 + 1 = 29.
    EXPECT_EQ(pFormula->Calculate(20), 29);
    for (const CXTPCalendarThemeBOOLValue* pSwitch :
         {&pIcons->m_ShowReminder, &pIcons->m_ShowOccurrence, &pIcons->m_ShowException,
          &pIcons->m_ShowMeeting, &pIcons->m_ShowPrivate})
      EXPECT_FALSE(pSwitch->GetValue());
  }
  // Equal values could also come from one shared formula; the bar must have an object of its own.
  EXPECT_NE(BarPart()->GetHeightFormulaX(), ViewEventPart()->GetHeightFormulaX());

  // The numbers are colour IDs. Selection changes the border's ID only: the same light and dark
  // background IDs are expected in the normal and the selected set.
  struct Case {
    const char* what;
    CXTPCalendarThemeOffice2007::CTOEvent* pPart;
    int nBorder, nLight, nDark, nSelectedBorder;
  } cases[] = {
      {"bar", BarPart(), 10, 12, 13, 5011},
      {"line", LinePart(), 1020, 1022, 1023, 6021},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(k.pPart->m_fcsetNormal.clrBorder.GetColor(), color(k.nBorder));
    EXPECT_EQ(k.pPart->m_fcsetNormal.grclrBackground.clrLight_.GetColor(), color(k.nLight));
    EXPECT_EQ(k.pPart->m_fcsetNormal.grclrBackground.clrDark_.GetColor(), color(k.nDark));
    EXPECT_EQ(k.pPart->m_fcsetSelected.clrBorder.GetColor(), color(k.nSelectedBorder));
    EXPECT_EQ(k.pPart->m_fcsetSelected.grclrBackground.clrLight_.GetColor(), color(k.nLight));
    EXPECT_EQ(k.pPart->m_fcsetSelected.grclrBackground.clrDark_.GetColor(), color(k.nDark));
  }
  // If both IDs gave one colour, the table above would also pass with the two parts' borders
  // swapped.
  EXPECT_NE(color(10), color(1020)) << "the two parts tell apart";

  // The line's times in colour 6010 and the base font; its subjects at
  // normal weight.
  LOGFONT lfBase = {}, lf = {};
  // The base font is the reference for the height and face of the line's times.
  m_pTheme->m_fntBaseFont.GetValue()->GetLogFont(&lfBase);
  for (Set* pSet : {&LinePart()->m_fcsetNormal, &LinePart()->m_fcsetSelected}) {
    EXPECT_EQ(pSet->fcsetStartEnd.GetColor(), color(6010));
    pSet->fcsetStartEnd.GetFont()->GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, lfBase.lfHeight);
    EXPECT_STREQ(lf.lfFaceName, lfBase.lfFaceName);
    pSet->fcsetSubject.GetFont()->GetLogFont(&lf);
    EXPECT_EQ(lf.lfWeight, FW_NORMAL);
  }
  BarPart()->m_fcsetNormal.fcsetSubject.GetFont()->GetLogFont(&lf);
  EXPECT_EQ(lf.lfWeight, FW_BOLD) << "the bar keeps the theme's bold subject";

  // Each copies the one above: the theme's event part, the view's "Event"
  // part, the day's two parts.
  m_pTheme->GetEventPartX()->m_fcsetNormal.fcsetLocation.m_clrColor.SetCustomValue(kGreen);
  // This one is set a level lower than the green above, in the view's part, and so has only one
  // step to go down.
  ViewEventPart()->m_fcsetSelected.fcsetBody.m_clrColor.SetCustomValue(kBlue);
  m_pTheme->RefreshMetrics(TRUE);
  // A custom value of the upper part arrives below as a standard value, which is why
  // GetStandardColor is read. Green goes from the theme's event part to the view's part and on to
  // both day parts within one refresh, so the upper parts have to be refreshed before the lower
  // ones.
  EXPECT_EQ(ViewEventPart()->m_fcsetNormal.fcsetLocation.m_clrColor.GetStandardColor(), kGreen);
  for (Set* pSet : {&BarPart()->m_fcsetNormal, &LinePart()->m_fcsetNormal})
    EXPECT_EQ(pSet->fcsetLocation.m_clrColor.GetStandardColor(), kGreen);
  for (Set* pSet : {&BarPart()->m_fcsetSelected, &LinePart()->m_fcsetSelected})
    EXPECT_EQ(pSet->fcsetBody.m_clrColor.GetStandardColor(), kBlue);

  // A custom value outlives the next refresh.
  LinePart()->m_fcsetNormal.clrBorder.SetCustomValue(kMagentaInk);
  // The refresh computes the standard border again, but GetColor prefers the custom value.
  m_pTheme->RefreshMetrics(TRUE);
  EXPECT_EQ(LinePart()->m_fcsetNormal.clrBorder.GetColor(), kMagentaInk);
}

TEST_F(Office2007WeekEvents, ASetterJoinsTheNewChildToThePartOrClearsIt) {
  for (EventPart* pPart :
       {ViewEventPart(), static_cast<EventPart*>(BarPart()), static_cast<EventPart*>(LinePart())}) {
    ASSERT_NE(pPart, nullptr);
    // The children are handed over to the part; the test does not release them itself.
    auto* pIcons = new CXTPCalendarTheme::CTOEventIconsToDraw();
    auto* pFormula = new CXTPCalendarTheme::CTOFormula_MulDivC();
    pPart->SetEventIconsToDraw(pIcons);
    pPart->SetHeightFormula(pFormula);
    struct Case {
      CXTPCalendarThemePart* pChild;
      int nIndex;
      LPCWSTR pcszName;
    } cases[] = {{pIcons, 0, L"EventIconsToDraw"}, {pFormula, 1, L"HeightFormula"}};
    // Joining means four things: the place in the part's child list, the theme, the parent and the
    // instance name.
    for (const Case& k : cases) {
      EXPECT_EQ(pPart->GetChildAt(k.nIndex), k.pChild);
      EXPECT_EQ(k.pChild->GetTheme(), m_pTheme);
      EXPECT_EQ(k.pChild->GetParentPart(), pPart);
      EXPECT_STREQ(k.pChild->GetInstanceName().GetString(), k.pcszName);
    }
    EXPECT_EQ(pPart->GetEventIconsToDrawX(), pIcons);
    EXPECT_EQ(pPart->GetEventIconsToDraw(), pIcons);
    EXPECT_EQ(pPart->GetHeightFormulaX(), pFormula);
    EXPECT_EQ(pPart->GetHeightFormula(), pFormula);

    // Null empties the child's place but does not close the gap: both indexes answer null
    // afterwards.
    pPart->SetEventIconsToDraw(nullptr);
    pPart->SetHeightFormula(nullptr);
    EXPECT_EQ(pPart->GetEventIconsToDrawX(), nullptr);
    EXPECT_EQ(pPart->GetHeightFormulaX(), nullptr);
    EXPECT_EQ(pPart->GetChildAt(0), nullptr);
    EXPECT_EQ(pPart->GetChildAt(1), nullptr);
  }
  // Without children the parts still draw: a row of the default height,
  // a line with its subject.
  SetTextColor(LinePart(), &Set::fcsetSubject, kBlue);
  Add(WeekOfMarch(19, 9), WeekOfMarch(19, 10), L"Talk");
  // The refresh runs through all three parts while they have neither icons nor formula, and so has
  // to cope with null children.
  m_pTheme->RefreshMetrics(TRUE);
  Refresh();
  Draw(dib);
  CXTPCalendarWeekViewEvent* pBox = Box(L"Talk", 3);
  ASSERT_NE(pBox, nullptr);
  EXPECT_EQ(view()->GetRowHeight(), 19);
  EXPECT_GT(CountInk(dib, pBox->GetEventRowRect(), kBlue), 0);
}

TEST_F(Office2007WeekEvents, ABarsTimesTakeItsSubjectsFontAndColour) {
  MultiDayPart* pBar = BarPart();
  ASSERT_NE(pBar, nullptr);
  // The order matters: SetTextColor makes the subject red in both sets, and the next line then
  // turns only the selected one blue. Green for the start and end times is the colour that must
  // not come back.
  SetTextColor(pBar, &Set::fcsetSubject, kRed);
  pBar->m_fcsetSelected.fcsetSubject.m_clrColor.SetCustomValue(kBlue);
  SetTextColor(pBar, &Set::fcsetStartEnd, kGreen);
  for (BOOL bSelected : {FALSE, TRUE}) {
    CFont* pFont = nullptr;
    COLORREF clr = 0;
    pBar->GetTimeFontColor(pFont, clr, bSelected);
    Set& set = bSelected ? pBar->m_fcsetSelected : pBar->m_fcsetNormal;
    // The pointers are compared, so it has to be the subject's very font and not merely one that
    // looks the same.
    EXPECT_EQ(pFont, set.fcsetSubject.GetFont());
    EXPECT_EQ(clr, bSelected ? kBlue : kRed);
  }
  // The line keeps the start/end set's.
  SetTextColor(LinePart(), &Set::fcsetStartEnd, kGreen);
  CFont* pFont = nullptr;
  COLORREF clr = 0;
  LinePart()->GetTimeFontColor(pFont, clr, FALSE);
  EXPECT_EQ(clr, kGreen);
  EXPECT_EQ(pFont, LinePart()->m_fcsetNormal.fcsetStartEnd.GetFont());
}

TEST_F(Office2007WeekEvents, ABarsTimesFollowTheMonthViewsSwitchesInItsSubjectsColour) {
  SetTextColor(BarPart(), &Set::fcsetSubject, kRed);
  SetTextColor(BarPart(), &Set::fcsetStartEnd, kBlue);
  // The event touches days 1 to 3. Its start time belongs to the box of day 1 and its end time to
  // that of day 3.
  Add(WeekOfMarch(17, 10), WeekOfMarch(19, 15), L"Course");
  // The end time needs both its bit and the month view's end date switch. The last case sets only
  // the week view's bits, which a bar ignores.
  struct Case {
    int nOptions;
    BOOL bMonthEndDate;
    bool bStart, bEnd;
  } cases[] = {
      {kMonthTimes, TRUE, true, true},
      {kMonthTimes, FALSE, true, false},
      {kWeekStart | kWeekEnd, TRUE, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "options " << k.nOptions << " end date " << k.bMonthEndDate);
    options()->nAdditionalOptions = k.nOptions;
    options()->bMonthView_ShowEndDate = k.bMonthEndDate;
    // The changed options take effect with a new layout, so this comes before the drawing.
    c().AdjustLayout();
    dib.Fill(0xFFFFFFFF);
    Draw(dib);
    CXTPCalendarWeekViewEvent* pFirst = Box(L"Course", 1);
    CXTPCalendarWeekViewEvent* pLast = Box(L"Course", 3);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pLast, nullptr);
    const CRect rcStart = pFirst->GetStartTimeRect(), rcEnd = pLast->GetEndTimeRect();
    // Works in both directions: a time that is to be shown needs a rectangle with red ink in it,
    // and one that is not must have no rectangle or no ink.
    EXPECT_EQ(!rcStart.IsRectEmpty() && CountInk(dib, rcStart, kRed) > 0, k.bStart);
    EXPECT_EQ(!rcEnd.IsRectEmpty() && CountInk(dib, rcEnd, kRed) > 0, k.bEnd);
    for (CXTPCalendarWeekViewEvent* pBox : {pFirst, pLast})
      EXPECT_EQ(CountInk(dib, pBox->GetEventRowRect(), kBlue), 0) << "not the line's time colour";
  }
}

TEST_F(Office2007WeekEvents, EachEventTakesOneRowOfItsDayAtItsPlace) {
  Add(WeekOfMarch(17, 9), WeekOfMarch(17, 10), L"first");
  Add(WeekOfMarch(17, 11), WeekOfMarch(17, 12), L"second");
  CXTPCalendarWeekViewEvent* pFirst = Box(L"first", 1);
  CXTPCalendarWeekViewEvent* pSecond = Box(L"second", 1);
  ASSERT_NE(pFirst, nullptr);
  ASSERT_NE(pSecond, nullptr);
  const int h = view()->GetRowHeight();
  ASSERT_GT(h, 0);
  {
    zel::testing::DibDC dc(dib);
    // One height serves every row of the view, the greater of the two parts' minimum heights, so
    // that lines and bars both fit.
    EXPECT_EQ(h, std::max(LinePart()->CalcMinEventHeight(&dc), BarPart()->CalcMinEventHeight(&dc)));
  }
  const CRect rcDay = Day(1)->GetDayRect();
  // The first event's row starts directly below the day's header.
  const int nAreaTop = Day(1)->GetThemeLayout().m_rcDayHeader.bottom;

  for (BOOL bSelected : {FALSE, TRUE}) {
    SCOPED_TRACE(bSelected);
    pSecond->SetSelected(bSelected);
    c().AdjustLayout();
    // The boxes are looked up again after the new layout.
    pFirst = Box(L"first", 1);
    pSecond = Box(L"second", 1);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pFirst->GetEventRowRect().top, nAreaTop);
    const CRect rcRow = pSecond->GetEventRowRect();
    // The second row runs from one to two row heights below the header, across the full width of
    // the day.
    EXPECT_EQ(rcRow, CRect(rcDay.left, nAreaTop + h, rcDay.right, nAreaTop + 2 * h));
    const CRect rcBox = pSecond->GetEventRect();
    EXPECT_EQ(rcBox, CRect(rcRow.left + 6, rcRow.top, rcRow.right - 7, rcRow.bottom));
    // Selection moves the text in by 3 pixels on each side. Unselected it runs from 5 pixels after
    // the box's left to 4 before its right; selected, from 8 after to 7 before.
    const int d = bSelected ? 5 : 2;
    EXPECT_EQ(pSecond->GetTextRect(),
              CRect(rcBox.left + d + 3, rcBox.top + 3, rcBox.right - 2 - d, rcBox.bottom - 3));
    EXPECT_EQ(pSecond->GetSubjectEditorRect(),
              CRect(rcBox.left, rcBox.top + 1, rcBox.right, rcBox.bottom - 1));
    // The fixture has cleared the time options, so the layout leaves both time rectangles empty.
    EXPECT_TRUE(pSecond->GetStartTimeRect().IsRectEmpty());
    EXPECT_TRUE(pSecond->GetEndTimeRect().IsRectEmpty());
  }
}

TEST_F(Office2007WeekEvents, OnlyTheViewsFirstAndLastDayShowTheArrowsOfABarGoingOn) {
  // The event starts before the week and ends after it, so all seven days hold a middle piece and
  // none has a real end.
  Add(WeekOfMarch(10, 9), WeekOfMarch(25, 17), L"Trip");
  Draw(dib);
  for (int nDay = 0; nDay < 7; ++nDay) {
    SCOPED_TRACE(nDay);
    CXTPCalendarWeekViewEvent* pBox = Box(L"Trip", nDay);
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->GetMultiDayFlags() & (xtpCalendarMultiDayFirst | xtpCalendarMultiDayLast), 0u);
    const CRect rcRow = pBox->GetEventRowRect();
    const CRect rcBox = pBox->GetEventRect();
    // The arrows sit 5 pixels inside the row.
    const CRect rcLeftEnd(rcRow.left, rcRow.top, rcBox.left + 12, rcRow.bottom);
    // Each search area takes the row's edge and 12 pixels of the box, wider than the arrow's
    // expected place, so that an arrow slightly off is still found.
    const CRect rcRightEnd(rcBox.right - 12, rcRow.top, rcRow.right, rcRow.bottom);
    const bool bLeft = nDay == 0, bRight = nDay == 6;
    EXPECT_EQ(dib.CountColor(rcLeftEnd, kArrowColor) > 0, bLeft);
    EXPECT_EQ(dib.CountColor(rcRightEnd, kArrowColor) > 0, bRight);

    // The arrows stand 5 pixels inside the row, and the subject's room
    // ends at each.
    const int w = ArrowWidth();
    ASSERT_GT(w, 0);
    const CRect rcText = pBox->GetTextRect();
    if (bLeft) {
      const CRect rcArrow(rcRow.left + 5, rcRow.top, rcRow.left + 5 + w, rcRow.bottom);
      // The narrow rectangle holds as many arrow pixels as the wide one, so none of the arrow lies
      // outside its place.
      EXPECT_EQ(dib.CountColor(rcArrow, kArrowColor), dib.CountColor(rcLeftEnd, kArrowColor));
      EXPECT_EQ(rcText.left, rcArrow.right);
    } else {
      // Without an arrow the text keeps the distance of an unselected event, 5 pixels from the
      // box's left.
      EXPECT_EQ(rcText.left, rcBox.left + 2 + 3);
    }
    if (bRight) {
      const CRect rcArrow(rcRow.right - 5 - w, rcRow.top, rcRow.right - 5, rcRow.bottom);
      EXPECT_EQ(dib.CountColor(rcArrow, kArrowColor), dib.CountColor(rcRightEnd, kArrowColor));
      EXPECT_EQ(rcText.right, rcArrow.left);
    } else {
      // Likewise 4 pixels from the box's right.
      EXPECT_EQ(rcText.right, rcBox.right - 2 - 2);
    }
    // Square ends: the bar's fill reaches the row's edge but one pixel
    // (two at the right).
    EXPECT_NE(dib.Pixel(rcRow.left + 1, rcRow.CenterPoint().y),
              dib.Pixel(rcRow.left, rcRow.CenterPoint().y));
    EXPECT_NE(dib.Pixel(rcRow.right - 3, rcRow.CenterPoint().y),
              dib.Pixel(rcRow.right - 1, rcRow.CenterPoint().y));
  }
}

TEST_F(Office2007WeekEvents, ASelectedBarHasGrippersAtItsRealEndsOnly) {
  MultiDayPart* pBar = BarPart();
  ASSERT_NE(pBar, nullptr);
  // Two colours of their own let the grippers' fill and frame be counted separately.
  pBar->m_clrGripperBackground.SetCustomValue(kRed);
  pBar->m_clrGripperBorder.SetCustomValue(kBlue);
  Add(WeekOfMarch(17, 10), WeekOfMarch(19, 15), L"Course");
  for (BOOL bSelected : {FALSE, TRUE}) {
    SCOPED_TRACE(bSelected);
    CXTPCalendarWeekViewEvent* pFirst = Box(L"Course", 1);
    ASSERT_NE(pFirst, nullptr);
    // Only the box of day 1 is selected here, but the loop below expects the boxes of days 2 and 3
    // to be selected with it.
    pFirst->SetSelected(bSelected);
    c().AdjustLayout();
    dib.Fill(0xFFFFFFFF);
    Draw(dib);
    for (int nDay = 1; nDay <= 3; ++nDay) {
      SCOPED_TRACE(nDay);
      CXTPCalendarWeekViewEvent* pBox = Box(L"Course", nDay);
      ASSERT_NE(pBox, nullptr);
      ASSERT_EQ(pBox->IsSelected(), bSelected);
      const CRect rc = pBox->GetEventRect();
      const int nMid = rc.top + rc.Height() / 2;
      // A gripper is 5 x 5 pixels, centred on the box's height and one pixel outside its end. Of
      // its 25 pixels, 3 x 3 = 9 are fill and the other 16 are the frame.
      const CRect rcLeft(rc.left - 1, nMid - 2, rc.left + 4, nMid + 3);
      const CRect rcRight(rc.right - 4, nMid - 2, rc.right + 1, nMid + 3);
      // Day 2 is a middle piece and gets no gripper even when selected.
      const bool bLeft = bSelected && nDay == 1, bRight = bSelected && nDay == 3;
      EXPECT_EQ(dib.CountColor(rcLeft, kRed), bLeft ? 9 : 0) << "3 x 3 inside the frame";
      EXPECT_EQ(dib.CountColor(rcLeft, kBlue), bLeft ? 16 : 0);
      EXPECT_EQ(dib.CountColor(rcRight, kRed), bRight ? 9 : 0);
      EXPECT_EQ(dib.CountColor(rcRight, kBlue), bRight ? 16 : 0);
    }
  }
}

TEST_F(Office2007WeekEvents, ABarsSubjectIsCentredWithItsIconsOrCutBeforeThem) {
  MultiDayPart* pBar = BarPart();
  ASSERT_NE(pBar, nullptr);
  // An icon needs two things: this switch, which the refresh leaves off, and a reminder on the
  // event itself, set below.
  pBar->GetEventIconsToDrawX()->m_ShowReminder.SetCustomValue(TRUE);
  SetTextColor(pBar, &Set::fcsetSubject, kRed);
  struct Case {
    const char* what;
    LPCWSTR pcszSubject;
    bool bCentred;
  } cases[] = {
      {"a short subject", L"Lunch", true},
      {"a long subject", L"A subject far too long for the whole of a day cell of the week", false},
  };
  // Each case has its own day, the first the 16th and the second the 17th, so each bar is alone in
  // its cell.
  int nDay = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // One all-day event of its own day: both ends real, no times.
    CXTPCalendarEventPtr ptrEvent =
        Add(WeekOfMarch(16 + nDay), WeekOfMarch(17 + nDay), k.pcszSubject, L"", TRUE);
    // Add has already stored and laid out the event, so the reminder needs ChangeEvent and another
    // refresh to show up.
    ptrEvent->SetReminder(TRUE);
    data()->ChangeEvent(ptrEvent.GetInterfacePtr());
    Refresh();
    dib.Fill(0xFFFFFFFF);
    Draw(dib);
    CXTPCalendarWeekViewEvent* pBox = Box(k.pcszSubject, nDay);
    ASSERT_NE(pBox, nullptr);
    const CRect rcText = pBox->GetTextRect();
    const auto [nInk, nInkEnd] = InkSpan(dib, rcText, kRed);
    // The icon is found by the glyph colour, the subject by its red, so their columns can be
    // compared.
    const auto [nIcon, nIconEnd] = InkSpan(dib, rcText, kArrowColor);
    ASSERT_LE(nInk, nInkEnd) << "the subject is drawn";
    ASSERT_LE(nIcon, nIconEnd) << "the reminder is drawn";
    EXPECT_LT(nInkEnd, nIcon) << "the subject ends before the icon";
    if (k.bCentred) {
      // Subject and icon are centred as one group, so the middle is taken from the subject's first
      // column to the icon's last. The slack of 4 pixels allows for ink that does not fill the
      // measured width.
      const int nMiddle = (nInk + nIconEnd) / 2;
      EXPECT_NEAR(nMiddle, rcText.CenterPoint().x, 4);
    } else {
      // A subject that is too long uses the whole room: it starts at the left, and the icon stays
      // at the right end instead of being pushed out.
      EXPECT_LE(nInk, rcText.left + 3 + 2) << "from the text's left";
      EXPECT_GE(nIconEnd, rcText.right - 3 - 2) << "the icon at the right";
    }
    ++nDay;
  }
}

TEST_F(Office2007WeekEvents, ALinesTimesFollowTheOptionsWhateverItsWidth) {
  SingleDayPart* pLine = LinePart();
  ASSERT_NE(pLine, nullptr);
  SetTextColor(pLine, &Set::fcsetStartEnd, kRed);
  SetTextColor(pLine, &Set::fcsetSubject, kBlue);
  Add(WeekOfMarch(19, 9), WeekOfMarch(19, 10, 30), L"Talk");
  // A line ignores the month view's bits. Its end time needs the week view's bit and the end date
  // switch together, so the last case shows nothing at all.
  struct Case {
    int nOptions;
    BOOL bShowEndDate;
    bool bStart, bEnd;
  } cases[] = {
      {0, TRUE, false, false},
      {kMonthTimes, TRUE, false, false},
      {kWeekStart, TRUE, true, false},
      {kWeekEnd, TRUE, false, true},
      {kWeekStart | kWeekEnd, TRUE, true, true},
      {kWeekStart | kWeekEnd, FALSE, true, false},
      {kWeekEnd, FALSE, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "options " << k.nOptions << " end date " << k.bShowEndDate);
    options()->nAdditionalOptions = k.nOptions;
    options()->bWeekView_ShowEndDate = k.bShowEndDate;
    c().AdjustLayout();
    dib.Fill(0xFFFFFFFF);
    Draw(dib);
    CXTPCalendarWeekViewEvent* pBox = Box(L"Talk", 3);
    ASSERT_NE(pBox, nullptr);
    const CRect rc = pBox->GetEventRect();
    const CRect rcStart = pBox->GetStartTimeRect(), rcEnd = pBox->GetEndTimeRect();
    // Red anywhere in the row counts, so a time drawn outside its own rectangle is noticed as
    // well.
    EXPECT_EQ(CountInk(dib, pBox->GetEventRowRect(), kRed) > 0, k.bStart || k.bEnd);
    if (!k.bStart && !k.bEnd) {
      EXPECT_TRUE(rcStart.IsRectEmpty());
      EXPECT_EQ(pBox->GetTextRect().left, rc.left + 2 + 3) << "the layout's text rectangle";
    } else {
      // This holds for a start time alone too, because the end rectangle then equals the start's.
      EXPECT_EQ(pBox->GetTextRect().left, rcEnd.right);
    }
    if (k.bStart) {
      // The start time begins 4 pixels inside the box.
      EXPECT_EQ(rcStart.left, rc.left + 4);
      EXPECT_GT(CountInk(dib, rcStart, kRed), 0);
    } else if (k.bEnd) {
      // With the end time alone the start rectangle still matters: its right edge, 5 pixels inside
      // the box, is where the end time begins.
      EXPECT_EQ(rcStart.right, rc.left + 5);
    }
    if (k.bEnd) {
      EXPECT_EQ(rcEnd.left, rcStart.right);
      EXPECT_GT(CountInk(dib, rcEnd, kRed), 0);
    } else if (k.bStart) {
      // With no end time its rectangle repeats the start's, so that the text can follow the end
      // rectangle in either case.
      EXPECT_EQ(rcEnd, rcStart);
    }
    const auto [nInk, nInkEnd] = InkSpan(dib, pBox->GetEventRowRect(), kBlue);
    ASSERT_LE(nInk, nInkEnd) << "the subject is drawn";
    EXPECT_GE(nInk, pBox->GetTextRect().left) << "after the times";
  }

  // A line narrower than its times still shows both.
  options()->nAdditionalOptions = kWeekStart | kWeekEnd;
  // The window shrinks to a width of 180 while both time options stay on; the refresh then lays
  // the same event out in a much narrower day.
  c().MoveWindow(0, 0, 180, 500);
  Refresh();
  dib.Fill(0xFFFFFFFF);
  Draw(dib);
  CXTPCalendarWeekViewEvent* pBox = Box(L"Talk", 3);
  ASSERT_NE(pBox, nullptr);
  EXPECT_GT(CountInk(dib, pBox->GetStartTimeRect(), kRed), 0);
  EXPECT_GT(CountInk(dib, pBox->GetEndTimeRect(), kRed), 0);
}

TEST_F(Office2007WeekEvents, ClocksStandForTheTimesAndTheTextStartsFivePixelsAfterTheLast) {
  SetTextColor(LinePart(), &Set::fcsetStartEnd, kRed);
  // No grey edges of black letters where the faces are looked for.
  SetTextColor(LinePart(), &Set::fcsetSubject, kBlue);
  options()->bWeekView_ShowTimeAsClocks = TRUE;
  // Both times, 09:00 and 10:30, lie before noon, so one face colour finds either clock.
  Add(WeekOfMarch(19, 9), WeekOfMarch(19, 10, 30), L"Talk");
  // A single clock takes the first place, whether it stands for the start or for the end.
  struct Case {
    int nOptions;
    int nClocks;
  } cases[] = {{kWeekStart, 1}, {kWeekEnd, 1}, {kWeekStart | kWeekEnd, 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.nOptions);
    options()->nAdditionalOptions = k.nOptions;
    c().AdjustLayout();
    dib.Fill(0xFFFFFFFF);
    Draw(dib);
    CXTPCalendarWeekViewEvent* pBox = Box(L"Talk", 3);
    ASSERT_NE(pBox, nullptr);
    const CRect rc = pBox->GetEventRect();
    EXPECT_EQ(CountInk(dib, rc, kRed), 0) << "no time texts";
    const int nFirst = rc.left;
    // The second clock starts 5 + 15 = 20 pixels after the box's left. The first search area ends
    // at 17, so the two do not overlap.
    const int nSecond = rc.left + 5 + kClockWidth;
    const CRect rcFirstClock(nFirst, rc.top, nFirst + kClockWidth + 2, rc.bottom);
    const CRect rcSecondClock(nSecond, rc.top, nSecond + kClockWidth + 2, rc.bottom);
    EXPECT_GT(dib.CountColor(rcFirstClock, kMorningFace), 0);
    EXPECT_EQ(dib.CountColor(rcSecondClock, kMorningFace) > 0, k.nClocks == 2);
    // After two clocks the text starts at 20 + 15 + 5 = 40 pixels from the box's left, after one
    // at 5 + 15 = 20.
    const int nText = k.nClocks == 2 ? nSecond + kClockWidth + 5 : rc.left + 5 + kClockWidth;
    EXPECT_EQ(pBox->GetTextRect().left, nText);
  }
}

TEST_F(Office2007WeekEvents, ALocationAppendsASemicolonEvenToAnEmptySubject) {
  for (CXTPCalendarThemeOffice2007::CTOEvent* pPart :
       {static_cast<CXTPCalendarThemeOffice2007::CTOEvent*>(BarPart()),
        static_cast<CXTPCalendarThemeOffice2007::CTOEvent*>(LinePart())}) {
    SetTextColor(pPart, &Set::fcsetSubject, kRed);
    SetTextColor(pPart, &Set::fcsetLocation, kBlue);
  }
  // All subjects are empty, so red ink can only be the semicolon, drawn in the subject's colour
  // when there is a location. Without one, neither colour may appear.
  struct Case {
    const char* what;
    LPCWSTR pcszSubject, pcszLocation;
    BOOL bAllDay;
    bool bSubjectInk, bLocationInk;
  } cases[] = {
      {"a line with a location", L"", L"Room", FALSE, true, true},
      {"a line without", L"", L"", FALSE, false, false},
      {"a bar with a location", L"", L"Hall", TRUE, true, true},
      {"a bar without", L"", L"", TRUE, false, false},
  };
  int nDay = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // A bar runs from midnight to midnight of its day, a line from 09:00 to 10:00. Each case moves
    // on by one day, so no two events share a cell.
    const COleDateTime dtStart = k.bAllDay ? WeekOfMarch(16 + nDay) : WeekOfMarch(16 + nDay, 9);
    const COleDateTime dtEnd = k.bAllDay ? WeekOfMarch(17 + nDay) : WeekOfMarch(16 + nDay, 10);
    CXTPCalendarEventPtr ptrEvent = Add(dtStart, dtEnd, k.pcszSubject, k.pcszLocation, k.bAllDay);
    dib.Fill(0xFFFFFFFF);
    Draw(dib);
    CXTPCalendarWeekViewDay* pDay = Day(nDay);
    // The day holds a single event, so its box is taken by position.
    CXTPCalendarWeekViewEvent* pBox = pDay->GetViewGroup(0)->GetViewEventsCount()
                                          ? pDay->GetViewGroup(0)->GetViewEvent(0)
                                          : nullptr;
    ASSERT_NE(pBox, nullptr);
    const CRect rcRow = pBox->GetEventRowRect();
    EXPECT_EQ(CountInk(dib, rcRow, kRed) > 0, k.bSubjectInk);
    EXPECT_EQ(CountInk(dib, rcRow, kBlue) > 0, k.bLocationInk);
    ++nDay;
  }
}

TEST_F(Office2007WeekEvents, AnOpenSubjectEditorMovesToTheSubjectAsDrawn) {
  // The start time pushes the line's subject to the right, which gives the editor of the line a
  // reason to move.
  options()->nAdditionalOptions = kWeekStart;
  Add(WeekOfMarch(19, 9), WeekOfMarch(19, 10), L"Talk");
  Add(WeekOfMarch(17), WeekOfMarch(18), L"Holiday", L"", TRUE);
  struct Case {
    LPCWSTR pcszSubject;
    int nDay;
    bool bBar;
  } cases[] = {{L"Talk", 3, false}, {L"Holiday", 1, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(CStringA(k.pcszSubject).GetString());
    // Each drawing covers both events, so the first case has drawn the second one's bar as well.
    // The new layout comes first so that the rectangle noted below is the laid out one and not a
    // drawn one.
    c().AdjustLayout();
    CXTPCalendarWeekViewEvent* pBox = Box(k.pcszSubject, k.nDay);
    ASSERT_NE(pBox, nullptr);
    ASSERT_EQ(pBox->StartEditSubject(), pBox);
    CWnd* pEditor = pBox->GetSubjectEditor();
    ASSERT_NE(pEditor, nullptr);
    // A copy from before the drawing, for the comparison that the editor has really moved.
    const CRect rcLaidOut = pBox->GetSubjectEditorRect();
    Draw(dib);
    CRect rcWindow;
    // GetWindowRect answers in screen coordinates; the mapping below turns both corners into the
    // calendar window's coordinates, in which the view event's rectangles are kept.
    pEditor->GetWindowRect(&rcWindow);
    ::MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&rcWindow), 2);
    EXPECT_EQ(rcWindow, pBox->GetSubjectEditorRect());
    EXPECT_NE(rcWindow, rcLaidOut) << "moved by the drawing";
    const CRect rcText = pBox->GetTextRect();
    const CRect rc = pBox->GetEventRect();
    if (k.bBar)
      EXPECT_EQ(rcWindow, CRect(rcText.left + 3, rc.top + 2, rcText.right - 3, rc.bottom - 2));
    else
      EXPECT_EQ(rcWindow, rcText) << "after the start time";
    // Closes this editor before the next case opens its own.
    pBox->EndEditSubject();
  }
}

TEST_F(Office2007WeekEvents, MarkupTakesTheLinesPlaceAndItsTimes) {
  SingleDayPart* pLine = LinePart();
  SetTextColor(pLine, &Set::fcsetStartEnd, kRed);
  SetTextColor(pLine, &Set::fcsetSubject, kBlue);
  // Both times are switched on, so only the markup can be the cause when they vanish.
  options()->nAdditionalOptions = kWeekStart | kWeekEnd;
  CXTPCalendarEventPtr ptrEvent = Add(WeekOfMarch(19, 9), WeekOfMarch(19, 10), L"Talk");
  ptrEvent->GetCustomProperties()->SetProperty(
      L"xtpMarkupTemplate", COleVariant(L"<TextBlock>/Calendar/Events/Event/Subject</TextBlock>"));
  // The template was set after Add had stored the event, so it has to be handed over and laid out
  // again.
  data()->ChangeEvent(ptrEvent.GetInterfacePtr());
  Refresh();
  // The template is on the event in both passes. Without a context the line is drawn in the
  // ordinary way with its times; only with a context does the markup take over.
  for (bool bMarkup : {false, true}) {
    SCOPED_TRACE(bMarkup);
    CXTPMarkupContext* pContext = bMarkup ? new CXTPMarkupContext() : nullptr;
    c().SetMarkupContext(pContext);
    // The calendar holds the context by a reference of its own, so the one made by new is given up
    // here. In the first pass there is no context to release.
    if (pContext) pContext->Release();
    c().AdjustLayout();
    dib.Fill(0xFFFFFFFF);
    Draw(dib);
    CXTPCalendarWeekViewEvent* pBox = Box(L"Talk", 3);
    ASSERT_NE(pBox, nullptr);
    const CRect rcRow = pBox->GetEventRowRect();
    EXPECT_EQ(CountInk(dib, rcRow, kRed) > 0, !bMarkup) << "the times";
    // Under markup the start time's rectangle has to be empty, not merely undrawn.
    EXPECT_EQ(pBox->GetStartTimeRect().IsRectEmpty(), bMarkup);
    EXPECT_GT(CountInk(dib, rcRow, kBlue), 0) << "the subject in its colour";
  }
  // Takes the context off the calendar again before the fixture closes the window.
  c().SetMarkupContext(nullptr);
}

}  // namespace
