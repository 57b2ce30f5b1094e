// One hidden window per process that hears the system's time and colour
// broadcasts, notices midnight and time-zone changes, and forwards them to
// the date picker and calendar windows, which as child windows never get
// the broadcasts themselves.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPCalendarMsgNotifier : public CWnd {
 public:
  struct CLIENT_INFO {
    CWnd* pWnd;
    UINT uWndMsg;  // 0: every message
  };
  class CClientsArray : public CArray<CLIENT_INFO, const CLIENT_INFO&> {};

  using PFNGETTIMEZONEINFORMATION = DWORD(WINAPI*)(LPTIME_ZONE_INFORMATION);

  CXTPCalendarMsgNotifier();
  ~CXTPCalendarMsgNotifier() override;

  // The client then receives every forwarded message; the first client
  // brings the window into being.
  void Advise(CWnd* pWnd, UINT uWndMsg);
  // 0 removes every entry of the client; the last one takes the window.
  void Unadvise(CWnd* pWnd, UINT uWndMsg);

  // Where the time-zone record is read (null: the system's); tests change zones.
  static void SetTimeZoneReader(PFNGETTIMEZONEINFORMATION pfn) { s_pfnGetTimeZone = pfn; }

  static constexpr UINT_PTR kTimerID = 1;
  static constexpr UINT kTimerPeriod = 10000;

 protected:
  void Broadcast(UINT uWndMsg);
  void CheckTimeZone();
  BOOL CreateNotifierWnd();
  void DestroyIfUnused();
  void RemoveClient(CWnd* pWnd, UINT uWndMsg);
  static DWORD ReadTimeZone(TIME_ZONE_INFORMATION* pTZI);

  afx_msg LRESULT OnTimeChange(WPARAM wParam, LPARAM lParam);
  afx_msg void OnSysColorChange();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  DECLARE_MESSAGE_MAP()

  CClientsArray m_arClients;
  SYSTEMTIME m_stLastDate;
  TIME_ZONE_INFORMATION m_tziLast;

  static PFNGETTIMEZONEINFORMATION s_pfnGetTimeZone;
};

// The process-wide notifier, built on first use.
CXTPCalendarMsgNotifier* XTPCalendarMsgNotifier();
