// The Office 2007 day view's group part (child "Group" of the day part):
// one group column with its header, all-day area, cells and event parts,
// its left border, where its timed events stand side by side, the expand
// buttons towards events above and below the visible rows, the all-day
// area's scroll arrows, and whether the view's selection covers the
// group's day as an all-day block.
#pragma once

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeDayViewGroup.h"

class CXTPCalendarThemeOffice2007::CTODayViewDayGroup
    : public virtual CXTPCalendarTheme::CTODayViewDayGroup {
 public:
  // What a point on the all-day band's scroll buttons hits.
  static constexpr DWORD kHitAllDayScrollUp = 0x30000;
  static constexpr DWORD kHitAllDayScrollDown = 0x40000;

  CTODayViewDayGroup() = default;
  ~CTODayViewDayGroup() override = default;

  virtual CTODayViewDayGroupHeader* GetHeaderPartX() { return m_pHeaderPart; }
  virtual void SetHeaderPart(CTODayViewDayGroupHeader* pPart);
  virtual CTODayViewDayGroupAllDayEvents* GetAllDayEventsPartX() { return m_pAllDayEventsPart; }
  virtual void SetAllDayEventsPart(CTODayViewDayGroupAllDayEvents* pPart);
  virtual CTODayViewDayGroupCell* GetCellPartX() { return m_pCellPart; }
  virtual void SetCellPart(CTODayViewDayGroupCell* pPart);
  virtual CTODayViewEvent_MultiDay* GetMultiDayEventPartX() { return m_pMultiDayEventPart; }
  virtual void SetMultiDayEventPart(CTODayViewEvent_MultiDay* pPart);
  virtual CTODayViewEvent_SingleDay* GetSingleDayEventPartX() { return m_pSingleDayEventPart; }
  virtual void SetSingleDayEventPart(CTODayViewEvent_SingleDay* pPart);

  using CXTPCalendarThemePart::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren = TRUE) override;
  // The base drawing, then the expand buttons (none when printing).
  void Draw(CCmdTarget* pObject, CDC* pDC) override;
  // A redraw when a button's or the header's hot state changes.
  void OnMouseMove(CCmdTarget* pObject, UINT nFlags, CPoint point) override;
  // The all-day area's scroll arrows scroll it one row; the expand
  // buttons post the calendar's user action. TRUE when handled.
  BOOL OnLButtonDown(CCmdTarget* pObject, UINT nFlags, CPoint point) override;
  CXTPCalendarThemePart* CreateChild0() override;
  CXTPCalendarThemePart* CreateChild1() override;
  CXTPCalendarThemePart* CreateChild2() override;
  CXTPCalendarThemePart* CreateChild3() override;
  CXTPCalendarThemePart* CreateChild4() override;

  CXTPCalendarTheme::CTOHeader* GetHeaderPart() override;
  CXTPCalendarTheme::CTODayViewDayGroupAllDayEvents* GetAllDayEventsPart() override;
  CXTPCalendarTheme::CTODayViewDayGroupCell* GetCellPart() override;
  CXTPCalendarTheme::CTODayViewEvent_MultiDay* GetMultiDayEventPart() override;
  CXTPCalendarTheme::CTODayViewEvent_SingleDay* GetSingleDayEventPart() override;
  // In the events area's top-right (kExpandUp) or bottom-right
  // (kExpandDown) corner, 5 pixels inside; empty for other codes.
  CRect GetExpandButtonRect(const XTP_CALENDAR_THEME_GROUPEX_LAYOUT& layout,
                            DWORD dwButton) override;
  // Through the place builder, then each timed box in the events area.
  void AdjustSingleDayEvents(CXTPCalendarDayViewGroup* pGroup, CDC* pDC) override;

  // The selection spans whole days holding the group's day; with more
  // than one group in the day view it must be an all-day block of this
  // group.
  BOOL IsAllDaySelected(CXTPCalendarViewGroup* pGroup) override;
  // kHitAllDayScrollUp, kHitAllDayScrollDown or 0; only while the band
  // scrolls.
  virtual DWORD HitTestAllDayScrollButtons(CXTPCalendarDayViewGroup* pGroup, const CPoint& pt);

 protected:
  CTODayViewDayGroupHeader* m_pHeaderPart = nullptr;
  CTODayViewDayGroupAllDayEvents* m_pAllDayEventsPart = nullptr;
  CTODayViewDayGroupCell* m_pCellPart = nullptr;
  CTODayViewEvent_MultiDay* m_pMultiDayEventPart = nullptr;
  CTODayViewEvent_SingleDay* m_pSingleDayEventPart = nullptr;
};
