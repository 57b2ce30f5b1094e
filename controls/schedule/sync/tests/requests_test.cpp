// The request operations called directly against the stand-in sync server
// on 127.0.0.1: the records they build from the host's texts, a record too
// long for a data message, the check and its log, a peer that misbehaves
// (every call returns within its time-outs, shortened here), and the frame
// of "ZEL.ScheduleSync"'s methods as seen through its test hook.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/schedule/model/ZELScheduleMsg.h"
#include "controls/schedule/sync/ZELScheduleRequests.h"
#include "controls/schedule/sync/ZELScheduleServerSend.h"
#include "core/net/NetTimeouts.h"
#include "core/net/ZELSyncServerMsg.h"
#include "platform/zelservers/SyncStandIn.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/TempDir.h"
#include "zel/testing/LogLines.h"

using zel::servers::Fault;
using zel::servers::FaultMode;
using zel::servers::RecordedMessage;
using zel::servers::StandInOptions;
using zel::servers::StandInSyncServer;

using zel::testing::LogLines;

using zel::servers::ClosedPort;

namespace {

constexpr wchar_t kHost[] = L"127.0.0.1";
// Put in place of four time-outs by the fixture. The time limits in the tests below are reckoned
// from it, so a change here must be carried into them.
constexpr DWORD kShortMs = 800;

// A string rather than a character, so that it can be joined to literals with +.
std::wstring FM() { return std::wstring(1, g_chFM); }

// The record a data message carried (its body after the 16-bit length).
void Decode(const RecordedMessage& message, CZELScheduleMsg& record) {
  // A failed ASSERT leaves this function alone, not the test that called it: the caller goes on
  // with the record as it was. ASSERT also needs a void function, hence the output parameter.
  ASSERT_EQ(message.kind, SYNC_DATA);
  ASSERT_GE(message.body.size(), 2u);
  CZELSyncServerMsg msg;
  // Skips the two length bytes, as ReadFrom expects the record alone. The cast loses nothing for a
  // body whose length came from a 16-bit field.
  msg.SetData(message.body.data() + 2, static_cast<WORD>(message.body.size() - 2));
  record.ReadFrom(msg);
}

// Prepares what is shared by the whole process: the count of Windows Sockets users, the network
// time-outs, the current folder and the test hook. TearDown puts each of them back, so that the
// order of the tests does not matter.
class RequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The callers of the requests are Windows Sockets users.
    CZELSocket::AddWinsockUser();
    // Starts from the defaults, so time-outs not named here keep their normal values.
    ZELNetTimeouts shortened;
    shortened.dwConnectMs = kShortMs;
    shortened.dwMessageRestMs = kShortMs;
    shortened.dwSendMs = kShortMs;
    shortened.dwCloseReplyMs = kShortMs;
    // The setter hands back the values it replaced, which TearDown needs.
    m_timeouts = ZELSetNetTimeoutsForTesting(shortened);
    wchar_t cwd[MAX_PATH];
    ::GetCurrentDirectoryW(MAX_PATH, cwd);
    m_cwd = cwd;
    // The check writes its log to the current folder; a folder of its own keeps an older log from
    // being read by mistake.
    ASSERT_TRUE(::SetCurrentDirectoryW(m_dir.Path().c_str()));
  }
  // Leaves the temporary folder first: Windows does not delete a folder that is a process's
  // current one, and m_dir is destroyed after this.
  void TearDown() override {
    ::SetCurrentDirectoryW(m_cwd.c_str());
    ZELSetNetTimeoutsForTesting(m_timeouts);
    // Done for every test, so a test that stops halfway leaves no hook behind.
    CZELScheduleServerSend::SetCallObserverForTesting(nullptr);
    CZELSocket::ReleaseWinsockUser();
  }

  ZELNetTimeouts m_timeouts;
  zel::testing::TempDir m_dir;
  std::wstring m_cwd;
};

// Sends each text through its public method and reads the record back from what the server
// received, so that building and writing are tested together.
TEST_F(RequestsTest, RecordsBuiltFromTheHostsTexts) {
  struct Case {
    const char* name;
    // The seven record senders share this signature, which lets one loop drive them.
    void (*send)(LPCWSTR, LPCWSTR, UINT, LPCWSTR);
    std::wstring text;
    int kind;
    // By kind: id and word in decimal for a flag; id, colour, name and description for an entity;
    // entity id, appointment id, start and end for an appointment; otherwise the appointment id
    // alone.
    std::vector<std::wstring> fields;  // what each kind carries, as below
  };
  const std::wstring fm = FM();
  // The flag cases follow n mod 32: 35 leaves 3, so the word is 8, and -1 leaves 31, so it is
  // 2147483648. The dates are day numbers with the time as a fraction: day 11689 is 2000-01-01, .5
  // is noon and .75 is 18:00.
  const Case cases[] = {
      {"lock", &CZELScheduleRequests::SendLockAppt, L"A1", SCHEDMSG_LOCKAPPT, {L"A1"}},
      {"unlock", &CZELScheduleRequests::SendUnlockAppt, L"A1" + fm + L"x", SCHEDMSG_UNLOCKAPPT, {L"A1" + fm + L"x"}},
      {"remove", &CZELScheduleRequests::SendRemoveAppt, L"", SCHEDMSG_REMOVEAPPT, {L""}},
      {"flag 3 set", &CZELScheduleRequests::SendUpdateApptFlag, L"A1" + fm + L"3" + fm + L"1", SCHEDMSG_APPTFLAG,
       {L"A1", L"8"}},
      {"flag 3 cleared", &CZELScheduleRequests::SendUpdateApptFlag, L"A1" + fm + L"3" + fm + L"0",
       SCHEDMSG_APPTFLAG, {L"A1", L"0"}},
      {"flag 35 is bit 3", &CZELScheduleRequests::SendUpdateApptFlag, L"A1" + fm + L"35" + fm + L"-4",
       SCHEDMSG_APPTFLAG, {L"A1", L"8"}},
      {"flag -1 is bit 31", &CZELScheduleRequests::SendUpdateApptFlag, L"A1" + fm + L"-1" + fm + L"1",
       SCHEDMSG_APPTFLAG, {L"A1", L"2147483648"}},
      {"flag without digits", &CZELScheduleRequests::SendUpdateApptFlag, L"A1" + fm + L"x" + fm + L"y",
       SCHEDMSG_APPTFLAG, {L"A1", L"0"}},
      {"entity, id alone", &CZELScheduleRequests::SendUpdateEntity, L"E1", SCHEDMSG_UPDATEENTITY,
       {L"E1", L"", L"", L""}},
      {"entity, every field", &CZELScheduleRequests::SendUpdateEntity,
       L"E1" + fm + L"Dr. Who" + fm + L"Ward 9" + fm + L"Blue", SCHEDMSG_UPDATEENTITY,
       {L"E1", L"Blue", L"Dr. Who", L"Ward 9"}},
      // A second field mark belongs to the appointment's record.
      {"new", &CZELScheduleRequests::SendNewAppt, L"E1" + fm + L"A1" + fm + L"11689.5" + fm + L"11689.75",
       SCHEDMSG_NEWAPPT, {L"E1", L"A1", L"2000-01-01 12:00:00.000", L"2000-01-01 18:00:00.000"}},
      {"update", &CZELScheduleRequests::SendUpdateAppt, L"E2" + fm + L"A2", SCHEDMSG_UPDATEAPPT,
       {L"E2", L"A2", L"", L""}},
      {"new without a field mark", &CZELScheduleRequests::SendNewAppt, L"E1", SCHEDMSG_NONE, {}},
      {"update of nothing", &CZELScheduleRequests::SendUpdateAppt, L"", SCHEDMSG_NONE, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server for each case, so that the record indexes and the count of connections start
    // from zero.
    StandInSyncServer server;
    ASSERT_TRUE(server.Start({}));
    c.send(L"U1", kHost, server.Port(), c.text.c_str());
    // The server records on its own time, so the test waits for both messages before it looks.
    ASSERT_TRUE(server.WaitForRecords(2, 2000));
    const auto records = server.Records();
    ASSERT_EQ(records.size(), 2u);
    // The record, then the close message alone, on one connection.
    EXPECT_EQ(records[1].kind, SYNC_CLOSE);
    EXPECT_TRUE(records[1].body.empty());
    EXPECT_EQ(records[0].connection, records[1].connection);
    EXPECT_EQ(server.Accepted(), 1u);
    CZELScheduleMsg record;
    Decode(records[0], record);
    EXPECT_EQ(record.GetKind(), c.kind);
    std::vector<std::wstring> fields;
    // Goes by the kind received, not the kind expected: with a wrong kind the fields are still
    // read in the way that suits the record.
    switch (record.GetKind()) {
      case SCHEDMSG_APPTFLAG:
        fields = {record.GetApptId().GetString(), std::to_wstring(record.GetFlags())};
        break;
      case SCHEDMSG_UPDATEENTITY:
        fields = {record.GetEntityId().GetString(), record.GetEntityColor().GetString(),
                  record.GetEntityText().GetString(), record.GetEntityText2().GetString()};
        break;
      case SCHEDMSG_NEWAPPT:
      case SCHEDMSG_UPDATEAPPT:
        // A date that was not sent counts as an empty text, as in the "update" case.
        fields = {record.GetEntityId().GetString(), record.GetApptId().GetString(),
                  record.GetAppt().m_dtStart.IsNull() ? L"" : record.GetAppt().m_dtStart.GetISO().GetString(),
                  record.GetAppt().m_dtEnd.IsNull() ? L"" : record.GetAppt().m_dtEnd.GetISO().GetString()};
        break;
      case SCHEDMSG_NONE:
        // Two length bytes and four for the kind: a record of kind 0 carries nothing more. The
        // field list stays empty, which matches the empty list of its cases.
        EXPECT_EQ(records[0].body.size(), 6u);
        break;
      default:
        fields = {record.GetApptId().GetString()};
    }
    EXPECT_EQ(fields, c.fields);
  }
}

// Tests both sides of the limit set by the 16-bit length: the longest id that fits, then one
// character more.
TEST_F(RequestsTest, ARecordTooLongForADataMessageIsNotSent) {
  StandInSyncServer server;
  ASSERT_TRUE(server.Start({}));
  // Kind 4 with an id of 32 762 characters takes 4 + 6 + 65 524 bytes.
  CZELScheduleRequests::SendLockAppt(L"U1", kHost, server.Port(), CString(L'x', 32762));
  ASSERT_TRUE(server.WaitForRecords(2, 2000));
  // Two length bytes stand before the 65 534 of the record. Another character adds two bytes and
  // makes 65 536, one more than a 16-bit length can hold.
  EXPECT_EQ(server.Records()[0].body.size(), 2u + 65534u);
  // One character more and it does not fit: no connection at all.
  CZELScheduleRequests::SendLockAppt(L"U1", kHost, server.Port(), CString(L'x', 32763));
  // The same limit reached through an appointment: five marks after "A1" put the long text into
  // the sixth field, and its 40 000 characters alone take 80 000 bytes.
  CZELScheduleRequests::SendNewAppt(L"U1", kHost, server.Port(),
                                    (L"E1" + FM() + L"A1" + FM() + FM() + FM() + FM() + FM() + std::wstring(40000, L'n'))
                                        .c_str());
  ::Sleep(200);
  // The absence of a connection cannot be waited for, so a fixed pause gives an unwanted one time
  // to show. Both counts are still those of the first call.
  EXPECT_EQ(server.Accepted(), 1u);
  EXPECT_EQ(server.Records().size(), 2u);
}

// The log up to the attempt to connect, which is the same whether or not the attempt succeeds.
const std::vector<std::string> kStart = {"ZELScheduleValidate Log\t1.0.0", "", "<-- START -->",
                                         "Creating and Connecting to Server"};

// The whole log of a check that got its connection. Four opening lines and four steps come before
// the answer, so it stands at index 8 of 13 lines.
std::vector<std::string> Talked(const char* answer) {
  std::vector<std::string> lines = kStart;
  for (const char* line : {"Connection Successful", "Sending Validate Message", "Message Sent",
                           "Checking for Server Response", answer, "Sending Close Message", "Message Sent",
                           "Shutting Down Connection", "<-- END -->"})
    lines.push_back(line);
  return lines;
}

// The request operations' check takes the identity in any letter case
// (the synchronous object's own check stays byte for byte).
TEST_F(RequestsTest, ValidateComparesTheWholeIdentityInAnyCase) {
  struct Case {
    Fault fault;
    const char* identity;
    BOOL valid;
  };
  // The near misses, one blank too many or one letter too few, show that the whole identity must
  // match and not just its beginning.
  const Case cases[] = {
      {Fault::kNone, "", TRUE},
      {Fault::kFragment, "", TRUE},
      {Fault::kWrongCase, "", TRUE},
      {Fault::kNone, "ZEL SYNC SERVER", TRUE},
      {Fault::kNone, "ZEL Sync Server ", FALSE},
      {Fault::kNone, "zel sync serve", FALSE},
      {Fault::kNone, "ZEL Sync Serve", FALSE},
      {Fault::kNone, "ZEL Engine Server", FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(zel::servers::FaultName(c.fault)) + " '" + c.identity + "'");
    StandInSyncServer server;
    StandInOptions options;
    options.fault.fault = c.fault;
    options.identity = c.identity;
    ASSERT_TRUE(server.Start(options));
    EXPECT_EQ(CZELScheduleRequests::ValidateServer(kHost, server.Port()), c.valid);
    // Comparing the complete log also shows that each run starts it afresh: lines left from the
    // case before would make it too long.
    EXPECT_EQ(LogLines(m_dir.Read(L"ZELScheduleValidate.log")),
              Talked(c.valid ? "Server Response: Valid" : "Server Response: Invalid"));
    // The check, then the close message.
    ASSERT_TRUE(server.WaitForRecords(2, 2000));
    EXPECT_EQ(server.Records()[0].kind, SYNC_VALIDATE);
    EXPECT_EQ(server.Records()[1].kind, SYNC_CLOSE);
  }

  // With no connection there is no answer to read and no close message to send, so the log goes
  // from the failure straight to its end.
  EXPECT_FALSE(CZELScheduleRequests::ValidateServer(kHost, ClosedPort()));
  std::vector<std::string> refused = kStart;
  refused.push_back("Failed to connect to server");
  refused.push_back("<-- END -->");
  EXPECT_EQ(LogLines(m_dir.Read(L"ZELScheduleValidate.log")), refused);
}

TEST_F(RequestsTest, AnAnswerOfAnotherKindIsNotValid) {
  // A data message first: the reply read is that one, not a text.
  StandInSyncServer server;
  StandInOptions options;
  // The server sends these bytes of its own accord, ahead of its reply to the check.
  ASSERT_TRUE(zel::servers::ParseHex("03 0400 04000000", options.inject));
  ASSERT_TRUE(server.Start(options));
  EXPECT_FALSE(CZELScheduleRequests::ValidateServer(kHost, server.Port()));
}

// Holds each kind of request to the same limit against every fault. The senders report nothing, so
// for them the elapsed time is all there is to test.
TEST_F(RequestsTest, AMisbehavingPeerCostsACallItsTimeOutsAtMost) {
  struct Case {
    FaultMode fault;
    BOOL valid;
  };
  const Case cases[] = {
      {{Fault::kCloseMid, 3}, FALSE},  {{Fault::kCloseMid, 1}, FALSE}, {{Fault::kAcceptClose}, FALSE},
      {{Fault::kShortLength}, FALSE},  {{Fault::kOversized}, FALSE},   {{Fault::kStall}, FALSE},
      // The check is answered; only the line is kept after the close message.
      {{Fault::kNeverClose}, TRUE},
  };
  // The reply's wait and the close message's wait, and a little slack.
  const ULONGLONG bound = 2 * kShortMs + 600;
  for (const Case& c : cases) {
    SCOPED_TRACE(zel::servers::FaultName(c.fault.fault));
    // One server takes the three calls in turn, so it must go on accepting after it has mistreated
    // a connection.
    StandInSyncServer server;
    StandInOptions options;
    options.fault = c.fault;
    ASSERT_TRUE(server.Start(options));
    ULONGLONG start = ::GetTickCount64();
    EXPECT_EQ(CZELScheduleRequests::ValidateServer(kHost, server.Port()), c.valid);
    EXPECT_LT(::GetTickCount64() - start, bound);
    start = ::GetTickCount64();
    CZELScheduleRequests::SendUpdateAppt(L"U1", kHost, server.Port(),
                                         (L"E1" + FM() + L"A1" + FM() + L"11689.5").c_str());
    EXPECT_LT(::GetTickCount64() - start, bound);
    start = ::GetTickCount64();
    CZELScheduleRequests::SendQuit(kHost, server.Port());
    EXPECT_LT(::GetTickCount64() - start, bound);
  }
}

TEST_F(RequestsTest, QuitSendsOneMessage) {
  StandInSyncServer server;
  ASSERT_TRUE(server.Start({}));
  CZELScheduleRequests::SendQuit(kHost, server.Port());
  EXPECT_TRUE(server.WaitForQuit(2000));
  // Exactly one record: a close message after the quit would make it two.
  ASSERT_EQ(server.Records().size(), 1u);
  EXPECT_EQ(server.Records()[0].kind, SYNC_QUIT);
  const ULONGLONG start = ::GetTickCount64();
  CZELScheduleRequests::SendQuit(kHost, ClosedPort());
  CZELScheduleRequests::SendLockAppt(L"U1", kHost, ClosedPort(), L"A1");
  // Two calls that each waited out the connection time-out would need 2 * 800 = 1600 ms, so this
  // limit shows that a refused connection ends a call early.
  EXPECT_LT(::GetTickCount64() - start, 1500u);
}

// Outside the test because the hook is a plain function pointer, and a lambda that captures cannot
// become one.
std::vector<UINT> g_usersSeen;

// Reads the count of users inside each method through the hook and again after it returns, once
// with another user present and once without.
TEST_F(RequestsTest, EachMethodIsAWindowsSocketsUserForTheCall) {
  CZELScheduleServerSend::SetCallObserverForTesting([](UINT users) { g_usersSeen.push_back(users); });
  StandInSyncServer server;
  ASSERT_TRUE(server.Start({}));
  const UINT port = server.Port();
  // Made directly, not by ProgID, so this test needs no registered library.
  CZELScheduleServerSend* object = new CZELScheduleServerSend;
  object->ExternalAddRef();

  // The fixture's own user stands for a Schedule control in the process:
  // a call neither starts nor ends Windows Sockets then.
  g_usersSeen.clear();
  object->LockAppt(L"U1", kHost, port, L"A1");
  EXPECT_EQ(object->Validate(kHost, port), 1u);
  // The fixture's user and the call's own make 2 in both methods.
  EXPECT_EQ(g_usersSeen, (std::vector<UINT>{2, 2}));
  EXPECT_EQ(CZELSocket::GetWinsockUsers(), 1u);

  // Without another user, each of two calls is the first and the last:
  // it starts Windows Sockets and cleans it up.
  CZELSocket::ReleaseWinsockUser();
  // The server goes on working while the count is 0, so it is not itself counted as a user.
  ASSERT_EQ(CZELSocket::GetWinsockUsers(), 0u);
  g_usersSeen.clear();
  object->UnlockAppt(L"U1", kHost, port, L"A1");
  EXPECT_EQ(CZELSocket::GetWinsockUsers(), 0u);
  object->Quit(kHost, port);
  EXPECT_EQ(CZELSocket::GetWinsockUsers(), 0u);
  EXPECT_EQ(g_usersSeen, (std::vector<UINT>{1, 1}));
  // Gives the fixture back the user taken away above; TearDown releases one and would otherwise
  // release one too many.
  CZELSocket::AddWinsockUser();

  EXPECT_TRUE(server.WaitForQuit(2000));
  std::vector<int> kinds;
  for (const auto& r : server.Records()) kinds.push_back(r.kind);
  // Seven messages from four calls: the two records and the check each bring a close message, the
  // quit does not.
  EXPECT_EQ(kinds, (std::vector<int>{SYNC_DATA, SYNC_CLOSE, SYNC_VALIDATE, SYNC_CLOSE, SYNC_DATA, SYNC_CLOSE,
                                     SYNC_QUIT}));
  object->ExternalRelease();
}

}  // namespace
