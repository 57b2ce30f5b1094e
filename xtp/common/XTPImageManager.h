// The icon store of the XTP classes: icon sets by command id, registered
// image lists and the shared strips; with the static image operations that
// use no manager state (blitting, premultiplying, effects and loaders).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/CmdTarget.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPImageManagerImageHandle.h"
#include "xtp/common/XTPImageManagerResource.h"

class CXTPPropExchange;

// Ids that mark a separator in a strip with fewer pictures than ids.
constexpr UINT XTP_IMAGEMANAGER_SEPARATOR_ID = 0xDEADBEAF;
// The schema the icon's binary form is written with.
constexpr int XTP_IMAGEMANAGER_SCHEMA = 39;

class CXTPImageManager : public CCmdTarget {
 public:
  using CIconSetMap = CMap<UINT, UINT, CXTPImageManagerIconSet*, CXTPImageManagerIconSet*>;
  using CStripMap = CMap<DWORD, DWORD, CXTPImageManagerResource*, CXTPImageManagerResource*>;

  CXTPImageManager();
  ~CXTPImageManager() override;

  // --- Storing ---------------------------------------------------------------
  BOOL SetIcon(const CXTPImageManagerImageHandle& image, UINT nIDCommand, int nState = 0,
               CSize szIcon = CSize(0, 0));
  BOOL SetIcons(CBitmap& bmpIcons, const UINT* pCommands, int nCount, CSize szIcon,
                BOOL bAlpha = FALSE);
  BOOL SetIconsFromResource(LPCTSTR lpszResource, const UINT* pCommands, int nCount,
                            CSize szIcon = CSize(0, 0));
  BOOL SetIconsFromResource(UINT nIDResource, const UINT* pCommands, int nCount,
                            CSize szIcon = CSize(0, 0)) {
    return SetIconsFromResource(MAKEINTRESOURCE(nIDResource), pCommands, nCount, szIcon);
  }
  BOOL SetIconsFromImageList(CImageList* pImageList, const UINT* pCommands, int nCount,
                             int nState = 0, CSize szIcon = CSize(0, 0));
  BOOL SetIconFromIcoFile(LPCTSTR lpszPath, UINT nIDCommand, int nState = 0,
                          CSize szIcon = CSize(0, 0));
  // The same reading of an icon file already in memory.
  BOOL SetIconFromIcoData(const BYTE* pData, DWORD nSize, UINT nIDCommand, int nState,
                          CSize szIcon);
  BOOL SetIconFromResource(LPCTSTR lpszName, UINT nIDCommand, int nState = 0,
                           CSize szIcon = CSize(0, 0));
  BOOL SetIconsFromGroupIcon(HMODULE hModule, LPCTSTR lpszName, UINT nIDCommand, int nState,
                             CSize szIcon);
  // Registers an image list whose image 0 answers for nFirstCommand;
  // bOwnsList: the manager destroys the handle.
  void AddImageList(HIMAGELIST hList, UINT nFirstCommand, BOOL bOwnsList = FALSE);

  // --- Lookup ----------------------------------------------------------------
  CXTPImageManagerIcon* GetImage(UINT nIDCommand, int nWidth = 16) const;
  BOOL HasIcon(UINT nIDCommand, int nWidth = 16) const;
  CXTPImageManagerImageList* FindImageList(UINT nIDCommand) const;
  CXTPImageManagerIconSet* GetIconSet(UINT nIDCommand) const;
  CXTPImageManagerResource* GetStrip(int cx, int cy);
  CIconSetMap* GetImages() { return &m_mapIconSets; }

  void RemoveAll();
  void DropDerivedImages();

  // --- Persistence -------------------------------------------------------------
  void DoPropExchange(CXTPPropExchange* pPX);
  // The icons of one command id ("CustomIcon" of a control record).
  void DoPropExchange(UINT nCommand, CXTPPropExchange* pPX);
  void Serialize(CArchive& ar) override;

  // --- Blitting (no manager state) ---------------------------------------------
  static BOOL AlphaBlend(HDC hdcDest, const RECT& rcDest, HDC hdcSrc, const RECT& rcSrc);
  static BOOL AlphaBlendConstant(HDC hdcDest, const RECT& rcDest, HDC hdcSrc, const RECT& rcSrc,
                                 BYTE nAlpha);
  static BOOL AlphaBlendManual(HDC hdcDest, int x, int y, int cx, int cy, HDC hdcSrc, int sx,
                               int sy, int scx, int scy);
  static BOOL BlendDIBs(HBITMAP hbmSrc, BOOL bSrcMirrored, HBITMAP hbmDest, BOOL bDestMirrored,
                        HBITMAP hbmOut);
  static BOOL TransparentBlt(HDC hdcDest, const RECT& rcDest, HDC hdcSrc, const RECT& rcSrc,
                             COLORREF clrTransparent);
  static BOOL MaskTransparentBlt(HDC hdcDest, int x, int y, int cx, int cy, HDC hdcSrc, int sx,
                                 int sy, int scx, int scy, COLORREF clrTransparent);
  static HBITMAP Create32BppDIBSection(HDC hDC, int cx, int cy, LPBYTE* lpBits = nullptr);
  // pnAlpha: null, or 0 / -1 to detect whether the alpha channel is used.
  static HBITMAP MakePremultipliedCopy(HBITMAP hBitmap, int* pnAlpha = nullptr,
                                       LPBYTE* lpBits = nullptr);
  // The name the command-bar themes use; the caller keeps hBitmap.
  static HBITMAP PremultiplyBitmap(HBITMAP hBitmap) { return MakePremultipliedCopy(hBitmap); }
  // The 40-byte header and the pixels (new[]) of a 32-bit bitmap.
  static BOOL GetBitmapBits32(CDC* pDC, HBITMAP hBitmap, BITMAPINFOHEADER& bih, LPBYTE& pBits,
                              UINT& nSize);
  static HBITMAP Copy32BitBitmap(HBITMAP hBitmap, LPBYTE* lpBits = nullptr);
  static void DrawAlphaBitmap(CDC* pDC, HBITMAP hBitmap, int x, int y, int cx, int cy,
                              int sx = 0, int sy = 0, int scx = 0, int scy = 0);
  static void DrawIconThroughBuffer(CDC* pDC, HICON hIcon, int x, int y, int cx, int cy);
  // An icon that stays opaque on glass: drawn through a buffer whose alpha
  // is 255 wherever the icon's mask is opaque.
  static void DrawIconOpaque(HDC hDC, HICON hIcon, CPoint pt, CSize sz);
  static BOOL IsWin2KOrGreater();
  static BOOL HasAlphaImageLists();
  static BOOL SameBitmapLayout(const BITMAP& bm1, const BITMAP& bm2);

  // --- Effects -----------------------------------------------------------------
  static BOOL DisableBitmap(HDC hDC, const RECT& rc, COLORREF clrDisabledLight = 0xFAFAFA,
                            COLORREF clrDisabledDark = 0x808080);
  static BOOL GreyOutLightened(HDC hDC, const RECT& rc, int nBlend);
  static BOOL DisableDIBPixels(HBITMAP hBitmap, COLORREF clrLight, COLORREF clrDark, int nBlend);
  static HICON ScaleIcon(HICON hIcon, int nWidth, CSize szSource);
  static BOOL IsAlphaIcon(HICON hIcon);

  // --- Loaders -----------------------------------------------------------------
  static HBITMAP LoadBitmapFromFile(LPCTSTR lpszFileName, BOOL* pbAlphaBitmap = nullptr);
  static BOOL Is32BitBitmapFile(LPCTSTR lpszFileName);
  static HBITMAP LoadBitmapFromResource(LPCTSTR lpszResource, BOOL* pbAlpha);
  static HBITMAP LoadBitmapFromResource(HMODULE hModule, LPCTSTR lpszResource, BOOL* pbAlpha);
  static HBITMAP Load32BitResourceBitmap(HMODULE hModule, LPCTSTR lpszResource);
  static BOOL SplitAlphaBitmap(HBITMAP hBitmap, int nCount, HBITMAP* pBitmaps);
  static COLORREF GetBitmapPixel(CBitmap* pBitmap, int x, int y);
  // Header with colour table (new[]) and pixels (new[]); FALSE on failure.
  static BOOL GetBitmapBits(HBITMAP hBitmap, LPBYTE& pInfo, DWORD& nInfoSize, LPBYTE& pBits,
                            DWORD& nBitsSize);
  static void WriteBitmap(CArchive& ar, HBITMAP hBitmap);
  // Null for an empty block; a bad header raises the archive's exception.
  static HBITMAP ReadBitmap(CArchive& ar);

  // Clipboard formats, registered at load.
  static CLIPFORMAT m_nImageClipFormat;
  static CLIPFORMAT m_nAlphaClipFormat;

  BOOL m_bShareStrips = TRUE;
  COLORREF m_clrTransparent = COLORREF(-1);
  CIconSetMap m_mapIconSets;
  CArray<CXTPImageManagerImageList*, CXTPImageManagerImageList*> m_arrLists;
  CStripMap m_mapStrips;
  UINT m_nLastCustomId = 0x10AAA;
  int m_nMirrorMode = 2;

 protected:
  void ExchangeIconSet(UINT nCommand, CXTPPropExchange* pPX);
};

// Built on first use, destroyed at process exit.
CXTPImageManager* XTPImageManager();

// The source rectangle into the destination with a constant alpha and the
// source's per-pixel alpha; right-to-left destinations too.
BOOL XTPDrawAlphaBlend(HDC hdcDest, const CRect& rcDest, HDC hdcSrc, const CRect& rcSrc,
                       BYTE nAlpha);
// Each pixel of the rectangle becomes its luminance lightened toward white
// by nLightness / 255.
BOOL XTPDrawGrayscaleDC(HDC hDC, const RECT* lpRect, int nLightness);
