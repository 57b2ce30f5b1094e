// Resource ids of the Schedule control (ZELSchedule.rc).
#pragma once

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
