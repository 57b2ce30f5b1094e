// Helpers of the horizontal views' tests: a single-day or multi-day view
// built from a plain view (as the control builds it from the view it
// replaces), hosted in a window playing the Schedule control on the test
// day, with entities and appointments the fixture owns.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "ViewTesting.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/tests/ScheduleTesting.h"
#include "controls/schedule/views/ZELScheduleDayHorz.h"
#include "controls/schedule/views/ZELScheduleMultiHorz.h"
#include "core/graphics/ZELDraw.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/KeyInput.h"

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
    view_testing::CreateBordered(view, parent.hwnd(), width, height, x, y);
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
  std::unique_ptr<testing::DibTarget> Render() { return view_testing::RenderClient(view); }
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

namespace zel::horz_testing {

// A horizontal view driven by mouse messages sent to its window: 900 x 400
// client pixels, rows "A" and "B" of 100 pixels from y 50 and 150 (no
// automatic sizes), interval 30 of 30 pixels, so that minute m of the view
// date lies at x = 100 + m (the single-day view's edges one pixel to the
// left). The message time the click counting reads advances with each
// press; drag windows are off unless a test turns them on.
template <typename View>
class MouseHorz : public Hosted<View> {
 public:
  explicit MouseHorz(int width = 900, int height = 400, int x = 0)
      : Hosted<View>(width, height, x) {
    auto& v = this->view;
    a = this->AddEntity(L"A");
    b = this->AddEntity(L"B");
    v.m_layout.RemoveAll();
    v.m_leadLayout.RemoveAll();
    v.m_trailLayout.RemoveAll();
    v.m_bPreventConflict = 0;
    v.m_nAutosize = 0;
    v.m_nIntervalSize = 30;
    v.m_pCancel = &this->parent.cancel;
    CZELScheduleHorz::s_pfnHasLayeredWindows = [] { return FALSE; };
    view_testing::FakeMessage::time = 100000;
    Layout();
  }
  ~MouseHorz() {
    CZELScheduleHorz::s_pfnHasLayeredWindows = savedLayered;
    testing::SetModifierKeys(false, false);
    testing::SetKeyDown(VK_ESCAPE, false);
    if (::GetCapture() == this->view.GetSafeHwnd()) ::ReleaseCapture();
  }
  // Lays out and paints (the paint places the rows); the multi-day view's
  // view date stays at the time axis' left edge.
  void Layout() {
    this->view.RecalcLayout();
    if constexpr (std::is_same_v<View, CZELScheduleMultiHorz>) this->view.ScrollToCurrentDay();
    this->Paint();
  }
  // The x of a minute of the view date while the time axis is not scrolled.
  static int X(int hour, int minute) { return 100 + hour * 60 + minute; }
  // The x of an instant as the view places it now.
  int XOf(const CZELDataDateTime& value) {
    if constexpr (std::is_same_v<View, CZELScheduleDayHorz>)
      return this->view.TimeToX(value.GetTime());
    else
      return this->view.DateTimeToX(value);
  }
  void Send(UINT msg, int x, int y, WPARAM flags = 0) {
    view_testing::FakeMessage::pos = {x, y};
    this->view.SendMessage(msg, flags, MAKELPARAM(x, y));
  }
  void Move(int x, int y, WPARAM flags = MK_LBUTTON) { Send(WM_MOUSEMOVE, x, y, flags); }
  // The pointer comes to the point (the hit test) and presses there, a long
  // time after the last press unless quick.
  void Press(int x, int y, UINT msg = WM_LBUTTONDOWN, bool quick = false) {
    Move(x, y, 0);
    view_testing::FakeMessage::time += quick ? 50 : 5000;
    Send(msg, x, y, MK_LBUTTON);
  }
  void Release(int x, int y) { Send(WM_LBUTTONUP, x, y); }
  // Press, a move past the threshold, moves to the end, release there.
  void Drag(int x0, int y0, int x1, int y1) {
    Press(x0, y0);
    Move(x0 + (x1 >= x0 ? 8 : -8), y0);
    Move(x1, y1);
    Release(x1, y1);
  }
  std::vector<UINT> Codes() const { return this->parent.Codes(); }
  // The codes without the selection reports.
  std::vector<UINT> ClickCodes() const {
    std::vector<UINT> codes;
    for (UINT code : Codes())
      if (code != SCHN_APPTSELECTED) codes.push_back(code);
    return codes;
  }
  void Clear() { this->parent.received.clear(); }
  const view_testing::Notification* Last(UINT code) const {
    for (auto it = this->parent.received.rbegin(); it != this->parent.received.rend(); ++it)
      if (it->code == code) return &*it;
    return nullptr;
  }

  view_testing::FakeMessage fake;
  CZELScheduleEntity* a;
  CZELScheduleEntity* b;
  BOOL (*savedLayered)() = CZELScheduleHorz::s_pfnHasLayeredWindows;
};

using MouseDayHorz = MouseHorz<CZELScheduleDayHorz>;
using MouseMultiHorz = MouseHorz<CZELScheduleMultiHorz>;

inline CZELDataDateTime FromInternal(const std::wstring& text) {
  CZELDataDateTime value;
  value.SetInternal(text.c_str());
  return value;
}

inline std::wstring Wide(const char* text) { return std::wstring(text, text + strlen(text)); }

}  // namespace zel::horz_testing
