// A shared image strip: the pictures of one icon size side by side in one
// 32-bit DIB section and one monochrome mask, so that many icons cost a few
// GDI objects. Handles of several managers may free slots from destructors,
// so every operation takes the strip's lock.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/common/XTPImageManagerImageHandle.h"

class CXTPImageManagerResource {
 public:
  CXTPImageManagerResource(CXTPImageManager* pOwner, CSize szIcon);
  ~CXTPImageManagerResource();
  CXTPImageManagerResource(const CXTPImageManagerResource&) = delete;
  CXTPImageManagerResource& operator=(const CXTPImageManagerResource&) = delete;

  // A free slot reused, else the strip grows by one icon width; null when a
  // bitmap cannot be made.
  XTP_IMAGERESOURCE_INFO* AllocSlot();
  // The last slot freed releases both bitmaps. Unknown slots are ignored.
  void FreeSlot(XTP_IMAGERESOURCE_INFO* pSlot);
  // Null for an empty handle, a handle of another size, or one that has no
  // picture to give.
  XTP_IMAGERESOURCE_INFO* AddImage(const CXTPImageManagerImageHandle& handle);
  // A standalone copy of the slot's picture into handle (owned).
  void ExtractImage(CXTPImageManagerImageHandle& handle, XTP_IMAGERESOURCE_INFO* pSlot);
  void Draw(CDC* pDC, XTP_IMAGERESOURCE_INFO* pSlot, BOOL bComposited, int x, int y, int cx,
            int cy);
  void DrawMasked(CDC* pDC, XTP_IMAGERESOURCE_INFO* pSlot, int x, int y, int cx, int cy);
  void RemoveAll();

  CSize GetIconSize() const { return m_szIcon; }
  int GetAllocated() const { return m_nAllocated; }
  INT_PTR GetUsedCount() const { return m_arrUsed.GetSize(); }
  INT_PTR GetFreeCount() const { return m_arrFree.GetSize(); }
  HBITMAP GetImageBitmap() const { return m_hbmImage; }
  HBITMAP GetMaskBitmap() const { return m_hbmMask; }

 protected:
  XTP_IMAGERESOURCE_INFO* AllocSlotLocked();
  void FreeSlotLocked(XTP_IMAGERESOURCE_INFO* pSlot);
  void RemoveAllLocked();
  void CopyRowsIn(XTP_IMAGERESOURCE_INFO* pSlot, const BYTE* pBits);

  HBITMAP m_hbmImage = nullptr;
  HBITMAP m_hbmMask = nullptr;
  HDC m_dc = nullptr;
  LPBYTE m_pBits = nullptr;
  CXTPImageManager* m_pOwner;
  CSize m_szIcon;
  int m_nAllocated = 0;
  CArray<XTP_IMAGERESOURCE_INFO*, XTP_IMAGERESOURCE_INFO*> m_arrUsed;
  CArray<XTP_IMAGERESOURCE_INFO*, XTP_IMAGERESOURCE_INFO*> m_arrFree;
  CCriticalSection m_cs;
};
