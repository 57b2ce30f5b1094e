#include "controls/tree/ZELTreeAnimation.h"

#include <algorithm>
#include <memory>

#include "mfc/win/Thread.h"

namespace {

// Between moves the worker waits this long for its own messages.
constexpr DWORD kStepMs = 10;

void PumpFor(DWORD ms) {
  ::MsgWaitForMultipleObjects(0, nullptr, FALSE, ms, QS_ALLINPUT);
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

void Glide(CWnd& wnd, const CPoint& start, const CPoint& end) {
  const DWORD t0 = ::GetTickCount();
  for (;;) {
    const DWORD t = std::min<DWORD>(::GetTickCount() - t0, zel::tree::kGlideMs);
    const CPoint at = zel::tree::GlidePoint(start, end, t);
    wnd.SetWindowPos(nullptr, at.x, at.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The last move is at the end point.
    if (t >= zel::tree::kGlideMs) break;
    PumpFor(std::min(kStepMs, zel::tree::kGlideMs - t));
  }
}

UINT AnimationThread(LPVOID pParam) {
  std::unique_ptr<TREE_ANIMATION_JOB> job(static_cast<TREE_ANIMATION_JOB*>(pParam));
  std::unique_ptr<CWnd> wnd;
  // Whatever happens here, the user-interface thread is let go.
  try {
    if (job->pSourceTree != nullptr && job->items.GetSize() > 0) {
      wnd = std::make_unique<CWnd>();
      CRect rect(0, 0, 0, 0);
      job->pSourceTree->CreateDragWindow(rect, *wnd, job->items, job->ptCursor.x, job->ptCursor.y);
    }
  } catch (...) {
  }
  ::SetEvent(job->hEvent);
  try {
    if (wnd != nullptr && wnd->GetSafeHwnd() != nullptr) {
      Glide(*wnd, job->ptStart, job->ptEnd);
    }
  } catch (...) {
  }
  // The window is the worker's and is destroyed here.
  try {
    if (wnd != nullptr && wnd->GetSafeHwnd() != nullptr) wnd->DestroyWindow();
    wnd.reset();
    job.reset();
  } catch (...) {
  }
  return 0;
}

// Until the event is set; the worker's window making may send messages to
// this thread (to the tree window, its owner), which are answered here.
void WaitForHandOver(HANDLE hEvent) {
  for (;;) {
    const DWORD r = ::MsgWaitForMultipleObjects(1, &hEvent, FALSE, INFINITE, QS_SENDMESSAGE);
    if (r == WAIT_OBJECT_0) return;
    if (r == WAIT_FAILED) {
      ::WaitForSingleObject(hEvent, INFINITE);
      return;
    }
    MSG msg;
    // Peeking delivers the sent messages; posted ones stay queued.
    ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

}  // namespace

TREE_ANIMATION_JOB::TREE_ANIMATION_JOB() : hEvent(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

TREE_ANIMATION_JOB::~TREE_ANIMATION_JOB() {
  if (hEvent != nullptr) ::CloseHandle(hEvent);
}

CPoint zel::tree::GlidePoint(const CPoint& start, const CPoint& end, DWORD t) {
  const int elapsed = static_cast<int>(std::min(t, kGlideMs));
  const int glide = static_cast<int>(kGlideMs);
  // Division truncates toward zero, in either direction.
  return CPoint(start.x + (end.x - start.x) * elapsed / glide,
                start.y + (end.y - start.y) * elapsed / glide);
}

HANDLE StartAnimation(TREE_ANIMATION_JOB* pJob) {
  if (pJob == nullptr) return nullptr;
  // The worker may delete the job (closing its event) as soon as it set the
  // event, so the wait uses a handle of its own.
  HANDLE hWait = nullptr;
  if (pJob->hEvent == nullptr || !::ResetEvent(pJob->hEvent) ||
      !::DuplicateHandle(::GetCurrentProcess(), pJob->hEvent, ::GetCurrentProcess(), &hWait, 0,
                         FALSE, DUPLICATE_SAME_ACCESS)) {
    delete pJob;
    return nullptr;
  }
  // Suspended until its handle is copied: the thread object deletes itself
  // (and closes its handle) when the worker ends.
  CWinThread* pThread =
      AfxBeginThread(&AnimationThread, pJob, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  HANDLE hWorker = nullptr;
  if (pThread == nullptr) {
    delete pJob;
  } else {
    if (!::DuplicateHandle(::GetCurrentProcess(), pThread->m_hThread, ::GetCurrentProcess(),
                           &hWorker, SYNCHRONIZE, FALSE, 0))
      hWorker = nullptr;
    pThread->ResumeThread();
    WaitForHandOver(hWait);
  }
  ::CloseHandle(hWait);
  return hWorker;
}

void WaitForAnimation(HANDLE hWorker) {
  if (hWorker != nullptr) WaitForHandOver(hWorker);
}
