/*
 * Lays out the box of one calendar event and supplies the texts and markup drawn in it. For a
 * multi-day bar the steps build on each other: AdjustMultiDayBar sets the row and the piece flags,
 * AddMultiDaySlave stretches the master over later pieces, and OnPostAdjustLayout then divides the
 * joined bar among times, glyphs and text. The rectangles are the shared state of these steps, and
 * OffsetEventRects later shifts them when the box changes rows. Texts start from the event, are
 * cut to length, and then pass through AskItemText, where the program may replace them. Group,
 * day, view and control are looked up at each use, and most methods fall back to an empty or zero
 * result when one is absent.
 */
#include "xtp/calendar/views/XTPCalendarViewEvent.h"

#include <algorithm>

#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/calendar/model/XTPCalendarEvent.h"
#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarItemTextRequest.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"
#include "xtp/calendar/views/XTPCalendarView.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/common/XTPCalendarUtils.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"

IMPLEMENT_DYNAMIC(CXTPCalendarViewEvent, CXTPCalendarWMHandler)

namespace {

// Applies to the event's own text before the program is asked, so a replacement from the program
// may be longer.
constexpr int kMaxItemText = 255;
constexpr LONG kGlyphWidth = 15;
constexpr LONG kPrivateGlyphWidth = 11;
constexpr LONG kGlyphHeight = 11;

// Has zero width, so a time rectangle reset to it reserves no room for a time.
CRect TopLeftPoint(const CRect& rc) { return CRect(rc.left, rc.top, rc.left, rc.top); }

// The item the query may replace, when the control's mask asks for it.
void AskItemText(CXTPCalendarControl* pControl, DWORD dwItem, CString& strText,
                 CXTPCalendarViewEvent* pViewEvent) {
  // An item may combine several bits, such as start and end time; one of them in the control's
  // mask is enough to ask.
  if (!pControl || !(pControl->GetItemTextRequestFlags() & dwItem)) return;
  XTP_CALENDAR_ITEMTEXT_REQUEST request;
  request.nItem = static_cast<int>(dwItem);
  // The handler edits the caller's string in place. Both the request and the string are locals
  // further up the stack, so these pointers are good only during the notification.
  request.pstrText = &strText;
  request.pViewEvent = pViewEvent;
  pControl->SendNotificationAlways(XTP_NC_CALENDAR_GETITEMTEXT, reinterpret_cast<WPARAM>(&request),
                                   0);
}

}  // namespace

CXTPCalendarViewEvent::CXTPCalendarViewEvent(CXTPCalendarEvent* pEvent,
                                             CXTPCalendarViewGroup* pViewGroup)
    : m_szText(0, 0),
      m_nMultiDayEventFlags(0),
      m_pMarkupUIElement(nullptr),
      m_ptrEvent(pEvent, TRUE),
      m_nEventPlaceNumber(0),
      m_nEventTimelinePlace(0),
      m_nTimerID_ShowToolTip(0),
      m_pSubjectEditor(nullptr),
      m_bMultyDayTextAlign(FALSE),
      m_bTextOutOfBorders(TRUE),
      m_bShowingToolTip(FALSE),
      m_pViewGroup(pViewGroup) {
  CRect* arRects[] = {&m_rcEvent,        &m_rcEventMax,        &m_rcText,
                      &m_rcStartTime,    &m_rcEndTime,         &m_rcFirstClock,
                      &m_rcLastClock,    &m_rcReminderGlyph,   &m_rcRecurrenceGlyph,
                      &m_rcMeetingGlyph, &m_rcPrivateGlyph,    &m_rcSubjectEditor,
                      &m_rcToolTip,      &m_rcSelection};
  // AddMultiDaySlave takes an empty m_rcSelection to mean that no selection was laid out, so it
  // has to start empty.
  for (CRect* pRect : arRects) pRect->SetRectEmpty();
}

CXTPCalendarViewEvent::~CXTPCalendarViewEvent() {
  if (m_pSubjectEditor) {
    // The window goes before its C++ object; the handle test skips this when the window is already
    // gone.
    if (m_pSubjectEditor->GetSafeHwnd()) m_pSubjectEditor->DestroyWindow();
    delete m_pSubjectEditor;
    m_pSubjectEditor = nullptr;
  }
  XTPMarkupRelease(m_pMarkupUIElement);
}

CXTPCalendarView* CXTPCalendarViewEvent::GetView() const {
  CXTPCalendarViewGroup* pGroup = GetViewGroup_();
  CXTPCalendarViewDay* pDay = pGroup ? pGroup->GetViewDay() : nullptr;
  return pDay ? pDay->GetView() : nullptr;
}

CXTPCalendarControl* CXTPCalendarViewEvent::GetCalendarControl() const {
  CXTPCalendarViewGroup* pGroup = GetViewGroup_();
  return pGroup ? pGroup->GetCalendarControl() : nullptr;
}

// The bottom edge alone decides the fit, and a row ending exactly on the area's bottom still
// counts. A box without an event is judged by its row only.
BOOL CXTPCalendarViewEvent::IsVisibleIn(const CRect& rcEvents) const {
  if (m_rcEvent.bottom > rcEvents.bottom) return FALSE;
  CXTPCalendarEvent* pEvent = GetEvent();
  return !pEvent || pEvent->IsVisible();
}

BOOL CXTPCalendarViewEvent::IsMultiDay() const {
  CXTPCalendarEvent* pEvent = GetEvent();
  if (!pEvent) return FALSE;
  return pEvent->IsAllDayEvent() || pEvent->GetEventPeriodDays() > 1;
}

CString CXTPCalendarViewEvent::FormatEventTime(COleDateTime dt) const {
  CXTPCalendarView* pView = GetView();
  return pView ? pView->FormatEventTime(dt) : CString();
}

// Only adds a bit, leaving the first, middle and last flags in place. AdjustMultiDayBar clears all
// flags, so it has to run before this, not after.
void CXTPCalendarViewEvent::SetMultiDayMasterSlave(BOOL bMaster, CXTPCalendarViewEvent* pMaster) {
  m_nMultiDayEventFlags |= bMaster ? xtpCalendarMultiDayMaster : xtpCalendarMultiDaySlave;
  m_ptrMasterEvent = pMaster;
}

// Gives the main rectangles the whole area and collapses both clock rectangles into its top left
// corner. The time and glyph rectangles are not touched here and keep their values from before.
void CXTPCalendarViewEvent::AdjustLayout(CDC* /*pDC*/, const CRect& rcEventMax, int nPlace) {
  m_rcEvent = rcEventMax;
  m_rcEventMax = rcEventMax;
  m_rcSubjectEditor = rcEventMax;
  m_rcToolTip = rcEventMax;
  m_rcText = rcEventMax;
  m_rcFirstClock = TopLeftPoint(m_rcEvent);
  m_rcLastClock = m_rcFirstClock;
  m_nEventPlaceNumber = nPlace;
}

// Takes only the vertical position from rcEventMax; left and right come from m_rcEventMax, which
// must already hold them, for instance from AdjustLayout.
void CXTPCalendarViewEvent::AdjustMultiDayBar(CRect rcEventMax, int nPlace) {
  CXTPCalendarViewGroup* pGroup = GetViewGroup_();
  CXTPCalendarViewDay* pDay = pGroup ? pGroup->GetViewDay() : nullptr;
  CXTPCalendarView* pView = pDay ? pDay->GetView() : nullptr;
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  CXTPCalendarEvent* pEvent = GetEvent();
  if (!pPainter || !pEvent) return;

  const int h = pView->GetRowHeight();
  m_nMultiDayEventFlags = 0;
  // With a top of 100, a row height of 20 and place 2, the bar runs from 141 to 159. Place 3
  // starts at 161, which leaves two units between rows.
  m_rcEventMax.top = rcEventMax.top + 1 + h * nPlace;
  m_rcEventMax.bottom = m_rcEventMax.top + h - 2;
  m_rcEvent = m_rcEventMax;
  m_rcEvent.left += 4;
  m_rcEvent.right -= 4;
  // A one-day event needs just its row; its text and time rectangles are not set here.
  if (!IsMultiDay()) {
    m_nMultiDayEventFlags = xtpCalendarMultiDayNoMultiDay;
    return;
  }
  // pDay and pView need no test of their own, since a painter can only have been reached through
  // both.
  const COleDateTime dtDay = pDay->GetDayDate();
  const COleDateTime dtStartDay = CXTPCalendarUtils::ResetTime(pEvent->GetStartTime());
  const COleDateTime dtLastDay = CXTPCalendarUtils::GetEventLastDay(pEvent);
  m_rcText = m_rcEvent;
  m_rcStartTime = TopLeftPoint(m_rcEvent);
  const CSize szTime = pPainter->GetTimeTextSize();
  if (CXTPCalendarUtils::IsEqual(dtDay, dtStartDay)) {
    m_nMultiDayEventFlags |= xtpCalendarMultiDayFirst;
    // A start at midnight or an all-day event shows no start time, so its rectangle keeps zero
    // width and the text is not moved.
    if (!pEvent->IsAllDayEvent() && !CXTPCalendarUtils::IsEqual(pEvent->GetStartTime(), dtDay)) {
      m_rcStartTime.right = m_rcStartTime.left + szTime.cx;
      m_rcStartTime.bottom = m_rcStartTime.top + szTime.cy;
      m_rcText.left = m_rcStartTime.right + 4;
    }
  }
  if (CXTPCalendarUtils::IsEqual(dtDay, dtLastDay)) m_nMultiDayEventFlags |= xtpCalendarMultiDayLast;
  // An end at midnight belongs to the day before: an event ending on the 5th at 0:00 gives the 4th
  // the last flag. The middle flag is tried only when this fails, so such a day cannot be both.
  if (CXTPCalendarUtils::IsEqual(dtDay, pEvent->GetEndTime() - COleDateTimeSpan(1.0)))
    m_nMultiDayEventFlags |= xtpCalendarMultiDayLast;
  else if (dtDay > dtStartDay && dtDay < dtLastDay)
    m_nMultiDayEventFlags |= xtpCalendarMultiDayMiddle;
  // The clock rectangles shrink to zero-width lines on the left and right edges of the full row.
  m_rcFirstClock = m_rcEventMax;
  m_rcFirstClock.right = m_rcFirstClock.left;
  m_rcLastClock = m_rcEventMax;
  m_rcLastClock.left = m_rcLastClock.right;
}

// Call it for the pieces in day order, because each visible one overwrites the right edges set by
// the one before. It also has to precede OnPostAdjustLayout, which reserves text room from the
// width of m_rcEndTime.
void CXTPCalendarViewEvent::AddMultiDaySlave(CXTPCalendarViewEvent* pSlave, int nMasterPlace) {
  CXTPCalendarViewGroup* pSlaveGroup = pSlave ? pSlave->GetViewGroup_() : nullptr;
  CXTPCalendarEvent* pEvent = GetEvent();
  if (!pSlaveGroup || !pEvent) return;
  pSlaveGroup->ExchangeEventPlace(pSlave, nMasterPlace);
  pSlave->SetMultiDayMasterSlave(FALSE, this);
  // A hidden piece is still moved to the master's row and linked to it, but the bar is not drawn
  // out to it.
  if (!pSlave->IsVisible()) return;
  m_rcEvent.right = pSlave->m_rcEvent.right;
  m_rcText.right = pSlave->m_rcEvent.right;
  m_rcEventMax.right = pSlave->m_rcEventMax.right;
  // A theme's bar draws its cut ends and arrows out to the selection's
  // edges, so the joined bar's selection ends where the last piece's does.
  if (!pSlave->m_rcSelection.IsRectEmpty()) m_rcSelection.right = pSlave->m_rcSelection.right;
  // Zero width until the last piece arrives, so a bar whose end is not shown reserves no room for
  // an end time.
  m_rcEndTime = CRect(m_rcText.right, m_rcText.top, m_rcText.right, m_rcText.top);
  if (!(pSlave->GetMultiDayFlags() & xtpCalendarMultiDayLast)) return;
  m_nMultiDayEventFlags |= xtpCalendarMultiDayLast;
  const COleDateTime dtEnd = pEvent->GetEndTime();
  // An end at midnight or an all-day event has no end time to show.
  if (CXTPCalendarUtils::IsEqual(dtEnd, CXTPCalendarUtils::ResetTime(dtEnd)) ||
      pEvent->IsAllDayEvent())
    return;
  CXTPCalendarView* pView = GetView();
  CXTPCalendarPainter* pPainter = pView ? pView->GetPaintManager() : nullptr;
  const CSize szTime = pPainter ? pPainter->GetTimeTextSize() : CSize(0, 0);
  m_rcEndTime.left = m_rcEndTime.right - szTime.cx - 1;
  m_rcEndTime.bottom = m_rcEndTime.top + szTime.cy;
  m_rcText.right -= szTime.cx;
}

// Stacks glyphs downwards while there is height and sideways otherwise. In an area of height 40 at
// 0,0, T is 2 and B is 42. A reminder takes the top left, a private glyph goes below it at 13, and
// for a recurrence glyph only 42 - 24 - 11 = 7 remains, so it goes beside the reminder at x 15.
// The width returned is then 30.
int CXTPCalendarViewEvent::LayoutGlyphs(CRect rc) {
  CXTPCalendarEvent* pEvent = GetEvent();
  const LONG L = rc.left, R = rc.right, T = rc.top + 2, B = rc.bottom + 2;
  const CRect rcStart(L, T, L, T + kGlyphHeight);
  // Glyphs that do not apply keep this zero-width rectangle, which also clears their place from an
  // earlier pass.
  m_rcReminderGlyph = m_rcRecurrenceGlyph = m_rcMeetingGlyph = m_rcPrivateGlyph = rcStart;
  if (!pEvent) return 0;
  LONG x = L, y = T, w = 0;
  if (pEvent->IsReminder()) {
    m_rcReminderGlyph.right = std::min(L + kGlyphWidth, R);
    x += kGlyphWidth;
    y += kGlyphHeight;
  }
  // Below the earlier glyphs when a row is left under them, else beside.
  auto place = [&](CRect& rcGlyph, LONG nWidth, LONG nStepRight, bool bStepDown) {
    // Asks for more than one further glyph height below this glyph, not just room for the glyph
    // itself.
    if (B - y - kGlyphHeight > kGlyphHeight) {
      rcGlyph.left = std::min(L, R);
      rcGlyph.top = std::min(y, B);
      if (bStepDown) y += kGlyphHeight;
    } else {
      rcGlyph.left = std::min(x, R);
      rcGlyph.top = std::min(T, B);
      x += nStepRight;
    }
    rcGlyph.right = std::min(rcGlyph.left + nWidth, R);
    rcGlyph.bottom = std::min(rcGlyph.top + kGlyphHeight, B);
  };
  if (pEvent->IsPrivate()) {
    place(m_rcPrivateGlyph, kPrivateGlyphWidth, kPrivateGlyphWidth, true);
    // Glyphs stacked downwards do not advance x, so w makes sure that their column is still
    // counted.
    w = kGlyphWidth;
  }
  const int nRecurrence = pEvent->GetRecurrenceState();
  // In effect state 2 and every odd state get the glyph, while 0 and 4 do not.
  if (nRecurrence == 1 || nRecurrence == 2 || nRecurrence == 3 || (nRecurrence & 1)) {
    place(m_rcRecurrenceGlyph, kGlyphWidth, kGlyphWidth, true);
    w = kGlyphWidth;
  }
  if (pEvent->IsMeeting()) {
    place(m_rcMeetingGlyph, kGlyphWidth, kGlyphWidth, false);
    return static_cast<int>(std::max(kGlyphWidth, x - L));
  }
  return static_cast<int>(std::max(w, x - L));
}

void CXTPCalendarViewEvent::OnPostAdjustLayout() {
  if (IsMultiDay()) {
    m_rcSubjectEditor = m_rcEvent;
    m_rcSubjectEditor.left += 1;
    m_rcText = m_rcEvent;
    // Limiting the cut to the width less one keeps at least one unit of text in a narrow bar. The
    // margin of 4 is taken even when no time is shown.
    m_rcText.left += std::min(m_rcText.Width() - 1, m_rcStartTime.Width() + 4);
    m_rcText.right -= std::min(m_rcText.Width() - 1, m_rcEndTime.Width() + 4);
    // Run here for the width alone; the rectangles it sets are replaced by the second call below.
    const int g = LayoutGlyphs(m_rcEvent);
    const int nHalf = m_szText.cx / 2;
    const int c = (m_rcText.left + m_rcText.right) / 2;
    // Puts the glyphs 3 units before the centred text. With text room from 100 to 300, a text
    // width of 80 and glyphs of 15, c is 200 and x is 142, so the glyphs end at 157 and the text
    // starts at 160.
    const int x = std::max(c - nHalf - g - 3, static_cast<int>(m_rcText.left));
    const CRect rc(x, m_rcText.top, m_rcText.right, m_rcText.bottom);
    // In the same bar a text width of 200 fails the test, as 200 is not above 100 + 100 + 15. The
    // glyphs then start at 100 and the left-aligned text at 115.
    if (c > m_rcText.left + nHalf + g) {
      m_bMultyDayTextAlign = FALSE;
      LayoutGlyphs(rc);
    } else {
      m_bMultyDayTextAlign = TRUE;
      const int nWidth = LayoutGlyphs(rc);
      m_rcText.left = std::min(m_rcText.left + nWidth, m_rcText.right);
    }
  }
  m_rcToolTip = m_rcEvent;
  AdjustSubjectEditor();
}

void CXTPCalendarViewEvent::SetEventPlace(int nPlace) {
  CXTPCalendarView* pView = GetView();
  const int h = pView ? pView->GetRowHeight() : 1;
  // Moves by the difference in rows: from place 1 to 3 with a row height of 20 the box goes down
  // by 40. Without a view each row counts as 1.
  OffsetEventRects(nPlace, m_rcEvent.top, m_rcEvent.top + (nPlace - m_nEventPlaceNumber) * h);
}

void CXTPCalendarViewEvent::OffsetEventRects(int nPlace, int nOldTop, int nNewTop) {
  const int dy = nNewTop - nOldTop;
  CRect* arRects[] = {&m_rcStartTime,    &m_rcEndTime,       &m_rcFirstClock,
                      &m_rcLastClock,    &m_rcReminderGlyph, &m_rcRecurrenceGlyph,
                      &m_rcMeetingGlyph, &m_rcPrivateGlyph,  &m_rcEvent,
                      &m_rcEventMax,     &m_rcSubjectEditor, &m_rcToolTip,
                      &m_rcText};
  for (CRect* pRect : arRects) pRect->OffsetRect(0, dy);
  m_nEventPlaceNumber = nPlace;
}

// Returns 0 without a group, which as in Win32 means that no timer was started.
UINT CXTPCalendarViewEvent::SetTimer(UINT uTimeOut_ms) {
  CXTPCalendarViewGroup* pGroup = GetViewGroup_();
  return pGroup ? pGroup->SetTimer(uTimeOut_ms) : 0;
}

void CXTPCalendarViewEvent::KillTimer(UINT uTimerID) {
  if (CXTPCalendarViewGroup* pGroup = GetViewGroup_()) pGroup->KillTimer(uTimerID);
}

// --- Texts ---

CString CXTPCalendarViewEvent::GetItemTextSubject() {
  return GetItemText(xtpCalendarItemText_EventSubject);
}
CString CXTPCalendarViewEvent::GetItemTextLocation() {
  return GetItemText(xtpCalendarItemText_EventLocation);
}
CString CXTPCalendarViewEvent::GetItemTextBody() { return GetItemText(xtpCalendarItemText_EventBody); }
CString CXTPCalendarViewEvent::GetItemTextStartTime() {
  return GetItemText(xtpCalendarItemText_EventStartTimeText);
}
CString CXTPCalendarViewEvent::GetItemTextEndTime() {
  return GetItemText(xtpCalendarItemText_EventEndTimeText);
}

// The first matching branch wins, and a given default goes before them all. Only the two time bits
// are meant to be combined. An item with no branch and no default returns empty without the
// program being asked.
CString CXTPCalendarViewEvent::GetItemText(DWORD dwItem, LPCTSTR pszDefault) {
  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPCalendarEvent* pEvent = GetEvent();
  if (!pControl || !pEvent) return CString();
  CString strText;
  if (pszDefault) {
    strText = pszDefault;
  } else if (dwItem & xtpCalendarItemText_EventSubject) {
    strText = pEvent->GetSubject();
  } else if (dwItem & xtpCalendarItemText_EventLocation) {
    strText = pEvent->GetLocation();
  } else if (dwItem & xtpCalendarItemText_EventBody) {
    strText = pEvent->GetBody();
  } else if (dwItem & (xtpCalendarItemText_EventStartTimeText | xtpCalendarItemText_EventEndTimeText)) {
    if (dwItem & xtpCalendarItemText_EventStartTimeText)
      strText = FormatEventTime(pEvent->GetStartTime());
    if (dwItem & xtpCalendarItemText_EventEndTimeText) {
      // The dash needs a start text before it, so an end time alone stands without one.
      if (!strText.IsEmpty()) strText += L"-";
      strText += FormatEventTime(pEvent->GetEndTime());
    }
  } else if (dwItem & xtpCalendarItemText_EventMarkupTemplate) {
    COleVariant varTemplate;
    CXTPCalendarCustomProperties* pProps = pEvent->GetCustomProperties();
    // A template property of another variant type is ignored, and the program is then asked with
    // an empty text.
    if (pProps && pProps->GetProperty(L"xtpMarkupTemplate", varTemplate) &&
        varTemplate.vt == VT_BSTR)
      strText = varTemplate.bstrVal;
  } else {
    return CString();
  }
  if (!(dwItem & xtpCalendarItemText_EventMarkupTemplate) && strText.GetLength() > kMaxItemText)
    strText = strText.Left(kMaxItemText);
  AskItemText(pControl, dwItem, strText, this);
  return strText;
}

// Builds text such as "9:00-10:00 Lunch" with the location in brackets on a second line; a
// multi-day event shows no time. Subject and location come straight from the event, uncut, and the
// program is asked about the finished text as a whole.
CString CXTPCalendarViewEvent::GetTooltipText() {
  CXTPCalendarEvent* pEvent = GetEvent();
  if (!pEvent) return CString();
  CString strTime;
  if (!IsMultiDay()) {
    const COleDateTime dtStart = pEvent->GetStartTime(), dtEnd = pEvent->GetEndTime();
    // Null dates are not compared; they take the form with both times.
    const BOOL bOneTime = dtStart.GetStatus() != COleDateTime::null &&
                          dtEnd.GetStatus() != COleDateTime::null &&
                          CXTPCalendarUtils::IsEqual(dtStart, dtEnd);
    strTime = GetItemText(bOneTime ? xtpCalendarItemText_EventStartTimeText
                                   : xtpCalendarItemText_EventStartTimeText |
                                         xtpCalendarItemText_EventEndTimeText);
  }
  CXTPCalendarControl* pControl = GetCalendarControl();
  if (!pControl) return CString();
  CString strText = strTime.IsEmpty() ? pEvent->GetSubject() : strTime + L" " + pEvent->GetSubject();
  const CString strLocation = pEvent->GetLocation();
  if (!strLocation.IsEmpty()) strText += L"\n(" + strLocation + L")";
  AskItemText(pControl, xtpCalendarItemText_EventToolTipText, strText, this);
  return strText;
}

CString CXTPCalendarViewEvent::GetMarkupText() {
  CString strText = GetItemText(xtpCalendarItemText_EventMarkupTemplate);
  // A template of nothing but white space becomes empty, which GetMarkupElement takes as no
  // markup.
  strText.Trim(L" \t\n\r");
  struct Path {
    LPCWSTR pszPath;
    CString (CXTPCalendarViewEvent::*pfnText)();
  };
  static const Path s_arPaths[] = {
      {L"/Calendar/Events/Event/Subject", &CXTPCalendarViewEvent::GetItemTextSubject},
      {L"/Calendar/Events/Event/Location", &CXTPCalendarViewEvent::GetItemTextLocation},
      {L"/Calendar/Events/Event/Body", &CXTPCalendarViewEvent::GetItemTextBody},
      {L"/Calendar/Events/Event/StartTime", &CXTPCalendarViewEvent::GetItemTextStartTime},
      {L"/Calendar/Events/Event/EndTime", &CXTPCalendarViewEvent::GetItemTextEndTime},
  };
  for (const Path& path : s_arPaths)
    if (strText.Find(path.pszPath) >= 0) strText.Replace(path.pszPath, (this->*path.pfnText)());
  return strText;
}

CXTPMarkupUIElement* CXTPCalendarViewEvent::GetMarkupElement() {
  CXTPCalendarControl* pControl = GetCalendarControl();
  CXTPMarkupContext* pContext = pControl ? pControl->GetMarkupContext() : nullptr;
  if (!pContext) return nullptr;
  const CString strText = GetMarkupText();
  if (strText.IsEmpty()) return nullptr;
  // While no element is held, the text is parsed again on each call, even if it has not changed.
  if (!m_pMarkupUIElement || strText != m_strMarkupText) {
    // Ends the box's hold on the element returned earlier, so callers should fetch it anew instead
    // of keeping the pointer.
    XTPMarkupRelease(m_pMarkupUIElement);
    m_pMarkupUIElement = XTPMarkupParse(pContext, strText);
    m_strMarkupText = strText;
  }
  return m_pMarkupUIElement;
}

// --- The collection ---

namespace {

// Equal ids are not enough: a box showing the same event with another start or end does not match.
// A box without an event never matches.
BOOL SameShownEvent(CXTPCalendarViewEvent* pViewEvent, CXTPCalendarEvent* pEvent) {
  CXTPCalendarEvent* pShown = pViewEvent ? pViewEvent->GetEvent() : nullptr;
  return pShown && pShown->IsEqualIDs(pEvent) && pShown->IsEqualStartEnd(pEvent);
}

}  // namespace

int CXTPCalendarViewEvents::Find(CXTPCalendarEvent* pEvent) const {
  if (!pEvent) return -1;
  for (int i = 0; i < GetCount(); ++i)
    if (SameShownEvent(GetAt(i), pEvent)) return i;
  return -1;
}

void CXTPCalendarViewEvents::Remove(CXTPCalendarEvent* pEvent) {
  if (!pEvent) return;
  // Counting down keeps the indices still to be visited valid after a removal, so neighbouring
  // matches are not skipped.
  for (int i = GetCount() - 1; i >= 0; --i)
    if (SameShownEvent(GetAt(i), pEvent)) RemoveAt(i);
}
