// The Splitter's members (see mfc/ole/Members.h): the type library's
// dispinterfaces and the control's dispatch and event tables come from here.
ZEL_DISP_PROPERTY_EX(Background, 1, GetBackground, SetBackground, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(BottomMargin, 3, GetBottomMargin, SetBottomMargin, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(LeftMargin, 4, GetLeftMargin, SetLeftMargin, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(Orientation, 5, GetOrientation, SetOrientation, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(PriorityLevel, 6, GetPriorityLevel, SetPriorityLevel, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(RightMargin, 7, GetRightMargin, SetRightMargin, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(ShowGripper, 8, GetShowGripper, SetShowGripper, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(TopMargin, 9, GetTopMargin, SetTopMargin, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(TrackFill, 10, GetTrackFill, SetTrackFill, VT_BSTR, VT_BSTR)
ZEL_EVENT(OnSplitterMove, 1, ZEL_P4(VT_I4, X, VT_I4, Y, VT_I4, Width, VT_I4, Height))
#include "server/shared/ZELOleBaseMembers.h"
