/*
 * Builds schedule records from the host's texts and delivers each over a connection opened for it
 * alone. The record senders share one path: a CZELScheduleMsg is made for the user, a setter or a
 * Build method fills it in, and SendRecord turns it into a message, connects, sends it and says
 * close. The check and the quit bypass that path, since they carry no record. No state is kept
 * between calls, and the senders return nothing, so a caller cannot tell a delivered record from a
 * lost one.
 */
#include "controls/schedule/sync/ZELScheduleRequests.h"

#include "controls/schedule/model/ZELScheduleMsg.h"
#include "core/helpers/StringArgs.h"
#include "core/net/ZELSyncServerLine.h"
#include "core/net/ZELSyncServerMsg.h"
#include "core/net/ZELSyncServerValidate.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

// The host name in the code page the host's texts are in.
class CRequestLine : public CZELSyncServerLine {
 public:
  CRequestLine(LPCWSTR lpszServer, UINT nPort) : CZELSyncServerLine(lpszServer, nPort, CP_ACP) {}
};

// A null text from the host becomes an empty one, so the parsing below needs no null checks of its
// own.
CString Text(LPCWSTR text) { return text ? text : L""; }

}  // namespace

void CZELScheduleRequests::SendRecord(LPCWSTR lpszServer, UINT nPort, const CZELScheduleMsg& record) {
  CZELSyncServerMsg msg;
  // Writing comes before connecting, so a record that does not fit a message costs no connection
  // and the server sees nothing of it.
  if (!record.WriteTo(msg)) return;
  CRequestLine line(lpszServer, nPort);
  if (!line.m_bConnected) return;
  msg.Send(&line.m_sock);
  msg.FreeData();
  // The result of the record's send is not looked at, so the close message is tried either way.
  line.Send(SYNC_CLOSE);
}

void CZELScheduleRequests::BuildAppt(CZELScheduleMsg& record, int nKind, LPCWSTR lpszApptInfo) {
  CString info = Text(lpszApptInfo);
  // The cut is at the first mark alone, because the appointment's record uses the same mark
  // between its own fields: "E1", mark, "A1", mark, "11689.5" gives the entity "E1" and the record
  // "A1", mark, "11689.5".
  const int cut = info.Find(g_chFM);
  // The record stays as it was constructed, and the caller still sends it.
  if (cut < 0) return;
  CZELScheduleAppt appt;
  appt.ParseRecord(info.Mid(cut + 1), g_chFM, TRUE);
  if (nKind == SCHEDMSG_UPDATEAPPT)
    record.SetUpdateAppt(info.Left(cut), appt);
  else
    record.SetNewAppt(info.Left(cut), appt);
}

void CZELScheduleRequests::BuildUpdateEntity(CZELScheduleMsg& record, LPCWSTR lpszEntityInfo) {
  const CStringArgs fields(Text(lpszEntityInfo), g_chFM);
  // The setter's order differs from the text's: the colour stands last in the text (index 3) but
  // is the second argument.
  record.SetUpdateEntity(fields.GetAt(0), fields.GetAt(3), fields.GetAt(1), fields.GetAt(2));
}

void CZELScheduleRequests::BuildUpdateApptFlag(CZELScheduleMsg& record, LPCWSTR lpszApptInfo) {
  const CStringArgs fields(Text(lpszApptInfo), g_chFM);
  // The low five bits: bit n mod 32, also for a negative n.
  const unsigned nBit = static_cast<unsigned>(ArgToInt(fields.GetAt(1))) & 31u;
  // Any value but 0 sets the bit, negative ones too. Flag 35 becomes bit 3 and the word 8; flag -1
  // becomes bit 31, which the unsigned 1u can reach without overflow.
  const DWORD dwFlags = ArgToInt(fields.GetAt(2)) != 0 ? 1u << nBit : 0u;
  record.SetApptFlags(fields.GetAt(0), dwFlags);
}

void CZELScheduleRequests::SendLockAppt(LPCWSTR lpszUserId, LPCWSTR lpszServer, UINT nPort, LPCWSTR lpszApptID) {
  CZELScheduleMsg record(lpszUserId);
  // The id is not split: a field mark inside it travels as part of the id.
  record.SetLockAppt(Text(lpszApptID));
  SendRecord(lpszServer, nPort, record);
}

void CZELScheduleRequests::SendUnlockAppt(LPCWSTR lpszUserId, LPCWSTR lpszServer, UINT nPort,
                                          LPCWSTR lpszApptID) {
  CZELScheduleMsg record(lpszUserId);
  record.SetUnlockAppt(Text(lpszApptID));
  SendRecord(lpszServer, nPort, record);
}

void CZELScheduleRequests::SendRemoveAppt(LPCWSTR lpszUserId, LPCWSTR lpszServer, UINT nPort,
                                          LPCWSTR lpszApptID) {
  CZELScheduleMsg record(lpszUserId);
  record.SetRemoveAppt(Text(lpszApptID));
  SendRecord(lpszServer, nPort, record);
}

void CZELScheduleRequests::SendNewAppt(LPCWSTR lpszUserId, LPCWSTR lpszServer, UINT nPort, LPCWSTR lpszApptInfo) {
  CZELScheduleMsg record(lpszUserId);
  BuildAppt(record, SCHEDMSG_NEWAPPT, lpszApptInfo);
  SendRecord(lpszServer, nPort, record);
}

void CZELScheduleRequests::SendUpdateAppt(LPCWSTR lpszUserId, LPCWSTR lpszServer, UINT nPort,
                                          LPCWSTR lpszApptInfo) {
  CZELScheduleMsg record(lpszUserId);
  BuildAppt(record, SCHEDMSG_UPDATEAPPT, lpszApptInfo);
  SendRecord(lpszServer, nPort, record);
}

void CZELScheduleRequests::SendUpdateEntity(LPCWSTR lpszUserId, LPCWSTR lpszServer, UINT nPort,
                                            LPCWSTR lpszEntityInfo) {
  CZELScheduleMsg record(lpszUserId);
  BuildUpdateEntity(record, lpszEntityInfo);
  SendRecord(lpszServer, nPort, record);
}

void CZELScheduleRequests::SendUpdateApptFlag(LPCWSTR lpszUserId, LPCWSTR lpszServer, UINT nPort,
                                              LPCWSTR lpszApptInfo) {
  CZELScheduleMsg record(lpszUserId);
  BuildUpdateApptFlag(record, lpszApptInfo);
  SendRecord(lpszServer, nPort, record);
}

BOOL CZELScheduleRequests::ValidateServer(LPCWSTR lpszServer, UINT nPort) {
  // TRUE selects the comparison in any letter case. Both checks use the same log name, so the
  // later one replaces the log of the earlier.
  return ZELValidateSyncServer(lpszServer, nPort, CP_ACP, L"ZELScheduleValidate", TRUE);
}

BOOL CZELScheduleRequests::ValidateServerExact(LPCWSTR lpszServer, UINT nPort) {
  return ZELValidateSyncServer(lpszServer, nPort, CP_ACP, L"ZELScheduleValidate", FALSE);
}

void CZELScheduleRequests::SendQuit(LPCWSTR lpszServer, UINT nPort) {
  CRequestLine line(lpszServer, nPort);
  // No close message follows a quit; the connection ends with the line object's scope.
  if (line.m_bConnected) line.Send(SYNC_QUIT);
}
