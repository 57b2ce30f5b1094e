// "ZEL.ScheduleSync": schedule changes told to a ZEL Sync Server by a host
// program without a Schedule control, a check that a server is the sync
// server, and a request to end it. Every method is one call of the request
// operations (ZELScheduleRequests.h) on a connection of its own, as a
// Windows Sockets user for the call; no state survives a call. Holds the
// application lock while it lives. Apartment-threaded.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include "mfc/Win.h"
#include "mfc/ole/Dispatch.h"
#include "mfc/ole/Factory.h"
#include "mfc/ole/TypeInfo.h"

#include "ZelControlsIds.h"

inline constexpr IID IID_IZELScheduleSync = DIID_IZELScheduleSync;

class CZELScheduleServerSend : public CCmdTarget, public zel::mfc::CComIdentity {
  DECLARE_DYNCREATE(CZELScheduleServerSend)
  DECLARE_OLECREATE(CZELScheduleServerSend)
 public:
  CZELScheduleServerSend();
  ~CZELScheduleServerSend() override;

  BOOL GetDispatchIID(IID* pIID) override;

  void LockAppt(LPCTSTR lpszUserID, LPCTSTR lpszServer, UINT nPort, LPCTSTR lpszApptID);
  void UnlockAppt(LPCTSTR lpszUserID, LPCTSTR lpszServer, UINT nPort, LPCTSTR lpszApptID);
  void NewAppt(LPCTSTR lpszUserID, LPCTSTR lpszServer, UINT nPort, LPCTSTR lpszApptInfo);
  void RemoveAppt(LPCTSTR lpszUserID, LPCTSTR lpszServer, UINT nPort, LPCTSTR lpszApptID);
  void UpdateAppt(LPCTSTR lpszUserID, LPCTSTR lpszServer, UINT nPort, LPCTSTR lpszApptInfo);
  void UpdateEntity(LPCTSTR lpszUserID, LPCTSTR lpszServer, UINT nPort, LPCTSTR lpszEntityInfo);
  void UpdateApptFlag(LPCTSTR lpszUserID, LPCTSTR lpszServer, UINT nPort, LPCTSTR lpszApptInfo);
  UINT Validate(LPCTSTR lpszServer, UINT nPort);
  void Quit(LPCTSTR lpszServer, UINT nPort);

  // Test hook: called inside every method, once it is a Windows Sockets
  // user, with the process's count of users (null: none). Not for the
  // product's own code.
  using CallObserver = void (*)(UINT nWinsockUsers);
  static void SetCallObserverForTesting(CallObserver pfnObserver);

  DECLARE_DISPATCH_MAP()
  DECLARE_OLETYPELIB(CZELScheduleServerSend)
};
