// Cost of the paint manager's per-row work. Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/report_paint_bench.exe).
// 40 rows x 6 cells drawn into a 32-bit DIB through FillRow (alternate
// rows), DrawGrid (both edges of every cell) and the six column headers;
// baseline in the same run: the same rectangles filled by FillRect and the
// same lines drawn by MoveToEx/LineTo, the captions by DrawText. Target
// <= 3 x the baseline, with the grid solid and dotted (the pattern brushes
// are made once, not per row).
// The header row of 30 columns, 10 of them frozen (drawn again at their
// unscrolled places) with its filler cell, against one body row of the
// same 30 cells: its fill, both grid lines of every cell and the cell's
// caption in the text font. Target: header <= 1.5 x the row.
#include <windows.h>

#include <stdio.h>

#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "zel/testing/Bench.h"

namespace {

using zel::testing::BestSeconds;

constexpr int kRows = 40, kCells = 6, kCellWidth = 80, kRowHeight = 19, kHeader = 22;
constexpr int kWidth = kCells * kCellWidth, kHeight = kHeader + kRows * kRowHeight;

HDC MakeTarget(HBITMAP* phBitmap) {
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = kWidth;
  bmi.bmiHeader.biHeight = -kHeight;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  void* pBits = nullptr;
  HDC hDC = CreateCompatibleDC(nullptr);
  *phBitmap = CreateDIBSection(hDC, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  SelectObject(hDC, *phBitmap);
  return hDC;
}

}  // namespace

int main() {
  CXTPReportControl control;
  CXTPReportPaintManager* pm = control.GetPaintManager();
  pm->m_bUseAlternativeBackground = TRUE;
  CXTPReportColumn* columns[kCells];
  for (int c = 0; c < kCells; c++) {
    columns[c] = new CXTPReportColumn(c, L"Column", kCellWidth);
    control.GetColumns()->Add(columns[c]);
  }
  CXTPReportRow* rows[kRows];
  for (int r = 0; r < kRows; r++) {
    rows[r] = control.CreateRow();
    rows[r]->InitRow(&control, control.GetSectionBody(), nullptr);
    rows[r]->SetIndex(r);
  }
  HBITMAP hBitmap = nullptr;
  HDC hDC = MakeTarget(&hBitmap);
  CDC* pDC = CDC::FromHandle(hDC);
  const int kRuns = 30;

  auto paintManager = [&] {
    for (int c = 0; c < kCells; c++)
      pm->DrawColumn(pDC, columns[c], nullptr, CRect(c * kCellWidth, 0, (c + 1) * kCellWidth, kHeader));
    for (int r = 0; r < kRows; r++) {
      const int top = kHeader + r * kRowHeight;
      pm->FillRow(pDC, rows[r], CRect(0, top, kWidth, top + kRowHeight));
      for (int c = 0; c < kCells; c++) {
        const CRect cell(c * kCellWidth, top, (c + 1) * kCellWidth, top + kRowHeight - 1);
        pm->DrawGrid(pDC, FALSE, cell);
        pm->DrawGrid(pDC, TRUE, cell);
      }
    }
  };
  HBRUSH hAlternate = CreateSolidBrush(RGB(224, 224, 224));
  HPEN hPen = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
  HFONT hFont = static_cast<HFONT>(pm->GetCaptionFont()->GetSafeHandle());
  auto plainGdi = [&] {
    HGDIOBJ hOldFont = SelectObject(hDC, hFont);
    SetBkMode(hDC, TRANSPARENT);
    for (int c = 0; c < kCells; c++) {
      RECT rc = {c * kCellWidth + 3, 0, (c + 1) * kCellWidth - 3, kHeader - 1};
      DrawTextW(hDC, L"Column", -1, &rc, DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
    }
    SelectObject(hDC, hOldFont);
    HGDIOBJ hOldPen = SelectObject(hDC, hPen);
    for (int r = 0; r < kRows; r++) {
      const int top = kHeader + r * kRowHeight;
      if (r & 1) {
        RECT rc = {0, top, kWidth, top + kRowHeight};
        FillRect(hDC, &rc, hAlternate);
      }
      for (int c = 0; c < kCells; c++) {
        const int left = c * kCellWidth, right = left + kCellWidth, bottom = top + kRowHeight - 1;
        MoveToEx(hDC, left, bottom, nullptr);
        LineTo(hDC, right, bottom);
        MoveToEx(hDC, right - 1, top, nullptr);
        LineTo(hDC, right - 1, bottom);
      }
    }
    SelectObject(hDC, hOldPen);
  };

  const double tBase = BestSeconds(kRuns, plainGdi);
  for (int nStyle : {4, 1, 0}) {
    pm->SetGridStyle(TRUE, nStyle);
    pm->SetGridStyle(FALSE, nStyle);
    const double t = BestSeconds(kRuns, paintManager);
    printf("grid style %d: paint manager %.3f ms, plain GDI %.3f ms: %.2f x (target <= 3)\n", nStyle,
           t * 1e3, tBase * 1e3, t / tBase);
  }
  // The header against one row of the same cells.
  {
    constexpr int kHeaderColumns = 30, kFrozen = 10, kColumnWidth = 40;
    CXTPReportControl wide;
    CXTPReportPaintManager* pWide = wide.GetPaintManager();
    wide.GetReportHeader()->SetAutoColumnSizing(FALSE);
    for (int c = 0; c < kHeaderColumns; c++)
      wide.GetColumns()->Add(new CXTPReportColumn(c, L"Column", kColumnWidth));
    wide.SetFreezeColumnsCount(kFrozen);
    wide.m_rcHeaderArea = CRect(0, 0, kWidth, kHeader);
    wide.GetReportHeader()->AdjustColumnsWidth(kWidth, 0);
    CXTPReportRow* pRow = wide.CreateRow();
    pRow->InitRow(&wide, wide.GetSectionBody(), nullptr);
    const int nLeftOffset = 200;
    auto header = [&] {
      wide.GetReportHeader()->Draw(pDC, CRect(0, 0, kHeaderColumns * kColumnWidth, kHeader), nLeftOffset);
    };
    auto row = [&] {
      const int top = kHeader;
      pWide->FillRow(pDC, pRow, CRect(0, top, kWidth, top + kRowHeight));
      CXTPFontDC font(pDC, pWide->GetTextFont());
      for (int c = 0; c < kHeaderColumns; c++) {
        const int left = c * kColumnWidth - nLeftOffset;
        const CRect cell(left, top, left + kColumnWidth, top + kRowHeight - 1);
        pWide->DrawGrid(pDC, FALSE, cell);
        pWide->DrawGrid(pDC, TRUE, cell);
        CRect rcText(cell.left + 3, cell.top, cell.right - 3, cell.bottom);
        pDC->DrawText(L"Column", &rcText, DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
      }
    };
    const double tRow = BestSeconds(kRuns, row);
    const double tHeader = BestSeconds(kRuns, header);
    printf("header of %d columns (%d frozen) %.3f ms, one row of the same cells %.3f ms: %.2f x "
           "(target <= 1.5)\n",
           kHeaderColumns, kFrozen, tHeader * 1e3, tRow * 1e3, tHeader / tRow);
    pRow->InternalRelease();
  }
  for (CXTPReportRow* pRow : rows) pRow->InternalRelease();
  DeleteObject(hAlternate);
  DeleteObject(hPen);
  DeleteDC(hDC);
  DeleteObject(hBitmap);
  return 0;
}
