// Cost of filling and laying out the day view.
// Not a test: run by hand
// (tools/wine-run --prefix P build/i686/bin/xtp_calendar_views_calendar_views_bench.exe).
// A work-week day view of 1000 x 700 with one resource and N timed events
// on each day, overlapping in clusters of up to 20, populated and laid out
// into a memory DC, with the window's two scroll-bar updates. The baseline,
// measured in the same run, does the same essential work with the same
// platform calls: five GetDayEvents reads of the same days, a sort of each
// day's events by start, one GetTextExtentPoint32W of each subject, and
// for each scroll-bar update of the view the window calls an update makes
// (SetScrollInfo, ShowScrollBar, EnableScrollBar).
//   - Populate + layout at N = 100 against the baseline (target: at most 4);
//   - the growth of that cost from N = 100 to N = 1000 against the
//     baseline's own growth (bound: 1.3; the program fails when missed);
//   - a scroll by one row and the layout after it, at N = 100 and 1000,
//     against the baseline.
#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "zel/testing/Bench.h"
#include "zel/testing/WindowClass.h"

namespace {

using zel::testing::BestSeconds;
using zel::testing::g_sink;

constexpr int kRuns = 5;
constexpr int kDays = 5;
constexpr int kClusterSize = 20;
const COleDateTime kMonday(2026, 3, 16, 0, 0, 0);

// Counts the window's scroll-bar updates.
class BenchCalendar : public CXTPCalendarControl {
 public:
  void UpdateScrollBar(int nBar) override {
    ++m_nScrollBarUpdates;
    CXTPCalendarControl::UpdateScrollBar(nBar);
  }
  int m_nScrollBarUpdates = 0;
};

// N events a day: clusters of up to 20 overlapping events spread over the
// day, each event 15 to 90 minutes long.
void StoreEvents(CXTPCalendarData* pData, int nPerDay) {
  std::mt19937 random(142);
  const int nClusters = (nPerDay + kClusterSize - 1) / kClusterSize;
  std::uniform_int_distribution<int> offsetOf(0, 30), lengthOf(15, 90);
  for (int d = 0; d < kDays; ++d) {
    for (int i = 0; i < nPerDay; ++i) {
      const int nCluster = i / kClusterSize;
      const double dSlot = 22.0 * 60.0 / nClusters;
      const int nStart = static_cast<int>(nCluster * dSlot) + offsetOf(random);
      CXTPCalendarEventPtr ptrEvent = pData->NewEvent();
      const COleDateTime dtStart = kMonday + COleDateTimeSpan(d + nStart / 1440.0);
      ptrEvent->SetStartTime(dtStart);
      ptrEvent->SetEndTime(dtStart + COleDateTimeSpan(lengthOf(random) / 1440.0));
      CString strSubject;
      strSubject.Format(L"Meeting %d of day %d", i, d);
      ptrEvent->SetSubject(strSubject);
      pData->AddEvent(ptrEvent);
    }
  }
}

struct Figures {
  double dLayout = 0;    // Populate + layout + scroll bars
  double dScroll = 0;    // one row down and the layout after it
  double dBaseline = 0;  // the baseline of both
  int nUpdates = 0;      // scroll-bar updates of one layout
};

Figures Measure(HWND hParent, int nPerDay) {
  Figures fig;
  auto calendar = std::make_unique<BenchCalendar>();
  CWnd parent;
  parent.Attach(hParent);
  calendar->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 700), &parent, 1001);
  parent.Detach();
  CXTPCalendarData* pData = calendar->GetDataProvider();
  StoreEvents(pData, nPerDay);
  CXTPCalendarDayView* pView = calendar->GetDayView();
  pView->ShowWorkingDays(kMonday);

  HDC hdcScreen = ::GetDC(nullptr);
  HDC hdcMem = ::CreateCompatibleDC(hdcScreen);
  HBITMAP hBitmap = ::CreateCompatibleBitmap(hdcScreen, 1000, 700);
  ::ReleaseDC(nullptr, hdcScreen);
  HGDIOBJ hOld = ::SelectObject(hdcMem, hBitmap);
  CDC dc;
  dc.Attach(hdcMem);
  const CRect rcView(0, 0, 1000, 700);

  auto layout = [&] {
    pView->Populate();
    pView->AdjustLayout(&dc, rcView, TRUE);
    calendar->UpdateScrollBar(SB_VERT);
    calendar->UpdateScrollBar(SB_HORZ);
  };
  layout();
  calendar->m_nScrollBarUpdates = 0;
  layout();
  fig.nUpdates = calendar->m_nScrollBarUpdates;
  fig.dLayout = BestSeconds(kRuns, layout);
  int nTop = 16;
  fig.dScroll = BestSeconds(kRuns, [&] {
    pView->ScrollV(++nTop % 20 + 10, 0);
    pView->AdjustLayout(&dc, rcView, TRUE);
    calendar->UpdateScrollBar(SB_VERT);
    calendar->UpdateScrollBar(SB_HORZ);
  });

  // The baseline: the same days read, sorted and measured, and the same
  // window calls of the scroll-bar updates.
  CFont* pFont = CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
  HGDIOBJ hOldFont = ::SelectObject(hdcMem, pFont->GetSafeHandle());
  const HWND hWnd = calendar->GetSafeHwnd();
  fig.dBaseline = BestSeconds(kRuns, [&] {
    size_t n = 0;
    for (int d = 0; d < kDays; ++d) {
      CXTPCalendarEventsPtr ptrEvents = pData->GetDayEvents(kMonday + COleDateTimeSpan(d));
      std::vector<CXTPCalendarEvent*> events;
      for (int i = 0; ptrEvents && i < ptrEvents->GetCount(); ++i)
        events.push_back(ptrEvents->GetAt(i));
      std::sort(events.begin(), events.end(), [](CXTPCalendarEvent* a, CXTPCalendarEvent* b) {
        return a->GetStartTime() < b->GetStartTime();
      });
      for (CXTPCalendarEvent* pEvent : events) {
        const CString strSubject = pEvent->GetSubject();
        SIZE sz;
        ::GetTextExtentPoint32W(hdcMem, strSubject, strSubject.GetLength(), &sz);
        n += sz.cx;
      }
    }
    for (int i = 0; i < fig.nUpdates; ++i) {
      SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 47, 20, i, 0};
      ::SetScrollInfo(hWnd, SB_VERT, &si, TRUE);
      ::ShowScrollBar(hWnd, SB_VERT, TRUE);
      ::EnableScrollBar(hWnd, SB_VERT, ESB_ENABLE_BOTH);
    }
    g_sink = n;
  });
  ::SelectObject(hdcMem, hOldFont);

  dc.Detach();
  ::SelectObject(hdcMem, hOld);
  ::DeleteObject(hBitmap);
  ::DeleteDC(hdcMem);
  calendar->DestroyWindow();
  return fig;
}

}  // namespace

int wmain() {
  zel::testing::RegisterClassOnce(L"ZelCalendarBenchParent");
  const HWND hParent =
      ::CreateWindowExW(0, L"ZelCalendarBenchParent", L"", WS_POPUP, 0, 0, 1000, 700, nullptr,
                        nullptr, ::GetModuleHandleW(nullptr), nullptr);
  const Figures small = Measure(hParent, 100);
  const Figures big = Measure(hParent, 1000);
  ::DestroyWindow(hParent);

  const double dGrowth = (big.dLayout / small.dLayout) / (big.dBaseline / small.dBaseline);
  printf("scroll-bar updates per layout: %d\n", small.nUpdates);
  printf("%-46s %8.2f  (target <= 4; %.2f ms vs %.2f ms)\n",
         "Populate + layout vs baseline, N = 100", small.dLayout / small.dBaseline,
         small.dLayout * 1e3, small.dBaseline * 1e3);
  printf("%-46s %8.2f  (%.2f ms vs %.2f ms)\n", "Populate + layout vs baseline, N = 1000",
         big.dLayout / big.dBaseline, big.dLayout * 1e3, big.dBaseline * 1e3);
  printf("%-46s %8.2f  (bound <= 1.3; view %.2f, baseline %.2f)\n",
         "growth N = 100 -> 1000 vs baseline growth", dGrowth, big.dLayout / small.dLayout,
         big.dBaseline / small.dBaseline);
  printf("%-46s %8.2f  (%.2f ms)\n", "scroll by a row + layout vs baseline, N = 100",
         small.dScroll / small.dBaseline, small.dScroll * 1e3);
  printf("%-46s %8.2f  (%.2f ms)\n", "scroll by a row + layout vs baseline, N = 1000",
         big.dScroll / big.dBaseline, big.dScroll * 1e3);
  return dGrowth <= 1.3 ? 0 : 1;
}
