// "ZEL.ScheduleSync" as host scripts use it: created by ProgID from the
// registered library and called by name, against the stand-in sync server
// recording what it receives; its registration and type library rows; and
// calls at the library's own time-outs against a server that never answers.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "controls/schedule/model/ZELScheduleMsg.h"
#include "core/net/ZELSyncServerMsg.h"
#include "platform/zelservers/SyncStandIn.h"
#include "zel/testing/DispatchDriver.h"
#include "zel/testing/RegisteredObjectTest.h"
#include "zel/testing/LogLines.h"

using zel::servers::Fault;
using zel::servers::StandInOptions;
using zel::servers::StandInSyncServer;
using zel::testing::DispatchDriver;
using zel::testing::VariantArg;

using zel::testing::LogLines;

using zel::servers::ClosedPort;

namespace {

constexpr wchar_t kHost[] = L"127.0.0.1";

// Reads a key's default value. A missing key gives "?", which equals none of the expected values,
// so the comparison fails with a readable text.
std::wstring ClassValue(const std::wstring& key) {
  wchar_t buf[MAX_PATH] = {};
  // The size is in bytes, not characters.
  LONG size = sizeof(buf);
  if (::RegQueryValueW(HKEY_CLASSES_ROOT, key.c_str(), buf, &size) != ERROR_SUCCESS) return L"?";
  return buf;
}

// The record file's lines: "<connection> <kind> <hex of the body>".
std::vector<std::string> FileLines(const std::string& text) {
  std::istringstream file(text);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) lines.push_back(line);
  return lines;
}

// Drives the registered library through IDispatch, as a script would. The field mark cannot be
// read from the library that way, so the fixture finds it by trial before each test.
class ScheduleSyncTest : public zel::testing::RegisteredObjectTest {
 protected:
  ScheduleSyncTest() : RegisteredObjectTest(L"ZEL.ScheduleSync") {}
  void SetUp() override {
    RegisteredObjectTest::SetUp();
    // A fatal failure in the base class returns from its own SetUp alone; without this line the
    // search below would run with no object to call.
    if (HasFatalFailure()) return;
    m_fm = FieldMark();
  }

  zel::testing::DispResult Call(const wchar_t* name, std::initializer_list<VariantArg> args) {
    return DispatchDriver(m_dispatch).Call(name, args);
  }

  // The library's field mark, chosen at its start from the host engine:
  // the one of the two candidates that splits an entity's fields.
  std::wstring FieldMark() {
    // Each candidate gets a server of its own, so records[0] is the record of this attempt.
    for (wchar_t candidate : {L'\xF0FE', L'\x00FE'}) {
      StandInSyncServer server;
      if (!server.Start({})) break;
      // The right mark gives the id "E" and the name "T". The wrong one splits nothing: the three
      // characters become the id and the name stays empty.
      const std::wstring info = std::wstring(L"E") + candidate + L"T";
      Call(L"UpdateEntity", {L"U", kHost, static_cast<long>(server.Port()), info});
      if (!server.WaitForRecords(1, 2000)) break;
      const auto records = server.Records();
      const auto& body = records[0].body;
      CZELSyncServerMsg msg;
      // The record starts after the two length bytes.
      msg.SetData(body.data() + 2, static_cast<WORD>(body.size() - 2));
      CZELScheduleMsg record;
      record.ReadFrom(msg);
      if (record.GetEntityText() == L"T") return std::wstring(1, candidate);
    }
    // Marks the test as failed but lets it go on, as this function has to return a text.
    ADD_FAILURE() << "no field mark splits the fields";
    return L"?";
  }

  std::wstring m_fm;
};

// Tests what hosts bind to: the ProgID, the class id, the threading model, and each method's
// number, parameter names and result type. A change in any of these can break a host that was
// built or scripted against them.
TEST_F(ScheduleSyncTest, RegistrationAndTypeLibraryRows) {
  const std::wstring key = L"CLSID\\{F0B86D1B-65BA-4D4E-BAF4-28C57A5201B8}";
  EXPECT_EQ(ClassValue(L"ZEL.ScheduleSync\\CLSID"), L"{F0B86D1B-65BA-4D4E-BAF4-28C57A5201B8}");
  EXPECT_EQ(ClassValue(key + L"\\ProgID"), L"ZEL.ScheduleSync");
  HKEY server = nullptr;
  ASSERT_EQ(::RegOpenKeyExW(HKEY_CLASSES_ROOT, (key + L"\\InprocServer32").c_str(), 0, KEY_READ, &server),
            ERROR_SUCCESS);
  wchar_t model[32] = {};
  DWORD size = sizeof(model);
  // The buffer starts zeroed, so the comparison below sees a terminated text even if this query
  // fails.
  EXPECT_EQ(::RegQueryValueExW(server, L"ThreadingModel", nullptr, nullptr, reinterpret_cast<BYTE*>(model), &size),
            ERROR_SUCCESS);
  ::RegCloseKey(server);
  EXPECT_STREQ(model, L"Apartment");

  ITypeLib* lib = nullptr;
  // The type library is looked for in the registered server itself. REGKIND_NONE loads it without
  // writing to the registry.
  ASSERT_EQ(::LoadTypeLibEx(ClassValue(key + L"\\InprocServer32").c_str(), REGKIND_NONE, &lib), S_OK);
  ITypeInfo* info = nullptr;
  // Written out in full, so that a changed interface id makes the lookup fail.
  const IID iid = {0xE919A74B, 0xA479, 0x4535, {0x82, 0x52, 0x85, 0x12, 0xC7, 0xC0, 0x65, 0x9E}};
  ASSERT_EQ(lib->GetTypeInfoOfGuid(iid, &info), S_OK);
  struct Row {
    MEMBERID id;
    std::vector<std::wstring> names;  // the method, then its parameters
    VARTYPE result;
  };
  const std::vector<std::wstring> record = {L"lpszUserID", L"lpszServer", L"nPort"};
  // Puts the method first, then the three parameters the record senders share, then the name of
  // the text, which is the order GetNames reports.
  auto with = [&](const wchar_t* method, const wchar_t* text) {
    std::vector<std::wstring> names = {method};
    names.insert(names.end(), record.begin(), record.end());
    names.push_back(text);
    return names;
  };
  const Row rows[] = {
      {1, with(L"LockAppt", L"lpszApptID"), VT_VOID},
      {2, with(L"UnlockAppt", L"lpszApptID"), VT_VOID},
      {3, with(L"NewAppt", L"lpszApptInfo"), VT_VOID},
      {4, with(L"RemoveAppt", L"lpszApptID"), VT_VOID},
      {5, with(L"UpdateAppt", L"lpszApptInfo"), VT_VOID},
      {6, with(L"UpdateEntity", L"lpszEntityInfo"), VT_VOID},
      {7, with(L"UpdateApptFlag", L"lpszApptInfo"), VT_VOID},
      {8, {L"Validate", L"lpszServer", L"nPort"}, VT_UI4},
      {9, {L"Quit", L"lpszServer", L"nPort"}, VT_VOID},
  };
  TYPEATTR* attr = nullptr;
  ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
  // Together with the nine rows below this leaves no room for a method the table does not know.
  EXPECT_EQ(attr->cFuncs, 9);
  // Copied first, because the attributes are gone once they are released.
  const WORD functions = attr->cFuncs;
  info->ReleaseTypeAttr(attr);
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::PrintToString(row.names[0]));
    bool found = false;
    // Looks for the number instead of trusting the position: the order of the functions in the
    // type library is not part of what is tested.
    for (WORD i = 0; i < functions; ++i) {
      FUNCDESC* f = nullptr;
      ASSERT_EQ(info->GetFuncDesc(i, &f), S_OK);
      if (f->memid == row.id) {
        found = true;
        EXPECT_EQ(f->elemdescFunc.tdesc.vt, row.result);
        // Eight places are enough, as the longest row has five names: the method and four
        // parameters. The strings belong to the caller, hence the SysFreeString for each.
        BSTR names[8] = {};
        UINT count = 0;
        ASSERT_EQ(info->GetNames(f->memid, names, 8, &count), S_OK);
        std::vector<std::wstring> got;
        for (UINT n = 0; n < count; ++n) {
          got.push_back(names[n]);
          ::SysFreeString(names[n]);
        }
        EXPECT_EQ(got, row.names);
      }
      // Every description is released, whether or not it was the one looked for.
      info->ReleaseFuncDesc(f);
    }
    EXPECT_TRUE(found);
  }
  info->Release();
  lib->Release();
}

// Compares the exact bytes each method puts on the line, read from the server's record file.
// Unlike a test that decodes with the library's own class, it also fails when writing and reading
// change together.
TEST_F(ScheduleSyncTest, EachMethodSendsItsMessageThenCloses) {
  const std::wstring path = m_dir / L"record.txt";
  StandInSyncServer server;
  StandInOptions options;
  options.recordPath = path;
  ASSERT_TRUE(server.Start(options));
  const long port = server.Port();
  const std::wstring& fm = m_fm;
  struct Case {
    const wchar_t* method;
    std::wstring text;
    std::string body;  // length and record
  };
  // Flag 3 set ends in 08000000, the word 8 with its low byte first; cleared, it ends in zeros.
  // The last two texts have no field mark, so each gives a length of 4 and kind 0, and is sent all
  // the same.
  const Case cases[] = {
      {L"LockAppt", L"A1", "0c0004000000fffeff0241003100"},
      {L"UnlockAppt", L"A1", "0c0005000000fffeff0241003100"},
      {L"RemoveAppt", L"A1", "0c0009000000fffeff0241003100"},
      {L"UpdateApptFlag", L"A1" + fm + L"3" + fm + L"1", "10000a000000fffeff024100310008000000"},
      {L"UpdateApptFlag", L"A1" + fm + L"3" + fm + L"0", "10000a000000fffeff024100310000000000"},
      {L"UpdateEntity", L"E1" + fm + L"N",
       "1a0008000000fffeff0245003100fffeff00fffeff014e00fffeff00"},
      {L"NewAppt", L"", "040000000000"},
      {L"UpdateAppt", L"E1", "040000000000"},
  };
  std::vector<std::string> expected;
  unsigned connection = 0;
  for (const Case& c : cases) {
    ASSERT_TRUE(Call(c.method, {L"U1", kHost, port, c.text}).ok());
    // Each call has its own connection, numbered from 1 in the order of the calls.
    ++connection;
    expected.push_back(std::to_string(connection) + " 3 " + c.body);
    // The blank at the end stays: the close message has no body after it.
    expected.push_back(std::to_string(connection) + " 1 ");
  }
  ASSERT_TRUE(Call(L"Quit", {kHost, port}).ok());
  // The quit is the ninth connection, after the eight cases, and no close line follows it.
  expected.push_back(std::to_string(++connection) + " 2 ");
  // Comes before the stop, so that the quit is in the file when it is read.
  ASSERT_TRUE(server.WaitForQuit(2000));
  // The record file is the server's until it stops.
  server.Stop();
  EXPECT_EQ(FileLines(m_dir.Read(L"record.txt")), expected);
}

// Sends a full appointment by both methods and tests that its fields arrive in their places.
TEST_F(ScheduleSyncTest, AppointmentsTravelWhole) {
  StandInSyncServer server;
  ASSERT_TRUE(server.Start({}));
  const long port = server.Port();
  const std::wstring& fm = m_fm;
  // The fifth field is left empty on purpose: "Check-up" must still arrive as the sixth and not
  // move up.
  const std::wstring record = L"A1" + fm + L"11689.5" + fm + L"11689.75" + fm + L"Red" + fm + fm + L"Check-up";
  ASSERT_TRUE(Call(L"NewAppt", {L"U1", kHost, port, L"E1" + fm + record}).ok());
  ASSERT_TRUE(Call(L"UpdateAppt", {L"U1", kHost, port, L"E2" + fm + record}).ok());
  // Two calls give four records, with the appointments at 0 and 2 and a close message after each.
  ASSERT_TRUE(server.WaitForRecords(4, 2000));
  const auto records = server.Records();
  for (int i : {0, 2}) {
    SCOPED_TRACE(i);
    const auto& body = records[i].body;
    CZELSyncServerMsg msg;
    msg.SetData(body.data() + 2, static_cast<WORD>(body.size() - 2));
    CZELScheduleMsg received;
    received.ReadFrom(msg);
    EXPECT_EQ(received.GetKind(), i == 0 ? SCHEDMSG_NEWAPPT : SCHEDMSG_UPDATEAPPT);
    EXPECT_EQ(std::wstring(received.GetEntityId()), i == 0 ? L"E1" : L"E2");
    EXPECT_EQ(std::wstring(received.GetApptId()), L"A1");
    EXPECT_EQ(std::wstring(received.GetAppt().m_dtStart.GetISO()), L"2000-01-01 12:00:00.000");
    EXPECT_EQ(std::wstring(received.GetAppt().m_dtEnd.GetISO()), L"2000-01-01 18:00:00.000");
    EXPECT_EQ(std::wstring(received.GetAppt().m_clrBack.GetText()), L"Red");
    EXPECT_EQ(std::wstring(received.GetAppt().m_strText), L"Check-up");
    // The "U1" given to the call is not among what ReadFrom finds in the record.
    EXPECT_EQ(std::wstring(received.GetUserId()), L"");
    EXPECT_EQ(records[i + 1].kind, SYNC_CLOSE);
  }
}

// A wrong letter case is refused here although ValidateServer accepts it: the object uses the
// exact form of the check.
TEST_F(ScheduleSyncTest, ValidateAnswersOneForTheSyncServerAlone) {
  struct Case {
    Fault fault;
    long valid;
  };
  for (const Case& c : {Case{Fault::kNone, 1}, Case{Fault::kWrongCase, 0}}) {
    SCOPED_TRACE(zel::servers::FaultName(c.fault));
    StandInSyncServer server;
    ASSERT_TRUE(server.Start(zel::servers::FaultyOptions(c.fault)));
    const auto result = Call(L"Validate", {kHost, static_cast<long>(server.Port())});
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.Long(), c.valid);
    const auto lines = LogLines(m_dir.Read(L"ZELScheduleValidate.log"));
    // A complete run has 13 lines. An ASSERT, because the answer is then read by its index.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[8], c.valid ? "Server Response: Valid" : "Server Response: Invalid");
  }
  // Times the refused check and the refused quit together.
  const ULONGLONG start = ::GetTickCount64();
  EXPECT_EQ(Call(L"Validate", {kHost, static_cast<long>(ClosedPort())}).Long(), 0);
  EXPECT_EQ(LogLines(m_dir.Read(L"ZELScheduleValidate.log")),
            (std::vector<std::string>{"ZELScheduleValidate Log\t1.0.0", "", "<-- START -->",
                                      "Creating and Connecting to Server", "Failed to connect to server",
                                      "<-- END -->"}));
  // Quit on a port where nothing listens returns at once.
  EXPECT_TRUE(Call(L"Quit", {kHost, static_cast<long>(ClosedPort())}).ok());
  EXPECT_LT(::GetTickCount64() - start, 1500u);
}

// At the library's own time-outs: a server that neither answers nor drops
// the line costs a call about five seconds, then the call returns. The two
// calls run side by side, each with an object of its own thread.
TEST_F(ScheduleSyncTest, ASilentServerCostsACallFiveSecondsAtMost) {
  zel::servers::SilentSyncServers silent;
  ASSERT_TRUE(silent.Start());
  // Starts first and runs on its own thread, so the two waits overlap and the test takes about
  // five seconds instead of ten.
  zel::testing::TimedHostCall validate(L"ZEL.ScheduleSync", L"Validate", kHost,
                                       silent.stalled.Port());
  const ULONGLONG start = ::GetTickCount64();
  EXPECT_TRUE(Call(L"UpdateAppt",
                   {L"U1", kHost, static_cast<long>(silent.keeping.Port()), L"E1" + m_fm + L"A1"})
                  .ok());
  // Taken before the Join, which would otherwise add the rest of the other call's wait.
  const ULONGLONG updateMs = ::GetTickCount64() - start;
  // The answer and the time are the other thread's to write until it has been joined.
  validate.Join();
  EXPECT_EQ(validate.answer, 0);
  // The lower limit matters too: a call that came back early would not have waited for the server
  // at all.
  EXPECT_GE(validate.ms, 4000u);
  EXPECT_LT(validate.ms, 6000u);
  EXPECT_GE(updateMs, 4000u);
  EXPECT_LT(updateMs, 6000u);
  // The record went out before the wait.
  ASSERT_TRUE(silent.keeping.WaitForRecords(2, 1000));
  EXPECT_EQ(silent.keeping.Records()[0].kind, SYNC_DATA);
}

}  // namespace
