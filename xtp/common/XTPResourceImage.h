// One picture of a theme: its own copy of 32-bit pixels (bottom-up rows),
// the states of an element stacked vertically, drawn in nine parts through
// its owner's shared work surface.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPResourceImages;

class CXTPResourceImage : public CCmdTarget {
 public:
  explicit CXTPResourceImage(CXTPResourceImages* pOwner = nullptr);
  ~CXTPResourceImage() override;
  CXTPResourceImage(const CXTPResourceImage&) = delete;
  CXTPResourceImage& operator=(const CXTPResourceImage&) = delete;

  // The named picture of the module ("PNG" and the other types the image
  // class reads, then RT_BITMAP); FALSE when there is none.
  BOOL LoadFromModule(HMODULE hModule, LPCTSTR lpszName);
  BOOL LoadFile(HMODULE hModule, LPCTSTR lpszName) { return LoadFromModule(hModule, lpszName); }
  // Takes the pixels of hbm and deletes it.
  void SetBitmap(HBITMAP hbm, BOOL bAlpha = FALSE);
  BOOL CopyPixels(HBITMAP hbm);
  void PreMultiply();
  void MirrorPixels();

  // State `state` of `count` stacked states; empty without pixels.
  CRect GetStateSourceRect(int state, int count) const;

  void DrawImage(CDC* pDC, const CRect& rcDest, CRect rcSrc, CRect rcSizingMargins = CRect(0, 0, 0, 0));
  void DrawImageTransparent(CDC* pDC, const CRect& rcDest, const CRect& rcSizingMargins, COLORREF clrTransparent,
                            CRect rcSrc);
  // Bit 0 of flags: key magenta into alpha instead of a transparent blit.
  void DrawImageKeyed(CDC* pDC, const CRect& rcDest, const CRect& rcSizingMargins, BYTE flags, CRect rcSrc);
  BOOL DrawImagePart(CDC* pDC, CDC* pSrcDC, CRect rcDest, CRect rcSrc) const;

  BOOL IsLoaded() const { return m_pBits != nullptr; }
  BOOL IsAlpha() const { return m_bAlpha; }
  BOOL IsPremultiplied() const { return m_bPremultiplied; }
  BOOL IsMirrored() const { return m_bMirrored; }
  CSize GetExtent() const { return m_szImage; }
  int GetWidth() const { return m_szImage.cx; }
  int GetHeight() const { return m_szImage.cy; }
  CRect GetSource(int state = 0, int count = 1) const { return GetStateSourceRect(state, count); }
  const BYTE* GetBits() const { return m_pBits; }
  CXTPResourceImages* GetOwner() const { return m_pOwner; }

  // Callers set it for pictures that follow a right-to-left DC.
  BOOL m_bMirrorRTL = FALSE;

 protected:
  void FreePixels();

  BYTE* m_pBits = nullptr;
  BOOL m_bAlpha = FALSE;
  BOOL m_bPremultiplied = FALSE;
  BOOL m_bMirrored = FALSE;
  CSize m_szImage;
  CXTPResourceImages* m_pOwner = nullptr;
};
