// The control's measuring operations: the widest cell of a column over
// rows (captions by lines, icons, check boxes, the tree column, the group
// indent), the rows the best-fit modes measure, the height of a run of
// rows, the layout elements by number and the grid below the last row.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>

#include "ReportTesting.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportRecordItemArgs.h"
#include "xtp/report/XTPReportRecordItemControls.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// A text item that counts how often its caption is asked for.
class CountingItem : public CXTPReportRecordItemText {
 public:
  explicit CountingItem(LPCTSTR pszText, int* pnCalls)
      : CXTPReportRecordItemText(pszText), m_pnCalls(pnCalls) {}
  CString GetCaption(CXTPReportColumn* pColumn) override {
    ++*m_pnCalls;
    return CXTPReportRecordItemText::GetCaption(pColumn);
  }

 private:
  int* m_pnCalls;
};

// The text extent of a string in a font, on a DC of the screen.
int TextWidth(CFont* pFont, LPCWSTR psz) {
  HDC hDC = ::CreateCompatibleDC(nullptr);
  HGDIOBJ hOld = ::SelectObject(hDC, pFont->GetSafeHandle());
  SIZE sz = {0, 0};
  ::GetTextExtentPoint32W(hDC, psz, lstrlenW(psz), &sz);
  ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  return sz.cx;
}

struct MeasureFixture : ReportFixture {
  MeasureFixture() : dc(::CreateCompatibleDC(nullptr)) {}
  ~MeasureFixture() { ::DeleteDC(dc); }
  // The widest Name cell of the row at nRow alone.
  int WidthOf(int nRow) {
    return report.GetItemsMaxWidth(CDC::FromHandle(dc), Rows(), pName, nRow, 1);
  }
  CFont* TextFont() { return report.GetPaintManager()->GetTextFont(); }
  HDC dc;
};

TEST(ReportMeasureTest, CellWidthsByLinesIconsAndCheckBoxes) {
  MeasureFixture f;
  const struct {
    LPCWSTR pszCaption;
    LPCWSTR pszWidest;  // null: an empty caption measures 0
  } captions[] = {
      {L"ab\r\ncdef", L"cdef"}, {L"wide line\nab", L"wide line"}, {L"one", L"one"},
      {L"ab\r", L"ab\r"},  // a carriage return not before a feed is measured
      {L"", nullptr},
  };
  for (const auto& c : captions) f.Add(c.pszCaption, 1, L"");
  f.report.Populate();
  ASSERT_EQ(static_cast<int>(std::size(captions)), f.Rows()->GetCount());
  for (int i = 0; i < static_cast<int>(std::size(captions)); i++) {
    const int nWant =
        captions[i].pszWidest ? TextWidth(f.TextFont(), captions[i].pszWidest) + 7 : 0;
    // The rows keep the records' order: nothing sorts them.
    EXPECT_EQ(nWant, f.WidthOf(i)) << i;
  }
  // A check box adds 16, an icon the image manager has its width + 4, a
  // bold item measures in the bold font.
  CXTPReportRecordItem* pItem = f.Rows()->GetAt(2)->GetRecord()->GetItem(0);
  const int nPlain = f.WidthOf(2);
  pItem->HasCheckbox(TRUE);
  EXPECT_EQ(nPlain + 16, f.WidthOf(2));
  pItem->HasCheckbox(FALSE);
  CBitmap bmp;
  HDC hScreen = ::GetDC(nullptr);
  bmp.Attach(::CreateCompatibleBitmap(hScreen, 14, 14));
  ::ReleaseDC(nullptr, hScreen);
  ASSERT_TRUE(f.report.GetImageManager()->SetIcons(bmp, nullptr, 1, CSize(14, 14)));
  pItem->SetIconIndex(0);
  EXPECT_EQ(nPlain + 18, f.WidthOf(2));
  pItem->SetIconIndex(5);
  EXPECT_EQ(nPlain, f.WidthOf(2)) << "an icon the manager lacks";
  pItem->SetIconIndex(-1);
  pItem->SetBold(TRUE);
  EXPECT_EQ(TextWidth(f.report.GetPaintManager()->GetBoldTextFont(), L"one") + 7, f.WidthOf(2));
  pItem->SetBold(FALSE);
  // The tree column adds the expand button and its gap.
  f.report.GetColumns()->SetTreeColumn(f.pName);
  CRect rc(0, 0, 100, 100);
  const int nButton = f.report.GetPaintManager()->DrawCollapsedBitmap(nullptr, nullptr, rc).cx;
  ASSERT_GT(nButton, 0);
  EXPECT_EQ(nPlain + 2 + nButton, f.WidthOf(2));
  f.report.GetColumns()->SetTreeColumn(nullptr);
  // The range: the widest of all, a negative start from 0, a count past
  // the end to the end.
  const int nAll = f.report.GetItemsMaxWidth(CDC::FromHandle(f.dc), f.Rows(), f.pName, 0, 0);
  EXPECT_EQ(TextWidth(f.TextFont(), L"wide line") + 7, nAll);
  EXPECT_EQ(nAll, f.report.GetItemsMaxWidth(CDC::FromHandle(f.dc), f.Rows(), f.pName, -3, 2));
  EXPECT_EQ(std::max({f.WidthOf(2), f.WidthOf(3), f.WidthOf(4)}),
            f.report.GetItemsMaxWidth(CDC::FromHandle(f.dc), f.Rows(), f.pName, 2, 99))
      << "rows 2 to 4";
  EXPECT_EQ(0, f.report.GetItemsMaxWidth(nullptr, f.Rows(), f.pName, 0, -1));
  EXPECT_EQ(0, f.report.GetItemsMaxWidth(CDC::FromHandle(f.dc), f.Rows(), nullptr, 0, -1));
}

// A cell is measured with the metrics its row makes for drawing: the
// owner may change them through the values notification.
TEST(ReportMeasureTest, CellsAreMeasuredWithTheRowsMetrics) {
  MeasureFixture f;
  f.Add(L"measured", 1, L"");
  f.report.Populate();
  ASSERT_EQ(TextWidth(f.TextFont(), L"measured") + 7, f.WidthOf(0));
  CFont big;
  ASSERT_TRUE(big.CreatePointFont(360, L"Arial"));
  f.parent.answer = [&big](NMHDR* pHdr, LRESULT*) {
    if (static_cast<int>(pHdr->code) == XTP_REPORT_NOTIFY_ITEM_METRICS)
      reinterpret_cast<XTP_NM_REPORTITEMMETRICS*>(pHdr)->pItemMetrics->pFont = &big;
    return false;
  };
  EXPECT_EQ(TextWidth(&big, L"measured") + 7, f.WidthOf(0));
  f.parent.answer = nullptr;
}

TEST(ReportMeasureTest, ItemControlsAddTheirWidths) {
  MeasureFixture f;
  f.Add(L"one", 1, L"");
  f.report.Populate();
  const int nPlain = f.WidthOf(0);
  CXTPReportRecordItemControls* pControls = f.Rows()->GetAt(0)->GetRecord()->GetItem(0)->GetItemControls();
  // (control width, what it adds): no width of its own counts 20.
  const struct {
    int cx, nAdds;
  } cases[] = {{30, 30}, {-1, 20}, {0, 0}};
  int nWant = nPlain;
  for (const auto& c : cases) {
    auto* p = new CXTPReportRecordItemButton();
    p->m_sizeControl = CSize(c.cx, 0);
    pControls->Add(p);
    nWant += c.nAdds;
    EXPECT_EQ(nWant, f.WidthOf(0)) << c.cx;
  }
}

TEST(ReportMeasureTest, GroupRowsDoNotCountAndTheFirstColumnTakesTheGroupIndent) {
  MeasureFixture f;
  f.Add(L"ab", 1, L"a region caption far wider than any name");
  f.Add(L"abcd", 2, L"South");
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pRegion);
  f.report.Populate();
  ASSERT_GT(f.Rows()->GetCount(), 2);
  const int nName = TextWidth(f.TextFont(), L"abcd") + 7;
  EXPECT_EQ(nName, f.report.GetItemsMaxWidth(CDC::FromHandle(f.dc), f.Rows(), f.pName, 0, -1))
      << "one grouped column: no indent";
  // Two grouped columns indent the rows one tree step.
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pAmount);
  f.report.Populate();
  const int nIndent = f.report.GetPaintManager()->m_nTreeIndent;
  EXPECT_EQ(nIndent, f.report.GetGroupIndent());
  // The rows keep the grouping of the last populate until the next one.
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pName);
  EXPECT_EQ(nIndent, f.report.GetGroupIndent()) << "a third grouped column, not yet populated";
  f.report.GetColumns()->GetGroupsOrder()->Remove(f.pName);
  EXPECT_EQ(nName + nIndent,
            f.report.GetItemsMaxWidth(CDC::FromHandle(f.dc), f.Rows(), f.pName, 0, -1));
  EXPECT_EQ(TextWidth(f.TextFont(), L"a region caption far wider than any name") + 7,
            f.report.GetItemsMaxWidth(CDC::FromHandle(f.dc), f.Rows(), f.pRegion, 0, -1))
      << "not the first column: no indent";
}

TEST(ReportMeasureTest, BestFitModesMeasureThePageOrAllRows) {
  MeasureFixture f;
  int nCalls = 0;
  for (int i = 0; i < 40; i++) {
    CXTPReportRecord* pRecord = new CXTPReportRecord();
    pRecord->AddItem(new CountingItem(i == 30 ? L"the widest name of all" : L"n", &nCalls));
    pRecord->AddItem(new CXTPReportRecordItemNumber(i));
    f.report.AddRecord(pRecord);
  }
  f.report.Populate();
  f.report.AdjustLayout();
  CClientDC dc(&f.report);
  const int nPage = f.Body()->GetPageRowCount(&dc);
  ASSERT_GT(nPage, 2);
  ASSERT_LT(nPage, 30);
  const int nSmall = TextWidth(f.TextFont(), L"n") + 7;
  const int nWide = TextWidth(f.TextFont(), L"the widest name of all") + 7;
  const struct {
    int nMode;
    int nTop;
    int nWant;
  } cases[] = {{xtpColumnBestFitModeVisibleData, 0, nSmall},
               {xtpColumnBestFitModeVisibleData, 28, nWide},
               {xtpColumnBestFitModeAllData, 0, nWide},
               {2, 0, 0}};
  for (const auto& c : cases) {
    f.pName->SetBestFitMode(c.nMode);
    f.report.SetTopRow(c.nTop);
    EXPECT_EQ(c.nWant, f.report.GetColumnBestFitWidth(f.pName)) << c.nMode << " " << c.nTop;
  }
  EXPECT_EQ(0, f.report.GetColumnBestFitWidth(nullptr));
  // The header records count when the section is shown.
  f.report.SetTopRow(0);
  f.pName->SetBestFitMode(xtpColumnBestFitModeVisibleData);
  CXTPReportSection* pHeader = f.report.GetSectionHeader();
  pHeader->GetRecords()->Add(ReportFixture::Make(L"a header record's name", 0, L""));
  f.report.PopulateHeaderRows();
  ASSERT_EQ(1, pHeader->GetRows()->GetCount());
  const int nHeaderName = TextWidth(f.TextFont(), L"a header record's name") + 7;
  pHeader->SetVisible(FALSE);
  EXPECT_EQ(nSmall, f.report.GetColumnBestFitWidth(f.pName));
  pHeader->SetVisible(TRUE);
  EXPECT_EQ(std::max(nSmall, nHeaderName), f.report.GetColumnBestFitWidth(f.pName));
  // All rows ask every caption once; the page only its rows.
  pHeader->SetVisible(FALSE);
  nCalls = 0;
  f.pName->SetBestFitMode(xtpColumnBestFitModeAllData);
  f.report.GetColumnBestFitWidth(f.pName);
  EXPECT_EQ(40, nCalls);
  nCalls = 0;
  f.pName->SetBestFitMode(xtpColumnBestFitModeVisibleData);
  f.report.GetColumnBestFitWidth(f.pName);
  EXPECT_EQ(nPage, nCalls);
}

TEST(ReportMeasureTest, VirtualModeMeasuresOnlyThePage) {
  MeasureFixture f;
  int nCalls = 0;
  CXTPReportRecord* pVirtual = new CXTPReportRecord();
  pVirtual->AddItem(new CountingItem(L"virtual", &nCalls));
  f.Body()->GetRecords()->SetVirtualMode(pVirtual, 500);
  f.report.Populate();
  f.report.AdjustLayout();
  ASSERT_TRUE(f.report.IsVirtualMode());
  ASSERT_EQ(500, f.Rows()->GetCount());
  CClientDC dc(&f.report);
  const int nPage = f.Body()->GetPageRowCount(&dc);
  ASSERT_GT(nPage, 0);
  f.pName->SetBestFitMode(xtpColumnBestFitModeAllData);
  nCalls = 0;
  EXPECT_EQ(TextWidth(f.TextFont(), L"virtual") + 7, f.report.GetColumnBestFitWidth(f.pName));
  EXPECT_EQ(nPage, nCalls);
}

TEST(ReportMeasureTest, RowsHeightStopsOnceOverTheLimit) {
  MeasureFixture f;
  f.report.SetPaintManager(new AmountHeightPaintManager());
  for (int i = 0; i < 5; i++) f.Add(L"r", 20, L"");
  f.report.Populate();
  const struct { int nMax, nWant; } cases[] = {{-1, 100}, {50, 60}, {60, 80}, {0, 20}, {1000, 100}};
  for (const auto& c : cases)
    EXPECT_EQ(c.nWant, f.report.GetRowsHeight(f.Rows(), 300, c.nMax)) << c.nMax;
  EXPECT_EQ(0, f.report.GetRowsHeight(nullptr, 300, -1));
}

TEST(ReportMeasureTest, ElementRectsByNumber) {
  MeasureFixture f;
  f.report.m_rcGroupByArea.SetRect(0, 0, 300, 30);
  f.report.m_rcHeaderArea.SetRect(0, 30, 300, 52);
  f.report.m_rcFooterArea.SetRect(0, 180, 300, 200);
  f.report.GetSectionHeader()->m_rcSection.SetRect(0, 52, 300, 70);
  f.report.GetSectionFooter()->m_rcSection.SetRect(0, 160, 300, 178);
  f.report.GetSectionHeader()->m_rcDivider.SetRect(0, 70, 300, 72);
  f.report.GetSectionFooter()->m_rcDivider.SetRect(0, 158, 300, 160);
  const CRect want[] = {{0, 0, 300, 30},    {0, 30, 300, 52}, {0, 180, 300, 200}, {0, 52, 300, 70},
                        {0, 160, 300, 178}, {0, 70, 300, 72}, {0, 158, 300, 160}};
  for (int i = 0; i < 7; i++) EXPECT_EQ(want[i], f.report.GetElementRect(i)) << i;
  EXPECT_TRUE(f.report.GetElementRect(7).IsRectNull());
  EXPECT_TRUE(f.report.GetElementRect(-1).IsRectNull());
}

TEST(ReportMeasureTest, EmptyGridBandsFrozenCellsAndIndent) {
  MeasureFixture f;
  CXTPReportPaintManager* pm = f.report.GetPaintManager();
  const COLORREF kGrid = RGB(200, 0, 0), kBack = RGB(0, 200, 0), kIndent = RGB(0, 0, 200);
  pm->SetGridStyle(FALSE, 4);
  pm->SetGridStyle(TRUE, 4);
  pm->SetGridColor(kGrid);
  pm->m_clrControlBack.SetCustomValue(kBack);
  pm->m_clrIndentControl.SetCustomValue(kIndent);
  f.report.GetSectionBody()->m_rcSection.SetRect(0, 0, 240, 100);
  // Three columns of 80 at their header places; the first frozen.
  for (int i = 0; i < 3; i++)
    f.report.GetColumns()->GetAt(i)->m_rcColumn.SetRect(i * 80, 0, i * 80 + 80, 20);
  f.pName->m_bFrozen = TRUE;
  DibTarget dib(260, 110);
  dib.Fill(0xFFFFFFFF);
  CDC* pDC = CDC::FromHandle(dib.dc());
  f.report.DrawEmptyGrid(pDC, 0, 0, CRect(0, 40, 240, 100));
  EXPECT_TRUE(dib.IsUniform({0, 0, 260, 110}, RGB(255, 255, 255))) << "no bands of 0 pixels";
  f.report.DrawEmptyGrid(pDC, 20, 0, CRect(0, 40, 240, 100));
  // The frozen block ends in the freeze divider, over the grid lines.
  for (int y : {60, 80, 100})
    if (y < 100) {
      EXPECT_TRUE(dib.IsUniform({0, y, 79, y + 1}, kGrid)) << "band line " << y;
      EXPECT_TRUE(dib.IsUniform({80, y, 240, y + 1}, kGrid)) << "band line " << y;
    }
  for (int x : {159, 239})
    EXPECT_TRUE(dib.IsUniform({x, 40, x + 1, 100}, kGrid)) << "column line " << x;
  EXPECT_TRUE(dib.IsUniform({79, 40, 80, 100}, pm->m_clrFreezeColsDivider)) << "freeze divider";
  EXPECT_EQ(kBack, dib.Pixel(40, 50)) << "the frozen cell is filled";
  EXPECT_EQ(RGB(255, 255, 255), dib.Pixel(40, 40)) << "but not its top pixel";
  EXPECT_EQ(RGB(255, 255, 255), dib.Pixel(120, 50)) << "scrolled cells are not";
  EXPECT_EQ(RGB(255, 255, 255), dib.Pixel(40, 105)) << "nothing below the area";
  // Two grouped columns: the indent strip left of each band.
  f.pName->m_bFrozen = FALSE;
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pRegion);
  f.report.GetColumns()->GetGroupsOrder()->Add(f.pAmount);
  // As the populate of the report grouped by them leaves it (a populate
  // here would lay the columns out anew).
  f.report.GetReportHeader()->SetGroupCount(2);
  dib.Fill(0xFFFFFFFF);
  f.report.DrawEmptyGrid(pDC, 20, 0, CRect(0, 40, 240, 100));
  const int nIndent = f.report.GetGroupIndent();
  ASSERT_GT(nIndent, 2);
  EXPECT_TRUE(dib.IsUniform({0, 41, nIndent, 60}, kIndent));
  EXPECT_EQ(RGB(255, 255, 255), dib.Pixel(nIndent + 2, 50));
  // Cells outside the body are skipped.
  f.report.GetSectionBody()->m_rcSection.SetRect(0, 0, 100, 100);
  dib.Fill(0xFFFFFFFF);
  f.report.DrawEmptyGrid(pDC, 20, 0, CRect(0, 40, 240, 100));
  EXPECT_EQ(RGB(255, 255, 255), dib.Pixel(239, 50)) << "the third column lies outside";
  EXPECT_EQ(kGrid, dib.Pixel(159, 50)) << "the second meets the body";
}

}  // namespace
