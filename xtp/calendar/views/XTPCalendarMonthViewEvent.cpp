/*
 * Lays out, draws and hit-tests one event box in a month cell. AdjustLayout measures the text,
 * then either hands an event of several days to AdjustMultiDayBar or places a one-line box with
 * its time columns. OnPostAdjustLayout, Draw and HitTestEx rely on the rectangles and
 * m_nMultiDayEventFlags set by layout, so they must run after it. The cell and the view are
 * reached through the group, and each step allows for a null.
 */
#include "xtp/calendar/views/XTPCalendarMonthViewEvent.h"

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewDay.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/common/XTPGdiObjectDC.h"

IMPLEMENT_DYNAMIC(CXTPCalendarMonthViewEvent, CXTPCalendarViewEvent)

CXTPCalendarMonthViewEvent::CXTPCalendarMonthViewEvent(CXTPCalendarEvent* pEvent,
                                                       CXTPCalendarMonthViewGroup* pViewGroup)
    : CXTPCalendarViewEventT<CXTPCalendarMonthViewGroup>(pEvent, pViewGroup) {}

CXTPCalendarMonthViewDay* CXTPCalendarMonthViewEvent::GetMonthViewDay() const {
  return m_pViewGroup_ ? m_pViewGroup_->GetTypedViewDay() : nullptr;
}

CXTPCalendarMonthView* CXTPCalendarMonthViewEvent::GetMonthView() const {
  CXTPCalendarMonthViewDay* pDay = GetMonthViewDay();
  return pDay ? pDay->GetTypedView() : nullptr;
}

BOOL CXTPCalendarMonthViewEvent::IsShowTimeAsClocks() const {
  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  return pOptions && pOptions->bMonthView_ShowTimeAsClocks;
}

CString CXTPCalendarMonthViewEvent::GetText() {
  CString strText = GetItemTextSubject();
  const CString strLocation = GetItemTextLocation();
  // Subject "Lunch" with location "Room 2" gives "Lunch (Room 2)". AdjustLayout measures this
  // whole text, so the location counts towards overflow.
  if (!strLocation.IsEmpty()) strText += L" (" + strLocation + L")";
  return strText;
}

void CXTPCalendarMonthViewEvent::OnPostAdjustLayout() {
  CXTPCalendarViewEvent::OnPostAdjustLayout();
  // Only boxes with bit 0x01 or 0x10 can overflow; AdjustLayout sets 0x01 for a single-day event.
  // Text exactly as wide as its rectangle still fits.
  SetTextOverflow((m_nMultiDayEventFlags & 0x11) && m_szText.cx > m_rcText.Width());
}

BOOL CXTPCalendarMonthViewEvent::IsVisible() const {
  CXTPCalendarMonthViewDay* pDay = GetMonthViewDay();
  return pDay && IsVisibleIn(pDay->GetEventsRect());
}

void CXTPCalendarMonthViewEvent::AdjustLayout(CDC* pDC, const CRect& rcEventMax, int nPlace) {
  CXTPCalendarMonthView* pView = GetMonthView();
  if (!GetCalendarControl() || !GetEvent() || !pDC || !pView) return;
  CXTPCalendarViewEvent::AdjustLayout(pDC, rcEventMax, nPlace);
  // Cleared before the kind of event is known, so that no bit of an earlier layout survives when
  // an event changes between one day and several.
  m_nMultiDayEventFlags = 0;
  CXTPCalendarPainter* pPainter = pView->GetPaintManager();
  CXTPCalendarViewPart* pDayEventPart = pPainter ? pPainter->GetDayViewEventPart() : nullptr;
  m_szText = pDayEventPart ? pDayEventPart->GetTextExtent(pDC, GetText()) : CSize(0, 0);
  if (IsMultiDay()) {
    AdjustMultiDayBar(rcEventMax, nPlace);
    return;
  }
  m_nMultiDayEventFlags = 0x1;
  const int h = pView->GetRowHeight();
  m_rcEvent.left = rcEventMax.left + 6;
  m_rcEvent.right = rcEventMax.right - 7;
  // Each place is one row lower, and the box is two pixels shorter than the row, which leaves a
  // gap. With an area top of 18 and rows of 18, place 2 runs from 55 to 71 and place 3 starts at
  // 73.
  m_rcEvent.top = rcEventMax.top + 1 + h * nPlace;
  m_rcEvent.bottom = m_rcEvent.top + h - 2;
  m_rcEventMax.top = m_rcEvent.top;
  m_rcEventMax.bottom = m_rcEvent.bottom;
  m_rcText = m_rcEvent;

  // The width of one time column: a clock glyph or the widest time text, plus two pixels.
  int t = 0;
  if (IsShowTimeAsClocks()) {
    t = (pPainter ? pPainter->GetGlyphSize().cx : 0) + 2;
  } else {
    t = (pPainter && pPainter->HasMonthViewEventPart() ? pView->GetMaxTimeTextWidth() : 0) + 2;
  }
  const int nMode = pView->GetEventTimeMode();
  const LONG nRight = m_rcEvent.right;
  // Mode 3 puts a second column beside the first. With the box at x 6 and t of 40, the columns are
  // 6 to 46 and 47 to 87, and the text starts at 93; in mode 2 it starts at 52. Every edge is
  // capped at the box's right side, so a narrow cell gives empty rectangles, not inverted ones.
  if (nMode == 2 || nMode == 3) {
    m_rcFirstClock = m_rcEvent;
    m_rcFirstClock.right = std::min<LONG>(m_rcEvent.left + t, nRight);
    m_rcText.left = std::min<LONG>(m_rcFirstClock.right + 1, nRight);
    if (nMode == 3) {
      m_rcLastClock = m_rcFirstClock;
      m_rcLastClock.OffsetRect(t + 1, 0);
      m_rcLastClock.left = std::min<LONG>(m_rcLastClock.left, nRight);
      m_rcLastClock.right = std::min<LONG>(m_rcLastClock.right, nRight);
      m_rcText.left = std::min<LONG>(m_rcLastClock.right + 1, nRight);
    }
    m_rcText.left = std::min<LONG>(m_rcText.left + 5, nRight);
  }
  // The editor starts at the box's left edge, so it covers the time columns too.
  m_rcSubjectEditor =
      CRect(m_rcEvent.left, m_rcEvent.top + 1, m_rcEventMax.right, m_rcEvent.bottom - 1);
}

void CXTPCalendarMonthViewEvent::Draw(CDC* pDC) {
  if (m_nMultiDayEventFlags & 0x20) return;
  CXTPCalendarMonthView* pView = GetMonthView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  if (pPainter && pPainter->HasMonthViewEventPart()) pPainter->DrawMonthViewEvent(pDC, this);
}

BOOL CXTPCalendarMonthViewEvent::HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) {
  CXTPCalendarMonthViewDay* pDay = GetMonthViewDay();
  CXTPCalendarMonthView* pView = GetMonthView();
  if (!pInfo || !pDay || !pView || !m_rcEventMax.PtInRect(pt) || !IsVisible()) return FALSE;
  // The hit is built apart and copied only on success, so a miss leaves the caller's record
  // untouched. A success replaces the whole record, with nDay, nGroup and nEvent at -1.
  XTP_CALENDAR_HITTESTINFO hit;
  hit.dt = pDay->GetDayDate();
  hit.nParam1 = pDay->GetDayWeekIndex();
  hit.nParam2 = pDay->GetDayWeekDayIndex();
  hit.pViewDay = pDay;
  hit.pViewGroup = GetViewGroup_();
  hit.pViewEvent = this;
  const CRect& E = m_rcEvent;
  const CRect& R = m_rcEventMax;
  const UINT uFlags = m_nMultiDayEventFlags;
  // Without bit 0x2 the start grip has no width and cannot be hit, but its right edge still marks
  // where the time area or body begins. With it, an outer left of 0 and a box left of 6 give a
  // grip from 0 to 11. The end grip mirrors this with bit 0x8.
  CRect rcBegin = (uFlags & 0x2)
                      ? CRect(R.left, R.top, std::min<LONG>(E.left + 5, E.right), R.bottom)
                      : CRect(E.left, R.top, E.left, R.bottom);
  CRect rcEnd = (uFlags & 0x8)
                    ? CRect(std::max<LONG>(E.right - 5, E.left), R.top, R.right, R.bottom)
                    : CRect(E.right, R.top, E.right, R.bottom);
  const int w = pView->GetEventTimeWidth();
  CRect rcTime(0, 0, 0, 0);
  // A box with any of the bits 0x2, 0x4 or 0x8 has no time area. Otherwise a time width of 40 in a
  // box at x 6 gives 6 to 42.
  const BOOL bTime = w != 0 && !(uFlags & 0xe);
  if (bTime) {
    rcTime = E;
    rcTime.left = std::min<LONG>(rcBegin.right, E.right);
    rcTime.right = std::min<LONG>(rcTime.left + std::max(w - 4, 0), E.right);
  }
  CRect rcBody = E;
  rcBody.left = bTime ? rcTime.right : rcBegin.right;
  rcBody.right = std::max<LONG>(rcBody.left, rcEnd.left);
  // The order matters in a narrow box, where the grips can overlap: the start grip wins. A point
  // in the outer rectangle that lies in none of the four parts is a miss.
  if (rcBegin.PtInRect(pt))
    hit.uHitCode = xtpCalendarHitTestEventResizeHArea | xtpCalendarHitTestEventResizeBegin;
  else if (rcEnd.PtInRect(pt))
    hit.uHitCode = xtpCalendarHitTestEventResizeHArea | xtpCalendarHitTestEventResizeEnd;
  else if (bTime && rcTime.PtInRect(pt))
    hit.uHitCode = xtpCalendarHitTestEventDragArea;
  else if (rcBody.PtInRect(pt))
    hit.uHitCode = xtpCalendarHitTestEventTextArea;
  else
    return FALSE;
  *pInfo = hit;
  return TRUE;
}

CFont* CXTPCalendarMonthViewEvent::GetSubjectEditorFont() const {
  CXTPCalendarMonthView* pView = GetMonthView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  // Callers have to allow for null, which is returned when the view, the painter or its month
  // event part is absent.
  return pPainter && pPainter->HasMonthViewEventPart() ? pPainter->GetMonthViewEventFont()
                                                       : nullptr;
}
