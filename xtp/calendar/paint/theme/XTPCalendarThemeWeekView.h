// The theme's week view part and its day part: the view's seven days in
// columns of cells, the sixth and seventh day of the week sharing one
// cell, each day's header strip and events area, the common event row
// height, and the drawing of the days one at a time with their dynamic
// colours. Headers, events and looks come from the sub-parts a derived
// theme gives through the getters; a missing sub-part leaves its step out.
#pragma once

#include "xtp/calendar/paint/theme/XTPCalendarThemeDay.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeWeekViewEvent.h"

class CXTPCalendarWeekView;
class CXTPCalendarWeekViewDay;

class CXTPCalendarTheme::CTOWeekViewDay : public virtual CXTPCalendarTheme::CTODay {
 public:
  CTOWeekViewDay() = default;
  ~CTOWeekViewDay() override = default;

  // pObject: the week view day; rc its cell.
  virtual void AdjustLayout(CCmdTarget* pObject, CDC* pDC, const CRect& rc);
  virtual CTOWeekViewDayHeader* GetHeaderPart() { return nullptr; }
  virtual CTOWeekViewEvent_MultiDay* GetMultiDayEventPart() { return nullptr; }
  virtual CTOWeekViewEvent_SingleDay* GetSingleDayEventPart() { return nullptr; }
  // Whether the day's centre lies right of the view's.
  virtual BOOL IsInRightColumn(CXTPCalendarWeekViewDay* pViewDay);
  // The colours of one day, set before it is drawn; nothing in the base.
  virtual void SetDynColors(CXTPCalendarWeekViewDay* /*pViewDay*/) {}
};

class CXTPCalendarTheme::CTOWeekView : public virtual CXTPCalendarThemePart {
 public:
  // The before-draw object kind of a week view day.
  static constexpr DWORD kBeforeDrawDay = 0x100000;

  CTOWeekView() = default;
  ~CTOWeekView() override = default;

  // The window's week view in rc; bCallPostAdjustLayout is not used.
  virtual void AdjustLayout(CDC* pDC, const CRect& rc, BOOL bCallPostAdjustLayout);
  // Each day with its own dynamic colours and the program's changes,
  // undone before the next.
  virtual void Draw(CDC* pDC);
  virtual CTOWeekViewEvent* GetEventPart() { return nullptr; }
  virtual CTOWeekViewDay* GetDayPart() { return nullptr; }

  // What the window calls with its week view: the days; a derived view
  // part draws more around them.
  void Draw(CCmdTarget* /*pObject*/, CDC* pDC) override { Draw(pDC); }

  // The calendar window's week view; null without the window or the view.
  CXTPCalendarWeekView* GetWeekView() const;
};
