// What the calendar window's tests share: the fixed clock, the recorder of the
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
#include "xtp/calendar/model/XTPCalendarEvents.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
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
#include "zel/testing/ConnectionRecorder.h"
#include "zel/testing/WindowClass.h"

namespace calendar_testing {

// The window tests' "now", a Wednesday afternoon, installed for the
// scope's life.
class ClockScope {
 public:
  zel::testing::FixedClock m_clock{COleDateTime(2026, 3, 18, 14, 25, 0)};
};

// The recorder of a connection's notices the window tests share.
using zel::testing::ConnectionRecorder;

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
  void RedrawControl(BOOL bForce = FALSE) override {
    ++m_nRedraws;
    CXTPCalendarControl::RedrawControl(bForce);
  }
  int m_nLayouts = 0;
  int m_nDraws = 0;
  int m_nRedraws = 0;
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

// A painter whose day-header font is small enough for the least header
// height (19) and whose time-scale cells have a fixed width.
class SmallFontPainter : public CountingPainter {
 public:
  explicit SmallFontPainter(int nCellWidth = 50) : m_nCellWidth(nCellWidth) {
    LOGFONT lf = {};
    lf.lfHeight = -7;
    wcscpy(lf.lfFaceName, L"Tahoma");
    m_font.CreateFontIndirect(&lf);
  }
  BOOL HasDayViewHeaderPart() const override { return TRUE; }
  CFont* GetDayViewHeaderFont() override { return &m_font; }
  int CalcTimeScaleCellWidth(CDC*, const CString&, const CString&, int) override {
    return m_nCellWidth;
  }
  CFont m_font;
  int m_nCellWidth;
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

// A day view that keeps the base's forms of what the day view replaces by
// its cells: the day selection by a click, the focus day of the Tab walk,
// the button and mouse handlers and the drag steps, so that the base's
// tests run on the day view's geometry. With m_bOwnInput the day view's
// own forms answer instead.
class BaseFormsView : public DaysView {
 public:
  using DaysView::DaysView;
  using Own = CXTPCalendarDayView;
  using Base = CXTPCalendarView;
  void ProcessDaySelection(XTP_CALENDAR_HITTESTINFO* pHitTest, UINT nFlags) override {
    m_bOwnInput ? Own::ProcessDaySelection(pHitTest, nFlags)
                : Base::ProcessDaySelection(pHitTest, nFlags);
  }
  COleDateTime GetFocusDay() const override {
    return m_bOwnInput ? Own::GetFocusDay() : Base::GetFocusDay();
  }
  void SetFocusDay(COleDateTime dt, BOOL bReverse, BOOL bNoEvent) override {
    m_bOwnInput ? Own::SetFocusDay(dt, bReverse, bNoEvent)
                : Base::SetFocusDay(dt, bReverse, bNoEvent);
  }
  CXTPCalendarViewEvent* FindNextEvent(COleDateTime dtFrom, BOOL bReverse,
                                       CXTPCalendarEvent* pAfter) override {
    return m_bOwnInput ? Own::FindNextEvent(dtFrom, bReverse, pAfter)
                       : Base::FindNextEvent(dtFrom, bReverse, pAfter);
  }
  BOOL OnLButtonDown(UINT nFlags, CPoint point) override {
    return m_bOwnInput ? Own::OnLButtonDown(nFlags, point) : Base::OnLButtonDown(nFlags, point);
  }
  void OnMouseMove(UINT nFlags, CPoint point) override {
    m_bOwnInput ? Own::OnMouseMove(nFlags, point) : Base::OnMouseMove(nFlags, point);
  }
  BOOL OnStartDragging(CPoint point, XTP_CALENDAR_HITTESTINFO* pHitTest) override {
    return m_bOwnInput ? Own::OnStartDragging(point, pHitTest)
                       : Base::OnStartDragging(point, pHitTest);
  }
  BOOL OnDragging(CPoint point, XTP_CALENDAR_HITTESTINFO* pHitTest) override {
    return m_bOwnInput ? Own::OnDragging(point, pHitTest) : Base::OnDragging(point, pHitTest);
  }
  BOOL OnEndDragging(CPoint point, XTP_CALENDAR_HITTESTINFO* pHitTest) override {
    return m_bOwnInput ? Own::OnEndDragging(point, pHitTest) : Base::OnEndDragging(point, pHitTest);
  }
  BOOL m_bOwnInput = FALSE;
};

// A day view whose time block can be set to a timed cell of its own
// length, with a cell tooltip over each empty day, and what the
// interaction tests read of its state.
class InteractionView : public BaseFormsView {
 public:
  using BaseFormsView::BaseFormsView;
  using CXTPCalendarView::m_eDraggingMode;
  using CXTPCalendarView::m_nTimerID_ShowToolTip;
  using CXTPCalendarView::m_nTimerID_StartEditSubject;
  using CXTPCalendarView::m_rcTooltip;
  // With a cell set, the block is timed: from its begin plus m_spTimeOfDay
  // for one cell, the cell as its resolution.
  BOOL GetSelection(COleDateTime* pBegin = nullptr, COleDateTime* pEnd = nullptr,
                    BOOL* pbAllDay = nullptr, int* pnGroupIndex = nullptr,
                    COleDateTimeSpan* pspResolution = nullptr) const override {
    COleDateTime dtBegin, dtEnd;
    BOOL bAllDay = FALSE;
    if (!DaysView::GetSelection(&dtBegin, &dtEnd, &bAllDay, pnGroupIndex, pspResolution))
      return FALSE;
    if (static_cast<double>(m_spCell) > 0) {
      dtBegin = CXTPCalendarUtils::ResetTime(dtBegin) + m_spTimeOfDay;
      dtEnd = dtBegin + m_spCell;
      bAllDay = FALSE;
      if (pspResolution) *pspResolution = m_spCell;
    }
    if (pBegin) *pBegin = dtBegin;
    if (pEnd) *pEnd = dtEnd;
    if (pbAllDay) *pbAllDay = bAllDay;
    return TRUE;
  }
  // The day's all-day block, as a press on the day view's all-day band
  // leaves it; the base's day selection is a timed block in a day view.
  void SelectAllDay(const COleDateTime& dtDay) {
    SetSelection(dtDay, dtDay + COleDateTimeSpan(1.0), TRUE, 0);
  }
  CRect GetTooltipRect(CPoint, const XTP_CALENDAR_HITTESTINFO& hit) override {
    return hit.pViewDay && !hit.pViewEvent ? hit.pViewDay->GetDayRect() : CRect(0, 0, 0, 0);
  }
  COleDateTimeSpan m_spCell = COleDateTimeSpan(0.0);
  COleDateTimeSpan m_spTimeOfDay = COleDateTimeSpan(0.0);
};

// Refuses the edit queries of one code for the operations given (all when
// none), recording every operation asked.
class EditRefuser : public CXTPNotifySinkBase {
 public:
  EditRefuser(CXTPNotifyConnection* pConnection, DWORD dwCode, std::vector<int> refused = {})
      : m_refused(std::move(refused)) {
    Advise(pConnection, dwCode);
  }
  ~EditRefuser() override { UnadviseAll(); }
  void OnNotify(DWORD, WPARAM wParam, LPARAM lParam, DWORD) override {
    const int eOperation = *reinterpret_cast<const int*>(wParam);
    m_asked.push_back(eOperation);
    bool bRefuse = m_refused.empty();
    for (int e : m_refused) bRefuse = bRefuse || e == eOperation;
    if (bRefuse) *reinterpret_cast<BOOL*>(lParam) = TRUE;
  }
  std::vector<int> m_refused;
  std::vector<int> m_asked;
};

// A window showing an InteractionView of nDays from 16 March, driven by
// sent messages.
struct InteractionFixture {
  explicit InteractionFixture(int nDays = 4, CSize size = CSize(400, 300)) : f(size) {
    view = new InteractionView(&f.calendar(), nDays);
    f.calendar().SetActiveView(view);
    view->InternalRelease();
    hWnd = f.calendar().GetSafeHwnd();
    ShowWorkingHours();
  }
  // The rows from 08:00 in sight, where the tests' events stand.
  void ShowWorkingHours() {
    Refresh();
    view->SetTopRow(16);
    Refresh();
  }
  // The rows from midnight in sight, where a day's new event starts.
  void ShowMidnight() {
    view->SetTopRow(0);
    Refresh();
  }
  // The centre of a visible time cell of a day's first group.
  CPoint CellPoint(int nDay, int nVisibleRow) const {
    auto* pGroup = static_cast<CXTPCalendarDayViewGroup*>(view->GetViewDay_(nDay)->GetViewGroup_(0));
    return pGroup->GetCellRect(view->GetTopRow() + nVisibleRow).CenterPoint();
  }
  CXTPCalendarControl& calendar() { return f.calendar(); }
  CXTPCalendarData* data() { return f.calendar().GetDataProvider(); }
  CXTPCalendarOptions* options() { return f.calendar().GetCalendarOptions(); }
  void Refresh() {
    f.calendar().Populate();
    f.calendar().AdjustLayout();
  }
  CXTPCalendarViewEvent* Box(LPCWSTR pcszSubject, size_t nIndex = 0) const {
    std::vector<CXTPCalendarViewEvent*> boxes = view->Boxes(pcszSubject);
    return nIndex < boxes.size() ? boxes[nIndex] : nullptr;
  }
  static CPoint Centre(CXTPCalendarViewEvent* pBox) { return pBox->GetEventRect().CenterPoint(); }
  // A point of the day's empty area, below its boxes.
  CPoint EmptyPoint(int nDay, int nUp = 5) const {
    const CRect rc = view->GetViewDay_(nDay)->GetDayRect();
    return CPoint(rc.CenterPoint().x, rc.bottom - nUp);
  }
  void Send(UINT nMsg, WPARAM wParam, CPoint pt) {
    ::SendMessageW(hWnd, nMsg, wParam, MAKELPARAM(pt.x, pt.y));
  }
  void Click(CPoint pt, UINT nKeys = 0) {
    Send(WM_LBUTTONDOWN, MK_LBUTTON | nKeys, pt);
    Send(WM_LBUTTONUP, nKeys, pt);
  }
  void Key(WPARAM vk) { ::SendMessageW(hWnd, WM_KEYDOWN, vk, 1); }
  void Char(WPARAM ch) { ::SendMessageW(hWnd, WM_CHAR, ch, 1); }
  // A tick of a timer the view started.
  void Tick(UINT_PTR uTimerID) { ::SendMessageW(hWnd, WM_TIMER, uTimerID, 0); }
  HWND Editor() const {
    CWnd* pEditor = view->GetSubjectEditor();
    return pEditor ? pEditor->GetSafeHwnd() : nullptr;
  }
  // A key pressed in the open editor.
  void EditorKey(WPARAM vk) { ::SendMessageW(Editor(), WM_KEYDOWN, vk, 1); }
  std::vector<CXTPCalendarEventPtr> DayEvents(const COleDateTime& dtDay) {
    std::vector<CXTPCalendarEventPtr> events;
    CXTPCalendarEventsPtr ptrDay = data()->RetrieveDayEvents(dtDay);
    for (int i = 0; ptrDay && i < ptrDay->GetCount(); ++i)
      events.push_back(CXTPCalendarEventPtr(ptrDay->GetAt(i), TRUE));
    return events;
  }

  CalendarFixture f;
  InteractionView* view;
  HWND hWnd;
};

}  // namespace calendar_testing
