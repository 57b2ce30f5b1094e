// The double buffer of the paint paths: draws into an off-screen bitmap over
// a rectangle and copies it to the target when flushed or destroyed; draws
// straight through when the target is printing.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CZELMemDC : public CDC {
  DECLARE_DYNAMIC(CZELMemDC)
 public:
  // rect is in logical units of pDC; drawing uses pDC's coordinates.
  CZELMemDC(CDC* pDC, CRect rect);
  ~CZELMemDC() override;

  CZELMemDC(const CZELMemDC&) = delete;
  CZELMemDC& operator=(const CZELMemDC&) = delete;

  // Copies the picture to the target once; later calls do nothing.
  void Flush();

  BOOL IsOffScreen() const { return m_bMemDC; }

 protected:
  CBitmap m_bitmap;
  CBitmap* m_pOldBitmap = nullptr;
  CDC* m_pDC = nullptr;
  CRect m_rect;  // device units of the target
  BOOL m_bMemDC = FALSE;

 private:
  void ShareTarget();
};
