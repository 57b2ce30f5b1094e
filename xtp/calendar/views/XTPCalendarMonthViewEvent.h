// One event box in a month view cell: a line per single-day event, a piece
// of a bar for an event of several days.
#pragma once

#include "xtp/calendar/views/XTPCalendarViewEvent.h"

class CXTPCalendarMonthView;
class CXTPCalendarMonthViewDay;
class CXTPCalendarMonthViewGroup;

class CXTPCalendarMonthViewEvent : public CXTPCalendarViewEventT<CXTPCalendarMonthViewGroup> {
  DECLARE_DYNAMIC(CXTPCalendarMonthViewEvent)
 public:
  CXTPCalendarMonthViewEvent(CXTPCalendarEvent* pEvent, CXTPCalendarMonthViewGroup* pViewGroup);

  // Sets the overflow flag of a box that shows text.
  void OnPostAdjustLayout() override;
  // Whether the box still fits in its day's events area.
  BOOL IsVisible() const override;
  // The same against the day's events area the caller read once, so that
  // a day's many hidden boxes cost no layout reads each.
  BOOL IsVisibleIn(const CRect& rcEvents) const;
  void AdjustLayout(CDC* pDC, const CRect& rcEventMax, int nPlace) override;
  void AdjustLayout2(CDC* pDC, const CRect& rcEventMax, int nPlace) override;
  // A bar's slaves are drawn by its master.
  void Draw(CDC* pDC) override;
  // The start and end edges resize, the time area and the body move.
  BOOL HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) override;
  CFont* GetSubjectEditorFont() const override;
  BOOL IsShowTimeAsClocks() const;
  // The subject with the location in brackets when there is one.
  CString GetText();
  CSize GetTextSize() const { return m_szText; }

  CXTPCalendarMonthViewDay* GetMonthViewDay() const;
  CXTPCalendarMonthView* GetMonthView() const;
};
