// Turns the ZEL_EVENT lines of a member list into event table entries
// (EVENT_CUSTOM_ID, mfc/ole/EventMap.h). Included once per list, right after
// BEGIN_EVENT_MAP; no include guard on purpose.
#include "mfc/ole/EventMap.h"
#include "mfc/ole/Members.h"

#include "mfc/ole/MembersReset.h"

#include "mfc/ole/MembersEventsOnly.h"
#define ZEL_EVENT(Name, dispid, params) EVENT_CUSTOM_ID(#Name, dispid, Fire##Name, params)
