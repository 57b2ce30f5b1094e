// The Launcher's members (see mfc/ole/Members.h): no properties or methods of
// its own, one event, then the common members of every control.
ZEL_EVENT(OnLaunchAttempt, 1, ZEL_P1(VT_BSTR, Params))
#include "server/shared/ZELOleBaseMembers.h"
