#include "core/net/ZELEngineServerMsg.h"

#include "mfc/core/Archive.h"

IMPLEMENT_DYNAMIC(CZELEngineServerMsg, CZELSocketMsg)

namespace {

bool HasBody(int nType) { return nType >= ENGINE_MSG_REQUEST && nType <= ENGINE_MSG_ENGINE_STATUS; }
bool HasId(int nType) { return nType >= ENGINE_MSG_REQUEST_WITH_RESP && nType <= ENGINE_MSG_ENGINE_STATUS; }

const wchar_t* const kTypeLines[] = {
    L" - Message Type = ERROR",
    L" - Message Type = VALIDATE",
    L" - Message Type = KEEPALIVE",
    L" - Message Type = CLOSE",
    L" - Message Type = QUIT",
    L" - Message Type = REQUEST",
    L" - Message Type = VALIDATE_RESPONSE",
    L" - Message Type = REQUEST_WITH_RESP",
    L" - Message Type = ENGINE_RESPONSE",
    L" - Message Type = ENGINE_ERROR",
    L" - Message Type = ENGINE_STATUS",
};

}  // namespace

CZELEngineServerMsg::CZELEngineServerMsg() : m_nType(0), m_nId(0), m_pLog(nullptr) {}

CZELEngineServerMsg::~CZELEngineServerMsg() = default;

void CZELEngineServerMsg::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nType;
    if (HasBody(m_nType)) ar << m_strBody;
    if (HasId(m_nType)) ar << m_nId;
  } else {
    ar >> m_nType;
    if (HasBody(m_nType)) ar >> m_strBody;
    if (HasId(m_nType)) ar >> m_nId;
  }
}

BOOL CZELEngineServerMsg::Send(CZELSocket* pSocket) {
  if (!pSocket) return FALSE;
  const int nType = m_nType;
  if (pSocket->Send(&nType, 4, 0) != 4) return FALSE;
  if (HasBody(m_nType) && !WriteString(pSocket, m_strBody)) return FALSE;
  if (HasId(m_nType)) {
    const WORD nId = m_nId;
    if (pSocket->Send(&nId, 2, 0) != 2) return FALSE;
  }
  return TRUE;
}

BOOL CZELEngineServerMsg::Receive(CZELSocket* pSocket) {
  if (!pSocket) return FALSE;
  auto log = [this](LPCWSTR line, auto... args) {
    if (m_pLog) m_pLog->Write(line, args...);
  };
  CZELSocket::CMessageRead message(pSocket);
  log(L" - Receiving message type");
  int nType = 0;
  const int nGot = pSocket->Receive(&nType, 4, 0);
  log(L" - Received %d bytes", nGot);
  if (nGot != 4) return FALSE;
  m_nType = nType;
  if (m_nType >= ENGINE_MSG_ERROR && m_nType <= ENGINE_MSG_ENGINE_STATUS) log(kTypeLines[m_nType + 1]);
  if (!HasBody(m_nType)) return TRUE;

  log(L" - Receiving message body");
  const BOOL bBody = ReadString(pSocket, m_strBody);
  log(L" - Message body received: %s", m_strBody);
  if (!bBody) return FALSE;
  if (!HasId(m_nType)) return TRUE;

  log(L" - Receiving response");
  WORD nId = 0;
  const int nIdGot = pSocket->Receive(&nId, 2, 0);
  log(L" - Received %d bytes", nIdGot);
  if (nIdGot != 2) return FALSE;
  m_nId = nId;
  return TRUE;
}
