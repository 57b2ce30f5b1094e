// One shown day of a view, in the least form the window and the view base
// reach; the view day issue completes the class.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/calendar/model/XTPCalendarPtrCollectionT.h"
#include "xtp/calendar/model/XTPCalendarPtrs.h"
#include "xtp/calendar/views/XTPCalendarViewGroup.h"
#include "xtp/calendar/views/XTPCalendarWMHandler.h"

class CXTPCalendarControl;
class CXTPCalendarEvent;
class CXTPCalendarResources;
class CXTPCalendarView;
class CXTPCalendarViewDay;
class CXTPCalendarViewGroup;

class CXTPCalendarViewDay : public CXTPCalendarWMHandler {
  DECLARE_DYNAMIC(CXTPCalendarViewDay)
 public:
  explicit CXTPCalendarViewDay(CXTPCalendarView* pView);
  ~CXTPCalendarViewDay() override;

  int GetChildHandlersCount() override;
  CXTPCalendarWMHandler* GetChildHandlerAt(int nIndex) override;

  // The day rectangle; the header empty, the further rectangle empty at
  // the bottom-right corner.
  virtual void AdjustLayout(CDC* pDC, const CRect& rcDay);
  // Notification 10665 through the view's window (wParam the day).
  virtual void NotifyPrePopulate();
  // The day's own resources, else the view's.
  virtual CXTPCalendarResources* GetResources() const;
  CXTPCalendarControl* GetCalendarControl() const;
  CXTPCalendarView* GetView_() const { return m_pView; }

  COleDateTime GetDayDate() const { return m_dtDate; }
  void SetDayDate(const COleDateTime& dt) { m_dtDate = dt; }
  int GetViewGroupsCount() const;
  CXTPCalendarViewGroup* GetViewGroup_(int nIndex) const;
  // Keeps the caller's reference.
  void AddViewGroup(CXTPCalendarViewGroup* pGroup);
  // A user action on the day (1 month day, 2 week day); TRUE when taken.
  virtual BOOL UserAction_OnDayAction(int /*nAction*/) { return FALSE; }

  CRect m_rcDay;
  CRect m_rcHeader;
  CRect m_rcFurther;
  int m_nFurther;

 protected:
  COleDateTime m_dtDate;
  CXTPCalendarResources* m_pResources;
  CXTPCalendarPtrCollectionT<CXTPCalendarViewGroup> m_arViewGroups;
  CXTPCalendarView* m_pView;
};
