/*
 * Holds the state the calendar's views share and connects them to the window. Painter, theme,
 * timers, redraws and notifications all go through the control pointer, which the window clears
 * before it releases the view, so these methods do without it. Layout stores the view's rectangle
 * and renews the time format and the cached name texts. An open subject edit ends when the view is
 * left or destroyed. Resources come from the view's own list if it has one, else from the window.
 */
#include "xtp/calendar/views/XTPCalendarView.h"

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarResources.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/common/XTPCalendarUtils.h"

IMPLEMENT_DYNAMIC(CXTPCalendarView, CXTPCalendarWMHandler)

namespace {
// An unset point: both coordinates the largest signed 32-bit value.
constexpr LONG kUnsetCoordinate = 2147483647;
}  // namespace

CXTPCalendarView::CXTPCalendarView(CXTPCalendarControl* pCalendarControl)
    : m_nLockSelectionChanged(0),
      m_nLockTimeSelection(0),
      m_nLockEventSelection(0),
      m_bTimeSelectionChanged(FALSE),
      m_bEventSelectionChanged(FALSE),
      m_eUndoMode(0),
      m_bResetUndoBuffer(FALSE),
      m_pPrevUndoBuffer(nullptr),
      m_pUndoBuffer(nullptr),
      m_nRowHeight(18),
      m_spDraggingStartOffset(0.0),
      m_ptStartDragging(kUnsetCoordinate, kUnsetCoordinate),
      m_eDraggingMode(0),
      m_bStartedClickInside(FALSE),
      m_nTimerID_StartEditSubject(0),
      m_nTimerID_ShowToolTip(0),
      m_pControl(pCalendarControl),
      m_pSelectedEvents(nullptr),
      m_nKeyStateTimerID(0),
      m_nSelectionGroupIndex(-1),
      m_bSelectionAllDay(FALSE),
      m_bScrollV_Disabled(FALSE),
      m_bScrollH_Disabled(FALSE),
      m_pResources(nullptr),
      m_ptLBtnDownMousePos_Prev(0, 0),
      m_ptLBtnDownMousePos(0, 0) {
  m_rcView.SetRectEmpty();
  m_rcTooltip.SetRectEmpty();
  m_pSelectedEvents = new CXTPCalendarViewEvents();
  m_pPrevUndoBuffer = new CUndoBuffer();
  m_pUndoBuffer = new CUndoBuffer();
  ResetTimeFormat();
  // The null status marks both ends as unset: a new view has no time block selected.
  m_dtSelectionBegin.SetStatus(COleDateTime::null);
  m_dtSelectionEnd.SetStatus(COleDateTime::null);
  m_nSelectionGroupIndex = -1;
  m_arPickedDays.RemoveAll();
}

CXTPCalendarView::~CXTPCalendarView() {
  // The selected events and the resources are reference counted and get released; the undo buffers
  // belong to the view alone and are deleted.
  if (m_pSelectedEvents) m_pSelectedEvents->InternalRelease();
  m_pSelectedEvents = nullptr;
  if (m_pResources) m_pResources->InternalRelease();
  m_pResources = nullptr;
  m_arPickedDays.RemoveAll();
  delete m_pUndoBuffer;
  delete m_pPrevUndoBuffer;
}

void CXTPCalendarView::OnBeforeDestroy() {
  // Edits are finished first, while the selection and the child handlers are still there; the base
  // class comes last.
  if (IsEditingSubject()) EndEditSubject(1, FALSE);
  if (m_ptrDraggingEventNew.GetInterfacePtr()) CommitDraggingEvent();
  ShowToolTip(FALSE);
  if (m_pSelectedEvents) m_pSelectedEvents->RemoveAll();
  CXTPCalendarWMHandler::OnBeforeDestroy();
}

void CXTPCalendarView::AdjustLayout(CDC* /*pDC*/, const CRect& rcView,
                                    BOOL bCallPostAdjustLayout) {
  m_rcView = rcView;
  ResetTimeFormat();
  // The texts depend on formats and locale, which may have changed since the last layout, so they
  // are made again on demand.
  m_mapNameTexts.clear();
  if (bCallPostAdjustLayout) OnPostAdjustLayout();
}

void CXTPCalendarView::AdjustLayout2(CDC* /*pDC*/, const CRect& rcView,
                                     BOOL /*bCallPostAdjustLayout*/) {
  // Time format and cached name texts stay as the last AdjustLayout left them, and no post-layout
  // step follows.
  m_rcView = rcView;
}

void CXTPCalendarView::RedrawControl() {
  if (m_pControl) m_pControl->RedrawControl(FALSE);
}

void CXTPCalendarView::OnDraw(CDC* pDC) {
  if (GetTheme())
    Draw2(pDC);
  else
    Draw(pDC);
}

// An index outside the days gives a date with null status, so callers have to check the status
// before using the value.
COleDateTime CXTPCalendarView::GetViewDayDate(int nIndex) const {
  CXTPCalendarViewDay* pDay = GetViewDay_(nIndex);
  if (pDay) return pDay->GetDayDate();
  COleDateTime dt;
  dt.SetStatus(COleDateTime::null);
  return dt;
}

CXTPCalendarViewDay* CXTPCalendarView::GetViewDay_(int nIndex) const {
  if (nIndex < 0 || nIndex >= m_arDays.GetCount()) return nullptr;
  return m_arDays.GetAt(nIndex);
}


CXTPCalendarPainter* CXTPCalendarView::GetPaintManager() const {
  return m_pControl ? m_pControl->GetPaintManager() : nullptr;
}

CXTPCalendarPainter* CXTPCalendarView::GetTheme() const {
  return m_pControl ? m_pControl->GetTheme() : nullptr;
}

CXTPCalendarResources* CXTPCalendarView::GetResources() const {
  // The view's own list wins even when it is empty; only SetResources with null brings the
  // window's list back.
  if (m_pResources) return m_pResources;
  return m_pControl ? m_pControl->GetResources() : nullptr;
}

void CXTPCalendarView::SetResources(CXTPCalendarResources* pResources) {
  if (!pResources) {
    // With no list of its own the view has nothing to give back, so no notification goes out.
    if (!m_pResources) return;
    m_pResources->InternalRelease();
    m_pResources = nullptr;
  } else {
    // The view fills a list it owns itself, so later additions to the caller's list do not reach
    // it.
    if (!m_pResources) m_pResources = new CXTPCalendarResources();
    // A list given back to itself keeps its own elements.
    if (pResources != m_pResources) {
      m_pResources->RemoveAll();
      m_pResources->Append(pResources);
    }
  }
  // Sent after the change, so a listener that calls GetResources already gets the new list.
  SendNotification(XTP_NC_CALENDAR_RESOURCES_WHERE_CHANGED, 1, 0);
}

UINT CXTPCalendarView::SetTimer(UINT uElapse) {
  // The returned number is what KillTimer takes; 0 means that no timer runs.
  return m_pControl ? m_pControl->StartTimer(uElapse) : 0;
}

void CXTPCalendarView::KillTimer(UINT_PTR uTimerID) {
  // Timers belong to the window, so without a window handle there is nothing to stop.
  if (m_pControl && m_pControl->GetSafeHwnd()) m_pControl->KillTimer(uTimerID);
}

void CXTPCalendarView::OnActivateView(BOOL bActivate, CXTPCalendarView* /*pActivateView*/,
                                      CXTPCalendarView* /*pInactiveView*/) {
  // Action 1 commits, so text typed so far is kept when the user switches views; FALSE leaves out
  // the control's update.
  if (!bActivate && IsEditingSubject()) EndEditSubject(1, FALSE);
}

void CXTPCalendarView::SendNotification(DWORD nCode, WPARAM wParam, LPARAM lParam) {
  if (m_pControl) m_pControl->SendNotification(nCode, wParam, lParam);
}

