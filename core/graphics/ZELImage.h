// CZELImage: a picture named by an image reference (a file, "archive#entry"
// of a zip archive, or "module#name" of a resource), loaded into a FreeImage
// bitmap of any depth or into an enhanced metafile. A bitmap is cut into
// equally wide frames side by side (an image strip of states or animation
// frames); frames are cut on demand into 32-bit copies and cached. A
// transparent colour gives alpha 0 to matching pixels of bitmaps that carry
// no alpha of their own. Metadata that FreeImage read with the bitmap is
// exposed as delimited text.
//
// Loading lives in ZELImageLoad.cpp, frames and transparency in ZELImage.cpp,
// metadata in ZELImageMetadata.cpp; drawing and effects in their own files.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

struct FIBITMAP;
class CZELImageFrame;

// The frames cut so far, by index; entries may be null. Owns its frames.
class CZELImageFrames : public CObject {
  DECLARE_DYNAMIC(CZELImageFrames)

 public:
  CZELImageFrames() = default;
  ~CZELImageFrames() override;

  // Deletes every frame and empties the list.
  void RemoveAll();
  // The frame at the index, null when none is cached or out of range.
  CZELImageFrame* GetAt(int nIndex) const;
  // Stores the frame at the index (growing the list), deleting the one there.
  void SetAt(int nIndex, CZELImageFrame* pFrame);
  int GetSize() const { return static_cast<int>(m_frames.GetSize()); }

 private:
  CArray<CZELImageFrame*, CZELImageFrame*> m_frames;
};

class CZELImage : public CObject {
  DECLARE_DYNAMIC(CZELImage)

 public:
  CZELImage();
  ~CZELImage() override;

  // --- References and loading ---------------------------------------------
  // Loads an image reference; on success the source becomes the text and an
  // automatic transparent colour is detected. False for an empty text (which
  // clears the image), a directory (which leaves the image untouched) or a
  // failed load (which leaves the image empty).
  BOOL Load(LPCWSTR lpszReference);
  // An image file or a metafile (".emf", ".wmf", placeable WMF); the EXIF
  // orientation of a bitmap is applied.
  BOOL LoadFile(LPCWSTR lpszPath);
  // Resource types tried: "PNG", RT_RCDATA, RT_BITMAP, RT_ICON.
  BOOL LoadFromResource(HMODULE hModule, LPCWSTR lpszName);
  BOOL LoadFromResource(HMODULE hModule, UINT nID) { return LoadFromResource(hModule, MAKEINTRESOURCEW(nID)); }
  // Any format FreeImage detects, else an enhanced, Windows or placeable
  // Windows metafile. The bytes are not kept.
  BOOL LoadFromMemory(const BYTE* pData, DWORD dwSize);
  // A block the host hands over by address within this process: the whole
  // range must be committed readable memory, else nothing is read and the
  // image is left empty.
  BOOL LoadFromAddress(INT_PTR lpData, long nSize);
  // True when [p, p + size) lies entirely in committed, readable pages.
  static BOOL IsReadableMemory(const void* p, SIZE_T nSize);

  // Frees the metafile, or the frame cache and the bitmap; empties the source.
  void Clear();
  BOOL IsEmpty() const { return m_pBitmap == nullptr && m_hMetaFile == nullptr; }
  // True when the file exists and FreeImage can read its format (by content,
  // else by the file name's extension).
  static BOOL IsImageFile(LPCWSTR lpszPath);

  // --- Frames -------------------------------------------------------------
  // n frames for a bitmap when 0 < n <= width / 2, else 1.
  void SetFrameCount(int nCount);
  int GetFrameCount() const { return m_nFrameCount; }
  int GetFrameWidth() const { return m_nFrameWidth; }
  int GetHeight() const;
  CRect GetFrameRect() const { return CRect(0, 0, m_nFrameWidth, GetHeight()); }
  // Cuts frame i from the bitmap into the cache (replacing a cached one);
  // null for an index outside 0 .. count - 1 or without a bitmap.
  CZELImageFrame* GetFrame(int nIndex);
  // A new HBITMAP of frame n owned by the caller; null for a metafile or an
  // index out of range.
  HBITMAP GetFrameBitmap(int nIndex);
  // A 32-bits-per-pixel bitmap (false for a metafile or an empty image).
  BOOL Is32Bit() const;

  // --- Transparent colour -------------------------------------------------
  // "None", "Auto" (or empty) or a decimal COLORREF.
  void SetTransparentColor(LPCWSTR lpszColor);
  CString GetTransparentColor() const;
  // The top-left pixel's colour (palette-aware); marks a colour in force.
  COLORREF DetectTransparentColor();
  BOOL HasTransparentColor() const { return m_bHasTransparentColor; }
  BOOL IsAutoTransparentColor() const { return m_bAutoTransparentColor; }
  COLORREF GetTransparentColorValue() const { return m_clrTransparent; }

  // A copy with the same settings and picture; an empty frame cache. The
  // caller owns it.
  CZELImage* Clone() const;

  // --- Accessors ----------------------------------------------------------
  const CString& GetSource() const { return m_strSource; }
  FIBITMAP* GetBitmap() const { return m_pBitmap; }
  HENHMETAFILE GetMetaFile() const { return m_hMetaFile; }
  CZELImageFrames& GetFrames() { return m_frames; }
  // Set by an owner that draws into a DC covering a whole window.
  void SetWindowDC(BOOL bWindowDC) { m_bWindowDC = bWindowDC ? 1 : 0; }
  BOOL IsWindowDC() const { return m_bWindowDC; }

  // --- Drawing and effects (implemented with the effects) -------------------
  void Draw(int nFrame, CDC* pDC, LPCRECT lpRect);
  void DrawGrayscale(int nFrame, CDC* pDC, LPCRECT lpRect);
  void DrawSaturate(int nFrame, CDC* pDC, LPCRECT lpRect);
  void DrawWatermark(int nFrame, CDC* pDC, LPCRECT lpRect);
  void DrawTextcolor(int nFrame, CDC* pDC, COLORREF clr, LPCRECT lpRect);
  void DrawLevitate(int nFrame, CDC* pDC, COLORREF clrShadow, LPCRECT lpRect, int nOffsetX, int nOffsetY);
  // Mode 0: embossed (white at +1,+1, then COLOR_BTNSHADOW); 2: the colour;
  // other modes and 32-bit bitmaps: COLOR_BTNSHADOW.
  void DrawDisabled(int nFrame, CDC* pDC, int nMode, COLORREF clr, LPCRECT lpRect);
  // Frame 0's pixels with rows top-down; false without a frame or pixels.
  BOOL LockFirstFrameBits(int* pWidth, int* pHeight, int* pPitch, BYTE** ppBits);
  void UnlockFirstFrameBits(BYTE** ppBits);

  // --- Metadata -------------------------------------------------------------
  // The FreeImage model number of a name by its start ("Exif" is ExifMain,
  // "exifgps" ExifGPS); -1 when none matches.
  static int GetMetadataModel(LPCWSTR lpszName);
  // "None" for a number outside 0 .. 10.
  static CString GetMetadataModelName(int nModel);
  // Names of the models with tags, in number order, separated by chDelim.
  CString GetMetadataModels(WCHAR chDelim) const;
  // key, chDelim - 1, value, chDelim - 1, description; tags separated by chDelim.
  CString GetMetadataTags(int nModel, WCHAR chDelim) const;
  // value, chDelim, description; empty when the tag is missing.
  CString GetMetadataTag(int nModel, LPCWSTR lpszKey, WCHAR chDelim) const;

 protected:
  // The cached frame at the index, else a newly cut one; null when none.
  CZELImageFrame* FrameAt(int nIndex);
  // Frees the picture and the frame cache, empties the source.
  void FreePicture();
  void RecalcFrameWidth();
  // Rotates and flips by the EXIF "Orientation" tag of the main EXIF model.
  void ApplyExifOrientation();
  BOOL LoadFromZip(LPCWSTR lpszArchive, LPCWSTR lpszEntry);
  BOOL LoadMetaFileFromMemory(const BYTE* pData, DWORD dwSize);
  BOOL LoadMetaFileFromFile(LPCWSTR lpszPath);

  BYTE m_bWindowDC = 0;
  BYTE m_bHasTransparentColor = 0;
  BYTE m_bAutoTransparentColor = 1;
  COLORREF m_clrTransparent = 0;
  CString m_strSource;
  HENHMETAFILE m_hMetaFile = nullptr;
  int m_nFrameCount = 1;
  int m_nFrameWidth = 0;
  CZELImageFrames m_frames;
  FIBITMAP* m_pBitmap = nullptr;
};
