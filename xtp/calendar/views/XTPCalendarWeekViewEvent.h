// One event box in a week view day: a one-line row with the start (and
// optionally the end) time as text or clocks, the glyphs and the subject;
// a piece of a bar for an event of several days.
#pragma once

#include "xtp/calendar/views/XTPCalendarViewEvent.h"

class CXTPCalendarWeekView;
class CXTPCalendarWeekViewDay;
class CXTPCalendarWeekViewGroup;

class CXTPCalendarWeekViewEvent : public CXTPCalendarViewEventT<CXTPCalendarWeekViewGroup> {
  DECLARE_DYNAMIC(CXTPCalendarWeekViewEvent)
 public:
  CXTPCalendarWeekViewEvent(CXTPCalendarEvent* pEvent, CXTPCalendarWeekViewGroup* pViewGroup);

  void OnPostAdjustLayout() override;
  // The event's visible flag, and a row not below the day's events area.
  BOOL IsVisible() const override;
  // The same against the day's events area the caller read once, so that
  // a day's many hidden boxes cost no layout reads each.
  BOOL IsVisibleIn(const CRect& rcEvents) const;
  void AdjustLayout(CDC* pDC, const CRect& rcEventMax, int nPlace) override;
  void AdjustLayout2(CDC* pDC, const CRect& rcEventMax, int nPlace) override;
  void Draw(CDC* pDC) override;
  BOOL HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) override;
  // The glyphs sit 2 pixels higher than the base places them.
  int LayoutGlyphs(CRect rc) override;
  CFont* GetSubjectEditorFont() const override;

  // The options "WeekView_ShowEndDate" and "WeekView_ShowTimeAsClocks";
  // FALSE without a window or options.
  BOOL IsShowEndDate() const;
  BOOL IsShowTimeAsClocks() const;
  // The subject with the location in brackets when there is one.
  CString GetText();
  CSize GetTextSize() const { return m_szText; }

  CXTPCalendarWeekViewDay* GetWeekViewDay() const;
  CXTPCalendarWeekView* GetWeekView() const;

 protected:
  void AdjustSingleDay(CDC* pDC, const CRect& rcEventMax, int nPlace);
  void AdjustMultiDay(const CRect& rcEventMax, int nPlace);
};
