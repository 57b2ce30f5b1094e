// Resource ids of the Schedule control (ZELSchedule.rc). Its GUIDs are
// typed in ZELSchedule.idl alone.
#pragma once

// Its type name (string) and toolbox bitmap.
#define IDS_ZELSCHEDULE 15
#define IDB_ZELSCHEDULE 14

// The entity tree's check boxes: two 11 x 11 frames, unchecked and checked.
#define IDB_ZELSCHEDULECHECKBOX 101
// The entity tree's item images: three 16 x 15 cells (group, entity,
// appointment) on magenta, the transparent colour.
#define IDB_ZELSCHEDULETREE 104
// The scratch bitmap of constant-alpha blends (8 x 9, 4 bits per pixel).
#define IDB_ZELSCHEDULEBLEND 102
// The COPY banner of an appointment dragged as a copy (64 x 64 PNG).
#define IDR_ZELSCHEDULECOPY 13201
// The padlock of a locked appointment (32 x 38 PNG).
#define IDR_ZELSCHEDULELOCK 13202

#ifndef RC_INVOKED
// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_SCHEDULE = 12;

#endif  // RC_INVOKED
