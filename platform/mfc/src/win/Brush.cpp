#include "mfc/core/Exceptions.h"
#include "mfc/win/GdiObjects.h"

IMPLEMENT_DYNCREATE(CBrush, CGdiObject)

CBrush* PASCAL CBrush::FromHandle(HBRUSH hBrush) {
  return static_cast<CBrush*>(CGdiObject::FromHandle(hBrush));
}

CBrush::CBrush(COLORREF crColor) {
  if (!CreateSolidBrush(crColor)) AfxThrowResourceException();
}

CBrush::CBrush(int nIndex, COLORREF crColor) {
  if (!CreateHatchBrush(nIndex, crColor)) AfxThrowResourceException();
}

CBrush::CBrush(CBitmap* pBitmap) {
  if (!CreatePatternBrush(pBitmap)) AfxThrowResourceException();
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
  return AttachCreated(::CreateSolidBrush(crColor));
}

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor) {
  return AttachCreated(::CreateHatchBrush(nIndex, crColor));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush) {
  return AttachCreated(::CreateBrushIndirect(lpLogBrush));
}

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) {
  HGDIOBJ hBitmap = pBitmap->GetSafeHandle();
  if (hBitmap == nullptr) return FALSE;
  return AttachCreated(::CreatePatternBrush(static_cast<HBITMAP>(hBitmap)));
}

BOOL CBrush::CreateDIBPatternBrush(const void* lpPackedDIB, UINT nUsage) {
  return AttachCreated(::CreateDIBPatternBrushPt(lpPackedDIB, nUsage));
}

// The system owns these brushes; DeleteObject leaves them alone.
BOOL CBrush::CreateSysColorBrush(int nIndex) { return AttachCreated(::GetSysColorBrush(nIndex)); }

int CBrush::GetLogBrush(LOGBRUSH* pLogBrush) { return GetObject(sizeof(LOGBRUSH), pLogBrush); }
