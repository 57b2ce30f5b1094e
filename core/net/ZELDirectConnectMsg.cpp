#include "core/net/ZELDirectConnectMsg.h"

#include <memory>
#include <new>

#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"
#include "mfc/core/Archive.h"
#include "mfc/core/Exceptions.h"

IMPLEMENT_DYNAMIC(CZELDirectConnectMsg, CObject)

namespace {

constexpr UINT kMaxRecord = 65535;
// Kind (4) and the longest UTF-16 prefix a fitting text needs (0xFF, 0xFFFE,
// 0xFF, WORD): the characters that fit behind them.
constexpr int kMaxRecordChars = static_cast<int>((kMaxRecord - 4 - 6) / 2);

}  // namespace

CZELDirectConnectMsg::CZELDirectConnectMsg() : m_nType(0) {}

CZELDirectConnectMsg::~CZELDirectConnectMsg() = default;

void CZELDirectConnectMsg::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nType;
    if (m_nType == DC_MESSAGE) ar << m_strText;
  } else {
    ar >> m_nType;
    m_strText.Empty();
    if (m_nType == DC_MESSAGE) ar >> m_strText;
  }
}

void CZELDirectConnectMsg::SetText(LPCWSTR lpszText) {
  m_nType = DC_MESSAGE;
  m_strText = lpszText ? lpszText : L"";
}

void CZELDirectConnectMsg::WriteTo(CZELSyncServerMsg* pMsg) const {
  if (!pMsg) return;
  CZELBinaryBuffer buffer(4096);
  buffer.WriteInt(m_nType);
  if (m_nType == DC_MESSAGE) {
    int nChars = m_strText.GetLength();
    if (nChars > kMaxRecordChars) {
      // Cut the text, not the record: a record cut behind its prefix reads
      // as an empty text.
      nChars = kMaxRecordChars;
      if (IS_HIGH_SURROGATE(m_strText[nChars - 1])) --nChars;
    }
    buffer.WriteArchiveStringLength(static_cast<UINT>(nChars));
    buffer.Write(m_strText.GetString(), static_cast<UINT>(nChars) * 2);
  }
  const UINT nBytes = buffer.m_nByteCount < kMaxRecord ? buffer.m_nByteCount : kMaxRecord;
  std::unique_ptr<BYTE[]> copy(new (std::nothrow) BYTE[nBytes]);
  if (!copy || !buffer.CopyTo(copy.get(), nBytes)) {
    pMsg->SetData(nullptr, 0);
    return;
  }
  pMsg->SetData(copy.get(), static_cast<WORD>(nBytes));
}

BOOL CZELDirectConnectMsg::ReadFrom(const CZELSyncServerMsg* pMsg) {
  m_nType = 0;
  m_strText.Empty();
  if (!pMsg || !pMsg->m_pData || pMsg->m_nDataLength < 4) return FALSE;
  CZELBinaryReader reader(pMsg->m_pData, pMsg->m_nDataLength);
  m_nType = reader.ReadInt(0);
  if (m_nType != DC_MESSAGE) return TRUE;
  try {
    m_strText = reader.ReadArchiveString();
  } catch (CException* e) {
    // Out of memory for the text: the record keeps its kind, without text.
    e->Delete();
  } catch (...) {
  }
  return TRUE;
}
