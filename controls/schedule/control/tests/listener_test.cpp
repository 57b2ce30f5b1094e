// The Schedule's listening connection against the stand-in sync server on
// 127.0.0.1, hosted by a window wired as the control wires it: records
// arrive one per data message in order, answers fill the reply slot, a
// broadcast reaches the server and the other client, a broken line is
// noticed, given up and retaken each second, and every wait is bounded.
#include <winsock2.h>
// After winsock2.h:
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZELScheduleListener.h"
#include "controls/schedule/model/ZELScheduleMsg.h"
#include "core/net/ZELSocket.h"
#include "core/net/ZELSyncServerMsg.h"
#include "platform/zelservers/SyncStandIn.h"
#include "server/shared/ZELMessages.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/MessagePump.h"

using zel::servers::Fault;
using zel::servers::FaultMode;
using zel::servers::StandInOptions;
using zel::servers::StandInSyncServer;
using zel::testing::Bytes;
using zel::testing::PumpFor;
using zel::testing::PumpUntil;

namespace {

// A window doing what the control's window does with the listener's
// messages and timer, recording what arrived.
struct Host {
  std::shared_ptr<CZELScheduleListener> listener = CZELScheduleListener::Make();
  HWND hWnd = nullptr;
  std::vector<std::pair<int, std::wstring>> records;  // kind, appointment id
  std::vector<Bytes> encodings;                       // each record encoded again
  int nLineNotices = 0;
  int nTimerTicks = 0;
  bool bTimer = false;

  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<Host*>(::GetWindowLongPtrW(h, GWLP_USERDATA));
    if (self) {
      if (m == WM_SCHEDULEMSG) {
        const auto* p = reinterpret_cast<const CZELScheduleMsg*>(l);
        self->records.emplace_back(p->GetKind(), p->GetApptId().GetString());
        CZELSyncServerMsg again;
        if (p->WriteTo(again))
          self->encodings.emplace_back(again.m_pData, again.m_pData + again.m_nDataLength);
        CZELScheduleListener::FreeRecord(l);
        return 0;
      }
      if (m == WM_SCHEDULE_LINE) {
        ++self->nLineNotices;
        if (self->listener->OnLineNotice(w, l)) self->StartTimer();
        return 0;
      }
      if (m == WM_TIMER && w == CZELScheduleListener::kReconnectTimer) {
        ++self->nTimerTicks;
        if (self->listener->OnReconnectTimer()) {
          ::KillTimer(h, w);
          self->bTimer = false;
        }
        return 0;
      }
    }
    return ::DefWindowProcW(h, m, w, l);
  }
  void StartTimer() {
    ::SetTimer(hWnd, CZELScheduleListener::kReconnectTimer, CZELScheduleListener::kReconnectMs,
               nullptr);
    bTimer = true;
  }

  Host() {
    static const ATOM atom = [] {
      WNDCLASSW wc = {};
      wc.lpfnWndProc = Proc;
      wc.hInstance = ::GetModuleHandleW(nullptr);
      wc.lpszClassName = L"ZelScheduleListenerHost";
      return ::RegisterClassW(&wc);
    }();
    EXPECT_NE(atom, 0);
    hWnd = ::CreateWindowExW(0, L"ZelScheduleListenerHost", L"", 0, 0, 0, 10, 10, HWND_MESSAGE,
                             nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    listener->SetWindow(hWnd);
  }
  ~Host() {
    listener->StopListener();
    listener->Disconnect(FALSE);
    listener->SetWindow(nullptr);
    CZELScheduleListener::DrainPosted(hWnd);
    ::DestroyWindow(hWnd);
  }
  // Opens the line (the control retries a refused one each second) and
  // starts the worker.
  BOOL Listen(unsigned short port) {
    const BOOL bOpen = listener->Open("127.0.0.1", port);
    if (!bOpen) StartTimer();
    listener->StartListener();
    return bOpen;
  }
};

Bytes DataBytes(const CZELScheduleMsg& record) {
  CZELSyncServerMsg msg;
  EXPECT_TRUE(record.WriteTo(msg));
  Bytes bytes = {static_cast<BYTE>(SYNC_DATA), static_cast<BYTE>(msg.m_nDataLength & 0xFF),
                 static_cast<BYTE>(msg.m_nDataLength >> 8)};
  bytes.insert(bytes.end(), msg.m_pData, msg.m_pData + msg.m_nDataLength);
  return bytes;
}

Bytes Lock(LPCWSTR id) {
  CZELScheduleMsg m(L"u1");
  m.SetLockAppt(id);
  return DataBytes(m);
}
Bytes Remove(LPCWSTR id) {
  CZELScheduleMsg m(L"u1");
  m.SetRemoveAppt(id);
  return DataBytes(m);
}
Bytes Flags(LPCWSTR id, DWORD dw) {
  CZELScheduleMsg m(L"u1");
  m.SetApptFlags(id, dw);
  return DataBytes(m);
}
Bytes Response(const std::string& text) {
  Bytes bytes = {static_cast<BYTE>(SYNC_RESPONSE), static_cast<BYTE>(text.size())};
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}
Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class ListenerTest : public ::testing::Test {
 protected:
  void SetUp() override { CZELSocket::AddWinsockUser(); }
  void TearDown() override { CZELSocket::ReleaseWinsockUser(); }
};

TEST_F(ListenerTest, EachDataMessageIsOneRecordInArrivalOrder) {
  StandInSyncServer server;
  StandInOptions options;
  options.inject = Join({Lock(L"A1"), Remove(L"A2"), Flags(L"A3", 8), Lock(L"A4")});
  ASSERT_TRUE(server.Start(options));
  Host host;
  ASSERT_TRUE(host.Listen(server.Port()));
  ASSERT_TRUE(PumpUntil([&] { return host.records.size() >= 4; }, 3000));
  PumpFor(150);
  const std::vector<std::pair<int, std::wstring>> want = {{SCHEDMSG_LOCKAPPT, L"A1"},
                                                          {SCHEDMSG_REMOVEAPPT, L"A2"},
                                                          {SCHEDMSG_APPTFLAG, L"A3"},
                                                          {SCHEDMSG_LOCKAPPT, L"A4"}};
  EXPECT_EQ(host.records, want);
  EXPECT_EQ(host.nLineNotices, 0);
  EXPECT_EQ(CZELScheduleListener::PendingRecords(), 0);
}

TEST_F(ListenerTest, AnAnswerFillsTheReplySlotAndTheNextReplacesIt) {
  StandInSyncServer server;
  StandInOptions options;
  options.inject = Response("first");
  ASSERT_TRUE(server.Start(options));
  Host host;
  ASSERT_TRUE(host.Listen(server.Port()));
  CStringA reply;
  ASSERT_TRUE(host.listener->WaitForReply(3000, reply));
  EXPECT_EQ(std::string(reply.GetString()), "first");
  // The server's identity answer replaces the first text.
  ASSERT_TRUE(host.listener->SendValidate());
  ASSERT_TRUE(PumpUntil(
      [&] {
        host.listener->WaitForReply(0, reply);
        return reply == zel::servers::kSyncIdentity;
      },
      3000));
  // An emptied slot waits again, and is bounded.
  host.listener->ClearReply();
  const ULONGLONG t0 = ::GetTickCount64();
  EXPECT_FALSE(host.listener->WaitForReply(200, reply));
  EXPECT_LT(::GetTickCount64() - t0, 1000u);
  EXPECT_TRUE(host.records.empty());
}

TEST_F(ListenerTest, ABroadcastReachesTheServerAndTheOtherClientButNotWhileLoading) {
  StandInSyncServer server;
  ASSERT_TRUE(server.Start({}));
  Host a, b;
  ASSERT_TRUE(a.Listen(server.Port()));
  ASSERT_TRUE(b.Listen(server.Port()));
  ASSERT_TRUE(server.WaitForOpenConnections(2, 3000));

  CZELScheduleMsg loading(L"u1");
  loading.SetLockAppt(L"skipped");
  EXPECT_EQ(a.listener->Broadcast(loading, TRUE), 0);
  CZELScheduleMsg lock(L"u1");
  lock.SetLockAppt(L"A7");
  EXPECT_EQ(a.listener->Broadcast(lock, FALSE), 1);

  ASSERT_TRUE(server.WaitForRecords(1, 3000));
  ASSERT_TRUE(PumpUntil([&] { return !b.records.empty(); }, 3000));
  PumpFor(150);
  const auto records = server.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, SYNC_DATA);
  EXPECT_EQ(b.records, (std::vector<std::pair<int, std::wstring>>{{SCHEDMSG_LOCKAPPT, L"A7"}}));
  EXPECT_TRUE(a.records.empty());
}

TEST_F(ListenerTest, FailingSendsAreTriedSixteenTimesThenNothingIsSent) {
  auto server = std::make_unique<StandInSyncServer>();
  ASSERT_TRUE(server->Start({}));
  Host host;
  ASSERT_TRUE(host.Listen(server->Port()));
  host.listener->StopListener();
  // The server goes (every reconnect is refused) and the line can no
  // longer send.
  server.reset();
  ::shutdown(host.listener->m_sock.m_hSocket, SD_SEND);
  CZELScheduleMsg lock(L"u1");
  lock.SetLockAppt(L"A1");
  const ULONGLONG t0 = ::GetTickCount64();
  EXPECT_EQ(host.listener->Broadcast(lock, FALSE), CZELScheduleListener::kSendAttempts);
  EXPECT_FALSE(host.listener->IsConnected());
  EXPECT_EQ(host.listener->Broadcast(lock, FALSE), 0);
  EXPECT_LT(::GetTickCount64() - t0, 10000u);
}

// Sends made to fail in the socket layer against a live server: each
// failure but the last is followed by one reconnect; after the sixteenth
// the record is dropped and the line stays down.
TEST_F(ListenerTest, EachFailedSendButTheLastIsFollowedByOneReconnect) {
  const struct {
    LONG failures;
    int attempts;
    unsigned accepted;  // the first line and one per reconnect
    bool delivered;
  } cases[] = {
      {0, 1, 1, true},
      {3, 4, 4, true},
      {15, 16, 16, true},
      {16, 16, 16, false},
      {40, 16, 16, false},
  };
  struct EndFaults {
    ~EndFaults() { ZELFailSendsForTesting(0); }
  } endFaults;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failures);
    StandInSyncServer server;
    ASSERT_TRUE(server.Start({}));
    Host host;
    ASSERT_TRUE(host.Listen(server.Port()));
    host.listener->StopListener();
    ASSERT_TRUE(server.WaitForAccepted(1, 3000));
    CZELScheduleMsg lock(L"u1");
    lock.SetLockAppt(L"A1");
    ZELFailSendsForTesting(c.failures);
    EXPECT_EQ(host.listener->Broadcast(lock, FALSE), c.attempts);
    ZELFailSendsForTesting(0);
    EXPECT_EQ(host.listener->IsConnected() != FALSE, c.delivered);
    if (c.delivered) {
      EXPECT_TRUE(server.WaitForRecords(1, 3000));
    }
    EXPECT_TRUE(server.WaitForAccepted(c.accepted, 3000));
    ::Sleep(200);
    EXPECT_EQ(server.Accepted(), c.accepted);
    EXPECT_EQ(server.Records().size(), c.delivered ? 1u : 0u);
  }
}

// Each misbehaviour of the server: no record from a broken message, the
// window's thread never held past the bounds, a line lost is retaken.
TEST_F(ListenerTest, ABrokenLineGivesNoRecordAndEveryWaitIsBounded) {
  const struct {
    const char* name;
    Fault fault;
    bool bValidate;  // the fault applies to the server's answer
    bool bLost;      // the worker notices a lost line
    bool bKept;      // the line taken again stays
  } cases[] = {
      {"close-mid", Fault::kCloseMid, true, true, true},
      {"accept-close", Fault::kAcceptClose, false, true, false},
      {"short-length", Fault::kShortLength, true, true, true},
      {"oversized", Fault::kOversized, true, false, true},
      {"stall", Fault::kStall, true, false, true},
      {"never-close", Fault::kNeverClose, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StandInSyncServer server;
    ASSERT_TRUE(server.Start(zel::servers::FaultyOptions(c.fault, 3)));
    {
      Host host;
      ASSERT_TRUE(host.Listen(server.Port()));
      if (c.bValidate) host.listener->SendValidate();
      if (c.bLost) {
        ASSERT_TRUE(PumpUntil([&] { return host.nLineNotices > 0; }, 3000));
        // Retaken by the window's timer within the second and a bit.
        ASSERT_TRUE(PumpUntil([&] { return server.Accepted() >= 2; }, 3000));
        if (c.bKept) {
          EXPECT_FALSE(host.bTimer);
        }
      } else {
        PumpFor(600);
      }
      EXPECT_TRUE(host.records.empty());
      const ULONGLONG t0 = ::GetTickCount64();
      host.listener->StopListener();
      host.listener->Disconnect(TRUE);
      EXPECT_LT(::GetTickCount64() - t0, 2500u);
      EXPECT_FALSE(host.listener->IsWorkerAlive());
    }
    EXPECT_EQ(CZELScheduleListener::PendingRecords(), 0);
  }
}

// Out-of-band data from the server is the exceptional condition: the
// window takes the line again at once, without the second's timer.
TEST_F(ListenerTest, OutOfBandDataMakesTheWindowReconnectAtOnce) {
  CZELSocket server;
  ASSERT_TRUE(server.Create(AF_INET));
  ASSERT_TRUE(server.Bind(0));
  ASSERT_TRUE(server.Listen(2));
  sockaddr_in address = {};
  int nSize = sizeof(address);
  ASSERT_EQ(::getsockname(server.m_hSocket, reinterpret_cast<sockaddr*>(&address), &nSize), 0);
  // A connection waits to be accepted within the bound.
  auto accept = [&](CZELSocket& line, DWORD boundMs) {
    const ULONGLONG t0 = ::GetTickCount64();
    while (::GetTickCount64() - t0 < boundMs) {
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(server.m_hSocket, &readable);
      timeval none = {0, 0};
      if (::select(0, &readable, nullptr, nullptr, &none) == 1) return server.Accept(line) != FALSE;
      PumpFor(10);
    }
    return false;
  };
  Host host;
  ASSERT_TRUE(host.Listen(ntohs(address.sin_port)));
  CZELSocket first;
  ASSERT_TRUE(accept(first, 2000));
  const LONG nGeneration = host.listener->m_nGeneration;
  ASSERT_EQ(::send(first.m_hSocket, "!", 1, MSG_OOB), 1);
  CZELSocket second;
  const ULONGLONG t0 = ::GetTickCount64();
  ASSERT_TRUE(accept(second, 2000));
  EXPECT_LT(::GetTickCount64() - t0, 900u) << "retaken by the timer, not at once";
  EXPECT_EQ(host.nLineNotices, 1);
  EXPECT_FALSE(host.bTimer);
  EXPECT_TRUE(host.listener->IsConnected());
  EXPECT_NE(host.listener->m_nGeneration, nGeneration);
  EXPECT_TRUE(host.records.empty());
}

TEST_F(ListenerTest, ARefusedPortEndsTheWorkerAtOnceAndIsRetriedEachSecond) {
  StandInSyncServer server;
  StandInOptions options;
  options.fault.fault = Fault::kRefuse;
  ASSERT_TRUE(server.Start(options));
  Host host;
  const ULONGLONG t0 = ::GetTickCount64();
  EXPECT_FALSE(host.Listen(server.Port()));
  ASSERT_TRUE(PumpUntil([&] { return !host.listener->IsWorkerAlive(); }, 1000));
  EXPECT_LT(::GetTickCount64() - t0, 1000u);
  PumpFor(2600);
  EXPECT_GE(host.nTimerTicks, 2);
  EXPECT_LE(host.nTimerTicks, 3);
  EXPECT_TRUE(host.bTimer);
  const ULONGLONG t1 = ::GetTickCount64();
  host.listener->StopListener();
  EXPECT_LT(::GetTickCount64() - t1, 500u);
}

TEST_F(ListenerTest, RecordsLeftInTheQueueAreFreedAndAFailedPostFreesItsRecord) {
  StandInSyncServer server;
  StandInOptions options;
  options.inject = Join({Lock(L"A1"), Lock(L"A2"), Lock(L"A3")});
  ASSERT_TRUE(server.Start(options));
  {
    Host host;
    ASSERT_TRUE(host.Listen(server.Port()));
    // Nothing pumped: the records wait in the window's queue.
    const ULONGLONG t0 = ::GetTickCount64();
    while (CZELScheduleListener::PendingRecords() < 3 && ::GetTickCount64() - t0 < 3000)
      ::Sleep(20);
    EXPECT_EQ(CZELScheduleListener::PendingRecords(), 3);
    CZELScheduleListener::DrainPosted(host.hWnd);
    EXPECT_EQ(CZELScheduleListener::PendingRecords(), 0);
    EXPECT_TRUE(host.records.empty());
  }
  {
    Host host;
    host.listener->SetWindow(nullptr);  // the window is gone
    ASSERT_TRUE(host.Listen(server.Port()));
    ASSERT_TRUE(server.WaitForAccepted(2, 3000));
    ::Sleep(400);
    EXPECT_EQ(CZELScheduleListener::PendingRecords(), 0);
  }
}

// Mutated valid messages sent by the server to a live listener: no crash,
// a record only where a whole record came, the line retaken when lost.
TEST_F(ListenerTest, MutatedMessagesFromTheServerNeverGiveAForgedRecord) {
  StandInSyncServer server;
  ASSERT_TRUE(server.Start({}));
  const std::vector<Bytes> samples = {Lock(L"A1"), Join({Remove(L"A2"), Flags(L"A3", 8)}),
                                      Join({Response("ZEL Sync Server"), Lock(L"B1")})};
  zel::testing::FuzzOptions fuzz;
  fuzz.count = 40;
  fuzz = zel::testing::FromEnvironment(fuzz);
  zel::testing::FuzzBytes(
      samples,
      [&](const Bytes& input) -> std::string {
        server.SetInject(input);
        Host host;
        host.Listen(server.Port());
        PumpFor(120);
        // A record's kind and appointment id come from the input, the id
        // in either text form a peer may use.
        auto holds = [&](const Bytes& part) {
          return std::search(input.begin(), input.end(), part.begin(), part.end()) != input.end();
        };
        for (const auto& [kind, id] : host.records) {
          const Bytes kindBytes = {static_cast<BYTE>(kind), static_cast<BYTE>(kind >> 8),
                                   static_cast<BYTE>(kind >> 16), static_cast<BYTE>(kind >> 24)};
          Bytes wide;
          for (wchar_t ch : id) {
            wide.push_back(static_cast<BYTE>(ch));
            wide.push_back(static_cast<BYTE>(ch >> 8));
          }
          const CStringA ansi = zel::mfc::ToCodePage(CString(id.c_str()), CP_THREAD_ACP);
          const Bytes narrow(ansi.GetString(), ansi.GetString() + ansi.GetLength());
          if (kind == SCHEDMSG_NONE || !holds(kindBytes) || !(holds(wide) || holds(narrow)))
            return "a record that the input does not hold";
        }
        if (host.encodings.size() != host.records.size()) return "a record that cannot be sent";
        const ULONGLONG t0 = ::GetTickCount64();
        host.listener->StopListener();
        if (::GetTickCount64() - t0 > 2500) return "the stop waited too long";
        return {};
      },
      fuzz);
  EXPECT_EQ(CZELScheduleListener::PendingRecords(), 0);
}

}  // namespace
