/*
 * Exercises the MFC synchronisation wrappers against real threads: critical section, event, mutex,
 * semaphore and the CSingleLock guard over them. Each threaded test starts a worker, and the two
 * sides signal progress through std::atomic flags that the main thread polls with a time limit, so
 * that a wake-up that does not come shows as a failed expectation. Workers capture the test's
 * locals by reference and are therefore joined before those locals go. The last test needs no
 * thread: it gives CSingleLock a recording object and counts the calls that reach it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "mfc/core/Exceptions.h"
#include "mfc/core/Sync.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Thread bodies catch everything: nothing may leave a thread entry.
template <class F>
std::thread Worker(F f) {
  // The callable is copied into the thread, but whatever it captured by reference still belongs to
  // the test and must outlive the join.
  return std::thread([f]() mutable {
    try {
      f();
    } catch (...) {
      // An exception leaving a thread entry would call std::terminate and end the whole run; here
      // it becomes one failed test.
      ADD_FAILURE() << "worker threw";
    }
  });
}

bool WaitFor(const std::atomic<bool>& flag, milliseconds limit = milliseconds(5000)) {
  const auto end = Clock::now() + limit;
  while (!flag && Clock::now() < end) std::this_thread::sleep_for(milliseconds(2));
  // The flag is read once more after the loop, so one set just as the limit expires still counts
  // as success.
  return flag;
}

TEST(Sync, CriticalSectionKeepsASecondThreadOut) {
  CCriticalSection section;
  std::atomic<bool> started{false}, entered{false};
  // Declared outside the block because the join must come after the lock's destructor: joining
  // inside would wait for a worker that is itself waiting for the section.
  std::thread t;
  {
    CSingleLock lock(&section, TRUE);
    EXPECT_TRUE(lock.IsLocked());
    t = Worker([&] {
      started = true;
      CSingleLock inner(&section);
      inner.Lock();
      entered = true;
    });
    ASSERT_TRUE(WaitFor(started));
    // started is set before the worker tries the section, so this pause gives it time to reach
    // Lock and block there.
    std::this_thread::sleep_for(milliseconds(100));
    EXPECT_FALSE(entered);
  }  // the lock's destructor leaves the section
  EXPECT_TRUE(WaitFor(entered));
  t.join();
  // Entered and left again by the worker: free now.
  EXPECT_TRUE(section.Lock());
  EXPECT_TRUE(section.Unlock());
}

TEST(Sync, EventResetModes) {
  const struct {
    BOOL initial, manual;
  } cases[] = {{FALSE, FALSE}, {FALSE, TRUE}, {TRUE, FALSE}, {TRUE, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "initial " << c.initial << " manual " << c.manual);
    CEvent event(c.initial, c.manual);
    EXPECT_TRUE(event.IsKindOf(RUNTIME_CLASS(CSyncObject)));
    // For an auto-reset event that starts set, this wait also consumes the signal.
    EXPECT_EQ(event.Lock(0), c.initial);
    event.SetEvent();
    EXPECT_TRUE(event.Lock(0));
    // An auto-reset event lets one wait through; a manual one stays set.
    EXPECT_EQ(event.Lock(0), c.manual);
    event.SetEvent();
    event.ResetEvent();
    EXPECT_FALSE(event.Lock(0));
    event.SetEvent();
    event.PulseEvent();  // no waiter: ends unset either way
    EXPECT_FALSE(event.Lock(0));
  }
}

TEST(Sync, EventWakesAWaitingThreadAndTimesOut) {
  CEvent ready(FALSE, TRUE);
  std::atomic<bool> woke{false};
  std::atomic<int> result{-1};
  std::thread t = Worker([&] {
    result = ready.Lock(10000);
    woke = true;
  });
  std::this_thread::sleep_for(milliseconds(50));
  EXPECT_FALSE(woke);
  ready.SetEvent();
  EXPECT_TRUE(WaitFor(woke));
  t.join();
  // result is stored before woke, and the join has finished the worker, so the value read here is
  // final.
  EXPECT_EQ(result, TRUE);

  CEvent never;
  const auto start = Clock::now();
  CSingleLock lock(&never);
  EXPECT_FALSE(lock.Lock(60));
  EXPECT_FALSE(lock.IsLocked());
  // The bound lies below the 60 ms asked for, which leaves room for coarse timer ticks.
  EXPECT_GE(Clock::now() - start, milliseconds(40));
}

TEST(Sync, PulseReleasesAWaiter) {
  CEvent pulse(FALSE, TRUE);
  std::atomic<bool> woke{false};
  std::thread t = Worker([&] {
    if (pulse.Lock(10000)) woke = true;
  });
  // The waiter may not be waiting yet: pulse until it wakes.
  const auto end = Clock::now() + milliseconds(5000);
  while (!woke && Clock::now() < end) {
    pulse.PulseEvent();
    std::this_thread::sleep_for(milliseconds(10));
  }
  EXPECT_TRUE(woke);
  // Frees a worker that missed the pulses, so that the join need not wait out its 10 seconds.
  if (!woke) pulse.SetEvent();
  t.join();
  EXPECT_FALSE(pulse.Lock(0));
}

TEST(Sync, MutexIsOwnedByOneThread) {
  // TRUE makes this thread the owner at once. A mutex lets its owner lock it again, so only
  // another thread can see it as taken.
  CMutex mutex(TRUE);
  std::atomic<int> whileOwned{-1}, afterRelease{-1};
  std::atomic<bool> step1{false}, released{false}, step2{false};
  std::thread t = Worker([&] {
    CSingleLock lock(&mutex);
    whileOwned = lock.Lock(0);
    step1 = true;
    WaitFor(released);
    afterRelease = lock.Lock(5000);
    EXPECT_EQ(lock.IsLocked(), afterRelease.load());
    step2 = true;
  });  // lock's destructor releases the mutex in the worker
  ASSERT_TRUE(WaitFor(step1));
  EXPECT_EQ(whileOwned, FALSE);
  EXPECT_TRUE(mutex.Unlock());
  // Set only after Unlock, so the worker's second Lock finds the mutex already released.
  released = true;
  ASSERT_TRUE(WaitFor(step2));
  t.join();
  EXPECT_EQ(afterRelease, TRUE);
  CSingleLock again(&mutex);
  EXPECT_TRUE(again.Lock(0));
}

TEST(Sync, SemaphoreCounts) {
  // Starts at 2 of at most 3. Two locks bring it to 0 and the third fails; Unlock(2) reports the
  // previous count 0 and makes it 2; one more Unlock makes it 3, the maximum.
  CSemaphore semaphore(2, 3);
  EXPECT_TRUE(semaphore.Lock(0));
  EXPECT_TRUE(semaphore.Lock(0));
  EXPECT_FALSE(semaphore.Lock(0));
  LONG previous = -1;
  EXPECT_TRUE(semaphore.Unlock(2, &previous));
  EXPECT_EQ(previous, 0);
  EXPECT_TRUE(semaphore.Unlock());
  EXPECT_FALSE(semaphore.Unlock());  // beyond the maximum of 3

  // In turn: initial count above the maximum, negative initial count, maximum of zero.
  for (auto bad : {std::pair<LONG, LONG>{2, 1}, {-1, 1}, {0, 0}}) {
    try {
      CSemaphore wrong(bad.first, bad.second);
      ADD_FAILURE() << "created " << bad.first << "/" << bad.second;
    } catch (CException* e) {
      EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CInvalidArgException)));
      e->Delete();
    }
  }
}

// Sync objects without a handle (such as an object that never blocks) work
// through CSingleLock because it calls their Lock and Unlock.
class CRecordingSync : public CSyncObject {
 public:
  CRecordingSync() : CSyncObject(L"RecordingSync") {}
  BOOL Lock(DWORD dwTimeout) override {
    // Counted before the answer is given, so refused attempts are included.
    ++locks;
    lastTimeout = dwTimeout;
    return grant;
  }
  BOOL Unlock() override {
    ++unlocks;
    return TRUE;
  }
  int locks = 0, unlocks = 0;
  DWORD lastTimeout = 0;
  BOOL grant = TRUE;
};

TEST(Sync, SingleLockCallsTheObjectAndUnlocksOnce) {
  CRecordingSync sync;
  {
    CSingleLock lock(&sync, TRUE);
    EXPECT_EQ(sync.locks, 1);
    EXPECT_EQ(sync.lastTimeout, INFINITE);
    EXPECT_TRUE(lock.Lock(25));  // already held: no second lock
    EXPECT_EQ(sync.locks, 1);
    EXPECT_TRUE(lock.Unlock());
    EXPECT_FALSE(lock.IsLocked());
    EXPECT_TRUE(lock.Unlock());
    EXPECT_EQ(sync.unlocks, 1);
    EXPECT_TRUE(lock.Lock(25));
    EXPECT_EQ(sync.lastTimeout, 25u);
  }
  // One unlock was explicit; the second is the destructor's, for the lock taken with 25.
  EXPECT_EQ(sync.unlocks, 2);

  sync.grant = FALSE;
  {
    CSingleLock refused(&sync, TRUE);
    EXPECT_FALSE(refused.IsLocked());
  }
  EXPECT_EQ(sync.unlocks, 2);  // nothing held, nothing released
}

}  // namespace
