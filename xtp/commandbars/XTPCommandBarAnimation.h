// A bar's painting: a bitmap of its whole client area that WM_PAINT copies
// from, and six-step cross-fades of rectangles whose look changed.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/GdiObjects.h"

class CXTPCommandBar;
class CDC;

class CXTPCommandBarAnimation {
 public:
  // One running cross-fade.
  class CAnimateInfo {
   public:
    CAnimateInfo() = default;
    ~CAnimateInfo();
    CAnimateInfo(const CAnimateInfo&) = delete;
    CAnimateInfo& operator=(const CAnimateInfo&) = delete;

    HBITMAP m_hbmpNew = nullptr;  // owned
    LPBYTE m_pBitsNew = nullptr;
    HBITMAP m_hbmpOld = nullptr;  // owned
    LPBYTE m_pBitsOld = nullptr;
    CRect m_rc;
    int m_nStep = 1;  // the next step, 1 to 6
    // Later direct redraws painted these; the fade leaves them alone.
    CArray<CRect, CRect> m_arrExclude;
  };

  static constexpr int kSteps = 6;
  static constexpr UINT kTimerInterval = 50;

  explicit CXTPCommandBarAnimation(CXTPCommandBar* pBar) : m_pCommandBar(pBar) {}
  ~CXTPCommandBarAnimation();
  CXTPCommandBarAnimation(const CXTPCommandBarAnimation&) = delete;
  CXTPCommandBarAnimation& operator=(const CXTPCommandBarAnimation&) = delete;

  void RedrawRect(LPCRECT lpRect, BOOL bAnimate);
  void OnPaint(CDC& paintDC);
  void StartAnimation(CDC* pDC, CAnimateInfo* pInfo);
  void DrawAnimationStep(CDC* pDC, CAnimateInfo* pInfo);
  void OnAnimationTimer();
  void AddExcludeRect(CRect rc, BOOL bAdd);
  void StopAnimation();

  // (new * alpha + old * (255 - alpha)) >> 8 for every byte.
  static void AlphaBlendBits(LPBYTE pDest, const BYTE* pOld, int cx, int cy, const BYTE* pNew,
                             int nAlpha);

  // Caching or fades for this bar: its own flags or the paint manager's.
  BOOL IsCachingOn() const;
  BOOL HasCache() const { return m_bmpCache.GetSafeHandle() != nullptr; }
  int GetRunningCount() const { return static_cast<int>(m_arrAnimation.GetSize()); }
  UINT_PTR GetTimerId() const { return m_nTimerId; }

  CXTPCommandBar* m_pCommandBar;  // not owned
  CBitmap m_bmpCache;
  BOOL m_bRefreshCache = FALSE;
  UINT_PTR m_nTimerId = 0;
  BOOL m_bAnimation = FALSE;       // "EnableAnimation"
  BOOL m_bDoubleBuffer = FALSE;
  CArray<CAnimateInfo*, CAnimateInfo*> m_arrAnimation;  // owned, oldest first

 private:
  // A memory DC that keeps the cache selected, made on first use: painting
  // from the cache is one BitBlt.
  HDC GetCacheDC(HDC hReference);
  void DeleteCache();
  HDC m_hCacheDC = nullptr;
  HGDIOBJ m_hOldCacheBitmap = nullptr;

  BOOL IsAnimationAllowed() const;
  void DeleteInfoAt(INT_PTR nIndex);
};
