/*
 * Puts the request operations behind an automation object, so that scripts can call them by name.
 * A call arrives through the dispatch map, enters SyncCall and runs one CZELScheduleRequests
 * operation inside it. SyncCall sets up what that operation needs and takes it down again in
 * reverse order, so a new method should go through it as well. The objects hold no data of their
 * own; the one shared variable is the test hook.
 */
#include "controls/schedule/sync/ZELScheduleServerSend.h"

#include "controls/schedule/sync/ZELScheduleRequests.h"
#include "core/net/ZELSocket.h"
#include "mfc/core/Exceptions.h"
#include "mfc/ole/Members.h"
#include "server/ZELFactories.h"

namespace {

// One pointer for the whole module, not one for each object.
CZELScheduleServerSend::CallObserver g_pfnCallObserver = nullptr;

// The frame of every method: the library's module state and a Windows
// Sockets user for the call (the first user starts Windows Sockets, the
// last one ends it); no exception leaves the method.
template <typename Result, typename Fn>
Result SyncCall(Result fallback, Fn&& fn) {
  // Must come first: the macro declares a local whose destructor restores the host's module state,
  // so it covers the rest of the function.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // Declared outside the boundary call, so Windows Sockets stays up until the operation has
  // finished or its exception has been unwound.
  const CZELSocket::CWinsockUser user;
  // The fallback is what the host receives when the operation throws.
  return zel::mfc::CallAtBoundary(fallback, [&] {
    // The count already includes this call, so it is at least 1 here.
    if (g_pfnCallObserver) g_pfnCallObserver(CZELSocket::GetWinsockUsers());
    return fn();
  });
}

template <typename Fn>
void SyncCall(Fn&& fn) {
  // Borrows the form with a result, using a 0 nobody reads, so the frame is written once.
  SyncCall(0, [&] {
    fn();
    return 0;
  });
}

}  // namespace

IMPLEMENT_DYNCREATE(CZELScheduleServerSend, CCmdTarget)

IMPLEMENT_ZEL_AUTOMATION_FACTORY(CZELScheduleServerSend, "ZEL.ScheduleSync", CLSID_ZELScheduleSync)

BEGIN_DISPATCH_MAP(CZELScheduleServerSend, CCmdTarget)
#define ZEL_MEMBERS_OF CZELScheduleServerSend
#include "mfc/ole/MembersTable.h"
#include "controls/schedule/ZELScheduleSyncMembers.h"
#undef ZEL_MEMBERS_OF
END_DISPATCH_MAP()

IMPLEMENT_OLETYPELIB(CZELScheduleServerSend, LIBID_ZelControlsLib, ZEL_TYPELIB_MAJOR, ZEL_TYPELIB_MINOR)

CZELScheduleServerSend::CZELScheduleServerSend() : CComIdentity(this) {
  EnableAutomation();
  // Paired with the unlock in the destructor; together they keep the library from being unloaded
  // while a host holds an object.
  AfxOleLockApp();
}

CZELScheduleServerSend::~CZELScheduleServerSend() { AfxOleUnlockApp(); }

BOOL CZELScheduleServerSend::GetDispatchIID(IID* pIID) {
  *pIID = IID_IZELScheduleSync;
  return TRUE;
}

void CZELScheduleServerSend::SetCallObserverForTesting(CallObserver pfnObserver) {
  // Replaces the hook set before; hooks do not stack.
  g_pfnCallObserver = pfnObserver;
}

void CZELScheduleServerSend::LockAppt(LPCTSTR lpszUserID, LPCTSTR lpszServer, UINT nPort, LPCTSTR lpszApptID) {
  // Capturing by reference works because SyncCall runs the function before it returns, while the
  // arguments still exist. The methods below rely on the same.
  SyncCall([&] { CZELScheduleRequests::SendLockAppt(lpszUserID, lpszServer, nPort, lpszApptID); });
}

void CZELScheduleServerSend::UnlockAppt(LPCTSTR lpszUserID, LPCTSTR lpszServer, UINT nPort, LPCTSTR lpszApptID) {
  SyncCall([&] { CZELScheduleRequests::SendUnlockAppt(lpszUserID, lpszServer, nPort, lpszApptID); });
}

void CZELScheduleServerSend::NewAppt(LPCTSTR lpszUserID, LPCTSTR lpszServer, UINT nPort, LPCTSTR lpszApptInfo) {
  SyncCall([&] { CZELScheduleRequests::SendNewAppt(lpszUserID, lpszServer, nPort, lpszApptInfo); });
}

void CZELScheduleServerSend::RemoveAppt(LPCTSTR lpszUserID, LPCTSTR lpszServer, UINT nPort, LPCTSTR lpszApptID) {
  SyncCall([&] { CZELScheduleRequests::SendRemoveAppt(lpszUserID, lpszServer, nPort, lpszApptID); });
}

void CZELScheduleServerSend::UpdateAppt(LPCTSTR lpszUserID, LPCTSTR lpszServer, UINT nPort,
                                        LPCTSTR lpszApptInfo) {
  SyncCall([&] { CZELScheduleRequests::SendUpdateAppt(lpszUserID, lpszServer, nPort, lpszApptInfo); });
}

void CZELScheduleServerSend::UpdateEntity(LPCTSTR lpszUserID, LPCTSTR lpszServer, UINT nPort,
                                          LPCTSTR lpszEntityInfo) {
  SyncCall([&] { CZELScheduleRequests::SendUpdateEntity(lpszUserID, lpszServer, nPort, lpszEntityInfo); });
}

void CZELScheduleServerSend::UpdateApptFlag(LPCTSTR lpszUserID, LPCTSTR lpszServer, UINT nPort,
                                            LPCTSTR lpszApptInfo) {
  SyncCall([&] { CZELScheduleRequests::SendUpdateApptFlag(lpszUserID, lpszServer, nPort, lpszApptInfo); });
}

UINT CZELScheduleServerSend::Validate(LPCTSTR lpszServer, UINT nPort) {
  // An exception gives the fallback 0, so a failed check reads the same as a server that is not
  // the sync server. The unsigned literals make the result type UINT.
  return SyncCall(0u, [&] { return CZELScheduleRequests::ValidateServerExact(lpszServer, nPort) ? 1u : 0u; });
}

void CZELScheduleServerSend::Quit(LPCTSTR lpszServer, UINT nPort) {
  SyncCall([&] { CZELScheduleRequests::SendQuit(lpszServer, nPort); });
}
