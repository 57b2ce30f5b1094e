// A group and box laid out as the view base lays out the week and month
// views' groups: one row of the view's row height per box below the
// group's top, bars where the tests put them. The tests of the bases use
// them in place of the day view's own group, whose layout needs a laid-out
// day view.
#pragma once

#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarDayViewDay.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"

namespace calendar_testing {

class BaseLayoutGroup;

// Visible while it ends inside its group; its body is hit.
class BaseLayoutBox : public CXTPCalendarViewEventT<BaseLayoutGroup> {
 public:
  BaseLayoutBox(CXTPCalendarEvent* pEvent, BaseLayoutGroup* pGroup);
  BOOL IsVisible() const override;
  BOOL HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) override;
};

class BaseLayoutGroup
    : public CXTPCalendarViewGroupT<CXTPCalendarDayViewDay, BaseLayoutBox, BaseLayoutGroup> {
 public:
  using CXTPCalendarViewGroupT::CXTPCalendarViewGroupT;
  BaseLayoutGroup* GetThis() override { return this; }
  void AdjustLayout(CDC* pDC, const CRect& rcGroup) override {
    m_rcGroup = rcGroup;
    CXTPCalendarDayView* pView = m_pTypedViewDay ? m_pTypedViewDay->GetDayView() : nullptr;
    const int h = pView ? pView->GetRowHeight() : 18;
    for (int i = 0; i < GetViewEventsCount(); ++i) {
      const CRect rcRow(rcGroup.left + 2, rcGroup.top + 1 + i * h, rcGroup.right - 2,
                        rcGroup.top + (i + 1) * h);
      if (CXTPCalendarViewEvent* pBox = GetViewEvent_(i)) pBox->AdjustLayout(pDC, rcRow, i);
    }
  }
  void FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* pInfo) override {
    if (!pInfo) return;
    if (m_pViewDay) m_pViewDay->FillHitTestInfo(pInfo);
    pInfo->pViewGroup = this;
  }
};

inline BaseLayoutBox::BaseLayoutBox(CXTPCalendarEvent* pEvent, BaseLayoutGroup* pGroup)
    : CXTPCalendarViewEventT<BaseLayoutGroup>(pEvent, pGroup) {}

inline BOOL BaseLayoutBox::IsVisible() const {
  CXTPCalendarViewGroup* pGroup = GetViewGroup_();
  return pGroup && !m_rcEvent.IsRectEmpty() && m_rcEvent.bottom <= pGroup->GetRect().bottom;
}

inline BOOL BaseLayoutBox::HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) {
  if (!pInfo || !IsVisible() || !m_rcEvent.PtInRect(pt)) return FALSE;
  if (CXTPCalendarViewGroup* pGroup = GetViewGroup_()) pGroup->FillHitTestInfo(pInfo);
  pInfo->uHitCode = xtpCalendarHitTestEventTextArea;
  return TRUE;
}

// A day of the day view whose groups are base-layout groups.
class BaseLayoutGroupsDay : public CXTPCalendarDayViewDay {
 public:
  using CXTPCalendarDayViewDay::CXTPCalendarDayViewDay;
  CXTPCalendarViewGroup* CreateGroup() override { return new BaseLayoutGroup(this); }
};

}  // namespace calendar_testing
