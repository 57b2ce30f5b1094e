// CZELScheduleMsg: one change to a schedule that several clients share,
// as it travels inside a ZEL Sync Server data message: a 32-bit kind, then
// the kind's body (little-endian numbers, texts in the archive's Unicode
// form, date-times and spans as a null byte and 64 bits of milliseconds).
//
// The sending user's id stays on the sending side: it is not encoded, so a
// decoded record has none. A decoded record is outside input: every read is
// bounded by the block, and a body cut short gives the reader's defaults.
// No locks: one thread at a time uses a record.
#pragma once

#include "controls/schedule/model/ZELScheduleAppt.h"
#include "controls/schedule/model/ZELScheduleNewTimeBlock.h"
#include "core/values/ZELDataDateTime.h"
#include "mfc/core/Object.h"

class CZELSyncServerMsg;

enum {
  SCHEDMSG_NONE = 0,         // filled by no builder; receivers apply nothing
  SCHEDMSG_CLOSE = 1,        // sent by the server alone
  SCHEDMSG_APPTMOVED = 3,    // dropped on a view
  SCHEDMSG_LOCKAPPT = 4,
  SCHEDMSG_UNLOCKAPPT = 5,
  SCHEDMSG_NEWAPPT = 6,
  SCHEDMSG_UPDATEAPPT = 7,
  SCHEDMSG_UPDATEENTITY = 8,
  SCHEDMSG_REMOVEAPPT = 9,
  SCHEDMSG_APPTFLAG = 10,    // the whole flag word
  SCHEDMSG_NEWTIMEBLOCK = 11,
  SCHEDMSG_TIMEBLOCK = 12,   // the body of kind 11; nothing builds it
  SCHEDMSG_REMOVETIMEBLOCK = 13,
  SCHEDMSG_APPTFIELDS = 14,
};

// The longest encoding a data message carries (its length is 16 bits).
constexpr UINT ZEL_SCHEDULE_MSG_MAX_BYTES = 65535;

class CZELScheduleMsg : public CObject {
 public:
  CZELScheduleMsg();
  // A null id gives an empty one.
  explicit CZELScheduleMsg(const wchar_t* pszUserId);
  CZELScheduleMsg(const CZELScheduleMsg&) = delete;
  CZELScheduleMsg& operator=(const CZELScheduleMsg&) = delete;
  ~CZELScheduleMsg() override;

  // Builders: each sets the kind and the fields it names.
  void SetApptMoved(CString strEntityId, const CZELScheduleAppt& appt, CString strOldEntityId,
                    CZELDataDateTime dtOldStart, CZELDataDateTime dtOldEnd,
                    CZELDataDateTimeSpan spanOldLead, CZELDataDateTimeSpan spanOldTrail);
  void SetLockAppt(CString strApptId);
  void SetUnlockAppt(CString strApptId);
  void SetNewAppt(CString strEntityId, const CZELScheduleAppt& appt);
  void SetUpdateAppt(CString strEntityId, const CZELScheduleAppt& appt);
  void SetUpdateEntity(CString strEntityId, CString strColor, CString strText, CString strText2);
  void SetRemoveAppt(CString strApptId);
  void SetApptFlags(CString strApptId, DWORD dwFlags);
  void SetNewTimeBlock(CString strEntityId, const CZELScheduleNewTimeBlock& block);
  void SetApptFields(CString strApptId, CString strFields);
  void SetRemoveTimeBlock(CString strBlockId);

  // Makes msg a data message holding the encoding. FALSE, msg unchanged,
  // when the encoding is longer than ZEL_SCHEDULE_MSG_MAX_BYTES: a cut
  // record would reach every receiver with its last fields defaulted.
  BOOL WriteTo(CZELSyncServerMsg& msg) const;
  // Decodes msg's block into this record, which the caller passes empty.
  // A block shorter than the kind gives kind 0. TRUE when the record came
  // whole: a kind other than 0 and every field of its body in the block
  // (bytes after the body are not looked at).
  BOOL ReadFrom(const CZELSyncServerMsg& msg);

  int GetKind() const { return m_nKind; }
  const CString& GetUserId() const { return m_strUserId; }
  const CString& GetEntityId() const { return m_strEntityId; }
  const CZELScheduleAppt& GetAppt() const { return m_appt; }
  CString GetApptId() const { return m_appt.m_strId; }
  const CZELScheduleNewTimeBlock& GetTimeBlock() const { return m_timeBlock; }
  const CString& GetOldEntityId() const { return m_strOldEntityId; }
  const CZELDataDateTime& GetOldStart() const { return m_dtOldStart; }
  const CZELDataDateTime& GetOldEnd() const { return m_dtOldEnd; }
  const CZELDataDateTimeSpan& GetOldLead() const { return m_spanOldLead; }
  const CZELDataDateTimeSpan& GetOldTrail() const { return m_spanOldTrail; }
  const CString& GetEntityColor() const { return m_strEntityColor; }
  const CString& GetEntityText() const { return m_strEntityText; }
  const CString& GetEntityText2() const { return m_strEntityText2; }
  DWORD GetFlags() const { return m_dwFlags; }
  const CString& GetFields() const { return m_strFields; }

  // Public so that a sender may fill kinds 9 and 13 in place.
  int m_nKind = SCHEDMSG_NONE;
  CString m_strUserId;
  CString m_strEntityId;
  CZELScheduleAppt m_appt;
  CZELScheduleNewTimeBlock m_timeBlock;
  CString m_strOldEntityId;
  CZELDataDateTime m_dtOldStart;
  CZELDataDateTime m_dtOldEnd;
  CZELDataDateTimeSpan m_spanOldLead;
  CZELDataDateTimeSpan m_spanOldTrail;
  CString m_strEntityColor;
  CString m_strEntityText;
  CString m_strEntityText2;
  DWORD m_dwFlags = 0;
  CString m_strFields;  // fields at the field mark, a field's values at the value mark
};
