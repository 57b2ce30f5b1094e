// The GDI+ image encoders by MIME type.
#include "server/ZELImageEncoders.h"

#include <gdiplus.h>

#include <cwchar>
#include <vector>

bool ZELFindImageEncoder(LPCWSTR lpszMime, CLSID& clsid) {
  if (lpszMime == nullptr) return false;
  UINT nCount = 0, nBytes = 0;
  if (Gdiplus::GetImageEncodersSize(&nCount, &nBytes) != Gdiplus::Ok || nBytes == 0) return false;
  // Sized in bytes, not as nCount records, because GDI+ also places the strings that the records
  // point to in this block.
  std::vector<BYTE> buffer(nBytes);
  auto* pCodecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (Gdiplus::GetImageEncoders(nCount, nBytes, pCodecs) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < nCount; ++i) {
    if (pCodecs[i].MimeType != nullptr && wcscmp(pCodecs[i].MimeType, lpszMime) == 0) {
      // The CLSID is copied out before the buffer goes; without a match the caller's clsid stays
      // untouched.
      clsid = pCodecs[i].Clsid;
      return true;
    }
  }
  return false;
}
