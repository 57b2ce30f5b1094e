// Acceptance: report_strip.png, a 600 x 300 report as it paints itself:
// three columns (a check box column, a percent bar, a text), a body
// grouped into a collapsed and an expanded group, one selected and one
// focused row, and preview text under the rows.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FormImage.h"
#include "ReportTesting.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportRecordItemPreview.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

// Builds a live report control in a parent window, brings it to a fixed state and prints its
// client area into an in-memory bitmap that is probed and then saved as a PNG. Records are added
// first, Populate turns them into rows, and the row indexes used later hold once the last group
// has been collapsed. Layout and painting come before the probes, which take their rectangles from
// the rows themselves.
constexpr int kWidth = 600, kHeight = 300;
constexpr COLORREF kBar = RGB(120, 200, 120);

// Items go in the order Task, Done, Team, the order of the column captions set in the test. A null
// pszPreview leaves the record without a preview item. The caller hands the new record to
// AddRecord and does not release it.
CXTPReportRecord* MakeTask(LPCTSTR pszTask, BOOL bDone, double dPercent, LPCTSTR pszTeam,
                           LPCTSTR pszPreview) {
  CXTPReportRecord* pRecord = new CXTPReportRecord();
  CXTPReportRecordItem* pTask = pRecord->AddItem(new CXTPReportRecordItemText(pszTask));
  pTask->HasCheckbox(TRUE);
  pTask->SetChecked(bDone);
  auto* pPercent = new CXTPReportRecordItemPercentNumber(dPercent);
  pPercent->SetBarColor(kBar);
  pRecord->AddItem(pPercent);
  pRecord->AddItem(new CXTPReportRecordItemText(pszTeam));
  if (pszPreview) pRecord->SetPreviewItem(new CXTPReportRecordItemPreview(pszPreview));
  return pRecord;
}

TEST(ReportStripDisplay, WritesTheStrip) {
  ReportFixture f;
  ::SetWindowPos(f.parent.hWnd, nullptr, 0, 0, kWidth + 20, kHeight + 40, SWP_NOZORDER | SWP_NOACTIVATE);
  f.report.MoveWindow(0, 0, kWidth, kHeight);
  f.pName->SetCaption(L"Task");
  f.pAmount->SetCaption(L"Done");
  f.pRegion->SetCaption(L"Team");
  f.report.GetPaintManager()->EnablePreviewMode(TRUE);
  f.report.AddRecord(MakeTask(L"Write the layout", TRUE, 100, L"Core", nullptr));
  f.report.AddRecord(MakeTask(L"Draw the rows", FALSE, 60, L"Core",
                              L"Cells, tree glyphs, grid lines and this preview band."));
  f.report.AddRecord(MakeTask(L"Check the themes", FALSE, 25, L"Core", nullptr));
  f.report.AddRecord(MakeTask(L"Print a page", FALSE, 0, L"Output", nullptr));
  f.report.AddRecord(MakeTask(L"Export the records", FALSE, 40, L"Output", nullptr));
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pRegion);
  f.report.Populate();

  // The second group ("Output") collapsed, the first open.
  CXTPReportRows* pRows = f.Rows();
  CXTPReportRow* pCollapsed = nullptr;
  // Searching from the end finds the last group row, so the group at row 0 stays open and the
  // indexes of its tasks do not move.
  for (int i = pRows->GetCount() - 1; i >= 0; i--)
    if (pRows->GetAt(i)->IsGroupRow()) {
      pCollapsed = pRows->GetAt(i);
      break;
    }
  ASSERT_NE(nullptr, pCollapsed);
  pCollapsed->SetExpanded(FALSE);
  // Two groups and five tasks make seven rows; collapsing "Output" hides its two tasks and leaves
  // five.
  ASSERT_EQ(5, pRows->GetCount());  // group, three tasks, collapsed group
  f.Selection()->Select(pRows->GetAt(1));
  pRows->SetFocusedRowIndex(3);
  // With the input focus the focused row gets its frame.
  ::ShowWindow(f.parent.hWnd, SW_SHOW);
  f.report.SetFocus();
  // Stops the test if the focus did not arrive, because the frame probed below is drawn for a
  // focused control.
  ASSERT_EQ(f.report.GetSafeHwnd(), ::GetFocus());

  f.report.AdjustLayout();
  f.report.AdjustScrollBars();
  f.report.RedrawControl();
  zel::testing::DibTarget dib(kWidth, kHeight);
  dib.Fill(0xFFFFFFFF);
  f.report.SendMessage(WM_PAINT);
  f.report.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);

  // The picture holds what the strip is for.
  CXTPReportPaintManager* pm = f.report.GetPaintManager();
  const CRect rcSelected = pRows->GetAt(1)->GetRect();
  const CRect rcPreviewRow = pRows->GetAt(2)->GetRect();
  // More highlight pixels than the row is wide, so a single highlighted line would not pass.
  EXPECT_GT(dib.CountColor(rcSelected, pm->m_clrHighlight), rcSelected.Width()) << "the selected row";
  EXPECT_GT(dib.CountColor({0, 0, kWidth, kHeight}, kBar), 100) << "percent bars";
  EXPECT_GT(dib.CountColor(rcPreviewRow, pm->m_clrPreviewText, 40), 10) << "preview text";
  const CRect rcFocused = pRows->GetAt(3)->GetRect();
  // Takes a one pixel wide strip down the row's left edge and compares it with the colour just
  // inside; a dotted line cannot be uniform in that colour.
  EXPECT_FALSE(dib.IsUniform({rcFocused.left, rcFocused.top + 2, rcFocused.left + 1, rcFocused.bottom - 2},
                             dib.Pixel(rcFocused.left + 1, rcFocused.top + 2)))
      << "the focus frame's dotted edge";
  EXPECT_FALSE(pCollapsed->m_rcCollapse.IsRectEmpty());
  EXPECT_FALSE(pRows->GetAt(1)->GetRecord()->GetItem(0)->GetCheckboxRect().IsRectEmpty());
  EXPECT_FALSE(pCollapsed->IsExpanded());
  EXPECT_TRUE(pRows->GetAt(0)->IsExpanded());

  // The probes above are mostly EXPECTs, which do not end the test, so the picture is still
  // written when one of them fails.
  const std::wstring path = zel::testing::ScreenshotPath(L"report_strip");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(dib.bitmap(), path.c_str()));
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(path.c_str()));
}

}  // namespace
