// Scales pixel measures by the screen's DPI above a threshold. The DPI is
// read once per process from the screen DC; a later DPI change is not seen.
#pragma once

#include <windows.h>

class CXTPDpiHelper {
 public:
  // Reads the screen DC's LOGPIXELSX and LOGPIXELSY; FALSE when no DC is
  // had. A test seam: null restores the screen's (GetDC (none)).
  typedef BOOL (*PFNREADSCREENDPI)(int* pnDpiX, int* pnDpiY);
  static void SetScreenDpiSource(PFNREADSCREENDPI pfnRead);

  // The value unchanged up to the threshold DPI, else MulDiv by DPI / 96.
  int ScaleX(int nValue, int nThreshold);
  int ScaleY(int nValue, int nThreshold);

  // Forgets the DPI read (tests).
  void Reset() { m_bInitialized = FALSE, m_nDpiX = m_nDpiY = 0; }

  BOOL m_bInitialized = FALSE;
  int m_nDpiX = 0;
  int m_nDpiY = 0;

 private:
  void Initialize();
};

// The process-wide helper; its first use is not guarded (UI thread only).
CXTPDpiHelper* XTPDpiHelper();
