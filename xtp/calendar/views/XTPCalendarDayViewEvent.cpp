/*
 * Lays out, draws and hit-tests one event inside a group column, either as a bar in the all-day
 * area or as a box over the timed rows. IsMultiDayEvent makes that choice, and layout, visibility,
 * hit testing and the subject editor all ask it, so they agree on the shape. A layout pass has to
 * come first, since the other steps read the rectangles and multi-day flags it leaves. The group
 * supplies the areas and rows, while the view supplies the cell length and the painter or theme.
 */
#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"

#include <math.h>

#include <algorithm>

#include "mfc/core/Rounding.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/common/XTPCalendarUtils.h"

IMPLEMENT_DYNAMIC(CXTPCalendarDayViewEvent, CXTPCalendarViewEvent)

namespace {

constexpr UINT kHitDragArea = 0x10;
constexpr UINT kHitBody = 0x20;
// The edge codes combine two bits: 0x400 for the begin or 0x800 for the end, with 0x100 for the
// top and bottom of a box or 0x200 for the left and right of a bar.
constexpr UINT kHitBeginV = 0x500;
constexpr UINT kHitEndV = 0x900;
constexpr UINT kHitBeginH = 0x600;
constexpr UINT kHitEndH = 0xa00;

// A span in whole seconds, to the nearest.
double SpanSeconds(const COleDateTimeSpan& sp) { return floor(sp.m_span * 86400.0 + 0.5); }

int TruncInt(double d) { return static_cast<int>(zel::mfc::TruncDouble(d)); }

}  // namespace

CXTPCalendarDayViewEvent::CXTPCalendarDayViewEvent(CXTPCalendarEvent* pEvent,
                                                   CXTPCalendarDayViewGroup* pViewGroup)
    : CXTPCalendarViewEventT<CXTPCalendarDayViewGroup>(pEvent, pViewGroup),
      m_rcTimeBar(0, 0, 0, 0),
      m_bTimesMatchCells(TRUE) {}

CXTPCalendarDayView* CXTPCalendarDayViewEvent::GetDayView() const {
  return m_pViewGroup_ ? m_pViewGroup_->GetDayView() : nullptr;
}

// True for a bar, false for a box. Without the all-day flag the length decides: 24 hours give 1440
// / 60 = 24 and a bar, 23 hours give 23 and a box. The length answer is cached under the event
// pointer and both times, so a changed time recomputes it; the all-day flag is read before the
// cache and takes effect at once.
BOOL CXTPCalendarDayViewEvent::IsMultiDayEvent() const {
  CXTPCalendarEvent* pEvent = GetEvent();
  if (!pEvent) return FALSE;
  if (pEvent->IsAllDayEvent()) return TRUE;
  const COleDateTime dtStart = pEvent->GetStartTime(), dtEnd = pEvent->GetEndTime();
  auto same = [](const COleDateTime& a, const COleDateTime& b) {
    return a.m_dt == b.m_dt && a.GetStatus() == b.GetStatus();
  };
  if (m_pBarAnswerEvent != pEvent || !same(m_dtBarAnswerStart, dtStart) ||
      !same(m_dtBarAnswerEnd, dtEnd)) {
    m_bBarAnswer = pEvent->GetDurationMinutes() / 60 > 23;
    m_pBarAnswerEvent = pEvent;
    m_dtBarAnswerStart = dtStart;
    m_dtBarAnswerEnd = dtEnd;
  }
  return m_bBarAnswer;
}

void CXTPCalendarDayViewEvent::AdjustLayout(CDC* pDC, const CRect& rcEventMax, int nPlace) {
  CXTPCalendarViewEvent::AdjustLayout(pDC, rcEventMax, nPlace);
  // These are reset before the checks below, so an event that cannot be laid out keeps no flags or
  // time bar from an earlier pass.
  m_nMultiDayEventFlags = 0;
  m_bTimesMatchCells = TRUE;
  m_rcTimeBar.SetRectEmpty();
  if (!GetEvent() || !pDC || !GetDayView()) return;
  if (IsMultiDayEvent())
    AdjustBarLayout(pDC, rcEventMax, nPlace);
  else
    AdjustBoxLayout(rcEventMax, nPlace);
}

void CXTPCalendarDayViewEvent::AdjustBarLayout(CDC* pDC, const CRect& rcEventMax, int nPlace) {
  CXTPCalendarEvent* pEvent = GetEvent();
  CXTPCalendarPainter* pPainter = GetDayView()->GetPaintManager();
  CString strText = GetItemTextSubject();
  const CString strLocation = GetItemTextLocation();
  if (!strLocation.IsEmpty()) strText += L" (" + strLocation + L")";
  CXTPCalendarViewPart* pPart = pPainter ? pPainter->GetDayViewEventPart() : nullptr;
  m_szText = pPart ? pPart->GetTextExtent(pDC, strText) : CSize(0, 0);
  AdjustMultiDayBar(rcEventMax, nPlace);
  // The flags can be tested only after AdjustMultiDayBar, because AdjustLayout has cleared them.
  // All-day events show no end time, and a timed event shows it only on its last piece.
  if (pEvent->IsAllDayEvent() || !(m_nMultiDayEventFlags & xtpCalendarMultiDayLast)) return;
  CXTPCalendarViewDay* pDay = m_pViewGroup_ ? m_pViewGroup_->GetViewDay() : nullptr;
  // On 5 May, an end at 6 May 00:00 less one day equals the day's date and gets no glyph; an end
  // at 5 May 15:00 does not match and gets one.
  const COleDateTime dtDay = pDay ? pDay->GetDayDate() : COleDateTime(0.0);
  // A piece that ends before the midnight closing its day shows the end
  // time glyph at its right end.
  if (CXTPCalendarUtils::IsEqual(dtDay, pEvent->GetEndTime() - COleDateTimeSpan(1.0))) return;
  const CSize szGlyph = pPainter ? pPainter->GetGlyphSize() : CSize(0, 0);
  m_rcEndTime = m_rcEvent;
  m_rcEndTime.left = m_rcEndTime.right - szGlyph.cx;
  m_rcEndTime.OffsetRect(0, -1);
  // The text stops where the glyph starts, so the two do not overlap.
  m_rcText.right = m_rcEvent.right - szGlyph.cx;
}

void CXTPCalendarDayViewEvent::AdjustBoxLayout(const CRect& rcEventMax, int nPlace) {
  CXTPCalendarEvent* pEvent = GetEvent();
  CXTPCalendarDayViewGroup* pGroup = m_pViewGroup_;
  CXTPCalendarDayView* pView = GetDayView();
  m_nMultiDayEventFlags = xtpCalendarMultiDayNoMultiDay;

  // The low word of nPlace is the column and the high word the number of columns: 0x00030001 is
  // column 1 of 3. A count of 0 becomes 1, which keeps the division below valid.
  const int c = LOWORD(static_cast<DWORD>(nPlace));
  int n = std::max(1, static_cast<int>(HIWORD(static_cast<DWORD>(nPlace))));
  const CRect rcTimed = pGroup->GetTimedEventsRect();
  m_rcEvent = rcTimed;
  int w = rcTimed.Width() / n;
  if (w <= 5) {
    // Columns too narrow to show merge until one holds more than 5 pixels:
    // the most columns of at least 6 pixels, worked out at once because a
    // crowded day has hundreds of columns for each of its events.
    n = std::clamp(rcTimed.Width() / 6, 1, n);
    w = rcTimed.Width() / n;
    // Events in columns beyond the merged count get no box. In 100 pixels, 40 columns would be 2
    // wide, so n becomes 16 and w becomes 6, and columns 16 to 39 are left empty.
    if (c >= n) {
      m_rcEvent.SetRectEmpty();
      return;
    }
  }
  m_rcEvent.left += w * c;
  m_rcEvent.right = m_rcEvent.left + w;

  const COleDateTime dtStart = pEvent->GetStartTime();
  const COleDateTime dtEnd = pEvent->GetEndTime();
  // An end on midnight belongs to the last row of the day before.
  const BOOL bEqual = CXTPCalendarUtils::IsEqual(dtStart, dtEnd);
  // An event from 22:00 to midnight is looked up at 23:59:59, in the last row, not at 00:00 in the
  // first. An event of no length is left alone, since the second would put its end before its
  // start.
  const COleDateTimeSpan spAdjust =
      !bEqual && CXTPCalendarUtils::IsEqual(dtEnd, CXTPCalendarUtils::ResetTime(dtEnd))
          ? COleDateTimeSpan(0, 0, 0, 1)
          : COleDateTimeSpan(0.0);
  int nBeginRow = pGroup->GetDateTimeRow(dtStart, FALSE);
  int nEndRow = pGroup->GetDateTimeRow(dtEnd - spAdjust, TRUE);

  const COleDateTimeSpan spCell = pView->GetCellDuration();
  // The second taken off is added back after the time of day is cut out, so a midnight end counts
  // as 24:00 and not 0:00. With half-hour cells that equals the last cell's 23:30 plus 0:30.
  const COleDateTime dtEndTime(CXTPCalendarUtils::GetTimeOfDay(dtEnd - spAdjust).m_span +
                               spAdjust.m_span);
  // True when the event starts on its first cell's time and ends where its last cell ends, or has
  // its end on the first cell's start. With half-hour cells 09:00 to 10:00 matches, while 09:10 to
  // 10:00 does not.
  m_bTimesMatchCells =
      CXTPCalendarUtils::IsEqual(COleDateTime(CXTPCalendarUtils::GetTimeOfDay(dtStart).m_span),
                                 pView->GetCellTime(nBeginRow)) &&
      (CXTPCalendarUtils::IsEqual(dtEndTime, pView->GetCellTime(nEndRow) + spCell, TRUE) ||
       CXTPCalendarUtils::IsEqual(dtEndTime, pView->GetCellTime(nBeginRow)));
  // An event with the dragged event's IDs but other times counts as matching, whatever its minutes
  // are.
  CXTPCalendarEvent* pDragged = pView->GetDraggingEventOrig();
  if (pDragged && pDragged->IsEqualIDs(pEvent) && !pDragged->IsEqualStartEnd(pEvent))
    m_bTimesMatchCells = TRUE;

  // For 5 May 22:00 to 6 May 02:00, the end row lies above the begin row. In the column of 5 May
  // the end falls on another day, so the box runs to the last row; in the column of 6 May it
  // starts at row 0.
  if (nEndRow < nBeginRow) {
    // Across midnight inside the scale: this column's part of the event.
    if (pEvent->GetEventPeriodDays() <= 1)
      nEndRow = nBeginRow;
    else if (dtEnd.GetDay() != pGroup->GetCellDateTime(0).GetDay())
      nEndRow = pGroup->GetRowCount() - 1;
    else
      nBeginRow = 0;
  }
  const CRect rcB = pGroup->GetCellRect(nBeginRow);
  const CRect rcE = pGroup->GetCellRect(nEndRow);
  // The 5 pixels taken off here are why a column needs at least 6: the narrowest one still leaves
  // a box 1 pixel wide.
  m_rcEvent.right -= 5;
  // With adjoining 20-pixel rows a one-row box is 19 high, and one pixel stays free between boxes
  // in consecutive rows.
  m_rcEvent.top = rcB.top - 1;
  m_rcEvent.bottom = rcE.bottom - 2;

  m_rcEventMax = rcEventMax;
  // HitTestEx tests this rectangle first, so it reaches 5 pixels past the box but not out of the
  // timed area.
  m_rcEventMax.top = std::max(m_rcEvent.top - 5, rcTimed.top);
  m_rcEventMax.bottom = std::min(m_rcEvent.bottom + 5, rcTimed.bottom);

  m_rcText = m_rcEvent;
  m_rcText.left += 10;
  const int g = LayoutGlyphs(m_rcText);
  m_rcText.left += g + 4;

  m_rcSubjectEditor = m_rcEvent;
  m_rcSubjectEditor.left += 8;
  m_rcSubjectEditor.top += 1;
  m_rcSubjectEditor.right -= 1;

  const int h = std::max(1, pGroup->GetRowHeight());
  // Seconds per pixel: a 30-minute cell, 1800 seconds, in a 20-pixel row gives 90.
  const double p = SpanSeconds(spCell) / h;
  const COleDateTime dtCellBegin = pGroup->GetCellDateTime(nBeginRow);
  const COleDateTime dtCellEnd = pGroup->GetCellDateTime(nEndRow) + spCell;
  m_rcTimeBar.left = m_rcEvent.left + 1;
  m_rcTimeBar.right = m_rcEvent.left + 5;
  if (bEqual || p <= 0) {
    m_rcTimeBar.top = m_rcTimeBar.bottom = kNoTimeBar;
  } else {
    // A start at 09:10 in the 09:00 cell is 600 / 90 = 6.67, so the bar begins 6 pixels down. A
    // start before this column's first cell is negative and becomes 0.
    m_rcTimeBar.top =
        m_rcEvent.top + TruncInt(std::max(0.0, SpanSeconds(dtStart - dtCellBegin)) / p);
    // The cut from below is held to the box height, so the bar's bottom cannot rise above the
    // box's top.
    const double d =
        std::min(std::max(0.0, SpanSeconds(dtCellEnd - dtEnd)) / p, double(m_rcEvent.Height()));
    m_rcTimeBar.bottom = m_rcEvent.bottom - TruncInt(d);
  }

  // The group's marks are only set here, so they must be cleared before a new pass over its
  // events.
  if (m_rcEvent.top >= rcTimed.bottom - 10) pGroup->m_bTimedEventsHiddenBelow = TRUE;
  if (m_rcEvent.bottom <= rcTimed.top + 10) pGroup->m_bTimedEventsHiddenAbove = TRUE;
}

void CXTPCalendarDayViewEvent::AdjustLayout2(CDC* pDC, const CRect& rcEventMax, int nPlace) {
  CXTPCalendarViewEvent::AdjustLayout(pDC, rcEventMax, nPlace);
  m_nMultiDayEventFlags = 0;
  m_bTimesMatchCells = TRUE;
  CXTPCalendarDayView* pView = GetDayView();
  CXTPCalendarPainter* pTheme = pView ? pView->GetTheme() : nullptr;
  if (!GetEvent() || !pDC || !pTheme || !pTheme->HasDayViewEventParts()) return;
  const BOOL bBar = IsMultiDayEvent();
  // Only a bar is placed before the theme runs; the position of a box is left to the theme.
  if (bBar) AdjustMultiDayBar(rcEventMax, nPlace);
  pTheme->AdjustDayViewEventLayout(this, pDC, rcEventMax, nPlace, bBar);
}

void CXTPCalendarDayViewEvent::SetEventPlace(int nNewPlace) {
  CXTPCalendarDayView* pView = GetDayView();
  CXTPCalendarPainter* pTheme = pView ? pView->GetTheme() : nullptr;
  if (!pTheme || !pTheme->HasDayViewEventParts()) {
    CXTPCalendarViewEvent::SetEventPlace(nNewPlace);
    return;
  }
  CRect rc = m_rcEvent;
  pTheme->CalcDayViewEventPlaceRect(rc, nNewPlace);
  // Only the top of the theme's rectangle is used: the event's rectangles move by the change in
  // top.
  OffsetEventRects(nNewPlace, m_rcEvent.top, rc.top);
}

void CXTPCalendarDayViewEvent::OnPostAdjustLayout() {
  CXTPCalendarViewEvent::OnPostAdjustLayout();
  const CRect rcArea = !m_pViewGroup_ || !m_pViewGroup_->GetViewDay() ? CRect(0, 0, 0, 0)
                       : IsMultiDayEvent() ? m_pViewGroup_->GetAllDayEventsRect()
                                           : m_pViewGroup_->GetTimedEventsRect();
  if (m_rcToolTip.top < rcArea.top) {
    m_rcToolTip.top = rcArea.top;
    // A box scrolled wholly above the area would leave an inverted rectangle: with the area at 100
    // and a tip from 40 to 80, the tip becomes 100 to 110.
    if (m_rcToolTip.top >= m_rcToolTip.bottom) m_rcToolTip.bottom = m_rcToolTip.top + 10;
  }
}

BOOL CXTPCalendarDayViewEvent::IsVisibleEx(BOOL bCheckTop, BOOL bCheckBottom, BOOL bStrict) const {
  if (!m_pViewGroup_ || !m_pViewGroup_->GetViewDay()) return FALSE;
  if (IsMultiDayEvent()) {
    const CRect rcAllDay = m_pViewGroup_->GetAllDayEventsRect();
    // A bar has to fit the all-day area completely, and the three arguments have no effect on it.
    return m_rcEvent.top >= rcAllDay.top && m_rcEvent.bottom <= rcAllDay.bottom;
  }
  const CRect rcTimed = m_pViewGroup_->GetTimedEventsRect();
  // The slack of 2 covers boxes that start one pixel above their row, so one in the topmost row
  // still passes the strict check.
  const LONG T = rcTimed.top - 2, B = rcTimed.bottom;
  const BOOL bTop = m_rcEvent.top <= B && m_rcEvent.top >= T;
  const BOOL bBottom = m_rcEvent.bottom <= B && m_rcEvent.bottom >= T;
  const BOOL bOverlap =
      !(m_rcEvent.top < T && m_rcEvent.bottom < T) && !(m_rcEvent.top > B && m_rcEvent.bottom > B);
  if (bStrict) return (!bCheckTop || bTop) && (!bCheckBottom || bBottom);
  // The overlap test catches a box taller than the area, with both of its edges outside.
  return bTop || bBottom || bOverlap;
}

void CXTPCalendarDayViewEvent::Draw(CDC* pDC) {
  if (m_nMultiDayEventFlags & xtpCalendarMultiDaySlave) return;
  if (IsMultiDayEvent() && !IsVisible()) return;
  CXTPCalendarDayView* pView = GetDayView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  if (pPainter && pPainter->GetDayViewEventPart()) pPainter->DrawEvent(pDC, this);
}

BOOL CXTPCalendarDayViewEvent::HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) {
  CXTPCalendarDayViewGroup* pGroup = m_pViewGroup_;
  if (!pInfo || !pGroup || !pGroup->GetViewDay()) return FALSE;
  const BOOL bBar = IsMultiDayEvent();
  const BOOL bSelected = IsSelected();
  const CRect rcArea = bBar ? pGroup->GetAllDayEventsRect() : pGroup->GetTimedEventsRect();
  CRect rcHit = m_rcEventMax;
  if (bSelected && !bBar) rcHit.InflateRect(0, 5);
  // The area check keeps parts scrolled out of the rows or the all-day band from being hit.
  if (!rcHit.PtInRect(pt) || !rcArea.PtInRect(pt) || !IsVisible()) return FALSE;

  XTP_CALENDAR_HITTESTINFO hit;
  hit.ptHit = pt;
  pGroup->FillHitTestInfo(&hit);
  hit.pViewEvent = this;
  // Without a time under the point, the hit falls back to the day's date and is marked as having
  // no time part.
  if (!pGroup->HitTestDateTime(&hit)) {
    hit.dt = pGroup->GetViewDay()->GetDayDate();
    hit.bTimePartValid = FALSE;
  }

  struct Zone {
    CRect rc;
    UINT uCode;
  };
  // The first zone holding the point wins, so order matters where zones overlap. A bar fills at
  // most three entries and a box all four.
  Zone zones[4];
  int nZones = 0;
  if (bBar) {
    if (m_nMultiDayEventFlags & xtpCalendarMultiDayFirst) {
      CRect rc = rcHit;
      rc.right = std::min(m_rcEvent.left + 5, m_rcEvent.right);
      zones[nZones++] = {rc, kHitBeginH};
    }
    if (m_nMultiDayEventFlags & xtpCalendarMultiDayLast) {
      CRect rc = rcHit;
      rc.left = std::max(m_rcEvent.right - 5, m_rcEvent.left);
      zones[nZones++] = {rc, kHitEndH};
    }
    zones[nZones++] = {m_rcEvent, kHitBody};
  } else {
    // The strip along the time bar comes first, so a point 2 pixels inside the top left corner
    // drags the box instead of resizing it.
    CRect rcDrag = m_rcEvent;
    rcDrag.right = m_rcTimeBar.right + 1;
    zones[nZones++] = {rcDrag, kHitDragArea};
    CRect rcTop = m_rcEvent;
    rcTop.bottom = std::min(m_rcEvent.top + 5, m_rcEvent.bottom);
    if (bSelected) rcTop.top -= 5;
    zones[nZones++] = {rcTop, kHitBeginV};
    CRect rcBottom = m_rcEvent;
    // In a box 8 pixels high the top zone covers 0 to 4 and the bottom zone 3 to 7; rows 3 and 4
    // go to the top zone, which was added earlier.
    rcBottom.top = std::max(m_rcEvent.bottom - 5, m_rcEvent.top);
    if (bSelected) rcBottom.bottom += 5;
    zones[nZones++] = {rcBottom, kHitEndV};
    CRect rcBody = m_rcEvent;
    rcBody.left = m_rcTimeBar.right + 1;
    zones[nZones++] = {rcBody, kHitBody};
  }
  for (int i = 0; i < nZones; ++i) {
    if (!zones[i].rc.PtInRect(pt)) continue;
    hit.uHitCode = zones[i].uCode;
    *pInfo = hit;
    return TRUE;
  }
  // The caller's structure is written only on a hit, so a miss leaves it as it was.
  return FALSE;
}

DWORD CXTPCalendarDayViewEvent::GetSubjectEditorStyle() const {
  return IsMultiDayEvent() ? 0x104 : 0x144;
}

CFont* CXTPCalendarDayViewEvent::GetSubjectEditorFont() const {
  CXTPCalendarDayView* pView = GetDayView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  CXTPCalendarViewPart* pPart = pPainter ? pPainter->GetDayViewEventPart() : nullptr;
  return pPart ? pPart->GetTextFont() : nullptr;
}

CXTPCalendarViewEvent* CXTPCalendarDayViewEvent::StartEditSubject() {
  // The editor opens over the box: its column must be in sight first.
  CXTPCalendarDayView* pView = GetDayView();
  if (pView && m_pViewGroup_ && m_pViewGroup_->GetViewDay()) pView->EnsureVisibleH(this);
  CXTPCalendarViewEvent* pEditing = CXTPCalendarViewEvent::StartEditSubject();
  // The window is placed only after the base has started the edit. FALSE means that a box out of
  // sight hides its editor without handing the text to the view.
  UpdateSubjectEditor(FALSE);
  return pEditing;
}

void CXTPCalendarDayViewEvent::UpdateSubjectEditor(BOOL bHandOver) {
  CXTPCalendarDayView* pView = GetDayView();
  CWnd* pEditor = GetSubjectEditor();
  if (!pEditor || !pEditor->GetSafeHwnd() || !pView) return;
  pEditor->MoveWindow(m_rcSubjectEditor.left, m_rcSubjectEditor.top, m_rcSubjectEditor.Width(),
                      m_rcSubjectEditor.Height(), FALSE);
  if (IsMultiDayEvent()) return;
  const CRect rcTimed = m_pViewGroup_->GetTimedEventsRect();
  // Only the editor's top edge decides: once it leaves the timed rows, the window is hidden so
  // that it does not cover the header or the all-day band.
  if (rcTimed.top <= m_rcSubjectEditor.top && m_rcSubjectEditor.top < rcTimed.bottom) {
    pEditor->ShowWindow(SW_SHOW);
    pEditor->SetFocus();
    return;
  }
  // The text reaches the view before the focus moves and the editor is hidden. The focus goes to
  // the control so that keys do not go to a hidden window.
  if (bHandOver && pView->IsEditingSubject()) pView->UpdateEditingSubject(GetEditingSubject());
  if (CXTPCalendarControl* pControl = GetCalendarControl()) pControl->SetFocus();
  pEditor->ShowWindow(SW_HIDE);
}
