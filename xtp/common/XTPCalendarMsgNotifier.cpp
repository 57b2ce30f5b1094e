#include "xtp/common/XTPCalendarMsgNotifier.h"

#include <string.h>

#include "xtp/common/XTPCalendarUtils.h"

CXTPCalendarMsgNotifier::PFNGETTIMEZONEINFORMATION CXTPCalendarMsgNotifier::s_pfnGetTimeZone =
    nullptr;

BEGIN_MESSAGE_MAP(CXTPCalendarMsgNotifier, CWnd)
  ON_MESSAGE(WM_TIMECHANGE, OnTimeChange)
  ON_WM_SYSCOLORCHANGE()
  ON_WM_TIMER()
END_MESSAGE_MAP()

CXTPCalendarMsgNotifier* XTPCalendarMsgNotifier() {
  static CXTPCalendarMsgNotifier s_notifier;
  return &s_notifier;
}

CXTPCalendarMsgNotifier::CXTPCalendarMsgNotifier() {
  memset(&m_stLastDate, 0, sizeof(m_stLastDate));
  memset(&m_tziLast, 0, sizeof(m_tziLast));
}

CXTPCalendarMsgNotifier::~CXTPCalendarMsgNotifier() {
  if (m_hWnd) DestroyWindow();
  m_arClients.RemoveAll();
}

DWORD CXTPCalendarMsgNotifier::ReadTimeZone(TIME_ZONE_INFORMATION* pTZI) {
  return s_pfnGetTimeZone ? s_pfnGetTimeZone(pTZI) : ::GetTimeZoneInformation(pTZI);
}

BOOL CXTPCalendarMsgNotifier::CreateNotifierWnd() {
  if (!CreateEx(0, AfxRegisterWndClass(0), L"XTPCalendarMsgNotifier", WS_POPUP, CRect(0, 0, 0, 0),
                nullptr, 0))
    return FALSE;
  const COleDateTime dtNow = CXTPCalendarUtils::GetCurrentTime();
  SYSTEMTIME st = {};
  if (dtNow.GetStatus() == COleDateTime::valid && dtNow.GetAsSystemTime(st)) m_stLastDate = st;
  ReadTimeZone(&m_tziLast);
  SetTimer(kTimerID, kTimerPeriod, nullptr);
  return TRUE;
}

void CXTPCalendarMsgNotifier::DestroyIfUnused() {
  if (m_arClients.GetSize() == 0 && m_hWnd) DestroyWindow();
}

void CXTPCalendarMsgNotifier::Advise(CWnd* pWnd, UINT uWndMsg) {
  if (!m_hWnd) CreateNotifierWnd();
  RemoveClient(pWnd, uWndMsg);
  // The entry takes every message the window forwards.
  CLIENT_INFO info = {pWnd, 0};
  m_arClients.Add(info);
}

void CXTPCalendarMsgNotifier::Unadvise(CWnd* pWnd, UINT uWndMsg) {
  RemoveClient(pWnd, uWndMsg);
  DestroyIfUnused();
}

void CXTPCalendarMsgNotifier::RemoveClient(CWnd* pWnd, UINT uWndMsg) {
  for (INT_PTR i = m_arClients.GetSize() - 1; i >= 0; --i) {
    const CLIENT_INFO& info = m_arClients[i];
    if (info.pWnd == pWnd && (uWndMsg == 0 || info.uWndMsg == uWndMsg)) m_arClients.RemoveAt(i);
  }
}

void CXTPCalendarMsgNotifier::Broadcast(UINT uWndMsg) {
  // Clients may advise and unadvise while handling the message.
  CClientsArray arSend;
  for (INT_PTR i = 0; i < m_arClients.GetSize(); ++i) {
    const CLIENT_INFO& info = m_arClients[i];
    if (info.uWndMsg == uWndMsg || info.uWndMsg == 0) arSend.Add(info);
  }
  for (INT_PTR i = 0; i < arSend.GetSize(); ++i) {
    const CLIENT_INFO& sent = arSend[i];
    BOOL bLive = FALSE;
    for (INT_PTR j = 0; j < m_arClients.GetSize() && !bLive; ++j) {
      const CLIENT_INFO& live = m_arClients[j];
      bLive = live.pWnd == sent.pWnd && (live.uWndMsg == sent.uWndMsg || sent.uWndMsg == 0);
    }
    if (!bLive) continue;
    const HWND hWnd = sent.pWnd->GetSafeHwnd();
    if (hWnd && ::IsWindow(hWnd)) ::SendMessageW(hWnd, uWndMsg, 0, 0);
  }
  DestroyIfUnused();
}

void CXTPCalendarMsgNotifier::CheckTimeZone() {
  TIME_ZONE_INFORMATION tzi = {};
  if (ReadTimeZone(&tzi) == TIME_ZONE_ID_INVALID) return;
  // The zone's names are for display; only the rules matter.
  const bool bChanged = tzi.Bias != m_tziLast.Bias ||
                        memcmp(&tzi.StandardDate, &m_tziLast.StandardDate, sizeof(SYSTEMTIME)) ||
                        tzi.StandardBias != m_tziLast.StandardBias ||
                        memcmp(&tzi.DaylightDate, &m_tziLast.DaylightDate, sizeof(SYSTEMTIME)) ||
                        tzi.DaylightBias != m_tziLast.DaylightBias;
  if (!bChanged) return;
  m_tziLast = tzi;
  Broadcast(XTP_WM_TIMEZONECHANGED);
}

LRESULT CXTPCalendarMsgNotifier::OnTimeChange(WPARAM, LPARAM) {
  CheckTimeZone();
  Broadcast(WM_TIMECHANGE);
  return 0;
}

void CXTPCalendarMsgNotifier::OnSysColorChange() { Broadcast(WM_SYSCOLORCHANGE); }

void CXTPCalendarMsgNotifier::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kTimerID) return;
  const COleDateTime dtNow = CXTPCalendarUtils::GetCurrentTime();
  SYSTEMTIME st = {};
  if (dtNow.GetStatus() != COleDateTime::valid || !dtNow.GetAsSystemTime(st)) return;
  if (st.wYear == m_stLastDate.wYear && st.wMonth == m_stLastDate.wMonth &&
      st.wDay == m_stLastDate.wDay)
    return;
  m_stLastDate = st;
  Broadcast(WM_TIMECHANGE);
}
