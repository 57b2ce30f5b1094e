// The DirectConnect control: one connection to the ZEL Sync Server, over
// which forms broadcast texts to each other, and one to the ZEL Engine
// Server, which answers requests with responses, errors and status reports.
// A status panel shows which servers are connected.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <memory>

#include "controls/directconnect/ZELDirectConnectIds.h"
#include "controls/directconnect/ZELDirectConnectLink.h"
#include "core/net/ZELSocketMsg.h"
#include "server/ZELControl.h"

class CZELDirectConnectCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELDirectConnectCtrl)
 protected:
#include "mfc/ole/MembersFire.h"
#include "controls/directconnect/ZELDirectConnectMembers.h"

 public:
  CZELDirectConnectCtrl();
  ~CZELDirectConnectCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_DIRECTCONNECT; }
  void DoPropExchange(CPropExchange* pPX) override;
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;

  // --- Dispatch members ---
  BSTR GetServer();
  void SetServer(LPCTSTR lpszValue);
  long GetServerValid();
  BSTR GetEngineServer();
  void SetEngineServer(LPCTSTR lpszValue);
  long GetEngineServerValid();
  void Broadcast(LPCTSTR lpszMessage);
  void SendEngineRequest(LPCTSTR lpszRequest);

  // How long a server check waits for its answer, and a worker's stop.
  static constexpr DWORD kReplyWaitMs = 5000;
  // How often a lost line is tried again.
  static constexpr UINT kReconnectMs = 1000;
  static constexpr DWORD kStopWaitMs = 2000;
  static constexpr int kSendAttempts = 16;
  static constexpr DWORD kQuickCloseMs = 300;
  // How long the window's thread waits for a worker to let go of the line.
  static constexpr DWORD kLockWaitMs = 200;

 protected:
  // One connection's fields; the socket and what the worker shares live in
  // the link.
  struct Connection {
    CString strHost;
    UINT nPort;
    UINT nKeepAlive = 400;
    BYTE bConnected = FALSE;
    std::shared_ptr<CZELDirectConnectLink> link;
    UINT nReconnectTimer;
    UINT nKeepAliveTimer;
  };

  Connection m_sync;
  Connection m_engine;

  // Process-wide, user-interface thread only.
  static WORD s_nNextRequestId;

  // kReconnectMs and kReplyWaitMs unless a test sets others.
  UINT m_nReconnectMs = kReconnectMs;
  DWORD m_dwReplyWaitMs = kReplyWaitMs;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg LRESULT OnWmMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnEngineMessage(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnServerDisconnect(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLinkLost(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPendingTexts(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnTestTiming(WPARAM wParam, LPARAM lParam);

 private:
  friend struct CZELDirectConnectCtrlTestAccess;
  void SetConnection(Connection& c, LPCTSTR lpszValue, UINT nDefaultPort);
  CString GetConnectionText(const Connection& c);
  long CheckServer(Connection& c, LPCSTR lpszIdentity);
  // Shuts down and closes (after the close message when asked), clears the
  // connected flag, repaints and kills the keep-alive timer.
  // bQuick: waits kQuickCloseMs at most for the server's drop.
  void Disconnect(Connection& c, BOOL bSendClose, bool bQuick = false);
  void DisconnectSync(BOOL bSendClose) { Disconnect(m_sync, bSendClose); }
  void DisconnectEngine(BOOL bSendClose) { Disconnect(m_engine, bSendClose); }
  // Closes, connects again to the stored host and port.
  BOOL Reconnect(Connection& c);
  BOOL ReconnectSync() { return Reconnect(m_sync); }
  BOOL ReconnectEngine() { return Reconnect(m_engine); }
  void OnConnectionLost(Connection& c);
  void StartKeepAlive(Connection& c);
  BOOL SendSyncMessage(const class CZELDirectConnectMsg& record);
  BOOL SendEngineMessage(class CZELEngineServerMsg& msg);
  void SetConnected(Connection& c, BOOL bConnected);
  // Frees the heap texts of the workers' messages still queued.
  void DrainPosted();

  DECLARE_MESSAGE_MAP()
};
