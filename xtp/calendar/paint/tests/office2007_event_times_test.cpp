// The Office 2007 event part's start and end times of a bar: which pieces
// and events show them, the window's switches, the narrowed text
// rectangle and the time colours of the normal and the selected set.
#include <gtest/gtest.h>

#include <windows.h>

#include "Office2007EventsTesting.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/common/XTPGdiObjectDC.h"

using namespace office2007_testing;

namespace {

// Draws a bar's start and end times through the event part and compares the rectangles left in the
// view event with the painted pixels. The fixture gives the normal and the selected set different
// fonts and colours, so a pixel colour or a text width tells which set was used. EventBox supplies
// an event's box, Reset fills its rectangles with known values, and a drawing call then moves them
// or leaves them alone. Because the box keeps its rectangles between calls, a test that draws
// several times with one box calls Reset before each drawing.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr int kMonthTimes =
    xtpCalendarOptMonthViewShowStartTime | xtpCalendarOptMonthViewShowEndTime;
// A marker for "not written". It is empty but unlike any rectangle drawn here, so a comparison
// with it shows whether a drawing call touched the value.
const CRect kNone(-7, -7, -7, -7);
const CRect kBar(10, 10, 390, 30);

class Office2007EventTimes : public Office2007Events {
 protected:
  Office2007EventTimes() {
    LOGFONT lf = {};
    lstrcpyW(lf.lfFaceName, L"Tahoma");
    lf.lfHeight = -13;
    m_pPart->m_fcsetNormal.fcsetStartEnd.m_fntFont.SetStandardLogFont(&lf);
    m_pPart->m_fcsetNormal.fcsetStartEnd.m_clrColor.SetStandardValue(kRed);
    // Only the weight changes between the two sets. Bold text is wider, so a time measured in the
    // wrong set's font fails the width check as well as the colour check.
    lf.lfWeight = FW_BOLD;
    m_pPart->m_fcsetSelected.fcsetStartEnd.m_fntFont.SetStandardLogFont(&lf);
    m_pPart->m_fcsetSelected.fcsetStartEnd.m_clrColor.SetStandardValue(kBlue);
    x.options()->bMonthView_ShowEndDate = TRUE;
  }
  // Returns null when no box is found, which callers assert on before use. The rectangles are
  // already reset on return, so a test's first drawing needs no Reset of its own.
  CXTPCalendarViewEvent* EventBox(const COleDateTime& dtStart, const COleDateTime& dtEnd,
                                  BOOL bAllDay = FALSE) {
    CXTPCalendarEventPtr ptrEvent = data()->NewEvent();
    ptrEvent->SetStartTime(dtStart);
    ptrEvent->SetEndTime(dtEnd);
    ptrEvent->SetAllDayEvent(bAllDay);
    ptrEvent->SetSubject(L"bar");
    CXTPCalendarViewEvent* pBox = Box(ptrEvent);
    if (pBox) Reset(pBox);
    return pBox;
  }
  static void Reset(CXTPCalendarViewEvent* pBox) {
    pBox->m_rcStartTime = pBox->m_rcEndTime = kNone;
    pBox->m_rcText = kBar;
  }
  // Measures with the font the part itself picks for the given selection state, so expected
  // positions follow the installed fonts instead of fixed numbers. The small picture only lends a
  // device context.
  int TextWidth(CXTPCalendarViewEvent* pBox, const CString& strText, BOOL bSelected) {
    Picture pic(10, 10);
    CFont* pFont = nullptr;
    COLORREF clr = 0;
    m_pPart->GetTimeFontColor(pFont, clr, bSelected);
    CXTPFontDC fnt(&pic.dc, pFont);
    return pic.dc.GetTextExtent(strText).cx;
  }
};

// The day span and the piece flags are chosen apart. 9:00 plus one day and six hours ends at 15:00
// the next day, so both ends are real times and the flags alone decide which one shows. The last
// two cases carry the flags of both ends but still show nothing, one for being all-day, the other
// because both ends fall on midnight.
TEST_F(Office2007EventTimes, OnlyPiecesWithARealEndOfATimedEventShowTimes) {
  struct Case {
    const char* what;
    COleDateTime dtStart, dtEnd;
    BOOL bAllDay;
    DWORD dwFlags;
    bool bStart, bEnd;
  } cases[] = {
      {"the first piece", March16(9), March16(9) + COleDateTimeSpan(1, 6, 0, 0), FALSE, 0x2 | 0x10,
       true, false},
      {"the last piece", March16(9), March16(9) + COleDateTimeSpan(1, 6, 0, 0), FALSE, 0x8, false,
       true},
      {"a middle piece", March16(9), March16(9) + COleDateTimeSpan(2, 6, 0, 0), FALSE, 0x4, false,
       false},
      {"an all-day event", March16(0), March16(0) + COleDateTimeSpan(2, 0, 0, 0), TRUE, 0x2 | 0x8,
       false, false},
      {"midnight to midnight", March16(0), March16(0) + COleDateTimeSpan(2, 0, 0, 0), FALSE,
       0x2 | 0x8, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CXTPCalendarViewEvent* pBox = EventBox(c.dtStart, c.dtEnd, c.bAllDay);
    ASSERT_NE(pBox, nullptr);
    Picture pic(400, 40);
    CRect rcText = kNone;
    m_pPart->DrawMultiDayTime(c.dwFlags, pBox, &pic.dc, kBar, FALSE, FALSE, rcText);
    const bool bAny = c.bStart || c.bEnd;
    EXPECT_EQ(pic.dib.CountColor(RECT{0, 0, 400, 40}, kRed, 80) > 0, bAny);
    // The rectangle for the text is written only when a time is drawn; otherwise the caller's
    // value stays as it was.
    EXPECT_EQ(rcText == kNone, !bAny) << "the text rectangle handed back";
    // Both an empty rectangle and the untouched marker count as "no time here", so either outcome
    // passes for a piece without that time.
    EXPECT_EQ(!pBox->GetStartTimeRect().IsRectEmpty() && pBox->GetStartTimeRect() != kNone,
              c.bStart);
    EXPECT_EQ(!pBox->GetEndTimeRect().IsRectEmpty() && pBox->GetEndTimeRect() != kNone, c.bEnd);
    if (c.bStart) {
      EXPECT_EQ(pBox->GetStartTimeRect().left, kBar.left + 6);
      EXPECT_GT(pic.dib.CountColor(pBox->GetStartTimeRect(), kRed, 80), 0);
      // The text starts where the start time ends. The bar begins at 10, so the time begins at 16
      // and the text takes over at the time's right edge; the end time mirrors this from 384
      // leftwards.
      EXPECT_EQ(rcText.left, pBox->GetStartTimeRect().right);
    }
    if (c.bEnd) {
      EXPECT_EQ(pBox->GetEndTimeRect().right, kBar.right - 6);
      EXPECT_GT(pic.dib.CountColor(pBox->GetEndTimeRect(), kRed, 80), 0);
      EXPECT_EQ(rcText.right, pBox->GetEndTimeRect().left);
    }
    data()->DeleteEvent(pBox->GetEvent());
  }
}

// The end time keeps its room even when it is not drawn, while the start time gives its room up.
// With an end text 50 pixels wide the text stops at 390 - 50 - 8 = 332 in both cases. Its left
// edge is 16 with the start switched off and 16 + nStart + 2 with it on.
TEST_F(Office2007EventTimes, TimesSwitchedOffStillNarrowTheTextWhenTheyFit) {
  CXTPCalendarViewEvent* pBox = EventBox(March16(9), March16(11));
  ASSERT_NE(pBox, nullptr);
  const int nEnd = TextWidth(pBox, pBox->GetItemTextEndTime(), FALSE);
  const int nStart = TextWidth(pBox, pBox->GetItemTextStartTime(), FALSE);
  ASSERT_GT(nEnd, 0);
  struct Case {
    const char* what;
    int nOptions;
    BOOL bShowEnd;
  } cases[] = {{"both switched off", 0x1EF & ~kMonthTimes, TRUE},
               {"the end date not shown", 0x1EF, FALSE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x.options()->nAdditionalOptions = c.nOptions;
    x.options()->bMonthView_ShowEndDate = c.bShowEnd;
    Reset(pBox);
    Picture pic(400, 40);
    m_pPart->DrawStartEndTimes(&pic.dc, kBar, pBox, TRUE, TRUE, FALSE, FALSE);
    EXPECT_EQ(pic.dib.CountColor(RECT{0, 0, 400, 40}, kRed, 80) > 0,
              (c.nOptions & xtpCalendarOptMonthViewShowStartTime) != 0);
    // Holds for an empty rectangle as well as for the marker, whose width is also 0.
    EXPECT_EQ(pBox->GetEndTimeRect().Width(), 0);
    EXPECT_EQ(pBox->GetTextRect().right, kBar.right - nEnd - 8);
    EXPECT_EQ(
        pBox->GetTextRect().left,
        kBar.left + 6 + ((c.nOptions & xtpCalendarOptMonthViewShowStartTime) ? nStart + 2 : 0));
  }

  // Texts and 12 pixels wider than half the bar: nothing moves.
  x.options()->nAdditionalOptions = 0;
  Reset(pBox);
  // Half of this bar is exactly nStart + 12 + nEnd, so reaching the half already counts as not
  // fitting. With two texts of 50 pixels the bar is 224 wide and its half is 112.
  const CRect rcNarrow(10, 10, 10 + 2 * (nStart + 12 + nEnd), 30);
  Picture pic(400, 40);
  m_pPart->DrawStartEndTimes(&pic.dc, rcNarrow, pBox, TRUE, TRUE, FALSE, FALSE);
  EXPECT_EQ(pBox->GetTextRect(), kBar);
  EXPECT_EQ(pBox->GetStartTimeRect(), kNone);
}

TEST_F(Office2007EventTimes, ASelectedEventTakesTheSelectedSetsTimeColour) {
  CXTPCalendarViewEvent* pBox = EventBox(March16(9), March16(11));
  ASSERT_NE(pBox, nullptr);
  for (BOOL bSelected : {FALSE, TRUE}) {
    SCOPED_TRACE(bSelected);
    pBox->SetSelected(bSelected);
    ASSERT_EQ(pBox->IsSelected(), bSelected);
    Reset(pBox);
    Picture pic(400, 40);
    m_pPart->DrawStartEndTimes(&pic.dc, kBar, pBox, TRUE, TRUE, FALSE, FALSE);
    const CRect rcBoth(0, 0, 400, 40);
    EXPECT_GT(pic.dib.CountColor(rcBoth, bSelected ? kBlue : kRed, 80), 0);
    EXPECT_EQ(pic.dib.CountColor(rcBoth, bSelected ? kRed : kBlue, 80), 0);
    // The rectangle is the text plus 2 pixels, the same gap that separates the start time from the
    // text after it.
    EXPECT_EQ(pBox->GetStartTimeRect().Width(),
              TextWidth(pBox, pBox->GetItemTextStartTime(), bSelected) + 2)
        << "measured in that set's font";
  }
}

TEST_F(Office2007EventTimes, ClocksStandInForTheTexts) {
  CXTPCalendarViewEvent* pBox = EventBox(March16(9), March16(11));
  ASSERT_NE(pBox, nullptr);
  Picture pic(400, 40);
  // The last two arguments ask for clocks in place of the start and the end text; the other tests
  // pass FALSE for both.
  m_pPart->DrawStartEndTimes(&pic.dc, kBar, pBox, TRUE, TRUE, TRUE, TRUE);
  EXPECT_EQ(pic.dib.CountColor(RECT{0, 0, 400, 40}, kRed, 80), 0) << "no time texts";
  const CRect rcStart = pBox->GetStartTimeRect();
  // Fewer white pixels than the area means something was painted there. An empty rectangle would
  // compare 0 with 0 and fail, so this also proves that the start rectangle was set.
  EXPECT_LT(pic.dib.CountColor(rcStart, kWhite), rcStart.Width() * rcStart.Height())
      << "a clock where the start text would be";
}

}  // namespace
