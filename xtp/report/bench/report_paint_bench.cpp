// Cost of the paint manager's per-row work. Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/xtp_report_report_paint_bench.exe).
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
// The control painting itself: an 800 x 600 window with 4 columns over
// 1 000 and 100 000 records, flat and grouped, preview off and on; a full
// paint at the top, the middle and the end, line down and up, page down
// and a move to the middle with their repaint, and AdjustScrollBars
// alone, the samples of both sizes taken in turns, with the captions each
// asks (the same at both sizes when only the visible rows are worked on).
// Targets: at 100 000 at most 1.2 x the time at 1 000 (the moves
// to the middle 1.5 x); the paint at most 3 x the same cells drawn by
// plain GDI and 2 x the list view's WM_PRINTCLIENT at 1 000 items (the
// list view at 100 000 is recorded; its paint grows with its items).
// Input: Down held for 1 000 steps at the end of the rows and Page Down
// from the top to the bottom, each step with its repaint, at 1 000 and
// 100 000 records: per step at 100 000 at most 1.2 x the time at 1 000
// (Page Down 1.5 x, its page walk). Shift+End over all rows must stay one
// block and cost about the same at both sizes; giving the check state to
// every selected row walks the selection, linearly (per row at 100 000
// about the time per row at 1 000). "input" as the argument runs only
// this part.
#include <windows.h>
#include <commctrl.h>

#include <stdio.h>

#include <string.h>

#include <algorithm>
#include <map>
#include <string>

#include "xtp/report/XTPReportColumn.h"
#include "xtp/report/XTPReportColumnOrder.h"
#include "xtp/report/XTPReportColumns.h"
#include "xtp/report/XTPReportRecord.h"
#include "xtp/report/XTPReportRecordItemNumber.h"
#include "xtp/report/XTPReportRecordItemPreview.h"
#include "xtp/report/XTPReportRecordItemText.h"
#include "xtp/report/XTPReportRows.h"
#include "xtp/report/XTPReportSection.h"
#include "xtp/report/XTPReportControl.h"
#include "xtp/report/XTPReportHeader.h"
#include "xtp/report/XTPReportPaintManager.h"
#include "xtp/report/XTPReportRow.h"
#include "xtp/report/XTPReportSelectedRows.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "zel/testing/Bench.h"
#include "zel/testing/KeyInput.h"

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

constexpr int kCtlWidth = 800, kCtlHeight = 600, kCtlColumns = 4;

HDC MakeDib(int cx, int cy, HBITMAP* phBitmap) {
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = cx;
  bmi.bmiHeader.biHeight = -cy;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  void* pBits = nullptr;
  HDC hDC = CreateCompatibleDC(nullptr);
  *phBitmap = CreateDIBSection(hDC, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  SelectObject(hDC, *phBitmap);
  return hDC;
}

// A text cell that counts the captions asked of all such cells: the work
// a paint does per cell, counted rather than timed.
class CountedTextItem : public CXTPReportRecordItemText {
 public:
  explicit CountedTextItem(LPCTSTR pszText) : CXTPReportRecordItemText(pszText) {}
  CString GetCaption(CXTPReportColumn* pColumn) override {
    ++s_nCaptions;
    return CXTPReportRecordItemText::GetCaption(pColumn);
  }
  static long long s_nCaptions;
};
long long CountedTextItem::s_nCaptions = 0;

// One grid of the control: an 800 x 600 window with 4 columns.
struct ControlGrid {
  ControlGrid(HWND hParent, int nRecords, bool bGrouped, bool bPreview) {
    report.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, CRect(0, 0, kCtlWidth, kCtlHeight),
                  CWnd::FromHandle(hParent), 1);
    const wchar_t* captions[kCtlColumns] = {L"Name", L"Amount", L"Group", L"Note"};
    for (int c = 0; c < kCtlColumns; c++)
      report.GetColumns()->Add(new CXTPReportColumn(c, captions[c], 150));
    for (int i = 0; i < nRecords; i++) {
      CXTPReportRecord* pRecord = new CXTPReportRecord();
      wchar_t text[32];
      swprintf(text, 32, L"Record %d", i);
      pRecord->AddItem(new CountedTextItem(text));
      pRecord->AddItem(new CXTPReportRecordItemNumber(i % 977));
      swprintf(text, 32, L"Group %d", i % 50);
      pRecord->AddItem(new CountedTextItem(text));
      pRecord->AddItem(new CountedTextItem(L"a note"));
      if (bPreview) pRecord->SetPreviewItem(new CXTPReportRecordItemPreview(L"Preview text of the record"));
      report.AddRecord(pRecord);
    }
    report.GetPaintManager()->EnablePreviewMode(bPreview);
    if (bGrouped) report.GetColumns()->GetGroupsOrder()->Add(report.GetColumns()->GetAt(2));
    report.Populate();
    report.AdjustLayout();
    report.AdjustScrollBars();
    nRows = report.GetRows()->GetCount();
  }
  ~ControlGrid() { report.DestroyWindow(); }
  CXTPReportControl report;
  int nRows = 0;
};

struct GridTimes {
  double small, large;        // best seconds at 1 000 and 100 000 records
  long long nSmall, nLarge;   // captions asked in one call
};

// One measure on both grids. The samples are taken in turns, so that a
// change in the machine's load falls on both sizes alike; each size keeps
// its best.
template <class F>
GridTimes Interleaved(ControlGrid& small, ControlGrid& large, F&& measure) {
  constexpr int kRuns = 15;
  GridTimes t = {1e9, 1e9, 0, 0};
  for (int run = 0; run < kRuns; run++) {
    for (ControlGrid* pGrid : {&small, &large}) {
      const long long nBefore = CountedTextItem::s_nCaptions;
      const double t0 = zel::testing::Now();
      measure(*pGrid);
      const double dt = zel::testing::Now() - t0;
      const long long nCaptions = CountedTextItem::s_nCaptions - nBefore;
      if (pGrid == &small) {
        t.small = std::min(t.small, dt);
        t.nSmall = nCaptions;
      } else {
        t.large = std::min(t.large, dt);
        t.nLarge = nCaptions;
      }
    }
  }
  return t;
}

// The control's own times for both grids, by measure.
std::map<std::string, GridTimes> MeasureControl(HWND hParent, bool bGrouped, bool bPreview, HDC hDC) {
  std::map<std::string, GridTimes> t;
  ControlGrid small(hParent, 1000, bGrouped, bPreview);
  ControlGrid large(hParent, 100000, bGrouped, bPreview);
  CDC* pDC = CDC::FromHandle(hDC);
  for (const char* where : {"top", "middle", "end"}) {
    t[std::string("paint ") + where] = Interleaved(small, large, [&](ControlGrid& g) {
      const int nTop = where[0] == 't' ? 0 : where[0] == 'm' ? g.nRows / 2 : g.nRows;
      g.report.SetTopRow(nTop);
      g.report.Draw(pDC);
    });
  }
  auto scroll = [&](UINT nCode, int nStart) {
    return Interleaved(small, large, [&](ControlGrid& g) {
      g.report.SetTopRow(nStart);
      g.report.SendMessage(WM_VSCROLL, nCode, 0);
      g.report.Draw(pDC);
    });
  };
  t["line down"] = scroll(SB_LINEDOWN, 0);
  t["line up"] = scroll(SB_LINEUP, 5);
  t["page down"] = scroll(SB_PAGEDOWN, 0);
  // The thumb's end: the top row set to the middle, then the repaint.
  t["to the middle"] = Interleaved(small, large, [&](ControlGrid& g) {
    g.report.SetTopRow(0);
    g.report.SetTopRow(g.nRows / 2);
    g.report.Draw(pDC);
  });
  t["AdjustScrollBars"] = Interleaved(small, large, [&](ControlGrid& g) { g.report.AdjustScrollBars(); });
  return t;
}

// The same visible cells as the control's paint at the top, by plain GDI.
double PlainGdiCells(HDC hDC, int nRows) {
  HBRUSH hBack = CreateSolidBrush(RGB(255, 255, 255));
  HPEN hPen = CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
  HFONT hFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  const double t = BestSeconds(10, [&] {
    HGDIOBJ hOldPen = SelectObject(hDC, hPen);
    HGDIOBJ hOldFont = SelectObject(hDC, hFont);
    SetBkMode(hDC, TRANSPARENT);
    for (int r = 0; r < nRows; r++) {
      const int top = kHeader + r * kRowHeight;
      for (int c = 0; c < kCtlColumns; c++) {
        RECT rc = {c * 150, top, (c + 1) * 150, top + kRowHeight};
        FillRect(hDC, &rc, hBack);
        RECT rcText = {rc.left + 2, rc.top + 1, rc.right - 2, rc.bottom};
        DrawTextW(hDC, L"Record 12345", -1, &rcText, DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE);
        MoveToEx(hDC, rc.left, rc.bottom - 1, nullptr);
        LineTo(hDC, rc.right, rc.bottom - 1);
        MoveToEx(hDC, rc.right - 1, rc.top, nullptr);
        LineTo(hDC, rc.right - 1, rc.bottom);
      }
    }
    SelectObject(hDC, hOldFont);
    SelectObject(hDC, hOldPen);
  });
  DeleteObject(hPen);
  DeleteObject(hBack);
  return t;
}

// The system list view in report mode with the same columns.
double ListViewPrint(HWND hParent, int nItems, HDC hDC) {
  HWND hList = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, kCtlWidth,
                               kCtlHeight, hParent, nullptr, GetModuleHandleW(nullptr), nullptr);
  const wchar_t* captions[kCtlColumns] = {L"Name", L"Amount", L"Group", L"Note"};
  for (int c = 0; c < kCtlColumns; c++) {
    LVCOLUMNW col = {};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.cx = 150;
    col.pszText = const_cast<LPWSTR>(captions[c]);
    SendMessageW(hList, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&col));
  }
  SendMessageW(hList, LVM_SETITEMCOUNT, nItems, 0);
  for (int i = 0; i < nItems; i++) {
    wchar_t text[32];
    swprintf(text, 32, L"Record %d", i);
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = i;
    item.pszText = text;
    const int n = static_cast<int>(SendMessageW(hList, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    for (int c = 1; c < kCtlColumns; c++) {
      item.iItem = n;
      item.iSubItem = c;
      item.pszText = const_cast<LPWSTR>(L"a note");
      SendMessageW(hList, LVM_SETITEMTEXTW, n, reinterpret_cast<LPARAM>(&item));
    }
  }
  const double t = BestSeconds(10, [&] {
    SendMessageW(hList, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hDC), PRF_CLIENT | PRF_ERASEBKGND);
  });
  DestroyWindow(hList);
  return t;
}

void ControlBench() {
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&icc);
  HWND hParent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, kCtlWidth + 40, kCtlHeight + 40,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  HBITMAP hBitmap = nullptr;
  HDC hDC = MakeDib(kCtlWidth, kCtlHeight, &hBitmap);
  const double tPlain = PlainGdiCells(hDC, (kCtlHeight - kHeader) / kRowHeight);
  const double tList1k = ListViewPrint(hParent, 1000, hDC);
  const double tList100k = ListViewPrint(hParent, 100000, hDC);
  printf("baselines: plain GDI cells %.3f ms; list view 1 000 items %.3f ms, 100 000 items %.3f ms\n",
         tPlain * 1e3, tList1k * 1e3, tList100k * 1e3);
  for (bool bGrouped : {false, true}) {
    for (bool bPreview : {false, true}) {
      const auto times = MeasureControl(hParent, bGrouped, bPreview, hDC);
      printf("%s, preview %s:\n", bGrouped ? "grouped" : "flat", bPreview ? "on" : "off");
      for (const auto& m : times) {
        const GridTimes& g = m.second;
        const double bound = m.first == "to the middle" ? 1.5 : 1.2;
        printf("  %-16s 1 000: %8.3f ms  100 000: %8.3f ms  %.2f x (target <= %.1f); captions %lld and %lld\n",
               m.first.c_str(), g.small * 1e3, g.large * 1e3, g.large / g.small, bound, g.nSmall, g.nLarge);
      }
      const double tPaint = times.at("paint top").small;
      printf("  paint at the top: %.2f x plain GDI (target <= 3), %.2f x the list view (target <= 2)\n",
             tPaint / tPlain, tPaint / tList1k);
    }
  }
  DeleteDC(hDC);
  DeleteObject(hBitmap);
  DestroyWindow(hParent);
}

// One report of nRecords flat rows for the input measures.
struct InputReport {
  InputReport(HWND hParent, int nRecords) {
    report.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, kCtlWidth, kCtlHeight),
                  CWnd::FromHandle(hParent), 1);
    const wchar_t* captions[kCtlColumns] = {L"Name", L"Amount", L"Group", L"Note"};
    for (int c = 0; c < kCtlColumns; c++) report.GetColumns()->Add(new CXTPReportColumn(c, captions[c], 150));
    for (int i = 0; i < nRecords; i++) {
      CXTPReportRecord* pRecord = new CXTPReportRecord();
      wchar_t text[32];
      swprintf(text, 32, L"Record %d", i);
      pRecord->AddItem(new CXTPReportRecordItemText(text))->HasCheckbox(TRUE);
      pRecord->AddItem(new CXTPReportRecordItemNumber(i % 977));
      pRecord->AddItem(new CXTPReportRecordItemText(L"group"));
      pRecord->AddItem(new CXTPReportRecordItemText(L"a note"));
      report.AddRecord(pRecord);
    }
    report.Populate();
    report.AdjustLayout();
    report.AdjustScrollBars();
  }
  ~InputReport() { report.DestroyWindow(); }
  void Key(WORD vk) { report.SendMessage(WM_KEYDOWN, vk, 1); }
  CXTPReportControl report;
};

void InputBench() {
  HWND hParent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, kCtlWidth + 40, kCtlHeight + 40,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  HBITMAP hBitmap = nullptr;
  HDC hDC = MakeDib(kCtlWidth, kCtlHeight, &hBitmap);
  CDC* pDC = CDC::FromHandle(hDC);
  struct Times {
    double down, page, shiftEnd, check;
    int nBlocks;
  };
  auto measure = [&](int nRecords) {
    Times t = {};
    InputReport in(hParent, nRecords);
    CXTPReportControl& r = in.report;
    CXTPReportRows* pRows = r.GetRows();
    const int nSteps = std::min(1000, nRecords - 1);
    t.down = BestSeconds(3, [&] {
                r.SetFocusedRow(TRUE, pRows->GetAt(nRecords - 1 - nSteps), FALSE, FALSE);
                for (int i = 0; i < nSteps; i++) {
                  in.Key(VK_DOWN);
                  r.Draw(pDC);
                }
              }) / nSteps;
    int nPages = 0;
    t.page = BestSeconds(3, [&] {
      nPages = 0;
      r.SetFocusedRow(TRUE, pRows->GetAt(0), FALSE, FALSE);
      while (r.GetFocusedRowIndex() < nRecords - 1) {
        in.Key(VK_NEXT);
        r.Draw(pDC);
        nPages++;
      }
    });
    t.page /= std::max(1, nPages);
    // Only the key is timed: getting back to the top is not part of it.
    t.shiftEnd = 1e9;
    for (int run = 0; run < 5; run++) {
      r.SetFocusedRow(TRUE, pRows->GetAt(0), FALSE, FALSE);
      r.Draw(pDC);
      zel::testing::SetModifierKeys(true, false);
      LARGE_INTEGER f, t0, t1;
      QueryPerformanceFrequency(&f);
      QueryPerformanceCounter(&t0);
      in.Key(VK_END);
      QueryPerformanceCounter(&t1);
      zel::testing::SetModifierKeys(false, false);
      t.shiftEnd = std::min(t.shiftEnd, static_cast<double>(t1.QuadPart - t0.QuadPart) / f.QuadPart);
    }
    t.nBlocks = r.GetSelectedRows()->GetBlockCount();
    // Every row selected: the state goes to each row's first item.
    r.GetSelectedRows()->SelectBlock(0, nRecords - 1, FALSE);
    t.check = BestSeconds(5, [&] { r.SetCheckedStateOfSelectedRows(0, 1); }) / nRecords;
    return t;
  };
  const Times small = measure(1000);
  const Times large = measure(100000);
  printf("input, per step with its repaint:\n");
  printf("  Down at the end   1 000: %8.3f ms  100 000: %8.3f ms  %.2f x (target <= 1.2)\n",
         small.down * 1e3, large.down * 1e3, large.down / small.down);
  printf("  Page Down         1 000: %8.3f ms  100 000: %8.3f ms  %.2f x (target <= 1.5)\n",
         small.page * 1e3, large.page * 1e3, large.page / small.page);
  printf("  Shift+End         1 000: %8.3f ms  100 000: %8.3f ms  %.2f x, blocks %d and %d (one each)\n",
         small.shiftEnd * 1e3, large.shiftEnd * 1e3, large.shiftEnd / small.shiftEnd, small.nBlocks,
         large.nBlocks);
  printf("  check state, per selected row 1 000: %.3f us  100 000: %.3f us  %.2f x (linear: about 1)\n",
         small.check * 1e6, large.check * 1e6, large.check / small.check);
  DeleteDC(hDC);
  DeleteObject(hBitmap);
  DestroyWindow(hParent);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && strcmp(argv[1], "input") == 0) {
    InputBench();
    return 0;
  }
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
  ControlBench();
  InputBench();
  return 0;
}
