// The Office 2007 month view's event parts in the calendar window's own
// month view: the standard values of the three parts, the row each event
// takes, the pieces of a bar across the weeks of the view (square open
// ends, arrows at the view's edges, grippers at real ends, the flat
// style's busy strip), and a line's times, clocks, busy strip, subject
// and location.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007MonthViewEvents.h"
#include "xtp/calendar/paint/tests/Office2007EventsTesting.h"
#include "xtp/calendar/paint/tests/Office2007MonthViewTesting.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeEventIcons.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/calendar/views/XTPCalendarMonthViewEvent.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "zel/testing/DibDC.h"

using namespace office2007_testing;

namespace {

using EventSet = CXTPCalendarThemeOffice2007::CTOEvent::CEventFontsColorsSet;

// The tests give these colours to single elements as custom values and then look for them in the
// picture, so a pixel tells which element drew it.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kPurple = RGB(132, 0, 132);  // the out-of-office brush
constexpr COLORREF kGripperBorder = RGB(200, 0, 100);
constexpr COLORREF kGripperFill = RGB(0, 200, 100);
// Put into a box's time rectangles before a call. No layout gives negative coordinates like these,
// so finding them afterwards proves that the call left the rectangle alone.
const CRect kNone(-7, -7, -7, -7);
// The month view's time bits of the options.
constexpr int kStartTime = xtpCalendarOptMonthViewShowStartTime;
constexpr int kEndTime = xtpCalendarOptMonthViewShowEndTime;
// Also sizes an array that is indexed by the option value, so it has to stay a small constant
// expression.
constexpr int kBothTimes = kStartTime | kEndTime;
// Wide enough for a line's start time, tall enough for two rows in the
// halves of compressed weekend cells.
constexpr int kWidth = 1400;
constexpr int kHeight = 720;

// Leftmost and rightmost column in rc holding a pixel that fits;
// (-1, -1) when none.
template <class Fits>
std::pair<int, int> ColumnsWhere(const Picture& pic, const CRect& rc, Fits&& fits) {
  // The scan goes column by column from the left, so the first hit fixes the left end and every
  // later one moves the right end. Both ends are inclusive: a face 15 pixels wide gives a
  // difference of 14. Callers test the first number for being negative to learn that nothing was
  // found.
  int nLeft = -1, nRight = -1;
  for (int x = rc.left; x < rc.right; ++x)
    for (int y = rc.top; y < rc.bottom; ++y)
      if (fits(pic.dib.Pixel(x, y))) {
        if (nLeft < 0) nLeft = x;
        nRight = x;
      }
  return {nLeft, nRight};
}

// Compares exactly, which suits borders, glyphs and fills. Smoothed text needs the looser tests
// below.
std::pair<int, int> Columns(const Picture& pic, const CRect& rc, COLORREF clr) {
  return ColumnsWhere(pic, rc, [clr](COLORREF c) { return c == clr; });
}

// Text in red or blue, smoothed into what lies under it.
bool Reddish(COLORREF c) { return GetRValue(c) - std::max(GetGValue(c), GetBValue(c)) > 60; }
// The distance to the next strongest channel is what counts, so half-covered pixels still match:
// blue at half strength over white is about (128, 128, 255), a distance of 127. White gives 0, and
// so does the purple strip (132, 0, 132), whose red and blue are equal.
bool Bluish(COLORREF c) { return GetBValue(c) - std::max(GetRValue(c), GetGValue(c)) > 60; }

// Midnight of a day of 2026, plus a time.
COleDateTime Day2026(int nMonth, int nDay, int nHour = 0, int nMinute = 0) {
  // The time is added as a span, so an hour of 24 would simply give the next day's midnight.
  return COleDateTime(2026, nMonth, nDay, 0, 0, 0) + COleDateTimeSpan(0, nHour, nMinute, 0);
}

// The month view from Monday 23 February (today, 18 March, in the fourth
// row), weeks beginning on Monday, with the theme's flat style in the
// test's hand.
class Office2007MonthEvents : public Office2007MonthViewWindow {
 protected:
  Office2007MonthEvents() : Office2007MonthViewWindow(CSize(kWidth, kHeight)) {
    CXTPCalendarOptions* pOptions = options();
    pOptions->nFirstDayOfTheWeek = 2;
    pOptions->bMonthView_ShowTimeAsClocks = FALSE;
    pOptions->bMonthView_ShowEndDate = TRUE;
    m_pTestTheme = new TestTheme();
    m_pTheme = m_pTestTheme;
    c().SetTheme(m_pTheme);
    // The grid takes over the changed first weekday before ShowDay(), so that 23 February opens
    // the first row. From there view day n is 23 February plus n days: 9 is 4 March, 14 is Monday
    // 9 March and 34 is Sunday 29 March. The case tables below rely on these numbers.
    view()->GetGrid()->UpdateFirstDayOfWeek();
    view()->ShowDay(Day2026(2, 23), FALSE);
    Refresh();
  }
  CXTPCalendarOptions* options() { return c().GetCalendarOptions(); }
  CXTPCalendarMonthViewDay* Day(int nIndex) { return view()->GetViewDay(nIndex); }
  // The box of the event with that subject in view day nIndex.
  CXTPCalendarMonthViewEvent* Box(LPCWSTR pcszSubject, int nIndex) {
    // Returns null when the day, its group or the subject is missing. Only the first group is
    // searched and the first match wins, so subjects must be unique within a day. The tests ask
    // again after each Refresh() and do not keep a box across it.
    CXTPCalendarMonthViewDay* pDay = Day(nIndex);
    CXTPCalendarMonthViewGroup* pGroup = pDay ? pDay->GetViewGroup(0) : nullptr;
    for (int i = 0; pGroup && i < pGroup->GetViewEventsCount(); ++i)
      if (pGroup->GetViewEvent(i)->GetEvent()->GetSubject() == pcszSubject)
        return pGroup->GetViewEvent(i);
    return nullptr;
  }
  CXTPCalendarEventPtr Store(const COleDateTime& dtStart, const COleDateTime& dtEnd,
                             LPCWSTR pcszSubject, BOOL bAllDay = FALSE) {
    CXTPCalendarEventPtr ptrEvent =
        calendar_testing::StoreEvent(data(), dtStart, dtEnd, pcszSubject, bAllDay);
    // The layout is redone at once, so Box() finds the new event without a further call.
    Refresh();
    return ptrEvent;
  }
  void Change(CXTPCalendarEventPtr& ptrEvent) {
    // Setters on the event alone do not reach the view. The data provider has to take the event
    // and the view has to be laid out again before Box() shows the change.
    data()->ChangeEvent(ptrEvent.GetInterfacePtr());
    Refresh();
  }
  // The middle link of a chain: it copies the theme's event part on a metrics refresh, and the
  // day's two drawing parts copy it in turn.
  CXTPCalendarThemeOffice2007::CTOEvent* EventPart() { return ViewPart()->GetEventPartX(); }
  CXTPCalendarThemeOffice2007::CTOMonthViewEvent_MultiDay* MultiDayPart() {
    return DayPart()->GetMultiDayEventPartX();
  }
  CXTPCalendarThemeOffice2007::CTOMonthViewEvent_SingleDay* SingleDayPart() {
    return DayPart()->GetSingleDayEventPartX();
  }
  // A bar from 20 February to 3 April, beyond both ends of the view.
  void StoreLongBar() { Store(Day2026(2, 20, 9), Day2026(4, 3, 17), L"long"); }
  // The piece alone on a white picture of the window's size.
  void DrawBar(Picture& pic, CXTPCalendarMonthViewEvent* pBox) {
    // Drawing does more than paint: it also fills in the box's time rectangles, which are null
    // after a layout. Tests therefore read them after this call.
    MultiDayPart()->Draw(pBox, &pic.dc);
  }
  void DrawLine(Picture& pic, CXTPCalendarMonthViewEvent* pBox) {
    // This also moves the subject editor's rectangle from the whole box to the text that is left
    // beside the times and the busy strip.
    SingleDayPart()->Draw(pBox, &pic.dc);
  }
  int TimeWidth(CXTPCalendarThemeOffice2007::CTOEvent* pPart, const CString& strText) {
    Picture pic(10, 10);
    // The picture only lends a device context, so its size does not matter. The font has to be
    // selected while the text is measured, because the expected rectangles are built from this
    // width.
    CXTPFontDC fnt(&pic.dc, pPart->m_fcsetNormal.fcsetStartEnd.GetFont());
    return pic.dc.GetTextExtent(strText).cx;
  }

  // The same object as m_pTheme, kept under its own type because SetFlatStyle() is called through
  // it.
  TestTheme* m_pTestTheme = nullptr;
};

TEST_F(Office2007MonthEvents, ThePartsStartFromTheirStandardValues) {
  CXTPCalendarThemeOffice2007::CTOEvent* pEvent = EventPart();
  ASSERT_NE(pEvent, nullptr);
  ASSERT_NE(MultiDayPart(), nullptr);
  ASSERT_NE(SingleDayPart(), nullptr);
  // Every part has its own formula (14, 10, 1) and switches that show no
  // icon.
  for (CXTPCalendarThemeOffice2007::CTOEvent* pPart :
       {pEvent, static_cast<CXTPCalendarThemeOffice2007::CTOEvent*>(MultiDayPart()),
        static_cast<CXTPCalendarThemeOffice2007::CTOEvent*>(SingleDayPart())}) {
    CXTPCalendarTheme::CTOFormula_MulDivC* pFormula = pPart->GetHeightFormula();
    CXTPCalendarTheme::CTOEventIconsToDraw* pIcons = pPart->GetEventIconsToDraw();
    ASSERT_NE(pFormula, nullptr);
    ASSERT_NE(pIcons, nullptr);
    EXPECT_EQ(pFormula->GetInstanceName(), L"HeightFormula");
    EXPECT_EQ(pIcons->GetInstanceName(), L"EventIconsToDraw");
    // Multiplier 14, divisor 10 and constant 1 give 10 * 14 / 10 + 1 = 15.
    EXPECT_EQ(pFormula->Calculate(10), 15);
    EXPECT_FALSE(pIcons->m_ShowReminder.GetValue());
    EXPECT_FALSE(pIcons->m_ShowOccurrence.GetValue());
    EXPECT_FALSE(pIcons->m_ShowException.GetValue());
    EXPECT_FALSE(pIcons->m_ShowMeeting.GetValue());
    EXPECT_FALSE(pIcons->m_ShowPrivate.GetValue());
  }
  // The formulas must be separate objects, or a custom number in one part would change the row
  // height of the others.
  EXPECT_NE(MultiDayPart()->GetHeightFormula(), pEvent->GetHeightFormula());

  // The drawing parts' colours by number.
  struct Case {
    const char* what;
    COLORREF clr;
    int nColorID;
  } cases[] = {
      {"bar border", MultiDayPart()->m_fcsetNormal.clrBorder.GetColor(), 10},
      {"bar light", MultiDayPart()->m_fcsetNormal.grclrBackground.clrLight_.GetColor(), 12},
      {"bar dark", MultiDayPart()->m_fcsetNormal.grclrBackground.clrDark_.GetColor(), 13},
      {"bar selected border", MultiDayPart()->m_fcsetSelected.clrBorder.GetColor(), 5011},
      {"bar selected dark", MultiDayPart()->m_fcsetSelected.grclrBackground.clrDark_.GetColor(),
       13},
      {"bar times", MultiDayPart()->m_fcsetSelected.fcsetStartEnd.GetColor(), 20},
      {"line border", SingleDayPart()->m_fcsetNormal.clrBorder.GetColor(), 520},
      {"line light", SingleDayPart()->m_fcsetNormal.grclrBackground.clrLight_.GetColor(), 522},
      {"line selected border", SingleDayPart()->m_fcsetSelected.clrBorder.GetColor(), 5521},
      {"line selected dark", SingleDayPart()->m_fcsetSelected.grclrBackground.clrDark_.GetColor(),
       523},
      {"line times", SingleDayPart()->m_fcsetNormal.fcsetStartEnd.GetColor(), 5510},
  };
  // The expected side asks the theme for the numbered colour, so the table checks which number an
  // element uses and not a fixed shade. Selection changes the border's number, 10 to 5011 for the
  // bar and 520 to 5521 for the line, while the dark end keeps 13 and 523.
  for (const Case& k : cases)
    EXPECT_EQ(k.clr, m_pTheme->GetColor(k.nColorID, COLORREF(-1))) << k.what;
  // If bar and line had the same border colour, a part that took the other's number would slip
  // through the loop above.
  EXPECT_NE(m_pTheme->GetColor(10, COLORREF(-1)), m_pTheme->GetColor(520, COLORREF(-1)));

  // The line's subject is of normal weight, the bar's keeps the bold one.
  LOGFONT lf = {};
  SingleDayPart()->m_fcsetSelected.fcsetSubject.GetFont()->GetLogFont(&lf);
  EXPECT_EQ(lf.lfWeight, FW_NORMAL);
  MultiDayPart()->m_fcsetNormal.fcsetSubject.GetFont()->GetLogFont(&lf);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
}

TEST_F(Office2007MonthEvents, TheSettersPutTheirPartsAmongTheChildren) {
  CXTPCalendarThemeOffice2007::CTOMonthViewEvent_SingleDay* pPart = SingleDayPart();
  auto* pFormula = new CXTPCalendarTheme::CTOFormula_MulDivC();
  // The setter stores the part in a fixed child slot, 1 for the formula and 0 for the icon
  // switches, and gives it its name, parent and theme. The checks that follow go through each of
  // these links.
  pPart->SetHeightFormula(pFormula);
  EXPECT_EQ(pPart->GetChildAt(1), static_cast<CXTPCalendarThemePart*>(pFormula));
  EXPECT_EQ(pPart->GetHeightFormula(), pFormula);
  EXPECT_EQ(pPart->GetHeightFormulaX(), pFormula);
  EXPECT_EQ(pFormula->GetInstanceName(), L"HeightFormula");
  EXPECT_EQ(pFormula->GetParentPart(), static_cast<CXTPCalendarThemePart*>(pPart));
  EXPECT_EQ(pFormula->GetTheme(), static_cast<CXTPCalendarTheme*>(m_pTheme));
  // Without a formula the least height is the fixed one.
  pPart->SetHeightFormula(nullptr);
  // Clearing leaves the slot empty and does not move the other children up, so the icon switches
  // are still found at index 0.
  EXPECT_EQ(pPart->GetChildAt(1), nullptr);
  EXPECT_EQ(pPart->CalcMinEventHeight(nullptr), 19);
  pPart->SetEventIconsToDraw(nullptr);
  EXPECT_EQ(pPart->GetEventIconsToDraw(), nullptr);
  EXPECT_EQ(pPart->GetChildAt(0), nullptr);
  // A part outside a theme has no place for them.
  auto* pLoose = new CXTPCalendarThemeOffice2007::CTOMonthViewEvent_MultiDay();
  pLoose->SetHeightFormula(new CXTPCalendarTheme::CTOFormula_MulDivC());
  EXPECT_EQ(pLoose->GetHeightFormula(), nullptr);
  // This part was never put into a theme, so the test gives up the reference itself.
  pLoose->InternalRelease();
}

TEST_F(Office2007MonthEvents, TheDrawingPartsCopyTheMonthViewsEventPart) {
  // The month view's part copies the theme's; the day's parts copy it.
  m_pTheme->GetEventPartX()->m_clrGripperBackground.SetCustomValue(RGB(1, 2, 3));
  // Copying happens in this refresh, not when the value is set. A custom value of the source
  // arrives as a standard value in the copy, which is why the next line reads GetStandardColor().
  m_pTheme->RefreshMetrics(TRUE);
  EXPECT_EQ(EventPart()->m_clrGripperBackground.GetStandardColor(), RGB(1, 2, 3));
  EXPECT_EQ(MultiDayPart()->m_clrGripperBackground.GetColor(), RGB(1, 2, 3));
  EventPart()->m_clrGripperBorder.SetCustomValue(RGB(4, 5, 6));
  // Only the constant is customised. Multiplier and divisor stay 14 and 10 in the drawing parts,
  // so a height of 10 gives 10 * 14 / 10 + 30 = 44 there.
  EventPart()->GetHeightFormula()->m_Constant.SetCustomValue(30);
  EventPart()->GetEventIconsToDraw()->m_ShowMeeting.SetCustomValue(TRUE);
  m_pTheme->RefreshMetrics(TRUE);
  for (CXTPCalendarThemeOffice2007::CTOEvent* pPart :
       {static_cast<CXTPCalendarThemeOffice2007::CTOEvent*>(MultiDayPart()),
        static_cast<CXTPCalendarThemeOffice2007::CTOEvent*>(SingleDayPart())}) {
    EXPECT_EQ(pPart->m_clrGripperBorder.GetStandardColor(), RGB(4, 5, 6));
    // Their own standard values replace what they copied.
    EXPECT_EQ(pPart->GetHeightFormula()->Calculate(10), 44) << "the copied constant";
    EXPECT_TRUE(pPart->GetEventIconsToDraw()->m_ShowMeeting.GetValue());
  }
  // A custom value of a drawing part survives a refresh.
  SingleDayPart()->m_fcsetNormal.clrBorder.SetCustomValue(RGB(7, 8, 9));
  m_pTheme->RefreshMetrics(TRUE);
  EXPECT_EQ(SingleDayPart()->m_fcsetNormal.clrBorder.GetColor(), RGB(7, 8, 9));
}

TEST_F(Office2007MonthEvents, EachEventTakesOneRowOfItsDaysEventsArea) {
  CXTPCalendarEventPtr ptrFirst = Store(Day2026(3, 4, 9), Day2026(3, 4, 10), L"first");
  Store(Day2026(3, 4, 11), Day2026(3, 4, 12), L"second");
  Store(Day2026(3, 5, 11), Day2026(3, 5, 12), L"other day");
  const int h = view()->GetRowHeight();
  ASSERT_GT(h, 10);
  CClientDC dc(&c());
  // Bars and lines share one grid of rows, so the row height is the larger of the two least
  // heights. With the smaller one, one kind of event would not fit its row.
  EXPECT_EQ(h, std::max(MultiDayPart()->CalcMinEventHeight(&dc),
                        SingleDayPart()->CalcMinEventHeight(&dc)));

  struct Case {
    LPCWSTR pcszSubject;
    int nDay;
    BOOL bSelected;
  } cases[] = {
      {L"first", 9, FALSE}, {L"second", 9, FALSE}, {L"other day", 10, FALSE}, {L"first", 9, TRUE}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message()
                 << CString(k.pcszSubject).GetString() << (k.bSelected ? " selected" : ""));
    // Each case sets the first event's selection explicitly, since the view keeps it from one case
    // to the next. The first three cases deselect it and the last selects it.
    view()->SelectEvent(ptrFirst, k.bSelected);
    Refresh();
    CXTPCalendarMonthViewEvent* pBox = Box(k.pcszSubject, k.nDay);
    ASSERT_NE(pBox, nullptr);
    ASSERT_EQ(pBox->IsSelected(), k.bSelected);
    const CRect rcDay = Day(k.nDay)->GetDayRect();
    // Rows are stacked from the bottom of the day's header: place 0 begins right there, place 1
    // one row height further down.
    const int nTop = Day(k.nDay)->GetThemeLayout().m_rcDayHeader.bottom + h * pBox->GetEventPlace();
    const CRect rcRow(rcDay.left, nTop, rcDay.right, nTop + h);
    EXPECT_EQ(pBox->GetEventRowRect(), rcRow);
    // The row spans the whole day, while the box stands in by 6 pixels on the left and 7 on the
    // right. That gap is what tells a closed end from an open one in the bar tests.
    const CRect rcBox(rcRow.left + 6, rcRow.top, rcRow.right - 7, rcRow.bottom);
    EXPECT_EQ(pBox->GetEventRect(), rcBox);
    EXPECT_EQ(pBox->GetSubjectEditorRect(),
              CRect(rcBox.left, rcBox.top + 1, rcBox.right, rcBox.bottom - 1));
    // Selection narrows the text by 3 pixels on each side. The text starts 5 pixels into the box
    // and ends 4 before its right edge; when selected these are 8 and 7.
    const int d = k.bSelected ? 5 : 2;
    EXPECT_EQ(pBox->GetTextRect(),
              CRect(rcBox.left + d + 3, rcBox.top + 3, rcBox.right - 2 - d, rcBox.bottom - 3));
    EXPECT_TRUE(pBox->GetStartTimeRect().IsRectNull());
    EXPECT_TRUE(pBox->GetEndTimeRect().IsRectNull());
  }
  // The two events must not share a row. Which of them comes first is left open.
  EXPECT_NE(Box(L"first", 9)->GetEventPlace(), Box(L"second", 9)->GetEventPlace());
}

TEST_F(Office2007MonthEvents, BarPiecesAreOpenWhereTheEventGoesOnWithArrowsAtTheViewsEdges) {
  StoreLongBar();
  Store(Day2026(3, 29, 10), Day2026(4, 2, 12), L"tail");
  // This event covers view days 9 to 17 and so breaks at the week's end: one piece runs from day 9
  // to 13, the next from 14 to 17. Only the outer end of each piece is a real end.
  Store(Day2026(3, 4, 10), Day2026(3, 12, 15), L"mid");
  struct Case {
    BOOL bCompressed;
    LPCWSTR pcszSubject;
    int nDay;
    BOOL bOpenLeft, bOpenRight, bArrowLeft, bArrowRight;
  } cases[] = {
      {FALSE, L"long", 0, TRUE, TRUE, TRUE, FALSE},
      {FALSE, L"long", 7, TRUE, TRUE, FALSE, FALSE},
      {FALSE, L"long", 21, TRUE, TRUE, FALSE, FALSE},
      {FALSE, L"long", 28, TRUE, TRUE, FALSE, TRUE},  // the first day of the last row
      {FALSE, L"mid", 9, FALSE, TRUE, FALSE, FALSE},
      {FALSE, L"mid", 14, TRUE, FALSE, FALSE, FALSE},
      {FALSE, L"tail", 34, FALSE, TRUE, FALSE, FALSE},
      // Compressed weekends: the right arrow goes to the view's last day.
      {TRUE, L"long", 0, TRUE, TRUE, TRUE, FALSE},
      {TRUE, L"long", 28, TRUE, TRUE, FALSE, FALSE},
      {TRUE, L"tail", 34, FALSE, TRUE, FALSE, TRUE},
  };
  const COLORREF clrBorder = MultiDayPart()->m_fcsetNormal.clrBorder.GetColor();
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << CString(k.pcszSubject).GetString() << " day " << k.nDay
                                    << (k.bCompressed ? " compressed" : ""));
    // The option changes the grid, so the boxes are laid out again before one is looked up.
    options()->bMonthView_CompressWeekendDays = k.bCompressed;
    Refresh();
    ASSERT_EQ(c().MonthView_IsCompressWeekendDays(), k.bCompressed);
    CXTPCalendarMonthViewEvent* pBox = Box(k.pcszSubject, k.nDay);
    ASSERT_NE(pBox, nullptr);
    // Guards the table: a day whose box is flagged as a slave does not stand for a piece and must
    // not be listed.
    ASSERT_FALSE(pBox->GetMultiDayFlags() & xtpCalendarMultiDaySlave);
    Picture pic(kWidth, kHeight);
    DrawBar(pic, pBox);
    const CRect rcRow = pBox->GetEventRowRect();
    const int y = rcRow.CenterPoint().y;
    // An open end is square to the row's edge, with its outer border.
    EXPECT_EQ(pic.dib.Pixel(rcRow.left, y) == clrBorder, k.bOpenLeft != FALSE);
    // A CRect's right edge is exclusive, so the last column of the row is right - 1. At a closed
    // end the bar stays inside its box, 6 or 7 pixels away, and this column is not in the border
    // colour.
    EXPECT_EQ(pic.dib.Pixel(rcRow.right - 1, y) == clrBorder, k.bOpenRight != FALSE);
    const CRect rcLeftEnd(rcRow.left, rcRow.top, rcRow.left + 20, rcRow.bottom);
    const CRect rcRightEnd(rcRow.right - 20, rcRow.top, rcRow.right, rcRow.bottom);
    // The arrows are recognised by the glyph colour alone, in 20 pixels at each end of the row.
    const auto left = Columns(pic, rcLeftEnd, kGlyphColor);
    const auto right = Columns(pic, rcRightEnd, kGlyphColor);
    EXPECT_EQ(left.first >= 0, k.bArrowLeft != FALSE);
    EXPECT_EQ(right.first >= 0, k.bArrowRight != FALSE);
    // The subject keeps clear of an arrow.
    if (k.bArrowLeft) {
      // Here left.second is the arrow's last column, so the text must begin strictly after it.
      EXPECT_GT(pBox->GetTextRect().left, left.second);
    }
    if (k.bArrowRight) {
      EXPECT_LT(pBox->GetTextRect().right, right.first);
    }
  }
}

TEST_F(Office2007MonthEvents, ABarsSubjectIsCentredBetweenItsEnds) {
  StoreLongBar();
  MultiDayPart()->m_fcsetNormal.fcsetSubject.m_clrColor.SetCustomValue(kRed);
  // The piece of day 7 fills a whole week and has no arrow, so its two ends are alike and the text
  // rectangle is wide. Only then does a large gap before the text show that it is centred.
  CXTPCalendarMonthViewEvent* pBox = Box(L"long", 7);
  ASSERT_NE(pBox, nullptr);
  Picture pic(kWidth, kHeight);
  DrawBar(pic, pBox);
  const CRect rcRow = pBox->GetEventRowRect();
  const auto text = ColumnsWhere(pic, rcRow, Reddish);
  ASSERT_GE(text.first, 0);
  // Centred, give or take the margins the centring keeps.
  const CRect rcText = pBox->GetTextRect();
  EXPECT_NEAR((text.first + text.second) / 2, rcText.CenterPoint().x, 8);
  EXPECT_GT(text.first - rcText.left, 100) << "not left-aligned";
  // The editor stands over the whole text between the ends.
  const CRect rcEditor = pBox->GetSubjectEditorRect();
  // Sideways the editor is tied to the text rectangle, 3 pixels in at each end, but vertically to
  // the box, 2 pixels in.
  EXPECT_EQ(rcEditor.left, pBox->GetTextRect().left + 3);
  EXPECT_EQ(rcEditor.right, pBox->GetTextRect().right - 3);
  EXPECT_EQ(rcEditor.top, pBox->GetEventRect().top + 2);
  EXPECT_EQ(rcEditor.bottom, pBox->GetEventRect().bottom - 2);
}

TEST_F(Office2007MonthEvents, ABarShowsItsTimesAtItsRealEndsAsTextsOrClocks) {
  Store(Day2026(3, 4, 10), Day2026(3, 12, 15), L"mid");
  StoreLongBar();
  struct Case {
    LPCWSTR pcszSubject;
    int nDay;
    BOOL bStart, bEnd;
  } cases[] = {{L"mid", 9, TRUE, FALSE}, {L"mid", 14, FALSE, TRUE}, {L"long", 7, FALSE, FALSE}};
  // Each piece drawn with the times switched off, then on.
  auto draw = [&](Picture& pic, const Case& k, int nOptions) {
    // Options take effect with the next layout, so the box is looked up after the refresh. It is
    // returned even when null, and the caller asserts on it.
    options()->nAdditionalOptions = nOptions;
    Refresh();
    CXTPCalendarMonthViewEvent* pBox = Box(k.pcszSubject, k.nDay);
    if (pBox) DrawBar(pic, pBox);
    return pBox;
  };
  for (BOOL bClocks : {FALSE, TRUE}) {
    options()->bMonthView_ShowTimeAsClocks = bClocks;
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << CString(k.pcszSubject).GetString() << " day " << k.nDay
                                      << (bClocks ? " clocks" : " texts"));
      // Two pictures of the same piece are compared so that border, background and whatever else
      // stays the same drops out. What differs comes from switching the times on.
      Picture off(kWidth, kHeight), on(kWidth, kHeight);
      ASSERT_NE(draw(off, k, 0), nullptr);
      CXTPCalendarMonthViewEvent* pBox = draw(on, k, kBothTimes);
      ASSERT_NE(pBox, nullptr);
      const CRect rcBox = pBox->GetEventRect(), rcRow = pBox->GetEventRowRect();
      const CRect rcStart = pBox->GetStartTimeRect(), rcEnd = pBox->GetEndTimeRect();
      EXPECT_EQ(!rcStart.IsRectEmpty(), k.bStart != FALSE);
      EXPECT_EQ(!rcEnd.IsRectEmpty(), k.bEnd != FALSE);
      // The columns where the two pictures differ.
      auto changed = [&](const CRect& rc) {
        // Works like ColumnsWhere(), but a column counts when the two pictures disagree in it.
        int nLeft = -1, nRight = -1;
        for (int x = rc.left; x < rc.right; ++x)
          for (int y = rc.top; y < rc.bottom; ++y)
            if (on.dib.Pixel(x, y) != off.dib.Pixel(x, y)) {
              if (nLeft < 0) nLeft = x;
              nRight = x;
            }
        return std::make_pair(nLeft, nRight);
      };
      if (!k.bStart && !k.bEnd) {
        // This piece continues on both sides and so has no real end: both pictures must be the
        // same in the whole row.
        EXPECT_EQ(changed(rcRow).first, -1) << "nothing changes";
        continue;
      }
      const CRect rcTime = k.bStart ? rcStart : rcEnd;
      const CString strTime = k.bStart ? pBox->GetItemTextStartTime() : pBox->GetItemTextEndTime();
      const int w = TimeWidth(MultiDayPart(), strTime);
      // The last check of the loop tells a text from a clock by its width, so the text has to be
      // clearly wider than a face.
      ASSERT_GT(w, 20);
      // The rectangle is 2 pixels wider than the text. It is measured from the text even when a
      // clock is drawn in it, so switching to clocks does not move the subject.
      EXPECT_EQ(rcTime.Width(), w + 2);
      if (k.bStart) {
        EXPECT_EQ(rcStart.left, rcBox.left + 6);
        EXPECT_EQ(pBox->GetTextRect().left, rcStart.right);
      } else {
        EXPECT_EQ(rcEnd.right, rcBox.right - 6);
        EXPECT_EQ(pBox->GetTextRect().right, rcEnd.left);
      }
      // The search reaches one column beyond the rectangle on both sides, so that drawing which
      // spills over its edge is noticed.
      const auto drawn = changed(CRect(rcTime.left - 1, rcRow.top, rcTime.right + 1, rcRow.bottom));
      ASSERT_GE(drawn.first, rcTime.left);
      EXPECT_LE(drawn.second, rcTime.right);
      // A clock face is 15 pixels wide, the text is wider.
      EXPECT_EQ(drawn.second - drawn.first < 16, bClocks != FALSE);
    }
  }
}

TEST_F(Office2007MonthEvents, ABarWhoseSubjectIsEditedInPlaceIsNotDrawn) {
  Store(Day2026(3, 4, 10), Day2026(3, 6, 15), L"mid");
  ::ShowWindow(f.m_parent.GetSafeHwnd(), SW_SHOWNA);  // the editor is seen
  CXTPCalendarMonthViewEvent* pBox = Box(L"mid", 9);
  ASSERT_NE(pBox, nullptr);
  const CRect rcRow = pBox->GetEventRowRect();
  // The round without an editor comes first and shows that the bar is drawn at all. Otherwise an
  // empty row in the second round would prove nothing.
  for (BOOL bEditing : {FALSE, TRUE}) {
    SCOPED_TRACE(bEditing ? "editing" : "not editing");
    if (bEditing) {
      CWnd* pEditor = view()->StartEditSubject(pBox);
      ASSERT_NE(pEditor, nullptr);
      // The check matters because IsWindowVisible() is false while a parent window is hidden,
      // which is why the parent was shown above.
      ASSERT_TRUE(::IsWindowVisible(pEditor->GetSafeHwnd()));
    }
    Picture pic(kWidth, kHeight);
    DrawBar(pic, pBox);
    // The picture starts white, so the count equals the row's area only when not a single pixel
    // was drawn.
    EXPECT_EQ(pic.dib.CountColor(rcRow, kWhite) == rcRow.Width() * rcRow.Height(),
              bEditing != FALSE);
  }
  view()->EndEditSubject(2, FALSE);
  ::ShowWindow(f.m_parent.GetSafeHwnd(), SW_HIDE);
}

TEST_F(Office2007MonthEvents, ASelectedBarShowsGrippersOnlyAtItsRealEnds) {
  CXTPCalendarEventPtr ptrEvent = Store(Day2026(3, 4, 10), Day2026(3, 12, 15), L"mid");
  // Colours of their own make the grippers countable, apart from the bar's border and background.
  MultiDayPart()->m_clrGripperBorder.SetCustomValue(kGripperBorder);
  MultiDayPart()->m_clrGripperBackground.SetCustomValue(kGripperFill);
  struct Case {
    int nDay;
    BOOL bSelected, bLeft, bRight;
  } cases[] = {{9, TRUE, TRUE, FALSE},
               {14, TRUE, FALSE, TRUE},
               {9, FALSE, FALSE, FALSE},
               {14, FALSE, FALSE, FALSE}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "day " << k.nDay << (k.bSelected ? " selected" : ""));
    view()->SelectEvent(ptrEvent, k.bSelected);
    Refresh();
    CXTPCalendarMonthViewEvent* pBox = Box(L"mid", k.nDay);
    ASSERT_NE(pBox, nullptr);
    Picture pic(kWidth, kHeight);
    DrawBar(pic, pBox);
    const CRect rcRow = pBox->GetEventRowRect();
    const CRect rcLeftEnd(rcRow.left, rcRow.top, rcRow.left + 16, rcRow.bottom);
    const CRect rcRightEnd(rcRow.right - 16, rcRow.top, rcRow.right, rcRow.bottom);
    // A 5 x 5 frame around a 3 x 3 fill.
    EXPECT_EQ(pic.dib.CountColor(rcLeftEnd, kGripperFill), k.bLeft ? 9 : 0);
    // The frame's count follows from the two squares: 5 * 5 - 3 * 3 = 16. Exact counts also catch
    // a gripper that is cut off or drawn twice.
    EXPECT_EQ(pic.dib.CountColor(rcLeftEnd, kGripperBorder), k.bLeft ? 16 : 0);
    EXPECT_EQ(pic.dib.CountColor(rcRightEnd, kGripperFill), k.bRight ? 9 : 0);
    EXPECT_EQ(pic.dib.CountColor(rcRightEnd, kGripperBorder), k.bRight ? 16 : 0);
    if (k.bLeft) {
      // Ties the gripper to the box: its frame reaches one column outside the box's left edge and
      // two rows above the middle of the row, as fits a height of 5.
      EXPECT_EQ(pic.dib.Pixel(pBox->GetEventRect().left - 1, rcRow.CenterPoint().y - 2),
                kGripperBorder);
    }
  }
}

TEST_F(Office2007MonthEvents, TheFlatStylesBusyStripMovesWhatFollowsIt) {
  CXTPCalendarEventPtr ptrLong = Store(Day2026(2, 20, 9), Day2026(4, 3, 17), L"long");
  CXTPCalendarEventPtr ptrMid = Store(Day2026(3, 4, 10), Day2026(3, 12, 15), L"mid");
  m_pTestTheme->SetFlatStyle(TRUE);
  MultiDayPart()->m_clrGripperBackground.SetCustomValue(kGripperFill);
  // Grippers appear only on a selected bar, so the second event is selected before its gripper is
  // measured.
  view()->SelectEvent(ptrMid);
  const COLORREF clrBorder = MultiDayPart()->m_fcsetNormal.clrBorder.GetColor();
  struct Case {
    int nBusyStatus;
    BOOL bStrip;
  } cases[] = {{3, TRUE}, {2, FALSE}};  // busy has no brush in this theme
  // Index 0 holds the positions with the strip, index 1 those without it. Their difference at the
  // end is the room the strip takes.
  int nArrow[2] = {}, nGripper[2] = {};
  for (int i = 0; i < 2; ++i) {
    const Case& k = cases[i];
    SCOPED_TRACE(testing::Message() << "busy status " << k.nBusyStatus);
    ptrLong->SetBusyStatus(k.nBusyStatus);
    ptrMid->SetBusyStatus(k.nBusyStatus);
    Change(ptrLong);
    Change(ptrMid);
    CXTPCalendarMonthViewEvent* pOpen = Box(L"long", 0);
    CXTPCalendarMonthViewEvent* pFirst = Box(L"mid", 9);
    ASSERT_NE(pOpen, nullptr);
    ASSERT_NE(pFirst, nullptr);
    Picture pic(kWidth, kHeight);
    DrawBar(pic, pOpen);
    DrawBar(pic, pFirst);
    for (CXTPCalendarMonthViewEvent* pBox : {pOpen, pFirst}) {
      const CRect rcRow = pBox->GetEventRowRect();
      EXPECT_EQ(pic.dib.CountColor(CRect(rcRow.left, rcRow.top, rcRow.left + 5, rcRow.bottom),
                                   kPurple) > 0,
                k.bStrip != FALSE);
      EXPECT_EQ(pic.dib.CountColor(rcRow, kPurple) > 0, k.bStrip != FALSE) << "only at the left";
    }
    // The open right end is squared over the strip as well.
    const CRect rcOpen = pOpen->GetEventRowRect();
    EXPECT_EQ(pic.dib.Pixel(rcOpen.right - 1, rcOpen.CenterPoint().y), clrBorder);
    // The search is 30 pixels wide so that the glyph is found at its usual place and also 6 pixels
    // further right.
    nArrow[i] =
        Columns(pic, CRect(rcOpen.left, rcOpen.top, rcOpen.left + 30, rcOpen.bottom), kGlyphColor)
            .first;
    const CRect rcFirst = pFirst->GetEventRowRect();
    nGripper[i] = Columns(pic, CRect(rcFirst.left, rcFirst.top, rcFirst.left + 30, rcFirst.bottom),
                          kGripperFill)
                      .first;
    // A glyph that was not found is reported as -1, and that must not enter the subtraction below.
    ASSERT_GE(nArrow[i], 0);
    ASSERT_GE(nGripper[i], 0);
  }
  EXPECT_EQ(nArrow[0] - nArrow[1], 6) << "the left arrow";
  EXPECT_EQ(nGripper[0] - nGripper[1], 6) << "the start's gripper";
}

TEST_F(Office2007MonthEvents, ALinesTextMovesPastTheFlatStylesBusyStrip) {
  CXTPCalendarEventPtr ptrEvent = Store(Day2026(3, 4, 10), Day2026(3, 4, 11, 30), L"line");
  struct Case {
    BOOL bFlat;
    int nBusyStatus;
    int nOptions;
    int nShift;
  } cases[] = {
      {TRUE, 3, 0, 6},          {TRUE, 3, kBothTimes, 6}, {TRUE, 2, 0, 0},
      {TRUE, 2, kBothTimes, 0}, {FALSE, 3, 0, 0},         {FALSE, 3, kBothTimes, 0},
  };
  // Sized so that an option value can be used directly as the index.
  int nBase[kBothTimes + 1] = {};  // by options: the editor's left without a strip
  for (int pass = 0; pass < 2; ++pass) {
    for (const Case& k : cases) {
      // The first pass takes only the cases without a shift and records where the editor starts;
      // the second takes the others and compares. This way the table's order does not matter. Two
      // cases write the base for each option value, and the later one, in the rounded style,
      // remains.
      if ((pass == 0) != (k.nShift == 0)) continue;
      SCOPED_TRACE(testing::Message() << (k.bFlat ? "flat" : "rounded") << " busy " << k.nBusyStatus
                                      << " options " << k.nOptions);
      m_pTestTheme->SetFlatStyle(k.bFlat);
      ptrEvent->SetBusyStatus(k.nBusyStatus);
      options()->nAdditionalOptions = k.nOptions;
      Change(ptrEvent);
      CXTPCalendarMonthViewEvent* pBox = Box(L"line", 9);
      ASSERT_NE(pBox, nullptr);
      Picture pic(kWidth, kHeight);
      DrawLine(pic, pBox);
      const CRect rcBox = pBox->GetEventRect();
      EXPECT_EQ(pic.dib.CountColor(CRect(rcBox.left, rcBox.top, rcBox.left + 5, rcBox.bottom),
                                   kPurple) > 0,
                k.nShift != 0);
      const int nLeft = pBox->GetSubjectEditorRect().left;
      if (pass == 0) {
        nBase[k.nOptions] = nLeft;
      } else {
        // The base is taken with the same options, so the room for the time cancels out and only
        // the strip's 6 pixels remain.
        EXPECT_EQ(nLeft - nBase[k.nOptions], k.nShift);
      }
      EXPECT_EQ(pBox->GetStartTimeRect().IsRectEmpty(), k.nOptions == 0);
    }
  }
  EXPECT_GT(nBase[kBothTimes], nBase[0]) << "the time takes room";
}

TEST_F(Office2007MonthEvents, ALineShowsTimesThatFitInHalfOfIt) {
  Store(Day2026(3, 4, 10), Day2026(3, 4, 11, 30), L"line");
  CXTPCalendarMonthViewEvent* pBox = Box(L"line", 9);
  ASSERT_NE(pBox, nullptr);
  SingleDayPart()->m_fcsetNormal.fcsetStartEnd.m_clrColor.SetCustomValue(kRed);
  const int s = TimeWidth(SingleDayPart(), pBox->GetItemTextStartTime());
  const int e = TimeWidth(SingleDayPart(), pBox->GetItemTextEndTime());
  ASSERT_GT(s, 0);
  ASSERT_GT(e, 0);
  struct Case {
    const char* what;
    int nOptions;
    BOOL bShowEnd, bClocks;
    // A time is shown when its text and 6 pixels of padding take less than half of the line. With
    // s = 40 that is 46: a width of 2 * 47 = 94 has a half of 47 and shows the start, a width of
    // 92 has a half of 46 and does not.
    int nWidth;
    BOOL bStart, bEnd;
  } cases[] = {
      {"switched off", 0, TRUE, FALSE, 400, FALSE, FALSE},
      {"start only", kStartTime, TRUE, FALSE, 400, TRUE, FALSE},
      {"both", kBothTimes, TRUE, FALSE, 400, TRUE, TRUE},
      {"end date not shown", kBothTimes, FALSE, FALSE, 400, TRUE, FALSE},
      {"room for the start only", kBothTimes, TRUE, FALSE, 2 * (s + 7), TRUE, FALSE},
      {"no room", kStartTime, TRUE, FALSE, 2 * (s + 6), FALSE, FALSE},
      {"end alone", kEndTime, TRUE, FALSE, 400, FALSE, TRUE},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    options()->nAdditionalOptions = k.nOptions;
    options()->bMonthView_ShowEndDate = k.bShowEnd;
    options()->bMonthView_ShowTimeAsClocks = k.bClocks;
    // Marks the rectangles, so that a case without times can show that the call did not touch
    // them.
    pBox->m_rcStartTime = pBox->m_rcEndTime = kNone;
    const CRect rcText(0, 12, 300, 28);
    // The text's top and bottom differ from the line's 10 and 30. A call that copied the whole
    // line rectangle would show up; only the left side may move.
    pBox->m_rcText = rcText;
    const CRect rc(10, 10, 10 + k.nWidth, 30);
    Picture pic(500, 40);
    const CSize sz = SingleDayPart()->DrawLineTimes(&pic.dc, rc, pBox);
    if (!k.bStart && !k.bEnd) {
      EXPECT_EQ(sz, CSize(0, 0));
      EXPECT_EQ(pBox->GetStartTimeRect(), kNone);
      EXPECT_EQ(pBox->GetTextRect(), rcText);
      EXPECT_EQ(ColumnsWhere(pic, CRect(0, 0, 500, 40), Reddish).first, -1);
      continue;
    }
    // The start begins 4 pixels into the line and is s + 6 wide; without a start a strip of 5
    // pixels stands in for it. With s = 40 and e = 50 the start is 14 to 60, the end 60 to 116,
    // the subject begins at 116 and the returned width is 102. Without an end its rectangle equals
    // the start's.
    const CRect rcStart = k.bStart ? CRect(14, 10, 14 + s + 6, 30) : CRect(10, 10, 15, 30);
    const CRect rcEnd = k.bEnd ? CRect(rcStart.right, 10, rcStart.right + e + 6, 30) : rcStart;
    EXPECT_EQ(pBox->GetStartTimeRect(), rcStart);
    EXPECT_EQ(pBox->GetEndTimeRect(), rcEnd);
    EXPECT_EQ(pBox->GetTextRect(), CRect(rcEnd.right, 12, 300, 28));
    EXPECT_EQ(sz.cx, rcEnd.right - rcStart.left);
    EXPECT_GT(sz.cy, 0);
    EXPECT_EQ(pic.dib.CountColor(rcStart, kRed) > 0, k.bStart != FALSE);
    if (k.bEnd) {
      EXPECT_GT(pic.dib.CountColor(CRect(rcStart.right, 10, rcEnd.right, 30), kRed), 0);
    }
    // The looser colour test is used here because the smoothed edge of the last letter must also
    // stay inside the rectangle.
    EXPECT_LT(ColumnsWhere(pic, CRect(0, 0, 500, 40), Reddish).second, rcEnd.right)
        << "nothing after";
  }
}

TEST_F(Office2007MonthEvents, ClocksStandInForALinesTimes) {
  Store(Day2026(3, 4, 10), Day2026(3, 4, 11, 30), L"line");
  CXTPCalendarMonthViewEvent* pBox = Box(L"line", 9);
  ASSERT_NE(pBox, nullptr);
  options()->bMonthView_ShowTimeAsClocks = TRUE;
  const int e = TimeWidth(SingleDayPart(), pBox->GetItemTextEndTime());
  struct Case {
    // Each clock takes 20 pixels, 15 for the face and 5 for the gap. From a line at 10 one clock
    // puts the subject at 30, and two put it at 50. A start clock leaves an empty rectangle just
    // behind itself; with no start the strip of 5 pixels from the text layout stays.
    int nOptions;
    CRect rcStart, rcEnd;
    int nTextLeft;
    int nDrawnRight;  // the clocks' right edge
  } cases[] = {
      // The start clock, then the end clock; the subject 5 pixels on.
      {kBothTimes, CRect(30, 10, 30, 30), CRect(30, 10, 50, 30), 50, 46},
      {kStartTime, CRect(30, 10, 30, 30), CRect(30, 10, 30, 30), 30, 26},
      {kEndTime, CRect(10, 10, 15, 30), CRect(10, 10, 30, 30), 30, 26},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "options " << k.nOptions);
    options()->nAdditionalOptions = k.nOptions;
    Picture pic(500, 40);
    const CSize sz = SingleDayPart()->DrawLineTimes(&pic.dc, CRect(10, 10, 410, 30), pBox);
    EXPECT_EQ(pBox->GetStartTimeRect(), k.rcStart);
    EXPECT_EQ(pBox->GetEndTimeRect(), k.rcEnd);
    EXPECT_EQ(pBox->GetTextRect().left, k.nTextLeft);
    // The width runs from the start rectangle's left to the end rectangle's right, and not over
    // everything drawn. With both clocks it is 50 - 30 = 20, with the start clock alone 30 - 30 =
    // 0.
    EXPECT_EQ(sz.cx, std::max(0L, k.rcEnd.right - k.rcStart.left));
    // Clock faces of 15 pixels from the line's left, nothing beyond them.
    const CRect rcAfter(k.nDrawnRight, 0, 500, 40);
    EXPECT_EQ(pic.dib.CountColor(rcAfter, kWhite), rcAfter.Width() * rcAfter.Height());
    const CRect rcClocks(10, 10, k.nDrawnRight, 30);
    EXPECT_LT(pic.dib.CountColor(rcClocks, kWhite), rcClocks.Width() * rcClocks.Height());
    // The strip left of the line is 10 * 40 = 400 pixels, and all of them must still be white.
    EXPECT_EQ(pic.dib.CountColor(CRect(0, 0, 10, 40), kWhite), 400) << "nothing before";
  }
  EXPECT_GT(e, 0);
}

TEST_F(Office2007MonthEvents, AnAllDayLineShowsNoTimes) {
  Store(Day2026(3, 4), Day2026(3, 5), L"all day", TRUE);
  Store(Day2026(3, 4, 10), Day2026(3, 4, 11), L"timed");
  options()->nAdditionalOptions = kBothTimes;
  Refresh();
  for (LPCWSTR pcszSubject : {L"all day", L"timed"}) {
    SCOPED_TRACE(CString(pcszSubject).GetString());
    CXTPCalendarMonthViewEvent* pBox = Box(pcszSubject, 9);
    ASSERT_NE(pBox, nullptr);
    // Taken before drawing, because DrawLine() moves the text rectangle of a timed event. The
    // all-day case compares the editor with the rectangle as laid out.
    const CRect rcText = pBox->GetTextRect();
    Picture pic(kWidth, kHeight);
    DrawLine(pic, pBox);
    const BOOL bAllDay = pBox->GetEvent()->IsAllDayEvent();
    EXPECT_EQ(pBox->GetStartTimeRect().IsRectEmpty(), bAllDay);
    // The subject starts where the row's text does, or after the times.
    if (bAllDay) {
      EXPECT_EQ(pBox->GetSubjectEditorRect(), rcText);
    } else {
      // Both times are on, so the subject follows the end time directly, with no gap between the
      // rectangles.
      EXPECT_EQ(pBox->GetSubjectEditorRect().left, pBox->GetEndTimeRect().right);
    }
  }
}

TEST_F(Office2007MonthEvents, ALineDrawsItsSubjectThenItsLocation) {
  options()->nAdditionalOptions = 0;
  EventSet& set = SingleDayPart()->m_fcsetNormal;
  set.fcsetSubject.m_clrColor.SetCustomValue(kRed);
  set.fcsetLocation.m_clrColor.SetCustomValue(kBlue);
  struct Case {
    // The location is drawn only when there is one and the subject leaves room for it. The long
    // subject in the last case uses up the line, so its location is dropped.
    LPCWSTR pcszSubject, pcszLocation;
    BOOL bLocation;
  } cases[] = {
      {L"Call", L"Room", TRUE},
      {L"", L"Room", TRUE},  // the ";" still comes first
      {L"Call", L"", FALSE},
      {L"Quarterly planning review with the whole department", L"Room", FALSE},
  };
  // Every case has a day of its own: 9 March plus i is view day 14 plus i. Events of earlier cases
  // stay stored but cannot be taken for the current one.
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const Case& k = cases[i];
    SCOPED_TRACE(testing::Message() << "case " << i);
    CXTPCalendarEventPtr ptrEvent =
        Store(Day2026(3, 9 + i, 10), Day2026(3, 9 + i, 11), k.pcszSubject);
    ptrEvent->SetLocation(k.pcszLocation);
    Change(ptrEvent);
    CXTPCalendarMonthViewEvent* pBox = Box(k.pcszSubject, 14 + i);
    ASSERT_NE(pBox, nullptr);
    Picture pic(kWidth, kHeight);
    DrawLine(pic, pBox);
    const CRect rcBox = pBox->GetEventRect();
    const auto subject = ColumnsWhere(pic, rcBox, Reddish);
    const auto location = ColumnsWhere(pic, rcBox, Bluish);
    // Holds for the empty subject as well, because the semicolon is drawn in the subject's colour.
    ASSERT_GE(subject.first, 0);
    EXPECT_EQ(location.first >= 0, k.bLocation != FALSE);
    if (k.bLocation) {
      EXPECT_LT(subject.second, location.first);
    }
    if (!*k.pcszSubject) {
      EXPECT_LT(subject.second - subject.first, 5) << "the semicolon alone";
    }
    // Left-aligned from the subject editor's left, which is the text's.
    EXPECT_EQ(pBox->GetSubjectEditorRect(), pBox->GetTextRect());
    EXPECT_LE(subject.first - pBox->GetTextRect().left, 3);
    // A missing location gives -1, so the larger of the two ends is the subject's in that case.
    EXPECT_LT(std::max(subject.second, location.second), pBox->GetTextRect().right);
  }
}

TEST_F(Office2007MonthEvents, AnIconShowsOnceItsSwitchIsOn) {
  options()->nAdditionalOptions = 0;
  CXTPCalendarEventPtr ptrEvent = Store(Day2026(3, 4, 10), Day2026(3, 4, 11), L"remind");
  ptrEvent->SetReminder(TRUE);
  Change(ptrEvent);
  SingleDayPart()->m_fcsetNormal.fcsetSubject.m_clrColor.SetCustomValue(kRed);
  // The event has its reminder in both rounds. Only the switch differs, and it stays on once set,
  // so the standard round has to come first.
  for (BOOL bShow : {FALSE, TRUE}) {
    SCOPED_TRACE(bShow ? "switched on" : "standard");
    if (bShow) SingleDayPart()->GetEventIconsToDraw()->m_ShowReminder.SetCustomValue(TRUE);
    CXTPCalendarMonthViewEvent* pBox = Box(L"remind", 9);
    ASSERT_NE(pBox, nullptr);
    Picture pic(kWidth, kHeight);
    DrawLine(pic, pBox);
    const CRect rcBox = pBox->GetEventRect();
    const auto glyph = Columns(pic, rcBox, kGlyphColor);
    EXPECT_EQ(glyph.first >= 0, bShow != FALSE);
    if (!bShow) continue;
    EXPECT_LE(glyph.second, pBox->GetTextRect().right);
    // The icon is placed at the right, so the subject must end before the glyph's first column.
    EXPECT_LT(ColumnsWhere(pic, rcBox, Reddish).second, glyph.first)
        << "the subject before the icon";
  }
}

TEST_F(Office2007MonthEvents, ALineOfACategoryIsFramedInItsLightColour) {
  options()->nAdditionalOptions = 0;
  m_pTestTheme->SetFlatStyle(TRUE);
  // The category gets its colour before an event refers to it, and the event is then changed to
  // bring the category into the view.
  data()->GetCategories()->Find(3)->SetColor(RGB(40, 120, 200));
  CXTPCalendarEventPtr ptrEvent = Store(Day2026(3, 4, 10), Day2026(3, 4, 11), L"sorted");
  ptrEvent->GetCategories()->Add(3);
  Change(ptrEvent);
  // A line without a category serves as a control: it is never selected and must keep the part's
  // normal border in both rounds.
  Store(Day2026(3, 5, 10), Day2026(3, 5, 11), L"plain");
  for (BOOL bSelected : {FALSE, TRUE}) {
    view()->SelectEvent(ptrEvent, bSelected);
    Refresh();
    SCOPED_TRACE(bSelected ? "selected" : "not selected");
    CXTPCalendarMonthViewEvent* pBox = Box(L"sorted", 9);
    CXTPCalendarMonthViewEvent* pPlain = Box(L"plain", 10);
    ASSERT_NE(pBox, nullptr);
    ASSERT_NE(pPlain, nullptr);
    COLORREF clrBorder = 0, clrBorderNotSel = 0;
    CXTPPaintManagerColorGradient grc;
    SingleDayPart()->GetEventColors(nullptr, pBox, clrBorder, clrBorderNotSel, grc);
    // Selection wins over the category. Only an unselected line takes the light end of the
    // gradient that GetEventColors() returns, and this is compared both with the returned border
    // and with the drawn pixel.
    const COLORREF clrExpected = bSelected ? SingleDayPart()->m_fcsetSelected.clrBorder.GetColor()
                                           : grc.clrLight_.GetColor();
    EXPECT_EQ(clrBorder, clrExpected);
    Picture pic(kWidth, kHeight);
    DrawLine(pic, pBox);
    DrawLine(pic, pPlain);
    const CRect rcBox = pBox->GetEventRect();
    EXPECT_EQ(pic.dib.Pixel(rcBox.left, rcBox.CenterPoint().y), clrExpected);
    const CRect rcPlain = pPlain->GetEventRect();
    EXPECT_EQ(pic.dib.Pixel(rcPlain.left, rcPlain.CenterPoint().y),
              SingleDayPart()->m_fcsetNormal.clrBorder.GetColor());
  }
}

TEST_F(Office2007MonthEvents, AMarkupSubjectTakesThePlaceOfTimesAndTexts) {
  options()->nAdditionalOptions = kBothTimes;
  auto* pContext = new CXTPMarkupContext();
  c().SetMarkupContext(pContext);
  pContext->Release();  // the window's reference is left
  // Times are blue and subjects red, so the colours show which of the two was drawn in a line.
  SingleDayPart()->m_fcsetNormal.fcsetStartEnd.m_clrColor.SetCustomValue(kBlue);
  SingleDayPart()->m_fcsetNormal.fcsetSubject.m_clrColor.SetCustomValue(kRed);
  MultiDayPart()->m_fcsetNormal.fcsetSubject.m_clrColor.SetCustomValue(kRed);
  CXTPCalendarEventPtr ptrLine = Store(Day2026(3, 4, 10), Day2026(3, 4, 11), L"line");
  CXTPCalendarEventPtr ptrBar = Store(Day2026(3, 5, 10), Day2026(3, 6, 11), L"bar");
  // The plain round comes first and shows that times are drawn with these options. Their absence
  // in the second round can then be put down to the markup.
  for (BOOL bMarkup : {FALSE, TRUE}) {
    SCOPED_TRACE(bMarkup ? "markup" : "plain");
    for (CXTPCalendarEventPtr* pEvent : {&ptrLine, &ptrBar}) {
      CXTPCalendarCustomProperties* pProps = (*pEvent)->GetCustomProperties();
      if (bMarkup)
        pProps->SetProperty(
            L"xtpMarkupTemplate",
            COleVariant(L"<TextBlock>M /Calendar/Events/Event/Subject</TextBlock>"));
      else
        pProps->RemoveAll();
      Change(*pEvent);
    }
    CXTPCalendarMonthViewEvent* pLine = Box(L"line", 9);
    CXTPCalendarMonthViewEvent* pBar = Box(L"bar", 10);
    ASSERT_NE(pLine, nullptr);
    ASSERT_NE(pBar, nullptr);
    // Confirms that the template was turned into an element. Without this, a template that failed
    // to load would look like plain drawing.
    ASSERT_EQ(pLine->GetMarkupElement() != nullptr, bMarkup != FALSE);
    // Read before drawing, since only a plain line with times moves this rectangle. After a markup
    // line is drawn it must still be the same.
    const CRect rcLayoutText = pLine->GetTextRect();
    Picture pic(kWidth, kHeight);
    DrawLine(pic, pLine);
    DrawBar(pic, pBar);
    // The markup line draws no times and leaves the text rectangle.
    EXPECT_EQ(pLine->GetStartTimeRect().IsRectEmpty(), bMarkup != FALSE);
    EXPECT_EQ(ColumnsWhere(pic, pLine->GetEventRect(), Bluish).first >= 0, !bMarkup);
    if (bMarkup) {
      EXPECT_EQ(pLine->GetTextRect(), rcLayoutText);
    }
    // Its text in the subject's colour inside the line.
    const CRect rcLine = pLine->GetEventRect();
    const auto text = ColumnsWhere(pic, rcLine, Reddish);
    ASSERT_GE(text.first, 0);
    if (bMarkup) {
      // The text begins within 6 pixels of the line's left edge, so no room was kept for the
      // times.
      EXPECT_LE(text.first - rcLine.left, 3 + 3);
    }
    ASSERT_GE(ColumnsWhere(pic, pBar->GetEventRect(), Reddish).first, 0);
  }
}

TEST_F(Office2007MonthEvents, TheWindowsMonthViewDrawsItsBoxesWithTheseParts) {
  StoreLongBar();
  Store(Day2026(3, 4, 10), Day2026(3, 4, 11), L"line");
  MultiDayPart()->m_fcsetNormal.clrBorder.SetCustomValue(RGB(1, 2, 3));
  SingleDayPart()->m_fcsetNormal.clrBorder.SetCustomValue(RGB(4, 5, 6));
  // Here the whole window is drawn and not a single part, so the two border colours show that the
  // view sends multi-day boxes to one part and single-day boxes to the other.
  Draw();
  CXTPCalendarMonthViewEvent* pPiece = Box(L"long", 7);
  CXTPCalendarMonthViewEvent* pLine = Box(L"line", 9);
  ASSERT_NE(pPiece, nullptr);
  ASSERT_NE(pLine, nullptr);
  const CRect rcRow = pPiece->GetEventRowRect();
  // The piece of day 7 is open on both sides, so its border lies on the row's outermost columns.
  EXPECT_EQ(Pixel(CPoint(rcRow.left, rcRow.CenterPoint().y)), RGB(1, 2, 3)) << "the open end";
  EXPECT_EQ(Pixel(CPoint(rcRow.right - 1, rcRow.CenterPoint().y)), RGB(1, 2, 3));
  const CRect rcLine = pLine->GetEventRect();
  // A line has no open ends. Its border is read at the middle of the box's top edge, away from the
  // corners.
  EXPECT_EQ(Pixel(CPoint(rcLine.CenterPoint().x, rcLine.top)), RGB(4, 5, 6));
}

}  // namespace
