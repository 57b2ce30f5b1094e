/*
 * Copies a module's "PNG" resource into a global memory block, lays a stream over that block and
 * has GDI+ make the bitmap from the stream. Load empties the object first and again on a late
 * failure, so a FALSE result leaves both pointers null.
 */
#include "controls/sketch/ZELGdiPlusBitmap.h"

#include <objidl.h>

#include <cstring>

void CGdiPlusBitmap::Empty() {
  delete m_pBitmap;
  m_pBitmap = nullptr;
}

void CGdiPlusBitmapResource::Empty() {
  // The bitmap goes first, as it may still read from the block freed below.
  CGdiPlusBitmap::Empty();
  if (m_hBuffer != nullptr) {
    ::GlobalUnlock(m_hBuffer);
    ::GlobalFree(m_hBuffer);
    m_hBuffer = nullptr;
  }
}

BOOL CGdiPlusBitmapResource::Load(UINT nId, LPCWSTR /*lpszType*/, HMODULE hModule) {
  Empty();
  HRSRC hResource = ::FindResourceW(hModule, MAKEINTRESOURCEW(nId), L"PNG");
  if (hResource == nullptr) return FALSE;
  const DWORD nSize = ::SizeofResource(hModule, hResource);
  if (nSize == 0) return FALSE;
  HGLOBAL hLoaded = ::LoadResource(hModule, hResource);
  const void* pData = hLoaded != nullptr ? ::LockResource(hLoaded) : nullptr;
  if (pData == nullptr) return FALSE;

  m_hBuffer = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
  if (m_hBuffer == nullptr) return FALSE;
  void* pBuffer = ::GlobalLock(m_hBuffer);
  if (pBuffer == nullptr) {
    ::GlobalFree(m_hBuffer);
    m_hBuffer = nullptr;
    return FALSE;
  }
  std::memcpy(pBuffer, pData, nSize);

  IStream* pStream = nullptr;
  // FALSE keeps the block ours: releasing the stream leaves it allocated until Empty.
  if (FAILED(::CreateStreamOnHGlobal(m_hBuffer, FALSE, &pStream)) || pStream == nullptr) {
    Empty();
    return FALSE;
  }
  m_pBitmap = Gdiplus::Bitmap::FromStream(pStream, FALSE);
  pStream->Release();
  if (m_pBitmap != nullptr && m_pBitmap->GetLastStatus() == Gdiplus::Ok) return TRUE;
  Empty();
  return FALSE;
}
