// The ReportTable as a user's form has it, beside the system list view doing
// the same work in the same run. Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/reporttable_hosted_bench.exe);
// it registers ZelControls.dll beside it and makes the control by ProgID in
// "AtlAxWin" on a host form, driven by name through IDispatch. The paint is
// the windows' own (the update region painted at once, as the system does
// next): the control's IViewObject::Draw paints its face only, the rows
// are its report window's.
//
// Rows of four columns (Text, Number, Date, Text), 480 x 360 pixels:
//  - TopRow set to the middle of 100 000 rows and the paint, against the
//    list view (report mode, the same rows given on demand) scrolled to
//    its middle and painted; target <= 1;
//  - SortOrder on the Number column at 10 000 and 100 000 rows, against
//    the list view holding the same rows sorted by the same numbers
//    (LVM_SORTITEMS with a comparison of doubles) at 10 000; target <= 1
//    at 10 000.
#include <windows.h>
#include <commctrl.h>

#include <ole2.h>
#include <stdio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/openinsight/hostform/HostForm.h"
#include "zel/testing/Bench.h"
#include "zel/testing/Regsvr32.h"

namespace {

using zel::testing::Now;

constexpr int kWidth = 480, kHeight = 360;

// The table's marks, read from the control as its host engine chose them.
std::wstring g_FM, g_VM;

std::wstring Field(int r, int c) {
  wchar_t text[48];
  switch (c) {
    case 0: swprintf(text, 48, L"name %06d", (r * 7919) % 100003); break;
    case 1: swprintf(text, 48, L"%d.%02d", (r * 31) % 9973, r % 100); break;
    case 2: swprintf(text, 48, L"%d", 20000 + r % 3000); break;
    default: swprintf(text, 48, L"note %d", r % 17); break;
  }
  return text;
}

double Amount(int r) { return (r * 31) % 9973 + (r % 100) / 100.0; }

std::wstring Rows(int nCount) {
  std::wstring s;
  s.reserve(static_cast<size_t>(nCount) * 40);
  for (int r = 0; r < nCount; r++) {
    if (r) s += g_FM;
    for (int c = 0; c < 4; c++) s += (c ? g_VM : L"") + Field(r, c);
  }
  return s;
}

struct Table {
  zel::host::HostForm form;
  zel::host::HostedControl* pControl = nullptr;

  bool Open() {
    if (!form.Create(::GetModuleHandleW(nullptr))) return false;
    pControl = form.AddControl(L"ZEL.ReportTable.1", RECT{0, 0, kWidth, kHeight});
    if (pControl == nullptr) return false;
    // One record's colours: "None", the value mark, "None".
    pControl->SetProperty(L"LIST", L"x");
    const std::wstring colors = pControl->GetProperty(L"RecordColors").Text();
    if (colors.size() != 9) return false;
    g_VM.assign(1, colors[4]);
    g_FM.assign(1, static_cast<wchar_t>(colors[4] + 1));
    std::wstring columns;
    for (const wchar_t* def : {L"Name|Text|120", L"Amount|Number|80", L"When|Date|80", L"Note|Text|80"}) {
      std::wstring entry = def;
      std::replace(entry.begin(), entry.end(), L'|', g_VM[0]);
      if (!columns.empty()) columns += g_FM;
      columns += entry;
    }
    pControl->SetProperty(L"ColumnList", columns);
    if (pControl->window() == nullptr) return false;
    // Painted as a user's form is: shown.
    ::ShowWindow(form.hwnd(), SW_SHOWNOACTIVATE);
    ::UpdateWindow(form.hwnd());
    return ::IsWindowVisible(pControl->window()) != FALSE;
  }
  void Paint() { ::RedrawWindow(pControl->window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }
};

// The list view in report mode over the same rows.
struct ListView {
  explicit ListView(HWND hParent, int nRows, bool bOwnerData) : m_nRows(nRows) {
    hwnd = ::CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | (bOwnerData ? LVS_OWNERDATA : 0),
                             0, 0, kWidth, kHeight, hParent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    const int widths[4] = {120, 80, 80, 80};
    for (int c = 0; c < 4; c++) {
      LVCOLUMNW col = {};
      col.mask = LVCF_WIDTH | LVCF_TEXT;
      col.cx = widths[c];
      col.pszText = const_cast<LPWSTR>(L"c");
      ::SendMessageW(hwnd, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&col));
    }
    if (bOwnerData) {
      ::SendMessageW(hwnd, LVM_SETITEMCOUNT, nRows, 0);
      return;
    }
    for (int r = 0; r < nRows; r++) {
      const std::wstring first = Field(r, 0);
      LVITEMW item = {};
      item.mask = LVIF_TEXT | LVIF_PARAM;
      item.iItem = r;
      item.lParam = r;
      item.pszText = const_cast<LPWSTR>(first.c_str());
      const int at = static_cast<int>(::SendMessageW(hwnd, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
      for (int c = 1; c < 4; c++) {
        const std::wstring text = Field(r, c);
        LVITEMW sub = {};
        sub.iSubItem = c;
        sub.pszText = const_cast<LPWSTR>(text.c_str());
        ::SendMessageW(hwnd, LVM_SETITEMTEXTW, at, reinterpret_cast<LPARAM>(&sub));
      }
    }
  }
  ~ListView() { ::DestroyWindow(hwnd); }
  int TopIndex() const { return static_cast<int>(::SendMessageW(hwnd, LVM_GETTOPINDEX, 0, 0)); }
  int RowHeight() const {
    RECT rc = {LVIR_BOUNDS};
    ::SendMessageW(hwnd, LVM_GETITEMRECT, TopIndex(), reinterpret_cast<LPARAM>(&rc));
    return rc.bottom - rc.top;
  }
  void ScrollToRow(int nRow) {
    ::SendMessageW(hwnd, LVM_SCROLL, 0, (nRow - TopIndex()) * RowHeight());
  }
  void Paint() { ::RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW); }

  HWND hwnd;
  int m_nRows;
};

// The rows' texts on demand, for the owner-data list view.
std::vector<std::wstring> g_texts[4];

LRESULT CALLBACK ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_NOTIFY && reinterpret_cast<NMHDR*>(l)->code == LVN_GETDISPINFOW) {
    LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(l)->item;
    if ((item.mask & LVIF_TEXT) && item.iSubItem >= 0 && item.iSubItem < 4)
      lstrcpynW(item.pszText, g_texts[item.iSubItem][static_cast<size_t>(item.iItem)].c_str(), item.cchTextMax);
    return 0;
  }
  return ::DefWindowProcW(h, m, w, l);
}

HWND MakeParent() {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = ParentProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZelBenchListParent";
  ::RegisterClassW(&wc);
  return ::CreateWindowExW(0, L"ZelBenchListParent", L"", WS_POPUP | WS_VISIBLE, 0, 0, kWidth + 20,
                           kHeight + 20, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

const std::vector<double>* g_pAmounts = nullptr;
int CALLBACK CompareAmounts(LPARAM a, LPARAM b, LPARAM) {
  const double x = (*g_pAmounts)[static_cast<size_t>(a)], y = (*g_pAmounts)[static_cast<size_t>(b)];
  return x < y ? -1 : x > y ? 1 : 0;
}

int CALLBACK CompareIndexes(LPARAM a, LPARAM b, LPARAM) { return a < b ? -1 : a > b ? 1 : 0; }

int g_failures = 0;
void Ratio(const char* what, double mine, double peer, double limit) {
  const double ratio = mine / peer;
  printf("  %-52s %8.2f ms, peer %8.2f ms: %.2f x (<= %g)%s\n", what, mine * 1e3, peer * 1e3, ratio, limit,
         ratio <= limit ? "" : "  MISSED");
  g_failures += ratio <= limit ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // "scroll" or "sort" runs that part alone.
  const std::string part = argc > 1 ? argv[1] : "";
  ::OleInitialize(nullptr);
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_LISTVIEW_CLASSES};
  ::InitCommonControlsEx(&icc);
  if (zel::testing::Regsvr32(L"ZelControls.dll") != 0) {
    printf("regsvr32 of ZelControls.dll failed\n");
    return 1;
  }
  Table table;
  if (!table.Open()) {
    printf("the ReportTable could not be made\n");
    return 1;
  }
  constexpr int kRows = 100000;
  HWND hParent = MakeParent();
  for (int c = 0; c < 4; c++)
    for (int r = 0; r < kRows; r++) g_texts[c].push_back(Field(r, c));

  // Scroll: from the top to the middle, with the paint; the best of seven,
  // both in turns. The top is set back and painted untimed.
  if (part.empty() || part == "scroll") {
    table.pControl->SetProperty(L"LIST", Rows(kRows));
    ListView list(hParent, kRows, true);
    double tTable = 1e9, tTopRow = 1e9, tList = 1e9, tListScroll = 1e9;
    bool bMoved = true;
    for (int run = 0; run < 7; run++) {
      table.pControl->SetProperty(L"TopRow", 1L);
      table.Paint();
      double t0 = Now();
      table.pControl->SetProperty(L"TopRow", static_cast<long>(kRows / 2));
      const double t1 = Now();
      if (run == 0) {
        RECT rc = {};
        HWND hReport = ::GetWindow(table.pControl->window(), GW_CHILD);
        printf("  (the report window %s a part to paint)\n",
               hReport && ::GetUpdateRect(hReport, &rc, FALSE) ? "has" : "has no");
      }
      table.Paint();
      const double t2 = Now();
      tTopRow = std::min(tTopRow, t1 - t0);
      tTable = std::min(tTable, t2 - t0);
      bMoved = bMoved && table.pControl->GetProperty(L"TopRow").Long() == kRows / 2;

      list.ScrollToRow(0);
      list.Paint();
      t0 = Now();
      list.ScrollToRow(kRows / 2 - 1);
      const double t3 = Now();
      list.Paint();
      tList = std::min(tList, Now() - t0);
      tListScroll = std::min(tListScroll, t3 - t0);
      bMoved = bMoved && list.TopIndex() == kRows / 2 - 1;
    }
    if (!bMoved) {
      printf("  the views did not scroll where asked\n");
      g_failures++;
    }
    printf("100 000 rows, to the middle and painted (TopRow alone %.2f ms, the list view's scroll "
           "alone %.2f ms):\n",
           tTopRow * 1e3, tListScroll * 1e3);
    Ratio("TopRow + paint / list view scroll + paint", tTable, tList, 1);
  }

  // SortOrder on the Number column. At 10 000 rows the best of seven, both
  // in turns, so that a busy machine slows both alike; between the runs
  // the rows go back to their first order, untimed.
  if (part.empty() || part == "sort") {
    const std::wstring byAmount = L"2" + g_VM + L"A";
    auto sortTable = [&] {
      table.pControl->SetProperty(L"SortOrder", L"");
      const double t0 = Now();
      table.pControl->SetProperty(L"SortOrder", byAmount);
      return Now() - t0;
    };
    constexpr int kSortRows = 10000;
    table.pControl->SetProperty(L"LIST", Rows(kSortRows));
    std::vector<double> amounts;
    for (int r = 0; r < kSortRows; r++) amounts.push_back(Amount(r));
    g_pAmounts = &amounts;
    double tSort = 1e9, tList = 1e9;
    ListView list(hParent, kSortRows, false);  // one fill: it is slow
    for (int run = 0; run < 7; run++) {
      tSort = std::min(tSort, sortTable());
      const double t0 = Now();
      ::SendMessageW(list.hwnd, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(&CompareAmounts));
      tList = std::min(tList, Now() - t0);
      ::SendMessageW(list.hwnd, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(&CompareIndexes));
    }
    table.pControl->SetProperty(L"LIST", Rows(100000));
    double tLarge = 1e9;
    for (int run = 0; run < 3; run++) tLarge = std::min(tLarge, sortTable());
    printf("SortOrder on the Number column (100 000 rows: %.1f ms):\n", tLarge * 1e3);
    Ratio("SortOrder / list view numeric sort, 10 000 rows", tSort, tList, 1);
  }
  ::DestroyWindow(hParent);
  printf("%s\n", g_failures ? "FAILED" : "passed");
  return g_failures ? 1 : 0;
}
