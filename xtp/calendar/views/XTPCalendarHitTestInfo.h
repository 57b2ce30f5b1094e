// The record that the views, days, groups and view events fill when they
// hit-test a point.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CXTPCalendarViewDay;
class CXTPCalendarViewEvent;
class CXTPCalendarViewGroup;

struct XTP_CALENDAR_HITTESTINFO {
  COleDateTime dt;
  BOOL bTimePartValid = FALSE;
  UINT uHitCode = 0;
  int nDay = -1;
  int nGroup = -1;
  int nEvent = -1;
  CXTPCalendarViewDay* pViewDay = nullptr;
  CXTPCalendarViewGroup* pViewGroup = nullptr;
  CXTPCalendarViewEvent* pViewEvent = nullptr;
  int nParam1 = -1;  // the month view's week index of a cell
  int nParam2 = -1;  // and its day index

  XTP_CALENDAR_HITTESTINFO() { dt.SetStatus(COleDateTime::null); }
};
