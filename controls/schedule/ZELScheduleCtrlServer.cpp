// The Schedule control's side of its listening connection: the Server
// property that opens it, the window's part of the worker's line notices
// and of the reconnect timer, and the broadcasts of its own changes.
#include "controls/schedule/ZELScheduleCtrl.h"
#include "core/helpers/StringArgs.h"
#include "core/net/ZELSocketMsg.h"
#include "core/net/ZELSyncServerValidate.h"
#include "core/helpers/ZELDelimiters.h"

DWORD CZELScheduleCtrl::s_dwServerValidWaitMs = CZELScheduleCtrl::kServerValidWaitMs;

void CZELScheduleCtrl::StopListener() { m_listener->StopListener(); }

void CZELScheduleCtrl::Disconnect(BOOL bNotifyServer) { m_listener->Disconnect(bNotifyServer); }

void CZELScheduleCtrl::Broadcast(const CZELScheduleMsg& record) {
  m_listener->Broadcast(record, m_bLoading);
}

bool CZELScheduleCtrl::CanBroadcast() const { return !m_bLoading && m_listener->IsConnected(); }

BSTR CZELScheduleCtrl::GetServer() {
  CString s;
  try {
    if (m_pView)
      s.Format(L"%s%c%s%c%d", m_strUserId.GetString(), g_chFM, m_strServerHost.GetString(), g_chFM,
               static_cast<int>(m_nServerPort));
  } catch (CException* e) {
    ReportException(L"ZELSchedule::GetServer", e);
    e->Delete();
  }
  return s.AllocSysString();
}

void CZELScheduleCtrl::SetServer(LPCTSTR lpszValue) {
  try {
    const CString strValue = lpszValue ? lpszValue : L"";
    // The write decides the connection: no retry of a line lost before it
    // may reconnect what it left.
    if (GetSafeHwnd()) KillTimer(CZELScheduleListener::kReconnectTimer);
    Disconnect(TRUE);
    if (strValue.IsEmpty()) return;
    CStringArgs args(strValue, g_chFM);
    UINT nPort = ZEL_SYNC_SERVER_PORT;
    if (!args.GetAt(2).IsEmpty()) nPort = static_cast<UINT>(wcstoul(args.GetAt(2), nullptr, 10));
    const CString strHost = args.GetAt(1);
    if (!m_listener->Open(zel::mfc::ToCodePage(strHost, CP_THREAD_ACP), nPort)) return;
    m_strUserId = args.GetAt(0);
    m_strServerHost = strHost;
    m_nServerPort = nPort;
    m_listener->StopListener();
    m_listener->StartListener();
  } catch (CException* e) {
    ReportException(L"ZELSchedule::SetServer", e);
    e->Delete();
  }
}

// Bounded: a silent server gives 0 after the wait, a lost line at once.
long CZELScheduleCtrl::GetServerValid() {
  if (!m_listener->IsConnected()) return 0;
  m_listener->ClearReply();
  if (!m_listener->SendValidate()) return 0;
  CStringA strReply;
  if (!m_listener->WaitForReply(s_dwServerValidWaitMs, strReply)) return 0;
  // A RESPONSE carrying the identity in any letter case (the listener
  // keeps RESPONSE texts alone).
  return ZELIsSyncServerIdentityNoCase(strReply) ? 1 : 0;
}

LRESULT CZELScheduleCtrl::OnScheduleLine(WPARAM wParam, LPARAM lParam) {
  if (m_listener->OnLineNotice(wParam, lParam) && GetSafeHwnd())
    SetTimer(CZELScheduleListener::kReconnectTimer, CZELScheduleListener::kReconnectMs, nullptr);
  return 0;
}

void CZELScheduleCtrl::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != CZELScheduleListener::kReconnectTimer) {
    CZELOleBase::OnTimer(nIDEvent);
    return;
  }
  if (m_listener->OnReconnectTimer()) KillTimer(CZELScheduleListener::kReconnectTimer);
}
