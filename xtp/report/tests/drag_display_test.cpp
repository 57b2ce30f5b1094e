// A real drag of rows from one shown report to another: a press on a row
// and a move past the threshold start the framework's drag loop with the
// records, the script carries the pointer over the second report, whose
// drop target the test registers (nothing in the system does), and the
// release moves them there.
#include <gtest/gtest.h>

#include <windows.h>

#include "ReportTesting.h"
#include "mfc/ole/DragDrop.h"
#include "xtp/report/XTPReportNotifications.h"
#include "xtp/report/XTPReportRecords.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/MessagePump.h"

namespace {

using zel::testing::InputScript;
using zel::testing::InputStep;

// Two reports side by side in one topmost parent: the source takes x 0 to 300 and the target 320
// to 620, so the pointer crosses a 20-pixel gap. The destructor body runs before target is
// destroyed, so the drop target is revoked while its window still exists.
struct TwoReports : ReportFixture {
  TwoReports() {
    ::SetWindowPos(parent.hWnd, HWND_TOPMOST, 100, 100, 620, 200, SWP_SHOWWINDOW);
    ::SetForegroundWindow(parent.hWnd);
    report.MoveWindow(0, 0, 300, 200);
    target.Create(WS_CHILD | WS_VISIBLE, CRect(320, 0, 620, 200), CWnd::FromHandle(parent.hWnd), 8);
    target.GetColumns()->Add(new CXTPReportColumn(0, L"Name", 80));
    target.GetColumns()->Add(new CXTPReportColumn(1, L"Amount", 80));
    target.GetColumns()->Add(new CXTPReportColumn(2, L"Region", 80));
    for (const wchar_t* name : {L"a", L"b", L"c"}) Add(name, 1, L"x");
    report.Populate();
    target.AddRecord(Make(L"t", 2, L"y"));
    target.Populate();
    // Source and target share one clipboard format, since data without the target's m_cfReport
    // would be refused there.
    const CLIPFORMAT cf = CXTPReportControl::GetRecordsClipboardFormat();
    for (CXTPReportControl* p : {&report, &target}) {
      p->m_cfReport = cf;
      p->m_nDragFlags = 1 | 2 | 4;  // drops accepted, drags copy or move
      p->UpdateWindow();
    }
    zel::testing::PumpFor(50);
  }
  ~TwoReports() {
    if (pTargetDrop) pTargetDrop->Revoke();
  }
  POINT Screen(CXTPReportControl& r, CPoint pt) const {
    r.ClientToScreen(&pt);
    return pt;
  }
  CXTPReportControl target;
  // Stays null until the test sets it, so a failure before that revokes nothing. The fixture does
  // not delete it.
  COleDropTarget* pTargetDrop = nullptr;
  DROPEFFECT completed = DROPEFFECT_NONE;
};

TEST(ReportDragDisplay, RowsDraggedToAnotherReportMoveThere) {
  TwoReports s;
  s.pTargetDrop = static_cast<COleDropTarget*>(s.target.m_pDropTarget);
  ASSERT_NE(nullptr, s.pTargetDrop);
  ASSERT_TRUE(s.pTargetDrop->Register(&s.target));
  s.parent.answer = [&](NMHDR* pHdr, LRESULT*) {
    if (static_cast<int>(pHdr->code) == XTP_REPORT_NOTIFY_DRAG_COMPLETED)
      s.completed = reinterpret_cast<XTP_NM_REPORTDRAGDROP*>(pHdr)->dropEffect;
    return false;
  };
  const CPoint ptRow = s.Rows()->GetAt(1)->GetRect().CenterPoint();
  const POINT from = s.Screen(s.report, ptRow);
  // Three pixels above the bottom of the target's only row is its lower half, so the record lands
  // after t, at index 1.
  const POINT to = s.Screen(s.target, CPoint(60, s.target.GetRows()->GetAt(0)->GetRect().bottom - 3));
  // Real input goes to whatever window lies under the pointer, so a covered report would send the
  // drag elsewhere.
  if (::WindowFromPoint(from) != s.report.GetSafeHwnd() || ::WindowFromPoint(to) != s.target.GetSafeHwnd())
    GTEST_SKIP() << "the reports are not under the pointer on this desktop";

  std::vector<InputStep> steps = {{InputStep::MoveTo, from}, {InputStep::Press, {}}};
  for (const InputStep& step : InputScript::MovesTo(from, to, 10)) steps.push_back(step);
  // A last one-pixel move inside the target row gives it another pointer move before the release.
  steps.push_back({InputStep::MoveTo, {to.x + 1, to.y}});
  steps.push_back({InputStep::Release, {}});
  InputScript script(steps, 40);
  script.Start();
  // The drag loop starts from a dispatched mouse message, so messages must be pumped while the
  // script plays; if it has not finished within the limit the test stops here.
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return script.Finished(); }, 15000));
  zel::testing::PumpFor(100);

  EXPECT_EQ(1, s.parent.Count(XTP_REPORT_NOTIFY_BEGIN_DRAG_DATA));
  ASSERT_EQ(1, s.parent.Count(XTP_REPORT_NOTIFY_DRAG_COMPLETED));
  EXPECT_EQ(static_cast<DROPEFFECT>(DROPEFFECT_MOVE), s.completed);
  ASSERT_EQ(2, s.target.GetRecords()->GetCount()) << "the dragged row arrives in the target";
  EXPECT_STREQ(L"b", s.target.GetRecords()->GetAt(1)->GetItem(0)->GetCaption(nullptr));
  EXPECT_EQ(L"a|c", s.Shown()) << "the move took the row from the source";
  // Both are state of a running drag: the source's flag and the scroll timer must be idle again
  // once the loop has returned.
  EXPECT_FALSE(s.report.m_bInternalDrag);
  EXPECT_EQ(0u, s.report.m_uAutoScrollTimerID);
}

}  // namespace
