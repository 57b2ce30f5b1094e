// The day view's construction, resources and the small operations of the
// view contract (refresh, selection, forgetting items, range changes).
#include "controls/schedule/views/ZELScheduleDay.h"

#include "controls/schedule/ZELScheduleIds.h"
#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/views/ZELScheduleApptWnd.h"
#include "controls/schedule/views/ZELScheduleCursors.h"

IMPLEMENT_DYNCREATE(CZELScheduleDay, CZELSchedule)

CZELScheduleDay* CZELScheduleDay::s_pActiveDayView = nullptr;
CZELDataDateTime (*CZELScheduleDay::s_pfnNow)() = &CZELDataDateTime::Now;

CZELScheduleDay::CZELScheduleDay() { Initialize(); }

CZELScheduleDay::CZELScheduleDay(const CZELSchedule& src) : CZELSchedule(src) { Initialize(); }

CZELScheduleDay::~CZELScheduleDay() {
  delete m_pDragWnd;
  m_pDragWnd = nullptr;
  delete m_pNewAppt;
  m_pNewAppt = nullptr;
  if (s_pActiveDayView == this) s_pActiveDayView = nullptr;
}

void CZELScheduleDay::Initialize() {
  m_nTopMinute = m_nStartMinute;
  m_nAutosizeWidth = 0;
  m_nTotalEntityWidth = 0;
  m_nTimeBarWidth = 50;
  m_nHeaderHeight = 50;

  // The library's own pictures and cursors; a missing one stays empty and
  // painting falls back (no blend bitmap: hatched conflicts).
  const HINSTANCE hModule = AfxGetResourceHandle();
  m_bmpBlend.DeleteObject();
  m_bmpBlend.LoadBitmap(IDB_ZELSCHEDULEBLEND);
  m_nHitPart = 0;
  m_nMouseMode = MouseIdle;
  m_pHoverAppt = m_pSelectedAppt = m_pNewAppt = m_pDragAppt = m_pDroppedAppt = nullptr;
  m_pHoverEntity = m_pDividerEntity = nullptr;
  m_pHoverTimeBlock = nullptr;
  m_rcDrag.SetRectEmpty();
  const zel::schedule_cursors::Set cursors = zel::schedule_cursors::Load(hModule);
  m_hcurArrow = cursors.hArrow;
  m_hcurSizeNS = cursors.hSizeNS;
  m_hcurHandOpen = cursors.hHandOpen;
  m_hcurHandClosed = cursors.hHandClosed;
  m_hcurDragBox = cursors.hDragBox;
  m_hcurSizeWE = cursors.hSizeWE;
  m_hcurNo = cursors.hNo;
  m_imgLock.LoadFromResource(hModule, IDR_ZELSCHEDULELOCK);
  m_imgCopy.LoadFromResource(hModule, IDR_ZELSCHEDULECOPY);

  // The range from the first minute to one minute before the last: a view
  // built by a switch keeps its range end a minute short (16:59 for a range
  // ending at 17:00) until the date or the range is set again.
  auto at = [this](int nMinute) {
    const int nHour = nMinute / 60, nMin = nMinute % 60;
    CZELDataTime time(0, 0);
    if (nHour <= 23 && nMinute >= 0) time = CZELDataTime(nHour, nMin);
    return CZELDataDateTime(m_date, time);
  };
  m_dtRangeStart = at(m_nStartMinute);
  m_dtRangeEnd = at(m_nEndMinute - 1);

  ResetLayouts();
}

void CZELScheduleDay::Refresh() {
  if (!m_bRedraw) return;
  RecalcLayout();
  for (INT_PTR i = 0; i < m_entities.GetSize(); ++i)
    if (m_entities[i]) m_entities[i]->Layout(m_dtRangeStart, m_dtRangeEnd);
  if (GetSafeHwnd()) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZELScheduleDay::SelectAppt(CZELScheduleAppt* pAppt, BOOL bNotify) {
  if (pAppt && !pAppt->OccursOn(m_date)) return;
  if (m_nMouseMode != MouseMoveAppt) m_pDragAppt = nullptr;
  CZELScheduleAppt* pOld = m_pSelectedAppt;
  m_pSelectedAppt = pAppt;
  InvalidateEntity(pOld ? pOld->GetEntity() : nullptr);
  InvalidateEntity(pAppt ? pAppt->GetEntity() : nullptr);
  InvalidateTimeBars();
  if (pAppt) EnsureEntityVisible(pAppt->GetEntity());
  if (GetSafeHwnd()) UpdateWindow();
  if (bNotify) NotifySelectionChanged(pOld, pAppt);
}

void CZELScheduleDay::OnRangeChanged() {
  m_nTopMinute = m_nStartMinute;
  // The bar follows the origin, so that scrolling goes on from there.
  if (GetSafeHwnd() && m_nInterval > 0) SetScrollPos(SB_VERT, m_nTopMinute / m_nInterval, TRUE);
  Refresh();
}

CZELScheduleAppt* CZELScheduleDay::ForgetAppt(CZELScheduleAppt* pAppt) {
  if (!pAppt) return nullptr;
  if (m_pHoverAppt == pAppt) m_pHoverAppt = nullptr;
  if (m_pSelectedAppt == pAppt) m_pSelectedAppt = nullptr;
  if (m_pNewAppt == pAppt) m_pNewAppt = nullptr;
  if (m_pDragAppt == pAppt) m_pDragAppt = nullptr;
  if (m_pDropAppt == pAppt) m_pDropAppt = nullptr;
  if (m_pDroppedAppt == pAppt) m_pDroppedAppt = nullptr;
  delete m_pDragWnd;
  m_pDragWnd = nullptr;
  return pAppt;
}

CZELScheduleNewTimeBlock* CZELScheduleDay::ForgetTimeBlock(CZELScheduleNewTimeBlock* pBlock) {
  if (pBlock && m_pHoverTimeBlock == pBlock) m_pHoverTimeBlock = nullptr;
  return pBlock;
}
