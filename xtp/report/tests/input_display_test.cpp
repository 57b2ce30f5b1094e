// Acceptance: a shown, grouped report answers real clicks and keys. A short
// session (a click, Shift+Down three times, a Ctrl click, a group collapsed
// by its glyph) leaves its final frame in report_input.png and its
// notification log in the test output. A row's bottom edge drags its
// height, never below the default record row height.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "FormImage.h"
#include "ReportTesting.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::InputScript;
using zel::testing::InputStep;

constexpr int kWidth = 480, kHeight = 260;
constexpr POINT kOrigin = {100, 100};

const char* CodeName(int nCode) {
  switch (nCode) {
    case static_cast<int>(NM_CLICK): return "NM_CLICK";
    case static_cast<int>(NM_KEYDOWN): return "NM_KEYDOWN";
    case XTP_REPORT_NOTIFY_SELECTION_CHANGED: return "SELECTION_CHANGED";
    case XTP_REPORT_NOTIFY_ROW_EXPAND: return "ROW_EXPAND";
    case XTP_REPORT_NOTIFY_ROW_LBUTTONDOWN: return "ROW_LBUTTONDOWN";
    case XTP_REPORT_NOTIFY_ROW_LBUTTONUP: return "ROW_LBUTTONUP";
    case XTP_REPORT_NOTIFY_FOCUS_CHANGING: return "FOCUS_CHANGING";
    case XTP_REPORT_NOTIFY_SELECTION_CHANGING: return "SELECTION_CHANGING";
    case XTP_REPORT_NOTIFY_SELECTION_BLOCK: return "SELECTION_BLOCK";
    case XTP_REPORT_NOTIFY_VSCROLL: return "VSCROLL";
    default: return nullptr;
  }
}

// The parent of ReportFixture shown on the desktop at kOrigin.
struct ShownInput : ReportFixture {
  ShownInput() {
    ::SetWindowPos(parent.hWnd, HWND_TOPMOST, kOrigin.x, kOrigin.y, kWidth, kHeight, SWP_SHOWWINDOW);
    report.MoveWindow(0, 0, kWidth, kHeight);
    ::SetForegroundWindow(parent.hWnd);
  }
  POINT Screen(CPoint pt) const {
    report.ClientToScreen(&pt);
    return pt;
  }
  bool Play(std::vector<InputStep> steps) {
    InputScript script(std::move(steps), 60);
    script.Start();
    const bool bDone = zel::testing::PumpUntil([&] { return script.Finished(); }, 8000);
    zel::testing::PumpFor(100);
    return bDone;
  }
  bool UnderPointer(CPoint pt) const { return ::WindowFromPoint(Screen(pt)) == report.GetSafeHwnd(); }
};

TEST(ReportInputDisplay, ASessionOfClicksAndKeysEndsInReportInputPng) {
  ShownInput s;
  const wchar_t* names[] = {L"Alpha", L"Atlas", L"Anchor", L"Amber", L"Beacon", L"Birch", L"Cedar", L"Comet"};
  const wchar_t* teams[] = {L"A", L"A", L"A", L"A", L"B", L"B", L"C", L"C"};
  for (int i = 0; i < 8; i++) {
    CXTPReportRecord* pRecord = s.Add(names[i], 10 * (i + 1), teams[i]);
    pRecord->GetItem(0)->HasCheckbox(TRUE);
  }
  s.report.GetColumns()->GetGroupsOrder()->Add(s.pRegion);
  s.report.Populate();
  s.report.UpdateWindow();
  zel::testing::PumpFor(50);
  // gA, four rows, gB, two rows, gC, two rows.
  ASSERT_EQ(11, s.Rows()->GetCount());
  auto rowPoint = [&](int i) {
    const CRect rc = s.Rows()->GetAt(i)->GetRect();
    return CPoint(s.pAmount->m_rcColumn.CenterPoint().x, rc.CenterPoint().y);
  };
  if (!s.UnderPointer(rowPoint(1))) GTEST_SKIP() << "the report is not under the pointer on this desktop";
  s.parent.codes.clear();

  std::vector<InputStep> steps = {{InputStep::MoveTo, s.Screen(rowPoint(1))},
                                  {InputStep::Press, {}},
                                  {InputStep::Release, {}},
                                  {InputStep::KeyDown, {}, VK_SHIFT}};
  for (int i = 0; i < 3; i++) steps.push_back({InputStep::Key, {}, VK_DOWN});
  steps.push_back({InputStep::KeyUp, {}, VK_SHIFT});
  ASSERT_TRUE(s.Play(steps));
  EXPECT_EQ(L"Alpha|Atlas|Anchor|Amber", s.Selected());
  // Ctrl+click on Cedar, away from the first click. Under Wine with Xvfb
  // a Ctrl typed through SendInput is gone when the click arrives: the
  // thread's key state carries Ctrl instead.
  zel::testing::SetModifierKeys(false, true);
  ASSERT_TRUE(s.Play({{InputStep::MoveTo, s.Screen(rowPoint(9))}, {InputStep::Press, {}}, {InputStep::Release, {}}}));
  zel::testing::SetModifierKeys(false, false);
  EXPECT_EQ(L"Alpha|Atlas|Anchor|Amber|Cedar", s.Selected());
  EXPECT_EQ(L"Cedar", ReportFixture::Label(s.report.GetFocusedRow()));

  // The glyph of group B, with Ctrl so that the selection stays.
  CXTPReportRow* pGroupB = s.Rows()->GetAt(5);
  ASSERT_TRUE(pGroupB->IsGroupRow());
  ASSERT_FALSE(pGroupB->m_rcCollapse.IsRectEmpty());
  zel::testing::SetModifierKeys(false, true);
  ASSERT_TRUE(s.Play({{InputStep::MoveTo, s.Screen(pGroupB->m_rcCollapse.CenterPoint())},
                      {InputStep::Press, {}},
                      {InputStep::Release, {}}}));
  zel::testing::SetModifierKeys(false, false);
  EXPECT_FALSE(pGroupB->IsExpanded());
  EXPECT_EQ(9, s.Rows()->GetCount());
  EXPECT_EQ(L"Alpha|Atlas|Anchor|Amber|Cedar", s.Selected());

  // The log: every notification of interest, in order.
  std::string log;
  for (int nCode : s.parent.codes)
    if (const char* pszName = CodeName(nCode)) log += std::string(pszName) + "\n";
  std::printf("notification log of the session:\n%s", log.c_str());
  int nDowns = 0;
  for (const auto& key : s.parent.keys) nDowns += key.first == VK_DOWN;
  EXPECT_EQ(3, nDowns) << "NM_KEYDOWN for each Down";
  EXPECT_EQ(1, s.parent.Count(XTP_REPORT_NOTIFY_ROW_EXPAND));
  EXPECT_GE(s.parent.Count(XTP_REPORT_NOTIFY_SELECTION_CHANGED), 5);

  s.report.RedrawControl();
  zel::testing::DibTarget dib(kWidth, kHeight);
  dib.Fill(0xFFFFFFFF);
  s.report.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
  const CRect rcCedar = s.Rows()->GetAt(7)->GetRect();
  EXPECT_GT(dib.CountColor(rcCedar, s.report.GetPaintManager()->m_clrHighlight), rcCedar.Width())
      << "Cedar shows selected";
  const std::wstring path = zel::testing::ScreenshotPath(L"report_input");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(dib.bitmap(), path.c_str()));
}

TEST(ReportInputDisplay, ARowsBottomEdgeDragsItsHeightDownToTheDefaultOnly) {
  struct Case {
    int dy;  // the drag from the edge
    int nMin, nMax;
  } cases[] = {{15, 33, 37}, {-40, 20, 21}, {0, 20, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dy);
    ShownInput s;
    s.report.m_bFreeHeightMode = TRUE;
    for (const wchar_t* n : {L"one", L"two", L"three"}) s.Add(n, 1, L"x");
    s.report.Populate();
    s.report.UpdateWindow();
    zel::testing::PumpFor(50);
    const CRect rc = s.Rows()->GetAt(1)->GetRect();
    ASSERT_EQ(20, rc.Height());
    const CPoint edge(rc.CenterPoint().x, rc.bottom - 1);
    if (!s.UnderPointer(edge)) GTEST_SKIP() << "the report is not under the pointer on this desktop";
    std::vector<InputStep> steps = {{InputStep::MoveTo, s.Screen(edge + CPoint(0, -6))},
                                    {InputStep::MoveTo, s.Screen(edge)},
                                    {InputStep::Press, {}}};
    if (c.dy) {
      for (const InputStep& step : InputScript::MovesTo(s.Screen(edge), s.Screen(edge + CPoint(0, c.dy)), 3))
        steps.push_back(step);
    }
    steps.push_back({InputStep::Release, {}});
    ASSERT_TRUE(s.Play(steps));
    const int nHeight = s.Rows()->GetAt(1)->m_nFreeHeight;
    EXPECT_GE(nHeight, c.nMin);
    EXPECT_LE(nHeight, c.nMax);
    // The record keeps the height for its rows of later populates.
    EXPECT_EQ(nHeight, s.Rows()->GetAt(1)->GetRecord()->m_nFreeHeight);
    EXPECT_NE(s.report.GetSafeHwnd(), ::GetCapture());
  }
}

}  // namespace
