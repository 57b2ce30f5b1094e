// The system's menu sounds, played on a worker thread of lowered priority so
// that the user-interface thread never waits for a sound.
#pragma once

#include <windows.h>

#include <atomic>

class CXTPMenuSoundPlayer {
 public:
  // PlaySoundW's signature: the worker plays and purges through it.
  typedef BOOL(WINAPI* PFNPLAYSOUND)(LPCWSTR pszSound, HMODULE hModule, DWORD fdwSound);

  enum { xtpSoundNone = 0, xtpSoundMenuCommand = 1, xtpSoundMenuPopup = 2 };

  CXTPMenuSoundPlayer();
  ~CXTPMenuSoundPlayer();
  CXTPMenuSoundPlayer(const CXTPMenuSoundPlayer&) = delete;
  CXTPMenuSoundPlayer& operator=(const CXTPMenuSoundPlayer&) = delete;

  // 1 "MenuCommand", 2 "MenuPopup"; starts the worker when none runs.
  void Play(int nSound);
  void StartThread();
  // Waits up to ten times 100 ms for the worker, then terminates it.
  void StopThread();

  BOOL IsThreadRunning() const { return m_hThread != nullptr; }
  int GetPendingSound() const { return int(m_nSoundToPlay.load()); }

  // Replaces PlaySoundW (null restores it). Call only while no worker runs.
  void SetPlayFunction(PFNPLAYSOUND pfnPlaySound);
  // The worker's handle, null when none runs (tests hold it with it).
  HANDLE GetThreadHandle() const { return m_hThread; }

  static DWORD WINAPI ThreadProc(LPVOID lpParameter);

  // Sounds play only while both are set; nothing in the system clears them.
  BOOL m_bEnabled = TRUE;
  BOOL m_bSystemEnabled = TRUE;

 private:
  void RunWorker();

  // Shared with the worker, each read and written whole.
  std::atomic<LONG> m_nSoundToPlay{xtpSoundNone};
  std::atomic<BOOL> m_bTerminate{FALSE};

  HANDLE m_hThread = nullptr;
  HANDLE m_hSoundEvent = nullptr;  // manual reset
  PFNPLAYSOUND m_pfnPlaySound = nullptr;  // null: the system's
  PFNPLAYSOUND m_pfnWorkerPlay = nullptr;  // what the running worker calls
  HMODULE m_hWinmm = nullptr;  // loaded when the system's is first needed
};

// Built on first use; destroyed at unload.
CXTPMenuSoundPlayer* XTPMenuSoundPlayer();
