// Memory device contexts for the length of a block: an off-screen buffer
// copied to its target at the end, and DCs that hold one bitmap selected.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

// Drawn on in place of the target and copied to it once, when destroyed.
// The buffer spans from the origin to the painted area's far corner, so
// callers draw at the target's coordinates.
class CXTPBufferDC : public CDC {
 public:
  CXTPBufferDC(HDC hDestDC, const CRect& rcPaint);
  // The paint DC's paint rectangle, clipped to it, at least 1 x 1.
  explicit CXTPBufferDC(CPaintDC& paintDC);
  ~CXTPBufferDC() override;
  CXTPBufferDC(const CXTPBufferDC&) = delete;
  CXTPBufferDC& operator=(const CXTPBufferDC&) = delete;

  HDC GetDestDC() const { return m_hDestDC; }

 protected:
  void Create(int cx, int cy);

  HDC m_hDestDC = nullptr;
  CBitmap m_bitmap;
  CRect m_rect;
  HGDIOBJ m_hOldBitmap = nullptr;
};

// A DC the caller creates and attaches, whose bitmap SetBitmap swaps; the
// first bitmap goes back at the end.
class CXTPBitmapDC : public CDC {
 public:
  CXTPBitmapDC() = default;
  ~CXTPBitmapDC() override;
  CXTPBitmapDC(const CXTPBitmapDC&) = delete;
  CXTPBitmapDC& operator=(const CXTPBitmapDC&) = delete;

  void SetBitmap(HBITMAP hBitmap);

 protected:
  HGDIOBJ m_hOldBitmap = nullptr;
};

// A memory DC compatible with pDC (the screen for null) holding pBitmap.
class CXTPCompatibleDC : public CDC {
 public:
  CXTPCompatibleDC(CDC* pDC, CBitmap* pBitmap);
  CXTPCompatibleDC(CDC* pDC, HBITMAP hBitmap);
  ~CXTPCompatibleDC() override;
  CXTPCompatibleDC(const CXTPCompatibleDC&) = delete;
  CXTPCompatibleDC& operator=(const CXTPCompatibleDC&) = delete;

 protected:
  HGDIOBJ m_hOldBitmap = nullptr;
};
