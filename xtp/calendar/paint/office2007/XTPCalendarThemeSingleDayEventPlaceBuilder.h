// Where the timed events of one day-view group column stand side by side:
// each event gets the lowest column that no overlapping event placed
// before it holds, and as many columns as the events it overlaps need.
// The builder writes both numbers into the view events; the single-day
// event part lays the boxes out from them.
#pragma once

#include <windows.h>

#include <vector>

#include "mfc/Core.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeEvent.h"

class CXTPCalendarDayViewEvent;
class CXTPCalendarDayViewGroup;

class CXTPCalendarTheme_DayViewSingleDayEventPlaceBuilder {
 public:
  // A view event's place number before the builder gives it one.
  static constexpr UINT kNoPlace = 0xFFFF;

  // The view events one event overlaps, itself included; used as a set.
  class CViewEventsMap : public CXTPCalendarDayViewEventsMap {
   public:
    CViewEventsMap();

    // The lowest place number no member holds.
    int GetMinFreePlace() const;
    // The highest place number of a placed member; 0 when none is placed.
    int GetMaxPlace() const;
    // The highest place count of all members, at least 1.
    int GetMaxPlaceCount() const;
  };

  CXTPCalendarTheme_DayViewSingleDayEventPlaceBuilder();
  virtual ~CXTPCalendarTheme_DayViewSingleDayEventPlaceBuilder();
  CXTPCalendarTheme_DayViewSingleDayEventPlaceBuilder(
      const CXTPCalendarTheme_DayViewSingleDayEventPlaceBuilder&) = delete;
  CXTPCalendarTheme_DayViewSingleDayEventPlaceBuilder& operator=(
      const CXTPCalendarTheme_DayViewSingleDayEventPlaceBuilder&) = delete;

  // Places and place counts of every single-day event of the group.
  virtual void BuildPlaces(CXTPCalendarDayViewGroup* pGroup);
  virtual void Clear();
  // Every single-day event of the group overlapping pViewEvent joins its
  // set; events that only touch do not overlap.
  virtual void CollectOverlaps(CXTPCalendarDayViewEvent* pViewEvent,
                               CXTPCalendarDayViewGroup* pGroup);
  virtual void ResolvePlaces(CXTPCalendarDayViewGroup* pGroup);
  // The set of pViewEvent, made empty on first use.
  virtual CViewEventsMap* GetOverlapSet(CXTPCalendarDayViewEvent* pViewEvent);
  virtual void AddOverlap(CXTPCalendarDayViewEvent* pViewEvent, CXTPCalendarDayViewEvent* pOther);

 protected:
  // The same places and counts as the overlap sets give, in one sweep over
  // the group in start order, without a set per event: the sets hold every
  // pair of overlapping events, which grows with the square of the events
  // a crowded day holds. FALSE, with nothing written, when the group is not
  // in start order or a span is too short for the sweep's tests.
  virtual BOOL BuildPlacesBySweep(CXTPCalendarDayViewGroup* pGroup);

  // The event's span as the overlap test sees it: from the day's start at
  // the earliest, at least one row long, starting at the day end at the
  // latest.
  void GetNormalizedInterval(CXTPCalendarDayViewEvent* pViewEvent, COleDateTime* pdtStart,
                             COleDateTime* pdtEnd) const;

  // While BuildPlaces runs: the group's placed events by the start of
  // their spans, so that CollectOverlaps reads only those that can
  // overlap instead of the whole group for every event.
  struct CPlacedSpan {
    COleDateTime dtStart, dtEnd;
    CXTPCalendarDayViewEvent* pViewEvent;
  };
  std::vector<CPlacedSpan> m_arPlacedByStart;
  double m_dLongestSpan = 0;
  CXTPCalendarDayViewGroup* m_pIndexedGroup = nullptr;
  // Fills the index; leaves it empty for spans it cannot order.
  void IndexPlacedEvents(CXTPCalendarDayViewGroup* pGroup);

  CXTPCalendarDayViewEventObjectMap m_mapOverlaps;
  COleDateTimeSpan m_spCellDuration;
  COleDateTime m_dtDayEnd;
  // The day of the group being built.
  COleDateTime m_dtDay;
};
