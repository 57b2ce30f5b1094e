// Cost of the classic painter's drawing of the views.
// Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/xtp_calendar_paint_calendar_paint_bench.exe).
// Classic paint theme 0. A work-week day view of 1000 x 700 with 200
// visible events (40 on each day between 8:00 and 14:00), the same day
// view showing one day with all 200 there, a week view of 1000 x 700 with
// 200 events meant to be visible (from 8:00 on each of its 7 days; the
// cells show as many as their rows hold), a six-week month view of
// 1000 x 700 with 200 events meant to be visible (5 on each of 40 days),
// and a timeline of 1000 x 700 on the day scale from 9:00 with 200
// visible events (20 rows of 10), at 200, 2 000 and 20 000 events in all:
// the extras either on days the view does not show (for the timeline
// beyond the 45 days it reads either side), or on shown days where they
// are hidden (before 6:00 in the day view, after the visible ones of each
// day in the week view, below a cell's last row in the month view, before
// the visible time of the timeline). Layout
// (Populate + AdjustLayout) is timed apart from the paint (the window's
// OnDraw into a 32-bit DIB section).
// The baseline, measured in the same run on the same DIB with the same
// font, does the essential work of the paint: per visible event it reads
// subject, start and end from the provider's event objects (the ones the
// view shows, allocated among the extras) and makes one GradientFill, one
// FrameRect and one DrawText of the subject in the event's box; per
// visible cell one FillRect; and once per paint the window-manager calls
// of the view's paint (the client rectangle and the focus).
// For the work week a second baseline makes the GDI calls the classic
// drawing itself makes per visible box (the label fill and three frame
// lines, the busy bar and its time bar, the two shadow strips copied off
// the DC and back, the time measured, the word-wrapped subject drawn and
// measured, the clip asked) and per visible cell (the divider, its lines,
// the checkerboard, the hour and interval lines), without the views' and
// parts' own work: the paint against it is the code's own share.
//   - paint against the baseline (target: at most 3);
//   - the growth of the paint from 200 to 20 000 events with the visible
//     set fixed, against the baseline's own growth (bound: 1.25 with the
//     extras on days not shown, 1.5 with them hidden on shown days; the
//     program fails when a bound is missed);
//   - the layout's growth from 2 000 to 20 000 events against the growth
//     of its own baseline (each shown day's events read and sorted by
//     start, one text extent per box in sight, or per event of the shown
//     days in the week and month, whose layout measures every event it
//     places; bound: 1.3), and the layout
//     of 20 000 events against that of the 200 visible ones alone (bound:
//     3); the program fails when either is missed.
#include <windows.h>

#include <stdio.h>

#include <memory>
#include <vector>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/paint/bench/Office2007Cases.h"
#include "xtp/calendar/paint/bench/PaintBench.h"
#include "zel/testing/Bench.h"
#include "zel/testing/WindowClass.h"

namespace {

using namespace paint_bench;
using zel::testing::BestSeconds;
using zel::testing::g_sink;

constexpr int kRuns = 7;

enum class Extras { kOtherDays, kHiddenOnShownDays };

// The visible events and extras, interleaved so that the visible ones lie
// among the extras in memory.
void StoreEvents(CXTPCalendarData* pData, Kind kind, Extras extras, int nTotal,
                 const COleDateTime& dtFirstShown) {
  const int nExtras = nTotal - kVisible;
  const int nPerVisible = nExtras / kVisible;
  int nExtra = 0;
  auto storeExtra = [&](int i) {
    const int nSlot = i % 97;
    if (extras == Extras::kOtherDays) {
      // Weeks before and after the shown ones.
      const int nDay = (i % 2 ? 70 : -70) + (i / 2) % 60 * (i % 2 ? 1 : -1);
      Store(pData, dtFirstShown + COleDateTimeSpan(nDay + (8 * 60 + nSlot) / 1440.0), 30, i);
    } else if (kind == Kind::kWorkWeek) {
      Store(pData, kMonday + COleDateTimeSpan(i % 5 + (nSlot * 3) / 1440.0), 20, i);
    } else if (kind == Kind::kDay) {
      Store(pData, kMonday + COleDateTimeSpan((nSlot * 3) / 1440.0), 20, i);
    } else if (kind == Kind::kWeek) {
      // After the visible ones of each day, below the cells' rows.
      Store(pData, kMonday + COleDateTimeSpan(i % 7 + (15 * 60 + nSlot) / 1440.0), 20, i);
    } else if (kind == Kind::kTimeline) {
      // Before 9:00 of the shown day: populated, left of the visible time.
      Store(pData, kMonday + COleDateTimeSpan((nSlot * 4) / 1440.0), 20, i);
    } else {
      Store(pData, dtFirstShown + COleDateTimeSpan(i % 40 + (15 * 60 + nSlot) / 1440.0), 20, i);
    }
  };
  for (int v = 0; v < kVisible; ++v) {
    if (kind == Kind::kTimeline) {
      Store(pData, kMonday + COleDateTimeSpan((9 * 60 + (v % 10) * 90) / 1440.0), 30, v);
    } else if (kind == Kind::kWorkWeek) {
      const int d = v % 5, j = v / 5;
      Store(pData, kMonday + COleDateTimeSpan(d + (8 * 60 + (j % 12) * 30) / 1440.0), 45, v);
    } else if (kind == Kind::kDay) {
      Store(pData, kMonday + COleDateTimeSpan((8 * 60 + (v % 12) * 30) / 1440.0), 45, v);
    } else if (kind == Kind::kWeek) {
      const int d = v % 7, j = v / 7;
      Store(pData, kMonday + COleDateTimeSpan(d + (8 * 60 + j * 20) / 1440.0), 15, v);
    } else {
      const int d = v % 40, j = v / 40;
      Store(pData, dtFirstShown + COleDateTimeSpan(d + (8 * 60 + j * 30) / 1440.0), 20, v);
    }
    for (int k = 0; k < nPerVisible; ++k) storeExtra(nExtra++);
  }
  while (nExtra < nExtras) storeExtra(nExtra++);
}

struct Figures {
  double dLayout = 0;
  double dPaint = 0;
  double dBaseline = 0;
  double dSameCalls = 0;  // the second baseline, work week only
  double dLayoutBaseline = 0;
  int nBoxes = 0;
  int nCells = 0;
};

Figures Measure(HWND hParent, Kind kind, Extras extras, int nTotal) {
  Figures fig;
  auto calendar = std::make_unique<CXTPCalendarControl>();
  CWnd parent;
  parent.Attach(hParent);
  calendar->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &parent, 1001);
  parent.Detach();
  calendar->SetPaintTheme(0);
  CXTPCalendarView* pView = ShowView(calendar.get(), kind);
  const COleDateTime dtFirstShown = kind == Kind::kMonth ? pView->GetViewDayDate(0) : kMonday;
  StoreEvents(calendar->GetDataProvider(), kind, extras, nTotal, dtFirstShown);
  Dib dib;
  const CRect rcView(0, 0, kWidth, kHeight);
  auto layout = [&] {
    pView->Populate();
    pView->AdjustLayout(dib.dc(), rcView, TRUE);
  };
  layout();
  if (kind == Kind::kWorkWeek || kind == Kind::kDay) {
    static_cast<CXTPCalendarDayView*>(pView)->SetTopRow(16);
    layout();
  }
  fig.dLayout = BestSeconds(kRuns, layout);
  fig.dPaint = BestSeconds(kRuns, [&] { calendar->OnDraw(dib.dc()); });

  // What the view shows: the boxes in sight and the cells.
  std::vector<Box> boxes;
  std::vector<CRect> cells;
  if (kind == Kind::kTimeline) {
    auto* pTimeLine = static_cast<CXTPCalendarTimeLineView*>(pView);
    boxes = TimelineBoxesInSight(pTimeLine);
    cells = TimelineCells(pTimeLine);
  } else {
    boxes = BoxesInSight(pView);
  }
  if (kind == Kind::kWorkWeek || kind == Kind::kDay) {
    cells = DayViewCells(static_cast<CXTPCalendarDayView*>(pView));
  } else if (kind == Kind::kWeek) {
    for (int d = 0; d < pView->GetViewDayCount(); ++d)
      cells.push_back(pView->GetViewDay_(d)->GetDayRect());
  } else if (kind == Kind::kMonth) {
    CXTPCalendarMonthView::CMonthViewGrid* pGrid =
        static_cast<CXTPCalendarMonthView*>(pView)->GetGrid();
    for (int w = 0; w < pGrid->GetWeeksCount(); ++w)
      for (int d = 0; d < 7; ++d) cells.push_back(pGrid->GetDayRect(w, d, FALSE));
  }
  fig.nBoxes = static_cast<int>(boxes.size());
  fig.nCells = static_cast<int>(cells.size());

  const HWND hWnd = calendar->GetSafeHwnd();
  const HDC hdc = dib.hdc();
  HGDIOBJ hOldFont = ::SelectObject(hdc, ::GetStockObject(DEFAULT_GUI_FONT));
  fig.dBaseline = BestSeconds(kRuns, EssentialWork(hWnd, hdc, boxes, cells));
  fig.dLayoutBaseline = LayoutBaseline(kRuns, calendar->GetDataProvider(), hdc,
                                       ShownDays(pView, kind == Kind::kTimeline), boxes,
                                       kind == Kind::kWeek || kind == Kind::kMonth);
  if (kind == Kind::kWorkWeek) {
    // The classic drawing's GDI calls, with the same kinds of brushes and
    // a kept scratch DIB for the shadow strips.
    static const WORD kBits[2] = {0xAA, 0x55};
    HBITMAP hChecker = ::CreateBitmap(8, 2, 1, 1, kBits);
    HBRUSH hPattern = ::CreatePatternBrush(hChecker);
    HBRUSH hBusy = ::CreateSolidBrush(RGB(255, 255, 255));
    HDC hScratch = ::CreateCompatibleDC(hdc);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = kWidth;
    bmi.bmiHeader.biHeight = 8;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pScratchBits = nullptr;
    HBITMAP hScratchBmp =
        ::CreateDIBSection(hScratch, &bmi, DIB_RGB_COLORS, &pScratchBits, nullptr, 0);
    HGDIOBJ hOldScratch = ::SelectObject(hScratch, hScratchBmp);
    auto fill = [&](int x, int y, int cx, int cy, COLORREF clr) {
      const RECT rc = {x, y, x + cx, y + cy};
      const COLORREF clrOld = ::SetBkColor(hdc, clr);
      ::ExtTextOutW(hdc, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
      ::SetBkColor(hdc, clrOld);
    };
    auto strip = [&](int x, int y, int cx, int cy) {
      ::BitBlt(hScratch, 0, 0, cx, cy, hdc, x, y, SRCCOPY);
      ::GdiFlush();
      ::BitBlt(hdc, x, y, cx, cy, hScratch, 0, 0, SRCCOPY);
    };
    const HFONT hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    fig.dSameCalls = BestSeconds(kRuns, [&] {
      size_t n = 0;
      RECT rcClient;
      ::GetClientRect(hWnd, &rcClient);
      n += ::GetFocus() == hWnd;
      for (const CRect& rc : cells) {
        fill(rc.left, rc.top, 6, rc.Height(), RGB(255, 255, 255));
        fill(rc.left, rc.top, 1, rc.Height(), RGB(0, 0, 0));
        fill(rc.left + 6, rc.top, 1, rc.Height(), RGB(0, 0, 0));
        const RECT rcBack = {rc.left + 7, rc.top, rc.right, rc.bottom};
        const COLORREF clrOldText = ::SetTextColor(hdc, RGB(255, 255, 213));
        const COLORREF clrOldBk = ::SetBkColor(hdc, RGB(255, 244, 188));
        ::FillRect(hdc, &rcBack, hPattern);
        ::SetTextColor(hdc, clrOldText);
        ::SetBkColor(hdc, clrOldBk);
        fill(rc.left + 7, rc.top - 1, rc.Width() - 7, 1, RGB(128, 128, 128));
        fill(rc.left + 7, rc.bottom - 1, rc.Width() - 7, 1, RGB(192, 192, 192));
      }
      for (const Box& box : boxes) {
        const CString strSubject = box.pEvent->GetSubject();
        const COleDateTime dtStart = box.pEvent->GetStartTime();
        const COleDateTime dtEnd = box.pEvent->GetEndTime();
        RECT rcClip;
        n += ::GetClipBox(hdc, &rcClip);
        const int l = box.rc.left, t = box.rc.top, r = box.rc.right, b = box.rc.bottom;
        fill(l + 1, t, r - l - 1, b - t, RGB(255, 255, 255));
        fill(l + 1, t, r - l - 1, 1, RGB(0, 0, 0));
        fill(l, b, r - l, 1, RGB(0, 0, 0));
        fill(r, t, 1, b - t + 1, RGB(0, 0, 0));
        fill(l, t, 7, b - t, RGB(0, 0, 0));
        fill(l + 1, t + 1, 5, b - t - 1, RGB(255, 255, 255));
        fill(l + 1, t + 2, 5, b - t - 4, RGB(0, 0, 0));
        const RECT rcBar = {l + 1, t + 3, l + 6, b - 3};
        ::FillRect(hdc, &rcBar, hBusy);
        strip(r, t, 5, b - t + 5);
        strip(l, b + 1, r - l, 5);
        wchar_t szTime[32];
        const int nTime = swprintf(szTime, 32, L"%d:%02d-%d:%02d", dtStart.GetHour(),
                                   dtStart.GetMinute(), dtEnd.GetHour(), dtEnd.GetMinute());
        HGDIOBJ hOld = ::SelectObject(hdc, hFont);
        SIZE sz;
        ::GetTextExtentPoint32W(hdc, szTime, nTime, &sz);
        ::SelectObject(hdc, hOld);
        hOld = ::SelectObject(hdc, hFont);
        ::SetTextColor(hdc, RGB(0, 0, 0));
        const int nOldBk = ::SetBkMode(hdc, TRANSPARENT);
        const CString strText = CString(szTime) + L" " + strSubject;
        RECT rcText = {l + 8, t + 2, r - 4, b};
        ::DrawTextW(hdc, strText, strText.GetLength(), &rcText,
                    DT_WORDBREAK | DT_EDITCONTROL | DT_VCENTER | DT_NOPREFIX);
        ::SetBkMode(hdc, nOldBk);
        RECT rcCalc = {0, 0, rcText.right - rcText.left, 0};
        ::DrawTextW(hdc, strText, strText.GetLength(), &rcCalc,
                    DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK);
        ::SelectObject(hdc, hOld);
        n += static_cast<size_t>(rcCalc.bottom + sz.cx);
      }
      g_sink = n;
    });
    ::SelectObject(hScratch, hOldScratch);
    ::DeleteObject(hScratchBmp);
    ::DeleteDC(hScratch);
    ::DeleteObject(hBusy);
    ::DeleteObject(hPattern);
    ::DeleteObject(hChecker);
  }
  ::SelectObject(hdc, hOldFont);
  calendar->DestroyWindow();
  return fig;
}

// The three totals of one view and kind of extras; FALSE when the growth
// bound is missed.
BOOL Report(HWND hParent, Kind kind, Extras extras, const char* pcszName, double dBound) {
  const int totals[3] = {200, 2000, 20000};
  Figures fig[3];
  for (int i = 0; i < 3; ++i) fig[i] = Measure(hParent, kind, extras, totals[i]);
  printf("%s (%d boxes, %d cells in sight)\n", pcszName, fig[0].nBoxes, fig[0].nCells);
  for (int i = 0; i < 3; ++i)
    printf("  %6d events: paint vs baseline %6.2f (target <= 3; paint %.2f ms, baseline %.2f ms, "
           "layout %.2f ms)\n",
           totals[i], fig[i].dPaint / fig[i].dBaseline, fig[i].dPaint * 1e3,
           fig[i].dBaseline * 1e3, fig[i].dLayout * 1e3);
  for (int i = 0; i < 3 && kind == Kind::kWorkWeek; ++i)
    printf("  %6d events: paint vs the drawing's own GDI calls %6.2f (calls %.2f ms: the "
           "first baseline is %.0f%% of them)\n",
           totals[i], fig[i].dPaint / fig[i].dSameCalls, fig[i].dSameCalls * 1e3,
           100.0 * fig[i].dBaseline / fig[i].dSameCalls);
  const double dGrowth = (fig[2].dPaint / fig[0].dPaint) / (fig[2].dBaseline / fig[0].dBaseline);
  printf("  growth 200 -> 20000 vs baseline growth %6.2f (bound <= %.2f; paint %.2f, baseline "
         "%.2f; layout grows %.2f)\n",
         dGrowth, dBound, fig[2].dPaint / fig[0].dPaint, fig[2].dBaseline / fig[0].dBaseline,
         fig[2].dLayout / fig[0].dLayout);
  const double dLayout[3] = {fig[0].dLayout, fig[1].dLayout, fig[2].dLayout};
  const double dLayoutBaseline[3] = {fig[0].dLayoutBaseline, fig[1].dLayoutBaseline,
                                     fig[2].dLayoutBaseline};
  const BOOL bLayout = ReportLayout(dLayout, dLayoutBaseline);
  return dGrowth <= dBound && bLayout;
}

}  // namespace

int wmain() {
  zel::testing::RegisterClassOnce(L"ZelCalendarPaintBenchParent");
  const HWND hParent =
      ::CreateWindowExW(0, L"ZelCalendarPaintBenchParent", L"", WS_POPUP, 0, 0, kWidth, kHeight,
                        nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  BOOL bOk = TRUE;
  bOk &= Report(hParent, Kind::kWorkWeek, Extras::kOtherDays, "work week, extras on other days",
                1.25);
  bOk &= Report(hParent, Kind::kWorkWeek, Extras::kHiddenOnShownDays,
                "work week, extras hidden before 6:00", 1.5);
  bOk &= Report(hParent, Kind::kDay, Extras::kOtherDays, "day, extras on other days", 1.25);
  bOk &= Report(hParent, Kind::kDay, Extras::kHiddenOnShownDays, "day, extras hidden before 6:00",
                1.5);
  bOk &= Report(hParent, Kind::kWeek, Extras::kOtherDays, "week, extras in other weeks", 1.25);
  bOk &= Report(hParent, Kind::kWeek, Extras::kHiddenOnShownDays,
                "week, extras hidden below the day cells' rows", 1.5);
  bOk &= Report(hParent, Kind::kMonth, Extras::kOtherDays, "month, extras on other days", 1.25);
  bOk &= Report(hParent, Kind::kMonth, Extras::kHiddenOnShownDays,
                "month, extras hidden below the cells' rows", 1.5);
  bOk &= Report(hParent, Kind::kTimeline, Extras::kOtherDays,
                "timeline day scale, extras beyond the days it reads", 1.25);
  bOk &= Report(hParent, Kind::kTimeline, Extras::kHiddenOnShownDays,
                "timeline day scale, extras before the visible time", 1.5);
  bOk &= paint_bench::office2007::ReportAll(hParent);
  ::DestroyWindow(hParent);
  return bOk ? 0 : 1;
}
