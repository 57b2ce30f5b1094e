// One group column of a day in the day view: the events of one resource,
// split into a group header, an all-day area with its scroll buttons and
// the time cells, where overlapping timed events stand side by side.
#pragma once

#include <unordered_set>
#include <vector>

#include "xtp/calendar/views/XTPCalendarDayViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"

class CXTPCalendarDayView;
class CXTPCalendarDayViewDay;
class CXTPCalendarViewPart;

// One time cell handed to the painter's cell part (and to the program
// through notification 10661, which may change the colour).
struct XTP_CALENDAR_DAY_CELL_INFO {
  int nIndex = 0;
  DATE dtBeginTime = 0.0;
  BOOL bSelected = FALSE;
  COLORREF clrBackgroundColor = 0;
};

// The group's rectangles the theme lays out beside the base's own.
struct XTP_CALENDAR_THEME_GROUPEX_LAYOUT {
  CRect m_rcAllDayEvents = CRect(0, 0, 0, 0);
  CRect m_rcEvents = CRect(0, 0, 0, 0);
  BOOL m_bShowHeader = TRUE;
  // 1 header hot, 0x10000 and 0x20000 the expand buttons hot.
  DWORD m_dwFlags = 0;
  BOOL m_bExpandUp = FALSE;
  BOOL m_bExpandDown = FALSE;
};

class CXTPCalendarDayViewGroup
    : public CXTPCalendarViewGroupT<CXTPCalendarDayViewDay, CXTPCalendarDayViewEvent,
                                    CXTPCalendarDayViewGroup> {
  DECLARE_DYNAMIC(CXTPCalendarDayViewGroup)
 public:
  // The timed-event arrangement's list of one cluster or one row.
  using CViewEventsList = CXTPCalendarPtrCollectionT<CXTPCalendarDayViewEvent>;

  explicit CXTPCalendarDayViewGroup(CXTPCalendarDayViewDay* pViewDay);
  ~CXTPCalendarDayViewGroup() override;
  CXTPCalendarDayViewGroup* GetThis() override { return this; }
  // New events want a new layout before the noted ones serve a paint.
  void Populate(COleDateTime dtDay) override {
    m_nDrawnEventsOf = -1;
    CXTPCalendarViewGroupT::Populate(dtDay);
  }
  using CXTPCalendarViewGroupT::AddViewEvent;
  void AddViewEvent(CXTPCalendarEvent* pEvent) override {
    m_nDrawnEventsOf = -1;
    CXTPCalendarViewGroupT::AddViewEvent(pEvent);
  }

  BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
  BOOL OnLButtonDblClk(UINT nFlags, CPoint point) override;
  void OnMouseMove(UINT nFlags, CPoint point) override;
  void AdjustLayout(CDC* pDC, const CRect& rcGroup) override;
  void AdjustLayout2(CDC* pDC, const CRect& rcGroup) override;
  void Draw(CDC* pDC) override;
  BOOL HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) override;
  void FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* pInfo) override;
  // The cell under the hit's time.
  CRect GetTooltipRect(const CPoint& pt, const XTP_CALENDAR_HITTESTINFO& hit) override;

  // What a paint may draw, as the last layout noted it: the boxes within
  // reach of the cells, and the bars; every box or bar when the events
  // changed since.
  std::vector<CXTPCalendarDayViewEvent*> GetDrawableBoxes() const;
  std::vector<CXTPCalendarDayViewEvent*> GetBars() const;

  // The largest busy status of the all-day area's events covering the
  // time, -1 when none.
  virtual int GetBusyStatus(COleDateTime dt) const;
  virtual CRect GetAllDayEventsRect() const { return m_LayoutX.m_rcAllDayEvents; }
  virtual void ArrangeTimedEvents(CDC* pDC);
  // The same arrangement for a theme's layout: each box then lays itself
  // out through the theme's event parts.
  virtual void AdjustSingleDayEvents(CDC* pDC);
  // The classic painter's work or non-work cell part for the time.
  virtual CXTPCalendarViewPart* GetCellPart(const COleDateTime& dt) const;
  // The timed events of a row and the row's span widened to theirs.
  virtual void CollectRowEvents(int nRow, CViewEventsList* pList, COleDateTime* pdtBegin,
                                COleDateTime* pdtEnd);
  // The cell (0x2000) or the day (0x4000) under the record's point.
  virtual BOOL HitTestDateTime(XTP_CALENDAR_HITTESTINFO* pInfo);
  virtual BOOL HitTestAllDayScrollButtons(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo);

  CXTPCalendarDayView* GetDayView() const;
  CXTPCalendarDayViewDay* GetDayViewDay() const { return GetTypedViewDay(); }
  CRect GetGroupRect() const { return m_rcGroup; }
  CRect GetGroupHeaderRect() const { return m_rcGroupHeader; }
  CRect GetTimedEventsRect() const { return m_LayoutX.m_rcEvents; }
  const XTP_CALENDAR_THEME_GROUPEX_LAYOUT& GetLayoutX() const { return m_LayoutX; }

  // Time cells, by the day view's rows.
  int GetRowHeight() const;
  int GetRowCount() const;
  int GetVisibleRowCount() const;
  int GetTopRow() const;
  CRect GetCellRect(int nRow) const;
  COleDateTime GetCellDateTime(int nRow) const;
  int GetDateTimeRow(const COleDateTime& dt, BOOL bEnd) const;
  BOOL IsWorkDateTime(const COleDateTime& dt);

  // The all-day area and its scroll window.
  int GetAllDayEventsCount() const;
  int GetAllDayFirstVisible() const;
  int GetAllDayLastVisible() const;
  BOOL IsAllDayScrollNeeded() const;
  BOOL IsAllDayScrollUpEnabled() const;
  BOOL IsAllDayScrollDownEnabled() const;
  // 0x30000 the up button, 0x40000 the down button.
  CRect GetAllDayScrollButtonRect(int nButton) const;
  BOOL OnAllDayScrollButtonClick(CPoint pt);
  // Each asks the program first (10664) and may be refused.
  BOOL ScrollAllDayUp();
  BOOL ScrollAllDayDown();

  // The earliest and latest starting timed events (no references).
  void FindFirstLastEvents(CXTPCalendarDayViewEvent** ppFirst, CXTPCalendarDayViewEvent** ppLast);
  // 10664 with the earlier (0x10000) or later (0x20000) button.
  BOOL IsEventButtonActionCancelled(UINT uButton);

  // Timed-event arrangement steps.
  void AddClusterEvent(CXTPCalendarDayViewEvent* pViewEvent);
  void FinishCluster(CDC* pDC, int nColumns);

  XTP_CALENDAR_THEME_GROUPEX_LAYOUT m_LayoutX;
  CRect& m_rcAllDayEvents = m_LayoutX.m_rcAllDayEvents;
  CRect& m_rcTimedEvents = m_LayoutX.m_rcEvents;
  BOOL& m_bShowHeader = m_LayoutX.m_bShowHeader;
  // Set by the boxes' layout for timed events outside the visible cells.
  BOOL& m_bTimedEventsHiddenAbove = m_LayoutX.m_bExpandUp;
  BOOL& m_bTimedEventsHiddenBelow = m_LayoutX.m_bExpandDown;
  BOOL m_bShowAllDayScrollUp = TRUE;
  BOOL m_bShowAllDayScrollDown = TRUE;

 protected:
  // Kept for other parts of the calendar; the group itself reads none.
  int m_nReserved1 = 0;
  int m_nReserved2 = -1;
  int m_nReserved3 = 0;
  CViewEventsList m_arClusterEvents;
  // Set while AdjustSingleDayEvents arranges the boxes.
  BOOL m_bThemeArrangement = FALSE;
  // Membership of the cluster list, looked up rather than scanned.
  std::unordered_set<CXTPCalendarDayViewEvent*> m_setClusterEvents;

 private:
  // A timed event's times, copied side by side once per arrangement so
  // that each row's pass over the events reads one array instead of every
  // view event and event object (a crowded day has thousands per row).
  struct CRowScanEvent {
    CXTPCalendarDayViewEvent* pViewEvent;
    COleDateTime dtStart, dtEnd;
  };
  std::vector<CRowScanEvent> m_arRowScan;
  BOOL m_bRowScanReady = FALSE;

  // Notes, after the layout, the boxes a paint can show and the bars, so
  // that a paint never walks the boxes scrolled out of the cells.
  void CollectDrawnEvents();
  BOOL IsDrawnEventsNoted() const { return m_nDrawnEventsOf == GetViewEventsCount(); }

  // Indexes of the boxes within reach of the cells and of all multi-day
  // bars, valid while m_nDrawnEventsOf is the events' count.
  std::vector<int> m_arDrawnBoxes;
  std::vector<int> m_arBars;
  int m_nDrawnEventsOf = -1;
};
