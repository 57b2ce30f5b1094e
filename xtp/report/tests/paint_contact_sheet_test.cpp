// Acceptance: the paint manager's pieces on one picture under the test
// output: the eleven glyphs at twice their size, a column header normal,
// pressed and sorted both ways, a group row plain and shaded, the five
// grid styles and the four divider styles.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FormImage.h"
#include "ReportTesting.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

constexpr COLORREF kSheetWhite = RGB(255, 255, 255);

TEST(ReportPaintContactSheetTest, WritesThePicture) {
  CXTPReportControl control;
  CXTPReportPaintManager* pm = control.GetPaintManager();
  constexpr int kWidth = 520, kHeight = 300;
  zel::testing::DibTarget dib(kWidth, kHeight);
  dib.Fill(0xFFFFFFFF);
  CDC* pDC = CDC::FromHandle(dib.dc());

  // Row 1: glyphs at 2x through a scratch target.
  {
    zel::testing::DibTarget glyphs(11 * 14, 14);
    glyphs.Fill(0xFFFFFFFF);
    for (int i = 0; i <= 10; i++)
      pm->DrawGlyph(CDC::FromHandle(glyphs.dc()), CRect(i * 14, 0, i * 14 + 14, 14), i);
    StretchBlt(dib.dc(), 4, 4, 11 * 28, 28, glyphs.dc(), 0, 0, 11 * 14, 14, SRCCOPY);
  }
  // Row 2: column headers.
  CXTPReportColumn* pColumn = new CXTPReportColumn(0, L"Subject", 120);
  control.GetColumns()->Add(pColumn);
  const int y2 = 40;
  pm->FillHeaderControl(pDC, CRect(4, y2, 496, y2 + 22));
  pm->DrawColumn(pDC, pColumn, nullptr, CRect(4, y2, 124, y2 + 22));
  pm->DrawColumn(pDC, pColumn, nullptr, CRect(128, y2, 248, y2 + 22));
  pm->DrawColumnPressed(pDC, CRect(128, y2, 248, y2 + 21), TRUE, FALSE, 0);
  control.GetColumns()->GetSortOrder()->Add(pColumn);
  pColumn->SetSortIncreasing(TRUE);
  pm->DrawColumn(pDC, pColumn, nullptr, CRect(252, y2, 372, y2 + 22));
  pColumn->SetSortIncreasing(FALSE);
  pm->DrawColumn(pDC, pColumn, nullptr, CRect(376, y2, 496, y2 + 22));
  // Row 3: group rows plain and shaded.
  CXTPReportGroupRow* pGroup = control.CreateGroupRow();
  pGroup->InitRow(&control, control.GetSectionBody(), nullptr);
  pGroup->SetCaption(L"Region: North");
  XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
  const int y3 = 72;
  for (BOOL bShade : {FALSE, TRUE}) {
    pm->m_bShadeGroupHeadings = bShade;
    pm->m_bGroupRowTextBold = bShade;
    pMetrics->Reset();
    pMetrics->strText = pGroup->GetCaption();
    pm->FillGroupRowMetrics(pGroup, pMetrics, FALSE);
    const int left = bShade ? 260 : 4;
    pm->DrawGroupRow(pDC, pGroup, CRect(left, y3, left + 250, y3 + 34), pMetrics);
  }
  // Row 4: the five grid styles, a 3 x 2 cell block each.
  const int y4 = 120;
  for (int nStyle = 0; nStyle <= 4; nStyle++) {
    pm->SetGridStyle(TRUE, nStyle);
    pm->SetGridStyle(FALSE, nStyle);
    pm->RefreshMetrics();
    const int left = 4 + nStyle * 100;
    for (int r = 0; r < 2; r++)
      for (int c = 0; c < 3; c++) {
        const CRect cell(left + c * 30, y4 + r * 20, left + c * 30 + 30, y4 + r * 20 + 19);
        pm->DrawGrid(pDC, FALSE, cell);
        pm->DrawGrid(pDC, TRUE, cell);
      }
  }
  // Row 5: the divider styles 1, 2, 4 (below a scrolled header section) and 8.
  ReportNotifyParent parent;
  CXTPReportControl scrolled;
  ASSERT_TRUE(scrolled.Create(WS_CHILD | WS_VSCROLL, CRect(0, 0, 100, 100),
                              CWnd::FromHandle(parent.hWnd), 1));
  ScrollReportBody(scrolled, 169, 20);
  CXTPReportPaintManager* pScrolled = scrolled.GetPaintManager();
  CXTPPaintManagerColor clrDivider;
  clrDivider.SetStandardValue(RGB(90, 90, 160));
  const int y5 = 190;
  const int styles[] = {1, 2, 4, 8};
  for (int i = 0; i < 4; i++) {
    const int left = 4 + i * 125;
    const CRect rc(left, y5, left + 115, y5 + (styles[i] == 8 ? 8 : 2));
    pScrolled->DrawSectionDivider(pDC, rc, 1, styles[i], clrDivider);
  }
  pMetrics->InternalRelease();
  pGroup->InternalRelease();

  EXPECT_FALSE(dib.IsUniform({4, 4, 312, 32}, kSheetWhite)) << "glyphs";
  EXPECT_EQ(0, dib.CountColor({4, 4, 312, 32}, RGB(255, 0, 255))) << "no mask colour";
  EXPECT_FALSE(dib.IsUniform({4, y4, 500, y4 + 40}, kSheetWhite)) << "grid";
  EXPECT_FALSE(dib.IsUniform({254, y5 + 2, 370, y5 + 6}, kSheetWhite)) << "shadow band";
  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-report-paint-contact-sheet");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(dib.bitmap(), path.c_str()));
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(path.c_str()));
}

}  // namespace
