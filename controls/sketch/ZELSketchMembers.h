// The Sketch's members (see mfc/ole/Members.h): the type library's
// dispinterfaces and the control's dispatch and event tables come from here.
// It fires only the common events.
ZEL_DISP_PROPERTY_EX(Data, 1, GetData, SetData, VT_BSTR, VT_BSTR)
#include "core/oledll/ZELOleBaseMembers.h"
