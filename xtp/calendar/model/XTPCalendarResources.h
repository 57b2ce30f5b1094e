// What a view column shows: a data provider with the schedules whose
// events it shows; collections of them, and the control's collection that
// relays its providers' notifications filtered by those schedules.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/calendar/model/XTPCalendarPtrCollectionT.h"
#include "xtp/calendar/model/XTPCalendarPtrs.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/common/XTPNotifyConnection.h"
#include "xtp/common/XTPNotifySink.h"

class CXTPCalendarControl;
class CXTPCalendarData;
class CXTPCalendarEvent;

class CXTPCalendarResource : public CCmdTarget {
  DECLARE_DYNCREATE(CXTPCalendarResource)
 public:
  explicit CXTPCalendarResource(CXTPCalendarControl* pCalendarCtrl = nullptr);
  // Closes a provider still open when the close flag is set.
  ~CXTPCalendarResource() override;

  // Takes a reference on the new provider, releases the old one.
  void SetDataProvider(CXTPCalendarData* pDataProvider, BOOL bCloseDataProviderWhenDestroy = TRUE);
  CXTPCalendarData* GetDataProvider() const { return m_pDataProvider; }
  CXTPCalendarControl* GetCalendarControl() const { return m_pCalendarCtrl; }

  // The provider's events of the day, only those of the listed schedules
  // when some are listed; an empty collection without a provider.
  virtual CXTPCalendarEventsPtr RetrieveDayEvents(COleDateTime dtDay);
  // Edited in place by the caller; empty means every schedule.
  virtual CXTPCalendarUIntArray* GetScheduleIDs() { return &m_arScheduleIDs; }
  virtual BOOL ExistsScheduleID(UINT uScheduleID, BOOL bReturnTrueIfSetEmpty);
  virtual BOOL IsSchedulesSetEmpty() const { return m_arScheduleIDs.GetSize() == 0; }
  virtual CString GetName() const { return m_strName; }
  // A null name leaves the name as it is.
  virtual void SetName(LPCTSTR pcszName) {
    if (pcszName) m_strName = pcszName;
  }
  virtual int GetData() const { return m_nData; }
  virtual void SetData(int nData) { m_nData = nData; }

 protected:
  CString m_strName;
  CXTPCalendarControl* m_pCalendarCtrl;
  CXTPCalendarData* m_pDataProvider;
  CXTPCalendarUIntArray m_arScheduleIDs;
  int m_nData;
  BOOL m_bCloseDataProviderWhenDestroy;
};

class CXTPCalendarResources : public CXTPCalendarPtrCollectionT<CXTPCalendarResource> {
  DECLARE_DYNCREATE(CXTPCalendarResources)
 public:
  CXTPCalendarResources() = default;
  ~CXTPCalendarResources() override = default;

  // The first resource of the event's provider showing its schedule.
  CXTPCalendarResource* Find(CXTPCalendarEvent* pEvent) const;
  // Every resource's events of the day in one collection; null without
  // resources.
  CXTPCalendarEventsPtr RetrieveDayEvents(COleDateTime dtDay);
  static CXTPCalendarResource* FindByDataProvider(const CXTPCalendarResources* pResources,
                                                  const CXTPCalendarData* pDataProvider);
};

class CXTPCalendarResourcesNf : public CXTPCalendarResources, public CXTPNotifySinkBase {
 public:
  class CXTPNotifyConnection_internal : public CXTPNotifyConnection {
   public:
    // The codes some sink is advised for, each once.
    void GetAdvisedCodes(CArray<DWORD, DWORD>& rarCodes) const;
  };

  CXTPCalendarResourcesNf();
  ~CXTPCalendarResourcesNf() override;

  // Groups the resources by provider and subscribes to the providers for
  // the codes the listeners asked for so far.
  virtual void ReBuildInternalData();
  virtual CXTPCalendarResources* GetGroupedResources() { return m_pResourcesGroupedByDP; }
  CXTPNotifyConnection* GetConnection() const { return m_pConnection; }

  // Relays; event notifications only for a shown schedule.
  void OnNotify(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam, DWORD dwFlags) override;

 protected:
  CXTPCalendarResources* m_pResourcesGroupedByDP;
  CXTPNotifyConnection_internal* m_pConnection;
};
