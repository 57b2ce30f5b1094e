/*
 * Wraps GDI regions. The creating methods make a new HRGN through the Win32 call of the same kind
 * and pass it to AttachCreated, whose result they return. The other methods work on the handle in
 * m_hObject, so a region must have been created or attached first. CombineRgn and CopyRgn test for
 * that themselves; the rest hand the handle straight to GDI.
 */
#include "mfc/win/GdiObjects.h"

IMPLEMENT_DYNCREATE(CRgn, CGdiObject)

namespace {

HRGN HandleOf(const CRgn* pRgn) { return static_cast<HRGN>(pRgn->GetSafeHandle()); }

}  // namespace

CRgn* PASCAL CRgn::FromHandle(HRGN hRgn) {
  return static_cast<CRgn*>(CGdiObject::FromHandle(hRgn));
}

// GDI leaves the right and bottom edges out: a region made from (0, 0, 10, 10) contains the point
// (9, 9) but not (10, 10).
BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) {
  return AttachCreated(::CreateRectRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) {
  return AttachCreated(::CreateRectRgnIndirect(lpRect));
}

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) {
  return AttachCreated(::CreateEllipticRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT lpRect) {
  return AttachCreated(::CreateEllipticRgnIndirect(lpRect));
}

BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode) {
  return AttachCreated(::CreatePolygonRgn(lpPoints, nCount, nMode));
}

BOOL CRgn::CreatePolyPolygonRgn(const POINT* lpPoints, const INT* lpPolyCounts, int nCount,
                                int nPolyFillMode) {
  return AttachCreated(::CreatePolyPolygonRgn(lpPoints, lpPolyCounts, nCount, nPolyFillMode));
}

BOOL CRgn::CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3) {
  return AttachCreated(::CreateRoundRectRgn(x1, y1, x2, y2, x3, y3));
}

// nCount is the size of pRgnData in bytes, not a number of rectangles. A null lpXForm means no
// transformation.
BOOL CRgn::CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData) {
  return AttachCreated(::ExtCreateRegion(lpXForm, static_cast<DWORD>(nCount), pRgnData));
}

int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode) {
  // GDI writes the result into an existing destination region and does not create one, so an empty
  // object fails here.
  if (m_hObject == nullptr) return ERROR;
  return ::CombineRgn(static_cast<HRGN>(m_hObject), HandleOf(pRgn1), HandleOf(pRgn2), nCombineMode);
}

int CRgn::CopyRgn(const CRgn* pRgnSrc) {
  if (m_hObject == nullptr) return ERROR;
  // RGN_COPY reads the first source only, which is why the second can be null.
  return ::CombineRgn(static_cast<HRGN>(m_hObject), HandleOf(pRgnSrc), nullptr, RGN_COPY);
}

int CRgn::OffsetRgn(int x, int y) { return ::OffsetRgn(static_cast<HRGN>(m_hObject), x, y); }

int CRgn::OffsetRgn(POINT point) { return OffsetRgn(point.x, point.y); }

int CRgn::GetRgnBox(LPRECT lpRect) const {
  return ::GetRgnBox(static_cast<HRGN>(m_hObject), lpRect);
}

BOOL CRgn::EqualRgn(const CRgn* pRgn) const {
  return ::EqualRgn(static_cast<HRGN>(m_hObject), HandleOf(pRgn));
}

BOOL CRgn::PtInRegion(int x, int y) const {
  return ::PtInRegion(static_cast<HRGN>(m_hObject), x, y);
}

BOOL CRgn::PtInRegion(POINT point) const { return PtInRegion(point.x, point.y); }

BOOL CRgn::RectInRegion(LPCRECT lpRect) const {
  return ::RectInRegion(static_cast<HRGN>(m_hObject), lpRect);
}

void CRgn::SetRectRgn(int x1, int y1, int x2, int y2) {
  ::SetRectRgn(static_cast<HRGN>(m_hObject), x1, y1, x2, y2);
}

void CRgn::SetRectRgn(LPCRECT lpRect) {
  SetRectRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

// With a null lpRgnData, GDI returns the number of bytes needed, so callers can ask for the size
// first and then fetch the data.
int CRgn::GetRegionData(LPRGNDATA lpRgnData, int nCount) const {
  return static_cast<int>(
      ::GetRegionData(static_cast<HRGN>(m_hObject), static_cast<DWORD>(nCount), lpRgnData));
}
