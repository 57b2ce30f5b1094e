// CGdiPlusBitmap: an owned GDI+ bitmap; CGdiPlusBitmapResource: one loaded
// from a "PNG" resource of a module. GDI+ reads a stream's pixels lazily, so
// the resource copy the bitmap was made from lives as long as the bitmap.
// Window thread only; GDI+ must run while either holds a bitmap.
#pragma once

#include <windows.h>

#include <gdiplus.h>

class CGdiPlusBitmap {
 public:
  CGdiPlusBitmap() = default;
  CGdiPlusBitmap(const CGdiPlusBitmap&) = delete;
  CGdiPlusBitmap& operator=(const CGdiPlusBitmap&) = delete;
  virtual ~CGdiPlusBitmap() { Empty(); }

  void Empty();

  Gdiplus::Bitmap* m_pBitmap = nullptr;
};

class CGdiPlusBitmapResource : public CGdiPlusBitmap {
 public:
  CGdiPlusBitmapResource() = default;
  ~CGdiPlusBitmapResource() override { Empty(); }

  void Empty();
  // The resource of type "PNG" with that id (lpszType is not used). FALSE,
  // and the object empty, when it is missing, empty or not a picture.
  BOOL Load(UINT nId, LPCWSTR lpszType, HMODULE hModule);

  HGLOBAL m_hBuffer = nullptr;
};
