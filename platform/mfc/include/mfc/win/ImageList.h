// CImageList: a common-controls image list.
//
// The object owns the list it created or was given with Attach: the destructor
// deletes it. FromHandle answers the owning CImageList, else a temporary
// wrapper (freed by zel::mfc::FreeTemporaryGdiObjects(), see
// mfc/win/GdiObjects.h).
#pragma once

#include <windows.h>
// After windows.h:
#include <commctrl.h>
#include <shellapi.h>  // ExtractIcon is a macro there; keep the member's name stable

#include "mfc/core/Geometry.h"
#include "mfc/core/Object.h"

class CBitmap;
class CDC;
class CWnd;

class CImageList : public CObject {
  DECLARE_DYNCREATE(CImageList)
 public:
  CImageList() = default;
  ~CImageList() override;  // deletes a list still attached

  HIMAGELIST m_hImageList = nullptr;

  operator HIMAGELIST() const { return m_hImageList; }
  HIMAGELIST GetSafeHandle() const;  // null for a null object pointer as well

  static CImageList* PASCAL FromHandle(HIMAGELIST hImageList);
  static CImageList* PASCAL FromHandlePermanent(HIMAGELIST hImageList);
  static void PASCAL DeleteTempMap();

  BOOL Attach(HIMAGELIST hImageList);  // FALSE for null or when one is held
  HIMAGELIST Detach();
  BOOL DeleteImageList();

  // ILC_* flags, e.g. ILC_COLOR32 | ILC_MASK.
  BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
  // Cells cx wide cut from a bitmap resource of the resource module;
  // crMask is the transparent colour (CLR_NONE for none).
  BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
  BOOL Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask);
  // Image nImage2 of the second list drawn over nImage1 of the first.
  BOOL Create(CImageList& imagelist1, int nImage1, CImageList& imagelist2, int nImage2, int dx,
              int dy);
  BOOL Create(CImageList* pImageList);  // a copy

  int GetImageCount() const;
  BOOL SetImageCount(UINT uNewCount);
  BOOL GetIconSize(int* cx, int* cy) const;
  BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const;
  COLORREF SetBkColor(COLORREF cr);  // CLR_NONE draws transparently
  COLORREF GetBkColor() const;

  // The index of the first image added, or -1.
  int Add(CBitmap* pbmImage, CBitmap* pbmMask);
  int Add(CBitmap* pbmImage, COLORREF crMask);
  int Add(HICON hIcon);
  BOOL Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask);
  int Replace(int nImage, HICON hIcon);
  BOOL Remove(int nImage);  // -1 removes all
  // A new icon the caller destroys, or null.
  HICON ExtractIcon(int nImage);
  BOOL SetOverlayImage(int nImage, int nOverlay);

  // ILD_* style.
  BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
  BOOL DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg, UINT nStyle);
  BOOL DrawIndirect(IMAGELISTDRAWPARAMS* pimldp);

  // Drag images: a list shows one drag image at a time for the whole process.
  BOOL BeginDrag(int nImage, CPoint ptHotSpot);
  static void PASCAL EndDrag();
  static BOOL PASCAL DragMove(CPoint pt);
  BOOL SetDragCursorImage(int nDrag, CPoint ptHotSpot);
  static BOOL PASCAL DragShowNolock(BOOL bShow);
  static BOOL PASCAL DragEnter(CWnd* pWndLock, CPoint point);
  static BOOL PASCAL DragLeave(CWnd* pWndLock);
  static CImageList* PASCAL GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot);

 private:
  BOOL AttachCreated(HIMAGELIST hImageList);
  HIMAGELIST m_hMapped = nullptr;  // key of this wrapper in the owners' map
};
