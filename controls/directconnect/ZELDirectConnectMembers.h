// The DirectConnect control's members (see mfc/ole/Members.h), then the
// common members of every control. The type library's event interface lists
// the control's own four events only; its event table has the common ones
// too. The relative include lets the IDL generator find the common list.
ZEL_DISP_PROPERTY_EX(Server, 1, GetServer, SetServer, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_RO(ServerValid, 2, GetServerValid, VT_I4, VT_I4)
ZEL_DISP_PROPERTY_EX(EngineServer, 3, GetEngineServer, SetEngineServer, VT_BSTR, VT_BSTR)
ZEL_DISP_PROPERTY_RO(EngineServerValid, 4, GetEngineServerValid, VT_I4, VT_I4)
ZEL_DISP_FUNCTION(Broadcast, 101, Broadcast, VT_EMPTY, VT_EMPTY, ZEL_P1(VT_BSTR, lpszMessage))
ZEL_DISP_FUNCTION(SendEngineRequest, 102, SendEngineRequest, VT_EMPTY, VT_EMPTY, ZEL_P1(VT_BSTR, lpszRequest))
ZEL_EVENT(OnMessage, 1, ZEL_P1(VT_BSTR, Message))
ZEL_EVENT(OnEngineResponse, 2, ZEL_P2(VT_I4, ID, VT_BSTR, Response))
ZEL_EVENT(OnEngineError, 3, ZEL_P2(VT_I4, ID, VT_BSTR, Error))
ZEL_EVENT(OnEngineStatus, 4, ZEL_P2(VT_I4, ID, VT_BSTR, Status))
#ifdef ZEL_IDL_EVENTS
#undef ZEL_EVENT
#define ZEL_EVENT(Name, dispid, params)
#endif
#include "../../server/shared/ZELOleBaseMembers.h"
