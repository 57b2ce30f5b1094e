// CDC: handles, selection, attributes, coordinates and clipping.
#include "mfc/win/Dc.h"

#include <stdlib.h>

#include "HandleMaps.h"

using zel::mfc::detail::PermanentDCs;

// Wraps a GDI device context as a pair of handles: m_hDC receives output and m_hAttribDC answers
// queries. Attach makes both the same handle, and SetAttribDC or SetOutputDC can split them later.
// Setters therefore act on the output DC first and the attribute DC second, skip the first step
// when the two are equal, and return the attribute DC's previous value. A permanent map leads from
// a handle back to its CDC, and m_hMapped remembers which handle this object is registered under,
// since m_hDC can change without the map being told.
IMPLEMENT_DYNCREATE(CDC, CObject)

CDC::~CDC() {
  // Detach takes the object out of the map before the handle dies, so a later DC that gets the
  // same handle value cannot be matched to this object.
  if (m_hDC != nullptr) ::DeleteDC(Detach());
  // Still set when the output DC was released by hand: m_hDC is null then, but the map entry
  // remains and would point to a dead object.
  if (m_hMapped) PermanentDCs().Remove(m_hMapped, this);
}

HDC CDC::GetSafeHdc() const {
  // The pointer goes through MaybeNull so that the null test survives optimisation; a call through
  // a null CDC pointer yields a null handle, which CreateCompatibleDC and the blits rely on.
  const CDC* self = zel::mfc::detail::MaybeNull(this);
  return self == nullptr ? nullptr : self->m_hDC;
}

// Permanent objects win, so a handle attached to a CDC gives back that very object. Otherwise a
// wrapper from the calling thread's temporary map is used; callers should not keep it, as
// DeleteTempMap frees such objects.
CDC* PASCAL CDC::FromHandle(HDC hDC) {
  if (hDC == nullptr) return nullptr;
  if (CObject* p = PermanentDCs().Find(hDC)) return static_cast<CDC*>(p);
  return zel::mfc::detail::FindOrMakeTemporary(
      zel::mfc::detail::ThreadTempMaps().dc, hDC, [&](CDC* p) { return p->m_hDC == hDC; },
      [&] {
        CDC* p = new CDC;
        // Both handles are set directly, not through Attach, so the wrapper never enters the
        // permanent map.
        p->m_hDC = p->m_hAttribDC = hDC;
        return p;
      });
}

void PASCAL CDC::DeleteTempMap() { zel::mfc::FreeTemporaryGdiObjects(); }

BOOL CDC::Attach(HDC hDC) {
  // A CDC that already has an output DC refuses a second one, as the first would be lost without
  // being deleted.
  if (hDC == nullptr || m_hDC != nullptr) return FALSE;
  // A registration can outlive its output DC after ReleaseOutputDC; drop it before taking a new
  // one.
  if (m_hMapped) PermanentDCs().Remove(m_hMapped, this);
  m_hMapped = nullptr;
  // Registering comes before the members are set: if Set throws, the object holds no handle and
  // the caller still owns hDC.
  PermanentDCs().Set(hDC, this);
  m_hMapped = hDC;
  m_hDC = hDC;
  SetAttribDC(m_hDC);
  return TRUE;
}

// Hands the output DC to the caller without deleting it and clears both handles. The map entry is
// removed by m_hMapped, not m_hDC, because the two may differ after SetOutputDC.
HDC CDC::Detach() {
  HDC hDC = m_hDC;
  if (m_hMapped) PermanentDCs().Remove(m_hMapped, this);
  m_hMapped = nullptr;
  ReleaseAttribDC();
  ReleaseOutputDC();
  return hDC;
}

// Takes ownership of a DC just created. Whether Attach refuses it or throws, the new DC is deleted
// here, so the Create functions cannot leak it; a DC the object already held stays attached.
BOOL CDC::AttachCreated(HDC hDC) {
  if (hDC == nullptr) return FALSE;
  try {
    if (Attach(hDC)) return TRUE;
  } catch (...) {
    ::DeleteDC(hDC);
    throw;
  }
  ::DeleteDC(hDC);
  return FALSE;
}

// These four change one handle alone: they neither touch the map nor delete a DC.
void CDC::SetAttribDC(HDC hDC) { m_hAttribDC = hDC; }
void CDC::SetOutputDC(HDC hDC) { m_hDC = hDC; }
void CDC::ReleaseAttribDC() { m_hAttribDC = nullptr; }
void CDC::ReleaseOutputDC() { m_hDC = nullptr; }

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput,
                   const void* lpInitData) {
  return AttachCreated(::CreateDCW(lpszDriverName, lpszDeviceName, lpszOutput,
                                   static_cast<const DEVMODEW*>(lpInitData)));
}

// An information context answers queries but cannot be drawn on; it is owned and deleted like any
// other DC here.
BOOL CDC::CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput,
                   const void* lpInitData) {
  return AttachCreated(::CreateICW(lpszDriverName, lpszDeviceName, lpszOutput,
                                   static_cast<const DEVMODEW*>(lpInitData)));
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
  // A null pDC gives a null handle, for which GDI makes a memory DC compatible with the screen.
  return AttachCreated(::CreateCompatibleDC(pDC->GetSafeHdc()));
}

BOOL CDC::DeleteDC() {
  if (m_hDC == nullptr) return FALSE;
  return ::DeleteDC(Detach());
}

// Both DCs are saved; with two different DCs only -1 (the last state) can
// restore them together, so that is the answer then.
int CDC::SaveDC() {
  int nSaved = 0;
  if (m_hAttribDC != nullptr) nSaved = ::SaveDC(m_hAttribDC);
  // If attribute DC saves as level 3 and a separate output DC as level 1, neither number fits
  // both, so the answer is -1. If the output save fails, the attribute DC's level stands.
  if (m_hDC != m_hAttribDC && ::SaveDC(m_hDC) != 0) nSaved = -1;
  return nSaved;
}

BOOL CDC::RestoreDC(int nSavedDC) {
  BOOL bOk = TRUE;
  if (m_hDC != m_hAttribDC) bOk = ::RestoreDC(m_hDC, nSavedDC);
  // The restore stands left of && so that it runs even when the output DC has already failed.
  if (m_hAttribDC != nullptr) bOk = ::RestoreDC(m_hAttribDC, nSavedDC) && bOk;
  return bOk;
}

// Asks the attribute DC, so a split CDC can report one device's metrics while drawing on another.
int CDC::GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }

UINT CDC::SetBoundsRect(LPCRECT lpRectBounds, UINT flags) {
  return ::SetBoundsRect(m_hDC, lpRectBounds, flags);
}

UINT CDC::GetBoundsRect(LPRECT lpRectBounds, UINT flags) {
  return ::GetBoundsRect(m_hDC, lpRectBounds, flags);
}

// --- Selection -------------------------------------------------------------

// Into both DCs; the previous object of the attribute DC is the answer.
HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) {
  HGDIOBJ hOld = nullptr;
  // Overwritten below when there is an attribute DC; it is the answer just when that handle is
  // null.
  if (m_hDC != m_hAttribDC) hOld = ::SelectObject(m_hDC, hObject);
  if (m_hAttribDC != nullptr) hOld = ::SelectObject(m_hAttribDC, hObject);
  return hOld;
}

namespace {

// HGDI_ERROR is no handle to wrap.
template <class H>
H Previous(HGDIOBJ hOld) {
  return hOld == HGDI_ERROR ? nullptr : static_cast<H>(hOld);
}

}  // namespace

// A region answers its type here rather than a previous object: none then.
CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
  HGDIOBJ hObject = pObject->GetSafeHandle();
  // The type is asked of GDI because the static type CGdiObject does not tell. For a region the
  // result is a small number, and wrapping it as a handle would be wrong.
  if (hObject != nullptr && ::GetObjectType(hObject) == OBJ_REGION) {
    SelectObject(hObject);
    return nullptr;
  }
  return CGdiObject::FromHandle(Previous<HGDIOBJ>(SelectObject(hObject)));
}

CPen* CDC::SelectObject(CPen* pPen) {
  // The result may be a temporary wrapper from FromHandle, so select it back soon or keep its
  // handle instead of the pointer.
  return CPen::FromHandle(Previous<HPEN>(SelectObject(pPen->GetSafeHandle())));
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
  return CBrush::FromHandle(Previous<HBRUSH>(SelectObject(pBrush->GetSafeHandle())));
}

CFont* CDC::SelectObject(CFont* pFont) {
  return CFont::FromHandle(Previous<HFONT>(SelectObject(pFont->GetSafeHandle())));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
  return CBitmap::FromHandle(Previous<HBITMAP>(SelectObject(pBitmap->GetSafeHandle())));
}

// Selecting a region answers the region type, not a handle.
int CDC::SelectObject(CRgn* pRgn) {
  // The value passes through INT_PTR because a pointer-sized handle cannot be cast straight to
  // int; it comes out as NULLREGION, SIMPLEREGION, COMPLEXREGION or an error.
  return static_cast<int>(reinterpret_cast<INT_PTR>(SelectObject(pRgn->GetSafeHandle())));
}

CGdiObject* CDC::SelectStockObject(int nIndex) {
  // Stock objects belong to the system, so there is nothing for the caller to delete.
  HGDIOBJ hObject = ::GetStockObject(nIndex);
  if (hObject == nullptr) return nullptr;
  return CGdiObject::FromHandle(Previous<HGDIOBJ>(SelectObject(hObject)));
}

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
  // Palettes have their own GDI call, since ::SelectObject does not accept them. Only the output
  // DC is changed.
  return CPalette::FromHandle(
      ::SelectPalette(m_hDC, static_cast<HPALETTE>(pPalette->GetSafeHandle()), bForceBackground));
}

// Maps the palette last selected into the output DC, so SelectPalette must come first.
UINT CDC::RealizePalette() { return ::RealizePalette(m_hDC); }

CPen* CDC::GetCurrentPen() const {
  // The current-object getters ask the output DC, while the attribute getters below ask the
  // attribute DC.
  return CPen::FromHandle(static_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN)));
}

CBrush* CDC::GetCurrentBrush() const {
  return CBrush::FromHandle(static_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH)));
}

CFont* CDC::GetCurrentFont() const {
  return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
}

CBitmap* CDC::GetCurrentBitmap() const {
  return CBitmap::FromHandle(static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
}

CPalette* CDC::GetCurrentPalette() const {
  return CPalette::FromHandle(static_cast<HPALETTE>(::GetCurrentObject(m_hDC, OBJ_PAL)));
}

// --- Colours and modes -----------------------------------------------------

// Setters of attributes: output DC first, the attribute DC's previous value
// is the answer.
#define ZEL_DC_SET_BOTH(Type, call) \
  Type result{};                    \
  if (m_hDC != m_hAttribDC) {       \
    HDC hDC = m_hDC;                \
    result = (call);                \
  }                                 \
  if (m_hAttribDC != nullptr) {     \
    HDC hDC = m_hAttribDC;          \
    result = (call);                \
  }                                 \
  return result

COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
COLORREF CDC::SetBkColor(COLORREF crColor) {
  // The macro ends in a return and evaluates the call once per distinct DC, each time with its own
  // local hDC. With both handles null, the result is the zero of its type.
  ZEL_DC_SET_BOTH(COLORREF, ::SetBkColor(hDC, crColor));
}
int CDC::GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
int CDC::SetBkMode(int nBkMode) { ZEL_DC_SET_BOTH(int, ::SetBkMode(hDC, nBkMode)); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
COLORREF CDC::SetTextColor(COLORREF crColor) {
  ZEL_DC_SET_BOTH(COLORREF, ::SetTextColor(hDC, crColor));
}
int CDC::GetROP2() const { return ::GetROP2(m_hAttribDC); }
int CDC::SetROP2(int nDrawMode) { ZEL_DC_SET_BOTH(int, ::SetROP2(hDC, nDrawMode)); }
int CDC::GetStretchBltMode() const { return ::GetStretchBltMode(m_hAttribDC); }
int CDC::SetStretchBltMode(int nStretchMode) {
  ZEL_DC_SET_BOTH(int, ::SetStretchBltMode(hDC, nStretchMode));
}
int CDC::GetPolyFillMode() const { return ::GetPolyFillMode(m_hAttribDC); }
int CDC::SetPolyFillMode(int nPolyFillMode) {
  ZEL_DC_SET_BOTH(int, ::SetPolyFillMode(hDC, nPolyFillMode));
}
UINT CDC::GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }
UINT CDC::SetTextAlign(UINT nFlags) { ZEL_DC_SET_BOTH(UINT, ::SetTextAlign(hDC, nFlags)); }
int CDC::GetTextCharacterExtra() const { return ::GetTextCharacterExtra(m_hAttribDC); }
int CDC::SetTextCharacterExtra(int nCharExtra) {
  ZEL_DC_SET_BOTH(int, ::SetTextCharacterExtra(hDC, nCharExtra));
}
COLORREF CDC::GetNearestColor(COLORREF crColor) const {
  return ::GetNearestColor(m_hAttribDC, crColor);
}

CPoint CDC::GetBrushOrg() const {
  CPoint point;
  ::GetBrushOrgEx(m_hDC, &point);
  return point;
}

CPoint CDC::SetBrushOrg(int x, int y) {
  // Only the output DC's origin moves, matching GetBrushOrg, which reads the same DC.
  CPoint point;
  ::SetBrushOrgEx(m_hDC, x, y, &point);
  return point;
}

CPoint CDC::SetBrushOrg(POINT point) { return SetBrushOrg(point.x, point.y); }

DWORD CDC::GetLayout() const { return ::GetLayout(m_hDC); }
DWORD CDC::SetLayout(DWORD dwLayout) { ZEL_DC_SET_BOTH(DWORD, ::SetLayout(hDC, dwLayout)); }

// --- Coordinates -----------------------------------------------------------

int CDC::GetMapMode() const { return ::GetMapMode(m_hAttribDC); }
int CDC::SetMapMode(int nMapMode) { ZEL_DC_SET_BOTH(int, ::SetMapMode(hDC, nMapMode)); }

#undef ZEL_DC_SET_BOTH

// The Ex setters report the previous value through a pointer.
#define ZEL_DC_SET_BOTH_EX(Type, call) \
  Type result;                         \
  if (m_hDC != m_hAttribDC) {          \
    HDC hDC = m_hDC;                   \
    call;                              \
  }                                    \
  if (m_hAttribDC != nullptr) {        \
    HDC hDC = m_hAttribDC;             \
    call;                              \
  }                                    \
  return result

CPoint CDC::GetViewportOrg() const {
  CPoint point;
  ::GetViewportOrgEx(m_hAttribDC, &point);
  return point;
}

CPoint CDC::SetViewportOrg(int x, int y) {
  // GDI writes the old origin into result on each call; the attribute DC is called last, so its
  // value is the one returned.
  ZEL_DC_SET_BOTH_EX(CPoint, ::SetViewportOrgEx(hDC, x, y, &result));
}

CPoint CDC::SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight) {
  // Each DC moves from its own origin, so two DCs that differed before still differ by the same
  // amount.
  ZEL_DC_SET_BOTH_EX(CPoint, ::OffsetViewportOrgEx(hDC, nWidth, nHeight, &result));
}

CSize CDC::GetViewportExt() const {
  CSize size;
  ::GetViewportExtEx(m_hAttribDC, &size);
  return size;
}

CSize CDC::SetViewportExt(int cx, int cy) {
  ZEL_DC_SET_BOTH_EX(CSize, ::SetViewportExtEx(hDC, cx, cy, &result));
}

CSize CDC::SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }

CSize CDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) {
  // Each extent is multiplied by its Num and divided by its Denom: an x extent of 200 with 3 and 4
  // becomes 150. A zero in any of the four makes GDI fail.
  ZEL_DC_SET_BOTH_EX(CSize, ::ScaleViewportExtEx(hDC, xNum, xDenom, yNum, yDenom, &result));
}

CPoint CDC::GetWindowOrg() const {
  CPoint point;
  ::GetWindowOrgEx(m_hAttribDC, &point);
  return point;
}

CPoint CDC::SetWindowOrg(int x, int y) {
  ZEL_DC_SET_BOTH_EX(CPoint, ::SetWindowOrgEx(hDC, x, y, &result));
}

CPoint CDC::SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight) {
  ZEL_DC_SET_BOTH_EX(CPoint, ::OffsetWindowOrgEx(hDC, nWidth, nHeight, &result));
}

CSize CDC::GetWindowExt() const {
  CSize size;
  ::GetWindowExtEx(m_hAttribDC, &size);
  return size;
}

CSize CDC::SetWindowExt(int cx, int cy) {
  ZEL_DC_SET_BOTH_EX(CSize, ::SetWindowExtEx(hDC, cx, cy, &result));
}

CSize CDC::SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }

CSize CDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) {
  ZEL_DC_SET_BOTH_EX(CSize, ::ScaleWindowExtEx(hDC, xNum, xDenom, yNum, yDenom, &result));
}

// Moving both DCs keeps the attribute DC's position, which GetCurrentPosition reads, level with
// where LineTo starts.
CPoint CDC::MoveTo(int x, int y) { ZEL_DC_SET_BOTH_EX(CPoint, ::MoveToEx(hDC, x, y, &result)); }

CPoint CDC::MoveTo(POINT point) { return MoveTo(point.x, point.y); }

#undef ZEL_DC_SET_BOTH_EX

// Converts in place with the attribute DC's mapping, origins included.
void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const { ::DPtoLP(m_hAttribDC, lpPoints, nCount); }

void CDC::DPtoLP(LPRECT lpRect) const {
  ::DPtoLP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2);
}

// Sizes scale by the extents only; the origins do not move them.
void CDC::DPtoLP(LPSIZE lpSize) const {
  // GetWindowExt and GetViewportExt read the attribute DC, so sizes use the same mapping as
  // points.
  const CSize windowExt = GetWindowExt();
  const CSize viewportExt = GetViewportExt();
  // Absolute extents keep the sign of the size even when an axis points up. With window extent 100
  // and viewport extent 200, 50 device units become 25 logical ones; MulDiv rounds to the nearest
  // and holds the product in 64 bits.
  lpSize->cx = ::MulDiv(lpSize->cx, abs(windowExt.cx), abs(viewportExt.cx));
  lpSize->cy = ::MulDiv(lpSize->cy, abs(windowExt.cy), abs(viewportExt.cy));
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const { ::LPtoDP(m_hAttribDC, lpPoints, nCount); }

void CDC::LPtoDP(LPRECT lpRect) const {
  ::LPtoDP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CDC::LPtoDP(LPSIZE lpSize) const {
  const CSize windowExt = GetWindowExt();
  const CSize viewportExt = GetViewportExt();
  // The inverse ratio: with those extents, 25 logical units become 50. Rounding can make a round
  // trip differ slightly from the start.
  lpSize->cx = ::MulDiv(lpSize->cx, abs(viewportExt.cx), abs(windowExt.cx));
  lpSize->cy = ::MulDiv(lpSize->cy, abs(viewportExt.cy), abs(windowExt.cy));
}

// Converts a size in hundredths of a millimetre to logical units, by one of two routes depending
// on the map mode.
void CDC::HIMETRICtoLP(LPSIZE lpSize) const {
  constexpr int kHimetricPerInch = 2540;
  const int nMapMode = ::GetMapMode(m_hAttribDC);
  // True for the modes from MM_LOMETRIC to MM_TWIPS. MM_ISOTROPIC and MM_ANISOTROPIC stay out
  // because their extents are set by the application, and a switch to MM_HIMETRIC and back would
  // lose them.
  if (nMapMode != MM_TEXT && nMapMode < MM_ISOTROPIC) {
    // Fixed-scale modes measure real lengths: to device units as HIMETRIC,
    // then back in the DC's own mode.
    ::SetMapMode(m_hAttribDC, MM_HIMETRIC);
    // Must run while MM_HIMETRIC is set, and DPtoLP after the old mode is back, because both read
    // the current extents.
    LPtoDP(lpSize);
    ::SetMapMode(m_hAttribDC, nMapMode);
    DPtoLP(lpSize);
    return;
  }
  // An inch is 2540 HIMETRIC units, so at 96 dots per inch 2540 becomes 96 pixels and 1270 becomes
  // 48. DPtoLP then applies the DC's own extents.
  lpSize->cx = ::MulDiv(lpSize->cx, ::GetDeviceCaps(m_hAttribDC, LOGPIXELSX), kHimetricPerInch);
  lpSize->cy = ::MulDiv(lpSize->cy, ::GetDeviceCaps(m_hAttribDC, LOGPIXELSY), kHimetricPerInch);
  DPtoLP(lpSize);
}

// --- Clipping --------------------------------------------------------------

#define ZEL_DC_CLIP_BOTH(call)  \
  int result = ERROR;           \
  if (m_hDC != m_hAttribDC) {   \
    HDC hDC = m_hDC;            \
    result = (call);            \
  }                             \
  if (m_hAttribDC != nullptr) { \
    HDC hDC = m_hAttribDC;      \
    result = (call);            \
  }                             \
  return result

// Clip queries ask the output DC, where the drawing happens.
int CDC::GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }
BOOL CDC::PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
BOOL CDC::PtVisible(POINT point) const { return PtVisible(point.x, point.y); }
BOOL CDC::RectVisible(LPCRECT lpRect) const { return ::RectVisible(m_hDC, lpRect); }

int CDC::SelectClipRgn(CRgn* pRgn) {
  HRGN hRgn = static_cast<HRGN>(pRgn->GetSafeHandle());
  // GDI copies the region, so one handle serves both DCs and remains the caller's. A null handle
  // removes the clip region.
  ZEL_DC_CLIP_BOTH(::SelectClipRgn(hDC, hRgn));
}

int CDC::SelectClipRgn(CRgn* pRgn, int nMode) {
  HRGN hRgn = static_cast<HRGN>(pRgn->GetSafeHandle());
  // nMode is an RGN_ value that combines the region with the present clip; only RGN_COPY accepts a
  // null region.
  ZEL_DC_CLIP_BOTH(::ExtSelectClipRgn(hDC, hRgn, nMode));
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) {
  // The result is the attribute DC's region type, or ERROR when neither handle is set.
  ZEL_DC_CLIP_BOTH(::ExcludeClipRect(hDC, x1, y1, x2, y2));
}

int CDC::ExcludeClipRect(LPCRECT lpRect) {
  return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
  ZEL_DC_CLIP_BOTH(::IntersectClipRect(hDC, x1, y1, x2, y2));
}

int CDC::IntersectClipRect(LPCRECT lpRect) {
  return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::OffsetClipRgn(int x, int y) { ZEL_DC_CLIP_BOTH(::OffsetClipRgn(hDC, x, y)); }

int CDC::OffsetClipRgn(SIZE size) { return OffsetClipRgn(size.cx, size.cy); }

#undef ZEL_DC_CLIP_BOTH
