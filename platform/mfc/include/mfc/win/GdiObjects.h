// Wrappers of GDI objects: pens, brushes, fonts, bitmaps, regions, palettes.
//
// A wrapper owns the handle it created or was given with Attach: its
// destructor deletes it. FromHandle answers the owning wrapper when one of
// this process holds the handle, else a temporary wrapper that does not own
// it. Temporary wrappers (of GDI objects, device contexts, menus and image
// lists) belong to the thread that asked for them. Those made inside a
// framework call (a window procedure) are freed when the outermost call
// returns; the others when the thread frees all temporaries
// (zel::mfc::FreeTemporaryGdiObjects(), CWnd::DeleteTempMap). Keep no
// temporary pointer beyond that.
#pragma once

#include <windows.h>

#include "mfc/core/Geometry.h"
#include "mfc/core/Object.h"
#include "mfc/core/String.h"

class CDC;
class CBitmap;

namespace zel::mfc {

// Deletes this thread's temporary wrappers (GDI objects, DCs, menus, image
// lists): all of them, or with bAll false only those made inside framework
// calls. Handles stay as they are: the wrappers never owned them.
void FreeTemporaryGdiObjects(bool bAll = true);

// Number of temporary wrappers this thread holds (all kinds).
int TemporaryGdiObjectCount();

}  // namespace zel::mfc

class CGdiObject : public CObject {
  DECLARE_DYNCREATE(CGdiObject)
 public:
  CGdiObject() = default;
  ~CGdiObject() override;  // deletes the handle it holds

  HGDIOBJ m_hObject = nullptr;

  operator HGDIOBJ() const { return m_hObject; }
  // Null for a null object pointer as well.
  HGDIOBJ GetSafeHandle() const;

  // The wrapper of a handle (see the top of this file); null for null. The
  // temporary one is of the class of the handle's object type.
  static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
  // Same as zel::mfc::FreeTemporaryGdiObjects().
  static void PASCAL DeleteTempMap();

  // Takes ownership. FALSE for a null handle or when one is held already.
  BOOL Attach(HGDIOBJ hObject);
  // Gives up ownership without deleting; answers the handle.
  HGDIOBJ Detach();
  // Deletes the held object; FALSE when there was none.
  BOOL DeleteObject();

  // GetObject of the handle (LOGPEN, LOGBRUSH, LOGFONT, BITMAP, ...).
  int GetObject(int nCount, LPVOID lpObject) const;
  UINT GetObjectType() const;
  BOOL CreateStockObject(int nIndex);  // wraps, but a stock object is never deleted
  BOOL UnrealizeObject();

  BOOL operator==(const CGdiObject& obj) const { return m_hObject == obj.m_hObject; }
  BOOL operator!=(const CGdiObject& obj) const { return m_hObject != obj.m_hObject; }

 protected:
  // Attach for the Create functions: a null handle (GDI refused) gives FALSE,
  // a handle that cannot be attached is deleted.
  BOOL AttachCreated(HGDIOBJ hObject);

 private:
  HGDIOBJ m_hMapped = nullptr;  // key of this wrapper in the owners' map
};

class CPen : public CGdiObject {
  DECLARE_DYNCREATE(CPen)
 public:
  static CPen* PASCAL FromHandle(HPEN hPen);

  CPen() = default;
  // These raise CResourceException* when GDI refuses.
  CPen(int nPenStyle, int nWidth, COLORREF crColor);
  CPen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount = 0,
       const DWORD* lpStyle = nullptr);

  BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
  // ExtCreatePen: geometric or cosmetic pen with an optional user style.
  BOOL CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount = 0,
                 const DWORD* lpStyle = nullptr);
  BOOL CreatePenIndirect(LPLOGPEN lpLogPen);

  operator HPEN() const { return static_cast<HPEN>(m_hObject); }
  int GetLogPen(LOGPEN* pLogPen);
  int GetExtLogPen(EXTLOGPEN* pLogPen);
};

class CBrush : public CGdiObject {
  DECLARE_DYNCREATE(CBrush)
 public:
  static CBrush* PASCAL FromHandle(HBRUSH hBrush);

  CBrush() = default;
  // These raise CResourceException* when GDI refuses.
  explicit CBrush(COLORREF crColor);
  CBrush(int nIndex, COLORREF crColor);  // hatched
  explicit CBrush(CBitmap* pBitmap);     // pattern

  BOOL CreateSolidBrush(COLORREF crColor);
  BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
  BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush);
  BOOL CreatePatternBrush(CBitmap* pBitmap);
  BOOL CreateDIBPatternBrush(const void* lpPackedDIB, UINT nUsage);
  BOOL CreateSysColorBrush(int nIndex);

  operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
  int GetLogBrush(LOGBRUSH* pLogBrush);
};

class CFont : public CGdiObject {
  DECLARE_DYNCREATE(CFont)
 public:
  static CFont* PASCAL FromHandle(HFONT hFont);

  CFont() = default;

  BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
  BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                  BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
                  BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename);
  // nPointSize in tenths of a point; the height is converted to logical units
  // of pDC's attribute DC (of the screen when null).
  BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = nullptr);
  // lfHeight of *lpLogFont in tenths of a point, as above.
  BOOL CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC = nullptr);

  operator HFONT() const { return static_cast<HFONT>(m_hObject); }
  int GetLogFont(LOGFONT* pLogFont);
};

class CBitmap : public CGdiObject {
  DECLARE_DYNCREATE(CBitmap)
 public:
  static CBitmap* PASCAL FromHandle(HBITMAP hBitmap);

  CBitmap() = default;

  // From the resource module (zel::mfc::GetResourceModule()).
  BOOL LoadBitmap(LPCTSTR lpszResourceName);
  BOOL LoadBitmap(UINT nIDResource);
  BOOL LoadOEMBitmap(UINT nIDBitmap);  // OBM_*

  BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
  BOOL CreateBitmapIndirect(LPBITMAP lpBitmap);
  BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
  BOOL CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight);

  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
  int GetBitmap(BITMAP* pBitMap);

  DWORD SetBitmapBits(DWORD dwCount, const void* lpBits);
  DWORD GetBitmapBits(DWORD dwCount, LPVOID lpBits) const;
  CSize SetBitmapDimension(int nWidth, int nHeight);
  CSize GetBitmapDimension() const;
};

class CRgn : public CGdiObject {
  DECLARE_DYNCREATE(CRgn)
 public:
  static CRgn* PASCAL FromHandle(HRGN hRgn);

  CRgn() = default;

  BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
  BOOL CreateRectRgnIndirect(LPCRECT lpRect);
  BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
  BOOL CreateEllipticRgnIndirect(LPCRECT lpRect);
  BOOL CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode);
  BOOL CreatePolyPolygonRgn(const POINT* lpPoints, const INT* lpPolyCounts, int nCount,
                            int nPolyFillMode);
  BOOL CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3);
  BOOL CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData);

  // The region object must exist already (any Create above); these answer
  // NULLREGION, SIMPLEREGION, COMPLEXREGION or ERROR.
  int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode);
  int CopyRgn(const CRgn* pRgnSrc);
  int OffsetRgn(int x, int y);
  int OffsetRgn(POINT point);
  int GetRgnBox(LPRECT lpRect) const;

  BOOL EqualRgn(const CRgn* pRgn) const;
  BOOL PtInRegion(int x, int y) const;
  BOOL PtInRegion(POINT point) const;
  BOOL RectInRegion(LPCRECT lpRect) const;
  void SetRectRgn(int x1, int y1, int x2, int y2);
  void SetRectRgn(LPCRECT lpRect);
  int GetRegionData(LPRGNDATA lpRgnData, int nCount) const;

  operator HRGN() const { return static_cast<HRGN>(m_hObject); }
};

class CPalette : public CGdiObject {
  DECLARE_DYNCREATE(CPalette)
 public:
  static CPalette* PASCAL FromHandle(HPALETTE hPalette);

  CPalette() = default;

  BOOL CreatePalette(LPLOGPALETTE lpLogPalette);
  BOOL CreateHalftonePalette(CDC* pDC);

  operator HPALETTE() const { return static_cast<HPALETTE>(m_hObject); }
  int GetEntryCount();
  UINT GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const;
  UINT SetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors);
  void AnimatePalette(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors);
  UINT GetNearestPaletteIndex(COLORREF crColor) const;
  BOOL ResizePalette(UINT nNumEntries);
};
