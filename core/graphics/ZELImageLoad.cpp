// CZELImage loading: image references, files, resources, zip entries and
// memory blocks, through FreeImage with the metafile forms as fallback.
#include "core/graphics/ZELImage.h"
#include "core/helpers/ZELMemoryRange.h"

#include <FreeImage.h>
#include <zlib.h>
#include <minizip/unzip.h>
// iowin32.h relies on the declarations of unzip.h.
#include <minizip/iowin32.h>

#include <algorithm>
#include <new>
#include <vector>


namespace {

constexpr DWORD kPlaceableHeaderSize = 22;
constexpr DWORD kPlaceableKey = 0x9AC6CDD7;

// A picture is refused before its pixels are allocated when its header claims
// more pixels than its size makes believable: a header of a few bytes could
// otherwise claim gigabytes. Any picture may have 1024 x 1024 pixels, a larger
// one 1024 pixels a byte (what deflate at its best makes of a plain picture).
constexpr ULONGLONG kFreePixelCount = 1024 * 1024;
constexpr ULONGLONG kPixelsPerByte = 1024;

// Whatever its size, no picture may have more than 2^28 pixels: allocating
// them stalls the host for many seconds, and a 32-bit process could not hold
// them at all.
constexpr ULONGLONG kMaxPixelCount = 1ull << 28;

ULONGLONG LargestPixelCount(ULONGLONG nBytes) {
  return std::min(kMaxPixelCount, std::max(kFreePixelCount, nBytes * kPixelsPerByte));
}

// load(flags) reads the picture of nBytes bytes; its header is read first and judged.
template <typename Load>
FIBITMAP* LoadBounded(ULONGLONG nBytes, Load&& load) {
  FIBITMAP* pHeader = load(FIF_LOAD_NOPIXELS);
  if (!pHeader) return nullptr;
  const ULONGLONG nPixels =
      static_cast<ULONGLONG>(FreeImage_GetWidth(pHeader)) * FreeImage_GetHeight(pHeader);
  const ULONGLONG nLargest = LargestPixelCount(nBytes);
  if (nPixels > nLargest) {
    FreeImage_Unload(pHeader);
    return nullptr;
  }
  // A reader that cannot stop at the header has read the pixels already.
  if (FreeImage_HasPixels(pHeader)) return pHeader;
  FreeImage_Unload(pHeader);
  return load(0);
}

template <class T>
T ReadAt(const BYTE* p) {
  T value;
  memcpy(&value, p, sizeof(T));
  return value;
}

// A read-only FreeImage stream over a block. FreeImage's own memory stream
// compares sizes as 32-bit longs, so a header that asks for more than 2 GB
// makes it copy past the block; this one never reads beyond it.
struct BlockStream {
  const BYTE* pData;
  size_t nSize;
  size_t nPos;
};

unsigned DLL_CALLCONV BlockRead(void* buffer, unsigned size, unsigned count, fi_handle handle) {
  auto* s = static_cast<BlockStream*>(handle);
  if (size == 0 || count == 0 || s->nPos >= s->nSize) return 0;
  const size_t nLeft = s->nSize - s->nPos;
  const size_t nWanted = static_cast<size_t>(size) * count;
  const size_t nCopy = std::min(nLeft, nWanted);
  memcpy(buffer, s->pData + s->nPos, nCopy);
  s->nPos += nCopy;
  return static_cast<unsigned>(nCopy / size);
}

unsigned DLL_CALLCONV BlockWrite(void*, unsigned, unsigned, fi_handle) { return 0; }

int DLL_CALLCONV BlockSeek(fi_handle handle, long offset, int origin) {
  auto* s = static_cast<BlockStream*>(handle);
  long long base = 0;
  if (origin == SEEK_CUR) base = static_cast<long long>(s->nPos);
  else if (origin == SEEK_END) base = static_cast<long long>(s->nSize);
  else if (origin != SEEK_SET) return -1;
  const long long nNew = base + offset;
  if (nNew < 0) return -1;
  s->nPos = static_cast<size_t>(nNew);
  return 0;
}

long DLL_CALLCONV BlockTell(fi_handle handle) {
  const size_t nPos = static_cast<BlockStream*>(handle)->nPos;
  return nPos > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<long>(nPos);
}

// The byte size of a Windows metafile at p when its header is sound, else 0.
DWORD WinMetaFileSize(const BYTE* p, DWORD dwSize) {
  if (dwSize < sizeof(METAHEADER)) return 0;
  const auto header = ReadAt<METAHEADER>(p);
  if ((header.mtType != 1 && header.mtType != 2) || header.mtHeaderSize != sizeof(METAHEADER) / 2) return 0;
  const ULONGLONG nBytes = static_cast<ULONGLONG>(header.mtSize) * 2;
  if (nBytes < sizeof(METAHEADER) || nBytes > dwSize) return 0;
  return static_cast<DWORD>(nBytes);
}

// The byte size of an enhanced metafile at p when its header is sound, else 0.
DWORD EnhMetaFileSize(const BYTE* p, DWORD dwSize) {
  if (dwSize < sizeof(ENHMETAHEADER)) return 0;
  const auto header = ReadAt<ENHMETAHEADER>(p);
  if (header.iType != EMR_HEADER || header.dSignature != ENHMETA_SIGNATURE) return 0;
  if (header.nSize < 88 || header.nSize > header.nBytes || header.nBytes > dwSize) return 0;
  return header.nBytes;
}

HENHMETAFILE WinMetaFileToEnh(const BYTE* p, DWORD dwSize) {
  const DWORD nBytes = WinMetaFileSize(p, dwSize);
  return nBytes ? ::SetWinMetaFileBits(nBytes, p, nullptr, nullptr) : nullptr;
}

// A file's bytes, empty when it cannot be read whole.
std::vector<BYTE> ReadWholeFile(LPCWSTR lpszPath) {
  std::vector<BYTE> bytes;
  HANDLE hFile = ::CreateFileW(lpszPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return bytes;
  LARGE_INTEGER size = {};
  if (::GetFileSizeEx(hFile, &size) && size.QuadPart > 0 && size.QuadPart < 0x40000000) {
    try {
      bytes.resize(static_cast<size_t>(size.QuadPart));
      DWORD dwRead = 0;
      if (!::ReadFile(hFile, bytes.data(), static_cast<DWORD>(bytes.size()), &dwRead, nullptr) ||
          dwRead != bytes.size())
        bytes.clear();
    } catch (const std::bad_alloc&) {
      bytes.clear();
    }
  }
  ::CloseHandle(hFile);
  return bytes;
}

ULONGLONG FileSize(LPCWSTR lpszPath) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!::GetFileAttributesExW(lpszPath, GetFileExInfoStandard, &data)) return 0;
  return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

BOOL FileExists(LPCWSTR lpszPath) {
  WIN32_FIND_DATAW data;
  HANDLE hFind = ::FindFirstFileW(lpszPath, &data);
  if (hFind == INVALID_HANDLE_VALUE) return FALSE;
  ::FindClose(hFind);
  return TRUE;
}

FREE_IMAGE_FORMAT ReadableFormatOfFile(LPCWSTR lpszPath) {
  FREE_IMAGE_FORMAT fif = FreeImage_GetFileTypeU(lpszPath, 0);
  if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilenameU(lpszPath);
  return fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif) ? fif : FIF_UNKNOWN;
}

// Where the pixels of a header-less DIB start, counted from its header;
// 0 when the header is not sound for the given size.
DWORD DibPixelOffset(const BYTE* p, DWORD dwSize) {
  if (dwSize < sizeof(BITMAPCOREHEADER)) return 0;
  const DWORD nHeader = ReadAt<DWORD>(p);
  ULONGLONG nOffset = nHeader;
  if (nHeader == sizeof(BITMAPCOREHEADER)) {
    const auto core = ReadAt<BITMAPCOREHEADER>(p);
    if (core.bcBitCount <= 8) nOffset += (1ull << core.bcBitCount) * sizeof(RGBTRIPLE);
  } else {
    if (nHeader < sizeof(BITMAPINFOHEADER) || dwSize < sizeof(BITMAPINFOHEADER)) return 0;
    const auto info = ReadAt<BITMAPINFOHEADER>(p);
    // A plain info header is followed by the masks; V4 and V5 hold them inside.
    if (nHeader == sizeof(BITMAPINFOHEADER)) {
      if (info.biCompression == BI_BITFIELDS) nOffset += 3 * sizeof(DWORD);
      else if (info.biCompression == 6 /* BI_ALPHABITFIELDS */) nOffset += 4 * sizeof(DWORD);
    }
    ULONGLONG nColors = info.biClrUsed;
    if (nColors == 0 && info.biBitCount <= 8) nColors = 1ull << info.biBitCount;
    if (nColors > 256 && info.biBitCount <= 8) return 0;
    nOffset += nColors * sizeof(RGBQUAD);
  }
  return nOffset <= dwSize ? static_cast<DWORD>(nOffset) : 0;
}

// A "BM" file of a header-less DIB. Later header versions become a plain
// info header (with the masks behind it), which every BMP reader takes.
bool DibToBmpFile(const BYTE* p, DWORD dwSize, DWORD nPixels, std::vector<BYTE>& file) {
  const DWORD nHeader = ReadAt<DWORD>(p);
  std::vector<BYTE> head;
  if (nHeader > sizeof(BITMAPINFOHEADER)) {
    auto info = ReadAt<BITMAPINFOHEADER>(p);
    info.biSize = sizeof(BITMAPINFOHEADER);
    const BYTE* pInfo = reinterpret_cast<const BYTE*>(&info);
    head.assign(pInfo, pInfo + sizeof(info));
    // V2 and later keep the three colour masks right behind the plain fields.
    if (info.biCompression == BI_BITFIELDS && nHeader >= 52) head.insert(head.end(), p + 40, p + 52);
    head.insert(head.end(), p + nHeader, p + nPixels);  // the colour table
  } else {
    head.assign(p, p + nPixels);
  }
  BITMAPFILEHEADER header = {};
  header.bfType = 0x4D42;  // "BM"
  header.bfOffBits = static_cast<DWORD>(sizeof(header) + head.size());
  header.bfSize = header.bfOffBits + (dwSize - nPixels);
  const BYTE* pHeader = reinterpret_cast<const BYTE*>(&header);
  file.assign(pHeader, pHeader + sizeof(header));
  file.insert(file.end(), head.begin(), head.end());
  file.insert(file.end(), p + nPixels, p + dwSize);
  return true;
}

// FreeImage's GIF reader decodes every frame at the size its descriptor
// claims, whatever the screen size: each frame is checked against the bound.
bool IsSoundGif(const BYTE* p, DWORD dwSize) {
  const ULONGLONG nLargest = LargestPixelCount(dwSize);
  if (dwSize < 13) return false;
  auto colourTable = [](BYTE flags) { return (flags & 0x80) ? 3u << ((flags & 7) + 1) : 0u; };
  ULONGLONG at = 13ull + colourTable(p[10]);
  // The data sub-blocks from at: false when they run past the end.
  auto skipBlocks = [&]() {
    while (at < dwSize) {
      const BYTE n = p[at++];
      if (n == 0) return true;
      at += n;
    }
    return false;
  };
  while (at < dwSize) {
    const BYTE kind = p[at++];
    if (kind == 0x3B) break;  // trailer
    if (kind == 0x21) {       // extension: label, then sub-blocks
      ++at;
      if (!skipBlocks()) break;
    } else if (kind == 0x2C) {  // image descriptor
      if (at + 9 > dwSize) break;
      const ULONGLONG nPixels =
          static_cast<ULONGLONG>(ReadAt<WORD>(p + at + 4)) * ReadAt<WORD>(p + at + 6);
      if (nPixels > nLargest) return false;
      at += 9ull + colourTable(p[at + 8]) + 1;  // and the LZW code size
      if (!skipBlocks()) break;
    } else {
      break;
    }
  }
  return true;
}

// FreeImage's icon reader trusts the directory and the image headers (a
// negative or odd-sized image makes it read outside its buffers), so an
// icon is checked against its real size first.
bool IsSoundIcon(const BYTE* p, DWORD dwSize) {
  if (dwSize < 6) return false;
  const WORD nCount = ReadAt<WORD>(p + 4);
  if (nCount == 0 || 6ull + 16ull * nCount > dwSize) return false;
  for (WORD i = 0; i < nCount; ++i) {
    const BYTE* entry = p + 6 + 16 * i;
    const DWORD nBytes = ReadAt<DWORD>(entry + 8);
    const DWORD nOffset = ReadAt<DWORD>(entry + 12);
    if (nOffset < 6u + 16u * nCount || static_cast<ULONGLONG>(nOffset) + nBytes > dwSize || nBytes < 8) return false;
    const BYTE* image = p + nOffset;
    if (memcmp(image, "\x89PNG", 4) == 0) continue;
    if (nBytes < sizeof(BITMAPINFOHEADER)) return false;
    const auto info = ReadAt<BITMAPINFOHEADER>(image);
    const LONG nHeight = info.biHeight / 2;
    if (info.biSize != sizeof(BITMAPINFOHEADER) || info.biWidth <= 0 || info.biWidth > 1024 || nHeight <= 0 ||
        nHeight > 1024 || info.biPlanes > 1)
      return false;
    const WORD bpp = info.biBitCount;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
    const ULONGLONG nXorPitch = ((static_cast<ULONGLONG>(info.biWidth) * bpp + 31) / 32) * 4;
    const ULONGLONG nAndPitch = ((static_cast<ULONGLONG>(info.biWidth) + 31) / 32) * 4;
    const ULONGLONG nPalette = bpp <= 8 ? (1ull << bpp) * 4 : 0;
    if (sizeof(BITMAPINFOHEADER) + nPalette + (nXorPitch + nAndPitch) * nHeight > nBytes) return false;
  }
  return true;
}

}  // namespace

// --- References ----------------------------------------------------------------

BOOL CZELImage::Load(LPCWSTR lpszReference) {
  const CString strRef(lpszReference ? lpszReference : L"");
  if (strRef.IsEmpty()) {
    Clear();
    return FALSE;
  }
  // Any directory, whatever its other attribute bits, leaves the image alone.
  const DWORD dwAttributes = ::GetFileAttributesW(strRef);
  if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY)) return FALSE;

  BOOL bLoaded = FALSE;
  const int nHash = strRef.ReverseFind(L'#');
  if (nHash < 0) {
    bLoaded = LoadFile(strRef);
  } else {
    const CString strContainer = strRef.Left(nHash);
    CString strName = strRef.Mid(nHash + 1);
    bLoaded = LoadFromZip(strContainer, strName);
    if (!bLoaded) {
      if (!strName.IsEmpty() && strName[0] >= L'0' && strName[0] <= L'9') strName = L"#" + strName;
      HMODULE hModule = strContainer.IsEmpty() ? nullptr
                                               : ::LoadLibraryExW(strContainer, nullptr, LOAD_LIBRARY_AS_DATAFILE);
      if (hModule) {
        bLoaded = LoadFromResource(hModule, strName);
        ::FreeLibrary(hModule);
      }
      if (!bLoaded) bLoaded = LoadFile(strRef);
    }
  }
  if (!bLoaded) {
    FreePicture();
    return FALSE;
  }
  if (m_bAutoTransparentColor) DetectTransparentColor();
  m_strSource = strRef;
  return TRUE;
}

BOOL CZELImage::LoadFromZip(LPCWSTR lpszArchive, LPCWSTR lpszEntry) {
  WIN32_FILE_ATTRIBUTE_DATA attributes = {};
  if (!lpszArchive || !*lpszArchive || !::GetFileAttributesExW(lpszArchive, GetFileExInfoStandard, &attributes) ||
      (attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return FALSE;
  const ULONGLONG nArchiveSize =
      (static_cast<ULONGLONG>(attributes.nFileSizeHigh) << 32) | attributes.nFileSizeLow;

  zlib_filefunc64_def functions;
  fill_win32_filefunc64W(&functions);
  unzFile hZip = unzOpen2_64(lpszArchive, &functions);
  if (!hZip) return FALSE;

  BOOL bLoaded = FALSE;
  for (int rc = unzGoToFirstFile(hZip); rc == UNZ_OK && !bLoaded; rc = unzGoToNextFile(hZip)) {
    char szName[1024] = {};
    unz_file_info64 info = {};
    if (unzGetCurrentFileInfo64(hZip, &info, szName, sizeof(szName) - 1, nullptr, 0, nullptr, 0) != UNZ_OK) break;
    // The entry's own file name, without its folders.
    const bool bUtf8 = (info.flag & (1u << 11)) != 0;
    WCHAR szWide[1024] = {};
    ::MultiByteToWideChar(bUtf8 ? CP_UTF8 : CP_ACP, 0, szName, -1, szWide, 1023);
    const CString strName(szWide);
    const int nSlash = std::max(strName.ReverseFind(L'/'), strName.ReverseFind(L'\\'));
    if (strName.Mid(nSlash + 1).CompareNoCase(lpszEntry) != 0) continue;

    // Deflate cannot expand more than about 1032 to 1, and no entry holds
    // more compressed bytes than the archive; a declaration beyond either is
    // a lie, and the buffer only grows with what really comes out.
    if (info.compressed_size > nArchiveSize || info.uncompressed_size > 0x7FFFFFFF ||
        (info.compression_method != 0 && info.uncompressed_size > info.compressed_size * 1032 + 1024) ||
        (info.compression_method == 0 && info.uncompressed_size != info.compressed_size) ||
        info.uncompressed_size == 0)
      continue;
    if (unzOpenCurrentFile(hZip) != UNZ_OK) continue;
    std::vector<BYTE> bytes;
    bool bSound = true;
    try {
      const ULONGLONG nDeclared = info.uncompressed_size;
      BYTE chunk[65536];
      for (;;) {
        const int nRead = unzReadCurrentFile(hZip, chunk, sizeof(chunk));
        if (nRead < 0) bSound = false;
        if (nRead <= 0) break;
        if (bytes.size() + nRead > nDeclared) {
          bSound = false;
          break;
        }
        bytes.insert(bytes.end(), chunk, chunk + nRead);
      }
      bSound = bSound && bytes.size() == nDeclared;
    } catch (const std::bad_alloc&) {
      bSound = false;
    }
    // UNZ_CRCERROR here marks damaged data even when the sizes matched.
    if (unzCloseCurrentFile(hZip) != UNZ_OK) bSound = false;
    if (bSound) bLoaded = LoadFromMemory(bytes.data(), static_cast<DWORD>(bytes.size()));
  }
  unzClose(hZip);
  return bLoaded;
}

// --- Files -----------------------------------------------------------------------

BOOL CZELImage::IsImageFile(LPCWSTR lpszPath) {
  if (!lpszPath || !*lpszPath || !FileExists(lpszPath)) return FALSE;
  // FreeImage must be running for the format tests.
  CZELImage keepAlive;
  return ReadableFormatOfFile(lpszPath) != FIF_UNKNOWN;
}

BOOL CZELImage::LoadFile(LPCWSTR lpszPath) {
  FreePicture();
  if (!lpszPath || !*lpszPath) return FALSE;
  if (FileExists(lpszPath)) {
    const FREE_IMAGE_FORMAT fif = ReadableFormatOfFile(lpszPath);
    if (fif == FIF_ICO || fif == FIF_GIF) {
      const std::vector<BYTE> bytes = ReadWholeFile(lpszPath);
      const DWORD dwSize = static_cast<DWORD>(bytes.size());
      if (fif == FIF_ICO ? IsSoundIcon(bytes.data(), dwSize) : IsSoundGif(bytes.data(), dwSize))
        m_pBitmap = LoadBounded(bytes.size(),
                                [&](int flags) { return FreeImage_LoadU(fif, lpszPath, flags); });
    } else if (fif != FIF_UNKNOWN) {
      m_pBitmap = LoadBounded(FileSize(lpszPath),
                              [&](int flags) { return FreeImage_LoadU(fif, lpszPath, flags); });
    }
    if (m_pBitmap) ApplyExifOrientation();
  }
  if (!m_pBitmap && !LoadMetaFileFromFile(lpszPath)) return FALSE;
  RecalcFrameWidth();
  return TRUE;
}

BOOL CZELImage::LoadMetaFileFromFile(LPCWSTR lpszPath) {
  m_hMetaFile = ::GetEnhMetaFileW(lpszPath);
  if (m_hMetaFile) return TRUE;
  WCHAR szShort[260] = {};
  const DWORD nShort = ::GetShortPathNameW(lpszPath, szShort, 260);
  if (nShort > 0 && nShort < 260) {
    if (HMETAFILE hWmf = ::GetMetaFileW(szShort)) {
      const UINT nBytes = ::GetMetaFileBitsEx(hWmf, 0, nullptr);
      if (nBytes) {
        std::vector<BYTE> bits(nBytes);
        if (::GetMetaFileBitsEx(hWmf, nBytes, bits.data()) == nBytes)
          m_hMetaFile = ::SetWinMetaFileBits(nBytes, bits.data(), nullptr, nullptr);
      }
      ::DeleteMetaFile(hWmf);
      if (m_hMetaFile) return TRUE;
    }
  }
  // Only a placeable metafile is worth reading whole.
  DWORD dwKey = 0, dwRead = 0;
  HANDLE hFile = ::CreateFileW(lpszPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return FALSE;
  const BOOL bRead = ::ReadFile(hFile, &dwKey, sizeof(dwKey), &dwRead, nullptr);
  ::CloseHandle(hFile);
  if (!bRead || dwRead != sizeof(dwKey) || dwKey != kPlaceableKey) return FALSE;
  const std::vector<BYTE> bytes = ReadWholeFile(lpszPath);
  if (bytes.size() > kPlaceableHeaderSize)
    m_hMetaFile = WinMetaFileToEnh(bytes.data() + kPlaceableHeaderSize,
                                   static_cast<DWORD>(bytes.size() - kPlaceableHeaderSize));
  return m_hMetaFile != nullptr;
}

void CZELImage::ApplyExifOrientation() {
  FITAG* pTag = nullptr;
  if (!FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, m_pBitmap) ||
      !FreeImage_GetMetadata(FIMD_EXIF_MAIN, m_pBitmap, "Orientation", &pTag) || !pTag ||
      FreeImage_GetTagType(pTag) != FIDT_SHORT || FreeImage_GetTagCount(pTag) < 1 || !FreeImage_GetTagValue(pTag))
    return;
  const WORD v = *static_cast<const WORD*>(FreeImage_GetTagValue(pTag));
  static const struct {
    double angle;
    int flip;  // 0 none, 1 horizontal, 2 vertical
  } kTable[9] = {{0, 0}, {0, 0}, {0, 1}, {180, 0}, {0, 2}, {-90, 1}, {-90, 0}, {90, 1}, {90, 0}};
  if (v < 1 || v > 8) return;
  if (kTable[v].angle != 0) {
    if (FIBITMAP* pRotated = FreeImage_Rotate(m_pBitmap, kTable[v].angle, nullptr)) {
      FreeImage_Unload(m_pBitmap);
      m_pBitmap = pRotated;
    }
  }
  if (kTable[v].flip == 1) FreeImage_FlipHorizontal(m_pBitmap);
  if (kTable[v].flip == 2) FreeImage_FlipVertical(m_pBitmap);
}

// --- Resources -------------------------------------------------------------------

BOOL CZELImage::LoadFromResource(HMODULE hModule, LPCWSTR lpszName) {
  FreePicture();
  if (!lpszName || (!IS_INTRESOURCE(lpszName) && !*lpszName)) return FALSE;
  const LPCWSTR kTypes[] = {L"PNG", RT_RCDATA, RT_BITMAP, RT_ICON};
  for (LPCWSTR lpszType : kTypes) {
    HRSRC hInfo = ::FindResourceW(hModule, lpszName, lpszType);
    if (!hInfo) continue;
    const DWORD dwSize = ::SizeofResource(hModule, hInfo);
    HGLOBAL hData = ::LoadResource(hModule, hInfo);
    const BYTE* pData = hData ? static_cast<const BYTE*>(::LockResource(hData)) : nullptr;
    if (!pData || !dwSize) continue;

    BOOL bLoaded = FALSE;
    if (lpszType == RT_BITMAP || lpszType == RT_ICON) {
      // Header-less DIBs: give them the file header FreeImage expects. The
      // pixel offset is read from the header, not taken as 54: a colour
      // table or a longer header moves the pixels, which a fixed 54 would
      // misread. An icon image may also be a PNG, which loads as it is.
      const DWORD nPixels = DibPixelOffset(pData, dwSize);
      if (lpszType == RT_ICON && dwSize >= 8 && memcmp(pData, "\x89PNG", 4) == 0) {
        bLoaded = LoadFromMemory(pData, dwSize);
      } else if (nPixels && dwSize < 0x7FFFFFFF - 22) {
        std::vector<BYTE> file;
        try {
          if (lpszType == RT_BITMAP) {
            if (!DibToBmpFile(pData, dwSize, nPixels, file)) continue;
          } else {
            // ICONDIR with one ICONDIRENTRY; the DIB height counts the mask too.
            const auto info = ReadAt<BITMAPINFOHEADER>(pData);
            BYTE dir[22] = {0, 0, 1, 0, 1, 0};
            dir[6] = static_cast<BYTE>(info.biWidth);
            dir[7] = static_cast<BYTE>(info.biHeight / 2);
            dir[10] = 1;
            dir[12] = static_cast<BYTE>(info.biBitCount);
            memcpy(dir + 14, &dwSize, 4);
            const DWORD nOffset = sizeof(dir);
            memcpy(dir + 18, &nOffset, 4);
            file.resize(sizeof(dir) + dwSize);
            memcpy(file.data(), dir, sizeof(dir));
            memcpy(file.data() + sizeof(dir), pData, dwSize);
          }
          bLoaded = LoadFromMemory(file.data(), static_cast<DWORD>(file.size()));
        } catch (const std::bad_alloc&) {
          bLoaded = FALSE;
        }
      }
    } else {
      bLoaded = LoadFromMemory(pData, dwSize);
    }
    if (bLoaded) return TRUE;
  }
  return FALSE;
}

// --- Memory ------------------------------------------------------------------------

BOOL CZELImage::LoadFromMemory(const BYTE* pData, DWORD dwSize) {
  FreePicture();
  if (!pData || !dwSize) return FALSE;
  {
    FreeImageIO io = {&BlockRead, &BlockWrite, &BlockSeek, &BlockTell};
    BlockStream stream = {pData, dwSize, 0};
    const FREE_IMAGE_FORMAT fif =
        FreeImage_GetFileTypeFromHandle(&io, &stream, static_cast<int>(std::min<DWORD>(dwSize, 0x7FFFFFFF)));
    if (fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif) &&
        (fif != FIF_ICO || IsSoundIcon(pData, dwSize)) &&
        (fif != FIF_GIF || IsSoundGif(pData, dwSize))) {
      m_pBitmap = LoadBounded(dwSize, [&](int flags) {
        stream.nPos = 0;
        return FreeImage_LoadFromHandle(fif, &io, &stream, flags);
      });
    }
  }
  if (!m_pBitmap && !LoadMetaFileFromMemory(pData, dwSize)) return FALSE;
  RecalcFrameWidth();
  return TRUE;
}

BOOL CZELImage::LoadMetaFileFromMemory(const BYTE* pData, DWORD dwSize) {
  // Every header is checked against the size before GDI reads the records.
  if (const DWORD nEnh = EnhMetaFileSize(pData, dwSize)) m_hMetaFile = ::SetEnhMetaFileBits(nEnh, pData);
  if (!m_hMetaFile) m_hMetaFile = WinMetaFileToEnh(pData, dwSize);
  if (!m_hMetaFile && dwSize > kPlaceableHeaderSize && ReadAt<DWORD>(pData) == kPlaceableKey)
    m_hMetaFile = WinMetaFileToEnh(pData + kPlaceableHeaderSize, dwSize - kPlaceableHeaderSize);
  return m_hMetaFile != nullptr;
}

BOOL CZELImage::IsReadableMemory(const void* p, SIZE_T nSize) {
  return zel::IsReadableRange(p, nSize);
}

BOOL CZELImage::LoadFromAddress(INT_PTR lpData, long nSize) {
  const void* p = reinterpret_cast<const void*>(lpData);
  if (nSize <= 0 || !IsReadableMemory(p, static_cast<SIZE_T>(nSize))) {
    FreePicture();
    return FALSE;
  }
  return LoadFromMemory(static_cast<const BYTE*>(p), static_cast<DWORD>(nSize));
}
