/*
 * Runs two client connections from the window's thread and turns what their worker threads read
 * into events for the host. Setting a server closes the old line, stops its worker, opens the new
 * line and starts a worker on it. From then on this thread sends, while the worker reads and posts
 * texts or a loss notice to the window, whose handlers free the texts and fire the events. A lost
 * line starts a timer that reconnects to the stored host until it succeeds. Both connections share
 * the same code through a Connection, which carries its own link, ports and timer ids.
 */
#include "controls/directconnect/ZELDirectConnectCtrl.h"

#include "core/helpers/StringArgs.h"
#include "core/net/ZELDirectConnectMsg.h"
#include "core/net/ZELEngineServerMsg.h"
#include "core/net/ZELSyncServerMsg.h"
#include "core/helpers/ZELDelimiters.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/PropExchange.h"

namespace {

enum : UINT {
  kTimerSyncReconnect = 1,
  kTimerEngineReconnect = 2,
  kTimerSyncKeepAlive = 3,
  kTimerEngineKeepAlive = 4,
};

// Host names and request bodies go out in the thread's 8-bit code page; OnEngineMessage converts
// the answers back with the same one.
CStringA ToAnsi(const CString& s) { return zel::mfc::ToCodePage(s, CP_THREAD_ACP); }

// Takes ownership of the exception: MFC exceptions caught by pointer must be deleted, so a caller
// must not use e afterwards.
void Report(LPCWSTR lpszSource, CException* e) {
  ReportException(lpszSource, e);
  e->Delete();
}

}  // namespace

// As a WORD it wraps from 65535 to 0, so ids repeat after 65536 requests.
WORD CZELDirectConnectCtrl::s_nNextRequestId = 1;

IMPLEMENT_ZEL_CONTROL(CZELDirectConnectCtrl, "ZEL.DirectConnect.1", CLSID_ZELDirectConnect,
                      IDS_ZELDIRECTCONNECT, IDB_ZELDIRECTCONNECT)

#define ZEL_CONTROL_CLASS CZELDirectConnectCtrl
#define ZEL_CONTROL_MEMBERS "controls/directconnect/ZELDirectConnectMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELDirectConnectCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_TIMER()
ON_MESSAGE(WM_DC_MESSAGE, OnWmMessage)
ON_MESSAGE(WM_DC_DISCONNECT, OnServerDisconnect)
ON_MESSAGE(WM_DC_ENGINE_RESPONSE, OnEngineMessage)
ON_MESSAGE(WM_DC_ENGINE_ERROR, OnEngineMessage)
ON_MESSAGE(WM_DC_ENGINE_STATUS, OnEngineMessage)
ON_MESSAGE(WM_DC_CONNECTION_LOST, OnLinkLost)
ON_MESSAGE(WM_DC_PENDING_TEXTS, OnPendingTexts)
ON_MESSAGE(WM_DC_TEST_TIMING, OnTestTiming)
END_MESSAGE_MAP()

CZELDirectConnectCtrl::CZELDirectConnectCtrl() {
  InitializeIIDs(&DIID__DZELDirectConnect, &DIID__DZELDirectConnectEvents);
  // Connection gives its port and timer ids no default, so they must be set here; until a server
  // is set, GetServer returns an empty host with this port.
  m_sync.nPort = ZEL_SYNC_SERVER_PORT;
  m_sync.nReconnectTimer = kTimerSyncReconnect;
  m_sync.nKeepAliveTimer = kTimerSyncKeepAlive;
  m_sync.link = std::make_shared<CZELDirectConnectLink>(CZELDirectConnectLink::kSync);
  m_engine.nPort = ZEL_ENGINE_SERVER_PORT;
  m_engine.nReconnectTimer = kTimerEngineReconnect;
  m_engine.nKeepAliveTimer = kTimerEngineKeepAlive;
  m_engine.link = std::make_shared<CZELDirectConnectLink>(CZELDirectConnectLink::kEngine);
}

// A worker still running holds its own reference to its link.
CZELDirectConnectCtrl::~CZELDirectConnectCtrl() = default;

// The control persists nothing: the host sets the servers at run time.
void CZELDirectConnectCtrl::DoPropExchange(CPropExchange*) {}

int CZELDirectConnectCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  m_bPassFocusOn = 1;
  m_bBordersEnabled = 0;
  m_nBorderType = 0;
  // Counted once per window and given back in OnDestroy; the base class has succeeded by now, so a
  // failed creation doesn't leave a count behind from here.
  CZELSocket::AddWinsockUser();
  m_sync.link->SetWindow(GetSafeHwnd());
  m_engine.link->SetWindow(GetSafeHwnd());
  return 0;
}

// The order matters: the workers are stopped first so that they don't compete for the server's
// reaction to the close, then the lines are closed, the links lose their window, the queue is
// emptied, and Winsock is released last, after the sockets are done with it.
void CZELDirectConnectCtrl::OnDestroy() {
  try {
    m_sync.link->StopWorker(kStopWaitMs);
    Disconnect(m_sync, TRUE, true);
    m_engine.link->StopWorker(kStopWaitMs);
    Disconnect(m_engine, TRUE, true);
  } catch (CException* e) {
    Report(L"ZELDirectConnect::OnDestroy", e);
  } catch (...) {
  }
  // A late worker posts nowhere from now on.
  m_sync.link->SetWindow(nullptr);
  m_engine.link->SetWindow(nullptr);
  // Must follow the two SetWindow calls, or a worker could queue another text behind the drain and
  // its memory would leak.
  DrainPosted();
  CZELSocket::ReleaseWinsockUser();
  CZELOleBase::OnDestroy();
}

void CZELDirectConnectCtrl::DrainPosted() {
  const HWND hWnd = GetSafeHwnd();
  if (!hWnd) return;
  MSG msg;
  while (::PeekMessageW(&msg, hWnd, WM_DC_MESSAGE, WM_DC_CONNECTION_LOST, PM_REMOVE)) {
    // Only these messages carry a heap text. The lParam of WM_DC_CONNECTION_LOST is a generation
    // number, and freeing it as a pointer would damage the heap.
    if (msg.message == WM_DC_MESSAGE || (msg.message >= WM_DC_ENGINE_RESPONSE &&
                                         msg.message <= WM_DC_ENGINE_STATUS))
      CZELDirectConnectLink::FreeText(msg.message, msg.lParam);
  }
}

// --- Connections ---

void CZELDirectConnectCtrl::SetConnected(Connection& c, BOOL bConnected) {
  // Brings any nonzero value to TRUE, so that it compares equal to the stored flag.
  const BYTE b = bConnected ? TRUE : FALSE;
  if (c.bConnected == b) return;
  c.bConnected = b;
  // Repainted when the state changes, not on every pass of a worker.
  if (GetSafeHwnd()) InvalidateControl(nullptr, TRUE);
}

// SetTimer with an id already in use replaces that timer, so calling this again just applies the
// new interval in milliseconds. An interval of 0 turns keep-alives off.
void CZELDirectConnectCtrl::StartKeepAlive(Connection& c) {
  if (!GetSafeHwnd()) return;
  if (c.nKeepAlive != 0)
    SetTimer(c.nKeepAliveTimer, c.nKeepAlive, nullptr);
  else
    KillTimer(c.nKeepAliveTimer);
}

void CZELDirectConnectCtrl::Disconnect(Connection& c, BOOL bSendClose, bool bQuick) {
  CZELDirectConnectLink& link = *c.link;
  if (bSendClose && link.IsConnected()) {
    // The worker must not read the server's answer to the close. A worker
    // that keeps the lock is inside a message that has not come whole: the
    // line is then shut down without the close.
    if (link.LockSocket(kLockWaitMs)) {
      if (link.m_kind == CZELDirectConnectLink::kSync && bQuick) {
        // A window being destroyed waits a moment only for the drop.
        const BYTE nKind = SYNC_CLOSE;
        // The single byte is the whole close message here. The Receive that follows is there to
        // wait for the server's drop, and what it reads is thrown away.
        if (link.m_sock.Send(&nKind, 1, 0) == 1) {
          CZELSocket::CMessageRead read(&link.m_sock, kQuickCloseMs);
          BYTE b = 0;
          link.m_sock.Receive(&b, 1, 0);
        }
      } else if (link.m_kind == CZELDirectConnectLink::kSync) {
        CZELSyncServerMsg msg;
        msg.m_nType = SYNC_CLOSE;
        msg.Send(&link.m_sock);
      } else {
        CZELEngineServerMsg msg;
        msg.m_nType = ENGINE_MSG_CLOSE;
        msg.Send(&link.m_sock);
      }
      // Closed while the lock is still held, so the worker can't start reading between the close
      // message and the shutdown.
      link.CloseLine();
      link.UnlockSocket();
    }
  }
  // Also reached when no close message was wanted or the lock wasn't obtained; after the locked
  // path it runs on a line already closed.
  link.CloseLine();
  SetConnected(c, FALSE);
  if (GetSafeHwnd()) KillTimer(c.nKeepAliveTimer);
}

// Sends no close message and leaves the worker alone: the one already running waits for the new
// line. With no stored host it fails without trying to connect.
BOOL CZELDirectConnectCtrl::Reconnect(Connection& c) {
  c.link->CloseLine();
  SetConnected(c, FALSE);
  if (GetSafeHwnd()) KillTimer(c.nKeepAliveTimer);
  const BOOL bOk = !c.strHost.IsEmpty() && c.link->OpenLine(ToAnsi(c.strHost), c.nPort);
  SetConnected(c, bOk);
  if (bOk) StartKeepAlive(c);
  return bOk;
}

// The value is host, port and keep-alive interval, separated by g_chFM. For example, "alpha",
// "8000" and "0" open port 8000 on alpha with keep-alives off. An empty port means the default,
// not the port used before, while an empty interval keeps the current one. Text that isn't a
// number reads as 0.
void CZELDirectConnectCtrl::SetConnection(Connection& c, LPCTSTR lpszValue, UINT nDefaultPort) {
  CStringArgs args(lpszValue ? lpszValue : L"", g_chFM);
  Disconnect(c, TRUE);
  // The old worker has nothing to read now; the new line gets a new one.
  c.link->StopWorker(kStopWaitMs);
  UINT nPort = nDefaultPort;
  if (!args.GetAt(1).IsEmpty()) nPort = static_cast<UINT>(wcstoul(args.GetAt(1), nullptr, 10));
  if (!args.GetAt(2).IsEmpty()) c.nKeepAlive = static_cast<UINT>(wcstoul(args.GetAt(2), nullptr, 10));
  const CString strHost = args.GetAt(0);
  if (!c.link->OpenLine(ToAnsi(strHost), nPort)) {
    // The old host stays: a reconnect to it (a request) needs a reader.
    if (!c.strHost.IsEmpty()) c.link->StartWorker();
    return;
  }
  // Host and port are stored only once the line is open, so after a failure GetConnectionText and
  // Reconnect still use the previous server.
  c.strHost = strHost;
  c.nPort = nPort;
  c.link->StartWorker();
  SetConnected(c, TRUE);
  StartKeepAlive(c);
}

// Gives host and port in the form SetConnection accepts; the keep-alive interval is left out.
CString CZELDirectConnectCtrl::GetConnectionText(const Connection& c) {
  CString s;
  s.Format(L"%s%c%d", c.strHost.GetString(), g_chFM, static_cast<int>(c.nPort));
  return s;
}

// The host and port stay, as the timer needs them. It fires repeatedly until OnTimer finds or
// makes a connection and kills it.
void CZELDirectConnectCtrl::OnConnectionLost(Connection& c) {
  c.link->CloseLine();
  SetConnected(c, FALSE);
  KillTimer(c.nKeepAliveTimer);
  SetTimer(c.nReconnectTimer, m_nReconnectMs, nullptr);
}

long CZELDirectConnectCtrl::CheckServer(Connection& c, LPCSTR lpszIdentity) {
  CZELDirectConnectLink& link = *c.link;
  // The worker is what reads the answer, so without one the wait below could only time out.
  if (!link.IsConnected() || !link.HasWorker()) return 0;
  // Must come before the send: an answer left from an earlier check that timed out would otherwise
  // be taken for this one.
  link.ClearReply();
  BOOL bSent = FALSE;
  if (link.m_kind == CZELDirectConnectLink::kSync) {
    CZELSyncServerMsg msg;
    msg.m_nType = SYNC_VALIDATE;
    bSent = msg.Send(&link.m_sock);
  } else {
    CZELEngineServerMsg msg;
    msg.m_nType = ENGINE_MSG_VALIDATE;
    bSent = msg.Send(&link.m_sock);
  }
  if (!bSent) return 0;
  CStringA strReply;
  // Holds up the caller for at most m_dwReplyWaitMs. The worker delivers the answer through the
  // link's reply slot, not as a posted message.
  if (!link.WaitForReply(m_dwReplyWaitMs, strReply)) return 0;
  return strReply == lpszIdentity ? 1 : 0;
}

// --- Properties ---

BSTR CZELDirectConnectCtrl::GetServer() {
  CString s;
  try {
    s = GetConnectionText(m_sync);
  } catch (CException* e) {
    Report(L"ZELDirectConnect::GetServer", e);
  }
  // After an exception the text is still empty, so the host gets an empty string, which it must
  // free like any returned BSTR.
  return s.AllocSysString();
}

void CZELDirectConnectCtrl::SetServer(LPCTSTR lpszValue) {
  try {
    SetConnection(m_sync, lpszValue, ZEL_SYNC_SERVER_PORT);
  } catch (CException* e) {
    Report(L"ZELDirectConnect::SetServer", e);
  }
}

long CZELDirectConnectCtrl::GetServerValid() {
  try {
    return CheckServer(m_sync, ZEL_SYNC_SERVER_IDENTITY);
  } catch (CException* e) {
    Report(L"ZELDirectConnect::GetServerValid", e);
  }
  return 0;
}

BSTR CZELDirectConnectCtrl::GetEngineServer() {
  CString s;
  try {
    s = GetConnectionText(m_engine);
  } catch (CException* e) {
    Report(L"ZELDirectConnect::GetEngineServer", e);
  }
  return s.AllocSysString();
}

void CZELDirectConnectCtrl::SetEngineServer(LPCTSTR lpszValue) {
  try {
    SetConnection(m_engine, lpszValue, ZEL_ENGINE_SERVER_PORT);
  } catch (CException* e) {
    Report(L"ZELDirectConnect::SetEngineServer", e);
  }
}

long CZELDirectConnectCtrl::GetEngineServerValid() {
  try {
    return CheckServer(m_engine, ZEL_ENGINE_SERVER_IDENTITY);
  } catch (CException* e) {
    Report(L"ZELDirectConnect::GetEngineServerValid", e);
  }
  return 0;
}

// --- Methods ---

BOOL CZELDirectConnectCtrl::SendSyncMessage(const CZELDirectConnectMsg& record) {
  if (!m_sync.link->IsConnected()) return FALSE;
  CZELSyncServerMsg msg;
  record.WriteTo(&msg);
  for (int i = 0; i < kSendAttempts; ++i) {
    if (i > 0 && !ReconnectSync()) continue;
    if (msg.Send(&m_sync.link->m_sock)) return TRUE;
  }
  return FALSE;
}

// Retries resend the same message with the same id, so the host sees the id it was first given.
BOOL CZELDirectConnectCtrl::SendEngineMessage(CZELEngineServerMsg& msg) {
  if (!m_engine.link->IsConnected()) return FALSE;
  for (int i = 0; i < kSendAttempts; ++i) {
    if (i > 0 && !ReconnectEngine()) continue;
    if (msg.Send(&m_engine.link->m_sock)) return TRUE;
  }
  return FALSE;
}

void CZELDirectConnectCtrl::Broadcast(LPCTSTR lpszMessage) {
  try {
    CZELDirectConnectMsg record;
    record.SetText(lpszMessage);
    // The result is dropped, so the host isn't told when a text could not be sent.
    SendSyncMessage(record);
  } catch (CException* e) {
    Report(L"ZELDirectConnect::Broadcast", e);
  }
}

void CZELDirectConnectCtrl::SendEngineRequest(LPCTSTR lpszRequest) {
  try {
    // Unlike Broadcast, a request makes one attempt to bring a closed line back, since
    // SendEngineMessage refuses to start on one.
    if (!m_engine.link->IsConnected() && !m_engine.strHost.IsEmpty()) ReconnectEngine();
    CZELEngineServerMsg msg;
    msg.m_nType = ENGINE_MSG_REQUEST_WITH_RESP;
    msg.m_strBody = ToAnsi(lpszRequest ? lpszRequest : L"");
    // The id is used up even if the send fails.
    msg.m_nId = s_nNextRequestId++;
    SendEngineMessage(msg);
  } catch (CException* e) {
    Report(L"ZELDirectConnect::SendEngineRequest", e);
  }
}

// --- Timers and the workers' messages ---

void CZELDirectConnectCtrl::OnTimer(UINT_PTR nIDEvent) {
  try {
    Connection* c = nullptr;
    switch (nIDEvent) {
      case kTimerSyncReconnect: c = &m_sync; break;
      case kTimerEngineReconnect: c = &m_engine; break;
      case kTimerSyncKeepAlive:
        if (m_sync.link->IsConnected()) {
          CZELSyncServerMsg msg;
          msg.m_nType = SYNC_KEEPALIVE;
          msg.Send(&m_sync.link->m_sock);
        } else {
          // No keep-alives on a closed line; Reconnect starts the timer again once the line is
          // open.
          KillTimer(kTimerSyncKeepAlive);
        }
        return;
      case kTimerEngineKeepAlive:
        if (m_engine.link->IsConnected()) {
          CZELEngineServerMsg msg;
          msg.m_nType = ENGINE_MSG_KEEPALIVE;
          msg.Send(&m_engine.link->m_sock);
        } else {
          KillTimer(kTimerEngineKeepAlive);
        }
        return;
      default:
        CZELOleBase::OnTimer(nIDEvent);
        return;
    }
    // A send may have reconnected in the meantime, in which case the timer is just stopped. If
    // Reconnect fails, the timer keeps running and tries again.
    if (c->link->IsConnected() || Reconnect(*c)) KillTimer(c->nReconnectTimer);
  } catch (CException* e) {
    Report(L"ZELDirectConnect::OnTimer", e);
  }
}

LRESULT CZELDirectConnectCtrl::OnWmMessage(WPARAM, LPARAM lParam) {
  try {
    CString strText;
    if (auto* p = reinterpret_cast<CString*>(lParam)) strText = *p;
    // Freed before the event fires, so nothing the host does in its handler can leak the text. A
    // null lParam gives an empty text.
    CZELDirectConnectLink::FreeText(WM_DC_MESSAGE, lParam);
    FireOnMessage(strText);
  } catch (CException* e) {
    Report(L"ZELDirectConnect::OnWmMessage", e);
  }
  return 0;
}

LRESULT CZELDirectConnectCtrl::OnEngineMessage(WPARAM wParam, LPARAM lParam) {
  // Three messages share this handler, and the current message tells which event to fire and how
  // to free the text.
  const UINT nMsg = GetCurrentMessage() ? GetCurrentMessage()->message : WM_DC_ENGINE_RESPONSE;
  try {
    CString strText;
    if (auto* p = reinterpret_cast<CStringA*>(lParam))
      strText = zel::mfc::FromCodePage(*p, CP_THREAD_ACP);
    CZELDirectConnectLink::FreeText(nMsg, lParam);
    // Cut to 16 bits before widening, so that id 40000 reaches the host as 40000 and not as a
    // negative number.
    const long nId = static_cast<long>(static_cast<WORD>(wParam));
    if (nMsg == WM_DC_ENGINE_ERROR)
      FireOnEngineError(nId, strText);
    else if (nMsg == WM_DC_ENGINE_STATUS)
      FireOnEngineStatus(nId, strText);
    else
      FireOnEngineResponse(nId, strText);
  } catch (CException* e) {
    Report(L"ZELDirectConnect::OnWmMessage", e);
  }
  return 0;
}

LRESULT CZELDirectConnectCtrl::OnServerDisconnect(WPARAM, LPARAM) {
  try {
    // Down until Server is set again: no reconnect timer.
    m_sync.link->CloseLine();
    SetConnected(m_sync, FALSE);
    KillTimer(kTimerSyncKeepAlive);
  } catch (CException* e) {
    Report(L"ZELDirectConnect::OnWmMessage", e);
  }
  return 0;
}

LRESULT CZELDirectConnectCtrl::OnLinkLost(WPARAM wParam, LPARAM lParam) {
  // wParam is the link's kind and lParam the generation of the line that broke. A second notice
  // for the same loss is dropped too, because the first has cleared bConnected.
  Connection& c = wParam == CZELDirectConnectLink::kSync ? m_sync : m_engine;
  // A notice about a line that has since been replaced or closed.
  if (lParam != c.link->m_nGeneration || !c.bConnected) return 0;
  try {
    OnConnectionLost(c);
  } catch (CException* e) {
    Report(&c == &m_sync ? L"ZELDirectConnect::OnConnectionLost"
                         : L"ZELDirectConnect::OnEngineConnectionLost",
           e);
  }
  return 0;
}

// The count covers the whole process, so texts on their way to other controls are included.
LRESULT CZELDirectConnectCtrl::OnPendingTexts(WPARAM, LPARAM) {
  return CZELDirectConnectLink::PendingTexts();
}

LRESULT CZELDirectConnectCtrl::OnTestTiming(WPARAM wParam, LPARAM lParam) {
  // Packs the old values into one result, reconnect time in the low word and reply wait in the
  // high word: 1000 and 5000 give 5000 * 65536 + 1000 = 327681000. Passing 0 leaves a value as it
  // is.
  const LRESULT before = MAKELRESULT(m_nReconnectMs, m_dwReplyWaitMs);
  // Within what the answer can give back.
  if (wParam > 0 && wParam <= 0xFFFF) m_nReconnectMs = static_cast<UINT>(wParam);
  if (lParam > 0 && lParam <= 0xFFFF) m_dwReplyWaitMs = static_cast<DWORD>(lParam);
  return before;
}

// --- Drawing ---

void CZELDirectConnectCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect&) {
  LOGFONTW lf = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
  lf.lfHeight = -11;
  CFont font;
  font.CreateFontIndirect(&lf);
  CFont* pOldFont = pDC->SelectObject(&font);
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);

  CRect rc = rcBounds;
  const COLORREF clrHigh = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF clrShadow = ::GetSysColor(COLOR_BTNSHADOW);
  pDC->Draw3dRect(&rc, clrHigh, clrShadow);
  rc.DeflateRect(1, 1);
  // The same colours the other way round, one pixel further in, make a raised edge around a sunken
  // one.
  pDC->Draw3dRect(&rc, clrShadow, clrHigh);
  rc.DeflateRect(1, 1);

  COLORREF clr = RGB(127, 0, 0);
  LPCWSTR pszText = L"Disconnected";
  // Tested first, so a form being designed shows the control's name whatever the connection state.
  if (m_bDesignForm) {
    clr = RGB(0, 0, 0);
    pszText = L"ZEL DirectConnect Control";
  } else if (m_sync.bConnected && m_engine.bConnected) {
    clr = RGB(0, 127, 0);
    pszText = L"Connected to ZEL Sync Server\r\nConnected to ZEL Engine Server";
  } else if (m_sync.bConnected) {
    clr = RGB(0, 127, 0);
    pszText = L"Connected to ZEL Sync Server";
  } else if (m_engine.bConnected) {
    clr = RGB(0, 127, 0);
    pszText = L"Connected to ZEL Engine Server";
  }
  const COLORREF clrOld = pDC->SetTextColor(clr);
  pDC->DrawText(pszText, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  pDC->SetTextColor(clrOld);
  pDC->SetBkMode(nOldMode);
  // The font must be out of the device context before its destructor runs, as GDI can't properly
  // delete a selected object.
  pDC->SelectObject(pOldFont);
}
