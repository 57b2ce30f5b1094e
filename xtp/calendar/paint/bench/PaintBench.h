// What the painting benchmark's cases share: the 32-bit DIB they paint
// into, the stored events, what a laid-out view shows (its boxes in sight
// and its cells) and the baseline's essential work over them.
#pragma once

#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <vector>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "zel/testing/Bench.h"

namespace paint_bench {

constexpr int kWidth = 1000, kHeight = 700;
constexpr int kVisible = 200;
const COleDateTime kMonday(2026, 3, 16, 0, 0, 0);

// The views the cases lay out and paint.
enum class Kind { kWorkWeek, kDay, kWeek, kMonth, kTimeline };

// Makes the kind of view the calendar's active one: the work week or the
// day of kMonday, the week from that Monday, the six weeks around it, or
// the timeline's day scale from 9:00 that day.
inline CXTPCalendarView* ShowView(CXTPCalendarControl* pCalendar, Kind kind) {
  if (kind == Kind::kWorkWeek || kind == Kind::kDay) {
    CXTPCalendarDayView* pDayView = pCalendar->GetDayView();
    pCalendar->SetActiveView(pDayView);
    if (kind == Kind::kDay)
      pDayView->ShowDay(kMonday);
    else
      pDayView->ShowWorkingDays(kMonday);
    return pDayView;
  }
  if (kind == Kind::kWeek) {
    pCalendar->GetCalendarOptions()->nFirstDayOfTheWeek = 2;
    CXTPCalendarWeekView* pWeek = pCalendar->GetWeekView();
    pWeek->UpdateFirstDayOfWeek();
    pCalendar->SetActiveView(pWeek);
    pWeek->ShowDay(kMonday, FALSE);
    return pWeek;
  }
  if (kind == Kind::kTimeline) {
    CXTPCalendarTimeLineView* pTimeLine = pCalendar->GetTimeLineView();
    pCalendar->SetActiveView(pTimeLine);
    pTimeLine->SetTimeScaleID(xtpTSPID_Day);
    pTimeLine->SetStartViewDate(kMonday + COleDateTimeSpan(9 / 24.0));
    return pTimeLine;
  }
  CXTPCalendarMonthView* pMonth = pCalendar->GetMonthView();
  pCalendar->SetActiveView(pMonth);
  pMonth->GetGrid()->SetWeeksCount(6);
  pMonth->ShowDay(kMonday, FALSE);
  return pMonth;
}

// A 32-bit DIB section selected into a memory DC.
class Dib {
 public:
  Dib() {
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = kWidth;
    bmi.bmiHeader.biHeight = -kHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    m_hdc = ::CreateCompatibleDC(nullptr);
    m_hBitmap = ::CreateDIBSection(m_hdc, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    m_hOld = ::SelectObject(m_hdc, m_hBitmap);
    m_dc.Attach(m_hdc);
  }
  ~Dib() {
    m_dc.Detach();
    ::SelectObject(m_hdc, m_hOld);
    ::DeleteObject(m_hBitmap);
    ::DeleteDC(m_hdc);
  }
  Dib(const Dib&) = delete;
  Dib& operator=(const Dib&) = delete;
  CDC* dc() { return &m_dc; }
  HDC hdc() const { return m_hdc; }

 private:
  HDC m_hdc;
  HBITMAP m_hBitmap;
  HGDIOBJ m_hOld;
  CDC m_dc;
};

// A stored event of nMinutes from dtStart, subject "Meeting i".
inline CXTPCalendarEventPtr Store(CXTPCalendarData* pData, const COleDateTime& dtStart,
                                  int nMinutes, int i) {
  CXTPCalendarEventPtr ptrEvent = pData->NewEvent();
  ptrEvent->SetStartTime(dtStart);
  ptrEvent->SetEndTime(dtStart + COleDateTimeSpan(nMinutes / 1440.0));
  CString strSubject;
  strSubject.Format(L"Meeting %d", i);
  ptrEvent->SetSubject(strSubject);
  pData->AddEvent(ptrEvent);
  return ptrEvent;
}

struct Box {
  CXTPCalendarEvent* pEvent;
  CRect rc;
};

// The drawn boxes of the view's days that lie wholly in the window.
inline std::vector<Box> BoxesInSight(CXTPCalendarView* pView) {
  std::vector<Box> boxes;
  for (int d = 0; d < pView->GetViewDayCount(); ++d) {
    CXTPCalendarViewDay* pDay = pView->GetViewDay_(d);
    for (int g = 0; g < pDay->GetViewGroupsCount(); ++g) {
      CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(g);
      for (int i = 0; i < pGroup->GetViewEventsCount(); ++i) {
        CXTPCalendarViewEvent* pViewEvent = pGroup->GetViewEvent_(i);
        const CRect rc = pViewEvent->GetEventRect();
        if (pViewEvent->IsVisible() && !rc.IsRectEmpty() && rc.top >= 0 && rc.bottom <= kHeight)
          boxes.push_back({pViewEvent->GetEvent(), rc});
      }
    }
  }
  return boxes;
}

// The timeline's drawn boxes that the window shows.
inline std::vector<Box> TimelineBoxesInSight(CXTPCalendarTimeLineView* pTimeLine) {
  std::vector<Box> boxes;
  const CRect rcAll(0, 0, kWidth, kHeight);
  for (int g = 0; g < pTimeLine->GetGroupsCount(); ++g) {
    CXTPCalendarTimeLineViewGroup* pGroup = pTimeLine->GetGroup(g);
    for (int i = 0; i < pGroup->GetViewEventsCount(); ++i) {
      CXTPCalendarTimeLineViewEvent* pViewEvent = pGroup->GetViewEvent(i);
      const CRect rc = pViewEvent->GetDrawnRect();
      CRect rcSeen;
      if (!rc.IsRectEmpty() && rcSeen.IntersectRect(&rc, &rcAll))
        boxes.push_back({pViewEvent->GetEvent(), rc});
    }
  }
  return boxes;
}

// The timeline's cells: its scale's intervals stand for them.
inline std::vector<CRect> TimelineCells(CXTPCalendarTimeLineView* pTimeLine) {
  std::vector<CRect> cells;
  const CRect rcScale = pTimeLine->GetTimeScale()->GetRect();
  for (int x = 0; x < kWidth; x += 31) cells.push_back(CRect(x, rcScale.top, x + 31, rcScale.bottom));
  return cells;
}

// The day view's time cells in sight.
inline std::vector<CRect> DayViewCells(CXTPCalendarDayView* pDayView) {
  std::vector<CRect> cells;
  for (int d = 0; d < pDayView->GetViewDayCount(); ++d) {
    CXTPCalendarDayViewGroup* pGroup = pDayView->GetViewDay(d)->GetViewGroup(0);
    for (int r = 0; r < pDayView->GetVisibleRowCount(); ++r)
      cells.push_back(pGroup->GetCellRect(pDayView->GetTopRow() + r));
  }
  return cells;
}

// The shown days of a laid-out view; the timeline reads the 45 days either
// side of its first day as well.
inline std::vector<COleDateTime> ShownDays(CXTPCalendarView* pView, BOOL bTimeline) {
  std::vector<COleDateTime> days;
  if (bTimeline) {
    for (int d = -45; d <= 45; ++d) days.push_back(kMonday + COleDateTimeSpan(d));
    return days;
  }
  for (int d = 0; d < pView->GetViewDayCount(); ++d) days.push_back(pView->GetViewDayDate(d));
  return days;
}

// The baseline's essential work of one layout: each shown day's events
// read from the provider and sorted by start, and one text extent of the
// subject of each box in sight. Views whose layout measures the text of
// every event it places, hidden ones too (the classic week and month),
// pass bEveryEvent: the baseline then measures every shown day's event
// instead. The caller has the font selected into hdc.
inline double LayoutBaseline(int nRuns, CXTPCalendarData* pData, HDC hdc,
                             const std::vector<COleDateTime>& days, const std::vector<Box>& boxes,
                             bool bEveryEvent) {
  return zel::testing::MedianSeconds(nRuns, [&] {
    size_t n = 0;
    auto measure = [&](CXTPCalendarEvent* pEvent) {
      const CString strSubject = pEvent->GetSubject();
      SIZE sz;
      ::GetTextExtentPoint32W(hdc, strSubject, strSubject.GetLength(), &sz);
      n += static_cast<size_t>(sz.cx);
    };
    for (const COleDateTime& dtDay : days) {
      CXTPCalendarEventsPtr ptrEvents = pData->GetDayEvents(dtDay);
      std::vector<CXTPCalendarEvent*> events;
      for (int i = 0; ptrEvents && i < ptrEvents->GetCount(); ++i)
        events.push_back(ptrEvents->GetAt(i));
      std::sort(events.begin(), events.end(), [](CXTPCalendarEvent* a, CXTPCalendarEvent* b) {
        return a->GetStartTime() < b->GetStartTime();
      });
      n += events.size();
      if (bEveryEvent)
        for (CXTPCalendarEvent* pEvent : events) measure(pEvent);
    }
    if (!bEveryEvent)
      for (const Box& box : boxes) measure(box.pEvent);
    zel::testing::g_sink = n;
  });
}

// The layout's bounds over the totals 200 (the visible events alone),
// 2 000 and 20 000: its growth from 2 000 to 20 000 against the
// baseline's, and 20 000 against the visible case. FALSE when missed.
inline BOOL ReportLayout(const double dLayout[3], const double dBaseline[3]) {
  const double dGrowth = (dLayout[2] / dLayout[1]) / (dBaseline[2] / dBaseline[1]);
  const double dOverVisible = dLayout[2] / dLayout[0];
  printf("  layout growth 2000 -> 20000 vs baseline growth %6.2f (bound <= 1.3; layout %.2f, "
         "baseline %.2f)\n",
         dGrowth, dLayout[2] / dLayout[1], dBaseline[2] / dBaseline[1]);
  printf("  layout of 20000 events vs the visible ones alone %6.2f (bound <= 3; %.2f ms, %.2f ms; "
         "baseline %.2f ms at 20000)\n",
         dOverVisible, dLayout[2] * 1e3, dLayout[0] * 1e3, dBaseline[2] * 1e3);
  return dGrowth <= 1.3 && dOverVisible <= 3;
}

// The baseline's essential work of one paint: per visible event its
// subject and times read from the provider's event object, one
// GradientFill, one FrameRect and one DrawText of the subject in its box;
// per visible cell one FillRect; once the window-manager calls of the
// view's paint (the client rectangle and the focus). The caller has the
// font selected into hdc.
class EssentialWork {
 public:
  EssentialWork(HWND hWnd, HDC hdc, std::vector<Box> boxes, std::vector<CRect> cells)
      : m_hWnd(hWnd),
        m_hdc(hdc),
        m_boxes(std::move(boxes)),
        m_cells(std::move(cells)),
        m_hFrame(::CreateSolidBrush(RGB(0, 0, 0))),
        m_hCell(::CreateSolidBrush(RGB(255, 255, 213))) {}
  ~EssentialWork() {
    ::DeleteObject(m_hFrame);
    ::DeleteObject(m_hCell);
  }
  EssentialWork(const EssentialWork&) = delete;
  EssentialWork& operator=(const EssentialWork&) = delete;

  int Boxes() const { return static_cast<int>(m_boxes.size()); }
  int Cells() const { return static_cast<int>(m_cells.size()); }

  void operator()() const {
    size_t n = 0;
    RECT rcClient;
    ::GetClientRect(m_hWnd, &rcClient);
    n += ::GetFocus() == m_hWnd;
    for (const CRect& rc : m_cells) ::FillRect(m_hdc, &rc, m_hCell);
    for (const Box& box : m_boxes) {
      const CString strSubject = box.pEvent->GetSubject();
      const COleDateTime dtStart = box.pEvent->GetStartTime();
      const COleDateTime dtEnd = box.pEvent->GetEndTime();
      n += static_cast<size_t>(static_cast<DATE>(dtEnd - dtStart) * 1440.0);
      TRIVERTEX v[2] = {{box.rc.left, box.rc.top, 0xFF00, 0xFF00, 0xFF00, 0},
                        {box.rc.right, box.rc.bottom, 0xC000, 0xC000, 0xFF00, 0}};
      GRADIENT_RECT gr = {0, 1};
      ::GradientFill(m_hdc, v, 2, &gr, 1, GRADIENT_FILL_RECT_V);
      ::FrameRect(m_hdc, &box.rc, m_hFrame);
      RECT rcText = box.rc;
      ::DrawTextW(m_hdc, strSubject, strSubject.GetLength(), &rcText,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    zel::testing::g_sink = n;
  }

 private:
  HWND m_hWnd;
  HDC m_hdc;
  std::vector<Box> m_boxes;
  std::vector<CRect> m_cells;
  HBRUSH m_hFrame;
  HBRUSH m_hCell;
};

}  // namespace paint_bench
