// The single-day horizontal view's drag on the Schedule as the host
// platform hosts it: an appointment dragged one hour to the right and
// onto the second row with mouse messages posted to the view window,
// pictures before and after, then the entity tree and the appointment
// list read back with the new entity and times.
#include <winsock2.h>
// After winsock2.h:
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/schedule/tests/ScheduleHosted.h"
#include "controls/schedule/views/ZELScheduleNotify.h"
#include "zel/testing/KeyInput.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/SplitText.h"

using zel::schedule_testing::ScheduleHosted;
using zel::testing::Split;

namespace {

std::wstring ItemText(HWND hTree, HTREEITEM h) {
  wchar_t text[256] = {};
  TVITEMW item = {};
  item.mask = TVIF_TEXT;
  item.hItem = h;
  item.pszText = text;
  item.cchTextMax = 256;
  ::SendMessageW(hTree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  return text;
}

HTREEITEM Next(HWND hTree, HTREEITEM h, UINT how) {
  return reinterpret_cast<HTREEITEM>(
      ::SendMessageW(hTree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(h)));
}

// The texts of the children of the top-level item with the text given.
std::vector<std::wstring> ChildrenOf(HWND hTree, const std::wstring& parent) {
  std::vector<std::wstring> texts;
  for (HTREEITEM h = Next(hTree, nullptr, TVGN_ROOT); h; h = Next(hTree, h, TVGN_NEXT)) {
    if (ItemText(hTree, h) != parent) continue;
    for (HTREEITEM c = Next(hTree, h, TVGN_CHILD); c; c = Next(hTree, c, TVGN_NEXT))
      texts.push_back(ItemText(hTree, c));
  }
  return texts;
}

class ScheduleHorzHostedDrag : public ScheduleHosted {
 protected:
  void SetUp() override {
    ScheduleHosted::SetUp();
    if (HasFatalFailure()) return;
    ReadDelimiters();
    if (HasFatalFailure()) return;
    day = Long(L"Date");
    Set(L"View", L"SingleDayHorz");
    ASSERT_EQ(Text(L"View"), L"SingleDayHorz");
    Set(L"TimeRange", std::wstring(L"8") + fm + L"18" + fm + L"1");
    Set(L"EntityList", std::wstring(L"E") + vm + L"1" + vm + L"E1" + vm + L"One" + fm + L"E" + vm +
                           L"1" + vm + L"E2" + vm + L"Two");
    // A2 only marks the second row's place, clear of A1's new times.
    Set(L"AppointmentList",
        Appt(L"E1", L"A1", 9, 10, L"Meeting") + fm + Appt(L"E2", L"A2", 15, 16, L"Marker"));
    hView = ::GetDlgItem(m_control->window(), static_cast<int>(ZEL_SCHEDULE_VIEW_ID));
    ASSERT_NE(hView, nullptr);
    zel::testing::PumpFor(50);
    from = ApptCentre(L"A1", hView);
    row2 = ApptCentre(L"A2", hView).y;
    ASSERT_GT(row2, from.y);
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
  }
  void TearDown() override {
    // The real pointer leaves the form, as the later tests expect it.
    zel::testing::ParkPointer();
    ScheduleHosted::TearDown();
  }
  std::wstring Appt(LPCWSTR entity, LPCWSTR id, int from, int to, LPCWSTR text) const {
    return std::wstring(entity) + vm + id + vm + HostTime(day, from) + vm + HostTime(day, to) + vm +
           vm + vm + text;
  }
  // The real pointer goes there too: taking and releasing the capture
  // makes the system send a mouse move from where the pointer is.
  void Post(UINT msg, WPARAM flags, POINT pt) {
    POINT screen = pt;
    ::ClientToScreen(hView, &screen);
    ::SetCursorPos(screen.x, screen.y);
    ::PostMessageW(hView, msg, flags, MAKELPARAM(pt.x, pt.y));
    zel::testing::DispatchPending();
  }

  long day = 0;
  HWND hView = nullptr;
  POINT from = {};
  int row2 = 0;
};

TEST_F(ScheduleHorzHostedDrag, AnAppointmentDraggedAnHourRightOntoTheSecondRow) {
  Picture(L"schedule_horz_drag_before");
  const int hour = 60 / Long(L"Interval") * Long(L"IntervalSize");
  const POINT to = {from.x + hour, row2};
  Post(WM_MOUSEMOVE, 0, from);
  Post(WM_LBUTTONDOWN, MK_LBUTTON, from);
  Post(WM_MOUSEMOVE, MK_LBUTTON, {from.x + 10, from.y});
  Post(WM_MOUSEMOVE, MK_LBUTTON, {to.x, from.y});
  Post(WM_MOUSEMOVE, MK_LBUTTON, to);
  Post(WM_LBUTTONUP, 0, to);
  zel::testing::PumpFor(50);
  Picture(L"schedule_horz_drag_after");
  EXPECT_EQ(Count(L"BeforeApptDrop"), 1u);
  EXPECT_EQ(Count(L"AfterApptDrop"), 1u);
  EXPECT_EQ(::GetCapture(), nullptr);

  const HWND hTree = ::GetDlgItem(m_control->window(), static_cast<int>(ZEL_SCHEDULE_TREE_ID));
  ASSERT_NE(hTree, nullptr);
  const auto one = ChildrenOf(hTree, L"One");
  const auto two = ChildrenOf(hTree, L"Two");
  EXPECT_EQ(one.size(), 0u) << ::testing::PrintToString(one);
  EXPECT_EQ(two.size(), 2u) << ::testing::PrintToString(two);

  bool found = false;
  for (const std::wstring& item : Split(Text(L"AppointmentList"), fm)) {
    const std::vector<std::wstring> fields = Split(item, vm);
    ASSERT_GE(fields.size(), 4u);
    if (fields[1] != L"A1") continue;
    found = true;
    EXPECT_EQ(fields[0], L"E2");
    EXPECT_NEAR(_wtof(fields[2].c_str()), day + 10 / 24.0, 1e-6) << fields[2];
    EXPECT_NEAR(_wtof(fields[3].c_str()), day + 11 / 24.0, 1e-6) << fields[3];
  }
  EXPECT_TRUE(found);
}

}  // namespace
