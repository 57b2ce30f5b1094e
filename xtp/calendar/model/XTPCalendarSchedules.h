// The owners of events inside one data provider: each event carries the
// ID of its schedule, and the provider keeps the list, saved with its
// data.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/calendar/model/XTPCalendarPtrCollectionT.h"

class CXTPCalendarCustomProperties;
class CXTPPropExchange;

class CXTPCalendarSchedule : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPCalendarSchedule)
 public:
  // A null name is the empty name.
  CXTPCalendarSchedule(UINT uScheduleID, LPCTSTR pcszName);
  ~CXTPCalendarSchedule() override;

  UINT GetID() const { return m_uScheduleID; }
  CString GetName() const { return m_strName; }
  void SetName(LPCTSTR pcszName) { m_strName = pcszName ? pcszName : L""; }
  // No reference is added.
  CXTPCalendarCustomProperties* GetCustomProperties() const { return m_pCustomProperties; }

 protected:
  friend class CXTPCalendarSchedules;

  CString m_strName;
  UINT m_uScheduleID;
  CXTPCalendarCustomProperties* m_pCustomProperties;
};

// IDs are not kept unique here: AddNewSchedule picks a new one.
class CXTPCalendarSchedules : public CXTPCalendarPtrCollectionT<CXTPCalendarSchedule> {
  DECLARE_DYNAMIC(CXTPCalendarSchedules)
 public:
  CXTPCalendarSchedules() = default;
  ~CXTPCalendarSchedules() override = default;

  // FALSE for a null name; the new schedule takes GetNextFreeID.
  virtual BOOL AddNewSchedule(LPCTSTR pcszName);
  // The first schedule of that ID; FALSE when none.
  virtual BOOL RemoveSchedule(UINT uScheduleID);
  // Valid while that name is unchanged; null when none.
  virtual LPCTSTR GetScheduleName(UINT uScheduleID) const;
  virtual int FindIndex(UINT uScheduleID) const;
  virtual void SetScheduleName(UINT uScheduleID, LPCTSTR pcszName);
  virtual void DoPropExchange(CXTPPropExchange* pPX);
  // The largest ID plus one; 1 when empty.
  virtual UINT GetNextFreeID() const;
  // Version 2 only; another version leaves the list empty.
  virtual void LoadSchedules(CXTPPropExchange* pPX);
  virtual void SaveSchedules(CXTPPropExchange* pPX);
};
