// One picture of one icon state: a plain icon, a 32-bit alpha bitmap or a
// slot of a shared image strip.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPImageManager;
class CXTPImageManagerResource;

// One picture in a strip: bAlphaPixels holds premultiplied pixels; else an
// icon drawn over black plus its mask.
struct XTP_IMAGERESOURCE_INFO {
  BOOL bAlphaPixels;
  RECT rcSlot;
  CXTPImageManagerResource* pStrip;
};

class CXTPImageManagerImageHandle {
 public:
  CXTPImageManagerImageHandle();
  // Wraps without owning.
  CXTPImageManagerImageHandle(HICON hIcon, BOOL bShareable);
  explicit CXTPImageManagerImageHandle(HBITMAP hBitmap);
  ~CXTPImageManagerImageHandle();
  CXTPImageManagerImageHandle(const CXTPImageManagerImageHandle&) = delete;
  CXTPImageManagerImageHandle& operator=(const CXTPImageManagerImageHandle&) = delete;

  // Clear, then take ownership.
  void SetIcon(HICON hIcon);
  void SetBitmap(HBITMAP hBitmap);
  // Takes a premultiplied 32-bit DIB section with its pixels (owned).
  void SetAlphaBitmap(HBITMAP hBitmap, LPBYTE pBits);
  // Frees what is owned; size, manager and shareable flag stay.
  void Clear();
  BOOL IsEmpty() const;
  CSize GetSize() const;
  // A copy of other: into the manager's strip when it has one and shares
  // strips, else a standalone picture.
  void CopyFrom(const CXTPImageManagerImageHandle& other);
  // The premultiplied pixels, made once from a 32-bit bitmap; null else.
  LPBYTE PreMultiply();
  void Draw(CDC* pDC, BOOL bComposited, CPoint pt, CSize sz);
  BOOL LoadIconResource(HMODULE hModule, LPCTSTR lpszName, BOOL bSearchGroup, int cx, int cy);

  HICON GetIcon() const { return m_hIcon; }
  HBITMAP GetBitmap() const { return m_hBitmap; }
  LPBYTE GetBits() const { return m_pBits; }
  XTP_IMAGERESOURCE_INFO* GetSlot() const { return m_pSlot; }
  // A picture that carries per-pixel alpha: a bitmap, or an alpha slot.
  BOOL IsAlpha() const { return m_hBitmap != nullptr || (m_pSlot && m_pSlot->bAlphaPixels); }
  CXTPImageManager* GetManager() const { return m_pManager; }
  void SetManager(CXTPImageManager* pManager) { m_pManager = pManager; }

  static CSize IconSize(HICON hIcon);
  static CSize BitmapSize(HBITMAP hBitmap);

  HICON m_hIcon = nullptr;
  HBITMAP m_hBitmap = nullptr;
  LPBYTE m_pBits = nullptr;
  BOOL m_bOwns = FALSE;
  CXTPImageManager* m_pManager = nullptr;
  XTP_IMAGERESOURCE_INFO* m_pSlot = nullptr;
  CSize m_szImage;
  BOOL m_bShareable = TRUE;
};
