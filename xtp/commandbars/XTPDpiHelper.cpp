/*
 * Scales pixel measures by a screen DPI that is read on the first scaling call and then kept.
 * ScaleX and ScaleY both pass through Initialize, which asks a replaceable reader function, and
 * then share DpiScale for the arithmetic. Replacing the reader does not refresh values already
 * read; Reset does.
 */
#include "xtp/commandbars/XTPDpiHelper.h"

namespace {

BOOL DpiReadScreen(int* pnDpiX, int* pnDpiY) {
  HDC hDC = ::GetDC(nullptr);
  if (!hDC) return FALSE;
  *pnDpiX = ::GetDeviceCaps(hDC, LOGPIXELSX);
  *pnDpiY = ::GetDeviceCaps(hDC, LOGPIXELSY);
  ::ReleaseDC(nullptr, hDC);
  return TRUE;
}

CXTPDpiHelper::PFNREADSCREENDPI g_pfnDpiRead = DpiReadScreen;

int DpiScale(int nValue, int nDpi, int nThreshold) {
  // With a threshold of 96, 10 becomes 15 at 144 DPI; with a threshold of 144 it stays 10.
  return nDpi > nThreshold ? ::MulDiv(nValue, nDpi, 96) : nValue;
}

}  // namespace

void CXTPDpiHelper::SetScreenDpiSource(PFNREADSCREENDPI pfnRead) {
  g_pfnDpiRead = pfnRead ? pfnRead : DpiReadScreen;
}

void CXTPDpiHelper::Initialize() {
  if (m_bInitialized) return;
  // Marked first: without a DC the values stay unscaled for good.
  m_bInitialized = TRUE;
  int nDpiX = 0, nDpiY = 0;
  if (!g_pfnDpiRead(&nDpiX, &nDpiY)) return;
  m_nDpiX = nDpiX;
  m_nDpiY = nDpiY;
}

int CXTPDpiHelper::ScaleX(int nValue, int nThreshold) {
  Initialize();
  return DpiScale(nValue, m_nDpiX, nThreshold);
}

int CXTPDpiHelper::ScaleY(int nValue, int nThreshold) {
  Initialize();
  return DpiScale(nValue, m_nDpiY, nThreshold);
}

CXTPDpiHelper* XTPDpiHelper() {
  static CXTPDpiHelper helper;
  return &helper;
}
