// CZELImage: life cycle, frames, transparent colour and copies. Loading is in
// ZELImageLoad.cpp, metadata in ZELImageMetadata.cpp.
#include "core/graphics/ZELImage.h"

#include <FreeImage.h>

#include <stdlib.h>

#include "core/graphics/ZELImageFrame.h"

IMPLEMENT_DYNAMIC(CZELImageFrames, CObject)
IMPLEMENT_DYNAMIC(CZELImage, CObject)

namespace {

// Live images; FreeImage runs while there is one (user-interface thread only).
int g_nLiveImages = 0;

}  // namespace

// --- CZELImageFrames ---------------------------------------------------------

CZELImageFrames::~CZELImageFrames() { RemoveAll(); }

// Frame pointers obtained earlier from this list are invalid after this call.
void CZELImageFrames::RemoveAll() {
  for (INT_PTR i = 0; i < m_frames.GetSize(); ++i) delete m_frames[i];
  m_frames.RemoveAll();
}

CZELImageFrame* CZELImageFrames::GetAt(int nIndex) const {
  if (nIndex < 0 || nIndex >= m_frames.GetSize()) return nullptr;
  return m_frames[nIndex];
}

// Takes ownership in every case, so a frame passed with a negative index is deleted here. Storing
// at index 3 of an empty list makes four entries, the first three null.
void CZELImageFrames::SetAt(int nIndex, CZELImageFrame* pFrame) {
  if (nIndex < 0) {
    delete pFrame;
    return;
  }
  if (nIndex >= m_frames.GetSize()) m_frames.SetSize(nIndex + 1);
  // Storing the same pointer again must not delete the frame that stays in the list.
  if (m_frames[nIndex] != pFrame) delete m_frames[nIndex];
  m_frames[nIndex] = pFrame;
}

// --- CZELImage ---------------------------------------------------------------

CZELImage::CZELImage() {
  // The first live image starts FreeImage; the destructor of the last one stops it.
  if (g_nLiveImages++ == 0) FreeImage_Initialise(FALSE);
}

CZELImage::~CZELImage() {
  // Must come before the count drops: frames and bitmap have to be released while FreeImage is
  // still running. It also leaves m_frames empty for its own destructor, which runs after this
  // body.
  FreePicture();
  if (--g_nLiveImages == 0) FreeImage_DeInitialise();
}

// Transparent colour settings and m_nFrameCount survive, so they still apply to the next picture.
// Handles are set to null, which makes a repeated call harmless.
void CZELImage::FreePicture() {
  if (m_hMetaFile) {
    ::DeleteEnhMetaFile(m_hMetaFile);
    m_hMetaFile = nullptr;
  }
  m_frames.RemoveAll();
  if (m_pBitmap) {
    FreeImage_Unload(m_pBitmap);
    m_pBitmap = nullptr;
  }
  m_strSource.Empty();
  m_nFrameWidth = 0;
}

void CZELImage::Clear() { FreePicture(); }

// Must run again whenever the picture or the frame count changes, because GetFrame positions its
// cuts by m_nFrameWidth. A metafile counts as one frame as wide as its bounds.
void CZELImage::RecalcFrameWidth() {
  if (m_hMetaFile) {
    ENHMETAHEADER header = {};
    m_nFrameWidth = ::GetEnhMetaFileHeader(m_hMetaFile, sizeof(header), &header)
                        ? header.rclBounds.right - header.rclBounds.left
                        : 0;
  } else if (m_pBitmap) {
    // Integer division: a 100 pixel strip with 3 frames gives 33, and the last column belongs to
    // no frame.
    m_nFrameWidth = static_cast<int>(FreeImage_GetWidth(m_pBitmap)) / (m_nFrameCount > 0 ? m_nFrameCount : 1);
  } else {
    m_nFrameWidth = 0;
  }
}

int CZELImage::GetHeight() const {
  if (m_hMetaFile) {
    ENHMETAHEADER header = {};
    if (!::GetEnhMetaFileHeader(m_hMetaFile, sizeof(header), &header)) return 0;
    return header.rclBounds.bottom - header.rclBounds.top;
  }
  return m_pBitmap ? static_cast<int>(FreeImage_GetHeight(m_pBitmap)) : 0;
}

BOOL CZELImage::Is32Bit() const { return m_pBitmap && FreeImage_GetBPP(m_pBitmap) == 32; }

void CZELImage::SetFrameCount(int nCount) {
  int nNew = 1;
  // Keeps every frame at least 2 pixels wide: a 100 pixel bitmap accepts up to 50 frames, and 51
  // falls back to 1.
  if (m_pBitmap && nCount > 0 && nCount <= static_cast<int>(FreeImage_GetWidth(m_pBitmap)) / 2) nNew = nCount;
  // Cached frames were cut at the old width, so they are dropped when the count changes.
  if (nNew != m_nFrameCount) m_frames.RemoveAll();
  m_nFrameCount = nNew;
  RecalcFrameWidth();
}

// Cuts afresh even when the frame is cached, which invalidates the pointer returned earlier for
// this index. FrameAt is the variant that reuses the cache.
CZELImageFrame* CZELImage::GetFrame(int nIndex) {
  if (!m_pBitmap || nIndex < 0 || nIndex >= m_nFrameCount) return nullptr;
  const int nLeft = nIndex * m_nFrameWidth;
  auto* pFrame = new CZELImageFrame(m_pBitmap, nLeft, 0, nLeft + m_nFrameWidth, GetHeight());
  if (m_bHasTransparentColor && FreeImage_GetBPP(m_pBitmap) != 32) pFrame->ApplyTransparentColor(m_clrTransparent);
  // The cache owns the frame from here on; callers must not delete the returned pointer.
  m_frames.SetAt(nIndex, pFrame);
  return pFrame;
}

CZELImageFrame* CZELImage::FrameAt(int nIndex) {
  if (nIndex < 0 || nIndex >= m_nFrameCount) return nullptr;
  CZELImageFrame* pFrame = m_frames.GetAt(nIndex);
  return pFrame ? pFrame : GetFrame(nIndex);
}

HBITMAP CZELImage::GetFrameBitmap(int nIndex) {
  CZELImageFrame* pFrame = FrameAt(nIndex);
  return pFrame ? pFrame->CreateBitmap() : nullptr;
}

// --- Transparent colour --------------------------------------------------------

void CZELImage::SetTransparentColor(LPCWSTR lpszColor) {
  const CString strColor(lpszColor ? lpszColor : L"");
  // Such pictures bring their own transparency: "Auto" then changes nothing, and a decimal colour
  // only switches automatic mode off.
  const BOOL bOwnAlpha = Is32Bit() || m_hMetaFile != nullptr;
  if (strColor.CompareNoCase(L"None") == 0) {
    if (m_bHasTransparentColor) m_frames.RemoveAll();
    m_bHasTransparentColor = 0;
    m_bAutoTransparentColor = 0;
  } else if (strColor.IsEmpty() || strColor.CompareNoCase(L"Auto") == 0) {
    if (bOwnAlpha) return;
    if (m_bHasTransparentColor) m_frames.RemoveAll();
    // Set before detection and kept even without a bitmap, so the automatic mode is remembered for
    // a picture loaded later.
    m_bAutoTransparentColor = 1;
    DetectTransparentColor();
  } else {
    m_bAutoTransparentColor = 0;
    if (bOwnAlpha) return;
    // COLORREF holds red in the low byte: "255" is pure red and "16711935" is magenta. Text
    // without digits gives 0, black.
    const COLORREF clr = static_cast<COLORREF>(_wtoi(strColor));
    // Frames cut without this colour (after "None", or with another one)
    // would be drawn from the cache as they were.
    if (!m_bHasTransparentColor || m_clrTransparent != clr) m_frames.RemoveAll();
    m_clrTransparent = clr;
    m_bHasTransparentColor = 1;
  }
}

CString CZELImage::GetTransparentColor() const {
  // Tested first, so an empty image reports "Auto" whatever colour is stored.
  if (IsEmpty() || m_bAutoTransparentColor) return L"Auto";
  if (!m_bHasTransparentColor) return L"None";
  CString strColor;
  strColor.Format(L"%d", static_cast<int>(m_clrTransparent));
  return strColor;
}

// A result of 0 means either black or that no pixel could be read; in the second case the stored
// colour, its flag and the cache stay as they were.
COLORREF CZELImage::DetectTransparentColor() {
  if (!m_pBitmap) return 0;
  // FreeImage rows are bottom-up: the top-left pixel is in the last row.
  const unsigned nTop = FreeImage_GetHeight(m_pBitmap) - 1;
  COLORREF clr = 0;
  // Palette bitmaps hold indexes, which FreeImage_GetPixelColor does not resolve, so the colour is
  // looked up here. The index is checked against the palette size before it is used.
  if (FreeImage_GetBPP(m_pBitmap) <= 8) {
    BYTE nIndex = 0;
    RGBQUAD* pPalette = FreeImage_GetPalette(m_pBitmap);
    if (!pPalette || !FreeImage_GetPixelIndex(m_pBitmap, 0, nTop, &nIndex) ||
        nIndex >= FreeImage_GetColorsUsed(m_pBitmap))
      return 0;
    clr = RGB(pPalette[nIndex].rgbRed, pPalette[nIndex].rgbGreen, pPalette[nIndex].rgbBlue);
  } else {
    RGBQUAD quad = {};
    if (!FreeImage_GetPixelColor(m_pBitmap, 0, nTop, &quad)) return 0;
    clr = RGB(quad.rgbRed, quad.rgbGreen, quad.rgbBlue);
  }
  // Frames already cut with this same colour are still right and stay cached.
  if (!m_bHasTransparentColor || clr != m_clrTransparent) m_frames.RemoveAll();
  m_clrTransparent = clr;
  m_bHasTransparentColor = 1;
  return clr;
}

// --- Copies --------------------------------------------------------------------

CZELImage* CZELImage::Clone() const {
  // The frame cache is not copied; the clone cuts its own frames on demand from the copied count
  // and width.
  auto* pCopy = new CZELImage;
  pCopy->m_bWindowDC = m_bWindowDC;
  pCopy->m_bHasTransparentColor = m_bHasTransparentColor;
  pCopy->m_bAutoTransparentColor = m_bAutoTransparentColor;
  pCopy->m_clrTransparent = m_clrTransparent;
  pCopy->m_strSource = m_strSource;
  pCopy->m_nFrameCount = m_nFrameCount;
  pCopy->m_nFrameWidth = m_nFrameWidth;
  // Metafile and bitmap are duplicated, not shared, because each image frees its own in
  // FreePicture.
  if (m_hMetaFile) pCopy->m_hMetaFile = ::CopyEnhMetaFileW(m_hMetaFile, nullptr);
  if (m_pBitmap) pCopy->m_pBitmap = FreeImage_Clone(m_pBitmap);
  if (pCopy->IsEmpty() && !IsEmpty()) {
    // The copy failed: keep the copy consistent rather than half-set.
    pCopy->m_strSource.Empty();
    pCopy->m_nFrameWidth = 0;
  }
  return pCopy;
}
