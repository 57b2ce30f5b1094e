// Notification connections: advise order, nested sends, unadvising during a
// send, references held by sinks and sends, delegates.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "xtp/common/XTPNotifyConnection.h"
#include "xtp/common/XTPNotifySink.h"
#include "xtp/common/XTPNotifySinkMessage.h"

namespace {

std::vector<std::string> g_log;

// A connection that records its own end.
class LoggedConnection : public CXTPNotifyConnection {
 public:
  ~LoggedConnection() override { g_log.push_back("connection destroyed"); }
  long Refs() const { return m_dwRef; }
};

// A sink that logs its calls and runs an action inside them.
class TestSink : public CXTPNotifySinkBase {
 public:
  explicit TestSink(std::string name) : m_name(std::move(name)) {}
  void OnNotify(DWORD dwCode, WPARAM wParam, LPARAM, DWORD dwFlags) override {
    g_log.push_back(m_name + ":" + std::to_string(dwCode) + ":" + std::to_string(wParam) +
                    (dwFlags ? ":f" + std::to_string(dwFlags) : std::string()));
    if (m_action) m_action(dwCode);
  }
  void OnAdviseDropped(DWORD dwCode) override {
    g_log.push_back(m_name + " dropped " + std::to_string(dwCode));
  }
  std::string m_name;
  std::function<void(DWORD)> m_action;
};

class NotifyConnection : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  void TearDown() override {
    if (m_pConnection) m_pConnection->InternalRelease();
  }
  LoggedConnection* m_pConnection = new LoggedConnection;
};

TEST_F(NotifyConnection, SendsInAdviseOrderToTheCodesSinks) {
  TestSink a("a"), b("b"), c("c");
  EXPECT_FALSE(m_pConnection->SendEvent(1, 0, 0));  // nobody advised
  const DWORD idA = a.Advise(m_pConnection, 1);
  const DWORD idB = b.Advise(m_pConnection, 2);
  const DWORD idC = c.Advise(m_pConnection, 1);
  EXPECT_NE(idA, 0u);
  EXPECT_NE(idA, idB);
  EXPECT_NE(idB, idC);
  EXPECT_EQ(m_pConnection->Refs(), 4) << "one reference per advise";
  EXPECT_TRUE(m_pConnection->SendEvent(1, 7, 0, 3));
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:1:7:f3", "c:1:7:f3"}));
  EXPECT_FALSE(m_pConnection->SendEvent(9, 0, 0));
  EXPECT_EQ(m_pConnection->FindAdvise(idB), 1);
  a.UnadviseAll();
  b.UnadviseAll();
  c.UnadviseAll();
  EXPECT_EQ(m_pConnection->Refs(), 1);
  EXPECT_EQ(m_pConnection->FindAdvise(idB), -1);
}

TEST_F(NotifyConnection, NestedSendRunsInsideTheOuterOne) {
  TestSink a("a"), b("b"), c("c"), d("d");
  a.Advise(m_pConnection, 1);
  b.Advise(m_pConnection, 2);
  c.Advise(m_pConnection, 1);
  d.Advise(m_pConnection, 2);
  a.m_action = [this](DWORD) { m_pConnection->SendEvent(2, 5, 0); };
  // Sinks advised during a send wait for the next one.
  TestSink late("late");
  c.m_action = [&](DWORD) { late.Advise(m_pConnection, 1); };
  EXPECT_TRUE(m_pConnection->SendEvent(1, 1, 0));
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:1:1", "b:2:5", "d:2:5", "c:1:1"}));
  c.m_action = nullptr;
  a.m_action = nullptr;
  g_log.clear();
  m_pConnection->SendEvent(1, 2, 0);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:1:2", "c:1:2", "late:1:2"}));
}

TEST_F(NotifyConnection, UnadvisingDuringASend) {
  TestSink a("a"), b("b"), c("c");
  const DWORD idA = a.Advise(m_pConnection, 1);
  const DWORD idB = b.Advise(m_pConnection, 1);
  c.Advise(m_pConnection, 1);
  // a drops itself and b: c is still called, b is not.
  a.m_action = [&](DWORD) {
    a.Unadvise(idA);
    b.Unadvise(idB);
  };
  EXPECT_TRUE(m_pConnection->SendEvent(1, 0, 0));
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:1:0", "a dropped 1", "b dropped 1", "c:1:0"}));

  // The only sink unadvising itself still counts as sent.
  g_log.clear();
  c.m_action = [&](DWORD) { c.UnadviseAll(); };
  EXPECT_TRUE(m_pConnection->SendEvent(1, 0, 0));
  EXPECT_FALSE(m_pConnection->SendEvent(1, 0, 0));
}

TEST_F(NotifyConnection, AdviseIdsAreNeverReused) {
  // A descriptor freed during a send may have its address handed to the next
  // advise; the send must not take the newcomer for the removed one.
  TestSink a("a"), b("b"), late("late");
  a.Advise(m_pConnection, 1);
  const DWORD idB = b.Advise(m_pConnection, 1);
  a.m_action = [&](DWORD) {
    b.Unadvise(idB);
    late.Advise(m_pConnection, 1);  // may reuse b's freed descriptor
  };
  m_pConnection->SendEvent(1, 0, 0);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:1:0", "b dropped 1"}));
  std::vector<DWORD> ids;
  TestSink many("many");
  for (int i = 0; i < 50; ++i) {
    const DWORD id = many.Advise(m_pConnection, 3);
    for (DWORD seen : ids) ASSERT_NE(seen, id);
    ids.push_back(id);
    many.Unadvise(id);
  }
}

TEST_F(NotifyConnection, LastReleaseInsideOnNotifyEndsWithTheSend) {
  TestSink a("a"), b("b");
  a.Advise(m_pConnection, 1);
  b.Advise(m_pConnection, 1);
  LoggedConnection* pConnection = m_pConnection;
  m_pConnection = nullptr;  // the test gives up its reference inside the send
  a.m_action = [&](DWORD) {
    pConnection->InternalRelease();  // the publisher's reference
    a.UnadviseAll();
    b.UnadviseAll();  // the sinks' references: only the send's is left
    g_log.push_back("released");
  };
  EXPECT_TRUE(pConnection->SendEvent(1, 0, 0));
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:1:0", "a dropped 1", "b dropped 1", "released",
                                             "connection destroyed"}));
}

TEST_F(NotifyConnection, ASinkDestroyedWhileAdvisedIsNeverCalled) {
  {
    TestSink gone("gone");
    gone.Advise(m_pConnection, 1);
    EXPECT_EQ(m_pConnection->Refs(), 2);
  }
  EXPECT_EQ(m_pConnection->Refs(), 1);
  g_log.clear();
  EXPECT_FALSE(m_pConnection->SendEvent(1, 0, 0));
  EXPECT_TRUE(g_log.empty());
}

TEST_F(NotifyConnection, NullConnectionAndUnknownIds) {
  TestSink a("a");
  EXPECT_EQ(a.Advise(nullptr, 1), 0u);
  a.Unadvise(12345);
  m_pConnection->Unadvise(12345);
  a.UnadviseAll();
  EXPECT_TRUE(g_log.empty());
  CXTPNotifyConnection::CEmptySyncObject lock;
  EXPECT_TRUE(lock.Lock());
  EXPECT_TRUE(lock.Unlock());
  EXPECT_EQ(m_pConnection->GetSyncObject(), m_pConnection->GetLock());
}

// ---- delegates ----

struct Listener {
  void First(DWORD dwCode, WPARAM wParam, LPARAM) {
    g_log.push_back("first " + std::to_string(dwCode) + " " + std::to_string(wParam));
  }
  void Second(DWORD dwCode, WPARAM wParam, LPARAM) {
    g_log.push_back("second " + std::to_string(dwCode) + " " + std::to_string(wParam));
  }
};

// A delegate that counts its own destruction.
struct CountedDelegate : CXTPNotifySinkClassDelegate<Listener> {
  CountedDelegate(Listener* p, PFNMEMBER pfn, int* pnDeleted)
      : CXTPNotifySinkClassDelegate<Listener>(p, pfn), m_pnDeleted(pnDeleted) {}
  ~CountedDelegate() override { ++*m_pnDeleted; }
  int* m_pnDeleted;
};

TEST_F(NotifyConnection, SinkDelegatesPerCode) {
  Listener listener;
  int nDeleted = 0;
  {
    CXTPNotifySink sink;
    sink.Advise(m_pConnection, 1, new CountedDelegate(&listener, &Listener::First, &nDeleted));
    sink.Advise(m_pConnection, 1, new CountedDelegate(&listener, &Listener::Second, &nDeleted));
    EXPECT_EQ(nDeleted, 1) << "the first delegate went";
    m_pConnection->SendEvent(1, 4, 0, 9);
    EXPECT_EQ(g_log, (std::vector<std::string>{"second 1 4", "second 1 4"}));

    // A failed advise keeps its delegate; the sink still frees it.
    EXPECT_EQ(sink.Advise(nullptr, 2,
                          new CountedDelegate(&listener, &Listener::First, &nDeleted)),
              0u);
  }
  EXPECT_EQ(nDeleted, 3);
  EXPECT_EQ(m_pConnection->Refs(), 1);
  g_log.clear();
  EXPECT_FALSE(m_pConnection->SendEvent(1, 0, 0));
}

}  // namespace

namespace {

TEST(NotifySinkMessage, IsRegisteredByName) {
  EXPECT_NE(XTPNotificationSinkMTOnEventMessage(), 0u);
  EXPECT_EQ(XTPNotificationSinkMTOnEventMessage(),
            ::RegisterWindowMessageW(L"XTPNotificationSinkMTOnEvent"));
}

}  // namespace
