// The calendar window on a shown form under a display: a real click where
// the tip is shown reaches the calendar below it, and the picture of the
// window with its day view and the tip in its classic and flat styles is
// written as xtp-calendar-window.png, the day's events in their boxes.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "FormImage.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarTip.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/MessageRecorder.h"
#include "zel/testing/ScreenshotPath.h"

using namespace calendar_testing;
using zel::testing::DibTarget;
using zel::testing::InputScript;
using zel::testing::InputStep;

namespace {

// The using declaration makes Draw public, so the picture test can paint the tip into its own
// bitmap instead of reading it off the screen.
class ProbedTip : public CXTPCalendarTip {
 public:
  using CXTPCalendarTip::Draw;
};

class CalendarOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    f.m_parent.SetWindowPos(nullptr, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    f.m_parent.ShowWindow(SW_SHOW);
    ::SetForegroundWindow(f.m_parent.GetSafeHwnd());
    LOGFONT lf = {};
    lf.lfHeight = -13;
    wcscpy(lf.lfFaceName, L"Tahoma");
    m_font.CreateFontIndirect(&lf);
    ASSERT_TRUE(m_tip.Create(&f.calendar()));
    m_tip.SetFont(&m_font);
    zel::testing::PumpFor(50);
  }
  void TearDown() override { m_tip.DestroyWindow(); }
  // Shows the tip at a client rectangle of the calendar.
  void ShowTip(const wchar_t* pText, CRect rcClient) {
    m_tip.SetTooltipText(pText);
    // The caller thinks in client points of the calendar, but the tip is given its rectangle in
    // screen points.
    f.calendar().ClientToScreen(&rcClient);
    m_tip.SetHoverRect(rcClient);
    m_tip.Activate(TRUE);
    zel::testing::PumpFor(30);
  }

  CalendarFixture f{CSize(480, 320)};
  CFont m_font;
  // Members are destroyed in reverse order, so the tip goes before the font it was given, and both
  // go before the calendar.
  ProbedTip m_tip;
};

TEST_F(CalendarOnScreen, AClickOnTheTipReachesTheCalendarBelow) {
  ShowTip(L"Click to add appointment", CRect(60, 80, 220, 120));
  ASSERT_TRUE(m_tip.IsWindowVisible());
  zel::testing::MessageRecorder recorder;
  recorder.Watch(f.calendar().GetSafeHwnd(), "calendar");
  recorder.Watch(m_tip.GetSafeHwnd(), "tip");
  // The point 100, 100 lies inside the tip's rectangle of 60..220 by 80..120, so the tip is what
  // the pointer is over. Both windows are watched: a click that stopped at the tip would appear as
  // a row named tip, and the comparison would fail.
  CPoint pt(100, 100);
  f.calendar().ClientToScreen(&pt);
  InputScript script({{InputStep::MoveTo, pt}, {InputStep::Press, {}}, {InputStep::Release, {}}},
                     40, 4000);
  script.Start();
  zel::testing::PumpUntil([&] { return script.Finished(); }, 4000);
  // Leaves time for messages that are still under way after the last step, so a late one is
  // recorded too.
  zel::testing::PumpFor(100);
  const std::vector<std::string> rows = recorder.Table({WM_LBUTTONDOWN, WM_LBUTTONUP});
  EXPECT_EQ(rows, (std::vector<std::string>{"calendar WM_LBUTTONDOWN", "calendar WM_LBUTTONUP"}));
}

TEST_F(CalendarOnScreen, ThePictureOfTheWindowWithItsTips) {
  constexpr int kGap = 12;
  constexpr int kTipW = 160;
  CRect rcCalendar;
  f.calendar().GetClientRect(&rcCalendar);
  const int nWidth = rcCalendar.Width() + kGap + kTipW + kGap;
  DibTarget dib(nWidth, rcCalendar.Height());
  dib.Fill(0xFFF0F0F0);
  const COleDateTime dtToday = CXTPCalendarUtils::ResetTime(f.m_clock.m_clock.m_now);
  StoreEvent(f.calendar().GetDataProvider(), dtToday + COleDateTimeSpan(0, 9, 0, 0),
             dtToday + COleDateTimeSpan(0, 10, 0, 0), L"Team meeting");
  StoreEvent(f.calendar().GetDataProvider(), dtToday + COleDateTimeSpan(0, 12, 0, 0),
             dtToday + COleDateTimeSpan(0, 13, 0, 0), L"Lunch with Ana");
  f.calendar().GetDayView()->ShowDay(dtToday, FALSE);
  // The rows from 08:30 on, where the boxes stand.
  f.calendar().GetDayView()->ScrollV(17, 17);
  // The events were stored directly in the provider, so the view has to read them before it is
  // painted. WM_PRINTCLIENT then draws the same content into the bitmap.
  f.calendar().Populate();
  f.calendar().UpdateWindow();
  ::SendMessageW(f.calendar().GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()),
                 PRF_CLIENT);

  // Each style beside the calendar, and the classic one over it too.
  auto drawTip = [&](const wchar_t* pText, int x, int y) {
    // The text is set before CalcTipSize because the size depends on it. Moving the viewport
    // origin lets Draw paint from its own 0, 0 while the result lands at x, y. SaveDC and
    // RestoreDC undo that shift, so the next tip does not start from it.
    m_tip.SetTooltipText(pText);
    const CSize size = m_tip.CalcTipSize(TRUE);
    ShowTip(pText, CRect(0, 0, size.cx, size.cy));
    const int nSaved = ::SaveDC(dib.dc());
    ::SetViewportOrgEx(dib.dc(), x, y, nullptr);
    m_tip.Draw(CDC::FromHandle(dib.dc()));
    ::RestoreDC(dib.dc(), nSaved);
    return size;
  };
  const CSize classic = drawTip(L"Click to add appointment", 120, 90);
  const int x = rcCalendar.Width() + kGap;
  drawTip(L"Classic: Click to add appointment", x, 30);
  // The tip takes its style from the calendar's theme at the time it is drawn, so both classic
  // tips have to be drawn before this switch.
  f.calendar().SetPaintTheme(3);
  const CSize flat = drawTip(L"Flat: Click to add appointment", x, 110);
  f.calendar().SetPaintTheme(2);

  CXTPCalendarViewDay* pDay = f.calendar().GetDayView()->GetViewDay_(0);
  ASSERT_EQ(pDay->GetViewEventsCount(), 2);
  for (int i = 0; i < 2; ++i) {
    const CRect rcBox = pDay->GetViewEvent(i)->GetEventRect();
    EXPECT_EQ(dib.Pixel(rcBox.left, rcBox.top), ::GetSysColor(COLOR_WINDOWTEXT)) << "framed " << i;
    int nInk = 0;
    // Starts 2 pixels inside the box to leave the frame out, and looks at the left part, where the
    // subject begins. Pixels that differ from the window colour count as ink.
    for (int y = rcBox.top + 2; y < rcBox.bottom - 2; ++y)
      for (int x = rcBox.left + 2; x < rcBox.left + 60; ++x)
        nInk += dib.Pixel(x, y) != ::GetSysColor(COLOR_WINDOW);
    EXPECT_GT(nInk, 10) << "the subject written in box " << i;
  }
  EXPECT_EQ(dib.Pixel(120, 90), RGB(241, 239, 226)) << "the classic tip's corner";
  EXPECT_EQ(dib.Pixel(x, 110), RGB(190, 190, 190)) << "the flat tip's corner";
  // Halfway across and 3 pixels above the lower edge there is neither border nor text, so this
  // reads the tip's fill.
  EXPECT_EQ(dib.Pixel(x + flat.cx / 2, 110 + flat.cy - 3), RGB(255, 255, 255));
  EXPECT_GT(classic.cy, 0);
  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-calendar-window");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(dib.bitmap(), path.c_str()));
}

}  // namespace
