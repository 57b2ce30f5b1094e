// The Schedule control's listening connection to the ZEL Sync Server and
// its worker thread.
//
// The worker waits on the line and hands what arrives to the control's
// window: each schedule record as a heap CZELScheduleMsg posted with
// WM_SCHEDULEMSG, each text answer into the reply slot. It never starts
// timers, repaints or replaces the socket: a broken line is posted to the
// window (WM_SCHEDULE_LINE), whose thread closes, reopens and retries.
//
// The window and the worker share this object through shared ownership: a
// worker that does not end within the stop bound keeps what it touches
// alive after the window is gone. The window's thread takes the socket lock
// before it sends on, closes or replaces the handle, after shutting the
// line down so that a worker inside a poll or a read lets go at once.
#pragma once

#include <winsock2.h>
// After winsock2.h:
#include <windows.h>

#include <atomic>
#include <memory>

#include "core/net/ZELSocket.h"
#include "mfc/Core.h"

class CZELScheduleMsg;
class CZELSyncServerMsg;

class CZELScheduleListener {
 public:
  // What the window does about a line notice (WM_SCHEDULE_LINE's wParam).
  enum LineNotice {
    kLineLost = 0,       // a read failed: close, reconnect every second
    kLineError = 1,      // the line reported an error: close with notice
    kLineReconnect = 2,  // out-of-band data or not writable: reconnect now
  };

  static constexpr int kSendAttempts = 16;
  static constexpr DWORD kStopWaitMs = 2000;
  // How long the window's thread waits for the worker to let go of the line.
  static constexpr DWORD kLockWaitMs = 200;
  // How long a close waits for the server to drop the line.
  static constexpr DWORD kDropWaitMs = 300;
  static constexpr UINT_PTR kReconnectTimer = 1;
  static constexpr UINT kReconnectMs = 1000;

  static std::shared_ptr<CZELScheduleListener> Make();
  ~CZELScheduleListener();
  CZELScheduleListener(const CZELScheduleListener&) = delete;
  CZELScheduleListener& operator=(const CZELScheduleListener&) = delete;

  // The window that the worker posts to; null once it is gone (the worker
  // then deletes what it would have posted).
  void SetWindow(HWND hWnd);

  // --- Window thread ---
  // Keeps host and port, closes any line and connects a new one.
  BOOL Open(LPCSTR lpszHost, UINT nPort);
  BOOL IsConnected();
  // With bNotifyServer and a line: SYNC_CLOSE on it, then closed; else
  // shut down both ways and closed.
  void Disconnect(BOOL bNotifyServer);
  // Closes the line and connects again to the kept host and port.
  BOOL Reconnect();
  // Sends the record as a data message: nothing while bLoading or without a
  // line; otherwise up to kSendAttempts sends with a reconnect after each
  // failure. Answers the number of sends tried.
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
  void StopListener(DWORD dwMs = kStopWaitMs);
  bool IsRunning() const { return m_bRunning; }
  // TRUE while a started worker has not yet ended.
  bool IsWorkerAlive() const;

  // The reply slot: emptied before a check, filled by the worker.
  void ClearReply();
  BOOL WaitForReply(DWORD dwMs, CStringA& strReply);
  // A lost line ends a waiting check at once, with an empty answer.
  void EndReplyWait();
  // Sends SYNC_VALIDATE on the line (the check of the server's identity).
  BOOL SendValidate();

  // Records posted to windows and not yet deleted (whole process).
  static LONG PendingRecords();
  // Deletes the record a WM_SCHEDULEMSG carried.
  static void FreeRecord(LPARAM lParam);
  // Deletes every WM_SCHEDULEMSG record still queued for the window.
  static void DrainPosted(HWND hWnd);

  // The line; the window thread holds the socket lock to touch it.
  CZELSocket m_sock;
  LONG m_nGeneration = 0;

 private:
  CZELScheduleListener();
  static UINT WorkerEntry(LPVOID pParam);
  void Run();
  bool SomethingWaits();
  void RunOnce();
  bool LockSocket(DWORD dwMs);
  void UnlockSocket();
  // Shuts the line down so a worker lets go, then closes it under the lock.
  void CloseLine();
  BOOL OpenLine();
  BOOL SendLocked(CZELSyncServerMsg& msg);
  void Post(UINT nMsg, WPARAM wParam, LPARAM lParam);

  CStringA m_strHost;
  UINT m_nPort = 0;
  bool m_bRunning = false;
  HANDLE m_hSocketLock;  // mutex
  HANDLE m_evStop;       // manual reset
  HANDLE m_evStopped;    // manual reset
  HANDLE m_evReply;      // manual reset
  CRITICAL_SECTION m_csReply;
  CStringA m_strReply;
  CRITICAL_SECTION m_csWindow;
  HWND m_hWnd = nullptr;
  std::weak_ptr<CZELScheduleListener> m_weakSelf;
};
