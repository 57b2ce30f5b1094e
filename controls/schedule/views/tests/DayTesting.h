// Helpers of the day view's tests: a day view hosted in a window playing
// the Schedule control, entities and appointments on the test day, and
// the view painted into a DIB.
#pragma once

#include <memory>
#include <vector>

#include "ViewTesting.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/tests/ScheduleTesting.h"
#include "controls/schedule/views/ZELScheduleDay.h"
#include "core/graphics/ZELDraw.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/KeyInput.h"

namespace zel::day_testing {

using schedule_testing::At;
using schedule_testing::Minutes;

// A day view whose client area has the given size, at (x, y) in its
// parent (its themed border takes 2 pixels on each side), showing the test
// day; the entities and appointments it shows belong to the fixture.
class HostedDay {
 public:
  HostedDay(int width, int height, int x = 0, int y = 0)
      : parent(100, 80, width + x + 44, height + y + 44) {
    CZELDraw::Initialize();
    view.SetDate(At(0, 0).GetDate(), FALSE);
    view_testing::CreateBordered(view, parent.hwnd(), width, height, x, y);
  }
  ~HostedDay() {
    if (view.GetSafeHwnd()) view.DestroyWindow();
  }

  CZELScheduleEntity* AddEntity(LPCWSTR id, LPCWSTR name = L"") {
    entities.push_back(std::make_unique<CZELScheduleEntity>());
    CZELScheduleEntity* pEntity = entities.back().get();
    pEntity->SetID(id);
    pEntity->m_strText = name;
    view.AddEntity(pEntity);
    return pEntity;
  }
  CZELScheduleAppt* AddAppt(CZELScheduleEntity* pEntity, const CZELDataDateTime& start,
                            const CZELDataDateTime& end, LPCWSTR id = L"") {
    appts.push_back(schedule_testing::Appt(start, end, id));
    CZELScheduleAppt* pAppt = appts.back().get();
    pEntity->AddAppt(pAppt);
    return pAppt;
  }
  // Lays out (columns, scroll ranges, lanes) and paints the client area
  // into a DIB of the client's size over a white background.
  std::unique_ptr<testing::DibTarget> Paint() {
    view.Refresh();
    return view_testing::RenderClient(view);
  }
  CRect Client() {
    CRect rc;
    view.GetClientRect(&rc);
    return rc;
  }

  view_testing::RecordingParent parent;
  CZELScheduleDay view;
  std::vector<std::unique_ptr<CZELScheduleEntity>> entities;
  std::vector<std::unique_ptr<CZELScheduleAppt>> appts;
};

inline COLORREF Blend(COLORREF src, COLORREF dst, int alpha) {
  auto ch = [alpha](int s, int d) { return (s * alpha + d * (255 - alpha) + 127) / 255; };
  return RGB(ch(GetRValue(src), GetRValue(dst)), ch(GetGValue(src), GetGValue(dst)),
             ch(GetBValue(src), GetBValue(dst)));
}

inline bool Near(COLORREF a, COLORREF b, int tolerance = 2) {
  return abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

}  // namespace zel::day_testing

namespace zel::day_testing {

// A day view driven by mouse messages: two columns of 200 pixels ("A" at
// x 50..250, "B" at 250..450) below the 50-pixel header, interval 30 of 16
// pixels, so that minute m of the day lies at y = 49 + m / 30 x 16 while
// the top minute is 0. Messages are sent to the view window; the message
// time the click counting reads is `time`, advanced by each press.
class MouseDay : public HostedDay {
 public:
  // x: where the view stands in its parent (room for a date picker pane).
  explicit MouseDay(int height = 900, int x = 0) : HostedDay(450, height, x) {
    a = AddEntity(L"A");
    b = AddEntity(L"B");
    view.m_layout.RemoveAll();
    view.m_leadLayout.RemoveAll();
    view.m_trailLayout.RemoveAll();
    view.m_bPreventConflict = 0;
    view.m_pCancel = &parent.cancel;
    CZELScheduleDay::s_pfnHasLayeredWindows = [] { return FALSE; };
    view_testing::FakeMessage::time = 100000;
    Paint();
  }
  ~MouseDay() {
    CZELScheduleDay::s_pfnHasLayeredWindows = savedLayered;
    testing::SetModifierKeys(false, false);
    testing::SetKeyDown(VK_ESCAPE, false);
  }
  static int Y(int hour, int minute) { return 49 + (hour * 60 + minute) * 16 / 30; }
  void Send(UINT msg, int x, int y, WPARAM flags = 0) {
    view_testing::FakeMessage::pos = {x, y};
    view.SendMessage(msg, flags, MAKELPARAM(x, y));
  }
  // A press a long time after the last one, unless quick.
  void Press(int x, int y, UINT msg = WM_LBUTTONDOWN, bool quick = false) {
    view_testing::FakeMessage::time += quick ? 50 : 5000;
    Send(msg, x, y, MK_LBUTTON);
  }
  void Move(int x, int y) { Send(WM_MOUSEMOVE, x, y, MK_LBUTTON); }
  void Release(int x, int y) { Send(WM_LBUTTONUP, x, y); }
  // Press at (x, y0), move in steps to (x1, y1) and release there.
  void Drag(int x0, int y0, int x1, int y1) {
    Press(x0, y0);
    Move(x0, y0 + (y1 >= y0 ? 10 : -10));
    Move(x1, y1);
    Release(x1, y1);
  }
  std::vector<UINT> Codes() const { return parent.Codes(); }
  void Clear() { parent.received.clear(); }

  view_testing::FakeMessage fake;
  CZELScheduleEntity* a;
  CZELScheduleEntity* b;
  BOOL (*savedLayered)() = CZELScheduleDay::s_pfnHasLayeredWindows;
};

inline std::wstring Hm(const CZELDataDateTime& value) {
  return value.GetTime().GetISO().Left(5).GetString();
}

}  // namespace zel::day_testing
