#include "xtp/commandbars/XTPProgressPaintManager.h"

#include "xtp/base/XTPColorManager.h"
#include "xtp/commandbars/XTPProgressBase.h"

CXTPProgressPaintManager::CXTPProgressPaintManager(CXTPPaintManager* pPaintManager)
    : m_pPaintManager(pPaintManager) {}

void CXTPProgressPaintManager::DrawProgress(CDC* pDC, CXTPProgressBase* pProgress) {
  if (!pDC || !pProgress) return;
  HDC hDC = pDC->GetSafeHdc();
  const RECT rcBar = pProgress->GetProgressRect();
  RECT rcFill = rcBar;
  ::InflateRect(&rcFill, -2, -2);
  int nMin = 0, nMax = 0;
  pProgress->GetRange(nMin, nMax);
  const int nFill = ::MulDiv(rcFill.right - rcFill.left, pProgress->GetPos() - nMin, nMax - nMin);
  HBRUSH hFace = ::CreateSolidBrush(GetXtremeColor(COLOR_3DFACE));
  ::FillRect(hDC, &rcBar, hFace);
  ::DeleteObject(hFace);
  HBRUSH hFrame = ::CreateSolidBrush(GetXtremeColor(COLOR_3DSHADOW));
  ::FrameRect(hDC, &rcBar, hFrame);
  ::DeleteObject(hFrame);
  if (rcFill.right - rcFill.left < 2 || nFill <= 0) return;
  rcFill.right = rcFill.left + nFill;
  HBRUSH hFill = ::CreateSolidBrush(GetXtremeColor(COLOR_HIGHLIGHT));
  ::FillRect(hDC, &rcFill, hFill);
  ::DeleteObject(hFill);
}

void CXTPProgressPaintManager::RefreshMetrics() {}
