// One shown day of a view: its date, rectangles and resources, the groups
// populated from them, the expand button of a day whose events do not all
// fit, and the layout record the themes read.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/calendar/model/XTPCalendarPtrCollectionT.h"
#include "xtp/calendar/model/XTPCalendarPtrs.h"
#include "xtp/calendar/views/XTPCalendarHitTestInfo.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/calendar/views/XTPCalendarWMHandler.h"

class CXTPCalendarControl;
class CXTPCalendarEvent;
class CXTPCalendarResources;
class CXTPCalendarView;

// The day's rectangles as the theme's day parts read them; bit 0 of the
// flags marks the expand button hot, bit 1 the header.
struct XTP_CALENDAR_THEME_VIEWDAY_LAYOUT {
  CRect m_rcDay = CRect(0, 0, 0, 0);
  CRect m_rcDayHeader = CRect(0, 0, 0, 0);
  CRect m_rcExpandSign = CRect(0, 0, 0, 0);
  int m_nHotState = 0;
};

// The record of notification 10664.
struct XTP_CALENDAR_USERACTION_PARAMS {
  UINT m_eAction = 0;  // 0x80000000 expands a day; 0x20000000/0x30000000 scroll all-day rows
  int m_nButtonKind = 0;  // 1 a month-view day, 2 a week-view day
  // The day of an expand button, the group of an earlier/later button.
  union {
    CXTPCalendarViewDay* m_pViewDay = nullptr;
    CXTPCalendarViewGroup* m_pViewGroup;
  };
};

class CXTPCalendarViewDay : public CXTPCalendarWMHandler {
  DECLARE_DYNAMIC(CXTPCalendarViewDay)
 public:
  explicit CXTPCalendarViewDay(CXTPCalendarView* pView);
  ~CXTPCalendarViewDay() override;

  int GetChildHandlersCount() override;
  CXTPCalendarWMHandler* GetChildHandlerAt(int nIndex) override;

  // The day date becomes dtDay's; then one group of all the resources.
  virtual void Populate(COleDateTime dtDay);
  // The day rectangle; the header empty, the expand button empty at the
  // bottom-right corner.
  virtual void AdjustLayout(CDC* pDC, const CRect& rcDay);
  virtual void Draw(CDC* /*pDC*/) {}
  virtual BOOL HitTest(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) { return HitTestEx(pt, pInfo); }
  virtual BOOL HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo);
  // The concrete days write at least their date and themselves.
  virtual void FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* /*pInfo*/) {}
  virtual CXTPCalendarView* GetView() const { return m_pView; }
  virtual CXTPCalendarControl* GetCalendarControl() const;
  // The day's own resources, else the view's.
  virtual CXTPCalendarResources* GetResources() const;
  // The day's own copy; NULL gives the view's back. Sends 10641 (2).
  virtual void SetResources(CXTPCalendarResources* pResources);
  // The one group's boxes; none when the day has another count of groups.
  virtual int GetViewEventsCount() const;
  virtual CXTPCalendarViewEvent* GetViewEvent(int nIndex) const;
  virtual COleDateTime GetDayDate() const { return m_dtDate; }
  // Keeps the date part; the previous date back.
  virtual COleDateTime SetDayDate(COleDateTime dt);
  virtual BOOL HasHiddenEvents() const;
  // Shows the expand button when events are hidden; whether they are.
  virtual BOOL UpdateExpandButton();
  virtual BOOL IsSelected() const;
  virtual void SetSelected();
  virtual CRect GetDayRect() const { return m_rcDay; }
  virtual void SetDayRect(CRect rc) { m_rcDay = rc; }
  virtual BOOL IsExpandButtonVisible() const { return m_rcExpandSign.Width() > 0; }
  virtual CRect GetExpandButtonRect() const { return m_rcExpandSign; }
  virtual UINT SetTimer(UINT uTimeOut_ms);
  virtual void KillTimer(UINT uTimerID);
  virtual int GetDayIndex() const;
  // 10664 for a click on the expand button; the program's answer.
  virtual int NotifyExpandButton(int nButtonKind);
  // 10665 before the groups are made.
  virtual void NotifyPrePopulate();
  virtual CXTPCalendarViewGroup* CreateGroup() { return nullptr; }

  CXTPCalendarView* GetView_() const { return GetView(); }
  int GetViewGroupsCount() const;
  CXTPCalendarViewGroup* GetViewGroup_(int nIndex) const;
  // Keeps the caller's reference.
  void AddViewGroup(CXTPCalendarViewGroup* pGroup);
  // A user action on the day (1 month day, 2 week day); TRUE when taken.
  virtual BOOL UserAction_OnDayAction(int /*nAction*/) { return FALSE; }
  const XTP_CALENDAR_THEME_VIEWDAY_LAYOUT& GetThemeLayout() const { return m_LayoutTheme; }

  CRect m_rcDay;
  CRect m_rcHeader;
  CRect m_rcExpandSign;
  int m_nLayoutCounter;
  XTP_CALENDAR_THEME_VIEWDAY_LAYOUT m_LayoutTheme;

 protected:
  COleDateTime m_dtDate;
  CXTPCalendarResources* m_pResources;
  CXTPCalendarPtrCollectionT<CXTPCalendarViewGroup> m_arViewGroups;
  CXTPCalendarView* m_pView;
};

// A day whose view and groups are of one class each.
template <class TView, class TViewGroup, class THitTest, class TViewDay>
class CXTPCalendarViewDayT : public CXTPCalendarViewDay {
 public:
  explicit CXTPCalendarViewDayT(TView* pView) : CXTPCalendarViewDay(pView), m_pTypedView(pView) {}
  virtual TViewGroup* GetViewGroup(int nIndex) const {
    return static_cast<TViewGroup*>(GetViewGroup_(nIndex));
  }
  virtual TViewDay* GetThis() = 0;
  TView* GetTypedView() const { return m_pTypedView; }

 protected:
  TView* m_pTypedView;
};
