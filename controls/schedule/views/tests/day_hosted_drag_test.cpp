// The day view's drag on the Schedule as the host platform hosts it: an
// appointment dragged one hour down its column with mouse messages posted
// to the view window, pictures before and after, and the appointment
// list read back by name with the new times.
#include <winsock2.h>
// After winsock2.h:
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/schedule/tests/ScheduleHosted.h"
#include "controls/schedule/views/ZELScheduleNotify.h"
#include "platform/openinsight/hostform/FormImage.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ScreenshotPath.h"

using zel::schedule_testing::ScheduleHosted;

namespace {

std::vector<std::wstring> Split(const std::wstring& text, wchar_t sep) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(sep, start);
    parts.push_back(text.substr(start, end == std::wstring::npos ? end : end - start));
    if (end == std::wstring::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

TEST_F(ScheduleHosted, AnAppointmentDraggedAnHourDownHasTheNewTimes) {
  // The library's delimiters, from a new view's time range.
  const std::wstring range = Text(L"TimeRange");
  ASSERT_EQ(range.size(), 6u);
  const wchar_t fm = range[1], vm = static_cast<wchar_t>(fm - 1);
  const long day = Long(L"Date");
  auto hostTime = [day](int hour) {
    wchar_t text[32];
    swprintf(text, 32, L"%f", day + hour / 24.0);
    return std::wstring(text);
  };
  Set(L"EntityList", std::wstring(L"E") + vm + L"1" + vm + L"E1" + vm + L"One");
  Set(L"AppointmentList", std::wstring(L"E1") + vm + L"A1" + vm + hostTime(9) + vm + hostTime(10) +
                              vm + vm + vm + L"Meeting");
  const std::vector<std::wstring> rect =
      Split(m_control->GetIndexed(L"ApptRect", L"A1").Text(), fm);
  ASSERT_EQ(rect.size(), 4u) << "the appointment is shown";

  const HWND hView = ::GetDlgItem(m_control->window(), static_cast<int>(ZEL_SCHEDULE_VIEW_ID));
  ASSERT_NE(hView, nullptr);
  POINT pt = {(_wtoi(rect[0].c_str()) + _wtoi(rect[2].c_str())) / 2,
              (_wtoi(rect[1].c_str()) + _wtoi(rect[3].c_str())) / 2};
  ::ScreenToClient(hView, &pt);

  auto picture = [&](const wchar_t* name) {
    auto image = m_control->Capture();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(zel::host::SaveDibPng(image->bitmap(), zel::testing::ScreenshotPath(name).c_str()));
  };
  picture(L"schedule_day_drag_before");

  // One hour is two rows of 16 pixels at the default interval of 30.
  auto post = [&](UINT msg, WPARAM flags, int y) {
    ::PostMessageW(hView, msg, flags, MAKELPARAM(pt.x, y));
    zel::testing::DispatchPending();
  };
  post(WM_LBUTTONDOWN, MK_LBUTTON, pt.y);
  post(WM_MOUSEMOVE, MK_LBUTTON, pt.y + 10);
  post(WM_MOUSEMOVE, MK_LBUTTON, pt.y + 32);
  post(WM_LBUTTONUP, 0, pt.y + 32);
  picture(L"schedule_day_drag_after");

  const std::vector<std::wstring> items = Split(Text(L"AppointmentList"), fm);
  ASSERT_EQ(items.size(), 1u);
  const std::vector<std::wstring> fields = Split(items[0], vm);
  ASSERT_GE(fields.size(), 4u);
  EXPECT_EQ(fields[1], L"A1");
  EXPECT_NEAR(_wtof(fields[2].c_str()), day + 10 / 24.0, 1e-6) << fields[2];
  EXPECT_NEAR(_wtof(fields[3].c_str()), day + 11 / 24.0, 1e-6) << fields[3];
}
