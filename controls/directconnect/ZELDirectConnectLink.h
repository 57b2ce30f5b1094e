// One connection of a DirectConnect control (to the ZEL Sync Server or the
// ZEL Engine Server) and its worker thread.
//
// The control window and the worker share this state through shared
// ownership: a worker that does not end within the stop bound keeps what it
// touches alive after the window is gone, so destruction never waits for it
// and never frees under it.
//
// Only the window's thread creates, connects, closes, sets timers and
// repaints. The worker polls and reads under m_lockSocket and posts what it
// finds to the window; the window's thread takes the same lock before it
// closes or replaces the handle, after shutting the line down so that a
// worker inside Poll or a read lets go at once.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <memory>

#include "core/net/ZELSocket.h"
#include "mfc/Core.h"

class CZELDirectConnectLink {
 public:
  enum Kind { kSync = 0, kEngine = 1 };

  explicit CZELDirectConnectLink(Kind kind);
  ~CZELDirectConnectLink();
  CZELDirectConnectLink(const CZELDirectConnectLink&) = delete;
  CZELDirectConnectLink& operator=(const CZELDirectConnectLink&) = delete;

  // The window that the worker posts to; null once it is gone (its thread
  // then frees what it would have posted).
  void SetWindow(HWND hWnd);

  // Window thread: the socket lock, waited for at most dwMs.
  bool LockSocket(DWORD dwMs);
  void UnlockSocket();

  // Window thread. Closes whatever handle there is (shut down first, so a
  // worker lets go), clears the connected flag; TRUE when it was connected.
  BOOL CloseLine();
  // Window thread: a new socket connected to host and port; the connected
  // flag (and a new generation) on success.
  BOOL OpenLine(LPCSTR lpszHost, UINT nPort);
  BOOL IsConnected() { return m_sock.IsConnected(); }

  // Starts the worker (a running one is stopped first); FALSE when no
  // thread could be made.
  BOOL StartWorker();
  // Signals the worker, shuts its line down and waits at most dwMs for it.
  void StopWorker(DWORD dwMs);
  bool HasWorker() const { return m_bWorker; }

  // The reply slot: cleared before a check, filled by the worker.
  void ClearReply();
  // Waits at most dwMs for a reply; ends early when the line is lost. TRUE
  // with the text when one came.
  BOOL WaitForReply(DWORD dwMs, CStringA& strReply);

  // Heap texts posted to a window and not yet freed (whole process).
  static LONG PendingTexts();
  // Frees a heap text that a posted message carried.
  static void FreeText(UINT nMsg, LPARAM lParam);

  Kind m_kind;
  CZELSocket m_sock;
  LONG m_nGeneration = 0;  // of the line now open; window thread writes

 private:
  static UINT WorkerEntry(LPVOID pParam);
  void Run();
  bool SomethingWaits();
  void RunSync();
  void RunEngine();
  // Posts the message with its heap text, or frees the text when the
  // window is gone or the post fails.
  void Post(UINT nMsg, WPARAM wParam, LPARAM lParam);
  void PostLost(LONG nGeneration);

  HANDLE m_hSocketLock;  // mutex: handle changes against Poll and reads
  HANDLE m_evStop;       // manual reset
  HANDLE m_evDone;
  HANDLE m_evReply;
  HANDLE m_evLost;  // set when the worker finds the line lost
  CRITICAL_SECTION m_csReply;
  CStringA m_strReply;
  CRITICAL_SECTION m_csWindow;
  HWND m_hWnd = nullptr;
  bool m_bWorker = false;

 public:
  // Set by the owner right after construction.
  std::weak_ptr<CZELDirectConnectLink> m_weakSelf;
};
