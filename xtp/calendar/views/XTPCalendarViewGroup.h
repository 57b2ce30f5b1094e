// One schedule column of a view day, in the least form the window and the
// view base reach; the view group issue completes the class.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/calendar/model/XTPCalendarPtrCollectionT.h"
#include "xtp/calendar/model/XTPCalendarPtrs.h"
#include "xtp/calendar/views/XTPCalendarViewEvent.h"
#include "xtp/calendar/views/XTPCalendarWMHandler.h"

class CXTPCalendarControl;
class CXTPCalendarEvent;
class CXTPCalendarResources;
class CXTPCalendarView;
class CXTPCalendarViewDay;
class CXTPCalendarViewGroup;

class CXTPCalendarViewGroup : public CXTPCalendarWMHandler {
  DECLARE_DYNAMIC(CXTPCalendarViewGroup)
 public:
  explicit CXTPCalendarViewGroup(CXTPCalendarViewDay* pViewDay);
  ~CXTPCalendarViewGroup() override;

  int GetChildHandlersCount() override;
  CXTPCalendarWMHandler* GetChildHandlerAt(int nIndex) override;

  CXTPCalendarViewDay* GetViewDay() const { return m_pViewDay; }
  int GetViewEventsCount() const;
  CXTPCalendarViewEvent* GetViewEvent_(int nIndex) const;
  // Keeps the caller's reference.
  void AddViewEvent(CXTPCalendarViewEvent* pViewEvent);
  CXTPCalendarResources* GetResources() const { return m_pResources; }

  CRect m_rcGroup;
  CRect m_rcGroupHeader;

 protected:
  CXTPCalendarViewDay* m_pViewDay;
  CXTPCalendarViewEvents* m_pViewEvents;
  CXTPCalendarResources* m_pResources;
};
