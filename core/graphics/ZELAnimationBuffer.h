// Cross-fade of a control's state change: the picture of the old state fades
// into the picture of the new state over the theme's transition time, driven
// by a window timer (893000 + the buffer's index).
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CZELAnimationBuffer {
 public:
  static constexpr UINT_PTR kTimerBase = 893000;
  static constexpr UINT kTimerPeriod = 50;

  // Start tick, end tick, current tick -> fraction done.
  typedef double (*PFNPROGRESS)(DWORD dwStart, DWORD dwEnd, DWORD dwCurrent);
  typedef DWORD (*PFNCLOCK)();
  typedef BOOL(WINAPI* PFNALPHABLEND)(HDC, int, int, int, int, HDC, int, int, int, int,
                                      BLENDFUNCTION);

  explicit CZELAnimationBuffer(BOOL bFrameRedraw = FALSE);
  // Leaves the process-wide array and kills a running timer.
  virtual ~CZELAnimationBuffer();

  CZELAnimationBuffer(const CZELAnimationBuffer&) = delete;
  CZELAnimationBuffer& operator=(const CZELAnimationBuffer&) = delete;

  // FALSE, with nothing stored, without a window, a DC or a duration.
  BOOL Setup(CWnd* pWnd, CDC* pDC, DWORD dwDuration, CRect rect);
  // dc: an empty CDC that receives a memory DC onto the frame, with the
  // target's coordinates. FALSE without target DC or when the frame exists.
  BOOL BeginFromFrame(CDC& dc);
  void EndFromFrame(CDC& dc);
  BOOL BeginToFrame(CDC& dc);
  void EndToFrame(CDC& dc);
  void Start();
  // FALSE (nothing painted) without DC or frames: the caller paints normally.
  BOOL Draw(CDC* pDC);
  void Stop();
  // Keeps what is on screen as the start frame of the next transition.
  void FreezeCurrentFrame();

  BOOL IsRunning() const { return m_bmpFrom.m_hObject != nullptr && m_bmpTo.m_hObject != nullptr; }
  BOOL IsFrozen() const { return m_bFrozen; }
  int GetIndex() const { return m_nIndex; }
  UINT_PTR GetTimerId() const { return kTimerBase + m_nIndex; }

  static double LinearProgress(DWORD dwStart, DWORD dwEnd, DWORD dwCurrent);
  static void CALLBACK TimerProc(HWND hWnd, UINT nMsg, UINT_PTR nIDEvent, DWORD dwTime);
  // One timer tick of the buffer the id names.
  static void Step(HWND hWnd, UINT_PTR nIDEvent, DWORD dwTime);

  // The live buffer at an index, null once it has been destroyed.
  static CZELAnimationBuffer* GetBuffer(int nIndex);
  static int GetBufferCount();

  // Tests: a clock in place of GetTickCount (null: the real one). While one
  // is set the timer procedure reads it instead of the message's tick.
  static void SetClock(PFNCLOCK pfnClock);

  // Bound from the shared Msimg32 module while a buffer lives; null falls
  // back to StretchBlt.
  static HMODULE m_hMsimg32;
  static PFNALPHABLEND m_pfnAlphaBlend;

 protected:
  BOOL m_bFrameRedraw = FALSE;
  BOOL m_bFrozen = FALSE;
  CBitmap m_bmpFrom;
  CBitmap m_bmpTo;
  CBitmap* m_pOldFrom = nullptr;
  CBitmap* m_pOldTo = nullptr;
  CDC* m_pTargetDC = nullptr;
  CRect m_rect;
  CWnd* m_pWnd = nullptr;
  DWORD m_dwCurrentTick = 0;
  DWORD m_dwDuration = 0;
  DWORD m_dwStartTick = 0;
  int m_nIndex = -1;
  PFNPROGRESS m_pfnProgress = nullptr;
  HWND m_hWnd = nullptr;  // for the timer: the CWnd may be gone before this buffer

 private:
  BOOL BeginFrame(CDC& dc, CBitmap& bitmap, CBitmap*& pOld);
  void EndFrame(CDC& dc, CBitmap*& pOld);
  // bFinish: end the transition when its time is up.
  void Compose(CDC* pDC, bool bFinish);
  static DWORD Now();
};
