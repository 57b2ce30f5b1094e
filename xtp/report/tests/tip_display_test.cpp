// Acceptance: on a shown report the pointer resting on a cut-off caption
// of a narrow column brings the report tip over the cell with the whole
// text, and resting on the sorted column's header brings its tooltip
// "Sort by: Name/Increasing". report_tip.png shows both moments, one above
// the other.
#include <gtest/gtest.h>

#include <windows.h>

#include "FormImage.h"
#include "ReportTesting.h"
#include "xtp/common/XTPToolTipContext.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportTip.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/InputScript.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

using zel::testing::InputScript;
using zel::testing::InputStep;

constexpr int kWidth = 360, kHeight = 160;
// The pictures take the report and room below and right of it for tips.
constexpr int kShotWidth = kWidth + 120, kShotHeight = kHeight + 40;

struct ShownReport : ReportFixture {
  ShownReport() {
    ::SetWindowPos(parent.hWnd, HWND_TOPMOST, 120, 120, kWidth, kHeight, SWP_SHOWWINDOW);
    report.MoveWindow(0, 0, kWidth, kHeight);
    ::SetForegroundWindow(parent.hWnd);
    report.GetReportHeader()->m_bAutoColumnSizing = FALSE;
    pName->SetWidth(70);
    for (const wchar_t* name : {L"Alexandrina Whitfield", L"Bo", L"Cornelius Abernathy"})
      Add(name, 5, L"North");
    report.GetColumns()->GetSortOrder()->Add(pName);
    report.Populate();
    report.UpdateWindow();
    zel::testing::PumpFor(50);
  }
  POINT Screen(CPoint pt) const {
    report.ClientToScreen(&pt);
    return pt;
  }
  bool MoveTo(CPoint pt) {
    const POINT to = Screen(pt);
    InputScript script({{InputStep::MoveTo, {to.x - 6, to.y}}, {InputStep::MoveTo, to}}, 40);
    script.Start();
    return zel::testing::PumpUntil([&] { return script.Finished(); }, 5000);
  }
  // The screen under the report and around it.
  void Grab(zel::testing::DibTarget& dib, int nTop) {
    CRect rc;
    report.GetWindowRect(&rc);
    HDC hScreen = ::GetDC(nullptr);
    ::BitBlt(dib.dc(), 0, nTop, kShotWidth, kShotHeight, hScreen, rc.left, rc.top, SRCCOPY);
    ::ReleaseDC(nullptr, hScreen);
  }
};

TEST(ReportTipDisplay, ACutOffCaptionAndTheSortedHeaderShowTheirTips) {
  ShownReport s;
  CXTPReportRow* pRow = s.Rows()->GetAt(0);
  CXTPReportRecordItem* pItem = pRow->GetRecord()->GetItem(0);
  const CRect rcCell = pRow->GetItemRect(pItem);
  const CPoint ptCell = rcCell.CenterPoint();
  if (::WindowFromPoint(s.Screen(ptCell)) != s.report.GetSafeHwnd())
    GTEST_SKIP() << "the report is not under the pointer on this desktop";
  zel::testing::DibTarget dib(kShotWidth, kShotHeight * 2);

  // The cell: its caption does not fit, the tip shows it whole.
  ASSERT_TRUE(s.MoveTo(ptCell));
  CXTPReportTip* pTip = s.report.GetReportTip();
  ASSERT_TRUE(zel::testing::PumpUntil([&] { return pTip->GetSafeHwnd() && pTip->IsWindowVisible(); }, 3000))
      << "no report tip over the cut-off cell";
  EXPECT_EQ(CString(L"Alexandrina Whitfield"), pTip->GetTooltipText());
  CRect rcTip;
  pTip->GetWindowRect(&rcTip);
  EXPECT_GT(rcTip.Width(), rcCell.Width());
  zel::testing::PumpFor(100);
  s.Grab(dib, 0);

  // The header of the sorted column: the tooltip context shows its text.
  const CPoint ptHeader(s.pName->m_rcColumn.CenterPoint().x, s.report.m_rcHeaderArea.CenterPoint().y);
  TOOLINFO ti = {};
  ti.cbSize = sizeof(ti);
  ASSERT_NE(-1, s.report.OnToolHitTest(ptHeader, &ti));
  EXPECT_STREQ(L"Sort by: Name/Increasing", ti.lpszText);
  CXTPToolTipContext::FreeToolText(ti.lpszText);
  ASSERT_TRUE(s.MoveTo(ptHeader));
  EXPECT_FALSE(pTip->IsWindowVisible()) << "leaving the cell hides the report tip";
  CWnd* pToolTip = nullptr;
  EXPECT_TRUE(zel::testing::PumpUntil(
      [&] {
        pToolTip = s.report.GetToolTipContext()->GetToolTip();
        return pToolTip && pToolTip->GetSafeHwnd() && pToolTip->IsWindowVisible();
      },
      4000))
      << "no header tooltip";
  zel::testing::PumpFor(100);
  s.Grab(dib, kShotHeight);

  const std::wstring path = zel::testing::ScreenshotPath(L"report_tip");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(dib.bitmap(), path.c_str()));
}

}  // namespace
