// The Schedule hosted by ProgID on a display: its view pane, with its
// frame and scroll bars outside the client area, as the screen shows it and
// as the form's picture prints it.
// First: it takes winsock2.h before windows.h.
#include "controls/schedule/tests/ScheduleHosted.h"

#include <string>

#include "controls/schedule/views/ZELScheduleNotify.h"
#include "zel/testing/ScreenRead.h"

namespace {

using zel::schedule_testing::kHeight;
using zel::schedule_testing::kWidth;
using zel::schedule_testing::ScheduleHosted;

class ScheduleDisplay : public ScheduleHosted {};

TEST_F(ScheduleDisplay, TheViewPanePrintsWithItsFrameAndScrollBarsAsItShows) {
  ReadDelimiters();
  Set(L"EntityList", std::wstring(L"Entity") + vm + L"1" + vm + L"ROOM1" + vm + L"Room 1" + fm +
                         L"Entity" + vm + L"1" + vm + L"ROOM2" + vm + L"Room 2");
  Set(L"TimeRange", std::wstring(L"8") + fm + L"18" + fm + L"1");
  RECT frame = {0, 0, kWidth + 20, kHeight + 20};
  ::AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
  ::SetWindowPos(m_form.hwnd(), nullptr, 40, 40, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
  const HWND view = ::GetDlgItem(m_control->window(), ZEL_SCHEDULE_VIEW_ID);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(::GetWindowLongW(view, GWL_STYLE) & WS_VSCROLL) << "ten hours need a scroll bar";
  auto screen = zel::testing::ReadScreen(m_form.hwnd(), m_form.hwnd());
  auto printed = m_form.Capture();
  ASSERT_NE(screen, nullptr) << "the form never came into view";
  ASSERT_NE(printed, nullptr);

  // The scroll bar and the frame ring around the client area.
  SCROLLBARINFO sbi = {sizeof(sbi)};
  ASSERT_TRUE(::GetScrollBarInfo(view, OBJID_VSCROLL, &sbi));
  RECT bar = sbi.rcScrollBar;
  ::MapWindowPoints(nullptr, m_form.hwnd(), reinterpret_cast<POINT*>(&bar), 2);
  const RECT pane = zel::testing::WindowRectIn(view, m_form.hwnd());
  const RECT edges[] = {bar,
                        {pane.left, pane.top, pane.right, pane.top + 2},
                        {pane.left, pane.bottom - 2, pane.right, pane.bottom},
                        {pane.left, pane.top, pane.left + 2, pane.bottom}};
  for (const RECT& r : edges) {
    SCOPED_TRACE(testing::Message() << r.left << "," << r.top << "," << r.right << "," << r.bottom);
    const int area = (r.right - r.left) * (r.bottom - r.top);
    ASSERT_GT(area, 0);
    EXPECT_LT(zel::testing::CountDifferences(*screen, *printed, r, 24), area / 50 + 1)
        << "of " << area << " pixels";
  }
  // The bar's arrows and thumb are drawn: not one flat colour.
  EXPECT_FALSE(printed->IsUniform(bar, printed->Pixel(bar.left + 1, bar.top + 1), 8));
}

}  // namespace
