// The one group of the timeline: every box of the view, in start order,
// packed into rows so that boxes in one row do not overlap.
#pragma once

#include "xtp/calendar/views/XTPCalendarViewGroup.h"

class CXTPCalendarEvents;
class CXTPCalendarTimeLineView;
class CXTPCalendarTimeLineViewEvent;

class CXTPCalendarTimeLineViewGroup : public CXTPCalendarViewGroup {
  DECLARE_DYNAMIC(CXTPCalendarTimeLineViewGroup)
 public:
  explicit CXTPCalendarTimeLineViewGroup(CXTPCalendarTimeLineView* pView);

  // The view fills the group with PopulateEvents.
  void Populate(COleDateTime /*dtDay*/) override {}
  // Lays every box out and packs the rows; the group's bottom follows
  // the lowest box.
  void AdjustLayout(CDC* pDC, const CRect& rcGroup) override;
  BOOL HitTest(CPoint /*pt*/, XTP_CALENDAR_HITTESTINFO* /*pInfo*/) override { return FALSE; }
  void FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* /*pInfo*/) override {}
  CXTPCalendarControl* GetCalendarControl() const override;
  void AddViewEvent(CXTPCalendarEvent* /*pEvent*/) override {}
  using CXTPCalendarViewGroup::AddViewEvent;
  CXTPCalendarViewEvent* CreateViewEvent(CXTPCalendarEvent* pEvent) override;

  // One box per event of the collection, in its order.
  virtual void PopulateEvents(CXTPCalendarEvents* pEvents);
  // The group moved down by nYOffset, drawn by the painter's part.
  virtual void Draw(CDC* pDC, int nYOffset);
  using CXTPCalendarViewGroup::Draw;
  virtual CXTPCalendarTimeLineViewEvent* GetViewEvent(int nIndex) const;

  CXTPCalendarTimeLineView* GetView() const { return m_pView; }

 protected:
  // Greedy rows in start order: a row takes, after its first box, each
  // following box that begins right of the row's last box.
  void PackRows(BOOL bCompact);

  CXTPCalendarTimeLineView* m_pView;
};
