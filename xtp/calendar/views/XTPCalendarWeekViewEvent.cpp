/*
 * Measures, places and hit-tests one event box of a week view day and leaves its drawing to the
 * painter. A layout call picks the one-line row or the bar piece, sets the multi-day flags and
 * stores the rectangles of the clocks, glyphs, text and subject editor. OnPostAdjustLayout then
 * finishes the bars and marks cut-off text, so it has to follow a layout. Hit tests read the same
 * flags and rectangles. With a week theme, AdjustLayout2 lets the theme place the parts instead.
 */
#include "xtp/calendar/views/XTPCalendarWeekViewEvent.h"

#include <algorithm>
#include <cmath>

#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarOptions.h"
#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarWeekView.h"
#include "xtp/calendar/views/XTPCalendarWeekViewDay.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/common/XTPGdiObjectDC.h"

IMPLEMENT_DYNAMIC(CXTPCalendarWeekViewEvent, CXTPCalendarViewEvent)

namespace {

constexpr int kWeekGlyphHeight = 11;
// Half a second as a fraction of a day (0.5 / 86400), the unit COleDateTime counts in.
constexpr double kWeekHalfSecond = 5.787037037037037e-06;

// Centres a glyph in the text's height, then lifts it by one pixel: a text 19 high gives (19 - 11)
// / 2 - 1 = 3.
int WeekGlyphShift(const CRect& rcText) { return (rcText.Height() - kWeekGlyphHeight) / 2 - 1; }

void WeekMoveDown(CRect& rc, int dy) { rc.OffsetRect(0, dy); }

}  // namespace

CXTPCalendarWeekViewEvent::CXTPCalendarWeekViewEvent(CXTPCalendarEvent* pEvent,
                                                     CXTPCalendarWeekViewGroup* pViewGroup)
    : CXTPCalendarViewEventT<CXTPCalendarWeekViewGroup>(pEvent, pViewGroup) {}

CXTPCalendarWeekViewDay* CXTPCalendarWeekViewEvent::GetWeekViewDay() const {
  return m_pViewGroup_ ? m_pViewGroup_->GetTypedViewDay() : nullptr;
}

CXTPCalendarWeekView* CXTPCalendarWeekViewEvent::GetWeekView() const {
  CXTPCalendarWeekViewDay* pDay = GetWeekViewDay();
  return pDay ? pDay->GetTypedView() : nullptr;
}

BOOL CXTPCalendarWeekViewEvent::IsShowEndDate() const {
  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  return pOptions && pOptions->bWeekView_ShowEndDate;
}

BOOL CXTPCalendarWeekViewEvent::IsShowTimeAsClocks() const {
  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  return pOptions && pOptions->bWeekView_ShowTimeAsClocks;
}

CString CXTPCalendarWeekViewEvent::GetText() {
  CString strText = GetItemTextSubject();
  const CString strLocation = GetItemTextLocation();
  if (!strLocation.IsEmpty()) strText += L" (" + strLocation + L")";
  return strText;
}

void CXTPCalendarWeekViewEvent::AdjustLayout(CDC* pDC, const CRect& rcEventMax, int nPlace) {
  if (!GetEvent() || !pDC) return;
  CXTPCalendarViewEvent::AdjustLayout(pDC, rcEventMax, nPlace);
  CXTPCalendarWeekView* pView = GetWeekView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  CXTPCalendarViewPart* pPart = pPainter ? pPainter->GetDayViewEventPart() : nullptr;
  // Kept for OnPostAdjustLayout, which compares this width with the room the text got. Without a
  // part the size is zero.
  m_szText = pPart ? pPart->GetTextExtent(pDC, GetText()) : CSize(0, 0);
  if (IsMultiDay())
    AdjustMultiDay(rcEventMax, nPlace);
  else
    AdjustSingleDay(pDC, rcEventMax, nPlace);
}

void CXTPCalendarWeekViewEvent::AdjustSingleDay(CDC* /*pDC*/, const CRect& rcEventMax, int nPlace) {
  m_nMultiDayEventFlags = xtpCalendarMultiDayNoMultiDay;
  CXTPCalendarWeekView* pView = GetWeekView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  const int h = pView ? pView->GetRowHeight() : 0;

  m_rcEventMax.left += 1;
  // Rows are h apart and h - 2 high, which leaves a two-pixel gap. With a top of 20, h = 20 and
  // place 2 the row runs from 61 to 79, and the next one starts at 81.
  m_rcEventMax.top = rcEventMax.top + 1 + h * nPlace;
  m_rcEventMax.bottom = m_rcEventMax.top + h - 2;
  m_rcEvent =
      CRect(rcEventMax.left + 4, m_rcEventMax.top, rcEventMax.right - 4, m_rcEventMax.bottom);
  m_rcText = m_rcEvent;

  // The width of one time column: the clock glyph or the view's widest time text. All rows of a
  // view get the same width, so their subjects line up.
  int w = 2;
  if (IsShowTimeAsClocks()) {
    w += pPainter ? pPainter->GetGlyphSize().cx : 0;
  } else if (pView) {
    w += pView->GetMaxTimeTextWidth();
  }
  // The room one time column, its gap and the glyphs need. This call to LayoutGlyphs serves for
  // the width; the glyphs get their final place in the second call below.
  const int n = w + 5 + LayoutGlyphs(m_rcText);

  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPCalendarOptions* pOptions = pControl ? pControl->GetCalendarOptions() : nullptr;
  const int nAdditional = pOptions ? pOptions->nAdditionalOptions : 0;
  const LONG nRight = m_rcEvent.right;
  // Times are dropped when the row is too narrow, unless an additional option forces them. With w
  // = 42 and glyphs of 10, n is 57: a text area 100 wide shows the start time but has 58 left, not
  // more than n + 1, so the end time is left out. At 101 wide both are shown.
  if (m_rcText.Width() > n + 1 ||
      (nAdditional & (xtpCalendarOptWeekViewShowStartTime | xtpCalendarOptWeekViewShowEndTime))) {
    m_rcFirstClock = m_rcEvent;
    m_rcFirstClock.right = std::min<LONG>(m_rcEvent.left + w, nRight);
    m_rcText.left = m_rcFirstClock.right;
    if (IsShowEndDate() &&
        (m_rcText.Width() > n + 1 || (nAdditional & xtpCalendarOptWeekViewShowEndTime))) {
      m_rcLastClock = m_rcFirstClock;
      // The end time takes the same width one pixel further right: a start from 10 to 52 gives an
      // end from 53 to 95. The clamps below keep it inside the row.
      m_rcLastClock.OffsetRect(m_rcFirstClock.Width() + 1, 0);
      m_rcLastClock.left = std::min<LONG>(m_rcLastClock.left, nRight);
      m_rcLastClock.right = std::min<LONG>(m_rcLastClock.right, nRight);
      m_rcText.left = m_rcLastClock.right;
    }
    m_rcText.left = std::min<LONG>(m_rcText.left + 5, m_rcText.right);
  }

  CRect rcGlyphs = m_rcText;
  WeekMoveDown(rcGlyphs, WeekGlyphShift(m_rcText));
  // The glyphs stand between the times and the subject, which starts 3 pixels after them and never
  // beyond the row's right edge.
  m_rcText.left = std::min<LONG>(m_rcText.left + LayoutGlyphs(rcGlyphs) + 3, m_rcEvent.right);

  m_rcSubjectEditor = m_rcText;
  // The editor starts right after the last time column, so it covers the glyphs as well as the
  // subject.
  m_rcSubjectEditor.left = std::max(m_rcFirstClock.right, m_rcLastClock.right);
  m_rcSubjectEditor.top += 1;
  m_rcSubjectEditor.bottom -= 1;
  m_rcSubjectEditor.right = m_rcEventMax.right;
}

void CXTPCalendarWeekViewEvent::AdjustMultiDay(const CRect& rcEventMax, int nPlace) {
  // Has to run before the flags are read: they tell whether this piece is the event's last one.
  AdjustMultiDayBar(rcEventMax, nPlace);
  CXTPCalendarEvent* pEvent = GetEvent();
  if (!pEvent || pEvent->IsAllDayEvent() || !(m_nMultiDayEventFlags & xtpCalendarMultiDayLast))
    return;
  CXTPCalendarWeekViewDay* pDay = GetWeekViewDay();
  const COleDateTime dtDay = pDay ? pDay->GetDayDate() : COleDateTime(0.0);
  // Taking a day off the end lets it be compared with this day's date. An event ending Wednesday
  // 00:00 gives Tuesday 00:00, which matches on Tuesday's piece; one ending Wednesday 10:00 gives
  // Tuesday 10:00 and keeps its clock on Wednesday. The tolerance absorbs the rounding of the
  // double.
  const double dLastMidnight = pEvent->GetEndTime().m_dt - 1.0;
  // An event ending exactly at the midnight after this day needs no clock.
  if (std::fabs(dtDay.m_dt - dLastMidnight) <= kWeekHalfSecond) return;
  CXTPCalendarWeekView* pView = GetWeekView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  const int w = pPainter ? pPainter->GetGlyphSize().cx : 0;
  m_rcEndTime = m_rcEvent;
  m_rcEndTime.OffsetRect(0, -1);
  m_rcEndTime.right += 1;
  // The clock sits at the bar's right end, and the text is cut to make room: a bar ending at 100
  // with a 16 pixel glyph gives a clock from 85 to 101 and a text ending at 85.
  m_rcEndTime.left = m_rcEndTime.right - w;
  m_rcText.right = m_rcEndTime.left;
}

void CXTPCalendarWeekViewEvent::AdjustLayout2(CDC* pDC, const CRect& rcEventMax, int nPlace) {
  CXTPCalendarWeekView* pView = GetWeekView();
  CXTPCalendarPainter* pTheme = pView ? pView->GetWeekTheme() : nullptr;
  if (!pTheme) {
    AdjustLayout(pDC, rcEventMax, nPlace);
    return;
  }
  CXTPCalendarViewEvent::AdjustLayout(pDC, rcEventMax, nPlace);
  // Clears the flags of an earlier layout before the event is sorted into row or bar again.
  m_nMultiDayEventFlags = 0;
  if (!GetEvent() || !pDC) return;
  if (!IsMultiDay()) {
    m_nMultiDayEventFlags = xtpCalendarMultiDayNoMultiDay;
    pTheme->AdjustWeekViewEventLayout(this, pDC, rcEventMax, nPlace, FALSE);
  } else {
    // The bar is placed first, so the theme adjusts rectangles that are already set.
    AdjustMultiDayBar(rcEventMax, nPlace);
    pTheme->AdjustWeekViewEventLayout(this, pDC, rcEventMax, nPlace, TRUE);
  }
}

void CXTPCalendarWeekViewEvent::OnPostAdjustLayout() {
  CXTPCalendarViewEvent::OnPostAdjustLayout();
  CXTPCalendarEvent* pEvent = GetEvent();
  const UINT uFlags = m_nMultiDayEventFlags;
  const BOOL bAllDay = pEvent && pEvent->IsAllDayEvent();
  if ((uFlags & (xtpCalendarMultiDayFirst | xtpCalendarMultiDayMiddle | xtpCalendarMultiDayLast)) ||
      bAllDay) {
    m_rcSubjectEditor.left = m_rcEvent.left;
    m_rcSubjectEditor.right = m_rcEvent.right;
    if ((uFlags & xtpCalendarMultiDayFirst) || bAllDay) m_rcSubjectEditor.left += 1;
    // One-line rows were shifted in AdjustSingleDay; bars get their shift here. The offsets add to
    // the current rectangles, so a second pass without a new layout would move the glyphs again.
    const int dy = WeekGlyphShift(m_rcText);
    WeekMoveDown(m_rcReminderGlyph, dy);
    WeekMoveDown(m_rcRecurrenceGlyph, dy);
    WeekMoveDown(m_rcMeetingGlyph, dy);
    WeekMoveDown(m_rcPrivateGlyph, dy);
  }
  SetTextOverflow(m_rcText.Width() < m_szText.cx);
}

BOOL CXTPCalendarWeekViewEvent::IsVisible() const {
  CXTPCalendarWeekViewDay* pDay = GetWeekViewDay();
  return pDay && IsVisibleIn(pDay->GetEventsRect());
}

void CXTPCalendarWeekViewEvent::Draw(CDC* pDC) {
  CXTPCalendarWeekView* pView = GetWeekView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  if (pPainter && pPainter->HasWeekViewEventPart()) pPainter->DrawWeekViewEvent(pDC, this);
}

int CXTPCalendarWeekViewEvent::LayoutGlyphs(CRect rc) {
  // The rectangle is a copy, so the caller's own one stays where it is.
  rc.OffsetRect(0, -2);
  return CXTPCalendarViewEvent::LayoutGlyphs(rc);
}

BOOL CXTPCalendarWeekViewEvent::HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) {
  CXTPCalendarWeekViewDay* pDay = GetWeekViewDay();
  CXTPCalendarEvent* pEvent = GetEvent();
  // The whole row counts as the event, not just its box, and a hidden event cannot be hit. On
  // failure pInfo is left untouched.
  if (!pInfo || !pDay || !pEvent || !m_pViewGroup_ || !m_rcEventMax.PtInRect(pt) || !IsVisible())
    return FALSE;
  XTP_CALENDAR_HITTESTINFO hit;
  hit.dt = pDay->GetDayDate();
  hit.pViewDay = pDay;
  hit.pViewGroup = m_pViewGroup_;
  hit.pViewEvent = this;
  const BOOL bAllDay = pEvent->IsAllDayEvent();
  const UINT uFlags = m_nMultiDayEventFlags;
  const BOOL bSingle = (uFlags & xtpCalendarMultiDayNoMultiDay) != 0;
  const BOOL bFirst = (uFlags & xtpCalendarMultiDayFirst) != 0;
  const BOOL bLast = (uFlags & xtpCalendarMultiDayLast) != 0;
  const CRect& E = m_rcEvent;
  const CRect& R = m_rcEventMax;
  hit.uHitCode = bSingle && !bAllDay ? xtpCalendarHitTestEventDragArea : 0;
  if (bFirst || bLast) {
    CRect rcBegin(R.left, R.top, std::min<LONG>(E.left + 5, E.right), R.bottom);
    // Only a real end of the event can be dragged: the first piece has a begin strip, the last an
    // end strip, an all-day event both. For a box from 10 to 200 the strips end at 15 and start at
    // 195.
    if (!((bFirst && !bLast) || bAllDay)) rcBegin.SetRectEmpty();
    CRect rcEnd(std::max<LONG>(E.left, E.right - 5), R.top, R.right, R.bottom);
    if (!((bLast && !bFirst) || bAllDay)) rcEnd.SetRectEmpty();
    const UINT uResize = xtpCalendarHitTestEventResizeHArea;
    if (rcBegin.PtInRect(pt) || rcEnd.PtInRect(pt)) {
      // The begin strip wins where the two overlap in a narrow box.
      hit.uHitCode = uResize | (rcBegin.PtInRect(pt) ? xtpCalendarHitTestEventResizeBegin
                                                     : xtpCalendarHitTestEventResizeEnd);
      *pInfo = hit;
      return TRUE;
    }
  }
  CRect rcText = E;
  if (!bAllDay && !IsMultiDay()) {
    // In a timed row the times and the last 5 pixels stay drag area. A box starting at 14 with two
    // times 42 wide has its text area from 14 + 5 + 84 = 103.
    rcText.left += 5 + m_rcFirstClock.Width() + m_rcLastClock.Width();
    rcText.right = std::max<LONG>(E.left, E.right - 5);
  }
  if (rcText.PtInRect(pt)) hit.uHitCode = xtpCalendarHitTestEventTextArea;
  *pInfo = hit;
  return TRUE;
}

CFont* CXTPCalendarWeekViewEvent::GetSubjectEditorFont() const {
  CXTPCalendarWeekView* pView = GetWeekView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  // Null without a painter or its week event part, the same condition under which Draw paints
  // nothing.
  return pPainter && pPainter->HasWeekViewEventPart() ? pPainter->GetWeekViewEventFont() : nullptr;
}
