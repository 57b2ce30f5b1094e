// The Panel's members (see mfc/ole/Members.h): the type library's
// dispinterfaces and the control's dispatch and event tables come from here.
ZEL_DISP_PROPERTY_EX(Background, 1, GetBackground, SetBackground, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_EX(Cancel, 2, GetCancel, SetCancel, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(Height, 3, GetHeight, SetHeight, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(Left, 4, GetLeft, SetLeft, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(Top, 5, GetTop, SetTop, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(Width, 6, GetWidth, SetWidth, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(ActiveForm, 7, GetActiveForm, SetActiveForm, VT_BSTR, VT_BSTR)
ZEL_DISP_FUNCTION(AddCtrls, 101, AddCtrls, VT_EMPTY, VT_EMPTY, ZEL_P1(VT_BSTR, lpszCtrls))
ZEL_DISP_FUNCTION(RemoveCtrls, 102, RemoveCtrls, VT_EMPTY, VT_EMPTY, ZEL_P1(VT_BSTR, lpszCtrls))
ZEL_DISP_FUNCTION(RemoveForm, 103, RemoveForm, VT_EMPTY, VT_EMPTY, ZEL_P1(VT_I4, bDestroy))
ZEL_DISP_FUNCTION(SetForm, 104, SetForm, VT_EMPTY, VT_EMPTY,
                  ZEL_P3(VT_I4, hwndForm, VT_I4, bFitWidthToPanel, VT_I4, bFitHeightToPanel))
ZEL_DISP_FUNCTION(SetFormAsIs, 105, SetFormAsIs, VT_EMPTY, VT_EMPTY,
                  ZEL_P3(VT_I4, hwndForm, VT_I4, bFitWidthToPanel, VT_I4, bFitHeightToPanel))
ZEL_DISP_FUNCTION(AddNamedForm, 106, AddNamedForm, VT_EMPTY, VT_EMPTY,
                  ZEL_P4(VT_I4, hwndForm, VT_BSTR, lpszName, VT_I4, bFitWidthToPanel, VT_I4,
                         bFitHeightToPanel))
ZEL_DISP_FUNCTION(RemoveNamedForm, 107, RemoveNamedForm, VT_EMPTY, VT_EMPTY,
                  ZEL_P2(VT_BSTR, lpszName, VT_I4, bDestroy))
ZEL_DISP_FUNCTION(RemoveAllNamedForms, 108, RemoveAllNamedForms, VT_EMPTY, VT_EMPTY,
                  ZEL_P1(VT_I4, bDestroy))
ZEL_EVENT(OnHScroll, 1, ZEL_P1(VT_I4, HorzPos))
ZEL_EVENT(OnParentClosing, 2, ZEL_P0())
ZEL_EVENT(OnVScroll, 3, ZEL_P1(VT_I4, VertPos))
#include "server/shared/ZELOleBaseMembers.h"
