// The sink that records what a notify connection tells it, in order, as a
// notification log.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "xtp/common/XTPNotifyConnection.h"
#include "zel/testing/ConnectionRecorder.h"

namespace {

using zel::testing::ConnectionRecorder;
using zel::testing::Notification;

// Sends events by hand through a real notify connection and compares them with what a
// ConnectionRecorder logged. Each test gets a new connection from the fixture and declares its
// recorder as a local, so the recorder is gone before the fixture's destructor gives up the
// connection. Keep that order: a recorder must not outlive the connection it is advised on.
class ConnectionRecorderTest : public ::testing::Test {
 protected:
  ~ConnectionRecorderTest() override { m_pConnection->InternalRelease(); }
  CXTPNotifyConnection* m_pConnection = new CXTPNotifyConnection;
};

TEST_F(ConnectionRecorderTest, RecordsTheCodesItIsAdvisedOfInOrder) {
  ConnectionRecorder log(m_pConnection, {5001, 5002});
  m_pConnection->SendEvent(5001, 1, 0);
  m_pConnection->SendEvent(5003, 9, 0);  // not advised
  m_pConnection->SendEvent(5002, 2, 0);
  m_pConnection->SendEvent(5001, 4, 0);
  EXPECT_EQ(log.Codes(), (std::vector<DWORD>{5001, 5002, 5001}));
  EXPECT_EQ(log.WParams(), (std::vector<WPARAM>{1, 2, 4}));
  EXPECT_EQ(log.Entries(),
            (std::vector<ConnectionRecorder::Entry>{{5001, 1}, {5002, 2}, {5001, 4}}));
  EXPECT_EQ(log.Count(5001), 2);
  // A code that was sent but not advised leaves no trace, so its count is 0 although SendEvent ran
  // for it.
  EXPECT_EQ(log.Count(5003), 0);

  // A code advised later is recorded from then on.
  log.Advise(m_pConnection, 5003);
  m_pConnection->SendEvent(5003, 3, 0);
  EXPECT_EQ(log.Entries().back(), (ConnectionRecorder::Entry{5003, 3}));
  log.Clear();
  EXPECT_TRUE(log.Codes().empty());
}

TEST_F(ConnectionRecorderTest, HandsEachNoticeToTheLogsHookWhileTheSenderWaits) {
  ConnectionRecorder log(m_pConnection, {5010});
  BOOL bAnswer = FALSE;
  // The hook writes through lParam into the sender's local variable. bAnswer can be TRUE right
  // after SendEvent only if the hook ran inside that call, not later from a queue.
  log.onMessage = [](const Notification& n) { *reinterpret_cast<BOOL*>(n.lParam) = TRUE; };
  m_pConnection->SendEvent(5010, 7, reinterpret_cast<LPARAM>(&bAnswer));
  EXPECT_TRUE(bAnswer);
  ASSERT_EQ(log.Messages(5010).size(), 1u);
  EXPECT_EQ(log.Messages(5010)[0].lParam, reinterpret_cast<LPARAM>(&bAnswer));
}

TEST_F(ConnectionRecorderTest, LeavesTheConnectionWhenItGoes) {
  {
    ConnectionRecorder log(m_pConnection, {5020, 5021});
    EXPECT_TRUE(m_pConnection->IsAdvised(5020));
    EXPECT_TRUE(m_pConnection->IsAdvised(5021));
  }
  EXPECT_FALSE(m_pConnection->IsAdvised(5020));
  EXPECT_FALSE(m_pConnection->IsAdvised(5021));
  // With the last recorder gone nobody is advised of 5020, and SendEvent reports that by answering
  // FALSE.
  EXPECT_FALSE(m_pConnection->SendEvent(5020, 0, 0));
}

}  // namespace
