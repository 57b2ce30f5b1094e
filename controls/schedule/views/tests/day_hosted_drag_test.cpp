// The day view's drag on the Schedule as the host platform hosts it: an
// appointment dragged one hour down its column with mouse messages posted
// to the view window, pictures before and after, the appointment list
// read back by name with the new times, and hosts whose event handlers
// take the dragged appointment or every entity away.
#include <winsock2.h>
// After winsock2.h:
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/schedule/tests/ScheduleHosted.h"
#include "controls/schedule/views/ZELScheduleNotify.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/SplitText.h"

using zel::schedule_testing::ScheduleHosted;
using zel::testing::Split;

namespace {

class ScheduleDayHostedDrag : public ScheduleHosted {
 protected:
  void SetUp() override {
    ScheduleHosted::SetUp();
    if (HasFatalFailure()) return;
    ReadDelimiters();
    if (HasFatalFailure()) return;
    day = Long(L"Date");
    SetLists();
    hView = ::GetDlgItem(m_control->window(), static_cast<int>(ZEL_SCHEDULE_VIEW_ID));
    ASSERT_NE(hView, nullptr);
    pt = ApptCentre(L"A1", hView);
    ASSERT_FALSE(HasNonfatalFailure()) << "the appointment is shown";
    ASSERT_EQ(m_control->RecordEvents(), S_OK);
  }
  // Entity E1 with appointment A1 from 09:00 to 10:00.
  void SetLists() {
    Set(L"EntityList", std::wstring(L"E") + vm + L"1" + vm + L"E1" + vm + L"One");
    Set(L"AppointmentList", std::wstring(L"E1") + vm + L"A1" + vm + HostTime(day, 9) + vm +
                                HostTime(day, 10) + vm + vm + vm + L"Meeting");
  }
  void Post(UINT msg, WPARAM flags, int y) {
    ::PostMessageW(hView, msg, flags, MAKELPARAM(pt.x, y));
    zel::testing::DispatchPending();
  }
  // One hour is two rows of 16 pixels at the default interval of 30.
  void DragAnHourDown() {
    Post(WM_LBUTTONDOWN, MK_LBUTTON, pt.y);
    Post(WM_MOUSEMOVE, MK_LBUTTON, pt.y + 10);
    Post(WM_MOUSEMOVE, MK_LBUTTON, pt.y + 32);
    Post(WM_LBUTTONUP, 0, pt.y + 32);
  }

  long day = 0;
  HWND hView = nullptr;
  POINT pt = {};
};

TEST_F(ScheduleDayHostedDrag, AnAppointmentDraggedAnHourDownHasTheNewTimes) {
  Picture(L"schedule_day_drag_before");
  DragAnHourDown();
  Picture(L"schedule_day_drag_after");
  EXPECT_EQ(Count(L"AfterApptDrop"), 1u);

  const std::vector<std::wstring> items = Split(Text(L"AppointmentList"), fm);
  ASSERT_EQ(items.size(), 1u);
  const std::vector<std::wstring> fields = Split(items[0], vm);
  ASSERT_GE(fields.size(), 4u);
  EXPECT_EQ(fields[1], L"A1");
  EXPECT_NEAR(_wtof(fields[2].c_str()), day + 10 / 24.0, 1e-6) << fields[2];
  EXPECT_NEAR(_wtof(fields[3].c_str()), day + 11 / 24.0, 1e-6) << fields[3];
}

// Handlers that remove the appointment at the begin or give the control
// a new entity list before the drop: the drag ends without a drop.
TEST_F(ScheduleDayHostedDrag, HandlersThatTakeTheDragAwayEndIt) {
  struct Case {
    const wchar_t* event;
    bool newList;
  } cases[] = {{L"BeforeApptDrag", false}, {L"BeforeApptDrop", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.event)));
    SetLists();
    // The host idles: the view paints its new lists, and the next press
    // is no double click of the last one.
    zel::testing::PumpFor(::GetDoubleClickTime() + 100);
    m_control->ClearEvents();
    const DISPID id = m_control->EventIdOfName(c.event);
    ASSERT_NE(id, DISPID_UNKNOWN);
    m_control->SetEventHandler([&](DISPID dispid, DISPPARAMS*) -> HRESULT {
      if (dispid != id) return S_OK;
      if (c.newList)
        m_control->SetProperty(L"EntityList",
                               std::wstring(L"E") + vm + L"1" + vm + L"E2" + vm + L"Two");
      else
        m_control->Call(L"RemoveAppts", {std::wstring(L"A1")});
      return S_OK;
    });
    DragAnHourDown();
    m_control->SetEventHandler(nullptr);
    EXPECT_EQ(Count(c.event), 1u);
    EXPECT_EQ(Count(L"AfterApptDrop"), 0u);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(m_control->GetIndexed(L"ApptRect", L"A1").Text(), L"");
  }
}

}  // namespace
