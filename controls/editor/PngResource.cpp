#include "controls/editor/PngResource.h"

#include <lodepng.h>

#include "mfc/Win.h"

BYTE* LoadPngResource(UINT nId, HMODULE hModule, UINT* pWidth, UINT* pHeight) {
  if (hModule == nullptr) hModule = AfxGetResourceHandle();
  HRSRC hResource = ::FindResourceW(hModule, MAKEINTRESOURCEW(nId), L"PNG");
  if (hResource == nullptr) return nullptr;
  HGLOBAL hData = ::LoadResource(hModule, hResource);
  const DWORD cb = ::SizeofResource(hModule, hResource);
  const auto* pBytes =
      hData != nullptr ? static_cast<const unsigned char*>(::LockResource(hData)) : nullptr;
  if (pBytes == nullptr || cb == 0) return nullptr;
  unsigned char* pPixels = nullptr;
  unsigned w = 0, h = 0;
  if (lodepng_decode_memory(&pPixels, &w, &h, pBytes, cb, LCT_RGBA, 8) != 0) {
    free(pPixels);
    return nullptr;
  }
  if (pWidth != nullptr) *pWidth = w;
  if (pHeight != nullptr) *pHeight = h;
  return pPixels;
}
