// The dispatch and event tables of a control, from its member list (the
// list ends with the common members of every control). Included once in the
// control's .cpp after
//   #define ZEL_CONTROL_CLASS CZELThingCtrl
//   #define ZEL_CONTROL_MEMBERS "controls/thing/ZELThingMembers.h"
// No include guard on purpose.
#include "mfc/ole/Dispatch.h"
#include "mfc/ole/EventMap.h"

BEGIN_DISPATCH_MAP(ZEL_CONTROL_CLASS, CZELOleBase)
// clang-format off
#define ZEL_MEMBERS_OF ZEL_CONTROL_CLASS
#include "mfc/ole/MembersTable.h"
#include ZEL_CONTROL_MEMBERS
#undef ZEL_MEMBERS_OF
// clang-format on
END_DISPATCH_MAP()

BEGIN_EVENT_MAP(ZEL_CONTROL_CLASS, CZELOleBase)
// clang-format off
#include "mfc/ole/MembersEvents.h"
#include ZEL_CONTROL_MEMBERS
// clang-format on
END_EVENT_MAP()

#undef ZEL_CONTROL_CLASS
#undef ZEL_CONTROL_MEMBERS
