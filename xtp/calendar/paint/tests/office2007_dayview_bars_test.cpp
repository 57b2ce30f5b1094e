// The Office 2007 day view's bars of all-day and multi-day events, drawn
// by the calendar window's own day view: squared ends with arrows where
// the event runs on beyond the shown days, the "From" and "To" dates by
// the bar's width and the from-to switch, rounded ends with grippers at
// the event's real start and end, the dates' formats by the locale's date
// order, a bar joined across the days, and markup subjects.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewEvents.h"
#include "xtp/calendar/paint/tests/Office2007DayViewTesting.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/common/XTPResourceImage.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using calendar_testing::LocaleScope;
using calendar_testing::StoreEvent;
using namespace office2007_testing;

namespace {

using BarPart = CXTPCalendarThemeOffice2007::CTODayViewEvent_MultiDay;

class Bars : public Office2007DayViewWindow {
 protected:
  Bars() : Office2007DayViewWindow(1, CSize(700, 300)) {}
  BarPart* Part() { return GroupPart()->GetMultiDayEventPartX(); }
  void Show(int nFirst, int nLast) {
    view()->ShowDays(March(nFirst), March(nLast));
    Refresh();
  }
  // The one group column made nWidth wide: the last day takes what the
  // window gains.
  void SetGroupWidth(int nWidth) {
    // The window's frame and scroll bar take what the client loses.
    for (int i = 0; i < 3 && Group()->GetGroupRect().Width() != nWidth; ++i) {
      CRect rc;
      ::GetWindowRect(hwnd(), &rc);
      const int d = nWidth - Group()->GetGroupRect().Width();
      ::MoveWindow(hwnd(), 0, 0, rc.Width() + d, rc.Height(), FALSE);
      Refresh();
    }
    ASSERT_EQ(Group()->GetGroupRect().Width(), nWidth);
  }
  void Draw() {
    pic.Fill(0xFFFFFFFF);
    zel::testing::DibDC dc(pic);
    view()->OnDraw(&dc);
  }
  int TextWidth(const CString& str) {
    zel::testing::DibDC dc(pic);
    CXTPFontDC fnt(&dc, Part()->m_fcsetNormal.fcsetStartEnd.GetFont());
    return dc.GetTextExtent(str).cx;
  }
  int ArrowWidth() { return m_pTheme->GetBitmap(L"CalendarAllDayEventArrowsLR")->GetWidth(); }
  // Anything drawn in [x1, x2) of row y but the bar's own colour there.
  bool Ink(int y, int x1, int x2, COLORREF clrBar) const {
    return x2 > x1 && !pic.IsUniform(RECT{x1, y, x2, y + 1}, clrBar);
  }

  zel::testing::DibTarget pic{1400, 300};
};

// An all-day event of 16 to 18 March seen on the 17th alone: both ends
// cut, both arrows, and the dates where the bar is wide enough for them.
TEST_F(Bars, TheDatesOfACutBarNeedItsWidthOrTheSwitch) {
  StoreEvent(data(), March(16), March(19), L"", TRUE);
  Show(17, 17);
  CXTPCalendarDayViewEvent* pBar = Box(L"");
  ASSERT_NE(pBar, nullptr);
  ASSERT_TRUE(pBar->IsMultiDayEvent());
  const CString strFrom = Part()->FormatFromToDate(pBar, BarPart::kFromDate);
  const CString strTo = Part()->FormatFromToDate(pBar, BarPart::kToDate);
  EXPECT_STREQ(strFrom.GetString(), L"From: Mar 16");
  EXPECT_STREQ(strTo.GetString(), L"To: Mar 18") << "an end at midnight shows the day before";
  const int wFrom = TextWidth(strFrom), wTo = TextWidth(strTo), wa = ArrowWidth();
  const int wMax = std::max(wFrom, wTo), wMin = std::min(wFrom, wTo);

  struct Case {
    const char* what;
    int nWidth;
    BOOL bAlways;
    bool bTexts;
  } cases[] = {
      {"six text widths", 6 * wMax + 20, FALSE, true},
      {"between three and six", 4 * wMax, FALSE, false},
      {"between three and six, switch on", 4 * wMax, TRUE, true},
      {"under three, switch on", 3 * wMin - 6, TRUE, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Part()->m_bShowFromToAlways.SetCustomValue(k.bAlways);
    SetGroupWidth(k.nWidth);
    pBar = Box(L"");
    Draw();
    const CRect S = pBar->GetSelectionRect(), E = pBar->GetEventRect();
    EXPECT_EQ(E, S) << "no real end on this day";
    const int y = E.CenterPoint().y;
    const COLORREF clrBar = pic.Pixel(E.CenterPoint().x, y);  // no subject drawn there
    const int xArrowL = S.left + 5 + wa, xArrowR = S.right - 5 - wa;
    EXPECT_TRUE(Ink(y, S.left + 5, xArrowL, clrBar)) << "the left arrow";
    EXPECT_TRUE(Ink(y, xArrowR, S.right - 5, clrBar)) << "the right arrow";
    EXPECT_EQ(Ink(y, xArrowL + 5, xArrowL + 5 + wFrom, clrBar), k.bTexts) << "From";
    EXPECT_EQ(Ink(y, xArrowR - 5 - wTo, xArrowR - 5, clrBar), k.bTexts) << "To";
    // The subject goes between what the ends show.
    const CRect T = pBar->GetSubjectEditorRect();
    EXPECT_EQ(T.left, k.bTexts ? xArrowL + 5 + wFrom : xArrowL);
    EXPECT_EQ(T.right, k.bTexts ? xArrowR - 5 - wTo : xArrowR);
    // Squared ends: the border runs into the corners.
    const COLORREF clrBorder = Part()->m_fcsetNormal.clrBorder.GetColor();
    EXPECT_EQ(pic.Pixel(S.left, S.top), clrBorder);
    EXPECT_EQ(pic.Pixel(S.right - 1, S.bottom - 1), clrBorder);
  }
}

// The 15th to the 16th seen on the 16th: cut at the left only.
TEST_F(Bars, ABarCutAtTheLeftShowsFromOnlyWithTheSwitchAndEndsRounded) {
  StoreEvent(data(), March(15), March(17), L"", TRUE);
  Show(16, 16);
  SetGroupWidth(600);
  const int wFrom = TextWidth(Part()->FormatFromToDate(Box(L""), BarPart::kFromDate));
  const COLORREF clrBorder = Part()->m_fcsetNormal.clrBorder.GetColor();
  for (const BOOL bAlways : {FALSE, TRUE}) {
    SCOPED_TRACE(bAlways ? "switch on" : "switch off");
    Part()->m_bShowFromToAlways.SetCustomValue(bAlways);
    Refresh();
    CXTPCalendarDayViewEvent* pBar = Box(L"");
    Draw();
    const CRect S = pBar->GetSelectionRect(), E = pBar->GetEventRect();
    EXPECT_EQ(E.left, S.left);
    EXPECT_EQ(E.right, S.right - 8) << "the real end stands 8 pixels inside";
    const int y = E.CenterPoint().y;
    const COLORREF clrBar = pic.Pixel(E.CenterPoint().x, y);
    const int xArrowL = S.left + 5 + ArrowWidth();
    EXPECT_EQ(Ink(y, xArrowL + 5, xArrowL + 5 + wFrom, clrBar), bAlways == TRUE) << "From";
    EXPECT_FALSE(Ink(y, E.CenterPoint().x, E.right - 8, clrBar)) << "no right arrow, no To";
    EXPECT_EQ(pic.Pixel(E.right - 1, y), clrBorder) << "the right edge";
    EXPECT_NE(pic.Pixel(E.right - 1, E.top), clrBorder) << "a rounded corner";
    EXPECT_EQ(pic.Pixel(S.left, S.top), clrBorder) << "a squared corner";
  }

  // Selected: a gripper on the real end, none on the cut one.
  view()->SelectEvent(Box(L"")->GetEvent());
  c().AdjustLayout();
  CXTPCalendarDayViewEvent* pBar = Box(L"");
  ASSERT_TRUE(pBar->IsSelected());
  Draw();
  const CRect E = pBar->GetEventRect();
  const int m = E.top + E.Height() / 2;
  EXPECT_EQ(pic.Pixel(E.right - 2, m), Part()->m_clrGripperBackground.GetColor());
  EXPECT_EQ(pic.Pixel(E.right, m), Part()->m_clrGripperBorder.GetColor()) << "one pixel outside";
  EXPECT_EQ(pic.Pixel(E.right - 4, m - 2), Part()->m_clrGripperBorder.GetColor());
  EXPECT_NE(pic.Pixel(E.left + 1, m), Part()->m_clrGripperBackground.GetColor());
}

// The date order of the locale picks the formats: day first (1) puts the
// day before the month, month first (0) and year first (2) after it.
TEST_F(Bars, TheDatesFollowTheLocalesDateOrder) {
  StoreEvent(data(), March(16), March(18, 10), L"timed", FALSE);
  Show(17, 17);
  struct Case {
    WORD wLanguage;
    int nOrder;
    const wchar_t* from;
    const wchar_t* to;
  } cases[] = {
      {1033, 0, L"From: MMM d", L"To: MMM d"},
      {1031, 1, L"From: d MMM", L"To: d MMM"},
      {1053, 2, L"From: MMM d", L"To: MMM d"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.wLanguage);
    LocaleScope locale(k.wLanguage);
    ASSERT_EQ(CXTPCalendarUtils::GetLocaleLong(LOCALE_IDATE), k.nOrder);
    Part()->RefreshMetrics(TRUE);
    EXPECT_STREQ(Part()->m_strDateFormatFrom.GetValue().GetString(), k.from);
    EXPECT_STREQ(Part()->m_strDateFormatTo.GetValue().GetString(), k.to);
    // The day's number, then the month's name in the locale's words.
    CXTPCalendarDayViewEvent* pBar = Box(L"timed");
    ASSERT_NE(pBar, nullptr);
    const CString strFrom = Part()->FormatFromToDate(pBar, BarPart::kFromDate);
    const CString strTo = Part()->FormatFromToDate(pBar, BarPart::kToDate);
    if (k.nOrder == 1) {
      EXPECT_STREQ(strFrom.Left(9).GetString(), L"From: 16 ") << strFrom.GetString();
      EXPECT_STREQ(strTo.Left(7).GetString(), L"To: 18 ")
          << "an end during the day is that day: " << strTo.GetString();
    } else {
      EXPECT_STREQ(strFrom.Right(3).GetString(), L" 16") << strFrom.GetString();
      EXPECT_STREQ(strTo.Right(3).GetString(), L" 18") << strTo.GetString();
    }
  }
  // A custom format wins over the locale's.
  Part()->m_strDateFormatFrom.SetCustomValue(L"'from' d/M");
  Part()->RefreshMetrics(TRUE);
  EXPECT_STREQ(Part()->FormatFromToDate(Box(L"timed"), BarPart::kFromDate).GetString(),
               L"from 16/3");
}

// With one group the pieces of the days join into the first day's bar,
// whose cut right end and arrow stand at the last shown day's edge.
TEST_F(Bars, AJoinedBarEndsAtTheLastShownDay) {
  StoreEvent(data(), March(12), March(25), L"", TRUE);
  Show(16, 20);
  CXTPCalendarDayViewEvent* pMaster = Box(L"", 0);
  ASSERT_NE(pMaster, nullptr);
  ASSERT_TRUE(pMaster->GetMultiDayFlags() & xtpCalendarMultiDayMaster);
  Draw();
  const CRect rcLast = Group(4)->GetAllDayEventsRect();
  const CRect S = pMaster->GetSelectionRect(), E = pMaster->GetEventRect();
  EXPECT_EQ(S.right, rcLast.right);
  EXPECT_EQ(E.right, rcLast.right);
  const int y = E.CenterPoint().y;
  const COLORREF clrBar = pic.Pixel(E.CenterPoint().x, y);
  const int wa = ArrowWidth();
  EXPECT_TRUE(Ink(y, rcLast.right - 5 - wa, rcLast.right - 5, clrBar)) << "the right arrow";
  const int xFirstRight = Group(0)->GetAllDayEventsRect().right;
  EXPECT_FALSE(Ink(y, xFirstRight - 5 - wa, xFirstRight + 5, clrBar)) << "one bar across";
  EXPECT_EQ(pic.Pixel(S.right - 1, S.top), Part()->m_fcsetNormal.clrBorder.GetColor());
}

// Each bar answers hit tests in its own row of the all-day area, its real
// start's edge as the place to drag that end from.
TEST_F(Bars, BarsAreHitInTheirOwnRows) {
  for (LPCWSTR pcsz : {L"a", L"b", L"c", L"d"})
    StoreEvent(data(), March(16), March(17), pcsz, TRUE);
  ::MoveWindow(hwnd(), 0, 0, 700, 500, FALSE);
  Refresh();
  ASSERT_GE(view()->GetVisibleAllDayCount(), 4);
  CXTPCalendarDayViewEvent* bars[] = {Box(L"a"), Box(L"b"), Box(L"c"), Box(L"d")};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(bars[i], nullptr);
    const CRect E = bars[i]->GetEventRect();
    XTP_CALENDAR_HITTESTINFO info;
    ASSERT_TRUE(bars[i]->HitTestEx(E.CenterPoint(), &info));
    EXPECT_EQ(info.uHitCode, 0x20u);
    ASSERT_TRUE(bars[i]->HitTestEx(CPoint(E.left + 2, E.CenterPoint().y), &info));
    EXPECT_EQ(info.uHitCode, 0x600u) << "the start's edge";
    for (int j = 0; j < 4; ++j)
      if (j != i) {
        EXPECT_FALSE(bars[j]->HitTestEx(E.CenterPoint(), &info)) << "bar " << j;
      }
  }
}

// A markup subject is rendered by the markup engine while the window has
// a markup context; without one the plain subject is drawn.
TEST_F(Bars, MarkupSubjectsDrawThroughTheMarkupEngine) {
  CXTPCalendarEventPtr ptrEvent = StoreEvent(data(), March(16), March(17), L"iiii", TRUE);
  ptrEvent->GetCustomProperties()->SetProperty(
      L"xtpMarkupTemplate", COleVariant(L"<Border Background='#FF0000' Width='30' Height='6'/>"));
  data()->ChangeEvent(ptrEvent.GetInterfacePtr());
  Refresh();
  const COLORREF kRed = RGB(255, 0, 0);
  Draw();
  CRect E = Box(L"iiii")->GetEventRect();
  EXPECT_EQ(pic.CountColor(E, kRed), 0) << "no context: the plain text";

  auto* pContext = new CXTPMarkupContext();
  c().SetMarkupContext(pContext);
  pContext->Release();
  Refresh();
  Draw();
  E = Box(L"iiii")->GetEventRect();
  EXPECT_GT(pic.CountColor(E, kRed), 30 * 4) << "the markup";
  c().SetMarkupContext(nullptr);
}

}  // namespace
