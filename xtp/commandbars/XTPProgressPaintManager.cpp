/*
 * Paints a progress bar with plain GDI brushes: a face, a frame, and a highlighted block as wide
 * as the position demands. DrawProgress asks the progress object for its rectangle, and
 * GetFilledWidth turns the range and position into pixels without changing the object.
 */
#include "xtp/commandbars/XTPProgressPaintManager.h"

#include <algorithm>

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
  const int nFill = GetFilledWidth(rcFill.right - rcFill.left, pProgress);
  HBRUSH hFace = ::CreateSolidBrush(GetXtremeColor(COLOR_3DFACE));
  ::FillRect(hDC, &rcBar, hFace);
  ::DeleteObject(hFace);
  HBRUSH hFrame = ::CreateSolidBrush(GetXtremeColor(COLOR_3DSHADOW));
  ::FrameRect(hDC, &rcBar, hFrame);
  ::DeleteObject(hFrame);
  // The face and frame are drawn even when there is no room or no progress to fill.
  if (rcFill.right - rcFill.left < 2 || nFill <= 0) return;
  rcFill.right = rcFill.left + nFill;
  HBRUSH hFill = ::CreateSolidBrush(GetXtremeColor(COLOR_HIGHLIGHT));
  ::FillRect(hDC, &rcFill, hFill);
  ::DeleteObject(hFill);
}

void CXTPProgressPaintManager::RefreshMetrics() {}

int CXTPProgressPaintManager::GetFilledWidth(int cxFill, const CXTPProgressBase* pProgress) {
  int nMin = 0, nMax = 0;
  pProgress->GetRange(nMin, nMax);
  // MulDiv answers -1 for a zero divisor.
  if (nMax <= nMin || cxFill <= 0) return 0;
  const int nPos = std::clamp(pProgress->GetPos(), nMin, nMax);
  // As MulDiv rounds, in 64 bits: the span of a range may not fit an int.
  const long long nSpan = static_cast<long long>(nMax) - nMin;
  const long long nDone = static_cast<long long>(nPos) - nMin;
  // Half the span is added to round to the nearest pixel: 50 pixels at position 1 of 0 to 3 give
  // (50 + 1) / 3 = 17.
  return static_cast<int>((cxFill * nDone + nSpan / 2) / nSpan);
}
