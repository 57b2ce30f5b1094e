// COleControl's drawing: OnDraw, InvalidateControl and IViewObjectEx.
#include <windows.h>

#include <ole2.h>
#include <olectl.h>

#include "ControlImpl.h"
#include "mfc/ole/Control.h"

// Paints the control into a container's DC and reports when that picture is out of date. Draw
// leads to OnDraw, for a metafile DC by way of OnDrawMetafile. InvalidateControl chooses how a
// change is shown: the window repaints itself if there is one, otherwise the sink stored by
// SetAdvise is told. Drawing, extents and hit tests accept DVASPECT_CONTENT alone, and sizes come
// from m_sizeExtent.
void COleControl::OnDraw(CDC*, const CRect&, const CRect&) {}

void COleControl::OnDrawMetafile(CDC* pDC, const CRect& rcBounds) {
  OnDraw(pDC, rcBounds, rcBounds);
}

void COleControl::InvalidateControl(LPCRECT lpRect, BOOL bErase) {
  if (m_hWnd != nullptr)
    ::InvalidateRect(m_hWnd, lpRect, bErase);
  else
    SendViewChange();
}

void COleControl::SendViewChange() {
  IAdviseSink* pSink = m_pViewAdviseSink;
  if (pSink == nullptr || (m_dwViewAdviseAspects & DVASPECT_CONTENT) == 0) return;
  // This reference keeps the sink alive through the release below and through a SetAdvise call
  // made from within OnViewChange.
  pSink->AddRef();
  // A one-shot sink is dropped before it is called, so a change reported from inside OnViewChange
  // cannot reach it a second time.
  if (m_dwViewAdviseFlags & ADVF_ONLYONCE) {
    m_pViewAdviseSink->Release();
    m_pViewAdviseSink = nullptr;
  }
  pSink->OnViewChange(DVASPECT_CONTENT, -1);
  pSink->Release();
}

HRESULT COleControl::XViewObject::Draw(DWORD dwDrawAspect, LONG, void*, DVTARGETDEVICE*, HDC,
                                       HDC hdcDraw, LPCRECTL lprcBounds, LPCRECTL,
                                       BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
  if (dwDrawAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  // Windowless drawing (no bounds) is not offered.
  if (hdcDraw == nullptr || lprcBounds == nullptr) return E_INVALIDARG;
  return ZEL_CONTROL_ENTRY({
    CRect rcBounds(lprcBounds->left, lprcBounds->top, lprcBounds->right, lprcBounds->bottom);
    CDC* pDC = CDC::FromHandle(hdcDraw);
    int nSaved = ::SaveDC(hdcDraw);
    struct Restore {
      // The DC belongs to the caller. Restoring it in a destructor undoes clipping, mapping and
      // selected objects even when a drawing override leaves by an exception.
      HDC hdc;
      int n;
      ~Restore() { ::RestoreDC(hdc, n); }
    } restore{hdcDraw, nSaved};
    if (::GetDeviceCaps(hdcDraw, TECHNOLOGY) == DT_METAFILE)
      m_pThis->OnDrawMetafile(pDC, rcBounds);
    else
      m_pThis->OnDraw(pDC, rcBounds, rcBounds);
    return S_OK;
  });
}

HRESULT COleControl::XViewObject::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC,
                                              LOGPALETTE** ppColorSet) {
  // COM expects out pointers to be cleared on failure too.
  if (ppColorSet) *ppColorSet = nullptr;
  return E_NOTIMPL;
}

// Freezing is counted only: the control keeps no cached picture, so a frozen
// view draws the current state.
HRESULT COleControl::XViewObject::Freeze(DWORD dwDrawAspect, LONG, void*, DWORD* pdwFreeze) {
  if (pdwFreeze == nullptr) return E_POINTER;
  *pdwFreeze = 0;
  if (dwDrawAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  *pdwFreeze = ++m_pThis->m_dwViewFreeze;
  // m_dwViewFreeze only counts up and supplies the cookies, m_nViewFreezes is the number still
  // open: two freezes hand out 1 and 2, and one Unfreeze then leaves the fields at 2 and 1.
  ++m_pThis->m_nViewFreezes;
  return S_OK;
}

HRESULT COleControl::XViewObject::Unfreeze(DWORD dwFreeze) {
  // Zero is what Freeze leaves behind when it refuses an aspect, so it is not taken as a cookie.
  if (dwFreeze == 0 || dwFreeze > m_pThis->m_dwViewFreeze || m_pThis->m_nViewFreezes == 0)
    return OLE_E_NOCONNECTION;
  --m_pThis->m_nViewFreezes;
  return S_OK;
}

// Holds one sink at a time; null ends the connection. The new sink is referenced before the old
// one is released, so setting the same sink again cannot destroy it in between. The priming notice
// comes last because SendViewChange reads the three fields; with ADVF_ONLYONCE as well, that
// notice uses the connection up.
HRESULT COleControl::XViewObject::SetAdvise(DWORD aspects, DWORD advf, IAdviseSink* pAdvSink) {
  return ZEL_CONTROL_ENTRY({
    if (pAdvSink) pAdvSink->AddRef();
    if (m_pThis->m_pViewAdviseSink) m_pThis->m_pViewAdviseSink->Release();
    m_pThis->m_pViewAdviseSink = pAdvSink;
    m_pThis->m_dwViewAdviseAspects = aspects;
    m_pThis->m_dwViewAdviseFlags = advf;
    if (pAdvSink != nullptr && (advf & ADVF_PRIMEFIRST)) m_pThis->SendViewChange();
    return S_OK;
  });
}

HRESULT COleControl::XViewObject::GetAdvise(DWORD* pAspects, DWORD* pAdvf,
                                            IAdviseSink** ppAdvSink) {
  if (pAspects) *pAspects = m_pThis->m_dwViewAdviseAspects;
  if (pAdvf) *pAdvf = m_pThis->m_dwViewAdviseFlags;
  // The sink is returned with a reference that the caller has to release.
  if (ppAdvSink) {
    *ppAdvSink = m_pThis->m_pViewAdviseSink;
    if (*ppAdvSink) (*ppAdvSink)->AddRef();
  }
  return S_OK;
}

HRESULT COleControl::XViewObject::GetExtent(DWORD dwDrawAspect, LONG, DVTARGETDEVICE*,
                                            LPSIZEL lpsizel) {
  if (lpsizel == nullptr) return E_POINTER;
  if (dwDrawAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  *lpsizel = m_pThis->m_sizeExtent;
  return S_OK;
}

HRESULT COleControl::XViewObject::GetRect(DWORD dwAspect, LPRECTL pRect) {
  if (pRect == nullptr) return E_POINTER;
  if (dwAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  pRect->left = 0;
  pRect->top = 0;
  pRect->right = m_pThis->m_sizeExtent.cx;
  pRect->bottom = m_pThis->m_sizeExtent.cy;
  return S_OK;
}

// Opaque tells the container that it need not paint behind the control, so an OnDraw override has
// to fill its whole bounds.
HRESULT COleControl::XViewObject::GetViewStatus(DWORD* pdwStatus) {
  if (pdwStatus == nullptr) return E_POINTER;
  *pdwStatus = VIEWSTATUS_OPAQUE;
  return S_OK;
}

// PtInRect counts the left and top edges as inside, the right and bottom ones as outside: in
// bounds 0,0,10,10 the point 9,9 hits and 10,10 does not.
HRESULT COleControl::XViewObject::QueryHitPoint(DWORD dwAspect, LPCRECT pRectBounds,
                                                POINT ptlLoc, LONG, DWORD* pHitResult) {
  if (pRectBounds == nullptr || pHitResult == nullptr) return E_POINTER;
  if (dwAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  *pHitResult = ::PtInRect(pRectBounds, ptlLoc) ? HITRESULT_HIT : HITRESULT_OUTSIDE;
  return S_OK;
}

// Rectangles that merely touch do not intersect: one ending at 10 and one starting at 10 give
// HITRESULT_OUTSIDE.
HRESULT COleControl::XViewObject::QueryHitRect(DWORD dwAspect, LPCRECT pRectBounds,
                                               LPCRECT pRectLoc, LONG, DWORD* pHitResult) {
  if (pRectBounds == nullptr || pRectLoc == nullptr || pHitResult == nullptr) return E_POINTER;
  if (dwAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  RECT rc;
  *pHitResult = ::IntersectRect(&rc, pRectBounds, pRectLoc) ? HITRESULT_HIT : HITRESULT_OUTSIDE;
  return S_OK;
}

HRESULT COleControl::XViewObject::GetNaturalExtent(DWORD, LONG, DVTARGETDEVICE*, HDC,
                                                   DVEXTENTINFO*, LPSIZEL) {
  return E_NOTIMPL;
}
