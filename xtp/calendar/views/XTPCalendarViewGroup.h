// One column of a view day: the events of a set of resources, populated
// from the data, laid out, drawn and hit-tested through its event boxes.
#pragma once

#include <windows.h>

#include <unordered_set>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/calendar/model/XTPCalendarPtrCollectionT.h"
#include "xtp/calendar/model/XTPCalendarPtrs.h"
#include "xtp/calendar/views/XTPCalendarHitTestInfo.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarWMHandler.h"

class CXTPCalendarControl;
class CXTPCalendarData;
class CXTPCalendarEvent;
class CXTPCalendarEvents;
class CXTPCalendarResource;
class CXTPCalendarResources;
class CXTPCalendarView;
class CXTPCalendarViewDay;

// A group's rectangle and its header's, as the classic layout and the
// themes write them.
struct XTP_CALENDAR_THEME_GROUP_LAYOUT {
  CRect m_rcGroup = CRect(0, 0, 0, 0);
  CRect m_rcGroupHeader = CRect(0, 0, 0, 0);
};

class CXTPCalendarViewGroup : public CXTPCalendarWMHandler {
  DECLARE_DYNAMIC(CXTPCalendarViewGroup)
 public:
  explicit CXTPCalendarViewGroup(CXTPCalendarViewDay* pViewDay);
  ~CXTPCalendarViewGroup() override;

  int GetChildHandlersCount() override;
  CXTPCalendarWMHandler* GetChildHandlerAt(int nIndex) override;

  virtual CXTPCalendarResources* GetResources() const { return m_pResources; }
  // The provider of the first resource.
  virtual CXTPCalendarData* GetDataProvider() const;
  virtual void AddResource(CXTPCalendarResource* pResource, BOOL bWithAddRef);
  // A copy of the list's elements, each with a reference of its own.
  virtual void SetResources(CXTPCalendarResources* pResources);
  // The first schedule of the first resource, 0 when none.
  virtual UINT GetScheduleID() const;
  // One box per event the resources show on the day.
  virtual void Populate(COleDateTime dtDay);
  virtual void AdjustLayout(CDC* pDC, const CRect& rcGroup);
  virtual void AdjustLayout2(CDC* pDC, const CRect& rcGroup);
  // The visible boxes in order.
  virtual void Draw(CDC* pDC);
  virtual BOOL HitTest(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo) { return HitTestEx(pt, pInfo); }
  virtual BOOL HitTestEx(CPoint pt, XTP_CALENDAR_HITTESTINFO* pInfo);
  // The concrete groups write their day's record and themselves.
  virtual void FillHitTestInfo(XTP_CALENDAR_HITTESTINFO* /*pInfo*/) {}
  virtual CRect GetRect() const { return m_rcGroup; }
  virtual CRect GetHeaderRect() const { return m_rcGroupHeader; }
  virtual CRect GetTooltipRect(const CPoint& /*pt*/, const XTP_CALENDAR_HITTESTINFO& /*hit*/) {
    return CRect(0, 0, 0, 0);
  }
  virtual int GetGroupIndex() const;
  // The resources' names joined with ", ", offered to the program (10659).
  virtual CString GetCaption();
  // The box of the same event with the same start and end.
  virtual CXTPCalendarViewEvent* FindViewEvent(CXTPCalendarEvent* pEvent) const;
  CXTPCalendarViewEvent* FindEventInGroup(CXTPCalendarEvent* pEvent) const {
    return FindViewEvent(pEvent);
  }
  virtual CXTPCalendarViewEvent* FindViewEventByPlace(int nPlace) const;
  virtual CXTPCalendarControl* GetCalendarControl() const;
  // The box holding the new row takes the old one.
  virtual void ExchangeEventPlace(CXTPCalendarViewEvent* pViewEvent, int nNewPlace);
  virtual UINT SetTimer(UINT uTimeOut_ms);
  virtual void KillTimer(UINT uTimerID);
  // 10660 with the candidates, which the program may edit.
  virtual void NotifyPrePopulate(CXTPCalendarEvents* pEvents);
  // A box for the event unless one shows this very object.
  virtual void AddViewEvent(CXTPCalendarEvent* pEvent);
  virtual CXTPCalendarViewEvent* CreateViewEvent(CXTPCalendarEvent* /*pEvent*/) { return nullptr; }

  CXTPCalendarViewDay* GetViewDay() const { return m_pViewDay; }
  int GetViewEventsCount() const;
  CXTPCalendarViewEvent* GetViewEvent_(int nIndex) const;
  // A made box; the group keeps the caller's reference.
  void AddViewEvent(CXTPCalendarViewEvent* pViewEvent);

  const XTP_CALENDAR_THEME_GROUP_LAYOUT& GetLayout() const { return m_Layout; }

  XTP_CALENDAR_THEME_GROUP_LAYOUT m_Layout;
  CRect& m_rcGroup = m_Layout.m_rcGroup;
  CRect& m_rcGroupHeader = m_Layout.m_rcGroupHeader;

 protected:
  CXTPCalendarViewEvents* m_pViewEvents;
  // The events the boxes show, so that a day of many events is filled
  // without a scan of its boxes for each one.
  std::unordered_set<CXTPCalendarEvent*> m_setShownEvents;
  CXTPCalendarResources* m_pResources;
  CXTPCalendarViewDay* m_pViewDay;
};

// A group whose day and boxes are of one class each.
template <class TViewDay, class TViewEvent, class TViewGroup>
class CXTPCalendarViewGroupT : public CXTPCalendarViewGroup {
 public:
  explicit CXTPCalendarViewGroupT(TViewDay* pViewDay)
      : CXTPCalendarViewGroup(pViewDay), m_pTypedViewDay(pViewDay) {}
  CXTPCalendarViewEvent* CreateViewEvent(CXTPCalendarEvent* pEvent) override {
    return new TViewEvent(pEvent, GetThis());
  }
  virtual TViewEvent* GetViewEvent(int nIndex) const {
    return static_cast<TViewEvent*>(GetViewEvent_(nIndex));
  }
  virtual TViewGroup* GetThis() = 0;
  TViewDay* GetTypedViewDay() const { return m_pTypedViewDay; }

 protected:
  TViewDay* m_pTypedViewDay;
};
