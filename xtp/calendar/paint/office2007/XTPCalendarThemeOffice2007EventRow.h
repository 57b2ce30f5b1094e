// What the Office 2007 event parts of the month and the week view share:
// the layout of one event row of a day cell, the children of their
// "Event" parts (icon switches, height formula) and their standard
// values, the background of a line, a markup subject, the subject and
// location of a bar centred with its icons, the grippers of a bar, the
// subject of a line cut before its icons, and a line's times. The day
// view's bars and boxes draw their markup subjects and grippers here too.
#pragma once

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Event.h"

class CXTPCalendarViewEvent;

class CXTPCalendarThemeOffice2007EventRow {
 public:
  using CTOEvent = CXTPCalendarThemeOffice2007::CTOEvent;
  using CThemeFontColorSetValue = CXTPCalendarTheme::CThemeFontColorSetValue;

  // Row nPlace of the events area, one view row high (the row height of
  // the view event's view, 0 without one): the whole row and the box
  // inside it, the text, tooltip and subject editor rectangles; the time
  // rectangles are emptied. Nothing without the event.
  static void AdjustLayout(CXTPCalendarViewEvent* pViewEvent, const CRect& rcEventsArea,
                           int nPlace);

  // The standard values of a view's "Event" part: the height formula
  // (14, 10, 1) and no icon switched on.
  static void SetViewEventStandards(CTOEvent* pPart);

  // The box in the event's colours; the border of an unselected box whose
  // colours come from a category or a label is its background's light
  // colour.
  static void DrawBackground(CTOEvent* pPart, CDC* pDC, const CRect& rc,
                             CXTPCalendarViewEvent* pViewEvent);
  // The markup subject in rcText in the subject set's font and colour,
  // with the icons at the right of rcIcons; FALSE, nothing drawn, without
  // a markup context or element.
  static BOOL DrawMarkup(CTOEvent* pPart, CDC* pDC, CXTPCalendarViewEvent* pViewEvent, CRect rcText,
                         CRect rcIcons, BOOL bSelected);
  // The markup subject alone in rcText, in the subject set's font and
  // colour; FALSE, nothing drawn, without a markup context or element.
  static BOOL RenderMarkup(CTOEvent* pPart, CDC* pDC, CXTPCalendarViewEvent* pViewEvent,
                           CRect rcText, BOOL bSelected);
  // What a bar of the month and week views draws after its shape: the
  // times of its real ends (as clocks when bClocks), the text
  // and subject editor rectangles, then the markup subject or the centred
  // texts with the icons.
  static void DrawBarTexts(CTOEvent* pPart, CDC* pDC, CXTPCalendarViewEvent* pViewEvent,
                           DWORD dwMultiDayFlags, const CRect& rc, CRect rcText, BOOL bClocks,
                           BOOL bSelected);
  // Subject (with ";" before a location) and location centred with the
  // icons when they fit together, else left-aligned before the icons.
  static void DrawCenteredTexts(CTOEvent* pPart, CDC* pDC, CXTPCalendarViewEvent* pViewEvent,
                                CRect rcText, CRect rcIcons, BOOL bSelected);
  // One line, left-aligned, cut before the icons; uEllipsis is added to
  // both texts' formats. The subject editor goes to rc.
  static void DrawSubject(CTOEvent* pPart, CDC* pDC, const CRect& rc,
                          CXTPCalendarViewEvent* pViewEvent, UINT uEllipsis);

  // A line's start and end times at the left of rc in the start/end set
  // of the view event's state, as texts or clocks: the start when bStart,
  // the end when bEnd, each only within half of rc when bFitInHalf. The
  // view event's time rectangles and its text's left edge follow; the
  // width taken and the text height, (0, 0) and nothing drawn when
  // neither is shown.
  static CSize DrawLineTimes(CTOEvent* pPart, CDC* pDC, const CRect& rc,
                             CXTPCalendarViewEvent* pViewEvent, BOOL bStart, BOOL bEnd,
                             BOOL bClocks, BOOL bFitInHalf);

  // A 5 x 5 gripper of a selected bar's real end: the part's gripper
  // background framed in its gripper border colour.
  static void DrawGripper(CTOEvent* pPart, CDC* pDC, const CRect& rcGripper);

  // The subject, with ";" appended when the location is not empty.
  static CString SubjectText(CXTPCalendarViewEvent* pViewEvent, CString* pstrLocation);
  static CThemeFontColorSetValue* SubjectSet(CTOEvent* pPart, BOOL bSelected);
  static CThemeFontColorSetValue* LocationSet(CTOEvent* pPart, BOOL bSelected);
};
