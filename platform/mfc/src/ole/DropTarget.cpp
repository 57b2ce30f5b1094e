// COleDropTarget: registration for a window, the IDropTarget that hands the
// drag's events to the virtuals, and the default auto-scroll.
#include "OlePart.h"
#include "mfc/ole/DragDrop.h"
#include "mfc/win/Wnd.h"

IMPLEMENT_DYNAMIC(COleDropTarget, CCmdTarget)

int COleDropTarget::nScrollInset = DD_DEFSCROLLINSET;
UINT COleDropTarget::nScrollDelay = DD_DEFSCROLLDELAY;
UINT COleDropTarget::nScrollInterval = DD_DEFSCROLLINTERVAL;

namespace {

void RevokeOnDestroy(CWnd* pWnd) {
  if (COleDropTarget* pTarget = pWnd->m_pDropTarget) pTarget->Revoke();
}

void ReadProfileOnce() {
  static const bool bRead = [] {
    COleDropTarget::nScrollInset =
        static_cast<int>(::GetProfileIntW(L"windows", L"DragScrollInset", DD_DEFSCROLLINSET));
    COleDropTarget::nScrollDelay =
        ::GetProfileIntW(L"windows", L"DragScrollDelay", DD_DEFSCROLLDELAY);
    COleDropTarget::nScrollInterval =
        ::GetProfileIntW(L"windows", L"DragScrollInterval", DD_DEFSCROLLINTERVAL);
    zel::mfc::SetDropTargetRevokeFn(&RevokeOnDestroy);
    return true;
  }();
  (void)bRead;
}

DROPEFFECT KeyStateEffect(DWORD dwKeyState) {
  return (dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

}  // namespace

COleDropTarget::COleDropTarget()
    : m_hWnd(nullptr), m_dropEffectLast(DROPEFFECT_NONE), m_dwScrollStart(0), m_dwLastScroll(0) {
  ReadProfileOnce();
}

COleDropTarget::~COleDropTarget() { Revoke(); }

BOOL COleDropTarget::Register(CWnd* pWnd) {
  HWND hWnd = pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr;
  if (hWnd == nullptr || m_hWnd != nullptr || pWnd->m_pDropTarget != nullptr) return FALSE;
  if (FAILED(::RegisterDragDrop(hWnd, &m_xDropTarget))) return FALSE;
  m_hWnd = hWnd;
  pWnd->m_pDropTarget = this;
  return TRUE;
}

void COleDropTarget::Revoke() {
  if (m_hWnd == nullptr) return;
  HWND hWnd = m_hWnd;
  m_hWnd = nullptr;
  ::RevokeDragDrop(hWnd);
  if (CWnd* pWnd = CWnd::FromHandlePermanent(hWnd); pWnd && pWnd->m_pDropTarget == this)
    pWnd->m_pDropTarget = nullptr;
  m_dataObject.Release();
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) {
  return DROPEFFECT_NONE;
}
DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) {
  return DROPEFFECT_NONE;
}
void COleDropTarget::OnDragLeave(CWnd*) {}
BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }
DROPEFFECT COleDropTarget::OnDropEx(CWnd*, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint) {
  return static_cast<DROPEFFECT>(-1);
}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) {
  const DWORD dwStyle = pWnd->GetStyle();
  CRect rcClient;
  pWnd->GetClientRect(&rcClient);
  CRect rcInner = rcClient;
  rcInner.InflateRect(-nScrollInset, -nScrollInset);
  int nVert = -1;  // SB_LINEUP / SB_LINEDOWN, or none
  int nHorz = -1;
  if (rcClient.PtInRect(point) && !rcInner.PtInRect(point)) {
    if (dwStyle & WS_VSCROLL) {
      if (point.y < rcInner.top)
        nVert = SB_LINEUP;
      else if (point.y >= rcInner.bottom)
        nVert = SB_LINEDOWN;
    }
    if (dwStyle & WS_HSCROLL) {
      if (point.x < rcInner.left)
        nHorz = SB_LINELEFT;
      else if (point.x >= rcInner.right)
        nHorz = SB_LINERIGHT;
    }
  }
  if (nVert < 0 && nHorz < 0) {
    m_dwScrollStart = 0;
    return DROPEFFECT_NONE;
  }
  const DWORD dwNow = ::GetTickCount();
  if (m_dwScrollStart == 0) {
    m_dwScrollStart = dwNow ? dwNow : 1;
    m_dwLastScroll = 0;
  } else if (dwNow - m_dwScrollStart >= nScrollDelay &&
             (m_dwLastScroll == 0 || dwNow - m_dwLastScroll >= nScrollInterval)) {
    m_dwLastScroll = dwNow ? dwNow : 1;
    if (nVert >= 0) pWnd->SendMessage(WM_VSCROLL, MAKEWPARAM(nVert, 0), 0);
    if (nHorz >= 0) pWnd->SendMessage(WM_HSCROLL, MAKEWPARAM(nHorz, 0), 0);
  }
  return DROPEFFECT_SCROLL | KeyStateEffect(dwKeyState);
}

CWnd* COleDropTarget::WindowOf() const { return CWnd::FromHandle(m_hWnd); }

CPoint COleDropTarget::ClientPoint(POINTL pt) const {
  POINT point = {pt.x, pt.y};
  ::ScreenToClient(m_hWnd, &point);
  return CPoint(point.x, point.y);
}

// --- IDropTarget ---

IMPLEMENT_PART_IUNKNOWN(COleDropTarget, DropTarget, IID_IDropTarget)

namespace {

// A failing handler refuses the drop; nothing may leave a COM method.
template <class F>
HRESULT Guarded(DWORD* pdwEffect, F&& f) noexcept {
  try {
    f();
    return S_OK;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  if (pdwEffect != nullptr) *pdwEffect = DROPEFFECT_NONE;
  return E_UNEXPECTED;
}

}  // namespace

STDMETHODIMP COleDropTarget::XDropTarget::DragEnter(IDataObject* pDataObj, DWORD grfKeyState,
                                                    POINTL pt, DWORD* pdwEffect) {
  if (pdwEffect == nullptr) return E_INVALIDARG;
  COleDropTarget* pThis = Outer();
  return Guarded(pdwEffect, [&] {
    *pdwEffect = DROPEFFECT_NONE;
    CWnd* pWnd = pThis->WindowOf();
    if (pWnd == nullptr) return;
    if (pDataObj != nullptr) pDataObj->AddRef();
    pThis->m_dataObject.Attach(pDataObj);
    pThis->m_dwScrollStart = 0;
    const CPoint point = pThis->ClientPoint(pt);
    // Enter always reaches the target, so that it sees leave or drop after it.
    DROPEFFECT dropEffect = pThis->OnDragEnter(pWnd, &pThis->m_dataObject, grfKeyState, point);
    const DROPEFFECT dropScroll = pThis->OnDragScroll(pWnd, grfKeyState, point);
    if (dropScroll & DROPEFFECT_SCROLL) dropEffect = dropScroll;
    pThis->m_dropEffectLast = dropEffect;
    *pdwEffect = dropEffect;
  });
}

STDMETHODIMP COleDropTarget::XDropTarget::DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) {
  if (pdwEffect == nullptr) return E_INVALIDARG;
  COleDropTarget* pThis = Outer();
  return Guarded(pdwEffect, [&] {
    *pdwEffect = DROPEFFECT_NONE;
    CWnd* pWnd = pThis->WindowOf();
    if (pWnd == nullptr) return;
    const CPoint point = pThis->ClientPoint(pt);
    DROPEFFECT dropEffect = pThis->OnDragScroll(pWnd, grfKeyState, point);
    if (!(dropEffect & DROPEFFECT_SCROLL))
      dropEffect = pThis->OnDragOver(pWnd, &pThis->m_dataObject, grfKeyState, point);
    pThis->m_dropEffectLast = dropEffect;
    *pdwEffect = dropEffect;
  });
}

STDMETHODIMP COleDropTarget::XDropTarget::DragLeave() {
  COleDropTarget* pThis = Outer();
  HRESULT hr = Guarded(nullptr, [&] {
    if (CWnd* pWnd = pThis->WindowOf()) pThis->OnDragLeave(pWnd);
  });
  pThis->m_dwScrollStart = 0;
  pThis->m_dataObject.Release();
  return hr;
}

STDMETHODIMP COleDropTarget::XDropTarget::Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt,
                                               DWORD* pdwEffect) {
  if (pdwEffect == nullptr) return E_INVALIDARG;
  COleDropTarget* pThis = Outer();
  const DWORD dwAllowed = *pdwEffect;
  HRESULT hr = Guarded(pdwEffect, [&] {
    *pdwEffect = DROPEFFECT_NONE;
    CWnd* pWnd = pThis->WindowOf();
    if (pWnd == nullptr) return;
    if (pDataObj != nullptr) pDataObj->AddRef();
    pThis->m_dataObject.Attach(pDataObj);
    const CPoint point = pThis->ClientPoint(pt);
    // The effect the target last answered, within what the source allows.
    const DROPEFFECT dropDefault = pThis->m_dropEffectLast & dwAllowed & ~DROPEFFECT_SCROLL;
    (void)grfKeyState;
    DROPEFFECT dropEffect =
        pThis->OnDropEx(pWnd, &pThis->m_dataObject, dropDefault, dwAllowed, point);
    if (dropEffect == static_cast<DROPEFFECT>(-1))
      dropEffect = pThis->OnDrop(pWnd, &pThis->m_dataObject, dropDefault, point) ? dropDefault
                                                                                 : DROPEFFECT_NONE;
    *pdwEffect = dropEffect;
  });
  pThis->m_dwScrollStart = 0;
  pThis->m_dataObject.Release();
  return hr;
}
