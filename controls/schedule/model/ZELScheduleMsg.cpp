// Winsock's header before the system's (through the sync message).
#include "core/net/ZELSyncServerMsg.h"

#include <vector>

#include "controls/schedule/model/ZELScheduleMsg.h"
#include "controls/schedule/model/ZELScheduleStrings.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"

using zel::schedule::WriteArchiveString;

namespace {

// The body is written and read by one list of its fields (ExchangeBody),
// so that the two orders cannot drift apart; these are its two ends.
class BodyWriter {
 public:
  explicit BodyWriter(CZELBinaryBuffer& buffer) : m_buffer(buffer) {}
  void Text(const CString& text) { WriteArchiveString(m_buffer, text); }
  void Word(const DWORD& dw) { m_buffer.WriteDWord(dw); }
  // Carries only the times of an appointment, where Value would carry the whole object through its
  // own Write.
  void Times(const CZELScheduleAppt& appt) { appt.WriteTimes(m_buffer); }
  template <class T>
  void Value(const T& value) {
    value.Write(m_buffer);
  }

 private:
  CZELBinaryBuffer& m_buffer;
};

// Offers the same method names as BodyWriter, but with non-const references, so that ExchangeBody
// compiles against both; a method that ExchangeBody newly calls is needed in each class.
class BodyReader {
 public:
  explicit BodyReader(CZELBinaryReader& reader) : m_reader(reader) {}
  void Text(CString& text) { text = m_reader.ReadArchiveString(); }
  void Word(DWORD& dw) { dw = m_reader.ReadDWord(); }
  void Times(CZELScheduleAppt& appt) { appt.ReadTimes(m_reader); }
  template <class T>
  void Value(T& value) {
    value.Read(m_reader);
  }

 private:
  CZELBinaryReader& m_reader;
};

// The body of the record's kind, field after field; Msg is const where
// the record is written.
template <class Io, class Msg>
void ExchangeBody(Io& io, Msg& m) {
  // The kind picks the fields, so it must be set before the call: the builders set it, and
  // ReadFrom decodes it first. The order inside a case is the encoded order; changing it breaks
  // the exchange with peers that use the present one.
  switch (m.m_nKind) {
    case SCHEDMSG_APPTMOVED:
      io.Value(m.m_dtOldStart);
      io.Value(m.m_dtOldEnd);
      // The appointment goes out as its times and, below, its id, not as a whole as it does for a
      // new or updated one.
      io.Times(m.m_appt);
      io.Text(m.m_strEntityId);
      io.Text(m.m_appt.m_strId);
      io.Text(m.m_strOldEntityId);
      io.Value(m.m_spanOldLead);
      io.Value(m.m_spanOldTrail);
      break;
    case SCHEDMSG_LOCKAPPT:
    case SCHEDMSG_UNLOCKAPPT:
    case SCHEDMSG_REMOVEAPPT:
      io.Text(m.m_appt.m_strId);
      break;
    case SCHEDMSG_NEWAPPT:
    case SCHEDMSG_UPDATEAPPT:
      io.Value(m.m_appt);
      io.Text(m.m_strEntityId);
      break;
    case SCHEDMSG_UPDATEENTITY:
      io.Text(m.m_strEntityId);
      io.Text(m.m_strEntityColor);
      io.Text(m.m_strEntityText);
      io.Text(m.m_strEntityText2);
      break;
    case SCHEDMSG_APPTFLAG:
      io.Text(m.m_appt.m_strId);
      io.Word(m.m_dwFlags);
      break;
    case SCHEDMSG_NEWTIMEBLOCK:
    case SCHEDMSG_TIMEBLOCK:
      io.Value(m.m_timeBlock);
      io.Text(m.m_strEntityId);
      break;
    case SCHEDMSG_REMOVETIMEBLOCK:
      io.Text(m.m_timeBlock.m_strId);
      break;
    case SCHEDMSG_APPTFIELDS:
      io.Text(m.m_appt.m_strId);
      io.Text(m.m_strFields);
      break;
    // Kinds without a body, and unknown ones, exchange nothing. A received kind of 99 leaves the
    // other fields alone and ReadFrom can still return TRUE, so receivers must look at the kind
    // themselves.
    default:
      break;
  }
}

}  // namespace

CZELScheduleMsg::CZELScheduleMsg() = default;

CZELScheduleMsg::CZELScheduleMsg(const wchar_t* pszUserId) : m_strUserId(pszUserId ? pszUserId : L"") {}

CZELScheduleMsg::~CZELScheduleMsg() = default;

void CZELScheduleMsg::SetApptMoved(CString strEntityId, const CZELScheduleAppt& appt, CString strOldEntityId,
                                   CZELDataDateTime dtOldStart, CZELDataDateTime dtOldEnd,
                                   CZELDataDateTimeSpan spanOldLead, CZELDataDateTimeSpan spanOldTrail) {
  // Fields that belong to other kinds keep what an earlier builder left in them; ExchangeBody
  // chooses by kind, so they do not reach the encoding.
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
  // The block's operator= copies values only, so the owner and the places of m_timeBlock stay its
  // own.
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
  // The kind goes first because ReadFrom needs it to choose the body's fields. Its 4 bytes also
  // mean that the block copied below is never empty.
  buffer.WriteLong(m_nKind);
  BodyWriter writer(buffer);
  ExchangeBody(writer, *this);
  const UINT nBytes = buffer.m_nByteCount;
  // The check stands before the cast and before SetData: 65536 bytes would become length 0 as a
  // WORD, and on failure msg must stay as it was.
  if (nBytes > ZEL_SCHEDULE_MSG_MAX_BYTES) return FALSE;
  std::vector<BYTE> block(nBytes);
  buffer.CopyTo(block.data(), nBytes);
  msg.SetData(block.data(), static_cast<WORD>(nBytes));
  return TRUE;
}

BOOL CZELScheduleMsg::ReadFrom(const CZELSyncServerMsg& msg) {
  // A null data pointer counts as length 0 whatever m_nDataLength says, and so ends in the branch
  // for short blocks.
  const UINT nLength = msg.m_pData ? msg.m_nDataLength : 0;
  if (nLength < 4) {
    // Only the kind is reset; the other fields keep their values.
    m_nKind = SCHEDMSG_NONE;
    return FALSE;
  }
  CZELBinaryReader reader(msg.m_pData, nLength);
  m_nKind = reader.ReadLong();
  BodyReader bodyReader(reader);
  ExchangeBody(bodyReader, *this);
  // WasCut is asked after the whole body, since ExchangeBody does not stop at a cut. On FALSE the
  // record may hold decoded fields next to defaults, so the result must be checked before the
  // record is applied.
  return m_nKind != SCHEDMSG_NONE && !reader.WasCut();
}
