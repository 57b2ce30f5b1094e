// Reading what the Sketch's export methods write: the header and pixels of
// a BMP file and the record types of an enhanced metafile.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace sketch_test {

inline std::string ReadFileBytes(const std::wstring& path) {
  std::string bytes;
  HANDLE h = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                           nullptr);
  if (h == INVALID_HANDLE_VALUE) return bytes;
  char buffer[65536];
  DWORD n = 0;
  while (::ReadFile(h, buffer, sizeof(buffer), &n, nullptr) && n > 0) bytes.append(buffer, n);
  ::CloseHandle(h);
  return bytes;
}

struct BmpFile {
  bool ok = false;
  BITMAPINFOHEADER info = {};
  std::string bytes;
  DWORD offset = 0;

  explicit BmpFile(const std::wstring& path) : bytes(ReadFileBytes(path)) {
    if (bytes.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) || bytes[0] != 'B' ||
        bytes[1] != 'M')
      return;
    BITMAPFILEHEADER file;
    std::memcpy(&file, bytes.data(), sizeof(file));
    std::memcpy(&info, bytes.data() + sizeof(file), sizeof(info));
    offset = file.bfOffBits;
    ok = info.biBitCount == 24 && info.biHeight != 0;
  }
  int Width() const { return info.biWidth; }
  int Height() const { return info.biHeight < 0 ? -info.biHeight : info.biHeight; }
  // 24-bit rows, bottom-up unless the height is negative.
  COLORREF Pixel(int x, int y) const {
    const int stride = (Width() * 3 + 3) & ~3;
    const int row = info.biHeight > 0 ? Height() - 1 - y : y;
    const size_t at = offset + static_cast<size_t>(row) * stride + static_cast<size_t>(x) * 3;
    if (x < 0 || y < 0 || x >= Width() || y >= Height() || at + 3 > bytes.size())
      return CLR_INVALID;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return RGB(p[2], p[1], p[0]);
  }
};

// The EMF record types, and in the same walk the EMF+ record types inside
// the comment records.
inline void EmfRecordTypes(const std::wstring& path, std::vector<DWORD>* pEmf,
                           std::vector<WORD>* pEmfPlus) {
  const std::string b = ReadFileBytes(path);
  for (size_t at = 0; at + 8 <= b.size();) {
    DWORD type, size;
    std::memcpy(&type, &b[at], 4);
    std::memcpy(&size, &b[at + 4], 4);
    if (size < 8 || at + size > b.size()) break;
    if (pEmf != nullptr) pEmf->push_back(type);
    if (type == EMR_GDICOMMENT && size >= 16 && std::memcmp(&b[at + 12], "EMF+", 4) == 0) {
      for (size_t r = at + 16; r + 12 <= at + size;) {
        WORD t;
        DWORD s;
        std::memcpy(&t, &b[r], 2);
        std::memcpy(&s, &b[r + 4], 4);
        if (pEmfPlus != nullptr) pEmfPlus->push_back(t);
        if (s < 12) break;
        r += s;
      }
    }
    at += size;
  }
}

}  // namespace sketch_test
