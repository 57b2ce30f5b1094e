// What the schedule views (and the entity tree) report to the Schedule
// control: WM_NOTIFY codes and the records they carry. A record lives on
// the sender's stack for the duration of the SendMessage; the receiver
// copies what it keeps.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "core/values/ZELDataDate.h"
#include "core/values/ZELDataDateTime.h"
#include "mfc/core/String.h"

// Child-window ids of the control's panes.
constexpr UINT ZEL_SCHEDULE_DATEPICKER_ID = 13101;
constexpr UINT ZEL_SCHEDULE_VIEW_ID = 13102;
constexpr UINT ZEL_SCHEDULE_TREE_ID = 13103;

enum : UINT {
  SCHN_APPTCLICK = 1,
  SCHN_APPTDBLCLICK = 2,
  SCHN_SCHEDULECLICK = 3,
  SCHN_SCHEDULEDBLCLICK = 4,
  SCHN_SCHEDULEMOUSEMOVE = 5,
  SCHN_BEGINAPPTDRAG = 6,
  SCHN_CANCELAPPTDRAG = 7,
  SCHN_BEFOREAPPTDROP = 8,
  SCHN_AFTERAPPTDROP = 9,
  SCHN_BEGINNEWAPPTDRAG = 10,
  SCHN_CANCELNEWAPPTDRAG = 11,
  SCHN_BEFORENEWAPPTDROP = 12,
  SCHN_AFTERNEWAPPTDROP = 13,
  SCHN_APPTSELECTED = 14,
  SCHN_DATECHANGED = 15,
  SCHN_APPTHOVER = 16,
  SCHN_TIMEBLOCKCLICK = 17,
  SCHN_TIMEBLOCKDBLCLICK = 18,
  SCHN_TIMEBLOCKHOVER = 19,
};

// A date-time span that starts at zero rather than null, as the records
// want their spans.
inline CZELDataDateTimeSpan ZELZeroSpan() { return CZELDataDateTimeSpan::FromMinutes(0); }

struct NMSCHEDULECLICK {
  NMHDR hdr;
  CString strId;
  CString strButton;
  CString strPoint;
  BOOL bShift = FALSE;
  BOOL bCtrl = FALSE;
};

struct NMSCHEDULEHIT {
  NMHDR hdr;
  CString strEntityId;
  CString strButton;
  CString strPoint;
  CString strLocation;
  BOOL bShift = FALSE;
  BOOL bCtrl = FALSE;
};

struct NMSCHEDULEMOVE {
  NMHDR hdr;
  CString strEntityId;
  CString strApptId;
  CString strTimeBlockId;
  CString strPoint;
  CString strLocation;
  BOOL bShift = FALSE;
  BOOL bCtrl = FALSE;
};

struct NMSCHEDULEDRAG {
  NMHDR hdr;
  CString strApptId;
  CString strEntityId;
  CZELDataDateTime dtStart;
  CZELDataDateTime dtEnd;
  CZELDataDateTimeSpan spanLead = ZELZeroSpan();
  CZELDataDateTimeSpan spanTrail = ZELZeroSpan();
  CString strOldEntityId;
  CZELDataDateTime dtOldStart;
  CZELDataDateTime dtOldEnd;
  CZELDataDateTimeSpan spanOldLead = ZELZeroSpan();
  CZELDataDateTimeSpan spanOldTrail = ZELZeroSpan();
  CString strCopyAppt;
};

struct NMSCHEDULESELECT {
  NMHDR hdr;
  CString strId;
  CString strOldId;
};

struct NMSCHEDULEDATE {
  NMHDR hdr;
  CZELDataDate date;
};

struct NMSCHEDULEHOVER {
  NMHDR hdr;
  CString strId;
  CString strPoint;
};
