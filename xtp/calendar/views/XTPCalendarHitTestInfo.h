// The record that the views, days, groups and view events fill when they
// hit-test a point.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

class CXTPCalendarViewDay;
class CXTPCalendarViewEvent;
class CXTPCalendarViewGroup;

// Hit codes: the day and group areas in the low four bits, the parts of an
// event box above them.
enum XTPCalendarHitTestCode {
  xtpCalendarHitTestUnknown = 0,
  xtpCalendarHitTestDayArea = 0x001,
  xtpCalendarHitTestDayHeader = 0x002,
  xtpCalendarHitTestDayExpandButton = 0x004,
  xtpCalendarHitTestGroupHeader = 0x008,
  xtpCalendarHitTestGroupArea = 0x001,
  xtpCalendarHitTestEventDragArea = 0x010,
  xtpCalendarHitTestEventTextArea = 0x020,
  xtpCalendarHitTestEventResizeVArea = 0x100,
  xtpCalendarHitTestEventResizeHArea = 0x200,
  xtpCalendarHitTestEventResizeBegin = 0x400,
  xtpCalendarHitTestEventResizeEnd = 0x800,
  xtpCalendarHitTestDayViewTimeScale = 0x1000,
  xtpCalendarHitTestTimeLineScale = 0x400000,
  xtpCalendarHitTestDayAreaMask = 0x00F,
  xtpCalendarHitTestEventAreaMask = 0xFF0,
};

// The codes of a theme's previous and next event buttons, which lie over
// the days of a view.
constexpr int xtpCalendarHitTestPrevEventButton = 0x00100000;
constexpr int xtpCalendarHitTestNextEventButton = 0x00200000;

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
  CPoint ptHit = CPoint(-1, -1);

  XTP_CALENDAR_HITTESTINFO() { dt.SetStatus(COleDateTime::null); }
  XTP_CALENDAR_HITTESTINFO(const XTP_CALENDAR_HITTESTINFO&) = default;
  XTP_CALENDAR_HITTESTINFO& operator=(const XTP_CALENDAR_HITTESTINFO&) = default;
  virtual ~XTP_CALENDAR_HITTESTINFO() = default;
  // A record hit something when it names an index or a part.
  BOOL IsValid() const { return nDay != -1 || nGroup != -1 || nEvent != -1 || uHitCode != 0; }
};
