// Helpers of the horizontal views' tests: a single-day or multi-day view
// built from a plain view (as the control builds it from the view it
// replaces), hosted in a window playing the Schedule control on the test
// day, with entities and appointments the fixture owns.
#pragma once

#include <memory>
#include <vector>

#include "ViewTesting.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/tests/ScheduleTesting.h"
#include "controls/schedule/views/ZELScheduleDayHorz.h"
#include "controls/schedule/views/ZELScheduleMultiHorz.h"
#include "core/graphics/ZELDraw.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

namespace zel::horz_testing {

using schedule_testing::At;
using schedule_testing::Minutes;

// "hh:mm" of a date-time, with the days from the test day in front
// ("-5 08:00") on another day; "null" for a null value.
inline std::wstring Label(const CZELDataDateTime& value) {
  if (value.IsNull()) return L"null";
  const int days = value.GetDate().GetDays() - At(0, 0).GetDate().GetDays();
  const std::wstring time(value.GetISO().Mid(11, 5).GetString());
  return days ? std::to_wstring(days) + L" " + time : time;
}

// The plain view a horizontal view is built from, on the test day.
inline view_testing::TestView& SourceView() {
  static view_testing::TestView source;
  source.SetDate(At(0, 0).GetDate(), FALSE);
  return source;
}

// A view whose client area has the given size (its themed border takes
// 2 pixels on each side), at (x, y) in its parent.
template <typename View>
class Hosted {
 public:
  Hosted(int width, int height, int x = 0, int y = 0, const CZELSchedule* pSource = nullptr)
      : parent(100, 80, width + x + 44, height + y + 44), view(pSource ? *pSource : SourceView()) {
    CZELDraw::Initialize();
    view.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW)), L"Schedule",
                  WS_CHILD | WS_VISIBLE, CRect(x, y, x + width + 4, y + height + 4),
                  CWnd::FromHandle(parent.hwnd()), ZEL_SCHEDULE_VIEW_ID);
  }
  ~Hosted() {
    if (view.GetSafeHwnd()) view.DestroyWindow();
  }

  CZELScheduleEntity* AddEntity(LPCWSTR id, int nSize = 100) {
    entities.push_back(std::make_unique<CZELScheduleEntity>());
    CZELScheduleEntity* pEntity = entities.back().get();
    pEntity->SetID(id);
    pEntity->m_nSize = nSize;
    view.AddEntity(pEntity);
    return pEntity;
  }
  std::vector<CZELScheduleEntity*> AddEntities(int n, int nSize = 100) {
    std::vector<CZELScheduleEntity*> added;
    for (int i = 0; i < n; ++i) added.push_back(AddEntity(std::to_wstring(i).c_str(), nSize));
    return added;
  }
  CZELScheduleAppt* AddAppt(CZELScheduleEntity* pEntity, const CZELDataDateTime& start,
                            const CZELDataDateTime& end, LPCWSTR id = L"") {
    appts.push_back(schedule_testing::Appt(start, end, id));
    CZELScheduleAppt* pAppt = appts.back().get();
    pEntity->AddAppt(pAppt);
    return pAppt;
  }
  CRect Client() {
    CRect rc;
    view.GetClientRect(&rc);
    return rc;
  }
  // The client area painted as it stands into a DIB of its size over a
  // white background.
  std::unique_ptr<testing::DibTarget> Render() {
    const CRect rc = Client();
    auto target = std::make_unique<testing::DibTarget>(rc.Width(), rc.Height());
    target->Fill(0xFFFFFFFF);
    testing::DibDC dc(*target);
    view.Draw(&dc, rc, rc);
    return target;
  }
  // Laid out first (rows, scroll ranges, lanes).
  std::unique_ptr<testing::DibTarget> Paint() {
    view.Refresh();
    return Render();
  }
  SCROLLINFO Scroll(int bar) {
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    view.GetScrollInfo(bar, &si);
    return si;
  }
  // The x of a point of the view in the parent's client coordinates.
  int ParentX(int x) {
    CPoint pt(x, 0);
    view.MapWindowPoints(CWnd::FromHandle(parent.hwnd()), &pt, 1);
    return pt.x;
  }

  view_testing::RecordingParent parent;
  View view;
  std::vector<std::unique_ptr<CZELScheduleEntity>> entities;
  std::vector<std::unique_ptr<CZELScheduleAppt>> appts;
};

using HostedDayHorz = Hosted<CZELScheduleDayHorz>;
using HostedMultiHorz = Hosted<CZELScheduleMultiHorz>;

}  // namespace zel::horz_testing
