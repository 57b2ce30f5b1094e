// The Sketch's members (see mfc/ole/Members.h): the type library's
// dispinterfaces and the control's dispatch and event tables come from here.
// It fires only the common events.
#include "core/oledll/ZELOleBaseMembers.h"
ZEL_DISP_PROPERTY_EX(Panes, 2, GetPanes, SetPanes, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_PARAM(Labels, 101, GetLabels, SetLabels, VT_BSTR, VT_BSTR, ZEL_P1(VT_BSTR, lpszIndex))
ZEL_DISP_PROPERTY_PARAM(Icons, 301, GetIcons, SetIcons, VT_BSTR, VT_BSTR, ZEL_P1(VT_BSTR, lpszIndex))
