// Acceptance: report_themes.png, the same grouped, sorted three-column
// report with its group box in the base paint manager and each of the five
// themes, side by side. Each panel holds the control as it paints itself,
// and below it the theme's own pieces: the group box with the grouped
// column, the column headers (sorted, plain, pressed), two group rows
// (expanded and collapsed, plain and shaded) and the footer.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FormImage.h"
#include "ReportTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportThemes.h"
#include "xtp/base/tests/TabColorTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"

namespace {

constexpr int kPanelWidth = 240, kControlHeight = 150, kTitle = 18, kPieces = 190;
constexpr int kPanelHeight = kTitle + kControlHeight + kPieces;
constexpr int kWidths[3] = {90, 60, 80};

struct Panel {
  const wchar_t* pszTitle;
  std::function<CXTPReportPaintManager*()> make;
};

// The pieces of the theme, drawn at (0, top) on pDC; returns the header
// strip's rectangle.
CRect DrawPieces(CDC* pDC, CXTPReportControl& report, int top) {
  CXTPReportPaintManager* pm = report.GetPaintManager();
  CXTPReportColumns* pColumns = report.GetColumns();
  const int h = pm->GetHeaderHeight();
  // The group box and its item.
  CRect rcBox(0, top, kPanelWidth, top + h + 14);
  pm->FillGroupByControl(pDC, rcBox);
  CXTPReportColumn* pGrouped = pColumns->GetGroupsOrder()->GetAt(0);
  pm->DrawColumn(pDC, pGrouped, nullptr, CRect(9, top + 7, 100, top + 7 + h - 3), TRUE);
  // The column headers, the first sorted, the third drawn pressed.
  const CRect rcHeader(0, rcBox.bottom, kPanelWidth, rcBox.bottom + h);
  pm->FillHeaderControl(pDC, rcHeader);
  int x = 0;
  for (int i = 0; i < pColumns->GetCount(); i++) {
    CXTPReportColumn* pColumn = pColumns->GetAt(i);
    if (!pColumn->IsVisible()) continue;
    const CRect rc(x, rcHeader.top, x + kWidths[i], rcHeader.bottom);
    pColumn->m_rcColumn = rc;
    pm->DrawColumn(pDC, pColumn, nullptr, rc);
    x = rc.right;
  }
  // Group rows: expanded plain, collapsed shaded.
  int y = rcHeader.bottom + 4;
  for (int i = 0; i < report.GetRows()->GetCount() && y < rcHeader.bottom + 80; i++) {
    CXTPReportRow* pRow = report.GetRows()->GetAt(i);
    if (!pRow->IsGroupRow()) continue;
    auto* pGroup = static_cast<CXTPReportGroupRow*>(pRow);
    const BOOL bShade = y > rcHeader.bottom + 4;
    pm->m_bShadeGroupHeadings = bShade;
    pGroup->m_bExpanded = !bShade;
    XTP_REPORTRECORDITEM_METRICS* pMetrics = new XTP_REPORTRECORDITEM_METRICS();
    pMetrics->strText = pGroup->GetCaption();
    pm->FillGroupRowMetrics(pGroup, pMetrics, FALSE);
    const int nRow = pm->GetDefaultRowHeight(pDC, pGroup);
    pm->DrawGroupRow(pDC, pGroup, CRect(0, y, kPanelWidth, y + nRow), pMetrics);
    pMetrics->InternalRelease();
    y += nRow + 2;
  }
  pm->m_bShadeGroupHeadings = FALSE;
  // The footer with its column texts.
  const CRect rcFooter(0, top + kPieces - pm->GetFooterHeightStored() - 4, kPanelWidth,
                       top + kPieces - 4);
  pm->FillFooter(pDC, rcFooter);
  x = 0;
  for (int i = 0; i < pColumns->GetCount(); i++) {
    CXTPReportColumn* pColumn = pColumns->GetAt(i);
    pm->DrawColumnFooter(pDC, pColumn, nullptr,
                         CRect(x, rcFooter.top, x + kWidths[i], rcFooter.bottom));
    x += kWidths[i];
  }
  return rcHeader;
}

// The pixels of a rectangle, row by row.
std::vector<COLORREF> Pixels(const zel::testing::DibTarget& dib, const CRect& rc) {
  std::vector<COLORREF> v;
  for (int y = rc.top; y < rc.bottom; y++)
    for (int x = rc.left; x < rc.right; x++) v.push_back(dib.Pixel(x, y));
  return v;
}

TEST(ReportThemesSheetDisplay, WritesTheContactSheet) {
  const std::vector<Panel> panels = {
      {L"Base paint manager", [] { return new CXTPReportPaintManager(); }},
      {L"Office XP", [] { return new CXTPReportThemeOfficeXP(); }},
      {L"Office 2003", [] { return new CXTPReportThemeOffice2003(); }},
      {L"Office 2003 Luna (blue)", [] { return new CXTPReportThemeOffice2003Luna(); }},
      {L"Explorer", [] { return new CXTPReportThemeExplorer(); }},
      {L"Resource (Office 2010 blue)", [] { return new CXTPReportThemeResource(); }},
  };
  const int nPanels = static_cast<int>(panels.size());
  zel::testing::DibTarget sheet(nPanels * (kPanelWidth + 8) + 8, kPanelHeight + 8);
  sheet.Fill(0xFFFFFFFF);
  CDC* pSheet = CDC::FromHandle(sheet.dc());
  std::vector<CRect> headers;
  for (int p = 0; p < nPanels; p++) {
    const bool bLuna = p == 3, bResource = p == 5;
    std::optional<CXTPTestWindowsTheme> scheme;
    if (bLuna) scheme.emplace(1);
    if (bResource) {
      ASSERT_TRUE(XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr),
                                                         L"OFFICE2010BLUE_INI"));
    }
    ReportFixture f;
    f.report.MoveWindow(0, 0, kPanelWidth, kControlHeight);
    f.report.SetPaintManager(panels[p].make());
    for (int i = 0; i < 3; i++) f.report.GetColumns()->GetAt(i)->SetWidth(kWidths[i]);
    f.Add(L"Ada", 120, L"North");
    f.Add(L"Grace", 75, L"South");
    f.Add(L"Alan", 310, L"North");
    f.Add(L"Edsger", 42, L"South");
    f.Add(L"Barbara", 99, L"East");
    f.report.GetColumns()->GetGroupsOrder()->Add(f.pRegion);
    f.report.GetColumns()->GetSortOrder()->Add(f.pName);
    f.pAmount->SetFooterText(L"646");
    f.pName->SetFooterText(L"5 people");
    f.report.m_bShowGroupBox = TRUE;
    f.report.Populate();
    f.report.AdjustLayout();

    const int left = 8 + p * (kPanelWidth + 8);
    // The title.
    RECT rcTitle = {left, 4, left + kPanelWidth, 4 + kTitle};
    HGDIOBJ hOld = SelectObject(sheet.dc(), GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(sheet.dc(), TRANSPARENT);
    DrawTextW(sheet.dc(), panels[p].pszTitle, -1, &rcTitle,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(sheet.dc(), hOld);
    // The control as it paints itself, then the pieces.
    zel::testing::DibTarget panel(kPanelWidth, kControlHeight + kPieces);
    panel.Fill(0xFFFFFFFF);
    f.report.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(panel.dc()), PRF_CLIENT);
    headers.push_back(DrawPieces(CDC::FromHandle(panel.dc()), f.report, kControlHeight));
    BitBlt(sheet.dc(), left, 4 + kTitle, kPanelWidth, kControlHeight + kPieces, panel.dc(), 0, 0,
           SRCCOPY);
    headers.back().OffsetRect(left, 4 + kTitle);
    // A frame marks where the control's own picture ends.
    pSheet->Draw3dRect(
        CRect(left - 1, 3 + kTitle, left + kPanelWidth + 1, 5 + kTitle + kControlHeight),
        RGB(160, 160, 160), RGB(160, 160, 160));
    if (bResource) XTPResourceImages()->LoadIni(L"NO_SUCH_THEME_INI");
  }
  // Every panel shows its headers, and every theme's differ from the base's.
  for (int p = 0; p < nPanels; p++)
    EXPECT_FALSE(sheet.IsUniform(headers[p], sheet.Pixel(headers[p].left + 40, headers[p].top + 3)))
        << p;
  const std::vector<COLORREF> base = Pixels(sheet, headers[0]);
  for (int p = 1; p < nPanels; p++) {
    const std::vector<COLORREF> theme = Pixels(sheet, headers[p]);
    EXPECT_NE(base, theme) << "panel " << p << " looks like the base";
  }
  const std::wstring path = zel::testing::ScreenshotPath(L"report_themes");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(sheet.bitmap(), path.c_str()));
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(path.c_str()));
}

}  // namespace
