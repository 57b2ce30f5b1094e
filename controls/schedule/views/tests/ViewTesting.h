// Stand-ins for the view tests: a minimal view on the base with fixed
// geometry that records what the base asks of it, and a parent window
// playing the Schedule control that copies every WM_NOTIFY record it gets
// and answers the before-queries with a chosen Cancel.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "controls/schedule/views/ZELSchedule.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/MessageRecorder.h"

namespace zel::view_testing {

// Creates a view as a visible child of hParent whose client area is
// width x height at (x, y) (its themed border takes 2 pixels on each side).
inline BOOL CreateBordered(CWnd& view, HWND hParent, int width, int height, int x, int y) {
  return view.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW)), L"Schedule",
                       WS_CHILD | WS_VISIBLE, CRect(x, y, x + width + 4, y + height + 4),
                       CWnd::FromHandle(hParent), ZEL_SCHEDULE_VIEW_ID);
}

// The view's client area painted as it stands into a DIB of its size over
// a white background.
inline std::unique_ptr<testing::DibTarget> RenderClient(CZELSchedule& view) {
  CRect rc;
  view.GetClientRect(&rc);
  auto target = std::make_unique<testing::DibTarget>(rc.Width(), rc.Height());
  target->Fill(0xFFFFFFFF);
  testing::DibDC dc(*target);
  view.Draw(&dc, rc, rc);
  return target;
}

class TestView : public CZELSchedule {
 public:
  TestView() = default;
  explicit TestView(const CZELSchedule& src) : CZELSchedule(src) {}
  // The base's copy alone: the view state below starts afresh.
  TestView(const TestView& src) : CZELSchedule(src) {}

  // Creates the view as a child of hParent at rc, child id 13102.
  BOOL CreateIn(HWND hParent, const RECT& rc) {
    return CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW)), L"Schedule",
                    WS_CHILD | WS_VISIBLE, rc, CWnd::FromHandle(hParent), ZEL_SCHEDULE_VIEW_ID);
  }

  int GetViewType() override { return 0; }
  void Draw(CDC* pDC, CRect rcClient, CRect rcPaint) override {
    drawn.push_back({rcClient, rcPaint});
    pDC->FillSolidRect(&rcClient, RGB(255, 255, 255));
  }
  void Refresh() override { calls.push_back("Refresh"); }
  CZELScheduleAppt* GetSelectedAppt() override { return selected; }
  void SelectAppt(CZELScheduleAppt* pAppt, BOOL) override { selected = pAppt; }
  void EnsureApptVisible(CZELScheduleAppt*) override {}
  void EnsureEntityVisible(CZELScheduleEntity*) override {}
  void InvalidateSelectedAppt() override {}
  void OnRangeChanged() override { calls.push_back("OnRangeChanged"); }
  CZELScheduleAppt* ForgetAppt(CZELScheduleAppt* pAppt) override { return pAppt; }
  CZELScheduleNewTimeBlock* ForgetTimeBlock(CZELScheduleNewTimeBlock* pBlock) override {
    return pBlock;
  }
  void RecalcLayout() override {}
  void ReleaseCache() override {}
  void ScrollTimeLines(int nLines) override { scrolled.push_back(nLines); }
  void OnDateChanged() override { calls.push_back("OnDateChanged"); }
  CRect* GetApptRect(CRect* pOut, CZELScheduleAppt*, const CRect*, BOOL) override {
    pOut->SetRect(0, 0, 10, 10);
    return pOut;
  }
  void InvalidateEntity(CZELScheduleEntity*) override {}
  void InvalidateAppt(CZELScheduleAppt*) override {}
  void InvalidateTimeBlock(CZELScheduleNewTimeBlock*) override {}
  void InvalidateTimeBars() override {}
  double MapClientToTime(int nPos, BOOL) override { return nPos; }
  int MapTimeToClient(double dTime, BOOL) override { return static_cast<int>(dTime); }
  // It has no entities under points and never drags, so nothing is dropped.
  CZELScheduleEntity* EntityFromPoint(int, int) override { return nullptr; }
  DragSaved SavedAtPress() const override { return {}; }
  void HoldDrop(CZELScheduleAppt*) override {}
  void LetGoOfDrop() override {}
  BOOL DropLost(CZELScheduleEntity*) override { return TRUE; }
  void AbandonDrop(CZELScheduleAppt*, int) override {}
  void RestoreDragged(CZELScheduleAppt*) override {}
  void CancelDrag(CZELScheduleAppt*, int) override {}

  // View state of its own, which a copy does not take over.
  CZELScheduleAppt* selected = nullptr;
  int scrollPos = 0;
  std::vector<std::string> calls;
  std::vector<std::pair<CRect, CRect>> drawn;  // client and paint rectangles
  std::vector<int> scrolled;
  // "WM_VSCROLL SB_LINEUP"-style rows of the scroll messages it received.
  std::vector<std::string> scrollMessages;

 protected:
  afx_msg void OnVScroll(UINT nSBCode, UINT, CScrollBar*) {
    scrollMessages.push_back("V" + std::to_string(nSBCode));
  }
  afx_msg void OnHScroll(UINT nSBCode, UINT, CScrollBar*) {
    scrollMessages.push_back("H" + std::to_string(nSBCode));
  }
  DECLARE_MESSAGE_MAP()
};

// One WM_NOTIFY record as the parent saw it.
struct Notification {
  UINT code = 0;
  HWND from = nullptr;
  UINT_PTR id = 0;
  std::wstring id1, id2, id3;  // the record's ids, in record order
  std::wstring button, point, location, copy;
  BOOL shift = FALSE, ctrl = FALSE;
  std::wstring start, end, lead, trail, oldStart, oldEnd, oldLead, oldTrail;  // internal texts
  std::wstring date;
  BYTE cancelSeen = 0;  // the Cancel flag when the record arrived
};

// A top-level window playing the Schedule control.
class RecordingParent {
 public:
  RecordingParent(int x = 100, int y = 80, int w = 700, int h = 500);
  ~RecordingParent();
  HWND hwnd() const { return m_hWnd; }
  // Codes during which the "host" sets Cancel.
  std::set<UINT> cancelOn;
  BYTE cancel = 0;
  std::vector<Notification> received;
  // The wheel deltas that reached the parent.
  std::vector<short> wheels;
  // Called with each record's code after it was copied, as a host's event
  // handler runs inside the notification.
  std::function<void(UINT)> onNotify;
  std::vector<UINT> Codes() const {
    std::vector<UINT> codes;
    for (const auto& n : received) codes.push_back(n.code);
    return codes;
  }

 private:
  static LRESULT CALLBACK WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
  void OnNotify(NMHDR* pHdr);
  HWND m_hWnd = nullptr;
};

// Replaces the message position and time the base reads, for one test.
class FakeMessage {
 public:
  FakeMessage();
  ~FakeMessage();
  static POINT pos;  // screen coordinates
  static LONG time;
};

// What a drag made with the real pointer showed of the drag window
// (dragWnd() names it, null while there is none) while it lasted.
struct RealDrag {
  bool finished = false;
  bool shown = false;
  bool layered = false;
  CRect rcLast;  // the window's last screen rectangle
};
// Presses at from, moves to to in twelve steps and releases a pixel
// below it (screen points), pumping until the input is done.
RealDrag DragWithRealPointer(CPoint from, CPoint to, const std::function<HWND()>& dragWnd);

}  // namespace zel::view_testing
