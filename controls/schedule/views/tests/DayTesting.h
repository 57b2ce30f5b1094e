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
    view.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW)), L"Schedule",
                  WS_CHILD | WS_VISIBLE, CRect(x, y, x + width + 4, y + height + 4),
                  CWnd::FromHandle(parent.hwnd()), ZEL_SCHEDULE_VIEW_ID);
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
    CRect rc;
    view.GetClientRect(&rc);
    auto target = std::make_unique<testing::DibTarget>(rc.Width(), rc.Height());
    target->Fill(0xFFFFFFFF);
    testing::DibDC dc(*target);
    view.Draw(&dc, rc, rc);
    return target;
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
