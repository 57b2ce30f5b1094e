// The rule of a recurring series, bound to one data provider. This holds
// what an event asks of its pattern: its own ID and its master's.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/win/CmdTarget.h"

class CXTPCalendarData;

class CXTPCalendarRecurrencePattern : public CCmdTarget {
  DECLARE_DYNAMIC(CXTPCalendarRecurrencePattern)
 public:
  // Takes a reference on the provider (may be null).
  explicit CXTPCalendarRecurrencePattern(CXTPCalendarData* pDataProvider);
  ~CXTPCalendarRecurrencePattern() override;

  virtual DWORD GetPatternID() const { return m_dwPatternID; }
  virtual void SetPatternID(DWORD dwPatternID) { m_dwPatternID = dwPatternID; }
  virtual DWORD GetMasterEventID() const { return m_dwMasterEventID; }
  virtual void SetMasterEventID(DWORD dwEventID) { m_dwMasterEventID = dwEventID; }

  CXTPCalendarData* GetDataProvider() const { return m_pDataProvider; }

 protected:
  CXTPCalendarData* m_pDataProvider;
  DWORD m_dwPatternID;
  DWORD m_dwMasterEventID;
};
