// A box of one event in a view group, in the least form the window and the
// view base reach; the view event issue completes the class.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/calendar/model/XTPCalendarPtrCollectionT.h"
#include "xtp/calendar/model/XTPCalendarPtrs.h"
#include "xtp/calendar/views/XTPCalendarWMHandler.h"

class CXTPCalendarControl;
class CXTPCalendarEvent;
class CXTPCalendarResources;
class CXTPCalendarView;
class CXTPCalendarViewDay;
class CXTPCalendarViewGroup;

class CXTPCalendarViewEvent : public CXTPCalendarWMHandler {
  DECLARE_DYNAMIC(CXTPCalendarViewEvent)
 public:
  // Takes a reference on the event.
  CXTPCalendarViewEvent(CXTPCalendarEvent* pEvent, CXTPCalendarViewGroup* pViewGroup);
  ~CXTPCalendarViewEvent() override;

  CXTPCalendarEvent* GetEvent() const { return m_ptrEvent.GetInterfacePtr(); }
  CXTPCalendarViewGroup* GetViewGroup() const { return m_pViewGroup; }
  CXTPCalendarView* GetView() const;
  CXTPCalendarControl* GetCalendarControl() const;

  CRect m_rcEvent;

 protected:
  CXTPCalendarEventPtr m_ptrEvent;
  CXTPCalendarViewGroup* m_pViewGroup;
};

using CXTPCalendarViewEvents = CXTPCalendarPtrCollectionT<CXTPCalendarViewEvent>;
