#include "mfc/win/ImageList.h"

#include "HandleMaps.h"
#include "mfc/win/Dc.h"
#include "mfc/win/GdiObjects.h"

using zel::mfc::detail::PermanentImageLists;

IMPLEMENT_DYNCREATE(CImageList, CObject)

namespace {

// Image lists need comctl32 set up; once per process is enough.
void InitImageLists() {
  static const BOOL bInit = [] {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES};
    return ::InitCommonControlsEx(&icc);
  }();
  (void)bInit;
}

HBITMAP BitmapOf(CBitmap* pBitmap) { return static_cast<HBITMAP>(pBitmap->GetSafeHandle()); }

}  // namespace

CImageList::~CImageList() {
  DeleteImageList();
  if (m_hMapped) PermanentImageLists().Remove(m_hMapped, this);
}

HIMAGELIST CImageList::GetSafeHandle() const {
  const CImageList* self = zel::mfc::detail::MaybeNull(this);
  return self == nullptr ? nullptr : self->m_hImageList;
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList) {
  if (hImageList == nullptr) return nullptr;
  if (CImageList* p = FromHandlePermanent(hImageList)) return p;
  return zel::mfc::detail::FindOrMakeTemporary(
      zel::mfc::detail::ThreadTempMaps().imageList, hImageList,
      [&](CImageList* p) { return p->m_hImageList == hImageList; },
      [&] {
        CImageList* p = new CImageList;
        p->m_hImageList = hImageList;
        return p;
      });
}

CImageList* PASCAL CImageList::FromHandlePermanent(HIMAGELIST hImageList) {
  if (hImageList == nullptr) return nullptr;
  return static_cast<CImageList*>(PermanentImageLists().Find(hImageList));
}

void PASCAL CImageList::DeleteTempMap() { zel::mfc::FreeTemporaryGdiObjects(); }

BOOL CImageList::Attach(HIMAGELIST hImageList) {
  if (hImageList == nullptr || m_hImageList != nullptr) return FALSE;
  if (m_hMapped) PermanentImageLists().Remove(m_hMapped, this);
  m_hMapped = nullptr;
  PermanentImageLists().Set(hImageList, this);
  m_hMapped = hImageList;
  m_hImageList = hImageList;
  return TRUE;
}

HIMAGELIST CImageList::Detach() {
  HIMAGELIST hImageList = m_hImageList;
  if (m_hMapped) PermanentImageLists().Remove(m_hMapped, this);
  m_hMapped = nullptr;
  m_hImageList = nullptr;
  return hImageList;
}

BOOL CImageList::AttachCreated(HIMAGELIST hImageList) {
  if (hImageList == nullptr) return FALSE;
  try {
    if (Attach(hImageList)) return TRUE;
  } catch (...) {
    ::ImageList_Destroy(hImageList);
    throw;
  }
  ::ImageList_Destroy(hImageList);
  return FALSE;
}

BOOL CImageList::DeleteImageList() {
  if (m_hImageList == nullptr) return FALSE;
  return ::ImageList_Destroy(Detach());
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
  InitImageLists();
  return AttachCreated(::ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask) {
  return Create(MAKEINTRESOURCEW(nBitmapID), cx, nGrow, crMask);
}

BOOL CImageList::Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask) {
  InitImageLists();
  return AttachCreated(::ImageList_LoadImageW(zel::mfc::GetResourceModule(), lpszBitmapID, cx,
                                              nGrow, crMask, IMAGE_BITMAP, 0));
}

BOOL CImageList::Create(CImageList& imagelist1, int nImage1, CImageList& imagelist2, int nImage2,
                        int dx, int dy) {
  InitImageLists();
  return AttachCreated(::ImageList_Merge(imagelist1.m_hImageList, nImage1, imagelist2.m_hImageList,
                                         nImage2, dx, dy));
}

BOOL CImageList::Create(CImageList* pImageList) {
  InitImageLists();
  return AttachCreated(::ImageList_Duplicate(pImageList->GetSafeHandle()));
}

int CImageList::GetImageCount() const { return ::ImageList_GetImageCount(m_hImageList); }

BOOL CImageList::SetImageCount(UINT uNewCount) {
  return ::ImageList_SetImageCount(m_hImageList, uNewCount);
}

BOOL CImageList::GetIconSize(int* cx, int* cy) const {
  return ::ImageList_GetIconSize(m_hImageList, cx, cy);
}

BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const {
  return ::ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo);
}

COLORREF CImageList::SetBkColor(COLORREF cr) { return ::ImageList_SetBkColor(m_hImageList, cr); }

COLORREF CImageList::GetBkColor() const { return ::ImageList_GetBkColor(m_hImageList); }

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask) {
  return ::ImageList_Add(m_hImageList, BitmapOf(pbmImage), BitmapOf(pbmMask));
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask) {
  return ::ImageList_AddMasked(m_hImageList, BitmapOf(pbmImage), crMask);
}

int CImageList::Add(HICON hIcon) { return ::ImageList_ReplaceIcon(m_hImageList, -1, hIcon); }

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask) {
  return ::ImageList_Replace(m_hImageList, nImage, BitmapOf(pbmImage), BitmapOf(pbmMask));
}

int CImageList::Replace(int nImage, HICON hIcon) {
  return ::ImageList_ReplaceIcon(m_hImageList, nImage, hIcon);
}

BOOL CImageList::Remove(int nImage) { return ::ImageList_Remove(m_hImageList, nImage); }

HICON CImageList::ExtractIcon(int nImage) {
  return ::ImageList_GetIcon(m_hImageList, nImage, ILD_NORMAL);
}

BOOL CImageList::SetOverlayImage(int nImage, int nOverlay) {
  return ::ImageList_SetOverlayImage(m_hImageList, nImage, nOverlay);
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) {
  return ::ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, nStyle);
}

BOOL CImageList::DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg,
                        UINT nStyle) {
  return ::ImageList_DrawEx(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, sz.cx, sz.cy,
                            clrBk, clrFg, nStyle);
}

BOOL CImageList::DrawIndirect(IMAGELISTDRAWPARAMS* pimldp) {
  pimldp->himl = m_hImageList;
  return ::ImageList_DrawIndirect(pimldp);
}

BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot) {
  return ::ImageList_BeginDrag(m_hImageList, nImage, ptHotSpot.x, ptHotSpot.y);
}

void PASCAL CImageList::EndDrag() { ::ImageList_EndDrag(); }

BOOL PASCAL CImageList::DragMove(CPoint pt) { return ::ImageList_DragMove(pt.x, pt.y); }

BOOL CImageList::SetDragCursorImage(int nDrag, CPoint ptHotSpot) {
  return ::ImageList_SetDragCursorImage(m_hImageList, nDrag, ptHotSpot.x, ptHotSpot.y);
}

BOOL PASCAL CImageList::DragShowNolock(BOOL bShow) { return ::ImageList_DragShowNolock(bShow); }

CImageList* PASCAL CImageList::GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot) {
  return FromHandle(::ImageList_GetDragImage(lpPoint, lpPointHotSpot));
}
