// The Tab on a host form as the screen shows it, beside its printed picture:
// its page under the form's group box, check box, option button and push
// button, in each of its looks, and after the form was moved and covered.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"
#include "zel/testing/ScreenRead.h"

namespace {

using zel::testing::DibTarget;

class TabDisplay : public zel::testing::RegisteredControlTest {
 protected:
  static constexpr RECT kTab = {16, 16, 296, 46};

  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    m_control = AddControl(L"ZEL.Tab.1", kTab);
    ASSERT_NE(m_control, nullptr);
    Native(BS_GROUPBOX, L"Options", 8, 40, 264, 140);
    Native(BS_AUTOCHECKBOX, L"&Check box", 20, 64, 200, 22);
    Native(BS_AUTORADIOBUTTON, L"&Option button", 20, 92, 200, 22);
    Native(BS_PUSHBUTTON, L"&Push button", 20, 130, 100, 28);
    Set(L"TabCount", 3L);
    Set(L"CaptionList", L"&General,&Layout,&Advanced");
    Set(L"SelectedTab", 2L);
    Set(L"Height", 190L);
    RECT frame = {0, 0, 340, 260};
    ::AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    ::SetWindowPos(m_form.hwnd(), nullptr, 60, 60, frame.right - frame.left,
                   frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ::ShowWindow(m_form.hwnd(), SW_SHOW);
    ::UpdateWindow(m_form.hwnd());
    zel::testing::PumpFor(200);
  }

  HWND Native(DWORD style, const wchar_t* text, int x, int y, int w, int h) {
    const RECT rc = {kTab.left + x, kTab.top + y, kTab.left + x + w, kTab.top + y + h};
    HWND hwnd = m_form.AddNativeControl(L"Button", text, style, 0, rc);
    EXPECT_NE(hwnd, nullptr);
    return hwnd;
  }

  // Points of the page in the form's client area: beside the group box,
  // below it, and inside it between its buttons.
  static constexpr POINT kPagePoints[] = {{20, 60}, {150, 200}, {200, 170}};

  std::unique_ptr<DibTarget> Screen(bool repaint = true) {
    zel::testing::ScreenReadOptions options;
    options.repaint = repaint;
    return zel::testing::ReadScreen(m_form.hwnd(), m_form.hwnd(), options);
  }

  // The page as the screen shows it against its print: the points probed
  // take `expected`, and the whole page differs by little.
  void ExpectPageShownAsPrinted(COLORREF expected, bool repaint = true) {
    auto printed = m_form.Capture();
    auto screen = Screen(repaint);
    ASSERT_NE(printed, nullptr);
    ASSERT_NE(screen, nullptr) << "the form never came into view";
    for (const POINT& pt : kPagePoints) {
      SCOPED_TRACE(testing::Message() << "at " << pt.x << "," << pt.y);
      const COLORREF shown = screen->Pixel(pt.x, pt.y);
      EXPECT_NE(shown, RGB(0, 0, 0)) << "a black page on the screen";
      EXPECT_EQ(printed->Pixel(pt.x, pt.y), expected);
      EXPECT_EQ(shown, expected) << std::hex << "screen 0x" << shown;
    }
    // Around the group box, which holds the buttons: once AllowXPTheme has
    // walked the form they paint themselves and the page under them, and
    // the form's print shows them in their own look.
    const RECT page = {kTab.left, kTab.top + 26, kTab.right, kTab.top + 190};
    const RECT group = {kTab.left + 8, kTab.top + 40, kTab.left + 272, kTab.top + 180};
    const RECT around[] = {{page.left, page.top, page.right, group.top},
                           {page.left, group.bottom, page.right, page.bottom},
                           {page.left, group.top, group.left, group.bottom},
                           {group.right, group.top, page.right, group.bottom}};
    int area = 0, differences = 0;
    for (const RECT& r : around) {
      area += (r.right - r.left) * (r.bottom - r.top);
      differences += zel::testing::CountDifferences(*screen, *printed, r, 40);
    }
    EXPECT_LT(differences, area / 100) << "of " << area << " pixels of the page";
  }
};

TEST_F(TabDisplay, ThePageShowsAsItPrintsInEachLook) {
  const struct {
    const char* look;
    long themed;
    const wchar_t* pageFill;  // the selected tab's page fill, or none
    COLORREF expected;        // CLR_INVALID: whatever the print shows
  } cases[] = {
      {"classic", 0, nullptr, ::GetSysColor(COLOR_BTNFACE)},
      {"custom page fill", 0, L"Vertical(Gradient(RGB(200,220,240),RGB(200,220,240)))",
       RGB(200, 220, 240)},
      {"visual styles", 1, nullptr, CLR_INVALID},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.look);
    Set(L"AllowXPTheme", c.themed);
    if (c.pageFill != nullptr) {
      wchar_t fm = 0, vm = 0;
      ReadLibraryDelimiters(fm, vm);
      ASSERT_TRUE(
          m_control->SetIndexed(L"TabColors", L"2", std::wstring(4, fm) + c.pageFill).ok());
    }
    COLORREF expected = c.expected;
    if (expected == CLR_INVALID) {
      auto printed = m_form.Capture();
      ASSERT_NE(printed, nullptr);
      expected = printed->Pixel(kPagePoints[1].x, kPagePoints[1].y);
    }
    ExpectPageShownAsPrinted(expected);
  }
}

// Moved and covered, the form repaints its page by itself.
TEST_F(TabDisplay, ThePageRepaintsAfterAMoveAndACover) {
  ExpectPageShownAsPrinted(::GetSysColor(COLOR_BTNFACE));
  RECT r;
  ::GetWindowRect(m_form.hwnd(), &r);
  ::SetWindowPos(m_form.hwnd(), nullptr, r.left + 40, r.top + 24, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  zel::testing::PumpFor(300);
  {
    SCOPED_TRACE("moved");
    ExpectPageShownAsPrinted(::GetSysColor(COLOR_BTNFACE), false);
  }
  ::GetWindowRect(m_form.hwnd(), &r);
  HWND cover = ::CreateWindowExW(WS_EX_TOPMOST, L"Static", L"", WS_POPUP | WS_VISIBLE, r.left,
                                 r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                                 nullptr, nullptr);
  ASSERT_NE(cover, nullptr);
  ::UpdateWindow(cover);
  zel::testing::PumpFor(200);
  ::DestroyWindow(cover);
  zel::testing::PumpFor(300);
  SCOPED_TRACE("uncovered");
  ExpectPageShownAsPrinted(::GetSysColor(COLOR_BTNFACE), false);
}

}  // namespace
