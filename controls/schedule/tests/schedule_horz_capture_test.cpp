// The Schedule of tools/show-controls, hosted by ProgID with its folder's
// show.properties applied as the host form applies it, switched by name to
// the two horizontal views and captured: entity rows with their header
// cells, the hour scale on top, the appointments as horizontal bars, and
// in the multi-day view dated day headers in the top bar. Written to
// screenshots/schedule-singledayhorz.png and schedule-multidayhorz.png.
#include <winsock2.h>
// After winsock2.h:
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "controls/schedule/tests/ScheduleHosted.h"
#include "platform/openinsight/hostform/FormImage.h"
#include "platform/openinsight/hostform/PropertySet.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ScreenshotPath.h"

#ifndef ZEL_SCHEDULE_SHOW_PROPERTIES
#error "the build gives the path of the control's show.properties"
#endif

namespace {

using zel::host::HostedControl;
using zel::host::VariantArg;
using zel::schedule_testing::kProgId;
using zel::schedule_testing::ScheduleHosted;

// What show.properties asks of the control, in the host form's order:
// values, then the calls with their arguments, then the "@set=" values.
struct ShowProperties {
  int width = 0, height = 0;
  std::vector<std::wstring> sets;
  struct Call {
    std::wstring method;
    std::vector<std::wstring> args;
  };
  std::vector<Call> calls;
  std::vector<std::wstring> laterSets;
  std::wstring error;
};

ShowProperties ReadShowProperties(const char* path) {
  ShowProperties show;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    show.error = L"cannot read the show.properties file";
    return show;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::wstring w(line.begin(), line.end());  // the file is ASCII
    auto after = [&](const wchar_t* key) -> const wchar_t* {
      const size_t n = wcslen(key);
      return w.compare(0, n, key) == 0 ? w.c_str() + n : nullptr;
    };
    if (const wchar_t* v = after(L"@place=")) {
      if (swscanf(v, L"%d,%d", &show.width, &show.height) != 2) show.error = L"bad " + w;
    } else if (const wchar_t* v = after(L"@call=")) {
      show.calls.push_back({v, {}});
    } else if (const wchar_t* v = after(L"@arg=")) {
      if (show.calls.empty()) {
        show.error = L"an argument before its call: " + w;
      } else {
        show.calls.back().args.push_back(v);
      }
    } else if (const wchar_t* v = after(L"@set=")) {
      show.laterSets.push_back(v);
    } else if (w[0] == L'@') {
      show.error = L"a line this test does not apply: " + w;
    } else {
      show.sets.push_back(w);
    }
  }
  return show;
}

class ScheduleHorzCapture : public ScheduleHosted {
 protected:
  void SetUp() override {
    ScheduleHosted::SetUp();
    if (HasFatalFailure()) return;
    const ShowProperties show = ReadShowProperties(ZEL_SCHEDULE_SHOW_PROPERTIES);
    ASSERT_TRUE(show.error.empty()) << ::testing::PrintToString(show.error);
    ASSERT_GT(show.width, 0);
    // The control in the cell the file asks for.
    m_form.RemoveControl(m_control);
    m_control = AddControl(kProgId, {10, 10, 10 + show.width, 10 + show.height});
    ASSERT_NE(m_control, nullptr);
    const bool high = zel::host::UsesHighDelimiters();
    auto apply = [&](const std::wstring& line) {
      zel::host::PropertySet set;
      ASSERT_TRUE(zel::host::ParsePropertySet(line, &set)) << ::testing::PrintToString(line);
      const std::wstring value = zel::host::ExpandDelimiterNames(set.value, high);
      const auto result =
          set.indexed ? m_control->SetIndexed(set.name.c_str(), set.index, VariantArg(value))
                      : m_control->SetProperty(set.name.c_str(), VariantArg(value));
      ASSERT_TRUE(result.ok()) << ::testing::PrintToString(line);
    };
    for (const std::wstring& line : show.sets) apply(line);
    if (HasFatalFailure()) return;
    for (const ShowProperties::Call& call : show.calls) {
      ASSERT_EQ(call.args.size(), 1u) << "one argument each in this file";
      const std::wstring arg = zel::host::ExpandDelimiterNames(call.args[0], high);
      ASSERT_TRUE(m_control->Call(call.method.c_str(), {VariantArg(arg)}).ok())
          << ::testing::PrintToString(call.method);
    }
    for (const std::wstring& line : show.laterSets) apply(line);
    if (HasFatalFailure()) return;
    m_view = ::GetDlgItem(m_control->window(), ZEL_SCHEDULE_VIEW_ID);
    ASSERT_NE(m_view, nullptr);
  }

  // The view pane captured after a change of view, saved under `name`.
  std::unique_ptr<zel::testing::DibTarget> CaptureView(const wchar_t* view, const wchar_t* name) {
    Set(L"View", view);
    EXPECT_EQ(Text(L"View"), view);
    m_view = ::GetDlgItem(m_control->window(), ZEL_SCHEDULE_VIEW_ID);
    if (!m_view) return nullptr;
    zel::testing::PumpFor(50);
    RECT rc;
    ::GetClientRect(m_view, &rc);
    auto dib = std::make_unique<zel::testing::DibTarget>(rc.right, rc.bottom);
    dib->Fill(0xFF00FF00);  // green shows what the view left unpainted
    EXPECT_TRUE(zel::host::ComposeWindow(m_view, dib->dc(), true));
    // The whole control beside it, as the host shows it.
    auto whole = m_control->Capture(WM_PRINT);
    EXPECT_NE(whole, nullptr);
    if (whole) {
      EXPECT_TRUE(
          zel::host::SaveDibPng(whole->bitmap(), zel::testing::ScreenshotPath(name).c_str()));
    }
    return dib;
  }

  // An appointment's bar in the view's client coordinates.
  RECT Bar(const wchar_t* id) {
    // Four numbers between field marks.
    std::wstring t = m_control->GetIndexed(L"ApptRect", id).Text();
    RECT rc = {};
    for (wchar_t& c : t)
      if ((c < L'0' || c > L'9') && c != L'-') c = L' ';
    std::wistringstream in(t);
    in >> rc.left >> rc.top >> rc.right >> rc.bottom;
    if (in.fail()) return RECT{};
    ::MapWindowPoints(nullptr, m_view, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }

  HWND m_view = nullptr;
};

bool Dark(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 110; }

int DarkInside(const zel::testing::DibTarget& dib, const RECT& area) {
  int n = 0;
  for (int y = std::max<LONG>(area.top, 0); y < std::min<LONG>(area.bottom, dib.height()); ++y)
    for (int x = std::max<LONG>(area.left, 0); x < std::min<LONG>(area.right, dib.width()); ++x)
      n += Dark(dib.Pixel(x, y));
  return n;
}

int Distance(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
         std::abs(GetBValue(a) - GetBValue(b));
}

// What both horizontal views show of the file's two rooms and three
// appointments today (A1 9:00-11:00 and A2 9:30-11:30 in the first room,
// A3 13:00-14:00 in the second, the range 8:00-18:00): time runs along x,
// so the bars are as wide as their durations and overlapping ones stack
// in lanes; each row has its header cell with the room's name left of
// the axis; the top bar labels every hour, its numbers standing on the
// bar's lower edge. Returns the axis's left edge and an hour's width.
struct Axis {
  int left = 0, hour = 0, barBottom = 0;
};

Axis ExpectRowsScaleAndBars(const zel::testing::DibTarget& dib, const RECT& a1, const RECT& a2,
                            const RECT& a3) {
  Axis axis;
  axis.hour = a3.right - a3.left;
  EXPECT_GE(axis.hour, 16);
  EXPECT_LT(a1.bottom - a1.top, dib.height()) << "a bar within its row";
  EXPECT_NEAR(a1.right - a1.left, 2 * axis.hour, 2) << "two hours twice as wide as one";
  EXPECT_NEAR(a2.left - a1.left, axis.hour / 2, 2);
  EXPECT_NEAR(a3.left - a1.left, 4 * axis.hour, 2);
  EXPECT_GE(a2.top, a1.bottom - 1) << "the overlapping appointment in the next lane";
  EXPECT_GT(a3.top, a2.bottom) << "the second room's row below the first's";
  axis.left = a1.left - axis.hour;
  axis.barBottom = a1.top - 2;
  EXPECT_GT(axis.left, 40) << "room for the header cells";
  EXPECT_GT(axis.barBottom, 20) << "room for the top bar";
  EXPECT_LT(axis.left + axis.hour * 19 / 2, dib.width()) << "the range up to 17:30 in the view";
  if (::testing::Test::HasFailure()) return axis;  // no horizontal geometry to probe

  // Bars in their own colour against the free row beside them (17:30).
  const int free = axis.left + axis.hour * 19 / 2;
  for (const RECT* bar : {&a1, &a3}) {
    const int y = (bar->top + bar->bottom) / 2;
    EXPECT_GT(Distance(dib.Pixel(bar->left + 4, y), dib.Pixel(free, y)), 60) << y;
  }
  // Header cells: each room's name left of the axis, in its own row, and
  // the rows' separator running across the whole width between them.
  EXPECT_GT(DarkInside(dib, {2, a1.top, axis.left - 2, a2.bottom}), 20);
  EXPECT_GT(DarkInside(dib, {2, a3.top, axis.left - 2, dib.height()}), 20);
  EXPECT_EQ(DarkInside(dib, {2, a2.bottom + 2, axis.left - 2, a3.top - 2}), 0)
      << "no text between the rooms' rows";
  bool separated = false;
  for (int y = a2.bottom; y <= a3.top && !separated; ++y) {
    const COLORREF line = dib.Pixel(4, y);
    separated = Distance(line, RGB(255, 255, 255)) > 30 &&
                Distance(dib.Pixel(free, y), line) < 10 &&
                Distance(dib.Pixel(dib.width() - 4, y), line) < 10;
  }
  EXPECT_TRUE(separated) << "a separator line across the rows";
  // The hour scale: hours 8 to 17 labelled in their cells on the bar's
  // lower edge.
  for (int h = 0; h < 10; ++h) {
    const int x = axis.left + h * axis.hour;
    EXPECT_GE(DarkInside(dib, {x + 1, axis.barBottom - 16, x + axis.hour - 1, axis.barBottom}), 5)
        << "the label of hour " << 8 + h;
  }
  // The whole view painted; the single-day row separator, drawn up to its
  // left end point, leaves the first pixel column of its line as it was.
  EXPECT_EQ(dib.CountColor({1, 0, dib.width(), dib.height()}, RGB(0, 255, 0)), 0)
      << "the whole view painted";
  return axis;
}

}  // namespace

namespace {

TEST_F(ScheduleHorzCapture, RowsHourScaleAndBarsThenDatedDayHeaders) {
  auto single = CaptureView(L"SingleDayHorz", L"schedule-singledayhorz");
  ASSERT_NE(single, nullptr);
  const RECT a1 = Bar(L"A1"), a2 = Bar(L"A2"), a3 = Bar(L"A3");
  const Axis day = ExpectRowsScaleAndBars(*single, a1, a2, a3);
  // The single-day bar has its numbers only: nothing above them.
  const RECT upper = {day.left, 0, day.left + 10 * day.hour, day.barBottom - 26};
  EXPECT_EQ(DarkInside(*single, upper), 0);

  auto multi = CaptureView(L"MultiDayHorz", L"schedule-multidayhorz");
  ASSERT_NE(multi, nullptr);
  const RECT m1 = Bar(L"A1"), m2 = Bar(L"A2"), m3 = Bar(L"A3");
  const Axis days = ExpectRowsScaleAndBars(*multi, m1, m2, m3);
  EXPECT_NEAR(days.left, day.left, 1);
  EXPECT_EQ(days.hour, day.hour);
  // Today's date header over today's hours, in the bar's upper half.
  EXPECT_GT(DarkInside(*multi, upper), 100) << "the dated header of today";
}

}  // namespace
