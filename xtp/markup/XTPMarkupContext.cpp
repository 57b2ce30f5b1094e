/*
 * Connects a host window with the markup tree shown in it. OnWndMsg receives the host's messages,
 * hit-tests moves to find the hovered element, and sends mouse events from the target out through
 * its input-element ancestors until one handles them. The hover, capture and active-root pointers
 * hold no references; OnElementFinalRelease clears them when an element dies. Input elements made
 * by CreateMarkupObject each keep a reference to the context, so it outlives them. Invalidation
 * goes the other way, from elements to the window.
 */
#include "xtp/markup/XTPMarkupContext.h"

#include <commctrl.h>

#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/markup/XTPMarkupDelegate.h"
#include "xtp/markup/XTPMarkupEventArgs.h"
#include "xtp/markup/XTPMarkupFont.h"
#include "xtp/markup/XTPMarkupFrameworkElement.h"
#include "xtp/markup/XTPMarkupGdiPlusApi.h"
#include "xtp/markup/XTPMarkupInputElement.h"
#include "xtp/markup/XTPMarkupKeyboardNavigation.h"
#include "xtp/markup/XTPMarkupRoutedEvent.h"
#include "xtp/markup/XTPMarkupTooltipContext.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupUIElement.h"
#include "xtp/markup/XTPMarkupValues.h"

namespace {

BOOL s_bTypesRegistered = FALSE;

// The system's structure as of Vista, whatever the headers' version says.
const UINT kNonClientMetricsSize = 504;

}  // namespace

CXTPMarkupContext::CXTPMarkupContext() {
  // A raw buffer is used because the headers may declare a structure shorter than 504 bytes. The
  // size must be filled in before the call, as the system checks it.
  BYTE buffer[kNonClientMetricsSize + 16] = {};
  NONCLIENTMETRICSW* pMetrics = reinterpret_cast<NONCLIENTMETRICSW*>(buffer);
  pMetrics->cbSize = kNonClientMetricsSize;
  ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, kNonClientMetricsSize, pMetrics, 0);
  m_logFont = pMetrics->lfMessageFont;
  m_logFont.lfCharSet = XTPResourceManager()->GetFontCharSet();

  m_pKeyboardNavigation = new CXTPMarkupKeyboardNavigation(this);
  m_pToolTipContext = new CTooltipContext(this);
  m_bEnableGdiPlus = TRUE;

  if (!s_bTypesRegistered) {
    // Set before the call, so a context constructed during registration would not start it again.
    s_bTypesRegistered = TRUE;
    CXTPMarkupType::RegisterAll();
  }
  // Balanced by ReleaseContext at the end of the destructor.
  XTPGdiPlusApi()->AddContext();
}

CXTPMarkupContext::~CXTPMarkupContext() {
  if (m_pImageManager) m_pImageManager->InternalRelease();
  if (m_pKeyboardNavigation) m_pKeyboardNavigation->Release();
  if (m_pHandlers) {
    // The map holds one reference for each delegate in each event's list.
    for (auto& entry : *m_pHandlers)
      for (CXTPMarkupDelegate* pDelegate : entry.second) pDelegate->Release();
    delete m_pHandlers;
  }
  if (m_pDelegates) {
    for (auto& entry : *m_pDelegates) entry.second->Release();
    delete m_pDelegates;
  }
  // Fonts still held by runs outlive the list: they forget the context.
  if (m_pFonts) {
    // The list owns no fonts, so they are only detached; clearing the pointer keeps a later font
    // release from reaching a deleted context.
    for (CXTPMarkupFont* p = m_pFonts->pHead; p; p = p->m_pNextChain) p->m_pMarkupContext = nullptr;
    delete m_pFonts;
  }
  if (m_pToolTipContext) m_pToolTipContext->InternalRelease();
  XTPGdiPlusApi()->ReleaseContext();
}

DWORD CXTPMarkupContext::AddRef() { return static_cast<DWORD>(InterlockedIncrement(&m_dwRef)); }

DWORD CXTPMarkupContext::Release() {
  // The count is 0 while the destructor runs, so a Release arriving then must not delete a second
  // time.
  if (m_dwRef == 0) return 0;
  LONG nCount = InterlockedDecrement(&m_dwRef);
  if (nCount == 0) delete this;
  return static_cast<DWORD>(nCount);
}

void CXTPMarkupContext::SetImageManager(CXTPImageManager* pImageManager) {
  if (m_pImageManager) m_pImageManager->InternalRelease();
  // Takes over the caller's reference, hence no AddRef here; the destructor gives it back.
  m_pImageManager = pImageManager;
}

CXTPMarkupObject* CXTPMarkupContext::CreateMarkupObject(CXTPMarkupType* pType) {
  CXTPMarkupObject* pObject = pType ? pType->CreateObject() : nullptr;
  if (CXTPMarkupInputElement* pElement = MarkupDynamicCast<CXTPMarkupInputElement>(pObject)) {
    pElement->SetMarkupContext(this);
    // One reference for each input element, returned in OnElementFinalRelease. Other objects get
    // no context and take none.
    AddRef();
  }
  return pObject;
}

void CXTPMarkupContext::OnElementFinalRelease(CXTPMarkupInputElement* pElement) {
  if (m_pMouseOver == pElement) m_pMouseOver = nullptr;
  if (static_cast<CXTPMarkupInputElement*>(m_pActiveElement) == pElement) m_pActiveElement = nullptr;
  if (m_pCaptureElement == pElement) {
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED: HandleLostCapture then finds
    // no element and raises nothing on the dying one.
    m_pCaptureElement = nullptr;
    ::ReleaseCapture();
  }
  pElement->SetMarkupContext(nullptr);
  // Comes last, since it may delete this context.
  Release();
}

CXTPMarkupFont* CXTPMarkupContext::GetFont(const LOGFONTW* pLogFont) {
  if (!m_pFonts) m_pFonts = new FontList();
  for (CXTPMarkupFont* p = m_pFonts->pHead; p; p = p->m_pNextChain) {
    if (CXTPMarkupFont::FontKeyEquals(p->m_lf, *pLogFont)) {
      // A match shares the GDI font, and the caller gets a reference of its own.
      p->AddRef();
      return p;
    }
  }
  CXTPMarkupFont* pFont = new CXTPMarkupFont();
  pFont->m_lf = *pLogFont;
  pFont->m_hFont = ::CreateFontIndirectW(pLogFont);
  pFont->m_pMarkupContext = this;
  if (m_pFonts->pTail)
    m_pFonts->pTail->m_pNextChain = pFont;
  else
    m_pFonts->pHead = pFont;
  // The caller gets the new font's first reference. The list keeps only the pointer, so a font has
  // to be unlinked before it is destroyed.
  m_pFonts->pTail = pFont;
  return pFont;
}

void CXTPMarkupContext::UnlinkFont(CXTPMarkupFont* pFont) {
  if (!m_pFonts) return;
  CXTPMarkupFont* pPrevious = nullptr;
  for (CXTPMarkupFont* p = m_pFonts->pHead; p; pPrevious = p, p = p->m_pNextChain) {
    if (p != pFont) continue;
    if (pPrevious)
      pPrevious->m_pNextChain = p->m_pNextChain;
    else
      m_pFonts->pHead = p->m_pNextChain;
    // Removing the last font moves the tail back; for a lone font both head and tail become null.
    if (m_pFonts->pTail == p) m_pFonts->pTail = pPrevious;
    p->m_pNextChain = nullptr;
    return;
  }
}

CRect CXTPMarkupContext::GetClientBoundingRect(CXTPMarkupInputElement* pElement) const {
  CXTPMarkupVisual* pVisual = MarkupDynamicCast<CXTPMarkupVisual>(pElement);
  if (!pVisual) {
    // A text element reports its nearest framework element.
    for (CXTPMarkupObject* p = pElement ? pElement->GetLogicalParent() : nullptr; p && !pVisual;
         p = p->GetLogicalParent())
      pVisual = MarkupDynamicCast<CXTPMarkupFrameworkElement>(p);
  }
  if (!pVisual) return CRect();
  CRect rc = pVisual->GetBoundRect();
  // Adds the element's own offset and those of all its visual ancestors. A rectangle (0, 0, 50,
  // 20) with offsets (10, 5) and (100, 40) ends as (110, 45, 160, 65).
  for (CXTPMarkupVisual* p = pVisual; p; p = p->GetVisualParent()) rc.OffsetRect(p->GetVisualOffset());
  return rc;
}

void CXTPMarkupContext::CaptureMouse(CXTPMarkupInputElement* pElement) {
  if (m_pCaptureElement == pElement) return;
  ::SetCapture(m_hContextWnd);
  // Stored after SetCapture: if that call brings WM_CAPTURECHANGED to the host, HandleLostCapture
  // tells the former element and clears the pointer, and the new element must survive this.
  m_pCaptureElement = pElement;
}

CXTPMarkupDelegate* CXTPMarkupContext::FindDelegate(LPCWSTR lpszName) const {
  // The null test on the name matters because the lookup builds a std::wstring from it.
  if (!m_pDelegates || !lpszName) return nullptr;
  auto it = m_pDelegates->find(lpszName);
  return it == m_pDelegates->end() ? nullptr : it->second;
}

void CXTPMarkupContext::RaiseContextHandlers(CXTPMarkupRoutedEvent* pEvent,
                                             CXTPMarkupObject* pSender,
                                             CXTPMarkupRoutedEventArgs* pArgs) {
  if (!m_pHandlers) return;
  auto it = m_pHandlers->find(pEvent);
  if (it == m_pHandlers->end()) return;
  for (CXTPMarkupDelegate* pDelegate : it->second) pDelegate->Execute(pSender, pArgs);
}

void CXTPMarkupContext::BuildInputChain(CXTPMarkupObject* pElement, InputChain& chain) {
  // Follows logical parents and passes over objects that are not input elements without ending the
  // walk. The references keep the chain alive if a handler takes elements out of the tree.
  for (CXTPMarkupObject* p = pElement; p; p = p->GetLogicalParent()) {
    if (CXTPMarkupInputElement* pInput = MarkupDynamicCast<CXTPMarkupInputElement>(p)) {
      pInput->AddRef();
      chain.push_back(pInput);
    }
  }
}

void CXTPMarkupContext::ReleaseChain(InputChain& chain) {
  for (CXTPMarkupInputElement* p : chain) p->Release();
  chain.clear();
}

void CXTPMarkupContext::SetMouseOver(CXTPMarkupInputElement* pElement, CPoint point) {
  if (pElement == m_pMouseOver) return;
  if (!pElement) m_pActiveElement = nullptr;

  InputChain oldChain, newChain;
  BuildInputChain(m_pMouseOver, oldChain);
  BuildInputChain(pElement, newChain);
  // Drops the shared ancestors from the outer end, as the mouse neither left nor entered them.
  // Going from A to B inside panel P and root R, the chains A, P, R and B, P, R shrink to A and B.
  // Dropped entries leave the chain, so their references are released here.
  while (!oldChain.empty() && !newChain.empty() && oldChain.back() == newChain.back()) {
    oldChain.back()->Release();
    oldChain.pop_back();
    newChain.back()->Release();
    newChain.pop_back();
  }

  CXTPMarkupMouseEventArgs* pLeave = new CXTPMarkupMouseEventArgs(
      CXTPMarkupInputElement::m_pMouseLeaveEvent, m_pMouseOver, m_hContextWnd, point.x, point.y);
  CXTPMarkupMouseEventArgs* pEnter = new CXTPMarkupMouseEventArgs(
      CXTPMarkupInputElement::m_pMouseEnterEvent, pElement, m_hContextWnd, point.x, point.y);
  // Changed before any event is raised, so handlers already see the new hover element.
  m_pMouseOver = pElement;

  for (CXTPMarkupInputElement* p : oldChain) {
    p->RaiseEvent(pLeave);
    // Ends only the leave events; the enter events below have their own arguments and still go
    // out.
    if (pLeave->IsHandled()) break;
    p->OnMouseLeave(pLeave);
    if (pLeave->IsHandled()) break;
  }
  for (CXTPMarkupInputElement* p : newChain) {
    p->RaiseEvent(pEnter);
    if (pEnter->IsHandled()) break;
    p->OnMouseEnter(pEnter);
    if (pEnter->IsHandled()) break;
  }
  pLeave->Release();
  pEnter->Release();
  ReleaseChain(oldChain);
  ReleaseChain(newChain);
}

void CXTPMarkupContext::HandleMouseMove(CXTPMarkupUIElement* pRoot, CPoint point) {
  CXTPMarkupInputElement* pHit = pRoot->InputHitTest(point);
  if (m_pCaptureElement) {
    // During capture only the captured element can be hovered. A hit on text inside a captured
    // button counts as the button, and a hit elsewhere as nothing, so the button gets its leave
    // event.
    BOOL bInside = FALSE;
    for (CXTPMarkupObject* p = pHit; p && !bInside; p = p->GetLogicalParent())
      bInside = p == m_pCaptureElement;
    pHit = bInside ? m_pCaptureElement : nullptr;
  }
  if (pHit != m_pMouseOver) {
    SetMouseOver(pHit, point);
    // Tested again because handlers run by SetMouseOver may have changed the hover. TME_LEAVE asks
    // for one WM_MOUSELEAVE, without which leaving the window would not end the hover.
    if (m_pMouseOver) {
      TRACKMOUSEEVENT tme = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hContextWnd, 0};
      ::_TrackMouseEvent(&tme);
    }
    // WM_SETCURSOR comes before the move and was answered for the former element, so the cursor is
    // chosen again here.
    if (!HandleSetCursor()) ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  }
  // Remembers that a hover is open, so OnWndMsg can close it when it is later called without a
  // root.
  m_pActiveElement = m_pMouseOver ? pRoot : nullptr;

  if (!m_pMouseOver) return;
  CXTPMarkupMouseEventArgs* pArgs = new CXTPMarkupMouseEventArgs(
      CXTPMarkupInputElement::m_pMouseMoveEvent, m_pMouseOver, m_hContextWnd, point.x, point.y);
  InputChain chain;
  BuildInputChain(m_pMouseOver, chain);
  for (CXTPMarkupInputElement* p : chain) {
    p->RaiseEvent(pArgs);
    if (pArgs->IsHandled()) break;
    p->OnMouseMove(pArgs);
    if (pArgs->IsHandled()) break;
  }
  ReleaseChain(chain);
  pArgs->Release();
}

BOOL CXTPMarkupContext::HandleSetCursor() {
  if (!m_pMouseOver) return FALSE;
  CXTPMarkupQueryCursorEventArgs* pArgs = new CXTPMarkupQueryCursorEventArgs(m_pMouseOver);
  InputChain chain;
  BuildInputChain(m_pMouseOver, chain);
  BOOL bResult = FALSE;
  for (CXTPMarkupInputElement* p : chain) {
    p->OnQueryCursor(pArgs);
    if (!pArgs->IsHandled()) continue;
    // The innermost element that handles the query decides. If it gives no cursor the result is
    // FALSE, and the host can choose one.
    if (pArgs->m_hCursor) {
      ::SetCursor(pArgs->m_hCursor);
      bResult = TRUE;
    }
    break;
  }
  ReleaseChain(chain);
  pArgs->Release();
  return bResult;
}

BOOL CXTPMarkupContext::HandleMouseWheel(int nDelta) {
  if (!m_pMouseOver) return FALSE;
  CXTPMarkupMouseWheelEventArgs* pArgs = new CXTPMarkupMouseWheelEventArgs(nDelta, m_pMouseOver);
  InputChain chain;
  BuildInputChain(m_pMouseOver, chain);
  for (CXTPMarkupInputElement* p : chain) {
    // Calls only the virtual handler; unlike moves and buttons, the wheel raises no routed event
    // here.
    p->OnMouseWheel(pArgs);
    if (pArgs->IsHandled()) break;
  }
  BOOL bHandled = pArgs->IsHandled();
  ReleaseChain(chain);
  pArgs->Release();
  return bHandled;
}

BOOL CXTPMarkupContext::HandleMouseButton(UINT message, LPARAM lParam) {
  // Capture comes before hover, so a button released outside the captured element still reaches
  // it.
  CXTPMarkupInputElement* pTarget = m_pCaptureElement ? m_pCaptureElement : m_pMouseOver;
  if (!pTarget) return FALSE;
  CXTPMarkupRoutedEvent* pEvent = nullptr;
  void (CXTPMarkupInputElement::*pfnHandler)(CXTPMarkupMouseButtonEventArgs*) = nullptr;
  switch (message) {
    case WM_LBUTTONDOWN:
    // A double click arrives in place of the second press, so it is treated as one more button
    // down.
    case WM_LBUTTONDBLCLK:
      pEvent = CXTPMarkupInputElement::m_pMouseLeftButtonDownEvent;
      pfnHandler = &CXTPMarkupInputElement::OnMouseLeftButtonDown;
      break;
    case WM_LBUTTONUP:
      pEvent = CXTPMarkupInputElement::m_pMouseLeftButtonUpEvent;
      pfnHandler = &CXTPMarkupInputElement::OnMouseLeftButtonUp;
      break;
    case WM_RBUTTONDOWN:
      pEvent = CXTPMarkupInputElement::m_pMouseRightButtonDownEvent;
      pfnHandler = &CXTPMarkupInputElement::OnMouseRightButtonDown;
      break;
    // OnWndMsg passes on five messages, and WM_RBUTTONUP is the one left.
    default:
      pEvent = CXTPMarkupInputElement::m_pMouseRightButtonUpEvent;
      pfnHandler = &CXTPMarkupInputElement::OnMouseRightButtonUp;
      break;
  }
  // The casts to short keep the sign: with capture, a point left of the window may have x 0xFFFB,
  // meaning -5.
  CXTPMarkupMouseButtonEventArgs* pArgs = new CXTPMarkupMouseButtonEventArgs(
      pEvent, pTarget, m_hContextWnd, static_cast<short>(LOWORD(lParam)),
      static_cast<short>(HIWORD(lParam)));
  InputChain chain;
  BuildInputChain(pTarget, chain);
  for (CXTPMarkupInputElement* p : chain) {
    p->RaiseEvent(pArgs);
    if (pArgs->IsHandled()) break;
    (p->*pfnHandler)(pArgs);
    if (pArgs->IsHandled()) break;
  }
  BOOL bHandled = pArgs->IsHandled();
  ReleaseChain(chain);
  pArgs->Release();
  return bHandled;
}

void CXTPMarkupContext::HandleLostCapture() {
  CXTPMarkupInputElement* pCapture = m_pCaptureElement;
  if (!pCapture) return;
  // Keeps the element alive through its handlers, which may drop the last other reference.
  pCapture->AddRef();
  CXTPMarkupRoutedEventArgs* pArgs =
      new CXTPMarkupRoutedEventArgs(CXTPMarkupInputElement::m_pLostMouseCaptureEvent, pCapture);
  pCapture->RaiseEvent(pArgs);
  if (!pArgs->IsHandled()) pCapture->OnLostMouseCapture(pArgs);
  pArgs->Release();
  // Cleared after the event, so handlers can still ask for the capture element, but before
  // Release: a final release would otherwise find it captured and call ReleaseCapture again.
  m_pCaptureElement = nullptr;
  pCapture->Release();
}

BOOL CXTPMarkupContext::OnWndMsg(CXTPMarkupUIElement* pRoot, UINT message, WPARAM wParam,
                                 LPARAM lParam, LRESULT* pResult) {
  if (!m_hContextWnd) return FALSE;
  if (!pRoot) {
    // The tree is gone but a hover is still open, so it is ended with a point outside the client
    // area.
    if (m_pActiveElement) SetMouseOver(nullptr, CPoint(-1, -1));
    return FALSE;
  }
  if (message == WM_MOUSEMOVE) {
    HandleMouseMove(pRoot, CPoint(static_cast<short>(LOWORD(lParam)),
                                  static_cast<short>(HIWORD(lParam))));
    // Relayed after the hover is updated, because OnToolHitTest answers from m_pMouseOver.
    RelayToolTipMessage(message, wParam, lParam);
    return FALSE;
  }
  if (message == WM_DESTROY || message == WM_MOUSELEAVE) SetMouseOver(nullptr, CPoint(-1, -1));
  if ((message >= WM_MOUSEFIRST && message <= 0x20E) || message == WM_MOUSELEAVE)
    RelayToolTipMessage(message, wParam, lParam);
  switch (message) {
    case WM_SETCURSOR:
    case WM_MOUSEWHEEL: {
      BOOL bHandled = message == WM_SETCURSOR
                          ? HandleSetCursor()
                          : HandleMouseWheel(static_cast<short>(HIWORD(wParam)));
      if (!bHandled) return FALSE;
      // For WM_SETCURSOR a result of 1 stops the default handling from replacing the cursor.
      if (pResult) *pResult = 1;
      return TRUE;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      // Reports whether an element handled the button but leaves *pResult alone.
      return HandleMouseButton(message, lParam);
    case WM_CAPTURECHANGED:
      HandleLostCapture();
      return FALSE;
    default:
      return FALSE;
  }
}

void CXTPMarkupContext::RelayToolTipMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_pToolTipContext) return;
  // Screen coordinates, as GetCursorPos gives them, unlike the client coordinates in a move's
  // lParam.
  POINT ptCursor = {0, 0};
  ::GetCursorPos(&ptCursor);
  m_pToolTipContext->FilterToolTipMessage(CWnd::FromHandle(m_hContextWnd), message, wParam, lParam,
                                          ptCursor);
}

CXTPToolTipContext* CXTPMarkupContext::GetToolTipContext() const { return m_pToolTipContext; }

INT_PTR CXTPMarkupContext::OnToolHitTest(CWnd* /*pWnd*/, CPoint /*point*/, TOOLINFO* pToolInfo) {
  InputChain chain;
  BuildInputChain(m_pMouseOver, chain);
  INT_PTR nHit = -1;
  for (CXTPMarkupInputElement* pElement : chain) {
    CXTPMarkupString* pText = MarkupDynamicCast<CXTPMarkupString>(
        pElement->GetValue(CXTPMarkupInputElement::m_pToolTipProperty));
    if (!pText) continue;
    // The address serves as the tool's id, so moving to an element with another tip gives another
    // tool. It is a plain number without a reference.
    nHit = reinterpret_cast<INT_PTR>(pElement);
    CXTPToolTipContext::SetToolInfo(pToolInfo, m_hContextWnd, GetClientBoundingRect(pElement),
                                    nHit, *pText);
    break;
  }
  ReleaseChain(chain);
  return nHit;
}

void CXTPMarkupContext::SendInvalidated() {
  ::SendMessageW(m_hContextWnd, WM_XTP_MARKUPINVALIDATED, 0, 0);
}

void CXTPMarkupContext::OnInvalidateVisual(CXTPMarkupUIElement* pElement) {
  if (!m_hContextWnd) return;
  // Only the element's own area is repainted, without erasing the background.
  CRect rc = GetClientBoundingRect(pElement);
  ::InvalidateRect(m_hContextWnd, &rc, FALSE);
  SendInvalidated();
}

void CXTPMarkupContext::OnInvalidateArrange(CXTPMarkupUIElement*) {
  // A new arrangement can move any element, so the whole client area is invalidated.
  if (!m_hContextWnd) return;
  ::InvalidateRect(m_hContextWnd, nullptr, FALSE);
  SendInvalidated();
}
