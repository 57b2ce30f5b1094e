// COleControl's in-place activation: OnActivateInPlace, IOleInPlaceObject,
// IOleInPlaceActiveObject and IOleControl.
#include <windows.h>

#include <ole2.h>
#include <olectl.h>

#include "ControlImpl.h"
#include "mfc/ole/Control.h"

// Takes a control from inactive to in-place active to UI active and back, and answers the
// container's in-place, accelerator and event-freezing calls. Activation gets the in-place site
// from the client site, then the frame, document and window, then the focus and the active-object
// role; deactivation gives up the user interface first and tells the site last. The two active
// flags, the in-place site and the frame and document pointers are the state these steps share.
// Both flags are cleared before the matching teardown, so a call that comes back in from the site
// or a window message finds nothing left to do.
HRESULT COleControl::OnActivateInPlace(BOOL bUIActivate, LPMSG) {
  if (m_pClientSite == nullptr) return E_UNEXPECTED;

  if (!m_bInPlaceActive) {
    IOleInPlaceSite* pSite = nullptr;
    if (FAILED(m_pClientSite->QueryInterface(IID_IOleInPlaceSite,
                                             reinterpret_cast<void**>(&pSite))) ||
        pSite == nullptr)
      return E_NOINTERFACE;
    // A refusal comes back as S_FALSE, which is a success code, so the test is against S_OK and
    // not FAILED.
    if (pSite->CanInPlaceActivate() != S_OK) {
      pSite->Release();
      return E_FAIL;
    }
    HRESULT hr = pSite->OnInPlaceActivate();
    if (FAILED(hr)) {
      pSite->Release();
      return hr;
    }
    ReleaseInPlaceObjects();
    // The reference from QueryInterface moves into the member without an AddRef; InPlaceDeactivate
    // takes it out again and releases it.
    m_pInPlaceSite = pSite;
    m_bInPlaceActive = TRUE;
  }

  // Also when the container destroyed the window while we stayed active.
  if (m_hWnd == nullptr) {
    // GetWindowContext below overwrites both pointers, so references from an earlier window are
    // dropped first or they would leak.
    if (m_pInPlaceFrame) m_pInPlaceFrame->Release();
    m_pInPlaceFrame = nullptr;
    if (m_pInPlaceDoc) m_pInPlaceDoc->Release();
    m_pInPlaceDoc = nullptr;
    HWND hWndParent = nullptr;
    RECT rcPos = {}, rcClip = {};
    OLEINPLACEFRAMEINFO frameInfo = {};
    frameInfo.cb = sizeof(frameInfo);
    // The order counts: GetWindow supplies the parent and GetWindowContext the rectangles that
    // CreateControlWindow uses, and the first failure skips the rest.
    if (FAILED(m_pInPlaceSite->GetWindow(&hWndParent)) ||
        FAILED(m_pInPlaceSite->GetWindowContext(&m_pInPlaceFrame, &m_pInPlaceDoc, &rcPos,
                                                &rcClip, &frameInfo)) ||
        !CreateControlWindow(hWndParent, CRect(rcPos), &rcClip)) {
      // The site has already been told of the activation, so it has to be undone in full; this
      // works because m_bInPlaceActive is already TRUE.
      InPlaceDeactivate();
      return E_FAIL;
    }
    ShowWindow(SW_SHOWNOACTIVATE);
  }

  if (bUIActivate && !m_bUIActive) {
    // Set first: the focus below comes back through OnSetFocus.
    m_bUIActive = TRUE;
    HRESULT hr = m_pInPlaceSite->OnUIActivate();
    if (FAILED(hr)) {
      m_bUIActive = FALSE;
      // Only the UI step is taken back: the control stays in-place active with its window.
      return hr;
    }
    if (m_hWnd != nullptr) {
      HWND hWndFocus = ::GetFocus();
      // Focus that is already on the control or one of its children stays there, so a click into a
      // child is not undone.
      if (hWndFocus != m_hWnd && !::IsChild(m_hWnd, hWndFocus)) ::SetFocus(m_hWnd);
    }
    IOleInPlaceActiveObject* pActive = &m_xOleInPlaceActiveObject;
    if (m_pInPlaceFrame) {
      m_pInPlaceFrame->SetActiveObject(pActive, nullptr);
      // A null border space asks for no toolbar room, so the container can keep its own tools.
      m_pInPlaceFrame->SetBorderSpace(nullptr);
    }
    if (m_pInPlaceDoc) {
      m_pInPlaceDoc->SetActiveObject(pActive, nullptr);
      m_pInPlaceDoc->SetBorderSpace(nullptr);
    }
  }
  return S_OK;
}

HRESULT COleControl::UIDeactivate() {
  if (!m_bUIActive) return S_OK;
  m_bUIActive = FALSE;
  if (m_pInPlaceFrame) m_pInPlaceFrame->SetActiveObject(nullptr, nullptr);
  if (m_pInPlaceDoc) m_pInPlaceDoc->SetActiveObject(nullptr, nullptr);
  if (m_pInPlaceSite) m_pInPlaceSite->OnUIDeactivate(FALSE);
  return S_OK;
}

HRESULT COleControl::InPlaceDeactivate() {
  if (!m_bInPlaceActive) return S_OK;
  if (m_bUIActive) UIDeactivate();
  m_bInPlaceActive = FALSE;
  if (m_hWnd != nullptr) DestroyWindow();
  DestroyReflector();
  // The site moves to a local so that it outlives ReleaseInPlaceObjects and hears of the
  // deactivation last, when the window is gone and the member is null.
  IOleInPlaceSite* pSite = m_pInPlaceSite;
  m_pInPlaceSite = nullptr;
  ReleaseInPlaceObjects();
  if (pSite) {
    pSite->OnInPlaceDeactivate();
    pSite->Release();
  }
  return S_OK;
}

void COleControl::SetObjectRects(LPCRECT lprcPosRect, LPCRECT lprcClipRect) {
  CRect rcPos(*lprcPosRect);
  int cxOld = 0, cyOld = 0;
  GetControlSize(&cxOld, &cyOld);
  // Compared in pixels so that rounding does not wear the extent away: at 96 dpi 100 pixels are
  // about 2646 HIMETRIC, so an extent of 2650 that also shows as 100 pixels is left alone.
  if (rcPos.Width() != cxOld || rcPos.Height() != cyOld) {
    SIZEL sizel;
    zel::mfc::PixelsToHimetric(rcPos.Width(), rcPos.Height(), &sizel);
    SetExtentInternal(sizel, false);
  }
  // Kept even without a window, because SetControlSize builds its OnPosRectChange rectangle from
  // this position.
  m_rcPos = rcPos;
  if (m_hWnd == nullptr) return;
  // With a reflector, it takes the place and the clipping; the window fills it.
  HWND hWndOuter = m_hWndReflector != nullptr ? m_hWndReflector : m_hWnd;
  if (m_hWndReflector != nullptr) {
    ::SetWindowPos(m_hWndReflector, nullptr, rcPos.left, rcPos.top, rcPos.Width(), rcPos.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(nullptr, 0, 0, rcPos.Width(), rcPos.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    // A window already in its place is not moved: the move would cost a
    // round of messages and the server, for nothing to change.
    CRect rcNow;
    ::GetWindowRect(m_hWnd, &rcNow);
    ::MapWindowPoints(nullptr, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(&rcNow), 2);
    // rcNow has been mapped from screen to parent coordinates, the space rcPos is in; unmapped,
    // the two would differ wherever the parent is away from the screen origin.
    if (rcNow != rcPos)
      SetWindowPos(nullptr, rcPos.left, rcPos.top, rcPos.Width(), rcPos.Height(),
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // Only the part inside the clip rectangle shows.
  CRect rcVisible = rcPos;
  // With no overlap the result is empty and the window gets an empty region, so nothing of it
  // shows. A null clip rectangle means no clipping.
  if (lprcClipRect != nullptr) rcVisible.IntersectRect(&rcPos, lprcClipRect);
  if (rcVisible == rcPos) {
    // A region the window has is dropped; dropping none again would only
    // repaint the whole window, frame and children, at every move.
    HRGN hRgnOld = ::CreateRectRgn(0, 0, 0, 0);
    // GetWindowRgn copies into an existing region and answers ERROR when the window has none. If
    // the scratch region can't be made, a region is assumed, so that an old clip does not stay
    // behind.
    const bool bRegion = hRgnOld == nullptr || ::GetWindowRgn(hWndOuter, hRgnOld) != ERROR;
    if (hRgnOld != nullptr) ::DeleteObject(hRgnOld);
    if (bRegion) ::SetWindowRgn(hWndOuter, nullptr, TRUE);
  } else {
    // Window regions count from the window's own corner. A position of (10,20,110,70) clipped by
    // (0,0,60,100) leaves (10,20,60,70), which becomes (0,0,50,50).
    rcVisible.OffsetRect(-rcPos.left, -rcPos.top);
    HRGN hRgn = ::CreateRectRgnIndirect(&rcVisible);
    // After a successful SetWindowRgn the system owns the region, so it is deleted here only on
    // failure.
    if (hRgn != nullptr && !::SetWindowRgn(hWndOuter, hRgn, TRUE)) ::DeleteObject(hRgn);
  }
}

// --- IOleInPlaceObject ---

HRESULT COleControl::XOleInPlaceObject::GetWindow(HWND* phwnd) {
  if (phwnd == nullptr) return E_POINTER;
  *phwnd = m_pThis->m_hWnd;
  return *phwnd != nullptr ? S_OK : E_FAIL;
}

HRESULT COleControl::XOleInPlaceObject::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

HRESULT COleControl::XOleInPlaceObject::InPlaceDeactivate() {
  return ZEL_CONTROL_ENTRY({ return m_pThis->InPlaceDeactivate(); });
}

HRESULT COleControl::XOleInPlaceObject::UIDeactivate() {
  return ZEL_CONTROL_ENTRY({ return m_pThis->UIDeactivate(); });
}

HRESULT COleControl::XOleInPlaceObject::SetObjectRects(LPCRECT lprcPosRect,
                                                       LPCRECT lprcClipRect) {
  // COleControl::SetObjectRects dereferences the position without a check; only the clip rectangle
  // may be null there.
  if (lprcPosRect == nullptr) return E_POINTER;
  return ZEL_CONTROL_ENTRY({
    m_pThis->SetObjectRects(lprcPosRect, lprcClipRect);
    return S_OK;
  });
}

HRESULT COleControl::XOleInPlaceObject::ReactivateAndUndo() { return INPLACE_E_NOTUNDOABLE; }

// --- IOleInPlaceActiveObject ---

HRESULT COleControl::XOleInPlaceActiveObject::GetWindow(HWND* phwnd) {
  return m_pThis->m_xOleInPlaceObject.GetWindow(phwnd);
}

HRESULT COleControl::XOleInPlaceActiveObject::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

HRESULT COleControl::XOleInPlaceActiveObject::TranslateAccelerator(LPMSG lpmsg) {
  if (lpmsg == nullptr) return E_POINTER;
  return ZEL_CONTROL_ENTRY({
    if (m_pThis->PreTranslateMessage(lpmsg)) return S_OK;
    // What the control leaves goes to the container.
    HRESULT hr = S_FALSE;
    if (IOleControlSite* pSite = m_pThis->QueryControlSite()) {
      DWORD dwModifiers = 0;
      // A negative GetKeyState means the key is down. The bits add up: Shift with Ctrl gives 1 | 2
      // = 3.
      if (::GetKeyState(VK_SHIFT) < 0) dwModifiers |= 1;
      if (::GetKeyState(VK_CONTROL) < 0) dwModifiers |= 2;
      if (::GetKeyState(VK_MENU) < 0) dwModifiers |= 4;
      // Anything but S_OK, a failure included, becomes S_FALSE, so the caller goes on handling the
      // message itself.
      hr = pSite->TranslateAccelerator(lpmsg, dwModifiers) == S_OK ? S_OK : S_FALSE;
      pSite->Release();
    }
    return hr;
  });
}

HRESULT COleControl::XOleInPlaceActiveObject::OnFrameWindowActivate(BOOL) { return S_OK; }

HRESULT COleControl::XOleInPlaceActiveObject::OnDocWindowActivate(BOOL) { return S_OK; }

HRESULT COleControl::XOleInPlaceActiveObject::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) {
  return S_OK;
}

HRESULT COleControl::XOleInPlaceActiveObject::EnableModeless(BOOL) { return S_OK; }

// --- IOleControl ---

HRESULT COleControl::XOleControl::GetControlInfo(CONTROLINFO* pCI) {
  if (pCI == nullptr) return E_POINTER;
  // No mnemonics.
  pCI->cb = sizeof(CONTROLINFO);
  pCI->hAccel = nullptr;
  pCI->cAccel = 0;
  pCI->dwFlags = 0;
  return S_OK;
}

HRESULT COleControl::XOleControl::OnMnemonic(MSG*) { return S_OK; }

HRESULT COleControl::XOleControl::OnAmbientPropertyChange(DISPID) { return S_OK; }

// Freezes nest, and only the outermost pair reaches OnFreezeEvents: TRUE, TRUE, FALSE, FALSE
// notifies on the first and the last call. A surplus FALSE at zero is ignored, so the count never
// goes negative.
HRESULT COleControl::XOleControl::FreezeEvents(BOOL bFreeze) {
  return ZEL_CONTROL_ENTRY({
    if (bFreeze) {
      if (m_pThis->m_nFreezeEvents++ == 0) m_pThis->OnFreezeEvents(TRUE);
    } else if (m_pThis->m_nFreezeEvents > 0) {
      if (--m_pThis->m_nFreezeEvents == 0) m_pThis->OnFreezeEvents(FALSE);
    }
    return S_OK;
  });
}

void COleControl::OnFreezeEvents(BOOL) {}
