/*
 * Draws a command bar through a cached bitmap and fades changed rectangles from their old look to
 * the new one. A redraw request either marks the cache stale and leaves the work to WM_PAINT, or
 * draws at once and updates cache and screen itself. The cache receives the final look as soon as
 * a fade starts, so a paint in between and the last step of the fade both copy from it. One window
 * timer drives the running fades, and it is killed when the list is empty. The bar must outlive
 * this object, since stopping the fades asks it for its window.
 */
#include "xtp/commandbars/XTPCommandBarAnimation.h"

#include <cstring>

#include "mfc/win/Dc.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPBufferDC.h"
#include "xtp/common/XTPImageManager.h"

namespace {

CSize AnimationBitmapSize(HBITMAP hBitmap) {
  BITMAP bm = {};
  if (!hBitmap || !::GetObjectW(hBitmap, sizeof(bm), &bm)) return CSize(0, 0);
  return CSize(bm.bmWidth, bm.bmHeight);
}

}  // namespace

// The bit pointers belong to the DIB sections and become invalid with them, so they are not freed
// separately.
CXTPCommandBarAnimation::CAnimateInfo::~CAnimateInfo() {
  if (m_hbmpNew) ::DeleteObject(m_hbmpNew);
  if (m_hbmpOld) ::DeleteObject(m_hbmpOld);
}

CXTPCommandBarAnimation::~CXTPCommandBarAnimation() {
  StopAnimation();
  DeleteCache();
}

HDC CXTPCommandBarAnimation::GetCacheDC(HDC hReference) {
  if (!HasCache()) return nullptr;
  if (!m_hCacheDC) m_hCacheDC = ::CreateCompatibleDC(hReference);
  // Creating the DC and selecting the bitmap are separate steps, each done once; the bitmap that
  // was selected before is kept for DeleteCache to put back.
  if (m_hCacheDC && !m_hOldCacheBitmap)
    m_hOldCacheBitmap = ::SelectObject(m_hCacheDC, m_bmpCache.GetSafeHandle());
  return m_hCacheDC;
}

// The order matters: GDI does not delete a bitmap that is still selected into a DC, so the old one
// is selected back and the DC deleted before the cache goes.
void CXTPCommandBarAnimation::DeleteCache() {
  if (m_hCacheDC) {
    if (m_hOldCacheBitmap) ::SelectObject(m_hCacheDC, m_hOldCacheBitmap);
    ::DeleteDC(m_hCacheDC);
  }
  m_hCacheDC = nullptr;
  m_hOldCacheBitmap = nullptr;
  m_bmpCache.DeleteObject();
}

BOOL CXTPCommandBarAnimation::IsAnimationAllowed() const {
  if (m_bAnimation) return TRUE;
  CXTPPaintManager* pPaintManager = m_pCommandBar->GetPaintManager();
  return pPaintManager && pPaintManager->m_bEnableAnimation;
}

BOOL CXTPCommandBarAnimation::IsCachingOn() const {
  return m_bDoubleBuffer || IsAnimationAllowed();
}

// The array holds plain pointers, so the object is deleted before its slot is removed. Later
// entries move down by one, and a loop that calls this must not advance its index.
void CXTPCommandBarAnimation::DeleteInfoAt(INT_PTR nIndex) {
  delete m_arrAnimation[nIndex];
  m_arrAnimation.RemoveAt(nIndex);
}

// At 32 bits per pixel rows have no padding, so one flat loop covers the bitmap. With nAlpha 127,
// a new byte of 200 and an old one of 100 give (25400 + 12800) >> 8 = 149.
void CXTPCommandBarAnimation::AlphaBlendBits(LPBYTE pDest, const BYTE* pOld, int cx, int cy,
                                             const BYTE* pNew, int nAlpha) {
  const unsigned nA = static_cast<unsigned>(nAlpha);
  const size_t nBytes = static_cast<size_t>(cx) * static_cast<size_t>(cy) * 4;
  for (size_t i = 0; i < nBytes; ++i)
    pDest[i] = static_cast<BYTE>((pNew[i] * nA + pOld[i] * (255u - nA)) >> 8);
}

// A null rectangle drops the cache and repaints the whole bar. With a cache and animation allowed,
// a rectangle is drawn here directly, without WM_PAINT; otherwise it is invalidated and OnPaint
// redraws it into the cache.
void CXTPCommandBarAnimation::RedrawRect(LPCRECT lpRect, BOOL bAnimate) {
  HWND hWnd = m_pCommandBar->GetSafeHwnd();
  if (!hWnd) return;
  if (!lpRect) {
    DeleteCache();
    m_bRefreshCache = TRUE;
    ::InvalidateRect(hWnd, nullptr, FALSE);
    return;
  }
  if (!HasCache() || !IsAnimationAllowed()) {
    m_bRefreshCache = TRUE;
    ::InvalidateRect(hWnd, lpRect, FALSE);
    return;
  }
  const CRect rc(*lpRect);
  CRect rcClient;
  ::GetClientRect(hWnd, &rcClient);
  HDC hClientDC = ::GetDC(hWnd);
  if (!hClientDC) return;

  // The bitmap is as large as the client area, so that DrawCommandBar can use its usual
  // coordinates; the clip region keeps its output inside rc. The inner scope ends freshDC before
  // hFresh is deleted.
  HBITMAP hFresh = ::CreateCompatibleBitmap(hClientDC, rcClient.Width(), rcClient.Height());
  {
    CXTPCompatibleDC freshDC(CDC::FromHandle(hClientDC), hFresh);
    CDC* pFreshDC = &freshDC;
    HRGN hClip = ::CreateRectRgnIndirect(&rc);
    ::SelectClipRgn(freshDC, hClip);
    m_pCommandBar->DrawCommandBar(pFreshDC, rc);
    ::SelectClipRgn(freshDC, nullptr);
    ::DeleteObject(hClip);

    HDC cacheDC = GetCacheDC(hClientDC);
    if (!bAnimate) {
      AddExcludeRect(rc, TRUE);
      ::BitBlt(cacheDC, rc.left, rc.top, rc.Width(), rc.Height(), freshDC, rc.left, rc.top, SRCCOPY);
      ::BitBlt(hClientDC, rc.left, rc.top, rc.Width(), rc.Height(), freshDC, rc.left, rc.top,
               SRCCOPY);
    } else {
      auto* pInfo = new CAnimateInfo;
      pInfo->m_rc = rc;
      pInfo->m_hbmpNew = CXTPImageManager::Create32BppDIBSection(hClientDC, rc.Width(),
                                                                 rc.Height(), &pInfo->m_pBitsNew);
      pInfo->m_hbmpOld = CXTPImageManager::Create32BppDIBSection(hClientDC, rc.Width(),
                                                                 rc.Height(), &pInfo->m_pBitsOld);
      BOOL bSame = TRUE;
      // The old look comes from the cache, not from the screen, where another fade may be half
      // done. GdiFlush has to come before memcmp, because GDI may still hold back the blits while
      // the bits are read directly.
      if (pInfo->m_hbmpNew && pInfo->m_hbmpOld) {
        CXTPCompatibleDC newDC(CDC::FromHandle(hClientDC), pInfo->m_hbmpNew);
        CXTPCompatibleDC oldDC(CDC::FromHandle(hClientDC), pInfo->m_hbmpOld);
        ::BitBlt(newDC, 0, 0, rc.Width(), rc.Height(), freshDC, rc.left, rc.top, SRCCOPY);
        ::BitBlt(oldDC, 0, 0, rc.Width(), rc.Height(), cacheDC, rc.left, rc.top, SRCCOPY);
        ::BitBlt(cacheDC, rc.left, rc.top, rc.Width(), rc.Height(), newDC, 0, 0, SRCCOPY);
        ::GdiFlush();
        bSame = std::memcmp(pInfo->m_pBitsNew, pInfo->m_pBitsOld,
                            static_cast<size_t>(rc.Width()) * rc.Height() * 4) == 0;
      }
      if (bSame) {
        delete pInfo;
      } else {
        StartAnimation(CDC::FromHandle(hClientDC), pInfo);
      }
    }
  }
  ::DeleteObject(hFresh);
  ::ReleaseDC(hWnd, hClientDC);
}

void CXTPCommandBarAnimation::StartAnimation(CDC* pDC, CAnimateInfo* pInfo) {
  // This must come before Add: the new fade covers its own rectangle completely, so AddExcludeRect
  // would delete it. The list owns pInfo from here on.
  AddExcludeRect(pInfo->m_rc, FALSE);
  m_arrAnimation.Add(pInfo);
  if (m_nTimerId == 0)
    m_nTimerId = ::SetTimer(m_pCommandBar->GetSafeHwnd(), XTP_TID_ANIMATION, kTimerInterval, nullptr);
  DrawAnimationStep(pDC, pInfo);
}

void CXTPCommandBarAnimation::DrawAnimationStep(CDC* pDC, CAnimateInfo* pInfo) {
  const CRect& rc = pInfo->m_rc;
  // Steps 1 to 5 blend with an alpha of 42, 85, 127, 170 and 212; step 6 copies the finished look
  // from the cache. The first step is drawn by StartAnimation and the other five by timer ticks,
  // after which m_nStep is 7 and marks the fade as done.
  if (pInfo->m_nStep != kSteps) {
    LPBYTE pBits = nullptr;
    HBITMAP hStep = CXTPImageManager::Create32BppDIBSection(pDC->GetSafeHdc(), rc.Width(),
                                                            rc.Height(), &pBits);
    if (hStep && pBits && pInfo->m_pBitsNew && pInfo->m_pBitsOld) {
      AlphaBlendBits(pBits, pInfo->m_pBitsOld, rc.Width(), rc.Height(), pInfo->m_pBitsNew,
                     pInfo->m_nStep * 255 / kSteps);
      CXTPCompatibleDC stepDC(pDC, hStep);
      ::BitBlt(pDC->GetSafeHdc(), rc.left, rc.top, rc.Width(), rc.Height(), stepDC, 0, 0, SRCCOPY);
    }
    if (hStep) ::DeleteObject(hStep);
  } else if (HasCache()) {
    HDC cacheDC = GetCacheDC(pDC->GetSafeHdc());
    ::BitBlt(pDC->GetSafeHdc(), rc.left, rc.top, rc.Width(), rc.Height(), cacheDC, rc.left, rc.top,
             SRCCOPY);
  }
  ++pInfo->m_nStep;
}

void CXTPCommandBarAnimation::OnAnimationTimer() {
  HWND hWnd = m_pCommandBar->GetSafeHwnd();
  if (hWnd) {
    HDC hDC = ::GetDC(hWnd);
    if (hDC) {
      CDC* pDC = CDC::FromHandle(hDC);
      for (INT_PTR i = 0; i < m_arrAnimation.GetSize();) {
        CAnimateInfo* pInfo = m_arrAnimation[i];
        // The exclusions add up in the DC's clip region, so it is reset after the step, or they
        // would also cut into the next fade.
        for (INT_PTR j = 0; j < pInfo->m_arrExclude.GetSize(); ++j)
          ::ExcludeClipRect(hDC, pInfo->m_arrExclude[j].left, pInfo->m_arrExclude[j].top,
                            pInfo->m_arrExclude[j].right, pInfo->m_arrExclude[j].bottom);
        DrawAnimationStep(pDC, pInfo);
        ::SelectClipRgn(hDC, nullptr);
        if (pInfo->m_nStep > kSteps)
          DeleteInfoAt(i);
        else
          ++i;
      }
      ::ReleaseDC(hWnd, hDC);
    }
  }
  if (m_arrAnimation.GetSize() == 0 && m_nTimerId != 0) {
    if (hWnd) ::KillTimer(hWnd, XTP_TID_ANIMATION);
    m_nTimerId = 0;
  }
}

// A fade that rc covers completely is dropped, as nothing of it would stay visible. For a fade at
// (0,0,20,20), an rc of (0,0,30,30) deletes it, while (10,0,40,20) leaves it running and, with
// bAdd, keeps its later steps off that area.
void CXTPCommandBarAnimation::AddExcludeRect(CRect rc, BOOL bAdd) {
  for (INT_PTR i = 0; i < m_arrAnimation.GetSize();) {
    CAnimateInfo* pInfo = m_arrAnimation[i];
    CRect rcOverlap;
    if (!rcOverlap.IntersectRect(rc, pInfo->m_rc)) {
      ++i;
    } else if (rcOverlap == pInfo->m_rc) {
      DeleteInfoAt(i);
    } else {
      if (bAdd) pInfo->m_arrExclude.Add(rc);
      ++i;
    }
  }
}

void CXTPCommandBarAnimation::StopAnimation() {
  for (INT_PTR i = 0; i < m_arrAnimation.GetSize(); ++i) delete m_arrAnimation[i];
  m_arrAnimation.RemoveAll();
  HWND hWnd = m_pCommandBar->GetSafeHwnd();
  if (m_nTimerId != 0 && hWnd) ::KillTimer(hWnd, XTP_TID_ANIMATION);
  m_nTimerId = 0;
}

void CXTPCommandBarAnimation::OnPaint(CDC& paintDC) {
  HWND hWnd = m_pCommandBar->GetSafeHwnd();
  CRect rcClient;
  ::GetClientRect(hWnd, &rcClient);
  CRect rcPaint;
  ::GetClipBox(paintDC.GetSafeHdc(), &rcPaint);
  // After a resize the cache no longer fits; deleting it here sends the code below to the branch
  // that builds a new one.
  if (HasCache()) {
    CSize sz = AnimationBitmapSize(static_cast<HBITMAP>(m_bmpCache.GetSafeHandle()));
    if (sz != rcClient.Size()) DeleteCache();
  }

  if (!IsCachingOn()) {
    DeleteCache();
    {
      CXTPBufferDC bufferDC(paintDC.GetSafeHdc(), rcPaint);
      m_pCommandBar->DrawCommandBar(&bufferDC, rcPaint);
    }
    StopAnimation();
  } else if (!m_bRefreshCache && HasCache()) {
    ::BitBlt(paintDC.GetSafeHdc(), 0, 0, rcClient.Width(), rcClient.Height(),
             GetCacheDC(paintDC.GetSafeHdc()), 0, 0, SRCCOPY);
  } else {
    // A new bitmap has no defined content, so the whole client area is drawn into it, whatever the
    // clip box. An existing cache needs just the clip box redrawn.
    if (!HasCache()) {
      m_bmpCache.Attach(::CreateCompatibleBitmap(paintDC.GetSafeHdc(), rcClient.Width(),
                                                 rcClient.Height()));
      rcPaint = rcClient;
    }
    {
      HDC cacheDC = GetCacheDC(paintDC.GetSafeHdc());
      HRGN hClip = ::CreateRectRgnIndirect(&rcPaint);
      ::SelectClipRgn(cacheDC, hClip);
      m_pCommandBar->DrawCommandBar(CDC::FromHandle(cacheDC), rcPaint);
      ::SelectClipRgn(cacheDC, nullptr);
      ::DeleteObject(hClip);
      ::BitBlt(paintDC.GetSafeHdc(), rcPaint.left, rcPaint.top, rcPaint.Width(), rcPaint.Height(),
               cacheDC, rcPaint.left, rcPaint.top, SRCCOPY);
    }
    StopAnimation();
  }
  m_bRefreshCache = FALSE;
}
