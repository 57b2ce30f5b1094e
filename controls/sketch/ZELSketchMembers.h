// The Sketch's members (see mfc/ole/Members.h): the type library's
// dispinterfaces and the control's dispatch and event tables come from here.
// It fires only the common events.
#include "core/oledll/ZELOleBaseMembers.h"
