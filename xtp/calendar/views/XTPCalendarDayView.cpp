/*
 * Maintains the list of shown days, puts the cell selection in order for callers, and draws the
 * days and time scales. ShowDay, ShowDays and ShowWorkingDays replace the list through ClearDays
 * and AddDay; GetViewType then classifies it from the dates and the work-week mask. While the view
 * is active, a timer compares the clock with m_dtLastRedrawTime, which the drawing functions
 * stamp, and asks for a redraw when the minute has changed. Draw realigns the scales under
 * horizontal scrolling before the theme or classic drawing runs.
 */
#include "xtp/calendar/views/XTPCalendarDayView.h"

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/common/XTPCalendarUtils.h"

IMPLEMENT_DYNAMIC(CXTPCalendarDayView, CXTPCalendarView)

CXTPCalendarDayView::TimeZoneReader CXTPCalendarDayView::s_pfnTimeZoneReader = nullptr;

void CXTPCalendarDayView::SetTimeZoneReader(TimeZoneReader pfnReader) {
  s_pfnTimeZoneReader = pfnReader;
}

CXTPCalendarDayView::CXTPCalendarDayView(CXTPCalendarControl* pCalendarControl)
    : CXTPCalendarViewT<CXTPCalendarDayViewDay>(pCalendarControl, xtpCalendarDayView),
      m_dtScaleMinTime(0.0),
      m_dtScaleMaxTime(COleDateTime(1899, 12, 30, 23, 59, 59)),
      m_bMultiDayEventHitRedirect(TRUE),
      m_pTimeScaleHeader(new CXTPCalendarDayViewTimeScale(this, TRUE, TRUE)),
      m_pTimeScaleHeader2(new CXTPCalendarDayViewTimeScale(this, FALSE, FALSE)),
      m_nAllDayEventsCountMin_WhenDrag(0),
      m_dtSelectionStart(0.0),
      m_spDraggingStartOffset_Time(0.0),
      m_nTimerID_ScrollV(0),
      m_nTimerID_ScrollH(0),
      m_bMouseOutOfDragArea(FALSE),
      m_ptLastMousePos(0, 0),
      m_nTimerID_DayChange(0),
      m_dtLastRedrawTime(CXTPCalendarUtils::GetCurrentTime()),
      m_nScrollOffsetX(0),
      m_nMinColumnWidth(-1) {
  m_dtDraggingStartPoint.SetStatus(COleDateTime::invalid);
  // The view starts with today in its list. The day gets only its date here, whereas AddDay also
  // populates it.
  CXTPCalendarDayViewDay* pDay = new CXTPCalendarDayViewDay(this);
  pDay->SetDayDate(CXTPCalendarUtils::ResetTime(CXTPCalendarUtils::GetCurrentTime()));
  AddViewDay(pDay);
}

CXTPCalendarDayView::~CXTPCalendarDayView() {
  m_pTimeScaleHeader->InternalRelease();
  m_pTimeScaleHeader2->InternalRelease();
  ClearDays();
}

int CXTPCalendarDayView::GetViewType() const {
  CXTPCalendarOptions* pOptions = m_pControl ? m_pControl->GetCalendarOptions() : nullptr;
  // Bit 0 is Sunday and bit 6 Saturday, one less than GetDayOfWeek's numbers. The default 62 is
  // binary 0111110, Monday to Friday.
  const int nMask = (pOptions ? pOptions->nWorkWeekMask : 62) & 0x7F;
  const int nDays = GetViewDayCount();
  // With mask 62 only five or seven shown days go on; three days, for instance, are a plain day
  // view.
  if (nDays != CXTPCalendarUtils::GetDayOfWeekCount(nMask) && nDays != 7)
    return xtpCalendarDayView;
  int nExpected = !m_pControl ? 2 : pOptions ? std::clamp(pOptions->nFirstDayOfTheWeek, 1, 7) : 1;
  BOOL bAllWorkDays = TRUE;
  BOOL bWeekOrder = TRUE;
  for (int i = 0; i < nDays; ++i) {
    const int nDayOfWeek = GetViewDayDate(i).GetDayOfWeek();
    if (nDayOfWeek < 1 || !(nMask & (1 << (nDayOfWeek - 1)))) bAllWorkDays = FALSE;
    if (nDayOfWeek != nExpected) bWeekOrder = FALSE;
    nExpected = nExpected % 7 + 1;
  }
  // Tested first, so seven days in week order are a full week even when the mask makes them all
  // work days.
  if (nDays == 7 && bWeekOrder) return xtpCalendarFullWeekView;
  return bAllWorkDays ? xtpCalendarWorkWeekView : xtpCalendarDayView;
}

BOOL CXTPCalendarDayView::GetSelection(COleDateTime* pBegin, COleDateTime* pEnd, BOOL* pbAllDay,
                                       int* pnGroupIndex,
                                       COleDateTimeSpan* pspSelectionResolution) const {
  // On FALSE none of the output values is written.
  if (m_dtSelectionBegin.GetStatus() != COleDateTime::valid ||
      m_dtSelectionEnd.GetStatus() != COleDateTime::valid || m_nSelectionGroupIndex < 0)
    return FALSE;
  COleDateTime dtBegin = m_dtSelectionBegin;
  COleDateTime dtEnd = m_dtSelectionEnd;
  COleDateTimeSpan spStep(1.0);
  if (m_bSelectionAllDay) {
    // A block drawn backwards has its begin after its end, and the day it began on must stay
    // inside: from the 10th back to the 8th gives the 8th up to midnight of the 11th.
    if (dtBegin > dtEnd) {
      const COleDateTime dtOld = dtBegin;
      dtBegin = dtEnd;
      dtEnd = dtOld + COleDateTimeSpan(1.0);
    }
    const COleDateTime dtEndDay = CXTPCalendarUtils::ResetTime(dtEnd);
    // The end is exclusive: inside a day it moves up to the next midnight, but at midnight it
    // stays, or the block would gain a day.
    dtEnd = CXTPCalendarUtils::IsZeroTime(dtEnd) ? dtEndDay : dtEndDay + COleDateTimeSpan(1.0);
    dtBegin = CXTPCalendarUtils::ResetTime(dtBegin);
  } else {
    // The cell the block began in stays inside. With 30-minute cells, 10:00 back to 9:00 becomes
    // 9:00 to 10:30, and an empty block at 10:00 becomes 10:00 to 10:30.
    if (dtBegin > dtEnd || CXTPCalendarUtils::IsEqual(dtBegin, dtEnd)) {
      const COleDateTime dtOld = dtBegin;
      dtBegin = dtEnd;
      dtEnd = dtOld + GetCellDuration();
    }
    if (!CXTPCalendarUtils::IsZeroTime(dtBegin) || !CXTPCalendarUtils::IsZeroTime(dtEnd))
      spStep = GetCellDuration();
  }
  if (pBegin) *pBegin = dtBegin;
  if (pEnd) *pEnd = dtEnd;
  if (pbAllDay) *pbAllDay = m_bSelectionAllDay;
  if (pnGroupIndex) *pnGroupIndex = m_nSelectionGroupIndex;
  if (pspSelectionResolution) *pspSelectionResolution = spStep;
  return TRUE;
}

void CXTPCalendarDayView::ClearDays() { RemoveAllViewDays(); }

void CXTPCalendarDayView::AddDay(const COleDateTime& dtDay) {
  CXTPCalendarControl::CViewChangedContext vc(this);
  CXTPCalendarDayViewDay* pDay = new CXTPCalendarDayViewDay(this);
  AddViewDay(pDay);
  pDay->Populate(dtDay);
}

void CXTPCalendarDayView::ShowDay(const COleDateTime& dt, BOOL bSelect) {
  CXTPCalendarControl::CUpdateContext uc(m_pControl, xtpCalendarUpdateLayout | xtpCalendarUpdateRedraw);
  ClearDays();
  AddDay(dt);
  // SelectViewDay for a day is empty in this class, so bSelect has an effect only where a derived
  // view overrides it.
  if (bSelect && GetViewDayCount() > 0) SelectViewDay(GetViewDay(0));
}

void CXTPCalendarDayView::ShowDays(const COleDateTime& dtBegin, const COleDateTime& dtEnd) {
  CXTPCalendarControl::CUpdateContext uc(m_pControl, xtpCalendarUpdateLayout | xtpCalendarUpdateRedraw);
  CXTPCalendarControl::CViewChangedContext vc(this);
  ClearDays();
  const COleDateTime dtFirst = GetLogicalDay(dtBegin);
  const COleDateTime dtLast = GetLogicalDay(dtEnd);
  // Both end days count, and the half absorbs fractions in the date numbers: 3 to 5 March is 2 + 1
  // = 3 days. An end before the begin still shows the begin's day.
  const int nCount = std::max(1, static_cast<int>(dtLast.m_dt - dtFirst.m_dt + 0.5) + 1);
  for (int i = 0; i < nCount; ++i) AddDay(dtFirst + COleDateTimeSpan(i, 0, 0, 0));
}

void CXTPCalendarDayView::ShowWorkingDays(const COleDateTime& dtDay) {
  if (!m_pControl) return;
  CXTPCalendarControl::CUpdateContext uc(m_pControl, xtpCalendarUpdateLayout | xtpCalendarUpdateRedraw);
  CXTPCalendarControl::CViewChangedContext vc(this);
  CXTPCalendarOptions* pOptions = m_pControl->GetCalendarOptions();
  const int nFirstDay = pOptions ? std::clamp(pOptions->nFirstDayOfTheWeek, 1, 7) : 1;
  const int nMask = pOptions ? pOptions->nWorkWeekMask : 62;
  // An invalid date has no day of the week: nothing is shown then.
  if (dtDay.GetStatus() != COleDateTime::valid || dtDay.GetDayOfWeek() < 1) {
    ClearDays();
    return;
  }
  COleDateTime dtWeek = CXTPCalendarUtils::ResetTime(dtDay);
  // Steps back to the first day of the week: from Wednesday (4) with Monday (2) first, two steps.
  for (int i = 0; i < 7 && dtWeek.GetDayOfWeek() != nFirstDay; ++i)
    dtWeek -= COleDateTimeSpan(1, 0, 0, 0);
  ClearDays();
  for (int i = 0; i < 7; ++i) {
    const COleDateTime dt = dtWeek + COleDateTimeSpan(i, 0, 0, 0);
    if (nMask & (1 << (dt.GetDayOfWeek() - 1))) AddDay(dt);
  }
  // A mask without work days would leave the view empty, so today is shown instead.
  if (GetViewDayCount() == 0) AddDay(GetLogicalDay(CXTPCalendarUtils::GetCurrentTime()));
}

BOOL CXTPCalendarDayView::OnTimer(UINT_PTR uTimerID) {
  // A stopped timer has ID 0, hence the test. Replaying the last position as a move with the
  // button held keeps the scrolling going while the mouse stands still.
  if (uTimerID != 0 && uTimerID == m_nTimerID_ScrollV) {
    OnMouseMove(MK_LBUTTON, m_ptLastMousePos);
    return TRUE;
  }
  if (uTimerID != 0 && uTimerID == m_nTimerID_DayChange) {
    const COleDateTime dtNow = CXTPCalendarUtils::GetCurrentTime();
    if (dtNow.GetMinute() != m_dtLastRedrawTime.GetMinute()) {
      CXTPCalendarControl::CUpdateContext uc(m_pControl, xtpCalendarUpdateRedraw);
    }
    return TRUE;
  }
  return CXTPCalendarView::OnTimer(uTimerID);
}

void CXTPCalendarDayView::OnActivateView(BOOL bActivate, CXTPCalendarView* pActivateView,
                                         CXTPCalendarView* pInactiveView) {
  CXTPCalendarView::OnActivateView(bActivate, pActivateView, pInactiveView);
  if (bActivate) {
    // Started only when none runs: a second timer would overwrite the ID, and the first could no
    // longer be killed.
    if (!m_nTimerID_DayChange) m_nTimerID_DayChange = SetTimer(kDayChangeTimerDelay);
  } else {
    if (m_nTimerID_DayChange) KillTimer(m_nTimerID_DayChange);
    m_nTimerID_DayChange = 0;
    StopVertAutoScroll();
  }
}

void CXTPCalendarDayView::StopVertAutoScroll() {
  if (m_nTimerID_ScrollV) KillTimer(m_nTimerID_ScrollV);
  m_nTimerID_ScrollV = 0;
}

void CXTPCalendarDayView::StopHorzAutoScroll() {
  if (m_nTimerID_ScrollH) KillTimer(m_nTimerID_ScrollH);
  m_nTimerID_ScrollH = 0;
}

// The result is the largest count in one group of one day, not a sum: groups with 1, 3 and 2 such
// events give 3.
int CXTPCalendarDayView::GetMaxAllDayEventsCount() const {
  int nMax = 0;
  for (int d = 0; d < GetViewDayCount(); ++d) {
    CXTPCalendarDayViewDay* pDay = GetViewDay(d);
    for (int g = 0; pDay && g < pDay->GetViewGroupsCount(); ++g) {
      CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(g);
      int nCount = 0;
      for (int e = 0; pGroup && e < pGroup->GetViewEventsCount(); ++e) {
        CXTPCalendarViewEvent* pViewEvent = pGroup->GetViewEvent_(e);
        CXTPCalendarEvent* pEvent = pViewEvent ? pViewEvent->GetEvent() : nullptr;
        // A timed event of 24 hours counts too: 10:00 to 10:00 the next day is 1440 minutes.
        if (pEvent && (pEvent->IsAllDayEvent() || pEvent->GetDurationMinutes() >= 1440)) ++nCount;
      }
      nMax = std::max(nMax, nCount);
    }
  }
  return nMax;
}

int CXTPCalendarDayView::GetTotalGroupsCount() const {
  int nCount = 0;
  for (int d = 0; d < GetViewDayCount(); ++d)
    if (CXTPCalendarDayViewDay* pDay = GetViewDay(d)) nCount += pDay->GetViewGroupsCount();
  return nCount;
}

void CXTPCalendarDayView::AdjustMultiDayEvents() {
  CXTPCalendarResources* pResources = GetResources();
  // With several resources each day has several columns, so the pieces of neighbouring days do not
  // adjoin.
  if (pResources && pResources->GetCount() > 1) return;
  const int nDays = GetViewDayCount();
  for (int d = 0; d < nDays; ++d) {
    CXTPCalendarDayViewDay* pDay = GetViewDay(d);
    for (int g = 0; pDay && g < pDay->GetViewGroupsCount(); ++g) {
      CXTPCalendarViewGroup* pGroup = pDay->GetViewGroup_(g);
      for (int e = 0; pGroup && e < pGroup->GetViewEventsCount(); ++e) {
        CXTPCalendarViewEvent* pViewEvent = pGroup->GetViewEvent_(e);
        if (!pViewEvent) continue;
        const UINT uFlags = pViewEvent->GetMultiDayFlags();
        if (uFlags & (xtpCalendarMultiDayMaster | xtpCalendarMultiDaySlave)) continue;
        if (!(uFlags & (xtpCalendarMultiDayFirst | xtpCalendarMultiDayMiddle |
                        xtpCalendarMultiDayLast)))
          continue;
        // Days are walked from first to last, so the earliest shown piece becomes the master, even
        // a middle or last one when the event began before the first shown day.
        pViewEvent->SetMultiDayMasterSlave(TRUE, nullptr);
        const int nPlace = pViewEvent->GetEventPlace();
        if (uFlags & xtpCalendarMultiDayLast) continue;
        // The bar must be unbroken, so the first day without the event, or with other than one
        // group, ends it. For an event from Monday to Wednesday, Monday's piece takes the other
        // two as slaves and passes them its own place.
        for (int n = d + 1; n < nDays; ++n) {
          CXTPCalendarDayViewDay* pNext = GetViewDay(n);
          if (!pNext || pNext->GetViewGroupsCount() != 1) break;
          CXTPCalendarViewGroup* pNextGroup = pNext->GetViewGroup_(0);
          CXTPCalendarViewEvent* pSlave =
              pNextGroup ? pNextGroup->FindViewEvent(pViewEvent->GetEvent()) : nullptr;
          if (!pSlave) break;
          pViewEvent->AddMultiDaySlave(pSlave, nPlace);
        }
      }
    }
  }
}

void CXTPCalendarDayView::Draw(CDC* pDC) {
  if (!pDC) return;
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  if (!pDC->IsPrinting() && GetScrollBarInfoH(&si)) {
    // The scales stay at the window's left edge while the columns scroll.
    for (CXTPCalendarDayViewTimeScale* pScale : {m_pTimeScaleHeader, m_pTimeScaleHeader2}) {
      // Measured from where the scale stands now, so repeated draws do not add up: with position 0
      // and offset 120, a scale at 0 moves by 120, and by 0 at the next draw.
      const int dx = pScale->m_Layout.m_nXPosition + m_nScrollOffsetX -
                     pScale->m_Layout.m_rcTimeZone.left;
      pScale->m_Layout.m_rcTimeZone.OffsetRect(dx, 0);
      pScale->m_Layout.m_rcHeader.OffsetRect(dx, 0);
    }
  }
  if (GetTheme())
    DrawThemed(pDC);
  else
    DrawClassic(pDC);
}

void CXTPCalendarDayView::DrawClassic(CDC* pDC) {
  // The bands the least groups leave to the background.
  if (CXTPCalendarPainter* pPainter = GetPaintManager()) pPainter->DrawBackground(pDC, m_rcView);
  pDC->SetBkMode(TRANSPARENT);
  for (int i = GetViewDayCount() - 1; i >= 0; --i)
    if (CXTPCalendarDayViewDay* pDay = GetViewDay(i)) pDay->Draw(pDC);
  // A second pass, so that no day paints over the buttons.
  for (int i = GetViewDayCount() - 1; i >= 0; --i)
    if (CXTPCalendarDayViewDay* pDay = GetViewDay(i)) pDay->DrawAllDayScrollButtons(pDC);
  const BOOL bRTL = m_pControl && m_pControl->IsLayoutRTL();
  // The scales come last because scrolled columns may lie beneath them.
  for (CXTPCalendarDayViewTimeScale* pScale : {m_pTimeScaleHeader2, m_pTimeScaleHeader}) {
    if (!pScale->IsVisible()) continue;
    if (bRTL)
      pScale->DrawRTL(pDC);
    else
      pScale->Draw(pDC);
  }
  // Without this stamp OnTimer would ask for a redraw at every tick once the minute had changed.
  m_dtLastRedrawTime = CXTPCalendarUtils::GetCurrentTime();
}

void CXTPCalendarDayView::DrawThemed(CDC* pDC) {
  // A theme without its day-view part draws in the classic order.
  CXTPCalendarPainter* pTheme = GetTheme();
  if (!pTheme || !pTheme->DrawDayView(this, pDC)) {
    DrawClassic(pDC);
    return;
  }
  m_dtLastRedrawTime = CXTPCalendarUtils::GetCurrentTime();
}
