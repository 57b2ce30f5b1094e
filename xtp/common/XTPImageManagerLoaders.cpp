// Pictures read from files, resources and archives.
#include <ole2.h>
#include <olectl.h>

#include <cstring>
#include <new>
#include <vector>

#include "core/graphics/ZELImage.h"
#include "core/graphics/ZELImageFrame.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIconData.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

// What a loaded CZELImage gives: the bitmap of frame 0, or null.
HBITMAP BitmapOfImage(CZELImage& image, BOOL* pbAlpha) {
  // The alpha flag is written before the frame is fetched, so it can be TRUE even though null is
  // returned.
  const BOOL bLoaded = !image.IsEmpty();
  if (pbAlpha) *pbAlpha = bLoaded && image.Is32Bit();
  if (!bLoaded || image.GetFrameCount() < 1) return nullptr;
  CZELImageFrame* pFrame = image.GetFrame(0);
  return pFrame ? pFrame->CreateBitmap() : nullptr;
}

// A resource's bytes, or null.
const BYTE* ImageResourceBytes(HMODULE hModule, LPCTSTR lpszName, LPCTSTR lpszType, DWORD& nSize) {
  // Zeroed first, so a missing resource gives null and size 0, which XTPIconDataHeader turns into
  // a null header. The returned bytes belong to the module: they must not be freed or written, and
  // they last as long as the module stays loaded.
  nSize = 0;
  HRSRC hRes = ::FindResourceW(hModule, lpszName, lpszType);
  if (!hRes) return nullptr;
  HGLOBAL hGlobal = ::LoadResource(hModule, hRes);
  if (!hGlobal) return nullptr;
  nSize = ::SizeofResource(hModule, hRes);
  return static_cast<const BYTE*>(::LockResource(hGlobal));
}

// Largest header block and pixel block the readers accept from a stream.
constexpr DWORD kMaxStoredInfoBytes = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);
// Bounds each side in ReadBitmap, so width * height * 4 is at most 64 MB and fits a DWORD.
constexpr LONG kMaxStoredSide = 4096;

}  // namespace

// Reads just the two leading headers, without loading pixels. A file that cannot be opened or is
// shorter than both headers gives FALSE.
BOOL CXTPImageManager::Is32BitBitmapFile(LPCTSTR lpszFileName) {
  HANDLE hFile = ::CreateFileW(lpszFileName, GENERIC_READ, FILE_SHARE_READ, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return FALSE;
  BITMAPFILEHEADER bfh = {};
  BITMAPINFOHEADER bih = {};
  DWORD nRead1 = 0, nRead2 = 0;
  const BOOL bOK = ::ReadFile(hFile, &bfh, sizeof(bfh), &nRead1, nullptr) &&
                   nRead1 == sizeof(bfh) && ::ReadFile(hFile, &bih, sizeof(bih), &nRead2, nullptr) &&
                   nRead2 == sizeof(bih);
  ::CloseHandle(hFile);
  return bOK && bih.biBitCount == 32;
}

// Tries three readers in turn: the image class, then LoadImageW, then OLE pictures. The caller
// owns the returned bitmap.
HBITMAP CXTPImageManager::LoadBitmapFromFile(LPCTSTR lpszFileName, BOOL* pbAlphaBitmap) {
  if (!lpszFileName || !*lpszFileName) return nullptr;
  {
    CZELImage image;
    // Once the image class has loaded the file its answer is final, even a null bitmap; the other
    // readers run only when loading fails.
    if (image.LoadFile(lpszFileName)) return BitmapOfImage(image, pbAlphaBitmap);
  }
  const BOOL bAlpha32 = Is32BitBitmapFile(lpszFileName);
  // A 32-bit file is loaded as a DIB section so that its fourth channel survives; without the flag
  // LoadImageW may convert the pixels to the display's format.
  HBITMAP hbm = static_cast<HBITMAP>(
      ::LoadImageW(nullptr, lpszFileName, IMAGE_BITMAP, 0, 0,
                   LR_LOADFROMFILE | LR_DEFAULTSIZE | (bAlpha32 ? LR_CREATEDIBSECTION : 0)));
  if (hbm) {
    if (pbAlphaBitmap) *pbAlphaBitmap = bAlpha32;
    return hbm;
  }
  IPicture* pPicture = nullptr;
  if (FAILED(::OleLoadPicturePath(const_cast<LPOLESTR>(lpszFileName), nullptr, 0, 0, IID_IPicture,
                                  reinterpret_cast<void**>(&pPicture))) ||
      !pPicture)
    return nullptr;
  OLE_XSIZE_HIMETRIC nWidth = 0;
  OLE_YSIZE_HIMETRIC nHeight = 0;
  pPicture->get_Width(&nWidth);
  pPicture->get_Height(&nHeight);
  HDC hdcMem = ::CreateCompatibleDC(nullptr);
  HBITMAP hResult = nullptr;
  if (hdcMem) {
    // OLE gives sizes in hundredths of a millimetre, 2540 to the inch: at 96 DPI a width of 1270
    // becomes 48 pixels.
    const int cx = ::MulDiv(::GetDeviceCaps(hdcMem, LOGPIXELSX), nWidth, 2540);
    const int cy = ::MulDiv(::GetDeviceCaps(hdcMem, LOGPIXELSY), nHeight, 2540);
    // The same pixel bound as the image class.
    if (cx > 0 && cy > 0 && static_cast<unsigned long long>(cx) * cy <= (1ull << 28)) {
      LPBYTE pBits = nullptr;
      hResult = Create32BppDIBSection(hdcMem, cx, cy, &pBits);
      if (hResult) {
        // The picture is rendered over a button-face background, which shows through wherever it
        // is transparent. The old bitmap is selected back before the DC is deleted, leaving the
        // result free for the caller to use.
        HGDIOBJ hOld = ::SelectObject(hdcMem, hResult);
        RECT rc = {0, 0, cx, cy};
        ::FillRect(hdcMem, &rc, ::GetSysColorBrush(COLOR_BTNFACE));
        // HIMETRIC coordinates run upwards, so the source starts at its top, nHeight - 1, and has
        // a negative height; with a positive one the picture would come out upside down.
        pPicture->Render(hdcMem, 0, 0, cx, cy, 0, nHeight - 1, nWidth, -nHeight, nullptr);
        ::SelectObject(hdcMem, hOld);
      }
    }
    ::DeleteDC(hdcMem);
  }
  pPicture->Release();
  return hResult;
}

// Uses the resource module if one is set, and otherwise looks in the executable of the process,
// which is what a null module means to the resource functions. In that second case the image class
// is not tried.
HBITMAP CXTPImageManager::LoadBitmapFromResource(LPCTSTR lpszResource, BOOL* pbAlpha) {
  HMODULE hModule = XTPGetResourceModule();
  if (hModule) return LoadBitmapFromResource(hModule, lpszResource, pbAlpha);
  DWORD nSize = 0;
  const BYTE* pData = ImageResourceBytes(nullptr, lpszResource, RT_BITMAP, nSize);
  const BITMAPINFOHEADER* pbih = XTPIconDataHeader(pData, nSize);
  // A missing or too short resource has no header and so counts as not 32-bit; LoadImageW then
  // decides the result.
  const BOOL bAlpha32 = pbih && pbih->biBitCount == 32;
  if (pbAlpha) *pbAlpha = bAlpha32;
  if (bAlpha32) return Load32BitResourceBitmap(nullptr, lpszResource);
  return static_cast<HBITMAP>(
      ::LoadImageW(nullptr, lpszResource, IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE));
}

HBITMAP CXTPImageManager::LoadBitmapFromResource(HMODULE hModule, LPCTSTR lpszResource,
                                                 BOOL* pbAlpha) {
  {
    CZELImage image;
    // As with files, a successful load by the image class is final, and the RT_BITMAP path below
    // is only for resources it cannot load.
    if (image.LoadFromResource(hModule, lpszResource)) return BitmapOfImage(image, pbAlpha);
  }
  DWORD nSize = 0;
  const BYTE* pData = ImageResourceBytes(hModule, lpszResource, RT_BITMAP, nSize);
  const BITMAPINFOHEADER* pbih = XTPIconDataHeader(pData, nSize);
  const BOOL bAlpha32 = pbih && pbih->biBitCount == 32;
  if (pbAlpha) *pbAlpha = bAlpha32;
  // 32-bit resources take their own path because their bytes are copied unchanged, alpha included.
  if (bAlpha32) return Load32BitResourceBitmap(hModule, lpszResource);
  return static_cast<HBITMAP>(
      ::LoadImageW(hModule, lpszResource, IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE));
}

// Copies the raw pixels of a 32-bit RT_BITMAP resource into a new section owned by the caller.
// Null means that the resource is missing, has another depth or is too short for its stated size.
HBITMAP CXTPImageManager::Load32BitResourceBitmap(HMODULE hModule, LPCTSTR lpszResource) {
  DWORD nSize = 0;
  const BYTE* pData = ImageResourceBytes(hModule, lpszResource, RT_BITMAP, nSize);
  const BITMAPINFOHEADER* pbih = XTPIconDataHeader(pData, nSize);
  if (!pbih || pbih->biBitCount != 32) return nullptr;
  const LONG cx = pbih->biWidth;
  // A negative height marks rows stored top-down. The absolute value serves the size sums, while
  // the copied header keeps the sign, so the section has the same row order as the resource.
  const LONG cy = pbih->biHeight < 0 ? -pbih->biHeight : pbih->biHeight;
  if (cx < 1 || cy < 1 || static_cast<unsigned long long>(cx) * cy > (1ull << 28)) return nullptr;
  const unsigned long long nPixels = static_cast<unsigned long long>(cx) * cy * 4;
  // Rows of 32-bit pixels need no padding, so 16 by 16 takes 40 + 1024 = 1064 bytes.
  if (nSize < sizeof(BITMAPINFOHEADER) + nPixels) return nullptr;
  BITMAPINFO bmi = {};
  bmi.bmiHeader = *pbih;
  // The block holds just the 40-byte header, so a larger size taken from the resource would
  // describe fields that are not there.
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  // The masks of a bit-field header are not copied: plain BGRA it is.
  bmi.bmiHeader.biCompression = BI_RGB;
  bmi.bmiHeader.biSizeImage = static_cast<DWORD>(nPixels);
  void* pv = nullptr;
  HBITMAP hbm = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pv, nullptr, 0);
  if (!hbm || !pv) {
    if (hbm) ::DeleteObject(hbm);
    return nullptr;
  }
  std::memcpy(pv, pData + sizeof(BITMAPINFOHEADER), static_cast<size_t>(nPixels));
  return hbm;
}

// Looks up a group by name and size and then loads the chosen image by calling itself with
// bSearchGroup off, which limits the recursion to one level. The old picture is replaced only
// after the new one has been created, so the FALSE returns before that leave it as it was.
BOOL CXTPImageManagerImageHandle::LoadIconResource(HMODULE hModule, LPCTSTR lpszName,
                                                   BOOL bSearchGroup, int cx, int cy) {
  if (bSearchGroup && ::FindResourceW(hModule, lpszName, RT_GROUP_ICON)) {
    DWORD nSize = 0;
    const BYTE* pData = ImageResourceBytes(hModule, lpszName, RT_GROUP_ICON, nSize);
    if (!pData || nSize < 6) return FALSE;
    const WORD nCount = *reinterpret_cast<const WORD*>(pData + 4);
    // A group is a 6-byte header with the count at offset 4, followed by 14-byte entries; three
    // entries need 48 bytes.
    if (nCount == 0 || nSize < 6u + 14u * nCount) return FALSE;
    // Searched from the end, so of several images with the same size the last one that loads wins.
    for (int i = nCount - 1; i >= 0; --i) {
      const BYTE* pEntry = pData + 6 + 14 * i;
      // Sides are stored in one byte, where 0 stands for 256.
      const int nWidth = pEntry[0] ? pEntry[0] : 256;
      const int nHeight = pEntry[1] ? pEntry[1] : 256;
      if (nWidth != cx || nHeight != cy) continue;
      const WORD nID = *reinterpret_cast<const WORD*>(pEntry + 12);
      if (LoadIconResource(hModule, MAKEINTRESOURCEW(nID), FALSE, cx, cy)) return TRUE;
    }
    // A group that exists but has no loadable image of exactly this size fails; its name is not
    // tried as a single icon.
    return FALSE;
  }
  DWORD nSize = 0;
  const BYTE* pData = ImageResourceBytes(hModule, lpszName, RT_ICON, nSize);
  if (!pData) return FALSE;
  const BITMAPINFOHEADER* pbih = XTPIconDataHeader(pData, nSize);
  if (pbih && pbih->biBitCount == 32) {
    // Checked against the resource's size before the pixels are copied.
    HBITMAP hbm = XTPAlphaBitmapFromIconData(pData, nSize);
    if (!hbm) return FALSE;
    // These pixels are not premultiplied yet, so SetBitmap leaves m_pBits null and the first draw
    // converts them. The picture keeps its stored size; cx and cy matter only to the icon branch.
    SetBitmap(hbm);
  } else {
    // PNG images arrive here too, since the bytes at the bit count's position are letters of their
    // first chunk's name and not 32.
    if (!XTPIconDataFits(pData, nSize)) return FALSE;
    HICON hIcon = ::CreateIconFromResourceEx(const_cast<PBYTE>(pData), nSize, TRUE, 0x30000, cx,
                                             cy, 0);
    if (!hIcon) return FALSE;
    SetIcon(hIcon);
  }
  return !IsEmpty();
}

// Cuts a horizontal strip into nCount bitmaps of equal width, left to right. The array must have
// room for nCount handles, and on success the caller owns them all.
BOOL CXTPImageManager::SplitAlphaBitmap(HBITMAP hBitmap, int nCount, HBITMAP* pBitmaps) {
  if (!pBitmaps || nCount <= 0 || !hBitmap) return FALSE;
  BITMAP bm = {};
  if (!::GetObject(hBitmap, sizeof(bm), &bm)) return FALSE;
  const int cx = bm.bmWidth, cy = bm.bmHeight < 0 ? -bm.bmHeight : bm.bmHeight;
  // Leftover columns at the right are dropped: 50 pixels in 3 parts gives 16 each and loses 2.
  const int cxPart = cx / nCount;
  if (cxPart < 1 || cy < 1) return FALSE;
  // Read as 32 bits whatever the source depth, so the buffer always fits.
  BITMAPINFO bmi = {};
  bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bmi.bmiHeader.biWidth = cx;
  bmi.bmiHeader.biHeight = cy;
  bmi.bmiHeader.biPlanes = 1;
  bmi.bmiHeader.biBitCount = 32;
  bmi.bmiHeader.biCompression = BI_RGB;
  std::vector<BYTE> pixels;
  try {
    pixels.resize(static_cast<size_t>(cx) * cy * 4);
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  HDC hDC = ::CreateCompatibleDC(nullptr);
  const BOOL bRead = hDC && ::GetDIBits(hDC, hBitmap, 0, cy, pixels.data(), &bmi, DIB_RGB_COLORS);
  if (hDC) ::DeleteDC(hDC);
  if (!bRead) return FALSE;
  std::vector<LPBYTE> bits(nCount);
  for (int i = 0; i < nCount; ++i) {
    pBitmaps[i] = Create32BppDIBSection(nullptr, cxPart, cy, &bits[i]);
    if (!pBitmaps[i] || !bits[i]) {
      // All or nothing: the parts made so far, including a half-made one at i, are deleted and
      // their entries set to null, so the caller has nothing to free.
      for (int j = 0; j <= i; ++j) {
        if (pBitmaps[j]) ::DeleteObject(pBitmaps[j]);
        pBitmaps[j] = nullptr;
      }
      return FALSE;
    }
  }
  for (int y = 0; y < cy; ++y) {
    const BYTE* pRow = pixels.data() + static_cast<size_t>(y) * cx * 4;
    // Each strip row is dealt out part by part. With parts 16 pixels wide, part 1 starts 64 bytes
    // into the row.
    for (int i = 0; i < nCount; ++i)
      std::memcpy(bits[i] + static_cast<size_t>(y) * cxPart * 4,
                  pRow + static_cast<size_t>(i) * cxPart * 4, static_cast<size_t>(cxPart) * 4);
  }
  return TRUE;
}

// CLR_INVALID reports a missing bitmap or DC, and also a point outside the bitmap. GDI allows a
// bitmap in one DC at a time, so it must not be selected elsewhere during the call.
COLORREF CXTPImageManager::GetBitmapPixel(CBitmap* pBitmap, int x, int y) {
  if (!pBitmap || !pBitmap->GetSafeHandle()) return CLR_INVALID;
  HDC hDC = ::CreateCompatibleDC(nullptr);
  if (!hDC) return CLR_INVALID;
  HGDIOBJ hOld = ::SelectObject(hDC, pBitmap->GetSafeHandle());
  const COLORREF clr = ::GetPixel(hDC, x, y);
  ::SelectObject(hDC, hOld);
  ::DeleteDC(hDC);
  return clr;
}

// Returns header with colour table and pixels in two buffers that the caller must release with
// delete[]. On failure both pointers are null and both sizes 0.
BOOL CXTPImageManager::GetBitmapBits(HBITMAP hBitmap, LPBYTE& pInfo, DWORD& nInfoSize,
                                     LPBYTE& pBits, DWORD& nBitsSize) {
  pInfo = pBits = nullptr;
  nInfoSize = nBitsSize = 0;
  if (!hBitmap) return FALSE;
  HDC hDC = ::CreateCompatibleDC(nullptr);
  if (!hDC) return FALSE;
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
  } info = {};
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  // With no bit count and no buffer, GetDIBits just fills in the header, which gives the sizes for
  // the allocations below.
  BOOL bOK = ::GetDIBits(hDC, hBitmap, 0, 0, nullptr, reinterpret_cast<BITMAPINFO*>(&info),
                         DIB_RGB_COLORS) != 0;
  if (bOK) {
    BITMAPINFOHEADER& bih = info.header;
    const LONG cy = bih.biHeight < 0 ? -bih.biHeight : bih.biHeight;
    // If GDI reports no image size, four bytes per pixel are assumed.
    nBitsSize = bih.biSizeImage ? bih.biSizeImage : static_cast<DWORD>(bih.biWidth * cy * 4);
    // Depths other than 4 and 8 keep three entries, the room that bit-field masks take. The block
    // is thus 52 bytes for 32-bit bitmaps and 1064 for 8-bit ones.
    const DWORD nColors = bih.biBitCount == 4 ? 16 : bih.biBitCount == 8 ? 256 : 3;
    nInfoSize = sizeof(BITMAPINFOHEADER) + nColors * sizeof(RGBQUAD);
    pInfo = new (std::nothrow) BYTE[nInfoSize];
    pBits = new (std::nothrow) BYTE[nBitsSize ? nBitsSize : 1];
    bOK = pInfo && pBits && nBitsSize &&
          ::GetDIBits(hDC, hBitmap, 0, cy, pBits, reinterpret_cast<BITMAPINFO*>(&info),
                      DIB_RGB_COLORS) != 0;
    // Copied only after the second call, because that one fills in the colour table.
    if (bOK) std::memcpy(pInfo, &info, nInfoSize);
  }
  ::DeleteDC(hDC);
  if (!bOK) {
    delete[] pInfo;
    delete[] pBits;
    pInfo = pBits = nullptr;
    nInfoSize = nBitsSize = 0;
  }
  return bOK;
}

// Stores count, header block, count, pixels, in the order ReadBitmap expects. A bitmap that cannot
// be read is stored as a single zero count, which reads back as null.
void CXTPImageManager::WriteBitmap(CArchive& ar, HBITMAP hBitmap) {
  LPBYTE pInfo = nullptr, pBits = nullptr;
  DWORD nInfo = 0, nBits = 0;
  if (!GetBitmapBits(hBitmap, pInfo, nInfo, pBits, nBits)) {
    ar.WriteCount(0);
    return;
  }
  ar.WriteCount(nInfo);
  ar.Write(pInfo, nInfo);
  ar.WriteCount(nBits);
  ar.Write(pBits, nBits);
  delete[] pInfo;
  delete[] pBits;
}

// Returns null for an empty record and throws an archive exception for a malformed one. The caller
// owns the bitmap.
HBITMAP CXTPImageManager::ReadBitmap(CArchive& ar) {
  const DWORD_PTR nInfo = ar.ReadCount();
  if (nInfo == 0) return nullptr;
  // The header is read into a zeroed block big enough for any colour table,
  // so the section never reads past what the stream gave.
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256 + 3];
  } info = {};
  if (nInfo < sizeof(BITMAPINFOHEADER) || nInfo > kMaxStoredInfoBytes)
    AfxThrowArchiveException(CArchiveException::badIndex);
  ar.EnsureRead(&info, static_cast<UINT>(nInfo));
  const DWORD_PTR nBits = ar.ReadCount();
  if (nBits == 0) return nullptr;
  BITMAPINFOHEADER& bih = info.header;
  const LONG cy = bih.biHeight < 0 ? -bih.biHeight : bih.biHeight;
  const WORD bpp = bih.biBitCount;
  // Checked before any pixel memory is allocated, so a damaged stream can ask for no more than
  // width * height * 4 bytes. Accepted heights may be negative, as for top-down rows.
  const BOOL bHeaderOK =
      bih.biSize == sizeof(BITMAPINFOHEADER) && bih.biWidth >= 1 && bih.biWidth <= kMaxStoredSide &&
      cy >= 1 && cy <= kMaxStoredSide && bih.biPlanes == 1 &&
      (bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32) &&
      (bih.biCompression == BI_RGB || (bih.biCompression == BI_BITFIELDS && (bpp == 16 || bpp == 32))) &&
      bih.biClrUsed <= 256 && nBits <= static_cast<DWORD_PTR>(bih.biWidth) * cy * 4;
  if (!bHeaderOK) AfxThrowArchiveException(CArchiveException::badIndex);
  // Reading into a vector first means that an exception from a short stream leaks no bitmap, and
  // that the record is fully consumed even if creating the section fails, so the next read starts
  // at the right place.
  std::vector<BYTE> pixels(nBits);
  ar.EnsureRead(pixels.data(), static_cast<UINT>(nBits));
  if (bih.biSizeImage == 0) bih.biSizeImage = static_cast<DWORD>(nBits);
  void* pv = nullptr;
  HBITMAP hbm = ::CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                   &pv, nullptr, 0);
  if (!hbm || !pv) {
    if (hbm) ::DeleteObject(hbm);
    return nullptr;
  }
  DIBSECTION ds = {};
  ::GetObject(hbm, sizeof(ds), &ds);
  const size_t nSection = static_cast<size_t>(ds.dsBm.bmWidthBytes) * ds.dsBm.bmHeight;
  // The copy is limited by the stream, the header and the section. A 24-bit image of 100 by 10 has
  // a 3000-byte section, so of 3500 stored bytes at most 3000 are copied.
  size_t nCopy = nBits < bih.biSizeImage ? nBits : bih.biSizeImage;
  if (nCopy > nSection) nCopy = nSection;
  std::memcpy(pv, pixels.data(), nCopy);
  return hbm;
}
