// The Schedule control's listening connection to the ZEL Sync Server and
// its worker thread (CZELLineWorker: shared ownership, the socket lock, the
// stop bound, the reply slot).
//
// The worker waits on the line and hands what arrives to the control's
// window: each schedule record as a heap CZELScheduleMsg posted with
// WM_SCHEDULEMSG, each text answer into the reply slot. It never starts
// timers, repaints or replaces the socket: a broken line is posted to the
// window (WM_SCHEDULE_LINE), whose thread closes, reopens and retries. The
// window's thread also takes the socket lock before it sends on the line.
#pragma once

#include <winsock2.h>
// After winsock2.h:
#include <windows.h>

#include <memory>

#include "core/net/ZELLineWorker.h"

class CZELScheduleMsg;
class CZELSyncServerMsg;

class CZELScheduleListener : public CZELLineWorker {
 public:
  // What the window does about a line notice (WM_SCHEDULE_LINE's wParam).
  enum LineNotice {
    kLineLost = 0,       // a read failed: close, reconnect every second
    kLineError = 1,      // the line reported an error: close with notice
    kLineReconnect = 2,  // out-of-band data or not writable: reconnect now
  };

  static constexpr int kSendAttempts = 16;
  // How long the window's thread waits for the worker to let go of the line.
  static constexpr DWORD kLockWaitMs = 200;
  // How long a close waits for the server to drop the line.
  static constexpr DWORD kDropWaitMs = 300;
  static constexpr UINT_PTR kReconnectTimer = 1;
  static constexpr UINT kReconnectMs = 1000;

  static std::shared_ptr<CZELScheduleListener> Make();

  // --- Window thread ---
  // Closes any line and connects a new one; host and port are kept for
  // later reconnects only when it connected.
  BOOL Open(LPCSTR lpszHost, UINT nPort);
  // With bNotifyServer and a line: SYNC_CLOSE on it, then closed; else
  // shut down both ways and closed.
  void Disconnect(BOOL bNotifyServer);
  // Closes the line and connects again to the kept host and port.
  BOOL Reconnect();
  // Sends the record as a data message: nothing while bLoading or without a
  // line; otherwise up to kSendAttempts sends with a reconnect between two
  // of them. Answers the number of sends tried.
  int Broadcast(const CZELScheduleMsg& record, BOOL bLoading);
  // Acts on a worker's notice; TRUE when the window must start its
  // reconnect timer. A notice about an older line changes nothing.
  BOOL OnLineNotice(WPARAM wParam, LPARAM lParam);
  // The reconnect timer's tick: connects when there is no line and starts
  // the worker again for it; TRUE once connected (the timer stops).
  BOOL OnReconnectTimer();

  // Starts the worker when none runs; it ends at once without a line.
  BOOL StartListener();
  // Signals the worker, shuts its line down and waits at most dwMs.
  void StopListener(DWORD dwMs = kStopWaitMs) { StopWorker(dwMs); }

  // Sends SYNC_VALIDATE on the line (the check of the server's identity).
  BOOL SendValidate();

  // Records posted to windows and not yet deleted (whole process).
  static LONG PendingRecords();
  // Deletes the record a WM_SCHEDULEMSG carried.
  static void FreeRecord(LPARAM lParam);
  // Deletes every WM_SCHEDULEMSG record still queued for the window.
  static void DrainPosted(HWND hWnd);

 private:
  CZELScheduleListener();
  BOOL OnReadable() override;
  void OnLineBroken(Break why, LONG nGeneration) override;
  // Connects to the kept host and port.
  BOOL OpenKept();
  BOOL SendLocked(CZELSyncServerMsg& msg);

  CStringA m_strHost;
  UINT m_nPort = 0;
};
