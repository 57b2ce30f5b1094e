// The Schedule's requests to the ZEL Sync Server that need no listening
// connection: each call opens a connection of its own, sends one schedule
// record and then a close message (or one check, or one quit), and closes
// the connection. Nothing is read but the check's answer and the close
// message's reply, nothing is reported but the check's result: a server that
// cannot be reached leaves the call without effect. Every wait is bounded
// by the connection time-outs (core/net/NetTimeouts.h), so a silent server
// costs a call about five seconds at most.
//
// The texts are the host's: fields at the field mark @FM, an appointment in
// its record form with its id first (CZELScheduleAppt::ParseRecord). The
// caller is a Windows Sockets user (CZELSocket::AddWinsockUser) for the
// call. Memory running out raises the framework's exception.
#pragma once

#include <winsock2.h>
#include <windows.h>

class CZELScheduleMsg;

class CZELScheduleRequests {
 public:
  // Kinds 4, 5 and 9 for the appointment id as given.
  static void SendLockAppt(LPCWSTR lpszUserId, LPCWSTR lpszServer, UINT nPort, LPCWSTR lpszApptID);
  static void SendUnlockAppt(LPCWSTR lpszUserId, LPCWSTR lpszServer, UINT nPort, LPCWSTR lpszApptID);
  static void SendRemoveAppt(LPCWSTR lpszUserId, LPCWSTR lpszServer, UINT nPort, LPCWSTR lpszApptID);
  // Kinds 6 and 7: the entity id, @FM, then the appointment's record. A text
  // without @FM sends a record of kind 0, which receivers ignore.
  static void SendNewAppt(LPCWSTR lpszUserId, LPCWSTR lpszServer, UINT nPort, LPCWSTR lpszApptInfo);
  static void SendUpdateAppt(LPCWSTR lpszUserId, LPCWSTR lpszServer, UINT nPort, LPCWSTR lpszApptInfo);
  // Kind 8: id, name, description and colour text at @FM; missing ones empty.
  static void SendUpdateEntity(LPCWSTR lpszUserId, LPCWSTR lpszServer, UINT nPort, LPCWSTR lpszEntityInfo);
  // Kind 10: id, flag number n and value at @FM; the word holds bit n mod 32
  // alone when the value is not 0, else nothing. Receivers replace the
  // appointment's whole word with it (the ApptFlag property counts from 1).
  static void SendUpdateApptFlag(LPCWSTR lpszUserId, LPCWSTR lpszServer, UINT nPort, LPCWSTR lpszApptInfo);

  // Whether the server answers a validate message with a text message
  // holding the sync server's identity in any letter case. Logs its steps in
  // "ZELScheduleValidate.log" of the current folder, made afresh; without
  // the log the check works the same.
  static BOOL ValidateServer(LPCWSTR lpszServer, UINT nPort);
  // The same check with the identity compared byte for byte, as the
  // synchronous object's Validate makes it.
  static BOOL ValidateServerExact(LPCWSTR lpszServer, UINT nPort);
  // One quit message; closes at once.
  static void SendQuit(LPCWSTR lpszServer, UINT nPort);

 private:
  // The records the requests above send, built from the same texts.
  static void BuildAppt(CZELScheduleMsg& record, int nKind, LPCWSTR lpszApptInfo);
  static void BuildUpdateEntity(CZELScheduleMsg& record, LPCWSTR lpszEntityInfo);
  static void BuildUpdateApptFlag(CZELScheduleMsg& record, LPCWSTR lpszApptInfo);

  // Sends the record, then the close message, on a connection of its own.
  // Nothing at all for a record too long for a data message.
  static void SendRecord(LPCWSTR lpszServer, UINT nPort, const CZELScheduleMsg& record);
};
