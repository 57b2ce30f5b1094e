// One connection of a DirectConnect control (to the ZEL Sync Server or the
// ZEL Engine Server) and its worker thread (CZELLineWorker: shared
// ownership, the socket lock, the stop bound, the reply slot).
//
// The worker turns each text that arrives into a heap text posted to the
// control's window and each answer to a check into the reply slot; a line
// it finds broken is posted as WM_DC_CONNECTION_LOST with the line's kind
// and generation. It never repaints, starts timers or replaces the socket:
// the window's thread closes, reconnects and keeps the timers.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include "core/net/ZELLineWorker.h"

class CZELDirectConnectLink : public CZELLineWorker {
 public:
  enum Kind { kSync = 0, kEngine = 1 };

  // How long the window's thread waits for the worker to let go of the line
  // it closes or replaces.
  static constexpr DWORD kLineLockWaitMs = 2000;

  explicit CZELDirectConnectLink(Kind kind);

  // Heap texts posted to a window and not yet freed (whole process).
  static LONG PendingTexts();
  // Frees a heap text that a posted message carried.
  static void FreeText(UINT nMsg, LPARAM lParam);

  const Kind m_kind;

 private:
  BOOL OnReadable() override;
  void OnLineBroken(Break why, LONG nGeneration) override;
  BOOL ReadSync();
  BOOL ReadEngine();
};
