// The Calendar on the host form in each of its views, with calendars,
// labels and today's appointments, each picture kept among the build's
// screenshots as calendar-<View>.png.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "controls/calendar/tests/CalendarHosted.h"
#include "platform/openinsight/hostform/FormImage.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ScreenRead.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

// What the screen shows of a window, frame included.
std::unique_ptr<zel::testing::DibTarget> FromScreen(HWND hwnd) {
  RECT rc;
  ::GetWindowRect(hwnd, &rc);
  // The window rectangle is in screen coordinates, so its size comes from the differences, and the
  // image gets one pixel for each pixel of the window.
  auto dib = std::make_unique<zel::testing::DibTarget>(rc.right - rc.left, rc.bottom - rc.top);
  // A device context of the whole screen gives the pixels on display, including those of a window
  // lying on top. That is why the test makes sure the control is visible before it copies.
  HDC screen = ::GetDC(nullptr);
  ::BitBlt(dib->dc(), 0, 0, dib->width(), dib->height(), screen, rc.left, rc.top, SRCCOPY);
  ::ReleaseDC(nullptr, screen);
  ::GdiFlush();
  // The flush above finishes any batched GDI work, so the copied pixels are in the bitmap's memory
  // before a caller reads them directly.
  return dib;
}

// A hash of the pixels of an area.
std::uint64_t AreaHash(const zel::testing::DibTarget& image, const RECT& area) {
  // Each pixel is mixed in by exclusive or and then a multiplication, which makes the result
  // depend on the order of the pixels as well as their colours. The unsigned arithmetic wraps,
  // which is well defined.
  std::uint64_t h = 1469598103934665603ULL;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) h = (h ^ image.Argb(x, y)) * 1099511628211ULL;
  return h;
}

class CalendarViewsDisplay : public calendar_testing::CalendarHosted {
 protected:
  void SetUp() override {
    CalendarHosted::SetUp();
    // A fatal failure in the base SetUp only returns from that function. Without this check the
    // lines below would go on with a form or control that may not exist.
    if (HasFatalFailure()) return;
    // A form that holds the whole control, on the screen.
    RECT frame = {0, 0, 820, 560};
    ::AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    ::SetWindowPos(m_form.hwnd(), nullptr, 0, 0, frame.right - frame.left,
                   frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ::ShowWindow(m_form.hwnd(), SW_SHOW);
    // One day number serves all the appointments, so they fall on today and overlap where their
    // hours do: A1 runs 9:00 to 10:30 and A2 9:30 to 11:00.
    const long day = Today();
    Set(L"CalendarList", List({Record({L"C1", L"Mine"}), Record({L"C2", L"Team"})}));
    Set(L"Labels", List({Record({L"Work", L"LightBlue"}), Record({L"Home", L"255"})}));
    auto appt = [&](const wchar_t* cal, const wchar_t* id, int h0, int m0, int h1, int m1,
                    const wchar_t* subject, const wchar_t* label) {
      return Record({cal, id, HostTime(day, h0, m0), HostTime(day, h1, m1), subject, L"",
                     L"Room 2", label, L"Busy", L"Normal", L"0", L"0", L"0"});
    };
    Set(L"ApptList", List({appt(L"C1", L"A1", 9, 0, 10, 30, L"Planning", L"Work"),
                           appt(L"C2", L"A2", 9, 30, 11, 0, L"Call", L"Work"),
                           appt(L"C1", L"A3", 12, 0, 13, 0, L"Lunch", L"Home")}));
    ASSERT_EQ(Records(Text(L"ApptList")).size(), 3u);
  }
};

TEST_F(CalendarViewsDisplay, EachViewIsPaintedAndKept) {
  const wchar_t* views[] = {L"Day", L"WorkWeek", L"Week", L"FullWeek", L"Month", L"TimeLine"};
  std::set<std::uint64_t> pictures;
  const HWND hCalendar = ::GetDlgItem(m_control->window(), 7001);
  ASSERT_NE(hCalendar, nullptr);
  const zel::testing::ScreenRead screen(m_form.hwnd(), m_control->window());
  ASSERT_TRUE(screen.visible()) << "another window stays over the control";
  for (const wchar_t* view : views) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(view)));
    Set(L"View", view);
    EXPECT_EQ(Text(L"View"), view);
    ::RedrawWindow(m_form.hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // The redraw above paints pending areas synchronously. Without it the copy could still show
    // the view before.
    auto image = FromScreen(m_control->window());
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(zel::host::SaveDibPng(
        image->bitmap(), zel::testing::ScreenshotPath(L"calendar-" + std::wstring(view)).c_str()));
    // The calendar window's part of the picture: painted, and unlike every
    // other view's.
    RECT rc;
    ::GetWindowRect(hCalendar, &rc);
    // Both rectangles start in screen coordinates. Subtracting the control's top left corner gives
    // positions in the image, whose origin is that corner.
    RECT frame;
    ::GetWindowRect(m_control->window(), &frame);
    ::OffsetRect(&rc, -frame.left, -frame.top);
    ASSERT_GT(rc.right - rc.left, 100);
    // A pixel just inside the lower left corner stands for the background: if the whole area
    // matched it, the view would have painted nothing.
    const COLORREF corner = image->Pixel(rc.left + 5, rc.bottom - 5);
    EXPECT_FALSE(image->IsUniform(rc, corner, 8));
    // The insertion reports false when the set already holds the hash, so a view that paints
    // exactly like an earlier one fails here.
    EXPECT_TRUE(pictures.insert(AreaHash(*image, rc)).second) << "the same picture as a view before";
  }
}

// The day view's scroll bar, outside the calendar window's client area, in
// the form's picture as on the screen.
TEST_F(CalendarViewsDisplay, TheDayViewsScrollBarPrintsAsItShows) {
  Set(L"View", L"Day");
  const HWND hCalendar = ::GetDlgItem(m_control->window(), 7001);
  ASSERT_NE(hCalendar, nullptr);
  ASSERT_TRUE(::GetWindowLongW(hCalendar, GWL_STYLE) & WS_VSCROLL) << "no scroll bar shown";
  // GetScrollBarInfo needs the size of the structure filled in before the call, or it fails.
  SCROLLBARINFO sbi = {sizeof(sbi)};
  ASSERT_TRUE(::GetScrollBarInfo(hCalendar, OBJID_VSCROLL, &sbi));
  // The bar comes in screen coordinates. Mapping from the null window turns its two corners, taken
  // as two points, into the form's client coordinates.
  RECT bar = sbi.rcScrollBar;
  ::MapWindowPoints(nullptr, m_form.hwnd(), reinterpret_cast<POINT*>(&bar), 2);
  auto screen = zel::testing::ReadScreen(m_form.hwnd(), m_form.hwnd());
  auto printed = m_form.Capture();
  ASSERT_NE(screen, nullptr) << "the form never came into view";
  ASSERT_NE(printed, nullptr);
  // The limits below scale with the bar: one of 17 by 400 has 6800 pixels, of which fewer than 340
  // may be black and fewer than 136 may differ.
  const int area = (bar.right - bar.left) * (bar.bottom - bar.top);
  ASSERT_GT(area, 100);
  EXPECT_LT(printed->CountColor(bar, RGB(0, 0, 0), 16), area / 20) << "a black bar in the print";
  EXPECT_LT(zel::testing::CountDifferences(*screen, *printed, bar, 24), area / 50)
      << "of " << area << " pixels of the bar";
}

}  // namespace
