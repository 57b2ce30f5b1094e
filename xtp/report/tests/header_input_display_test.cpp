// Real pointer input on a shown report: a click on a caption sorts, a
// press moved 3 pixels is still a click, 4 pixels starts a drag, and a
// column dropped on the rows leaves the header.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/report/tests/ReportTesting.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/MessageRecorder.h"

namespace {

using zel::testing::InputScript;
using zel::testing::InputStep;

constexpr POINT kOrigin = {120, 120};

struct ShownReport {
  explicit ShownReport(DWORD dwExStyle = 0) {
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursorW(nullptr, IDC_ARROW),
                                            static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    host.CreateEx(0, lpszClass, L"host", WS_POPUP | WS_VISIBLE, kOrigin.x, kOrigin.y, 300, 200,
                  nullptr, nullptr);
    report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &host, 7);
    if (dwExStyle) report.ModifyStyleEx(0, dwExStyle);
    for (int i = 0; i < 3; i++)
      report.GetColumns()->Add(new CXTPReportColumn(i, i == 0 ? L"Name" : i == 1 ? L"Amount" : L"Region", 80));
    report.AddRecord(ReportFixture::Make(L"c", 2, L"north"));
    report.AddRecord(ReportFixture::Make(L"a", 3, L"south"));
    report.AddRecord(ReportFixture::Make(L"b", 1, L"north"));
    report.Populate();
    report.UpdateWindow();
  }
  ~ShownReport() {
    report.DestroyWindow();
    host.DestroyWindow();
  }
  // A screen point of the header row at client x.
  POINT Header(int x) const {
    return {kOrigin.x + x, kOrigin.y + report.m_rcHeaderArea.CenterPoint().y};
  }
  bool Play(std::vector<InputStep> steps) {
    InputScript script(std::move(steps), 40);
    script.Start();
    const bool bDone = zel::testing::PumpUntil([&] { return script.Finished(); }, 5000);
    zel::testing::PumpFor(80);
    return bDone;
  }
  CWnd host;
  CXTPReportControl report;
};

TEST(ReportHeaderInput, ClickSortsThreePixelsClickFourPixelsDrag) {
  ShownReport s;
  ::SetForegroundWindow(s.host.GetSafeHwnd());
  zel::testing::PumpFor(50);
  if (::WindowFromPoint(s.Header(150)) != s.report.GetSafeHwnd())
    GTEST_SKIP() << "the report is not under the pointer on this desktop";
  CXTPReportColumns* pColumns = s.report.GetColumns();
  CXTPReportColumnOrder* pSort = pColumns->GetSortOrder();

  // A click on Amount sorts by it.
  ASSERT_TRUE(s.Play({{InputStep::MoveTo, s.Header(150)},
                      {InputStep::Press, {}},
                      {InputStep::Release, {}}}));
  ASSERT_EQ(1, pSort->GetCount());
  EXPECT_EQ(pColumns->GetAt(1), pSort->GetAt(0));

  // Three pixels on Region: still a click, which sorts by Region.
  POINT ptRegion = s.Header(250);
  ASSERT_TRUE(s.Play({{InputStep::MoveTo, ptRegion},
                      {InputStep::Press, {}},
                      {InputStep::MoveTo, {ptRegion.x + 3, ptRegion.y}},
                      {InputStep::Release, {}}}));
  ASSERT_EQ(1, pSort->GetCount());
  EXPECT_EQ(pColumns->GetAt(2), pSort->GetAt(0));
  EXPECT_TRUE(pColumns->GetAt(2)->IsVisible());

  // Four pixels and on into the rows: a drag that hides Region (pressed
  // away from the last click, which would make a double click).
  ptRegion.x += 20;
  std::vector<InputStep> drag = {{InputStep::MoveTo, ptRegion}, {InputStep::Press, {}}};
  for (const InputStep& step : InputScript::MovesTo({ptRegion.x, ptRegion.y}, {ptRegion.x + 4, ptRegion.y}, 1))
    drag.push_back(step);
  for (const InputStep& step : InputScript::MovesTo({ptRegion.x + 4, ptRegion.y},
                                                    {ptRegion.x, kOrigin.y + 150}, 4))
    drag.push_back(step);
  drag.push_back({InputStep::Release, {}});
  zel::testing::MessageRecorder recorder;
  recorder.Watch(s.report.GetSafeHwnd(), "report");
  ASSERT_TRUE(s.Play(drag));
  // The report keeps the capture while the drag windows come and go.
  EXPECT_EQ((std::vector<std::string>{"report WM_LBUTTONDOWN", "report WM_LBUTTONUP",
                                      "report WM_CAPTURECHANGED"}),
            recorder.Table({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_CAPTURECHANGED}));
  EXPECT_FALSE(pColumns->GetAt(2)->IsVisible());
  EXPECT_EQ(0, s.report.m_mouseMode);
  EXPECT_EQ(nullptr, s.report.GetReportHeader()->GetDragWnd());
}

TEST(ReportHeaderInput, PushedPastTheRightEdgeTheDragScrollsAndEscapeEndsIt) {
  ShownReport s;
  ::SetForegroundWindow(s.host.GetSafeHwnd());
  zel::testing::PumpFor(50);
  if (::WindowFromPoint(s.Header(150)) != s.report.GetSafeHwnd())
    GTEST_SKIP() << "the report is not under the pointer on this desktop";
  // Columns wider than the view: the bar shows and the drag may scroll.
  s.report.GetReportHeader()->SetAutoColumnSizing(FALSE);
  for (int i = 0; i < 3; i++) s.report.GetColumns()->GetAt(i)->SetWidth(150);
  s.report.AdjustScrollBars();
  s.report.UpdateWindow();
  ASSERT_TRUE(s.report.m_bHScrollBarVisible);
  ASSERT_EQ(0, s.report.m_nLeftOffset);

  const POINT ptName = s.Header(60);
  // The image, 150 wide, centred at the control's right edge: 75 pixels
  // past it, 7 pixels a tick.
  const POINT ptEdge = {kOrigin.x + 300, ptName.y};
  std::vector<InputStep> drag = {{InputStep::MoveTo, ptName}, {InputStep::Press, {}}};
  for (const InputStep& step : InputScript::MovesTo(ptName, ptEdge, 4)) drag.push_back(step);
  for (int i = 0; i < 6; i++) drag.push_back({InputStep::MoveTo, ptEdge});
  drag.push_back({InputStep::Escape, {}});
  drag.push_back({InputStep::Release, {}});
  ASSERT_TRUE(s.Play(drag));
  EXPECT_GT(s.report.m_nLeftOffset, 0);
  EXPECT_LE(s.report.m_nLeftOffset, 450 - s.report.GetSectionBody()->m_rcSection.Width());
  // Escape cancelled the drag: Name stays where it was, shown.
  EXPECT_EQ(0, s.report.m_mouseMode);
  EXPECT_TRUE(s.report.GetColumns()->GetAt(0)->IsVisible());
  EXPECT_EQ(L"Name", std::wstring(s.report.GetColumns()->GetAt(0)->GetCaption()));
  EXPECT_EQ(nullptr, s.report.GetReportHeader()->GetDragWnd());
}

TEST(ReportHeaderInput, ADividerDraggedWidensItsColumnAlsoMirrored) {
  for (const BOOL bMirrored : {FALSE, TRUE}) {
    SCOPED_TRACE(bMirrored ? "mirrored" : "left to right");
    ShownReport s(bMirrored ? WS_EX_LAYOUTRTL : 0);
    ::SetForegroundWindow(s.host.GetSafeHwnd());
    zel::testing::PumpFor(50);
    s.report.GetReportHeader()->SetAutoColumnSizing(FALSE);
    for (int i = 0; i < 3; i++) s.report.GetColumns()->GetAt(i)->SetWidth(80);
    s.report.RedrawControl();
    s.report.UpdateWindow();
    CXTPReportColumn* pName = s.report.GetColumns()->GetAt(0);
    // Name's divider on the screen, and outward from the column by 20.
    CPoint ptDivider(pName->m_rcColumn.right, s.report.m_rcHeaderArea.CenterPoint().y);
    s.report.ClientToScreen(&ptDivider);
    if (::WindowFromPoint(ptDivider) != s.report.GetSafeHwnd())
      GTEST_SKIP() << "the report is not under the pointer on this desktop";
    const POINT ptTo = {ptDivider.x + (bMirrored ? -20 : 20), ptDivider.y};
    std::vector<InputStep> drag = {{InputStep::MoveTo, {ptDivider.x, ptDivider.y + 1}},
                                   {InputStep::MoveTo, ptDivider},
                                   {InputStep::Press, {}}};
    for (const InputStep& step : InputScript::MovesTo(ptDivider, ptTo, 4)) drag.push_back(step);
    drag.push_back({InputStep::Release, {}});
    ASSERT_TRUE(s.Play(drag));
    EXPECT_EQ(100, pName->GetWidth());
    EXPECT_EQ(80, s.report.GetColumns()->GetAt(1)->GetWidth());
  }
}

}  // namespace
