// The view of the EditTable as the host drives it: created by ProgID from
// the registered ZelControls.dll on a run form, its view properties set and
// read by name, scrolled through its window's bars with the events recorded,
// and its painting captured.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/RegisteredControlTest.h"

namespace {

constexpr DISPID kVScroll = 7, kHScroll = 8;

class EditTableViewHosted : public zel::testing::RegisteredControlTest {
 protected:
  void SetUp() override {
    RegisteredControlTest::SetUp();
    if (HasFatalFailure()) return;
    m_control = AddControl(L"ZEL.EditTable.1", RECT{10, 10, 310, 210});
    ASSERT_NE(m_control, nullptr);
    const std::wstring dim = Text(L"Dimension");
    ASSERT_EQ(dim.size(), 3u);
    m_fm = dim.substr(1, 1);
  }
  std::wstring m_fm;
};

TEST_F(EditTableViewHosted, BarsScrollAndEventsByName) {
  Set(L"Dimension", std::wstring(L"12") + m_fm + L"60");
  HWND h = m_control->window();
  const LONG style = ::GetWindowLongW(h, GWL_STYLE);
  EXPECT_TRUE(style & WS_VSCROLL);
  EXPECT_TRUE(style & WS_HSCROLL);
  EXPECT_EQ(Text(L"ScrollPos"), L"1" + m_fm + L"1");
  ASSERT_EQ(m_control->RecordEvents(), S_OK);
  ::SendMessageW(h, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  ::SendMessageW(h, WM_HSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
  ASSERT_EQ(m_control->events().size(), 2u);
  EXPECT_EQ(m_control->events()[0].dispid, kVScroll);
  EXPECT_EQ(m_control->events()[1].dispid, kHScroll);
  const std::wstring pos = Text(L"ScrollPos");
  EXPECT_EQ(pos.substr(pos.find(m_fm)), m_fm + L"2");
  EXPECT_NE(pos.substr(0, pos.find(m_fm)), L"1") << "the page moved the columns";
  // Every record is blank: a move goes no further than the first record's
  // first cell, and the view follows it back.
  Set(L"SelPos", std::wstring(L"3") + m_fm + L"50");
  EXPECT_EQ(Text(L"SelPos"), L"1" + m_fm + L"1");
  EXPECT_EQ(Text(L"ScrollPos"), L"1" + m_fm + L"1");
  EXPECT_EQ(m_control->events().size(), 2u) << "SelPos fires no event";
}

TEST_F(EditTableViewHosted, LookPropertiesPaint) {
  Set(L"Dimension", std::wstring(L"3") + m_fm + L"6");
  Set(L"AutoColors", L"Row(Auto; Window; Auto; Magenta; 1)");
  EXPECT_EQ(Text(L"AutoColors"), L"Row( Auto; Window; Auto; Magenta; 1 )");
  Set(L"WorkspaceBkColor", L"Black");
  EXPECT_EQ(Text(L"WorkspaceBkColor"), L"Black");
  Set(L"Redraw", 0L);
  EXPECT_EQ(Long(L"Redraw"), 0);
  Set(L"Redraw", 1L);
  auto image = m_control->Capture(WM_PRINTCLIENT, false);
  ASSERT_NE(image, nullptr);
  // Row 2 is the second band; the area below the last row is the workspace.
  RECT client;
  ::GetClientRect(m_control->window(), &client);
  EXPECT_GT(image->CountColor(RECT{60, 0, 100, client.bottom}, RGB(255, 0, 255)), 0);
  EXPECT_GT(image->CountColor(RECT{0, 0, client.right, client.bottom}, RGB(0, 0, 0)), 0);
}

}  // namespace
