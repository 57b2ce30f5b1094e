// The Office 2007 theme's child "CellDynBackground": which long event
// (all-day, or 24 hours and more) decides the tint of a time cell or of an
// all-day area, and the four colours of that tint.
#pragma once

#include <vector>

#include "mfc/Core.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"

class CXTPCalendarEvent;
class CXTPCalendarEventCategory;
class CXTPCalendarViewEvent;
class CXTPCalendarViewGroup;

class CXTPCalendarThemeOffice2007::CTOCellDynBackground : public virtual CXTPCalendarThemePart {
 public:
  // The four colours: the base colour, the work and the non-work tint,
  // the border colour.
  // The busy statuses of events.
  enum { kStatusFree = 0, kStatusTentative = 1, kStatusBusy = 2, kStatusOutOfOffice = 3 };
  enum { kColorBase = 0, kColorWork = 1, kColorNonWork = 2, kColorBorder = 3, kColorCount = 4 };

  CTOCellDynBackground() = default;
  ~CTOCellDynBackground() override = default;

  // The busy status that decides (0 free, 1 tentative, 2 busy, 3 out of
  // office), -1 when none does; pColors gets the four colours, all 0
  // unless a category or the out-of-office table gives them. nRow < 0:
  // the all-day area, where every long event of the group counts.
  virtual int GetDynColors(CXTPCalendarViewGroup* pViewGroup, const COleDateTime& dtCell, int nRow,
                           COLORREF* pColors);
  virtual CXTPCalendarViewEvent* FindDominantEvent(CXTPCalendarViewGroup* pViewGroup,
                                                   const COleDateTime& dtCell, int nRow);
  // Positive when p1 ranks higher: busy status, then length, then the
  // later start, then the higher id.
  virtual int CompareEvents(CXTPCalendarEvent* p1, CXTPCalendarEvent* p2);
  // Free 1, tentative 2, out of office 3, busy 4; -1 for none.
  virtual int GetBusyStatusRank(CXTPCalendarEvent* pEvent);
  // The event's first category in its provider's table; null when it has
  // none or the table does not hold it.
  static CXTPCalendarEventCategory* GetFirstCategory(CXTPCalendarEvent* pEvent);

  // While the cells of one group are drawn, its long events are collected
  // once and every cell of that group scans only those; the winner is the
  // one a walk over all of the group's events finds.
  void BeginGroupCells(CXTPCalendarViewGroup* pViewGroup);
  void EndGroupCells();

  // Read by the month view's day part: in the flat style, an out-of-office
  // winner starting on a later day than a tentative event met.
  BOOL m_bFlatOutOfOfficeLater = FALSE;
  CXTPCalendarViewEvent* m_pDominantEvent = nullptr;
  CXTPCalendarEvent* m_pLastTentativeEvent = nullptr;

 protected:
  // A long event of a group with the span that a cell must meet.
  struct CLongEvent {
    CXTPCalendarViewEvent* pViewEvent;
    CXTPCalendarEvent* pEvent;
    COleDateTime dtStart;
    COleDateTime dtEnd;
  };

  // The group's long events in the group's order.
  static void CollectLongEvents(CXTPCalendarViewGroup* pViewGroup, std::vector<CLongEvent>& arList);

  // The collection of the group whose cells are being drawn, if any.
  CXTPCalendarViewGroup* m_pCollectedGroup = nullptr;
  std::vector<CLongEvent> m_arCollected;
};
