// CZELLineWorker: one line to a server (a CZELSocket) and the worker thread
// that listens on it for a window. A connection derives from it and adds
// what is its own: what a message that arrives becomes, which notice a
// broken line gives its window, and its sending rules.
//
// The window and its workers share the object through shared ownership
// (create it with std::make_shared or a std::shared_ptr): a worker that
// does not end within the stop bound keeps what it touches alive after the
// window is gone, so destruction never waits for it and never frees under
// it. Each worker has its own stop and end signals, so one left behind by a
// restart still ends once it lets go.
//
// Only the window's thread creates, connects, closes and replaces the
// handle, under the socket lock, after shutting the line down so that a
// worker inside Poll or a read lets go at once. The worker takes the lock
// only while something waits on the line, polls and reads one message, and
// posts what it finds to the window; a line it finds broken is abandoned,
// ends a waiting reply and is reported with its generation, so that the
// window can ignore a notice about a line it has replaced since.
#pragma once

#include <winsock2.h>
// After winsock2.h:
#include <windows.h>

#include <memory>

#include "core/net/ZELPosted.h"
#include "core/net/ZELSocket.h"
#include "mfc/Core.h"

class CZELLineWorker : public std::enable_shared_from_this<CZELLineWorker> {
 public:
  // How a line broke (OnLineBroken).
  enum Break {
    kReadFailed = 0,  // a message did not come whole, or the peer closed
    kPollFailed = 1,  // Poll found no line, or its select failed
    kNotReady = 2,    // out-of-band data, or the line not writable
  };

  // The stop bound StartWorker gives a worker that still runs.
  static constexpr DWORD kStopWaitMs = 2000;
  // One pass of the worker (its stop wait, the lock and one poll), with
  // room: a stop waits that long before it shuts the line down.
  static constexpr DWORD kPassMs = 700;

  virtual ~CZELLineWorker();
  CZELLineWorker(const CZELLineWorker&) = delete;
  CZELLineWorker& operator=(const CZELLineWorker&) = delete;

  // The window that the workers post to; null once it is gone (a worker
  // then frees what it would have posted).
  void SetWindow(HWND hWnd);

  // --- Window thread ---
  // The socket lock, waited for at most dwMs.
  bool LockSocket(DWORD dwMs);
  void UnlockSocket();
  // Shuts the line down (a worker lets go) and closes it under the lock;
  // a handle the worker still holds after the lock wait is abandoned to
  // it rather than freed under it. TRUE when the line was connected.
  BOOL CloseLine();
  // A new socket connected to the host and port, under the lock; on
  // success a new generation, and reply waits no longer end at once.
  BOOL OpenLine(LPCSTR lpszHost, UINT nPort);
  BOOL IsConnected() { return m_sock.IsConnected(); }

  // Starts a worker (one still running is stopped first, within
  // kStopWaitMs); FALSE when no thread could be made.
  BOOL StartWorker();
  // Signals the worker, shuts its line down after one pass, and waits at
  // most dwMs in all for it to end.
  void StopWorker(DWORD dwMs);
  // A worker was started and not stopped since.
  bool HasWorker() const { return m_bWorker; }
  // The newest worker has not ended yet (also after a stop that timed out).
  bool IsWorkerAlive() const;

  // The reply slot: cleared before a check, filled by the worker.
  void ClearReply();
  // Waits at most dwMs for a reply: TRUE with its text when one came;
  // FALSE at once when the worker has found the line broken.
  BOOL WaitForReply(DWORD dwMs, CStringA& strReply);

  // The line; the window's thread holds the socket lock to replace it.
  CZELSocket m_sock;
  // Of the line now open; the window's thread writes it.
  LONG m_nGeneration = 0;

 protected:
  // dwLockWaitMs: how long CloseLine and OpenLine wait for a worker to let
  // go of the line. bEndWithoutLine: a worker that starts without a line
  // ends at once (otherwise it waits for one).
  CZELLineWorker(DWORD dwLockWaitMs, bool bEndWithoutLine);

  // --- Worker thread, socket lock held ---
  // Poll found something to read: reads one message (ReadMessage) and acts
  // on it. FALSE when the read failed: the line is then broken.
  virtual BOOL OnReadable() = 0;
  // The line broke: it is abandoned and reply waits end; tells the window.
  virtual void OnLineBroken(Break why, LONG nGeneration) = 0;

  // One whole message, its rest within the message time-out.
  template <class TMessage>
  BOOL ReadMessage(TMessage& msg) {
    CZELSocket::CMessageRead read(&m_sock);
    return msg.Receive(&m_sock);
  }
  // Fills the reply slot and ends the wait for it.
  void SetReply(const CStringA& strReply);
  // Posts a notice (nothing to free): TRUE when it was posted.
  BOOL Post(UINT nMsg, WPARAM wParam, LPARAM lParam);
  // Posts a message carrying the object (lParam, CZELPosted<T>); frees it
  // when there is no window or the post fails.
  template <class T>
  void PostObject(UINT nMsg, WPARAM wParam, std::unique_ptr<T> p) {
    const LPARAM lParam = CZELPosted<T>::Release(std::move(p));
    if (!Post(nMsg, wParam, lParam)) CZELPosted<T>::Free(lParam);
  }

 private:
  struct CSignals;
  struct CStart;
  static UINT WorkerEntry(LPVOID pParam);
  void Run(HANDLE evStop);
  bool SomethingWaits();
  void Pass();

  const DWORD m_dwLockWaitMs;
  const bool m_bEndWithoutLine;
  HANDLE m_hSocketLock;  // mutex: handle changes against Poll and reads
  HANDLE m_evReply;      // manual reset
  HANDLE m_evLost;       // manual reset: the worker found the line broken
  CRITICAL_SECTION m_csReply;
  CStringA m_strReply;
  CRITICAL_SECTION m_csWindow;
  HWND m_hWnd = nullptr;
  // The newest worker's signals; window thread only.
  std::shared_ptr<CSignals> m_pSignals;
  bool m_bWorker = false;
};
