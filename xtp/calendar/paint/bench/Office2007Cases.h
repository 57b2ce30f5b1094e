// The Office 2007 theme's cases of the painting benchmark: the work-week
// and single-day day views, the six-week month view, the week view and the
// timeline, each 1000 x 700,
// against the same baseline as the classic cases (PaintBench.h), each
// figure the median of kRounds runs.
//   - Work week: 200 visible events of every kind (190 timed boxes of
//     mixed labels, busy states, locations and icon flags, 5 all-day
//     events, 4 timed multi-day events and one all-day bar across the
//     week); the extras on days not shown, or on shown days before 6:00
//     (above the rows in sight). The paint is also given in the flat style,
//     which draws no shadows, so the shadows' share shows.
//   - Day: the day view showing one day, its 200 timed events between
//     8:00 and 14:45; the extras on other days, or before 6:00 of the day.
//   - Month: 5 events on each of 40 days of the 42 shown; the extras on
//     days outside the six weeks, or on shown days after the visible ones,
//     behind the expand buttons. Peer, without a bound: the common month
//     calendar of the same size printed with WM_PRINTCLIENT.
//   - Week: events on every day of the week; the extras in other weeks,
//     or after the visible ones in the day cells, behind the expand
//     buttons. A 1000 x 700 week shows fewer rows than 200 events need:
//     the boxes in sight are counted and printed.
//   - Timeline: the day scale from 9:00 with 200 visible events (20 rows
//     of 10); the extras beyond the 45 days it reads either side, or
//     before the visible time of the shown day.
//   - No events in the shown work week and 20 000 ten weeks and more away, against
//     the same view over an empty provider; and one timer pass of the
//     previous/next event buttons' search against the day queries it made.
//   - Each view's layout against its own baseline, with the classic cases'
//     bounds (PaintBench.h, ReportLayout).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <stdio.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/paint/bench/PaintBench.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007PrevNextEventButtons.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/Bench.h"

namespace paint_bench::office2007 {

using zel::testing::MedianSeconds;

constexpr int kRounds = 9;
constexpr double kRatioTarget = 6;

using View = Kind;
enum class Extras { kNone, kOtherDays, kHidden };

class BenchTheme : public CXTPCalendarThemeOffice2007 {
 public:
  void SetFlatStyle(BOOL bFlat) { m_bFlatStyle = bFlat; }
};

// An event of the benchmark: labels, busy states, locations and the flags
// that give icons vary with i.
inline void StoreMixed(CXTPCalendarData* pData, const COleDateTime& dtStart,
                       const COleDateTime& dtEnd, int i, BOOL bAllDay = FALSE) {
  CXTPCalendarEventPtr ptrEvent = pData->NewEvent();
  ptrEvent->SetStartTime(dtStart);
  ptrEvent->SetEndTime(dtEnd);
  ptrEvent->SetAllDayEvent(bAllDay);
  CString strText;
  strText.Format(L"Meeting %d", i);
  ptrEvent->SetSubject(strText);
  if (i % 3 == 0) {
    strText.Format(L"Room %d", i % 17);
    ptrEvent->SetLocation(strText);
  }
  ptrEvent->SetLabelID(i % 11);
  ptrEvent->SetBusyStatus(i % 4);
  ptrEvent->SetReminder(i % 5 == 0);
  ptrEvent->SetPrivate(i % 7 == 0);
  ptrEvent->SetMeeting(i % 6 == 0);
  pData->AddEvent(ptrEvent);
}

inline COleDateTime At(const COleDateTime& dtDay, int nDays, int nMinutes) {
  return dtDay + COleDateTimeSpan(nDays + nMinutes / 1440.0);
}

// Visible event v of the view.
inline void StoreVisible(CXTPCalendarData* pData, View view, int v,
                         const COleDateTime& dtFirstShown) {
  if (view == View::kWorkWeek) {
    if (v < 190) {
      const int d = v % 5, j = v / 5;
      const COleDateTime dtStart = At(kMonday, d, 8 * 60 + (j % 12) * 30);
      StoreMixed(pData, dtStart, dtStart + COleDateTimeSpan(45 / 1440.0), v);
    } else if (v < 195) {
      StoreMixed(pData, At(kMonday, v - 190, 0), At(kMonday, v - 189, 0), v, TRUE);
    } else if (v < 199) {
      StoreMixed(pData, At(kMonday, v - 195, 18 * 60), At(kMonday, v - 194, 10 * 60), v);
    } else {
      StoreMixed(pData, kMonday, At(kMonday, 5, 0), v, TRUE);
    }
  } else if (view == View::kDay) {
    const COleDateTime dtStart = At(kMonday, 0, 8 * 60 + (v % 12) * 30);
    StoreMixed(pData, dtStart, dtStart + COleDateTimeSpan(45 / 1440.0), v);
  } else if (view == View::kTimeline) {
    const COleDateTime dtStart = At(kMonday, 0, 9 * 60 + (v % 10) * 90);
    StoreMixed(pData, dtStart, dtStart + COleDateTimeSpan(30 / 1440.0), v);
  } else if (view == View::kMonth) {
    const int d = v % 40, j = v / 40;
    const COleDateTime dtStart = At(dtFirstShown, d, 8 * 60 + j * 30);
    StoreMixed(pData, dtStart, dtStart + COleDateTimeSpan(20 / 1440.0), v);
  } else {
    const int d = v % 7, j = v / 7;
    const COleDateTime dtStart = At(kMonday, d, 8 * 60 + j * 20);
    StoreMixed(pData, dtStart, dtStart + COleDateTimeSpan(15 / 1440.0), v);
  }
}

// Extra event i, not in sight.
inline void StoreExtra(CXTPCalendarData* pData, View view, Extras extras, int i,
                       const COleDateTime& dtFirstShown) {
  const int nSlot = i % 97;
  COleDateTime dtStart;
  if (extras == Extras::kOtherDays) {
    // Weeks before and after the shown ones.
    const int nDay = (i % 2 ? 70 : -70) + (i / 2) % 60 * (i % 2 ? 1 : -1);
    dtStart = At(dtFirstShown, nDay, 8 * 60 + nSlot);
  } else if (view == View::kWorkWeek) {
    dtStart = At(kMonday, i % 5, nSlot * 3);
  } else if (view == View::kDay) {
    dtStart = At(kMonday, 0, nSlot * 3);
  } else if (view == View::kTimeline) {
    // Before 9:00 of the shown day: populated, left of the visible time.
    dtStart = At(kMonday, 0, nSlot * 4);
  } else if (view == View::kMonth) {
    dtStart = At(dtFirstShown, i % 40, 15 * 60 + nSlot);
  } else {
    dtStart = At(kMonday, i % 7, 15 * 60 + nSlot);
  }
  StoreMixed(pData, dtStart, dtStart + COleDateTimeSpan(20 / 1440.0), 1000 + i);
}

// The calendar window with the theme and the view, its events stored.
class Calendar {
 public:
  Calendar(HWND hParent, View view) : m_view(view) {
    m_calendar = std::make_unique<CXTPCalendarControl>();
    CWnd parent;
    parent.Attach(hParent);
    m_calendar->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &parent, 1002);
    parent.Detach();
    m_pTheme = new BenchTheme();
    m_calendar->SetTheme(m_pTheme);
    m_pView = ShowView(m_calendar.get(), view);
    if (view == View::kMonth) m_dtFirstShown = m_pView->GetViewDayDate(0);
  }
  ~Calendar() {
    m_calendar->SetTheme(nullptr);
    m_calendar->DestroyWindow();
  }
  Calendar(const Calendar&) = delete;
  Calendar& operator=(const Calendar&) = delete;

  void Store(Extras extras, int nVisible, int nTotal) {
    CXTPCalendarData* pData = m_calendar->GetDataProvider();
    const int nExtras = nTotal - nVisible;
    const int nPerVisible = nVisible ? nExtras / nVisible : 0;
    int nExtra = 0;
    // The visible events among the extras in memory.
    for (int v = 0; v < nVisible; ++v) {
      StoreVisible(pData, m_view, v, m_dtFirstShown);
      for (int k = 0; k < nPerVisible; ++k) StoreExtra(pData, m_view, extras, nExtra++, m_dtFirstShown);
    }
    while (nExtra < nExtras) StoreExtra(pData, m_view, extras, nExtra++, m_dtFirstShown);
  }
  void Layout(CDC* pDC) {
    m_pView->Populate();
    m_calendar->AdjustLayout(pDC, CRect(0, 0, kWidth, kHeight));
  }
  // The rows from 8:00 in sight in the day view.
  void ScrollToMorning(CDC* pDC) {
    Layout(pDC);
    if (!IsDayView()) return;
    static_cast<CXTPCalendarDayView*>(m_pView)->SetTopRow(16);
    Layout(pDC);
  }
  void Paint(CDC* pDC) { m_calendar->OnDraw(pDC); }
  BOOL IsDayView() const { return m_view == View::kWorkWeek || m_view == View::kDay; }
  BOOL IsTimeline() const { return m_view == View::kTimeline; }
  // The cells: the day view's time cells in sight, the timeline's scale
  // intervals, else the days.
  std::vector<CRect> Cells() const {
    if (IsDayView()) return DayViewCells(static_cast<CXTPCalendarDayView*>(m_pView));
    if (IsTimeline()) return TimelineCells(static_cast<CXTPCalendarTimeLineView*>(m_pView));
    std::vector<CRect> cells;
    for (int d = 0; d < m_pView->GetViewDayCount(); ++d)
      cells.push_back(m_pView->GetViewDay_(d)->GetDayRect());
    return cells;
  }
  std::vector<Box> Boxes() const {
    if (IsTimeline()) return TimelineBoxesInSight(static_cast<CXTPCalendarTimeLineView*>(m_pView));
    return BoxesInSight(m_pView);
  }
  // Sends the buttons' search timer until the search ends; the ticks sent.
  int FinishSearch() {
    CTOPrevNextEventButtons* pPair = Buttons();
    int nTicks = 0;
    for (; pPair && pPair->GetScanTimer() && nTicks < 100000; ++nTicks)
      ::SendMessageW(hwnd(), WM_TIMER, pPair->GetScanTimer(), 0);
    return nTicks;
  }
  CTOPrevNextEventButtons* Buttons() { return m_pTheme->GetPrevNextEventButtonsPartX(); }
  CXTPCalendarControl* control() { return m_calendar.get(); }
  CXTPCalendarView* view() { return m_pView; }
  BenchTheme* theme() { return m_pTheme; }
  HWND hwnd() const { return m_calendar->GetSafeHwnd(); }

 private:
  View m_view;
  std::unique_ptr<CXTPCalendarControl> m_calendar;
  BenchTheme* m_pTheme = nullptr;
  CXTPCalendarView* m_pView = nullptr;
  COleDateTime m_dtFirstShown = kMonday;
};

struct Figures {
  double dLayout = 0;
  double dPaint = 0;
  double dFlatPaint = 0;  // day view only
  double dBaseline = 0;
  double dLayoutBaseline = 0;
  int nBoxes = 0;
  int nCells = 0;
};

inline Figures Measure(HWND hParent, View view, Extras extras, int nTotal) {
  Figures fig;
  Calendar cal(hParent, view);
  cal.Store(extras, kVisible, nTotal);
  Dib dib;
  cal.ScrollToMorning(dib.dc());
  fig.dLayout = MedianSeconds(kRounds, [&] { cal.Layout(dib.dc()); });
  fig.dPaint = MedianSeconds(kRounds, [&] { cal.Paint(dib.dc()); });
  if (view == View::kWorkWeek) {
    cal.theme()->SetFlatStyle(TRUE);
    fig.dFlatPaint = MedianSeconds(kRounds, [&] { cal.Paint(dib.dc()); });
    cal.theme()->SetFlatStyle(FALSE);
  }
  HGDIOBJ hOldFont = ::SelectObject(dib.hdc(), ::GetStockObject(DEFAULT_GUI_FONT));
  const std::vector<Box> boxes = cal.Boxes();
  const EssentialWork baseline(cal.hwnd(), dib.hdc(), boxes, cal.Cells());
  fig.dBaseline = MedianSeconds(kRounds, baseline);
  fig.dLayoutBaseline = LayoutBaseline(kRounds, cal.control()->GetDataProvider(), dib.hdc(),
                                       ShownDays(cal.view(), cal.IsTimeline()), boxes, false);
  fig.nBoxes = baseline.Boxes();
  fig.nCells = baseline.Cells();
  ::SelectObject(dib.hdc(), hOldFont);
  return fig;
}

// The three totals of one view and kind of extras; FALSE when a target or
// bound is missed.
inline BOOL Report(HWND hParent, View view, Extras extras, const char* pcszName, double dBound) {
  const int totals[3] = {200, 2000, 20000};
  Figures fig[3];
  for (int i = 0; i < 3; ++i) fig[i] = Measure(hParent, view, extras, totals[i]);
  printf("Office 2007 %s (%d boxes, %d cells in sight)\n", pcszName, fig[0].nBoxes, fig[0].nCells);
  BOOL bOk = TRUE;
  for (int i = 0; i < 3; ++i) {
    const double dRatio = fig[i].dPaint / fig[i].dBaseline;
    bOk &= dRatio <= kRatioTarget;
    printf("  %6d events: paint vs baseline %6.2f (target <= %.0f; paint %.2f ms, baseline "
           "%.2f ms, layout %.2f ms)\n",
           totals[i], dRatio, kRatioTarget, fig[i].dPaint * 1e3, fig[i].dBaseline * 1e3,
           fig[i].dLayout * 1e3);
  }
  for (int i = 0; i < 3 && view == View::kWorkWeek; ++i)
    printf("  %6d events: flat style, no shadows: paint %.2f ms, vs baseline %.2f (the shadows "
           "%.0f%% of the paint)\n",
           totals[i], fig[i].dFlatPaint * 1e3, fig[i].dFlatPaint / fig[i].dBaseline,
           100.0 * (fig[i].dPaint - fig[i].dFlatPaint) / fig[i].dPaint);
  const double dGrowth = (fig[2].dPaint / fig[0].dPaint) / (fig[2].dBaseline / fig[0].dBaseline);
  bOk &= dGrowth <= dBound;
  printf("  growth 200 -> 20000 vs baseline growth %6.2f (bound <= %.2f; paint %.2f, baseline "
         "%.2f; layout grows %.2f)\n",
         dGrowth, dBound, fig[2].dPaint / fig[0].dPaint, fig[2].dBaseline / fig[0].dBaseline,
         fig[2].dLayout / fig[0].dLayout);
  const double dLayout[3] = {fig[0].dLayout, fig[1].dLayout, fig[2].dLayout};
  const double dLayoutBaseline[3] = {fig[0].dLayoutBaseline, fig[1].dLayoutBaseline,
                                     fig[2].dLayoutBaseline};
  bOk &= ReportLayout(dLayout, dLayoutBaseline);
  return bOk;
}

// The common month calendar at the view's size printed into the same DIB.
inline void ReportMonthPeer(HWND hParent) {
  INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_DATE_CLASSES};
  ::InitCommonControlsEx(&icc);
  const HWND hCal = ::CreateWindowExW(0, MONTHCAL_CLASSW, L"", WS_CHILD | WS_VISIBLE, 0, 0, kWidth,
                                      kHeight, hParent, nullptr, nullptr, nullptr);
  Dib dib;
  const double dPeer = MedianSeconds(kRounds, [&] {
    ::SendMessageW(hCal, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dib.hdc()), PRF_CLIENT);
  });
  Calendar cal(hParent, View::kMonth);
  cal.Store(Extras::kNone, kVisible, kVisible);
  cal.ScrollToMorning(dib.dc());
  const double dOurs = MedianSeconds(kRounds, [&] { cal.Paint(dib.dc()); });
  Calendar empty(hParent, View::kMonth);
  empty.ScrollToMorning(dib.dc());
  const double dEmpty = MedianSeconds(kRounds, [&] { empty.Paint(dib.dc()); });
  printf("Office 2007 month view beside SysMonthCal32 %d x %d (no bound; it draws no events): "
         "month view %.2f ms with 200 events, %.2f ms empty; SysMonthCal32 %.2f ms\n",
         kWidth, kHeight, dOurs * 1e3, dEmpty * 1e3, dPeer * 1e3);
  ::DestroyWindow(hCal);
}

// The days of the buttons' day map that are checked.
inline std::vector<int> CheckedDays(CTOPrevNextEventButtons::CDaysMap& map) {
  std::vector<int> days;
  for (int nDay = map.GetFirstDay(); nDay <= map.GetLastDay(); ++nDay)
    if (map.GetDayState(nDay) != CTOPrevNextEventButtons::CDaysMap::kUnchecked)
      days.push_back(nDay);
  return days;
}

// No events in the shown work week, 20 000 far away, against the empty
// provider; then one search pass. FALSE when a bound is missed.
inline BOOL ReportNothingInView(HWND hParent) {
  Dib dib;
  Calendar distant(hParent, View::kWorkWeek), empty(hParent, View::kWorkWeek);
  distant.Store(Extras::kOtherDays, 0, 20000);
  distant.ScrollToMorning(dib.dc());
  empty.ScrollToMorning(dib.dc());
  const int nDistantTicks = distant.FinishSearch(), nEmptyTicks = empty.FinishSearch();
  distant.ScrollToMorning(dib.dc());
  empty.ScrollToMorning(dib.dc());
  const double dDistant = MedianSeconds(kRounds, [&] { distant.Paint(dib.dc()); });
  const double dEmpty = MedianSeconds(kRounds, [&] { empty.Paint(dib.dc()); });
  const double dRatio = dDistant / dEmpty;
  printf("Office 2007 work week with no events in view (buttons %s/%s)\n",
         distant.Buttons()->GetPrevButton()->IsDisabled() ? "disabled" : "enabled",
         distant.Buttons()->GetNextButton()->IsDisabled() ? "disabled" : "enabled");
  printf("  20000 events far away vs an empty provider: paint %6.2f (bound <= 1.10; %.2f ms, "
         "%.2f ms; search ticks %d and %d)\n",
         dRatio, dDistant * 1e3, dEmpty * 1e3, nDistantTicks, nEmptyTicks);

  // One pass from a cleared day map: its time against the same day queries
  // made directly.
  CTOPrevNextEventButtons* pPair = distant.Buttons();
  CXTPCalendarResources* pResources = pPair->GetResources();
  std::vector<double> passes, queries;
  size_t nQueried = 0;
  for (int round = 0; round < kRounds; ++round) {
    pPair->SetScanRange(pPair->GetDaysCache().GetDaysCount());
    distant.Layout(dib.dc());
    const std::vector<int> before = CheckedDays(pPair->GetDaysCache());
    const UINT nTimer = pPair->GetScanTimer();
    const double t0 = zel::testing::Now();
    ::SendMessageW(distant.hwnd(), WM_TIMER, nTimer, 0);
    passes.push_back(zel::testing::Now() - t0);
    std::vector<int> days;
    for (int nDay : CheckedDays(pPair->GetDaysCache()))
      if (std::find(before.begin(), before.end(), nDay) == before.end()) days.push_back(nDay);
    nQueried = days.size();
    const double t1 = zel::testing::Now();
    size_t n = 0;
    for (int nDay : days) {
      CXTPCalendarEventsPtr ptrEvents = pResources->RetrieveDayEvents(COleDateTime(double(nDay)));
      n += ptrEvents ? ptrEvents->GetCount() : 0;
    }
    queries.push_back(zel::testing::Now() - t1);
    zel::testing::g_sink = n;
  }
  auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  const double dPass = median(passes), dQueries = median(queries);
  const double dBeyond = dPass - dQueries;
  printf("  one search pass %.2f ms, its %u day queries alone %.2f ms: %.2f ms beyond them "
         "(bound <= about 10 ms)\n",
         dPass * 1e3, static_cast<unsigned>(nQueried), dQueries * 1e3, dBeyond * 1e3);
  return dRatio <= 1.1 && dBeyond <= 0.011;
}

// Every Office 2007 case; FALSE when a target or bound is missed.
inline BOOL ReportAll(HWND hParent) {
  // No shared style: the theme's own colours and the program's pictures.
  XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
  BOOL bOk = TRUE;
  bOk &= Report(hParent, View::kWorkWeek, Extras::kOtherDays, "work week, extras on other days",
                1.25);
  bOk &= Report(hParent, View::kWorkWeek, Extras::kHidden, "work week, extras hidden before 6:00",
                1.5);
  bOk &= ReportNothingInView(hParent);
  bOk &= Report(hParent, View::kDay, Extras::kOtherDays, "day, extras on other days", 1.25);
  bOk &= Report(hParent, View::kDay, Extras::kHidden, "day, extras hidden before 6:00", 1.5);
  bOk &= Report(hParent, View::kMonth, Extras::kOtherDays, "month, extras outside the six weeks",
                1.25);
  bOk &= Report(hParent, View::kMonth, Extras::kHidden,
                "month, extras overflowing behind the expand buttons", 1.5);
  ReportMonthPeer(hParent);
  bOk &= Report(hParent, View::kWeek, Extras::kOtherDays, "week, extras in other weeks", 1.25);
  bOk &= Report(hParent, View::kWeek, Extras::kHidden, "week, extras overflowing the day cells",
                1.5);
  bOk &= Report(hParent, View::kTimeline, Extras::kOtherDays,
                "timeline day scale, extras beyond the days it reads", 1.25);
  bOk &= Report(hParent, View::kTimeline, Extras::kHidden,
                "timeline day scale, extras before the visible time", 1.5);
  return bOk;
}

}  // namespace paint_bench::office2007
