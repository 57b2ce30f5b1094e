#include "xtp/common/XTPMenuSoundPlayer.h"

#include <mmsystem.h>

namespace {

constexpr DWORD kPlayFlags = SND_ALIAS | SND_NODEFAULT | SND_NOWAIT;
constexpr int kStopWaits = 10;
constexpr DWORD kStopWaitMs = 100;

LPCWSTR SoundAlias(LONG nSound) {
  switch (nSound) {
    case CXTPMenuSoundPlayer::xtpSoundMenuCommand:
      return L"MenuCommand";
    case CXTPMenuSoundPlayer::xtpSoundMenuPopup:
      return L"MenuPopup";
    default:
      return nullptr;
  }
}

}  // namespace

CXTPMenuSoundPlayer* XTPMenuSoundPlayer() {
  static CXTPMenuSoundPlayer s_player;
  return &s_player;
}

CXTPMenuSoundPlayer::CXTPMenuSoundPlayer() {
  m_hSoundEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
}

CXTPMenuSoundPlayer::~CXTPMenuSoundPlayer() {
  StopThread();
  if (m_hSoundEvent != nullptr) ::CloseHandle(m_hSoundEvent);
  // The multimedia library stays: this runs while our library unloads,
  // when freeing another one is not safe.
}

void CXTPMenuSoundPlayer::SetPlayFunction(PFNPLAYSOUND pfnPlaySound) { m_pfnPlaySound = pfnPlaySound; }

void CXTPMenuSoundPlayer::Play(int nSound) {
  if (!m_bEnabled || !m_bSystemEnabled) return;
  if (m_hThread == nullptr) StartThread();
  // Stored before the wake-up: the worker reads it after resetting the event.
  m_nSoundToPlay.store(nSound);
  ::SetEvent(m_hSoundEvent);
}

void CXTPMenuSoundPlayer::StartThread() {
  m_nSoundToPlay.store(xtpSoundNone);
  m_bTerminate.store(FALSE);
  ::ResetEvent(m_hSoundEvent);
  // The multimedia library is loaded with the first worker, not with ours.
  m_pfnWorkerPlay = m_pfnPlaySound;
  if (m_pfnWorkerPlay == nullptr) {
    if (m_hWinmm == nullptr) m_hWinmm = ::LoadLibraryW(L"winmm.dll");
    if (m_hWinmm != nullptr)
      m_pfnWorkerPlay = reinterpret_cast<PFNPLAYSOUND>(::GetProcAddress(m_hWinmm, "PlaySoundW"));
  }
  m_hThread = ::CreateThread(nullptr, 0, &CXTPMenuSoundPlayer::ThreadProc, this, CREATE_SUSPENDED,
                             nullptr);
  if (m_hThread != nullptr) {
    ::SetThreadPriority(m_hThread, THREAD_PRIORITY_BELOW_NORMAL);
    ::ResumeThread(m_hThread);
  }
}

void CXTPMenuSoundPlayer::StopThread() {
  if (m_hThread == nullptr) return;
  m_bTerminate.store(TRUE);
  ::SetEvent(m_hSoundEvent);

  DWORD dwExitCode = 0;
  BOOL bRead = ::GetExitCodeThread(m_hThread, &dwExitCode);
  for (int nWait = 0; bRead && dwExitCode == STILL_ACTIVE; ++nWait) {
    if (nWait == kStopWaits) {
      // A sound that will not end: the last resort.
      ::TerminateThread(m_hThread, 0);
      break;
    }
    ::WaitForSingleObject(m_hThread, kStopWaitMs);
    bRead = ::GetExitCodeThread(m_hThread, &dwExitCode);
  }
  ::CloseHandle(m_hThread);
  m_hThread = nullptr;
}

DWORD WINAPI CXTPMenuSoundPlayer::ThreadProc(LPVOID lpParameter) {
  try {
    static_cast<CXTPMenuSoundPlayer*>(lpParameter)->RunWorker();
  } catch (...) {
  }
  return 0;
}

void CXTPMenuSoundPlayer::RunWorker() {
  while (!m_bTerminate.load()) {
    const LONG nSound = m_nSoundToPlay.load();
    LPCWSTR lpszAlias = SoundAlias(nSound);
    if (lpszAlias != nullptr && m_pfnWorkerPlay != nullptr)
      m_pfnWorkerPlay(lpszAlias, nullptr, kPlayFlags);
    // A request of the same turn is dropped with the sound just played. When
    // nothing was read, a request that came meanwhile (the first one, racing
    // the worker's start) stays for the next turn.
    if (nSound != xtpSoundNone) m_nSoundToPlay.store(xtpSoundNone);
    ::WaitForSingleObject(m_hSoundEvent, INFINITE);
    if (m_bTerminate.load()) break;
    ::ResetEvent(m_hSoundEvent);
  }
  if (m_pfnWorkerPlay != nullptr) m_pfnWorkerPlay(nullptr, nullptr, SND_PURGE);
}
