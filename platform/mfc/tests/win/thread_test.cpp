// Worker threads: AfxBeginThread's parameters, the barrier at the thread
// entry, and windows made and destroyed on a worker while this thread does
// the same (one process-wide permanent map, temporary maps per thread).
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "WndTesting.h"

namespace {

// Starts framework worker threads and checks their parameters, lifetime, exception handling and
// window maps. Each thread gets a pointer to a structure or value on the test's stack, so the test
// waits for the thread to end before it leaves that scope. Threads are created suspended, which
// gives the test time to change or copy what it needs before the thread can finish. The last two
// tests compare the permanent window map, shared by the process, with the temporary maps that each
// thread has for itself.
constexpr DWORD kWaitMs = 20000;

// Filled in by the worker and read by the test after the wait, so the fields need no lock.
struct Probe {
  int nPriority = 0;
  CWinThread* pThreadObject = nullptr;
  DWORD dwThreadId = 0;
  LPVOID pParam = nullptr;
};

UINT __cdecl RecordThread(LPVOID pParam) {
  auto* p = static_cast<Probe*>(pParam);
  p->pParam = pParam;
  p->nPriority = ::GetThreadPriority(::GetCurrentThread());
  p->pThreadObject = AfxGetThread();
  p->dwThreadId = ::GetCurrentThreadId();
  return 42;
}

TEST(WorkerThread, RunsTheFunctionWithItsParameterAndPriority) {
  for (int nPriority :
       {THREAD_PRIORITY_NORMAL, THREAD_PRIORITY_BELOW_NORMAL, THREAD_PRIORITY_ABOVE_NORMAL}) {
    SCOPED_TRACE(nPriority);
    Probe probe;
    CWinThread* pThread =
        AfxBeginThread(&RecordThread, &probe, nPriority, 256 * 1024, CREATE_SUSPENDED);
    ASSERT_NE(pThread, nullptr);
    EXPECT_TRUE(pThread->m_bAutoDelete);
    // Has to happen before the thread is resumed. Otherwise the object could delete itself at the
    // thread's end, and the handle and id used below would be gone.
    pThread->m_bAutoDelete = FALSE;
    EXPECT_EQ(probe.dwThreadId, 0u) << "a suspended thread ran";
    // ResumeThread answers the earlier suspend count, so 1 means that the thread was suspended
    // exactly once.
    EXPECT_EQ(pThread->ResumeThread(), 1u);
    ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, kWaitMs), WAIT_OBJECT_0);
    DWORD dwExit = 0;
    EXPECT_TRUE(::GetExitCodeThread(pThread->m_hThread, &dwExit));
    EXPECT_EQ(dwExit, 42u);
    EXPECT_EQ(probe.pParam, &probe);
    EXPECT_EQ(probe.nPriority, nPriority);
    EXPECT_EQ(probe.pThreadObject, pThread) << "AfxGetThread on the worker";
    EXPECT_EQ(probe.dwThreadId, pThread->m_nThreadID);
    // With automatic deletion switched off, the object belongs to the test.
    delete pThread;
  }
  EXPECT_EQ(AfxBeginThread(nullptr, nullptr), nullptr);
}

// An auto-deleting thread: the caller only learns the end through an event.
struct AutoDeleteProbe {
  HANDLE hDone;
  HANDLE hThreadCopy = nullptr;
};

UINT __cdecl SignalThread(LPVOID pParam) {
  auto* p = static_cast<AutoDeleteProbe*>(pParam);
  ::SetEvent(p->hDone);
  return 7;
}

TEST(WorkerThread, AnAutoDeletingThreadFreesItsObjectAndHandle) {
  AutoDeleteProbe probe{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  CWinThread* pThread =
      AfxBeginThread(&SignalThread, &probe, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  ASSERT_NE(pThread, nullptr);
  // The copy is taken while the thread is still suspended. The thread's end frees the object and
  // its handle, but this second handle still allows the wait and keeps the exit code readable.
  ASSERT_TRUE(::DuplicateHandle(::GetCurrentProcess(), pThread->m_hThread, ::GetCurrentProcess(),
                                &probe.hThreadCopy, 0, FALSE, DUPLICATE_SAME_ACCESS));
  // From here on pThread may point to a freed object, so it is not used again.
  pThread->ResumeThread();
  ASSERT_EQ(::WaitForSingleObject(probe.hThreadCopy, kWaitMs), WAIT_OBJECT_0);
  DWORD dwExit = 0;
  EXPECT_TRUE(::GetExitCodeThread(probe.hThreadCopy, &dwExit));
  EXPECT_EQ(dwExit, 7u);
  ::CloseHandle(probe.hThreadCopy);
  ::CloseHandle(probe.hDone);
}

// --- The barrier ---

enum class Throw { Framework, Standard, Other };

// Each case leaves by an exception, so none falls into the next. A normal return would give 0,
// which the test can tell from the expected exit code.
UINT __cdecl ThrowingThread(LPVOID pParam) {
  switch (*static_cast<Throw*>(pParam)) {
    case Throw::Framework:
      AfxThrowNotSupportedException();
    case Throw::Standard:
      throw std::runtime_error("worker failed");
    case Throw::Other:
      throw 5;
  }
  return 0;
}

TEST(WorkerThread, AnExceptionEndsTheThreadNotTheProcess) {
  struct Case {
    Throw how;
    const char* pszReportStart;
  };
  const Case cases[] = {
      {Throw::Framework, "CNotSupportedException:"},
      {Throw::Standard, "CException:An unexpected error occurred: worker failed."},
      {Throw::Other, "CException:An unexpected error occurred."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszReportStart);
    // One recorder for each case, which must hold exactly one report when the thread has ended.
    zel::testing::BarrierRecorder recorder;
    Throw how = c.how;
    CWinThread* pThread =
        AfxBeginThread(&ThrowingThread, &how, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(pThread, nullptr);
    pThread->m_bAutoDelete = FALSE;
    pThread->ResumeThread();
    ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, kWaitMs), WAIT_OBJECT_0);
    DWORD dwExit = 0;
    EXPECT_TRUE(::GetExitCodeThread(pThread->m_hThread, &dwExit));
    // The exit code is unsigned, so -1 reads as 4294967295.
    EXPECT_EQ(dwExit, static_cast<DWORD>(-1));
    ASSERT_EQ(recorder.s_reports.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the beginning of the report
    // and leaves the rest open.
    EXPECT_EQ(recorder.s_reports[0].rfind(c.pszReportStart, 0), 0u) << recorder.s_reports[0];
    delete pThread;
  }
}

// --- Windows on two threads at once ---

// A top-level window that checks, while it is being made, that the maps
// answer it, and makes temporary wrappers inside its own messages.
class CCheckedWnd : public CWnd {
 public:
  bool m_bAttachedAtCreate = false;
  bool m_bTemporaryMade = false;

 protected:
  // Runs inside CreateEx, so it proves that the handle is in the permanent map before creation has
  // returned. The desktop window has no object of its own, so FromHandle has to make a temporary
  // wrapper for it.
  afx_msg int OnCreate(LPCREATESTRUCT) {
    m_bAttachedAtCreate = CWnd::FromHandlePermanent(m_hWnd) == this;
    CWnd* pDesktop = CWnd::FromHandle(::GetDesktopWindow());
    m_bTemporaryMade =
        pDesktop != nullptr && CWnd::FromHandlePermanent(pDesktop->m_hWnd) == nullptr;
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCheckedWnd, CWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

struct Churn {
  // Shared by both threads, which wait on it so that their rounds overlap.
  std::atomic<bool>* pGo;
  int nRounds;
  int nFailures = 0;
  // Starts at 99 so that the expected 0 can only come from a real count.
  size_t nTemporariesAfter = 99;
  std::vector<HWND> destroyed;
};

void ChurnWindows(Churn& churn) {
  while (!churn.pGo->load()) ::Sleep(0);
  for (int i = 0; i < churn.nRounds; ++i) {
    // Three windows of a round exist at the same time, and new objects are used for each round.
    CCheckedWnd wnd[3];
    for (CCheckedWnd& w : wnd) {
      if (!w.CreateEx(0, nullptr, L"churn", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr) ||
          !w.m_bAttachedAtCreate || !w.m_bTemporaryMade ||
          CWnd::FromHandlePermanent(w.m_hWnd) != &w)
        ++churn.nFailures;
    }
    for (CCheckedWnd& w : wnd) {
      // DestroyWindow clears m_hWnd, so the handle is saved first for the later search for stale
      // entries.
      HWND h = w.m_hWnd;
      if (!w.DestroyWindow() || w.m_hWnd != nullptr) ++churn.nFailures;
      churn.destroyed.push_back(h);
    }
  }
  // Must be read on the thread that made the windows, because the count covers the calling
  // thread's own temporary map.
  churn.nTemporariesAfter = zel::mfc::GetWndHandleMapCounts().nTemporary;
}

UINT __cdecl ChurnThread(LPVOID pParam) {
  ChurnWindows(*static_cast<Churn*>(pParam));
  return 0;
}

TEST(WorkerThread, WindowsOnAWorkerAndThisThreadKeepTheMapsRight) {
  // Drops wrappers left by earlier tests, so this thread's temporary count starts at zero.
  CWnd::DeleteTempMap();
  const size_t nPermanentBefore = zel::mfc::GetWndHandleMapCounts().nPermanent;
  std::atomic<bool> go{false};
  // 150 rounds of three windows make 450 creations and destructions on each thread.
  Churn worker{&go, 150};
  Churn here{&go, 150};
  CWinThread* pThread =
      AfxBeginThread(&ChurnThread, &worker, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  ASSERT_NE(pThread, nullptr);
  pThread->m_bAutoDelete = FALSE;
  pThread->ResumeThread();
  // Opens the gate for the worker as well as for the call below, which runs the same rounds on
  // this thread.
  go = true;
  ChurnWindows(here);
  ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, kWaitMs), WAIT_OBJECT_0);
  delete pThread;

  EXPECT_EQ(worker.nFailures, 0);
  EXPECT_EQ(here.nFailures, 0);
  EXPECT_EQ(worker.nTemporariesAfter, 0u) << "temporaries made inside calls outlived them";
  EXPECT_EQ(here.nTemporariesAfter, 0u);
  EXPECT_EQ(zel::mfc::GetWndHandleMapCounts().nPermanent, nPermanentBefore) << "stale entries";
  for (const std::vector<HWND>* pList : {&worker.destroyed, &here.destroyed})
    for (HWND h : *pList) {
      // Windows may give an old handle value to a new window, so only handles that are dead now
      // have to be missing from the map.
      if (!::IsWindow(h)) {
        EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
      }
    }
}

// A worker's temporary wrapper is its own: this thread's map never holds it.
struct TemporaryProbe {
  HANDLE hMade;
  HANDLE hChecked;
  size_t nWorkerTemporaries = 0;
};

UINT __cdecl TemporaryThread(LPVOID pParam) {
  auto* p = static_cast<TemporaryProbe*>(pParam);
  CWnd::FromHandle(::GetDesktopWindow());  // outside any call: kept until the thread ends
  // Counted on the worker itself. It then waits for hChecked, so its wrapper still exists while
  // the other thread looks at its own map.
  p->nWorkerTemporaries = zel::mfc::GetWndHandleMapCounts().nTemporary;
  ::SetEvent(p->hMade);
  ::WaitForSingleObject(p->hChecked, kWaitMs);
  return 0;
}

TEST(WorkerThread, TemporaryMapsArePerThread) {
  CWnd::DeleteTempMap();
  TemporaryProbe probe{::CreateEventW(nullptr, TRUE, FALSE, nullptr),
                       ::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  CWinThread* pThread =
      AfxBeginThread(&TemporaryThread, &probe, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  ASSERT_NE(pThread, nullptr);
  pThread->m_bAutoDelete = FALSE;
  pThread->ResumeThread();
  ASSERT_EQ(::WaitForSingleObject(probe.hMade, kWaitMs), WAIT_OBJECT_0);
  EXPECT_EQ(probe.nWorkerTemporaries, 1u);
  // Checked before hChecked is set. Once the worker had ended, a zero here would no longer prove
  // that the maps are separate.
  EXPECT_EQ(zel::mfc::GetWndHandleMapCounts().nTemporary, 0u);
  ::SetEvent(probe.hChecked);
  ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, kWaitMs), WAIT_OBJECT_0);
  delete pThread;
  ::CloseHandle(probe.hMade);
  ::CloseHandle(probe.hChecked);
}

}  // namespace
