// "ZEL.DirectConnectSync": one call, one connection to a ZEL Sync Server:
// broadcast a text, check that the server answers as the sync server (with
// a log of the steps in the current folder), or ask it to end. Holds the
// application lock while it lives.
#pragma once

#include <windows.h>

#include "mfc/Win.h"
#include "mfc/ole/Dispatch.h"
#include "mfc/ole/Factory.h"
#include "mfc/ole/TypeInfo.h"

#include "ZelControlsIds.h"

inline constexpr IID IID_IZELDirectConnectSync = DIID_IZELDirectConnectSync;

class CZELDirectConnectServerSend : public CCmdTarget, public zel::mfc::CComIdentity {
  DECLARE_DYNCREATE(CZELDirectConnectServerSend)
  DECLARE_OLECREATE(CZELDirectConnectServerSend)
 public:
  CZELDirectConnectServerSend();
  ~CZELDirectConnectServerSend() override;

  BOOL GetDispatchIID(IID* pIID) override;

  void Broadcast(LPCTSTR lpszServer, UINT nPort, LPCTSTR lpszMessage);
  UINT Validate(LPCTSTR lpszServer, UINT nPort);
  void Quit(LPCTSTR lpszServer, UINT nPort);

  DECLARE_DISPATCH_MAP()
  DECLARE_OLETYPELIB(CZELDirectConnectServerSend)
};
