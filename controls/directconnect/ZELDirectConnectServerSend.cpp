/*
 * Lets automation clients talk to a sync server without a control: Broadcast, Validate and Quit
 * take the server's address, and no connection is kept in the object between them. Winsock is held
 * by a local object for the length of the call. Exceptions end inside these methods, so a client
 * sees a failed Broadcast or Quit as a plain return and a failed Validate as 0.
 */
#include "controls/directconnect/ZELDirectConnectServerSend.h"

#include "controls/directconnect/ZELDirectConnectCtrl.h"
#include "core/net/ZELDirectConnectMsg.h"
#include "core/net/ZELSyncServerLine.h"
#include "core/net/ZELSyncServerMsg.h"
#include "core/net/ZELSyncServerValidate.h"
#include "server/ZELFactories.h"
#include "mfc/ole/Members.h"

namespace {

// The Winsock user count and a connected socket for one call; the bases
// are made in this order and undone in the other.
class CCallLine : private CZELSocket::CWinsockUser, public CZELSyncServerLine {
 public:
  CCallLine(LPCTSTR lpszServer, UINT nPort) : CZELSyncServerLine(lpszServer, nPort, CP_THREAD_ACP) {}
};

}  // namespace

IMPLEMENT_DYNCREATE(CZELDirectConnectServerSend, CCmdTarget)

IMPLEMENT_ZEL_AUTOMATION_FACTORY(CZELDirectConnectServerSend, "ZEL.DirectConnectSync",
                                 CLSID_ZELDirectConnectSync)

BEGIN_DISPATCH_MAP(CZELDirectConnectServerSend, CCmdTarget)
#define ZEL_MEMBERS_OF CZELDirectConnectServerSend
#include "mfc/ole/MembersTable.h"
#include "controls/directconnect/ZELDirectConnectSyncMembers.h"
#undef ZEL_MEMBERS_OF
END_DISPATCH_MAP()

IMPLEMENT_OLETYPELIB(CZELDirectConnectServerSend, LIBID_ZelControlsLib, ZEL_TYPELIB_MAJOR,
                     ZEL_TYPELIB_MINOR)

CZELDirectConnectServerSend::CZELDirectConnectServerSend() : CComIdentity(this) {
  EnableAutomation();
  AfxOleLockApp();
}

CZELDirectConnectServerSend::~CZELDirectConnectServerSend() { AfxOleUnlockApp(); }

BOOL CZELDirectConnectServerSend::GetDispatchIID(IID* pIID) {
  *pIID = IID_IZELDirectConnectSync;
  return TRUE;
}

void CZELDirectConnectServerSend::Broadcast(LPCTSTR lpszServer, UINT nPort, LPCTSTR lpszMessage) {
  // Makes this DLL's MFC module state current, so it has to stand before any other MFC work in a
  // call that comes from outside.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  try {
    CCallLine line(lpszServer, nPort);
    if (!line.m_bConnected) return;
    CZELDirectConnectMsg record;
    record.SetText(lpszMessage);
    CZELSyncServerMsg msg;
    // The record becomes the body of one sync message. The text "ab" makes 12 bytes: four for kind
    // 3, FF FE FF, the count 2, and two UTF-16 units.
    record.WriteTo(&msg);
    msg.Send(&line.m_sock);
    line.Send(SYNC_CLOSE);
  } catch (CException* e) {
    // MFC throws exceptions by pointer, so the catcher has to delete them.
    e->Delete();
  } catch (...) {
  }
}

UINT CZELDirectConnectServerSend::Validate(LPCTSTR lpszServer, UINT nPort) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  BOOL bValid = FALSE;
  try {
    // Declared before the check so that Winsock is up for its whole length.
    const CZELSocket::CWinsockUser user;
    bValid = ZELValidateSyncServer(lpszServer, nPort, CP_THREAD_ACP, L"ZELDirectConnectValidate");
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return bValid ? 1 : 0;
}

void CZELDirectConnectServerSend::Quit(LPCTSTR lpszServer, UINT nPort) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  try {
    CCallLine line(lpszServer, nPort);
    if (line.m_bConnected) line.Send(SYNC_QUIT);
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
}
