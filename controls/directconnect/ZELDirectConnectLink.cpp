/*
 * Reads and sorts incoming messages on the worker thread, without touching the control itself.
 * OnReadable picks the reader for the link's kind; texts leave as heap objects posted to the
 * window, and answers to a check go into the reply slot. The readers return FALSE only when a
 * message could not be read, so unknown or malformed content is skipped and the line stays in use.
 */
#include "controls/directconnect/ZELDirectConnectLink.h"

#include "server/shared/ZELMessages.h"
#include "core/net/ZELDirectConnectMsg.h"
#include "core/net/ZELEngineServerMsg.h"
#include "core/net/ZELSyncServerMsg.h"

namespace {

// A DC_MESSAGE record whose text fills its block exactly (8-bit or UTF-16
// prefix); any other kind needs its 4 bytes only.
bool IsWholeRecord(const BYTE* p, WORD n) {
  // The length prefix is the one MFC archives write for a CString. For "Hi" in 8-bit form, 4 kind
  // bytes, 1 length byte and 2 characters must give n = 7. In UTF-16 the prefix FF FE FF 02 and 4
  // text bytes give n = 12.
  if (!p || n < 4) return false;
  int kind = 0;
  memcpy(&kind, p, 4);
  if (kind != DC_MESSAGE) return true;
  size_t at = 4;
  auto take = [&](size_t k, unsigned long long& v) {
    if (at + k > n) return false;
    v = 0;
    for (size_t i = 0; i < k; ++i) v |= static_cast<unsigned long long>(p[at + i]) << (8 * i);
    at += k;
    return true;
  };
  unsigned long long v = 0;
  unsigned long long charSize = 1;
  if (!take(1, v)) return false;
  // 0xFF says that a wider field follows; the largest value of each width leads on to the next.
  if (v == 0xFF) {
    if (!take(2, v)) return false;
    if (v == 0xFFFE) {
      charSize = 2;
      if (!take(1, v)) return false;
      if (v == 0xFF && !take(2, v)) return false;
    }
    if (v == 0xFFFF && !take(4, v)) return false;
    if (v == 0xFFFFFFFFull && !take(8, v)) return false;
  }
  return at + v * charSize == n;
}

}  // namespace

CZELDirectConnectLink::CZELDirectConnectLink(Kind kind)
    : CZELLineWorker(kLineLockWaitMs, false), m_kind(kind) {}

LONG CZELDirectConnectLink::PendingTexts() {
  return CZELPosted<CString>::Pending() + CZELPosted<CStringA>::Pending();
}

// The type must match the one posted: wide text for WM_DC_MESSAGE, 8-bit text for the engine's
// messages.
void CZELDirectConnectLink::FreeText(UINT nMsg, LPARAM lParam) {
  if (nMsg == WM_DC_MESSAGE)
    CZELPosted<CString>::Free(lParam);
  else
    CZELPosted<CStringA>::Free(lParam);
}

// A lost or closed line: the worker waits, without repainting, for a new one.
void CZELDirectConnectLink::OnLineBroken(Break, LONG nGeneration) {
  Post(WM_DC_CONNECTION_LOST, m_kind, nGeneration);
}

BOOL CZELDirectConnectLink::OnReadable() { return m_kind == kSync ? ReadSync() : ReadEngine(); }

BOOL CZELDirectConnectLink::ReadSync() {
  CZELSyncServerMsg msg;
  if (!ReadMessage(msg)) return FALSE;
  if (msg.m_nType == SYNC_DATA) {
    if (!IsWholeRecord(msg.m_pData, msg.m_nDataLength)) return TRUE;
    CZELDirectConnectMsg record;
    if (!record.ReadFrom(&msg)) return TRUE;
    // The notice is posted before the text, so the control marks the line closed and then still
    // fires OnMessage.
    if (record.m_nType == DC_DISCONNECT) {
      Post(WM_DC_DISCONNECT, 0, 0);
    } else if (record.m_nType != DC_MESSAGE) {
      return TRUE;
    }
    PostObject(WM_DC_MESSAGE, 0, std::make_unique<CString>(record.m_strText));
  } else if (msg.m_nType == SYNC_RESPONSE) {
    // Goes to the slot because CheckServer is waiting there on the window's thread.
    SetReply(msg.GetText());
  }
  return TRUE;
}

BOOL CZELDirectConnectLink::ReadEngine() {
  CZELEngineServerMsg msg;
  msg.m_nType = -2;
  if (!ReadMessage(msg)) return FALSE;
  UINT nMsg = 0;
  switch (msg.m_nType) {
    case ENGINE_MSG_ENGINE_RESPONSE: nMsg = WM_DC_ENGINE_RESPONSE; break;
    case ENGINE_MSG_ENGINE_ERROR: nMsg = WM_DC_ENGINE_ERROR; break;
    case ENGINE_MSG_ENGINE_STATUS: nMsg = WM_DC_ENGINE_STATUS; break;
    case ENGINE_MSG_VALIDATE_RESPONSE:
      SetReply(msg.GetText());
      return TRUE;
    default: return TRUE;
  }
  // The posted message owns the copy until OnEngineMessage or DrainPosted frees it; the id travels
  // in wParam.
  PostObject(nMsg, msg.m_nId, std::make_unique<CStringA>(msg.m_strBody));
  return TRUE;
}
