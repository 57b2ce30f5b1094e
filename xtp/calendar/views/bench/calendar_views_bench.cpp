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
// A six-week month view of 1000 x 700 with N events on each shown day
// (N = 10 and 100), populated and laid out with the window's scroll-bar
// updates. Its baseline: the 42 GetDayEvents reads of the shown days, one
// GetTextExtentPoint32W per event and one SetScrollInfo per scroll-bar
// update the layout made (counted in the run).
//   - Populate + layout against the baseline (target: at most 2 at both
//     sizes);
//   - the growth from N = 10 to 100 against the baseline's (bound: 1.3;
//     the program fails when missed);
//   - beside it, without a bound: the window's month calendar control
//     showing six weeks laid out and painted into a memory DC, and the
//     month view without events laid out and drawn into the same kind of
//     DC.
// A timeline of 1000 x 700 on its day and its week scale with N events on
// each day it populates (N = 10 and 100), populated and laid out with the
// window's scroll-bar updates. Its baseline: the view's day queries alone
// (one a day of the 45 days either side of the visible time: 91 on the day
// scale, 102 on the week scale, whose 1000 pixels show 11 days), one
// GetTextExtentPoint32W per event and one SetScrollInfo per scroll-bar
// update the layout made (counted in the run).
//   - Populate + layout against the baseline (target: at most 2);
//   - the growth from N = 10 to 100 against the baseline's (bound: 1.3 on
//     either scale; the program fails when missed), so that neither the
//     removal of events seen on several days nor the packing of the rows
//     grows faster than the events.
// The week view of 1000 x 700 with N events on each of its seven days
// (N = 10 and 100), populated and laid out with the window's scroll-bar
// updates. Its baseline: the 7 GetDayEvents reads of the shown days, one
// GetTextExtentPoint32W per event and one SetScrollInfo per scroll-bar
// update the layout made (counted in the run).
//   - Populate + layout against the baseline (target: at most 2 at both
//     sizes); the growth from N = 10 to 100 beside it, without a bound.
#include <windows.h>

#include <commctrl.h>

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
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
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

// A memory DC of the bench's size, released with the scope.
class MemoryDC {
 public:
  MemoryDC() {
    HDC hdcScreen = ::GetDC(nullptr);
    m_hdc = ::CreateCompatibleDC(hdcScreen);
    m_hBitmap = ::CreateCompatibleBitmap(hdcScreen, 1000, 700);
    ::ReleaseDC(nullptr, hdcScreen);
    m_hOld = ::SelectObject(m_hdc, m_hBitmap);
    m_dc.Attach(m_hdc);
  }
  ~MemoryDC() {
    m_dc.Detach();
    ::SelectObject(m_hdc, m_hOld);
    ::DeleteObject(m_hBitmap);
    ::DeleteDC(m_hdc);
  }
  CDC* dc() { return &m_dc; }
  HDC hdc() const { return m_hdc; }

 private:
  HDC m_hdc;
  HBITMAP m_hBitmap;
  HGDIOBJ m_hOld;
  CDC m_dc;
};

struct MonthFigures {
  double dLayout = 0;
  double dBaseline = 0;
  double dEmptyDraw = 0;  // without events: layout and drawing
  int nUpdates = 0;
};

MonthFigures MeasureMonth(HWND hParent, int nPerDay) {
  MonthFigures fig;
  auto calendar = std::make_unique<BenchCalendar>();
  CWnd parent;
  parent.Attach(hParent);
  calendar->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 700), &parent, 1001);
  parent.Detach();
  CXTPCalendarMonthView* pView = calendar->GetMonthView();
  calendar->SetActiveView(pView);
  pView->GetGrid()->SetWeeksCount(6);
  pView->ShowDay(kMonday, FALSE);
  MemoryDC mem;
  const CRect rcView(0, 0, 1000, 700);
  auto layout = [&] {
    pView->Populate();
    pView->AdjustLayout(mem.dc(), rcView, TRUE);
    calendar->UpdateScrollBar(SB_VERT);
  };
  layout();
  fig.dEmptyDraw = BestSeconds(kRuns, [&] {
    layout();
    pView->Draw(mem.dc());
  });

  CXTPCalendarData* pData = calendar->GetDataProvider();
  const COleDateTime dtFirst = pView->GetViewDayDate(0);
  for (int d = 0; d < 42; ++d) {
    for (int i = 0; i < nPerDay; ++i) {
      CXTPCalendarEventPtr ptrEvent = pData->NewEvent();
      const COleDateTime dtStart = dtFirst + COleDateTimeSpan(d + (8 * 60 + i * 5) / 1440.0);
      ptrEvent->SetStartTime(dtStart);
      ptrEvent->SetEndTime(dtStart + COleDateTimeSpan(30 / 1440.0));
      CString strSubject;
      strSubject.Format(L"Meeting %d of day %d", i, d);
      ptrEvent->SetSubject(strSubject);
      pData->AddEvent(ptrEvent);
    }
  }
  layout();
  calendar->m_nScrollBarUpdates = 0;
  layout();
  fig.nUpdates = calendar->m_nScrollBarUpdates;
  fig.dLayout = BestSeconds(kRuns, layout);

  HGDIOBJ hOldFont = ::SelectObject(mem.hdc(), ::GetStockObject(DEFAULT_GUI_FONT));
  const HWND hWnd = calendar->GetSafeHwnd();
  fig.dBaseline = BestSeconds(kRuns, [&] {
    size_t n = 0;
    for (int d = 0; d < 42; ++d) {
      CXTPCalendarEventsPtr ptrEvents = pData->GetDayEvents(dtFirst + COleDateTimeSpan(d));
      for (int i = 0; ptrEvents && i < ptrEvents->GetCount(); ++i) {
        const CString strSubject = ptrEvents->GetAt(i)->GetSubject();
        SIZE sz;
        ::GetTextExtentPoint32W(mem.hdc(), strSubject, strSubject.GetLength(), &sz);
        n += sz.cx;
      }
    }
    for (int i = 0; i < fig.nUpdates; ++i) {
      SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 105, 6, 49 + i % 2, 0};
      ::SetScrollInfo(hWnd, SB_VERT, &si, TRUE);
    }
    g_sink = n;
  });
  ::SelectObject(mem.hdc(), hOldFont);
  calendar->DestroyWindow();
  return fig;
}

struct TimeLineFigures {
  double dLayout = 0;
  double dBaseline = 0;
  int nDays = 0;     // day queries of one population
  int nUpdates = 0;  // scroll-bar updates of one layout
};

TimeLineFigures MeasureTimeLine(HWND hParent, int nScaleID, int nPerDay) {
  TimeLineFigures fig;
  auto calendar = std::make_unique<BenchCalendar>();
  CWnd parent;
  parent.Attach(hParent);
  calendar->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 700), &parent, 1001);
  parent.Detach();
  CXTPCalendarTimeLineView* pView = calendar->GetTimeLineView();
  calendar->SetActiveView(pView);
  pView->SetTimeScaleID(nScaleID);
  pView->SetStartViewDate(kMonday);
  MemoryDC mem;
  const CRect rcView(0, 0, 1000, 700);
  pView->AdjustLayout(mem.dc(), rcView, TRUE);

  // The days a population queries.
  const double dPerPixel =
      static_cast<double>(pView->GetTimeScale()->GetTimeScaleParams()->GetTimePerPixel());
  const COleDateTime dtFirst = kMonday - COleDateTimeSpan(45.0);
  const COleDateTime dtLastShown = kMonday + COleDateTimeSpan(1000 * dPerPixel);
  const COleDateTime dtLast(dtLastShown.GetYear(), dtLastShown.GetMonth(), dtLastShown.GetDay(), 0, 0, 0);
  fig.nDays = static_cast<int>(static_cast<double>(dtLast - dtFirst) + 45.5) + 1;

  CXTPCalendarData* pData = calendar->GetDataProvider();
  std::mt19937 random(272);
  std::uniform_int_distribution<int> startOf(0, 22 * 60), lengthOf(15, 90);
  for (int d = 0; d < fig.nDays; ++d) {
    for (int i = 0; i < nPerDay; ++i) {
      CXTPCalendarEventPtr ptrEvent = pData->NewEvent();
      const COleDateTime dtStart = dtFirst + COleDateTimeSpan(d + startOf(random) / 1440.0);
      ptrEvent->SetStartTime(dtStart);
      ptrEvent->SetEndTime(dtStart + COleDateTimeSpan(lengthOf(random) / 1440.0));
      CString strSubject;
      strSubject.Format(L"Meeting %d of day %d", i, d);
      ptrEvent->SetSubject(strSubject);
      pData->AddEvent(ptrEvent);
    }
  }
  auto layout = [&] {
    pView->Populate();
    pView->AdjustLayout(mem.dc(), rcView, TRUE);
    calendar->UpdateScrollBar(SB_VERT);
    calendar->UpdateScrollBar(SB_HORZ);
  };
  layout();
  calendar->m_nScrollBarUpdates = 0;
  layout();
  fig.nUpdates = calendar->m_nScrollBarUpdates;
  fig.dLayout = BestSeconds(kRuns, layout);

  HGDIOBJ hOldFont = ::SelectObject(mem.hdc(), ::GetStockObject(DEFAULT_GUI_FONT));
  const HWND hWnd = calendar->GetSafeHwnd();
  fig.dBaseline = BestSeconds(kRuns, [&] {
    size_t n = 0;
    for (int d = 0; d < fig.nDays; ++d) {
      CXTPCalendarEventsPtr ptrEvents = pData->GetDayEvents(dtFirst + COleDateTimeSpan(d));
      for (int i = 0; ptrEvents && i < ptrEvents->GetCount(); ++i) {
        const CString strSubject = ptrEvents->GetAt(i)->GetSubject();
        SIZE sz;
        ::GetTextExtentPoint32W(mem.hdc(), strSubject, strSubject.GetLength(), &sz);
        n += sz.cx;
      }
    }
    // The bars as the layout left them: a bar shown or hidden anew would
    // resize the window and lay the view out once more.
    for (int i = 0; i < fig.nUpdates; ++i) {
      SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
      const int nBar = i % 2 ? SB_HORZ : SB_VERT;
      ::GetScrollInfo(hWnd, nBar, &si);
      si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
      ::SetScrollInfo(hWnd, nBar, &si, TRUE);
    }
    g_sink = n;
  });
  ::SelectObject(mem.hdc(), hOldFont);
  calendar->DestroyWindow();
  return fig;
}

struct WeekFigures {
  double dLayout = 0;
  double dBaseline = 0;
  int nUpdates = 0;
};

WeekFigures MeasureWeek(HWND hParent, int nPerDay) {
  WeekFigures fig;
  auto calendar = std::make_unique<BenchCalendar>();
  CWnd parent;
  parent.Attach(hParent);
  calendar->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 700), &parent, 1001);
  parent.Detach();
  CXTPCalendarWeekView* pView = calendar->GetWeekView();
  calendar->SetActiveView(pView);
  pView->ShowDay(kMonday, FALSE);
  CXTPCalendarData* pData = calendar->GetDataProvider();
  const COleDateTime dtFirst = pView->GetViewDayDate(0);
  for (int d = 0; d < 7; ++d) {
    for (int i = 0; i < nPerDay; ++i) {
      CXTPCalendarEventPtr ptrEvent = pData->NewEvent();
      const COleDateTime dtStart = dtFirst + COleDateTimeSpan(d + (8 * 60 + i * 5) / 1440.0);
      ptrEvent->SetStartTime(dtStart);
      ptrEvent->SetEndTime(dtStart + COleDateTimeSpan(30 / 1440.0));
      CString strSubject;
      strSubject.Format(L"Meeting %d of day %d", i, d);
      ptrEvent->SetSubject(strSubject);
      pData->AddEvent(ptrEvent);
    }
  }
  MemoryDC mem;
  const CRect rcView(0, 0, 1000, 700);
  auto layout = [&] {
    pView->Populate();
    pView->AdjustLayout(mem.dc(), rcView, TRUE);
    calendar->UpdateScrollBar(SB_VERT);
  };
  layout();
  calendar->m_nScrollBarUpdates = 0;
  layout();
  fig.nUpdates = calendar->m_nScrollBarUpdates;
  fig.dLayout = BestSeconds(kRuns, layout);

  HGDIOBJ hOldFont = ::SelectObject(mem.hdc(), ::GetStockObject(DEFAULT_GUI_FONT));
  const HWND hWnd = calendar->GetSafeHwnd();
  fig.dBaseline = BestSeconds(kRuns, [&] {
    size_t n = 0;
    for (int d = 0; d < 7; ++d) {
      CXTPCalendarEventsPtr ptrEvents = pData->GetDayEvents(dtFirst + COleDateTimeSpan(d));
      for (int i = 0; ptrEvents && i < ptrEvents->GetCount(); ++i) {
        const CString strSubject = ptrEvents->GetAt(i)->GetSubject();
        SIZE sz;
        ::GetTextExtentPoint32W(mem.hdc(), strSubject, strSubject.GetLength(), &sz);
        n += sz.cx;
      }
    }
    for (int i = 0; i < fig.nUpdates; ++i) {
      SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 360, 1, 180 + i % 2, 0};
      ::SetScrollInfo(hWnd, SB_VERT, &si, TRUE);
    }
    g_sink = n;
  });
  ::SelectObject(mem.hdc(), hOldFont);
  calendar->DestroyWindow();
  return fig;
}

// The window's month calendar control showing six weeks, laid out and
// painted into a memory DC.
double MeasureMonthCalendarPeer(HWND hParent) {
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_DATE_CLASSES};
  ::InitCommonControlsEx(&icc);
  const HWND hCal = ::CreateWindowExW(0, MONTHCAL_CLASSW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 1000,
                                      700, hParent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  if (!hCal) return 0;
  MemoryDC mem;
  const double d = BestSeconds(kRuns, [&] {
    ::SetWindowPos(hCal, nullptr, 0, 0, 999, 700, SWP_NOZORDER | SWP_NOMOVE);
    ::SetWindowPos(hCal, nullptr, 0, 0, 1000, 700, SWP_NOZORDER | SWP_NOMOVE);
    ::SendMessageW(hCal, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(mem.hdc()), PRF_CLIENT);
  });
  ::DestroyWindow(hCal);
  return d;
}

}  // namespace

int wmain() {
  zel::testing::RegisterClassOnce(L"ZelCalendarBenchParent");
  const HWND hParent =
      ::CreateWindowExW(0, L"ZelCalendarBenchParent", L"", WS_POPUP, 0, 0, 1000, 700, nullptr,
                        nullptr, ::GetModuleHandleW(nullptr), nullptr);
  const Figures small = Measure(hParent, 100);
  const Figures big = Measure(hParent, 1000);
  const MonthFigures monthSmall = MeasureMonth(hParent, 10);
  const MonthFigures monthBig = MeasureMonth(hParent, 100);
  const double dPeer = MeasureMonthCalendarPeer(hParent);
  const WeekFigures weekSmall = MeasureWeek(hParent, 10);
  const WeekFigures weekBig = MeasureWeek(hParent, 100);
  struct TimeLineRun {
    const char* name;
    TimeLineFigures small;
    TimeLineFigures big;
  } timeLines[] = {
      {"day", MeasureTimeLine(hParent, 1, 10), MeasureTimeLine(hParent, 1, 100)},
      {"week", MeasureTimeLine(hParent, 2, 10), MeasureTimeLine(hParent, 2, 100)},
  };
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
  const double dMonthGrowth =
      (monthBig.dLayout / monthSmall.dLayout) / (monthBig.dBaseline / monthSmall.dBaseline);
  printf("month view scroll-bar updates per layout: %d\n", monthSmall.nUpdates);
  printf("%-46s %8.2f  (target <= 2; %.2f ms vs %.2f ms)\n",
         "month Populate + layout vs baseline, N = 10", monthSmall.dLayout / monthSmall.dBaseline,
         monthSmall.dLayout * 1e3, monthSmall.dBaseline * 1e3);
  printf("%-46s %8.2f  (target <= 2; %.2f ms vs %.2f ms)\n",
         "month Populate + layout vs baseline, N = 100", monthBig.dLayout / monthBig.dBaseline,
         monthBig.dLayout * 1e3, monthBig.dBaseline * 1e3);
  printf("%-46s %8.2f  (bound <= 1.3; view %.2f, baseline %.2f)\n",
         "month growth N = 10 -> 100 vs baseline growth", dMonthGrowth,
         monthBig.dLayout / monthSmall.dLayout, monthBig.dBaseline / monthSmall.dBaseline);
  printf("%-46s %8.2f ms beside %.2f ms (month calendar control)\n",
         "empty month view layout + draw", monthSmall.dEmptyDraw * 1e3, dPeer * 1e3);
  BOOL bTimeLineGrowthKept = TRUE;
  for (const TimeLineRun& t : timeLines) {
    const double dTLGrowth =
        (t.big.dLayout / t.small.dLayout) / (t.big.dBaseline / t.small.dBaseline);
    bTimeLineGrowthKept = bTimeLineGrowthKept && dTLGrowth <= 1.3;
    printf("timeline %s scale: %d day queries, %d scroll-bar updates per layout\n", t.name,
           t.small.nDays, t.small.nUpdates);
    char szName[64];
    snprintf(szName, sizeof(szName), "timeline %s Populate + layout vs baseline, N = 10", t.name);
    printf("%-46s %8.2f  (target <= 2; %.2f ms vs %.2f ms)\n", szName,
           t.small.dLayout / t.small.dBaseline, t.small.dLayout * 1e3, t.small.dBaseline * 1e3);
    snprintf(szName, sizeof(szName), "timeline %s Populate + layout vs baseline, N = 100", t.name);
    printf("%-46s %8.2f  (target <= 2; %.2f ms vs %.2f ms)\n", szName,
           t.big.dLayout / t.big.dBaseline, t.big.dLayout * 1e3, t.big.dBaseline * 1e3);
    snprintf(szName, sizeof(szName), "timeline %s growth N = 10 -> 100 vs baseline", t.name);
    printf("%-46s %8.2f  (bound <= 1.3; view %.2f, baseline %.2f)\n", szName, dTLGrowth, t.big.dLayout / t.small.dLayout,
           t.big.dBaseline / t.small.dBaseline);
  }
  printf("week view scroll-bar updates per layout: %d\n", weekSmall.nUpdates);
  printf("%-46s %8.2f  (target <= 2; %.2f ms vs %.2f ms)\n",
         "week Populate + layout vs baseline, N = 10", weekSmall.dLayout / weekSmall.dBaseline,
         weekSmall.dLayout * 1e3, weekSmall.dBaseline * 1e3);
  printf("%-46s %8.2f  (target <= 2; %.2f ms vs %.2f ms)\n",
         "week Populate + layout vs baseline, N = 100", weekBig.dLayout / weekBig.dBaseline,
         weekBig.dLayout * 1e3, weekBig.dBaseline * 1e3);
  printf("%-46s %8.2f  (view %.2f, baseline %.2f)\n", "week growth N = 10 -> 100 vs baseline",
         (weekBig.dLayout / weekSmall.dLayout) / (weekBig.dBaseline / weekSmall.dBaseline),
         weekBig.dLayout / weekSmall.dLayout, weekBig.dBaseline / weekSmall.dBaseline);
  return dGrowth <= 1.3 && dMonthGrowth <= 1.3 && bTimeLineGrowthKept ? 0 : 1;
}
