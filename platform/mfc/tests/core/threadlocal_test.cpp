// CThreadLocal: one object per thread made on first use, destroyed on its
// own thread when the thread ends; the holder's end and the unload destroy
// what is left.
#include "mfc/Core.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Record {
  DWORD dwMadeOn;
  DWORD dwDestroyedOn;
};
std::mutex g_mutex;
std::vector<Record> g_records;

struct PerThread : CNoTrackObject {
  PerThread() : m_dwThread(::GetCurrentThreadId()) {}
  ~PerThread() override {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_records.push_back({m_dwThread, ::GetCurrentThreadId()});
  }
  DWORD m_dwThread;
  int m_nValue = 0;
};

void ClearRecords() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_records.clear();
}
std::vector<Record> Records() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_records;
}

TEST(ThreadLocal, EachThreadGetsItsOwnObjectDestroyedOnItWhenItEnds) {
  ClearRecords();
  CThreadLocal<PerThread> holder;
  PerThread* pMine = holder.GetData();
  ASSERT_NE(pMine, nullptr);
  EXPECT_EQ(holder.GetData(), pMine) << "a second call makes another";

  PerThread* seen[2] = {};
  DWORD ids[2] = {};
  // Both workers hold their objects at once, so a freed object's address
  // cannot come back as the other worker's. An event, not std::latch: the
  // run time's atomic wait here can miss its wake-up and hang the program.
  LONG nHolding = 0;
  HANDLE hBothHold = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::vector<std::thread> workers;
  for (int i = 0; i < 2; ++i) {
    workers.emplace_back([&, i] {
      EXPECT_EQ(holder.GetDataNA(), nullptr) << "made before first use";
      seen[i] = holder.GetData();
      seen[i]->m_nValue = i + 1;
      EXPECT_EQ(holder->m_nValue, i + 1);
      ids[i] = ::GetCurrentThreadId();
      if (::InterlockedIncrement(&nHolding) == 2) ::SetEvent(hBothHold);
      ::WaitForSingleObject(hBothHold, INFINITE);
    });
  }
  for (auto& t : workers) t.join();
  ::CloseHandle(hBothHold);
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_NE(seen[0], pMine);
  const std::vector<Record> records = Records();
  ASSERT_EQ(records.size(), 2u) << "each worker's object goes when its thread ends";
  for (const Record& r : records) {
    EXPECT_TRUE(r.dwMadeOn == ids[0] || r.dwMadeOn == ids[1]);
    EXPECT_EQ(r.dwDestroyedOn, r.dwMadeOn) << "destroyed on another thread";
  }
  EXPECT_EQ(holder.GetData(), pMine) << "this thread's object is untouched";
  EXPECT_EQ(pMine->m_nValue, 0);
}

TEST(ThreadLocal, TheHolderAndTheUnloadDestroyWhatThreadsStillHold) {
  ClearRecords();
  HANDLE hRelease = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE hReady = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  CThreadLocal<PerThread> kept;  // alive until the unload
  DWORD dwWorker = 0;
  std::thread worker([&] {
    dwWorker = ::GetCurrentThreadId();
    {
      CThreadLocal<PerThread> shortLived;
      shortLived.GetData();
      kept.GetData();
      ::SetEvent(hReady);
      ::WaitForSingleObject(hRelease, INFINITE);
    }  // shortLived ends here
  });
  ::WaitForSingleObject(hReady, INFINITE);
  kept.GetData();
  EXPECT_GE(zel::mfc::GetThreadLocalThreadCount(), 2);
  ::SetEvent(hRelease);
  worker.join();
  std::vector<Record> records = Records();
  // Two objects of the worker went: the short-lived holder's at its end and
  // the kept one's at the thread's end, both on the worker.
  ASSERT_EQ(records.size(), 2u);
  for (const Record& r : records) EXPECT_EQ(r.dwDestroyedOn, dwWorker);

  // This thread still holds its object of `kept`: the unload destroys it.
  ClearRecords();
  DWORD dwHolder = 0;
  std::thread unloader([&] {
    dwHolder = ::GetCurrentThreadId();
    zel::mfc::TermThreadLocalData();
  });
  unloader.join();
  records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].dwMadeOn, ::GetCurrentThreadId());
  EXPECT_EQ(records[0].dwDestroyedOn, dwHolder) << "destroyed on the unloading thread";
  EXPECT_EQ(zel::mfc::GetThreadLocalThreadCount(), 0);
  EXPECT_EQ(kept.GetDataNA(), nullptr);
  // Use after the unload starts afresh.
  EXPECT_NE(kept.GetData(), nullptr);
  ::CloseHandle(hRelease);
  ::CloseHandle(hReady);
}

TEST(ThreadLocal, AHolderEndingDestroysItsObjectsOfEveryThread) {
  ClearRecords();
  HANDLE hRelease = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE hReady = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  auto* pHolder = new CThreadLocal<PerThread>;
  std::thread worker([&] {
    pHolder->GetData();
    ::SetEvent(hReady);
    ::WaitForSingleObject(hRelease, INFINITE);
  });
  ::WaitForSingleObject(hReady, INFINITE);
  pHolder->GetData();
  delete pHolder;
  pHolder = nullptr;
  EXPECT_EQ(Records().size(), 2u) << "both threads' objects go with the holder";
  ::SetEvent(hRelease);
  worker.join();
  EXPECT_EQ(Records().size(), 2u) << "the thread's end found nothing more";
  ::CloseHandle(hRelease);
  ::CloseHandle(hReady);
}

struct Refused : CNoTrackObject {
  Refused() { AfxThrowMemoryException(); }
};

TEST(ThreadLocal, AnObjectThatCannotBeMadeThrowsTheMemoryException) {
  CThreadLocal<Refused> holder;
  bool bThrown = false;
  try {
    holder.GetData();
  } catch (CMemoryException* e) {
    bThrown = true;
    e->Delete();
  }
  EXPECT_TRUE(bThrown);
  EXPECT_EQ(holder.GetDataNA(), nullptr);
}

}  // namespace
