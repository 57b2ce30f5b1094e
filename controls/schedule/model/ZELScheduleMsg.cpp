// Winsock's header before the system's (through the sync message).
#include "core/net/ZELSyncServerMsg.h"

#include <vector>

#include "controls/schedule/model/ZELScheduleMsg.h"
#include "controls/schedule/model/ZELScheduleStrings.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"

using zel::schedule::WriteArchiveString;

CZELScheduleMsg::CZELScheduleMsg() = default;

CZELScheduleMsg::CZELScheduleMsg(const wchar_t* pszUserId) : m_strUserId(pszUserId ? pszUserId : L"") {}

CZELScheduleMsg::~CZELScheduleMsg() = default;

void CZELScheduleMsg::SetApptMoved(CString strEntityId, const CZELScheduleAppt& appt, CString strOldEntityId,
                                   CZELDataDateTime dtOldStart, CZELDataDateTime dtOldEnd,
                                   CZELDataDateTimeSpan spanOldLead, CZELDataDateTimeSpan spanOldTrail) {
  m_nKind = SCHEDMSG_APPTMOVED;
  m_strEntityId = strEntityId;
  m_appt.Assign(appt);
  m_strOldEntityId = strOldEntityId;
  m_dtOldStart = dtOldStart;
  m_dtOldEnd = dtOldEnd;
  m_spanOldLead = spanOldLead;
  m_spanOldTrail = spanOldTrail;
}

void CZELScheduleMsg::SetLockAppt(CString strApptId) {
  m_nKind = SCHEDMSG_LOCKAPPT;
  m_appt.m_strId = strApptId;
}

void CZELScheduleMsg::SetUnlockAppt(CString strApptId) {
  m_nKind = SCHEDMSG_UNLOCKAPPT;
  m_appt.m_strId = strApptId;
}

void CZELScheduleMsg::SetNewAppt(CString strEntityId, const CZELScheduleAppt& appt) {
  m_nKind = SCHEDMSG_NEWAPPT;
  m_strEntityId = strEntityId;
  m_appt.Assign(appt);
}

void CZELScheduleMsg::SetUpdateAppt(CString strEntityId, const CZELScheduleAppt& appt) {
  m_nKind = SCHEDMSG_UPDATEAPPT;
  m_strEntityId = strEntityId;
  m_appt.Assign(appt);
}

void CZELScheduleMsg::SetUpdateEntity(CString strEntityId, CString strColor, CString strText, CString strText2) {
  m_nKind = SCHEDMSG_UPDATEENTITY;
  m_strEntityId = strEntityId;
  m_strEntityColor = strColor;
  m_strEntityText = strText;
  m_strEntityText2 = strText2;
}

void CZELScheduleMsg::SetRemoveAppt(CString strApptId) {
  m_nKind = SCHEDMSG_REMOVEAPPT;
  m_appt.m_strId = strApptId;
}

void CZELScheduleMsg::SetApptFlags(CString strApptId, DWORD dwFlags) {
  m_nKind = SCHEDMSG_APPTFLAG;
  m_appt.m_strId = strApptId;
  m_dwFlags = dwFlags;
}

void CZELScheduleMsg::SetNewTimeBlock(CString strEntityId, const CZELScheduleNewTimeBlock& block) {
  m_nKind = SCHEDMSG_NEWTIMEBLOCK;
  m_strEntityId = strEntityId;
  m_timeBlock = block;
}

void CZELScheduleMsg::SetRemoveTimeBlock(CString strBlockId) {
  m_nKind = SCHEDMSG_REMOVETIMEBLOCK;
  m_timeBlock.m_strId = strBlockId;
}

void CZELScheduleMsg::SetApptFields(CString strApptId, CString strFields) {
  m_nKind = SCHEDMSG_APPTFIELDS;
  m_appt.m_strId = strApptId;
  m_strFields = strFields;
}

BOOL CZELScheduleMsg::WriteTo(CZELSyncServerMsg& msg) const {
  CZELBinaryBuffer buffer(4096);
  buffer.WriteLong(m_nKind);
  switch (m_nKind) {
    case SCHEDMSG_APPTMOVED:
      m_dtOldStart.Write(buffer);
      m_dtOldEnd.Write(buffer);
      m_appt.WriteTimes(buffer);
      WriteArchiveString(buffer, m_strEntityId);
      WriteArchiveString(buffer, m_appt.m_strId);
      WriteArchiveString(buffer, m_strOldEntityId);
      m_spanOldLead.Write(buffer);
      m_spanOldTrail.Write(buffer);
      break;
    case SCHEDMSG_LOCKAPPT:
    case SCHEDMSG_UNLOCKAPPT:
    case SCHEDMSG_REMOVEAPPT:
      WriteArchiveString(buffer, m_appt.m_strId);
      break;
    case SCHEDMSG_NEWAPPT:
    case SCHEDMSG_UPDATEAPPT:
      m_appt.Write(buffer);
      WriteArchiveString(buffer, m_strEntityId);
      break;
    case SCHEDMSG_UPDATEENTITY:
      WriteArchiveString(buffer, m_strEntityId);
      WriteArchiveString(buffer, m_strEntityColor);
      WriteArchiveString(buffer, m_strEntityText);
      WriteArchiveString(buffer, m_strEntityText2);
      break;
    case SCHEDMSG_APPTFLAG:
      WriteArchiveString(buffer, m_appt.m_strId);
      buffer.WriteDWord(m_dwFlags);
      break;
    case SCHEDMSG_NEWTIMEBLOCK:
    case SCHEDMSG_TIMEBLOCK:
      m_timeBlock.Write(buffer);
      WriteArchiveString(buffer, m_strEntityId);
      break;
    case SCHEDMSG_REMOVETIMEBLOCK:
      WriteArchiveString(buffer, m_timeBlock.m_strId);
      break;
    case SCHEDMSG_APPTFIELDS:
      WriteArchiveString(buffer, m_appt.m_strId);
      WriteArchiveString(buffer, m_strFields);
      break;
    default:
      break;
  }
  const UINT nBytes = buffer.m_nByteCount;
  if (nBytes > ZEL_SCHEDULE_MSG_MAX_BYTES) return FALSE;
  std::vector<BYTE> block(nBytes);
  buffer.CopyTo(block.data(), nBytes);
  msg.SetData(block.data(), static_cast<WORD>(nBytes));
  return TRUE;
}

void CZELScheduleMsg::ReadFrom(const CZELSyncServerMsg& msg) {
  const UINT nLength = msg.m_pData ? msg.m_nDataLength : 0;
  if (nLength < 4) {
    m_nKind = SCHEDMSG_NONE;
    return;
  }
  CZELBinaryReader reader(msg.m_pData, nLength);
  m_nKind = reader.ReadLong();
  switch (m_nKind) {
    case SCHEDMSG_APPTMOVED:
      m_dtOldStart.Read(reader);
      m_dtOldEnd.Read(reader);
      m_appt.ReadTimes(reader);
      m_strEntityId = reader.ReadArchiveString();
      m_appt.m_strId = reader.ReadArchiveString();
      m_strOldEntityId = reader.ReadArchiveString();
      m_spanOldLead.Read(reader);
      m_spanOldTrail.Read(reader);
      break;
    case SCHEDMSG_LOCKAPPT:
    case SCHEDMSG_UNLOCKAPPT:
    case SCHEDMSG_REMOVEAPPT:
      m_appt.m_strId = reader.ReadArchiveString();
      break;
    case SCHEDMSG_NEWAPPT:
    case SCHEDMSG_UPDATEAPPT:
      m_appt.Read(reader);
      m_strEntityId = reader.ReadArchiveString();
      break;
    case SCHEDMSG_UPDATEENTITY:
      m_strEntityId = reader.ReadArchiveString();
      m_strEntityColor = reader.ReadArchiveString();
      m_strEntityText = reader.ReadArchiveString();
      m_strEntityText2 = reader.ReadArchiveString();
      break;
    case SCHEDMSG_APPTFLAG:
      m_appt.m_strId = reader.ReadArchiveString();
      m_dwFlags = reader.ReadDWord();
      break;
    case SCHEDMSG_NEWTIMEBLOCK:
    case SCHEDMSG_TIMEBLOCK:
      m_timeBlock.Read(reader);
      m_strEntityId = reader.ReadArchiveString();
      break;
    case SCHEDMSG_REMOVETIMEBLOCK:
      m_timeBlock.m_strId = reader.ReadArchiveString();
      break;
    case SCHEDMSG_APPTFIELDS:
      m_appt.m_strId = reader.ReadArchiveString();
      m_strFields = reader.ReadArchiveString();
      break;
    default:
      break;
  }
}
