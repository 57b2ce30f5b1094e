// The Schedule control's members (see mfc/ole/Members.h), then the common
// members of every control. The properties that the panes, the veto and
// the listening connection need are here; the type library's event
// interface lists the control's own twenty events only, its event table
// has the common ones too. The relative include lets the IDL generator
// find the common list.
ZEL_DISP_PROPERTY_EX(Cancel, 106, GetCancel, SetCancel, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(ScheduleOnLeft, 129, GetScheduleOnLeft, SetScheduleOnLeft, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(Server, 132, GetServer, SetServer, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(ShowCalendar, 134, GetShowCalendar, SetShowCalendar, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(ShowTree, 135, GetShowTree, SetShowTree, VT_I4, VT_I4)
ZEL_EVENT(AfterApptDrop, 1, ZEL_P7(VT_BSTR, ApptID, VT_BSTR, EntityId, VT_BSTR, OldEntityId, VT_BSTR, OldStartDateTime, VT_BSTR, OldEndDateTime, VT_BSTR, OldLeadTime, VT_BSTR, OldTrailTime))
ZEL_EVENT(AfterNewApptDrop, 2, ZEL_P7(VT_BSTR, EntityId, VT_BSTR, StartDateTime, VT_BSTR, EndDateTime, VT_BSTR, CopyAppt, VT_I4, Shift, VT_I4, Ctrl, VT_I4, Alt))
ZEL_EVENT(BeforeApptDrag, 3, ZEL_P1(VT_BSTR, ApptID))
ZEL_EVENT(BeforeApptDrop, 4, ZEL_P7(VT_BSTR, ApptID, VT_BSTR, EntityId, VT_BSTR, OldEntityId, VT_BSTR, OldStartDateTime, VT_BSTR, OldEndDateTime, VT_BSTR, OldLeadTime, VT_BSTR, OldTrailTime))
ZEL_EVENT(BeforeNewApptDrag, 5, ZEL_P2(VT_BSTR, EntityId, VT_BSTR, StartDateTime))
ZEL_EVENT(BeforeNewApptDrop, 6, ZEL_P4(VT_BSTR, EntityId, VT_BSTR, StartDateTime, VT_BSTR, EndDateTime, VT_BSTR, CopyAppt))
ZEL_EVENT(CancelApptDrag, 7, ZEL_P1(VT_BSTR, ApptID))
ZEL_EVENT(CancelNewApptDrag, 8, ZEL_P1(VT_BSTR, EntityId))
ZEL_EVENT(OnApptClick, 9, ZEL_P5(VT_BSTR, ApptID, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl, VT_BSTR, Point))
ZEL_EVENT(OnApptDblClick, 10, ZEL_P4(VT_BSTR, ApptID, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnApptHover, 11, ZEL_P2(VT_BSTR, ApptID, VT_BSTR, Point))
ZEL_EVENT(OnDateChange, 12, ZEL_P1(VT_I4, Date))
ZEL_EVENT(OnScheduleClick, 13, ZEL_P6(VT_BSTR, EntityId, VT_BSTR, Button, VT_BSTR, Location, VT_BSTR, Point, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnScheduleDblClick, 14, ZEL_P6(VT_BSTR, EntityId, VT_BSTR, Button, VT_BSTR, Location, VT_BSTR, Point, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnScheduleMouseMove, 15, ZEL_P6(VT_BSTR, EntityId, VT_BSTR, ApptID, VT_BSTR, Location, VT_BSTR, Point, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnTreeCheckChange, 16, ZEL_P2(VT_BSTR, EntityId, VT_I4, Check))
ZEL_EVENT(OnTreeItemExpanded, 17, ZEL_P3(VT_BSTR, ItemId, VT_I4, Expanded, VT_I4, Group))
ZEL_EVENT(OnTimeBlockClick, 18, ZEL_P5(VT_BSTR, TimeBlockId, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl, VT_BSTR, Point))
ZEL_EVENT(OnTimeBlockDblClick, 19, ZEL_P4(VT_BSTR, TimeBlockId, VT_BSTR, Button, VT_I4, Shift, VT_I4, Ctrl))
ZEL_EVENT(OnTimeBlockHover, 20, ZEL_P2(VT_BSTR, TimeBlockId, VT_BSTR, Point))
#ifdef ZEL_IDL_EVENTS
#undef ZEL_EVENT
#define ZEL_EVENT(Name, dispid, params)
#endif
#include "../../server/ZELOleBaseMembers.h"
