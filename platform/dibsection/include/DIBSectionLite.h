// CDIBSectionLite: a device-independent copy of a bitmap that the program can
// reach byte by byte. Only what the splash window needs: a copy of the same
// size and depth with bottom-up rows, and premultiplied colours for layered
// windows.
#pragma once

#include <windows.h>

class CDIBSectionLite {
 public:
  CDIBSectionLite() = default;
  ~CDIBSectionLite();
  CDIBSectionLite(const CDIBSectionLite&) = delete;
  CDIBSectionLite& operator=(const CDIBSectionLite&) = delete;

  // Replaces the section by a copy (BitBlt) of the bitmap: same width, height
  // and bits per pixel, rows bottom-up. FALSE, with no section left, for a
  // null or invalid bitmap, a palette depth (8 bits or fewer) or when the
  // section or the copy cannot be made. The bitmap must not be selected into
  // a DC; the caller keeps it.
  BOOL SetBitmap(HBITMAP hBitmap);
  // Each blue, green and red byte becomes byte * alpha / 255 (truncated).
  // FALSE without a 32-bit section.
  BOOL PreMultiply();
  // Frees the section.
  void DeleteObject();

  HBITMAP GetSafeHandle() const { return m_hBitmap; }
  operator HBITMAP() const { return m_hBitmap; }
  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }
  int GetBitCount() const { return m_nBitCount; }
  // Bytes per row (rows are padded to 4 bytes); the first row is the bottom one.
  int GetPitch() const { return ((m_nWidth * m_nBitCount + 31) / 32) * 4; }
  BYTE* GetDIBits() const { return m_pBits; }

 private:
  HBITMAP m_hBitmap = nullptr;
  BYTE* m_pBits = nullptr;
  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nBitCount = 0;
};
