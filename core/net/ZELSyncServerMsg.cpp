#include "core/net/ZELSyncServerMsg.h"

#include <string.h>

#include <new>

IMPLEMENT_DYNAMIC(CZELSyncServerMsg, CZELSocketMsg)

CZELSyncServerMsg::CZELSyncServerMsg() : m_nType(0), m_nDataLength(0), m_pData(nullptr) {}

CZELSyncServerMsg::~CZELSyncServerMsg() { FreeData(); }

void CZELSyncServerMsg::SetData(const BYTE* pData, WORD nLength) {
  FreeData();
  m_nType = SYNC_DATA;
  if (!pData || nLength == 0) return;
  m_pData = new (std::nothrow) BYTE[nLength];
  if (!m_pData) return;
  memcpy(m_pData, pData, nLength);
  m_nDataLength = nLength;
}

void CZELSyncServerMsg::FreeData() {
  delete[] m_pData;
  m_pData = nullptr;
  m_nDataLength = 0;
}

BOOL CZELSyncServerMsg::Send(CZELSocket* pSocket) {
  if (!pSocket) return FALSE;
  const BYTE nKind = static_cast<BYTE>(m_nType);
  if (pSocket->Send(&nKind, 1, 0) != 1) return FALSE;
  switch (m_nType) {
    case SYNC_DATA: {
      const WORD nLength = m_pData ? m_nDataLength : 0;
      if (pSocket->Send(&nLength, 2, 0) != 2) return FALSE;
      return nLength == 0 || pSocket->Send(m_pData, nLength, 0) == nLength;
    }
    case SYNC_RESPONSE:
      return WriteString(pSocket, m_strText);
    case SYNC_CLOSE: {
      CZELSocket::CMessageRead reply(pSocket, ZELGetNetTimeouts().dwCloseReplyMs);
      return !Receive(pSocket);
    }
    default:
      return TRUE;
  }
}

BOOL CZELSyncServerMsg::Receive(CZELSocket* pSocket) {
  if (!pSocket) return FALSE;
  CZELSocket::CMessageRead message(pSocket);
  signed char nKind = 0;
  if (pSocket->Receive(&nKind, 1, 0) != 1) return FALSE;
  m_nType = nKind;
  switch (m_nType) {
    case SYNC_DATA: {
      WORD nLength = 0;
      if (pSocket->Receive(&nLength, 2, 0) != 2) return FALSE;
      FreeData();
      if (nLength == 0) return TRUE;
      m_pData = new (std::nothrow) BYTE[nLength];
      if (!m_pData) {
        pSocket->Abandon();
        return FALSE;
      }
      m_nDataLength = nLength;
      if (pSocket->Receive(m_pData, nLength, 0) != nLength) {
        // Never half a block taken for a record.
        FreeData();
        return FALSE;
      }
      return TRUE;
    }
    case SYNC_RESPONSE:
      return ReadString(pSocket, m_strText);
    default:
      return TRUE;
  }
}
