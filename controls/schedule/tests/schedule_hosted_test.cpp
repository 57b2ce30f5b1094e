// The Schedule as the host platform hosts it: ZelControls.dll registered
// with regsvr32, controls made by ProgID on a host form and driven by
// name: its identity and member list, its panes, the mirrored layout, the
// dividers kept in the library's profile, and two controls on one form.
#include <winsock2.h>
// After winsock2.h:
#include <windows.h>

#include <gtest/gtest.h>

#include "controls/schedule/ZELScheduleCtrl.h"
#include "controls/schedule/tests/ScheduleHosted.h"
#include "controls/schedule/views/ZELScheduleNotify.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/RegisteredControlTest.h"

using zel::host::HostedControl;

namespace {

using zel::host::HostedControl;
using zel::schedule_testing::kIni;
using zel::schedule_testing::kProgId;
using zel::schedule_testing::kWidth;
using zel::schedule_testing::ScheduleHosted;

TEST_F(ScheduleHosted, IdentityAndMembersMatchTheTypeLibrary) {
  zel::testing::ExpectControlIdentity(m_control->unknown(), CLSID_ZELSchedule,
                                      L"ZEL Schedule Control");
  EXPECT_EQ(Text(L"ProgID"), kProgId);
  zel::testing::ExpectClassMatchesTypeLibrary(
      CZELScheduleCtrl::GetThisDispatchMap(), DIID__DZELSchedule, DIID__DZELScheduleEvents,
      {{1, L"AfterApptDrop", 7},        {2, L"AfterNewApptDrop", 7},
       {3, L"BeforeApptDrag", 1},       {4, L"BeforeApptDrop", 7},
       {5, L"BeforeNewApptDrag", 2},    {6, L"BeforeNewApptDrop", 4},
       {7, L"CancelApptDrag", 1},       {8, L"CancelNewApptDrag", 1},
       {9, L"OnApptClick", 5},          {10, L"OnApptDblClick", 4},
       {11, L"OnApptHover", 2},         {12, L"OnDateChange", 1},
       {13, L"OnScheduleClick", 6},     {14, L"OnScheduleDblClick", 6},
       {15, L"OnScheduleMouseMove", 6}, {16, L"OnTreeCheckChange", 2},
       {17, L"OnTreeItemExpanded", 3},  {18, L"OnTimeBlockClick", 5},
       {19, L"OnTimeBlockDblClick", 4}, {20, L"OnTimeBlockHover", 2}},
      CLSID_ZELSchedule, L"ZELSchedule", L"ZEL Schedule Control");
}

// The panes at 161 on a fresh profile; hidden panes and the mirrored
// layout by name.
TEST_F(ScheduleHosted, PanesByName) {
  const RECT picker = Pane(m_control, ZEL_SCHEDULE_DATEPICKER_ID);
  const RECT tree = Pane(m_control, ZEL_SCHEDULE_TREE_ID);
  const RECT view = Pane(m_control, ZEL_SCHEDULE_VIEW_ID);
  EXPECT_EQ(picker.right, 158);
  EXPECT_EQ(picker.bottom, 158);
  EXPECT_EQ(tree.top, 164);
  EXPECT_EQ(view.left, 164);
  EXPECT_EQ(view.right, kWidth);
  Set(L"ScheduleOnLeft", 1L);
  EXPECT_EQ(Long(L"ScheduleOnLeft"), 1);
  EXPECT_EQ(Pane(m_control, ZEL_SCHEDULE_VIEW_ID).right, kWidth - 164);
  EXPECT_EQ(Pane(m_control, ZEL_SCHEDULE_TREE_ID).left, kWidth - 158);
  Set(L"ShowCalendar", 0L);
  Set(L"ShowTree", 0L);
  EXPECT_EQ(Pane(m_control, ZEL_SCHEDULE_VIEW_ID).right, kWidth);
  EXPECT_EQ(Pane(m_control, ZEL_SCHEDULE_VIEW_ID).left, 0);
  EXPECT_EQ(Long(L"ShowTree"), 0);
  // No server yet: two field marks and the port 0.
  const std::wstring server = Text(L"Server");
  ASSERT_EQ(server.size(), 3u);
  EXPECT_EQ(server[0], server[1]);
  EXPECT_EQ(server[2], L'0');
}

// A dragged divider is kept in the library's profile when the control
// goes and read back by the next one.
TEST_F(ScheduleHosted, DividersAreRestoredByTheNextControl) {
  const HWND h = m_control->window();
  ::SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(161, 300));
  ::SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(251, 300));
  ::SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(251, 300));
  EXPECT_EQ(Pane(m_control, ZEL_SCHEDULE_VIEW_ID).left, 254);
  m_form.RemoveControl(m_control);
  m_control = nullptr;
  EXPECT_EQ(::GetPrivateProfileIntW(L"OLE Schedule", L"DividerVert", 0, kIni), 251);
  EXPECT_EQ(::GetPrivateProfileIntW(L"OLE Schedule", L"DividerHorz", 0, kIni), 161);
  EXPECT_EQ(::GetPrivateProfileIntW(L"Widths", L"Autosize", -1, kIni), 1);
  HostedControl* next = Add(0);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(Pane(next, ZEL_SCHEDULE_VIEW_ID).left, 254);
  EXPECT_EQ(Pane(next, ZEL_SCHEDULE_TREE_ID).right, 248);
}

// A second control on the form keeps its own layout and its own veto.
TEST_F(ScheduleHosted, ASecondControlOnTheForm) {
  HostedControl* other = Add(1);
  ASSERT_NE(other, nullptr);
  Set(L"ScheduleOnLeft", 1L, other);
  Set(L"Cancel", 1L);
  EXPECT_EQ(Long(L"Cancel", other), 0);
  EXPECT_EQ(Long(L"ScheduleOnLeft"), 0);
  EXPECT_EQ(Pane(m_control, ZEL_SCHEDULE_VIEW_ID).left, 164);
  EXPECT_EQ(Pane(other, ZEL_SCHEDULE_VIEW_ID).right, kWidth - 164);
}

// The host hears the events by name and vetoes inside them: Cancel set by
// the host's handler of BeforeApptDrag refuses the drag; BlockEvents
// silences every event.
TEST_F(ScheduleHosted, TheHostVetoesInsideTheEventByName) {
  ASSERT_EQ(m_control->RecordEvents(), S_OK);
  const DISPID before = m_control->EventIdOfName(L"BeforeApptDrag");
  EXPECT_EQ(before, 3);
  EXPECT_EQ(m_control->EventIdOfName(L"OnTimeBlockHover"), 20);
  bool bVeto = false;
  m_control->SetEventHandler([&](DISPID dispid, DISPPARAMS*) {
    if (bVeto && dispid == before) m_control->SetProperty(L"Cancel", 1L);
    return S_OK;
  });
  const HWND hView = ::GetDlgItem(m_control->window(), ZEL_SCHEDULE_VIEW_ID);
  ASSERT_NE(hView, nullptr);
  auto send = [&] {
    NMSCHEDULEDRAG nm{};
    nm.strApptId = L"A9";
    nm.hdr.hwndFrom = hView;
    nm.hdr.idFrom = ZEL_SCHEDULE_VIEW_ID;
    nm.hdr.code = SCHN_BEGINAPPTDRAG;
    return ::SendMessageW(m_control->window(), WM_NOTIFY, ZEL_SCHEDULE_VIEW_ID,
                          reinterpret_cast<LPARAM>(&nm));
  };
  EXPECT_EQ(send(), 1);
  bVeto = true;
  EXPECT_EQ(send(), 0);
  EXPECT_EQ(Long(L"Cancel"), 1);
  bVeto = false;
  EXPECT_EQ(send(), 1);  // cleared before the event
  std::vector<DISPID> ids;
  for (const auto& e : m_control->events()) {
    if (e.dispid >= 10000) continue;
    ids.push_back(e.dispid);
    ASSERT_EQ(e.args.size(), 1u);
    EXPECT_STREQ(V_BSTR(&e.args[0].get()), L"A9");
  }
  EXPECT_EQ(ids, (std::vector<DISPID>{3, 3, 3}));
  m_control->ClearEvents();
  Set(L"BlockEvents", 1L);
  EXPECT_EQ(send(), 1);
  EXPECT_TRUE(m_control->events().empty());
}

}  // namespace
