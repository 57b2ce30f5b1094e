// The calendar following a selection the user made in the date picker: the
// view that fits the selected days (a week, a month, a single day kept in
// its kind of view, or the selected days side by side), or the timeline's
// scale by the number of days.
#include <algorithm>

#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarController.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/XTPCalendarTimeLineView.h"
#include "xtp/calendar/views/XTPCalendarTimeLineViewTimeScale.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/datepicker/XTPDatePickerControl.h"

namespace {

// The timeline's scale for a number of selected days.
int FollowTimelineScale(int nDays) {
  // The limits are tested in rising order: 2 to 5 days give the work week, 6 and 7 the week, 8 or
  // more the month.
  if (nDays <= 1) return xtpTSPID_Day;
  if (nDays <= 5) return xtpTSPID_WorkWeek;
  if (nDays <= 7) return xtpTSPID_Week;
  return xtpTSPID_Month;
}

COleDateTime FollowAddDays(const COleDateTime& dt, int nDays) {
  return dt + COleDateTimeSpan(static_cast<double>(nDays));
}

// Clears the controller's adjusting flag however the switch ends.
class CFollowAdjusting {
 public:
  explicit CFollowAdjusting(BOOL& rbFlag) : m_rbFlag(rbFlag) { m_rbFlag = TRUE; }
  // Writes FALSE and not the former value, so a second guard nested on the same flag would clear
  // it too early for the outer one.
  ~CFollowAdjusting() { m_rbFlag = FALSE; }
  CFollowAdjusting(const CFollowAdjusting&) = delete;
  CFollowAdjusting& operator=(const CFollowAdjusting&) = delete;

 private:
  BOOL& m_rbFlag;
};

}  // namespace

void CXTPCalendarController::FollowDatePickerSelection() {
  // Both windows must be set, as neither pointer is checked. Local copies make sure that the
  // references taken below are released on the same objects, even if a listener changes the
  // members.
  CXTPCalendarControl* pCalendar = m_pCalendarCtrl;
  CXTPDatePickerControl* pPicker = m_pDatePickerCtrl;
  COleDateTime dtFirst, dtLast;
  if (!pPicker->GetSelRange(dtFirst, dtLast)) return;
  dtFirst = CXTPCalendarUtils::ResetTime(dtFirst);
  dtLast = CXTPCalendarUtils::ResetTime(dtLast);
  // Both ends count, and the half absorbs rounding in the DATE difference: 45000 to 45006 gives
  // 6.5, cut to 6, plus 1 is 7.
  const int nDays = static_cast<int>(dtLast.m_dt - dtFirst.m_dt + 0.5) + 1;
  int nSelected = 0;
  for (int i = 0; i < nDays; ++i)
    nSelected += pPicker->IsSelected(FollowAddDays(dtFirst, i)) ? 1 : 0;
  // The range may have gaps: with only 45000 and 45003 selected, nDays is 4 and nSelected 2, so
  // this is false.
  const BOOL bAll = nSelected == nDays;
  const BOOL bAligned = dtFirst.GetDayOfWeek() == pPicker->GetFirstDayOfWeek();

  // A listener of the calendar may release either window meanwhile.
  pCalendar->InternalAddRef();
  pPicker->InternalAddRef();
  {
    // The inner block ends this update before the references are released, while the calendar is
    // still held.
    CXTPCalendarControl::CUpdateContext update(pCalendar,
                                               xtpCalendarUpdateLayout | xtpCalendarUpdateRedraw);
    CXTPCalendarView* pView = pCalendar->GetActiveView();
    // Taken before any switch, because the choices below depend on the view the user was in.
    const int eViewType = pView ? pView->GetViewType() : -1;
    // The calendar's own views by kind; any other view is taken as a day
    // view.
    CXTPCalendarMonthView* pMonthView =
        pView && pView == pCalendar->GetMonthView() ? pCalendar->GetMonthView() : nullptr;
    // Null unless the week view is the active one, so the pointer also serves as the test for it;
    // pMonthView works the same way.
    CXTPCalendarWeekView* pWeekView =
        pView && pView == pCalendar->GetWeekView() ? pCalendar->GetWeekView() : nullptr;
    // The timeline stays the active view; only its start and scale follow the selection.
    if (pView && pView == pCalendar->GetTimeLineView()) {
      CXTPCalendarTimeLineView* pTimeline = pCalendar->GetTimeLineView();
      pTimeline->SetStartViewDate(dtFirst);
      pTimeline->SetTimeScaleID(FollowTimelineScale(nDays));
    } else if (pView) {
      {
        // Raised for this block only, so it is FALSE again by the time OnCalendarViewChanged is
        // called below.
        CFollowAdjusting adjusting(m_bAdjustingView);
        COleDateTime dtWorkStart(0.0);
        pCalendar->GetWorkDayStartTime(dtWorkStart);
        CXTPCalendarDayView* pDayView = pCalendar->GetDayView();
        // The zero span is never used: both places that read spCell run only with a day view.
        const COleDateTimeSpan spCell =
            pDayView ? pDayView->GetCellDuration() : COleDateTimeSpan(0.0);

        BOOL bSeveralDays = FALSE;
        // Days without a gap become weeks when they begin on the picker's first weekday; from 9
        // days on the start no longer matters. So 8 aligned days open the month view, while 7 or 8
        // days from midweek become day columns.
        if (nDays >= 7 && bAll && (bAligned || nDays >= 9)) {
          if (nDays == 7) {
            pCalendar->SwitchActiveView(pCalendar->m_bMultiColumnWeek ? xtpCalendarFullWeekView
                                                                      : xtpCalendarWeekView);
            // Asked for again after the switch: the week view needs only a begin date, while the
            // multi-column week is shown by the day view and gets both ends.
            CXTPCalendarView* pActive = pCalendar->GetActiveView();
            if (pActive && pActive == pCalendar->GetWeekView())
              pCalendar->GetWeekView()->SetBeginDate(dtFirst);
            else if (pCalendar->m_bMultiColumnWeek && pDayView && pActive == pDayView)
              pDayView->ShowDays(dtFirst, dtLast);
            pCalendar->Populate();
          } else {
            pCalendar->SwitchActiveView(xtpCalendarMonthView);
            CXTPCalendarMonthView* pMonth = pCalendar->GetMonthView();
            CXTPCalendarMonthView::CMonthViewGrid* pGrid = pMonth ? pMonth->GetGrid() : nullptr;
            if (pGrid && pCalendar->GetActiveView() == pMonth) {
              CXTPCalendarControl::CViewChangedContext changed(pCalendar, 2);
              pGrid->SetBeginDate(dtFirst);
              // Spans every week the selection touches. If a week starts at 45000, the days 45003
              // to 45012 align to 45000 and 45007, which gives 14 days, or two weeks.
              const double dSpan =
                  pGrid->AlignToWeekStart(dtLast).m_dt + 7 - pGrid->AlignToWeekStart(dtFirst).m_dt;
              const int nWeeks = static_cast<int>(dSpan + 0.5) / 7;
              // The picker's 448 days are exactly 64 weeks, but when they start midweek they touch
              // 65 and are cut to 64 rows.
              pGrid->SetWeeksCount(std::clamp(nWeeks, 1, 64));
            }
            pCalendar->Populate();
          }
        } else if (nSelected == 1 && pMonthView) {
          // A single day picked in the month view keeps that view but reduces its grid to one
          // week.
          pMonthView->SelectDay(dtFirst, 0);
          if (CXTPCalendarMonthView::CMonthViewGrid* pGrid = pMonthView->GetGrid()) {
            CXTPCalendarControl::CViewChangedContext changed(pMonthView);
            pGrid->SetBeginDate(dtFirst);
            pGrid->SetWeeksCount(1);
          }
          pCalendar->Populate();
          pCalendar->SwitchActiveView(xtpCalendarMonthView);
        } else if (nSelected == 1 && pView == pDayView &&
                   (eViewType == xtpCalendarWorkWeekView || eViewType == xtpCalendarFullWeekView)) {
          // The selected block is one cell from the start of work: 9:00 to 9:30 for a start at
          // 9:00 and cells of 30 minutes.
          const COleDateTime dtBegin = CXTPCalendarUtils::MakeDateTime(dtFirst, dtWorkStart);
          pView->UnselectAllEvents();
          pView->SetSelection(dtBegin, dtBegin + spCell, FALSE, 0);
          pCalendar->SwitchActiveView(eViewType);
        } else if (nSelected == 1 && pWeekView) {
          pWeekView->SelectDay(dtFirst, 0);
          pWeekView->SetBeginDate(dtFirst);
          pCalendar->Populate();
          pCalendar->SwitchActiveView(xtpCalendarWeekView);
        } else {
          // Left for here are selections with gaps, short runs, 7 or 8 days off the week start,
          // and a single day in any other view. Without a day view they cause no switch.
          bSeveralDays = TRUE;
        }

        if (bSeveralDays && pDayView) {
          // The day view's own time block moves onto the first day when it
          // is a cell or longer; else a cell from the work-day start.
          COleDateTime dtBegin, dtEnd;
          BOOL bAllDay = FALSE;
          int nGroup = 0;
          const BOOL bKeep =
              pDayView->GetSelection(&dtBegin, &dtEnd, &bAllDay, &nGroup) &&
              double(dtEnd - dtBegin) + CXTPCalendarUtils::kHalfSecond >= double(spCell);
          if (bKeep) {
            // A shift by whole days keeps time and length: a block from 10:00 to 11:30 stays so on
            // the new day.
            const COleDateTimeSpan spMove = dtFirst - CXTPCalendarUtils::ResetTime(dtBegin);
            dtBegin += spMove;
            dtEnd += spMove;
          } else {
            dtBegin = CXTPCalendarUtils::MakeDateTime(dtFirst, dtWorkStart);
            dtEnd = dtBegin + spCell;
            bAllDay = FALSE;
            nGroup = 0;
          }
          pCalendar->SwitchActiveView(xtpCalendarDayView);
          // The switch may have ended in another view, and then the day view is left untouched.
          if (pCalendar->GetActiveView() == pDayView) {
            pDayView->ShowDay(dtFirst, TRUE);
            pDayView->SetSelection(dtBegin, dtEnd, bAllDay, nGroup);
            CXTPCalendarControl::CViewChangedContext changed(pDayView);
            // Starts at 1 because ShowDay has dealt with the first day. Unselected days are
            // skipped, so 45000 and 45003 give two columns, not four.
            for (int i = 1; i < nDays; ++i) {
              const COleDateTime dtDay = FollowAddDays(dtFirst, i);
              if (pPicker->IsSelected(dtDay)) pDayView->AddDay(dtDay);
            }
          }
          pCalendar->Populate();
        }
      }
      // Reached for every view but the timeline, whichever branch ran. The marker keeps the picker
      // on the months where the user just clicked.
      OnCalendarViewChanged(XTP_NC_CALENDARVIEWWASCHANGED, 0, kDoNotScrollDatePicker);
      // A modal picker is still open at this point, so the calendar is redrawn at once to show the
      // new days behind it.
      if (pPicker->IsModal() && pCalendar->GetSafeHwnd()) {
        pCalendar->Invalidate(FALSE);
        pCalendar->RedrawControl(FALSE);
      }
    }
  }
  // Either window may be gone after its release, so nothing may use these pointers from here on.
  pPicker->InternalRelease();
  pCalendar->InternalRelease();
}
