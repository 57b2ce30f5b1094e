// What the calendar window's tests share: the fixed clock, a recorder of the
// window's notifications, a hidden top-level parent, and a window that
// counts its layouts and redraws.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "xtp/calendar/model/XTPCalendarData.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPNotifyConnection.h"
#include "xtp/common/XTPNotifySink.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/tests/FixedClock.h"
#include "zel/testing/WindowClass.h"

namespace calendar_testing {

// The window tests' "now", a Wednesday afternoon, installed for the
// scope's life.
class ClockScope {
 public:
  zel::testing::FixedClock m_clock{COleDateTime(2026, 3, 18, 14, 25, 0)};
};

// The codes a connection sends, in order.
class NotificationLog : public CXTPNotifySinkBase {
 public:
  NotificationLog(CXTPNotifyConnection* pConnection, std::initializer_list<DWORD> codes) {
    for (DWORD dwCode : codes) Advise(pConnection, dwCode);
  }
  ~NotificationLog() override { UnadviseAll(); }
  void OnNotify(DWORD dwCode, WPARAM wParam, LPARAM, DWORD) override {
    m_codes.push_back(dwCode);
    m_wParams.push_back(wParam);
  }
  int Count(DWORD dwCode) const {
    int n = 0;
    for (DWORD d : m_codes) n += d == dwCode;
    return n;
  }
  void Clear() {
    m_codes.clear();
    m_wParams.clear();
  }
  std::vector<DWORD> m_codes;
  std::vector<WPARAM> m_wParams;
};

// A hidden top-level window the calendar is a child of.
class HiddenParent : public CWnd {
 public:
  HiddenParent() {
    zel::testing::RegisterClassOnce(L"ZelCalendarTestParent");
    Attach(::CreateWindowExW(0, L"ZelCalendarTestParent", L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0,
                             640, 480, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr));
  }
  ~HiddenParent() override {
    HWND hWnd = Detach();
    if (hWnd) ::DestroyWindow(hWnd);
  }
};

// Counts the outermost layouts and the redraw requests.
class CountingCalendar : public CXTPCalendarControl {
 public:
  using CXTPCalendarControl::m_nNextTimerID;
  void AdjustLayout() override {
    ++m_nLayouts;
    CXTPCalendarControl::AdjustLayout();
  }
  using CXTPCalendarControl::AdjustLayout;
  void OnDraw(CDC* pDC) override {
    ++m_nDraws;
    CXTPCalendarControl::OnDraw(pDC);
  }
  int m_nLayouts = 0;
  int m_nDraws = 0;
};

// A view that answers the window's data-change question as told and counts
// its populations.
class RecordingView : public CXTPCalendarView {
 public:
  explicit RecordingView(CXTPCalendarControl* pControl) : CXTPCalendarView(pControl) {}
  int GetViewType() const override { return 0; }
  void Populate() override { ++m_nPopulates; }
  int IsEventChangeVisible(DWORD, CXTPCalendarEvent*) override { return m_nAnswer; }
  BOOL GetScrollBarInfoV(SCROLLINFO* pSI) override {
    if (!m_bVertical) return FALSE;
    *pSI = m_siVertical;
    return TRUE;
  }
  void ScrollV(int nPos, int nTargetPos) override {
    m_scrolls.push_back({nPos, nTargetPos});
    m_siVertical.nPos = nPos;
  }
  void OnActivateView(BOOL bActivate, CXTPCalendarView* pNew, CXTPCalendarView* pOld) override {
    m_activations.push_back(bActivate);
    CXTPCalendarView::OnActivateView(bActivate, pNew, pOld);
  }
  int m_nPopulates = 0;
  int m_nAnswer = 0;
  BOOL m_bVertical = FALSE;
  SCROLLINFO m_siVertical = {sizeof(SCROLLINFO), SIF_ALL, 0, 1, 1, 0, 0};
  std::vector<std::pair<int, int>> m_scrolls;
  std::vector<BOOL> m_activations;
};

// A painter that counts its metric refreshes and draws nothing.
class CountingPainter : public CXTPCalendarPainter {
 public:
  void RefreshMetrics() override { ++m_nRefreshes; }
  int GetPaintTheme() const override { return 1; }
  void DrawBackground(CDC*, const CRect&) override {}
  void DrawFrame(CDC*, const CRect&) override {}
  void DrawCaption(CDC*, const CRect&, const CString&) override {}
  int m_nRefreshes = 0;
};

// The calendar utilities read the given locale for the scope's lifetime
// (1033 writes 12 hours, 1031 24 hours).
class LocaleScope : private CXTPCalendarUtils {
 public:
  explicit LocaleScope(WORD wLanguage) {
    XTPResourceManager()->SelectLanguage(wLanguage);
    s_bUseResourceFileLocale = TRUE;
  }
  ~LocaleScope() {
    s_bUseResourceFileLocale = FALSE;
    XTPResourceManager()->SelectLanguage(1033);
  }
  WORD Language() const { return XTPResourceManager()->GetLanguageId(); }
};

// An event stored in the provider, with a subject.
inline CXTPCalendarEventPtr StoreEvent(CXTPCalendarData* pData, const COleDateTime& dtStart,
                                       const COleDateTime& dtEnd, LPCWSTR pcszSubject = L"event",
                                       BOOL bAllDay = FALSE, DWORD dwID = 0) {
  CXTPCalendarEventPtr ptrEvent = pData->NewEvent(dwID);
  ptrEvent->SetStartTime(dtStart);
  ptrEvent->SetEndTime(dtEnd);
  ptrEvent->SetSubject(pcszSubject);
  ptrEvent->SetAllDayEvent(bAllDay);
  pData->AddEvent(ptrEvent.GetInterfacePtr());
  return ptrEvent;
}

// A calendar child of a hidden parent, with the clock fixed.
class CalendarFixture {
 public:
  explicit CalendarFixture(CSize size = CSize(400, 300)) {
    m_calendar = std::make_unique<CountingCalendar>();
    m_calendar->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, size.cx, size.cy), &m_parent, 1001);
  }
  CountingCalendar& calendar() { return *m_calendar; }

  ClockScope m_clock;
  HiddenParent m_parent;
  std::unique_ptr<CountingCalendar> m_calendar;
};

// A day view of consecutive days from 16 March 2026, and what the tests
// read of its boxes and selection.
class DaysView : public CXTPCalendarDayView {
 public:
  DaysView(CXTPCalendarControl* pControl, int nDays) : CXTPCalendarDayView(pControl) {
    ClearDays();
    for (int i = 0; i < nDays; ++i) AddViewDay(new CXTPCalendarDayViewDay(this, COleDateTime(2026, 3, 16 + i, 0, 0, 0)));
  }
  using CXTPCalendarView::m_pSelectedEvents;
  // The boxes showing the event with the given subject, in display order.
  std::vector<CXTPCalendarViewEvent*> Boxes(LPCWSTR pcszSubject) const {
    std::vector<CXTPCalendarViewEvent*> boxes;
    for (int d = 0; d < GetViewDayCount(); ++d) {
      CXTPCalendarViewDay* pDay = GetViewDay_(d);
      for (int i = 0; i < pDay->GetViewEventsCount(); ++i)
        if (pDay->GetViewEvent(i)->GetEvent()->GetSubject() == pcszSubject)
          boxes.push_back(pDay->GetViewEvent(i));
    }
    return boxes;
  }
  XTP_CALENDAR_HITTESTINFO HitOn(CXTPCalendarViewEvent* pViewEvent) const {
    XTP_CALENDAR_HITTESTINFO hit;
    hit.pViewEvent = pViewEvent;
    hit.pViewDay = pViewEvent->GetViewGroup_()->GetViewDay();
    for (int d = 0; d < GetViewDayCount(); ++d)
      if (GetViewDay_(d) == hit.pViewDay) hit.nDay = d;
    return hit;
  }
  std::vector<std::wstring> SelectedSubjects() const {
    std::vector<std::wstring> subjects;
    for (int i = 0; i < m_pSelectedEvents->GetCount(); ++i)
      subjects.push_back(std::wstring(m_pSelectedEvents->GetAt(i)->GetEvent()->GetSubject()));
    return subjects;
  }
};

}  // namespace calendar_testing
