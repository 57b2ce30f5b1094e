// Painting and scrolling the EditTable: 10 data columns, a text of 8 to 12
// characters in every cell, an 800 by 600 control, grids of 1,000 and
// 100,000 records built in the same run. Best of several runs:
// - a full paint (the control's own paint path into a 32-bit DIB) at the
//   top, the middle and the last page; line down and line up, page down and
//   a thumb move to the middle, each with its repaint; the layout pass alone.
//   Paint, line scrolls and layout should cost the same at 100,000 records
//   as at 1,000 (ratio at most 1.2); page down and thumb moves walk the rows
//   (at most 1.5).
// - key navigation at the last record with its repaint: Down, Up and Tab
//   (at most 1.2); Page Down and Ctrl+End from the top, which walk the rows
//   (at most 1.5).
// - the same visible cells drawn by plain GDI (fill, text, two grid-line
//   segments per cell): the control's paint at most 3 times that.
// - row auto numbers, measured apart (no target).
// Not a test: run by hand
// (tools/wine-run --prefix P build/bin/edittable_paint_bench.exe).
#include <windows.h>

#include <ole2.h>
#include <stdio.h>

#include <algorithm>

#include "controls/edittable/ZELEditTableCtrl.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Bench.h"
#include "zel/testing/DibTarget.h"

struct CZELEditTableCtrlTestAccess {
  static CCellPosition& ScrollPos(CZELEditTableCtrl* p) { return p->m_scrollPos; }
  static CGridLines& VertLines(CZELEditTableCtrl* p) { return p->m_vertGridLines; }
  static CGridLines& HorzLines(CZELEditTableCtrl* p) { return p->m_horzGridLines; }
  static CCellPosition& SelPos(CZELEditTableCtrl* p) { return p->m_selPos; }
};
using Access = CZELEditTableCtrlTestAccess;

namespace {

constexpr int kRuns = 9;

struct Times {
  double paintTop = 1e9, paintMiddle = 1e9, paintLast = 1e9, lineDown = 1e9, lineUp = 1e9,
         pageDown = 1e9, thumb = 1e9, layout = 1e9, gdi = 1e9, numbers = 1e9, keyDown = 1e9,
         keyUp = 1e9, keyTab = 1e9, keyPageDown = 1e9, keyCtrlEnd = 1e9;
};

using Dib = zel::testing::DibTarget;

void Paint(CZELEditTableCtrl* p, const Dib& dib) {
  ::SendMessageW(p->GetSafeHwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.dc()), PRF_CLIENT);
}

void Scroll(CZELEditTableCtrl* p, UINT nCode) {
  ::SendMessageW(p->GetSafeHwnd(), WM_VSCROLL, MAKEWPARAM(nCode, 0), 0);
}

void ScrollTo(CZELEditTableCtrl* p, int nPos) {
  ::SetScrollPos(p->GetSafeHwnd(), SB_VERT, nPos, FALSE);
  Scroll(p, SB_THUMBPOSITION);
}

// A key pressed and released on the grid, Ctrl held when asked.
void Key(CZELEditTableCtrl* p, UINT vk, bool bCtrl = false) {
  BYTE state[256];
  ::GetKeyboardState(state);
  state[VK_CONTROL] = bCtrl ? 0x80 : 0;
  ::SetKeyboardState(state);
  ::SendMessageW(p->GetSafeHwnd(), WM_KEYDOWN, vk, 1);
  ::SendMessageW(p->GetSafeHwnd(), WM_KEYUP, vk, 0xC0000001);
  state[VK_CONTROL] = 0;
  ::SetKeyboardState(state);
}

// The visible cells of the control's layout drawn with plain GDI.
void PaintPlain(CZELEditTableCtrl* p, const Dib& dib, HFONT hFont) {
  HDC dc = dib.dc();
  const CGridLines& cols = Access::VertLines(p);
  const CGridLines& rows = Access::HorzLines(p);
  HPEN pen = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
  HGDIOBJ oldPen = ::SelectObject(dc, pen);
  HGDIOBJ oldFont = ::SelectObject(dc, hFont);
  ::SetBkMode(dc, TRANSPARENT);
  int top = 0;
  for (int r = 0; r < rows.GetSize(); ++r) {
    const int bottom = rows[r].m_nPosition;
    int left = 0;
    for (int c = 0; c < cols.GetSize(); ++c) {
      const int right = cols[c].m_nPosition;
      RECT rc = {left, top, right, bottom};
      ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
      ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
      CCell* pCell = p->GetCell(cols[c].m_nIndex, rows[r].m_nIndex);
      RECT text = {left + 4, top + 1, right - 3, bottom - 1};
      if (pCell)
        ::DrawTextW(dc, pCell->m_strText, pCell->m_strText.GetLength(), &text,
                    DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
      ::MoveToEx(dc, right - 1, top, nullptr);
      ::LineTo(dc, right - 1, bottom);
      ::MoveToEx(dc, left, bottom - 1, nullptr);
      ::LineTo(dc, right, bottom - 1);
      left = right;
    }
    top = bottom;
  }
  ::SelectObject(dc, oldFont);
  ::SelectObject(dc, oldPen);
  ::DeleteObject(pen);
}

struct Grid {
  CZELEditTableCtrl* p = nullptr;
  Dib* dib = nullptr;
  int nLimit = 0;
  HFONT hFont = nullptr;
  Times t;
  bool bKeyStuck = false;
};

void Build(HWND hForm, int nRecords, Grid& g) {
  auto* p = new CZELEditTableCtrl;
  p->CreateControlWindow(hForm, CRect(0, 0, 800, 600));
  CString dim;
  dim.Format(L"10%c%d", g_chFM, nRecords);
  p->SetDimension(dim);
  for (int r = 1; r < p->GetRowCount(); ++r)
    for (int c = 1; c < p->GetColCount(); ++c) {
      CString s;
      s.Format(L"R%dC%d-xxxxxxxxxx", r % 1000, c);
      p->GetCell(c, r)->m_strText = s.Left(8 + (r + c) % 5);
    }
  p->RecalcScrollMetrics();
  RECT rc;
  ::GetClientRect(p->GetSafeHwnd(), &rc);
  g.p = p;
  g.dib = new Dib(rc.right, rc.bottom);
  SCROLLINFO si = {sizeof(si), SIF_ALL};
  ::GetScrollInfo(p->GetSafeHwnd(), SB_VERT, &si);
  g.nLimit = si.nMax - static_cast<int>(si.nPage) + 1;
  LOGFONT lf = CAppearance::DefaultLogFont();
  g.hFont = ::CreateFontIndirectW(&lf);
}

// One run of every step on the grid; each keeps its best time.
void RunOnce(Grid& g) {
  CZELEditTableCtrl* p = g.p;
  const Dib& dib = *g.dib;
  const auto time = [](double& best, int n, auto&& body) {
    const double t0 = zel::testing::Now();
    for (int i = 0; i < n; ++i) body();
    best = std::min(best, (zel::testing::Now() - t0) / n);
  };
  ScrollTo(p, 0);
  time(g.t.paintTop, 5, [&] { Paint(p, dib); });
  time(g.t.layout, 20, [&] { p->RecalcLayout(nullptr, TRUE); });
  time(g.t.gdi, 5, [&] { PaintPlain(p, dib, g.hFont); });
  time(g.t.lineDown, 5, [&] {
    Scroll(p, SB_LINEDOWN);
    Paint(p, dib);
  });
  time(g.t.lineUp, 5, [&] {
    Scroll(p, SB_LINEUP);
    Paint(p, dib);
  });
  ScrollTo(p, 0);
  time(g.t.pageDown, 1, [&] {
    Scroll(p, SB_PAGEDOWN);
    Paint(p, dib);
  });
  ScrollTo(p, 0);
  time(g.t.thumb, 1, [&] {
    ScrollTo(p, g.nLimit / 2);
    Paint(p, dib);
  });
  time(g.t.paintMiddle, 5, [&] { Paint(p, dib); });
  ScrollTo(p, g.nLimit);
  time(g.t.paintLast, 5, [&] { Paint(p, dib); });
  // Keys at the last record: each timed step is one key and its repaint,
  // the way back is not timed.
  const int nLastRow = p->GetRowCount() - 1;
  const auto timeKey = [&](double& best, int n, auto&& setUp, UINT vk, bool bCtrl) {
    double total = 0;
    for (int i = 0; i < n; ++i) {
      setUp(i);
      const CCellPosition before = Access::SelPos(p);
      const double t0 = zel::testing::Now();
      Key(p, vk, bCtrl);
      Paint(p, dib);
      total += zel::testing::Now() - t0;
      // A key that moved nothing measured nothing.
      if (Access::SelPos(p) == before) g.bKeyStuck = true;
    }
    best = std::min(best, total / n);
  };
  ScrollTo(p, g.nLimit);
  timeKey(g.t.keyDown, 5, [&](int) { Access::SelPos(p) = CCellPosition(1, nLastRow - 1); },
          VK_DOWN, false);
  timeKey(g.t.keyUp, 5, [&](int) { Access::SelPos(p) = CCellPosition(1, nLastRow); }, VK_UP,
          false);
  timeKey(g.t.keyTab, 5, [&](int i) { Access::SelPos(p) = CCellPosition(1 + i, nLastRow); },
          VK_TAB, false);
  const auto fromTop = [&](int) {
    ScrollTo(p, 0);
    Access::SelPos(p) = CCellPosition(1, 1);
  };
  timeKey(g.t.keyPageDown, 1, fromTop, VK_NEXT, false);
  timeKey(g.t.keyCtrlEnd, 1, fromTop, VK_END, true);
  ScrollTo(p, 0);
  Access::SelPos(p) = CCellPosition(1, 1);

  CString numbers;
  numbers.Format(L"Integer%c1", g_chVM);
  p->SetAutoNumbers(numbers);
  ScrollTo(p, g.nLimit / 2);
  time(g.t.numbers, 3, [&] { Paint(p, dib); });
  numbers.Format(L"None%cNone", g_chFM);
  p->SetAutoNumbers(numbers);
}

void Release(Grid& g) {
  ::DeleteObject(g.hFont);
  delete g.dib;
  g.p->DestroyWindow();
  g.p->ExternalRelease();
}

}  // namespace

int main() {
  ::OleInitialize(nullptr);
  WNDCLASSW wc = {};
  wc.lpfnWndProc = &::DefWindowProcW;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZelEditTablePaintBench";
  ::RegisterClassW(&wc);
  HWND hForm = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 900, 700, nullptr,
                                 nullptr, wc.hInstance, nullptr);
  // Both grids in the same run, measured in turns so that a busy moment of
  // the machine weighs on both alike.
  Grid g1, g2;
  Build(hForm, 1000, g1);
  Build(hForm, 100000, g2);
  for (int run = 0; run < kRuns; ++run) {
    RunOnce(g1);
    RunOnce(g2);
  }
  const Times small = g1.t, large = g2.t;
  const bool bKeyStuck = g1.bKeyStuck || g2.bKeyStuck;
  Release(g1);
  Release(g2);
  const struct {
    const char* name;
    double a, b, limit;
  } rows[] = {
      {"paint at the top", small.paintTop, large.paintTop, 1.2},
      {"paint in the middle", small.paintMiddle, large.paintMiddle, 1.2},
      {"paint of the last page", small.paintLast, large.paintLast, 1.2},
      {"line down + repaint", small.lineDown, large.lineDown, 1.2},
      {"line up + repaint", small.lineUp, large.lineUp, 1.2},
      {"page down + repaint", small.pageDown, large.pageDown, 1.5},
      {"thumb to the middle + repaint", small.thumb, large.thumb, 1.5},
      {"layout pass", small.layout, large.layout, 1.2},
      {"Down at the last record", small.keyDown, large.keyDown, 1.2},
      {"Up at the last record", small.keyUp, large.keyUp, 1.2},
      {"Tab at the last record", small.keyTab, large.keyTab, 1.2},
      {"Page Down from the top", small.keyPageDown, large.keyPageDown, 1.5},
      {"Ctrl+End from the top", small.keyCtrlEnd, large.keyCtrlEnd, 1.5},
  };
  printf("%-32s %12s %12s %8s %s\n", "step", "1,000 (ms)", "100,000 (ms)", "ratio", "limit");
  bool ok = true;
  for (const auto& r : rows) {
    const double ratio = r.b / r.a;
    ok = ok && ratio <= r.limit;
    printf("%-32s %12.3f %12.3f %8.2f %.1f%s\n", r.name, r.a * 1e3, r.b * 1e3, ratio, r.limit,
           ratio <= r.limit ? "" : "  OVER");
  }
  for (const auto* t : {&small, &large}) {
    const double ratio = t->paintTop / t->gdi;
    ok = ok && ratio <= 3.0;
    printf("paint / plain GDI (%s): %.3f ms / %.3f ms = %.2f (limit 3.0)%s\n",
           t == &small ? "1,000" : "100,000", t->paintTop * 1e3, t->gdi * 1e3, ratio,
           ratio <= 3.0 ? "" : "  OVER");
  }
  if (bKeyStuck) printf("a navigation key did not move the current cell\n");
  ok = ok && !bKeyStuck;
  printf("row auto numbers, paint in the middle: %.3f ms at 1,000, %.3f ms at 100,000\n",
         small.numbers * 1e3, large.numbers * 1e3);
  ::DestroyWindow(hForm);
  ::OleUninitialize();
  return ok ? 0 : 1;
}
