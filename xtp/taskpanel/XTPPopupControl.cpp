/*
 * Runs a small notification window through closed, expanding, shown and collapsing, and reports
 * state changes, clicks and moves to its owner window. Create makes a hidden, empty window, which
 * an animated OnExpanding needs for its timer. OnTimer then moves m_stateCurrent towards
 * m_stateTarget through Animate, and UpdateState puts the result on the screen. OnShow starts the
 * waiting time, after which OnCollapsing runs the animation backwards and Close destroys the
 * window. The mouse handlers share the hot item, the pressed item and the hover flag, and hovering
 * holds the popup open or turns a collapse back.
 */
#include "xtp/taskpanel/XTPPopupControl.h"

#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdlib>

#include "xtp/common/XTPBufferDC.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPMonitorHelper.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/taskpanel/XTPPopupItem.h"
#include "xtp/taskpanel/XTPPopupThemeOffice2000.h"

namespace {

constexpr wchar_t kPopupClassName[] = L"XTPPopupWnd";
// XTP's hand cursor, for systems without IDC_HAND.
constexpr UINT kPopupHandCursorId = 9973;
// The window is created hidden, and SWP_SHOWWINDOW makes the first UpdateState show it.
// SWP_NOACTIVATE keeps the focus where the user is working.
constexpr UINT kPopupSetWindowPosFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW |
                                         SWP_NOOWNERZORDER | SWP_NOSENDCHANGING;

// One value a step nearer its target: by a 1/nStep share of the distance,
// at least one pixel.
void PopupStepToward(LONG& nCurrent, LONG nTarget, int nStep) {
  // Without this return, the one-pixel minimum below would push a value past a target it has
  // already reached.
  if (nCurrent == nTarget) return;
  // nStep counts down to 1, where the whole remaining distance is taken. For example, 7 pixels in
  // 3 steps go as 7/3 = 2, then 5/2 = 2, then 3/1 = 3.
  const LONG nMove = (std::max)(1L, std::labs(nCurrent - nTarget) / nStep);
  nCurrent += nTarget > nCurrent ? nMove : -nMove;
}

}  // namespace

// On failure *pRect is left untouched. The control calls this through a function pointer, so
// another source of the rectangle can take its place.
BOOL XTPPopupGetTaskBarPos(RECT* pRect) {
  APPBARDATA abd = {};
  abd.cbSize = sizeof(abd);
  if (!::SHAppBarMessage(ABM_GETTASKBARPOS, &abd)) return FALSE;
  *pRect = abd.rc;
  return TRUE;
}

BEGIN_MESSAGE_MAP(CXTPPopupControl, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CAPTURECHANGED()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
ON_WM_SETCURSOR()
ON_WM_MOUSELEAVE()
ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

CXTPPopupControl::CXTPPopupControl()
    : m_pPaintManager(new CXTPPopupThemeOffice2000()),
      m_pfnGetTaskBarPos(&XTPPopupGetTaskBarPos),
      m_pfnSetLayeredWindowAttributes(nullptr),
      m_pImageManager(new CXTPImageManager()) {
  m_pPaintManager->RefreshMetrics();
  m_hCursorHand = ::LoadCursorW(nullptr, IDC_HAND);
  if (!m_hCursorHand) m_hCursorHand = XTPResourceManager()->LoadCursor(kPopupHandCursorId);
  // The function is looked up at run time. If it is absent, the pointer stays null, Create leaves
  // out the layered style and the popup stays opaque.
  if (HMODULE hUser32 = ::GetModuleHandleW(L"USER32"))
    m_pfnSetLayeredWindowAttributes = reinterpret_cast<PFNSETLAYEREDWINDOWATTRIBUTES>(
        reinterpret_cast<void*>(::GetProcAddress(hUser32, "SetLayeredWindowAttributes")));
}

CXTPPopupControl::~CXTPPopupControl() {
  // Closing comes first, while the items and the paint manager still exist, because destroying the
  // window sends messages and may notify the owner with a pointer to this object.
  Close();
  RemoveAllItems();
  delete m_pPaintManager;
  m_pPaintManager = nullptr;
  // The image manager is reference counted, so this gives up the control's own reference rather
  // than deleting it.
  if (m_pImageManager) m_pImageManager->InternalRelease();
}

CXTPPopupItem* CXTPPopupControl::GetItem(int nIndex) const {
  return nIndex >= 0 && nIndex < GetItemCount() ? m_arrItems[nIndex] : nullptr;
}

// --- Creation, closing, notifications ---

BOOL CXTPPopupControl::Create(CWnd* pParentWnd) {
  // A second call succeeds without doing anything, so a different parent passed then does not
  // become the owner.
  if (GetSafeHwnd()) return TRUE;
  CXTPDrawHelpers::RegisterWndClass(nullptr, kPopupClassName, 0, nullptr);
  DWORD dwExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
  // The layered style is decided here alone. If the transparency is lowered while an opaque window
  // exists, SetLayeredTransparency cannot apply it until the window is created again.
  if (m_pfnSetLayeredWindowAttributes &&
      (m_nTransparency < 255 || m_nPopupAnimation == xtpPopupAnimationFade))
    dwExStyle |= WS_EX_LAYERED;
  if (!CreateEx(dwExStyle, kPopupClassName, L"", WS_POPUP, CRect(0, 0, 0, 0), pParentWnd, 0))
    return FALSE;
  // The last window may have faded to 0. Keeping that value would make SetLayeredTransparency skip
  // the 0 with which the next fade begins.
  m_nCurrentTransparency = 255;
  m_hWndOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
  SetWindowRgn(nullptr, FALSE);
  // Set directly rather than through SetPopupState, so creation sends no notification.
  m_nPopupState = xtpPopupStateClosed;
  return TRUE;
}

void CXTPPopupControl::Notify(WPARAM wParam, LPARAM lParam) {
  // The owner may have been destroyed before the popup. SendMessage waits, so the owner's handler
  // finishes before the caller goes on.
  if (m_hWndOwner && ::IsWindow(m_hWndOwner))
    ::SendMessageW(m_hWndOwner, XTP_WM_POPUPNOTIFY, wParam, lParam);
}

void CXTPPopupControl::OnClick(CXTPPopupItem* pItem) {
  Notify(XTP_POPUPN_CLICKED, reinterpret_cast<LPARAM>(pItem));
}

void CXTPPopupControl::SetPopupState(int nState) {
  // Setting the same state again sends nothing. The new state is stored before the notification,
  // so an owner that reads it from its handler sees the new value.
  if (m_nPopupState == nState) return;
  m_nPopupState = nState;
  Notify(XTP_POPUPN_STATECHANGED, reinterpret_cast<LPARAM>(this));
}

BOOL CXTPPopupControl::Close() {
  m_bHovered = FALSE;
  // Cleared before the window goes, so that capture messages sent during destruction find no
  // pressed item.
  m_pPressedItem = nullptr;
  m_pHotItem = nullptr;
  if (!GetSafeHwnd()) return FALSE;
  const BOOL bDestroyed = DestroyWindow();
  // The owner is told after the window is destroyed, so it finds no window when it handles the
  // closed state.
  SetPopupState(xtpPopupStateClosed);
  return bDestroyed;
}

// Takes ownership of the theme: the old one is deleted here and the new one later by the next call
// or the destructor, so two controls cannot share one. Null is allowed and leaves the background
// undrawn.
void CXTPPopupControl::SetTheme(CXTPPopupPaintManager* pPaintManager) {
  // Passing the current theme again would otherwise delete it and then install the dangling
  // pointer.
  if (pPaintManager == m_pPaintManager) return;
  delete m_pPaintManager;
  m_pPaintManager = pPaintManager;
  if (m_pPaintManager) m_pPaintManager->RefreshMetrics();
  if (GetSafeHwnd()) Invalidate(FALSE);
}

// --- Items ---

void CXTPPopupControl::RemoveAllItems() {
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) m_arrItems[i]->InternalRelease();
  m_arrItems.RemoveAll();
  m_pHotItem = nullptr;
  m_pPressedItem = nullptr;
}

// The caller's reference passes to the control: none is added here, and RemoveAllItems releases
// it. The index, the control and the place in the list are set before OnItemInserted, so the item
// can use them there.
CXTPPopupItem* CXTPPopupControl::AddItem(CXTPPopupItem* pItem) {
  if (!pItem) return nullptr;
  pItem->m_nIndex = GetItemCount();
  pItem->m_pControl = this;
  m_arrItems.Add(pItem);
  pItem->OnItemInserted();
  return pItem;
}

CXTPPopupItem* CXTPPopupControl::HitTest(CPoint point) const {
  // Goes backwards because OnPaint draws in ascending order. Where items overlap, the one drawn
  // last and seen on top gets the hit.
  for (INT_PTR i = m_arrItems.GetSize() - 1; i >= 0; --i)
    if (m_arrItems[i]->m_rcItem.PtInRect(point)) return m_arrItems[i];
  return nullptr;
}

// --- Placement and states ---

CPoint CXTPPopupControl::CalculatePosition() const {
  // The point (-1, -1) means that no position was chosen. The result is the popup's bottom-right
  // corner, as ShownRect expects.
  if (m_ptPopup != CPoint(-1, -1)) return m_ptPopup;
  CRect rcTaskBar(0, 0, 0, 0);
  if (m_pfnGetTaskBarPos && m_pfnGetTaskBarPos(&rcTaskBar)) {
    const CRect rcWork = XTPMonitorHelper()->GetWorkArea(&rcTaskBar);
    // Comparing the middle of the work area with the taskbar tells which edge the bar is on. With
    // a work area from (0, 0) to (1920, 1040) and the bar from y = 1040, 520 < 1040 gives the
    // corner (1920, 1040). With a left bar 60 wide, the corner is 60 + the popup's width, which
    // puts its left edge beside the bar.
    const int my = (rcWork.top + rcWork.bottom) / 2;
    const int mx = (rcWork.left + rcWork.right) / 2;
    if (my < rcTaskBar.top) return CPoint(rcWork.right, rcWork.bottom);
    if (mx > rcTaskBar.right) return CPoint(rcWork.left + m_szPopup.cx, rcWork.bottom);
    if (my > rcTaskBar.bottom) return CPoint(rcWork.right, rcWork.top + m_szPopup.cy);
    if (mx < rcTaskBar.left) return CPoint(rcWork.right, rcWork.bottom);
  }
  // No rectangle: the primary monitor's work area.
  const CRect rcWork = XTPMonitorHelper()->GetWorkArea(nullptr);
  return CPoint(rcWork.right, rcWork.bottom);
}

CRect CXTPPopupControl::ShownRect(CPoint pt) const {
  // A 200 by 100 popup with the corner (1920, 1040) covers (1720, 940) to (1920, 1040).
  return CRect(pt.x - m_szPopup.cx, pt.y - m_szPopup.cy, pt.x, pt.y);
}

UINT CXTPPopupControl::EffectiveAnimationDelay() const {
  // A negative delay handed over as unsigned would animate for weeks.
  return static_cast<int>(m_uAnimationDelay) < 0 ? 0 : m_uAnimationDelay;
}

int CXTPPopupControl::FullSteps() const {
  // A step of zero counts as 1 to avoid dividing by zero. A delay of 500 with a step of 20 gives
  // 25, while a delay shorter than the step gives 0, which the callers raise to 1.
  return static_cast<int>(EffectiveAnimationDelay() / (std::max)(1u, m_uStep));
}

// TRUE starts a new expansion from the folded state. FALSE keeps m_stateCurrent, so a collapse
// that was broken off grows back from where it stands.
void CXTPPopupControl::OnExpanding(BOOL bUpdateCurrent) {
  SetPopupState(xtpPopupStateExpanding);
  const CPoint pt = CalculatePosition();
  m_stateTarget.rcPopup = ShownRect(pt);
  m_stateTarget.nTransparency = m_nTransparency;
  if (bUpdateCurrent) {
    m_stateCurrent = m_stateTarget;
    if (m_nPopupAnimation == xtpPopupAnimationNone || EffectiveAnimationDelay() == 0) {
      UpdateState();
      OnShow();
      return;
    }
    // The start state differs from the target only in what the animation changes: a slide begins
    // with no height at the bottom edge and grows upwards, an unfold begins as a point in the
    // bottom-right corner.
    switch (m_nPopupAnimation) {
      case xtpPopupAnimationFade: m_stateCurrent.nTransparency = 0; break;
      case xtpPopupAnimationSlide:
        m_stateCurrent.rcPopup = CRect(m_stateCurrent.rcPopup.left, pt.y, m_stateCurrent.rcPopup.right, pt.y);
        break;
      case xtpPopupAnimationUnfold: m_stateCurrent.rcPopup = CRect(pt, pt); break;
      default: break;
    }
    m_nStep = (std::max)(1, FullSteps());
  } else {
    // m_nStep still holds the steps the collapse had left. Of 25 steps with 15 left, 10 were done,
    // so 10 bring the popup back.
    m_nStep = (std::max)(1, FullSteps() - m_nStep);
  }
  SetTimer(XTP_TID_EXPANDING, m_uStep, nullptr);
  // Shows the start state now, without waiting for the first timer tick.
  UpdateState();
}

void CXTPPopupControl::OnShow() {
  SetPopupState(xtpPopupStateShow);
  m_stateCurrent.rcPopup = ShownRect(CalculatePosition());
  m_stateCurrent.nTransparency = m_nTransparency;
  // A delay of -1 sets no timer, so the popup stays until something else closes it.
  if (m_nShowDelay != -1 && GetSafeHwnd())
    SetTimer(XTP_TID_SHOWDELAY, static_cast<UINT>(m_nShowDelay), nullptr);
}

void CXTPPopupControl::OnCollapsing() {
  SetPopupState(xtpPopupStateCollapsing);
  if (m_nPopupAnimation == xtpPopupAnimationNone || EffectiveAnimationDelay() == 0) {
    Close();
    return;
  }
  const CPoint pt = CalculatePosition();
  // Only the animated part of the target changes; the rest keeps the values OnExpanding gave it.
  switch (m_nPopupAnimation) {
    case xtpPopupAnimationFade: m_stateTarget.nTransparency = 0; break;
    case xtpPopupAnimationSlide: m_stateTarget.rcPopup = CRect(pt.x - m_szPopup.cx, pt.y, pt.x, pt.y); break;
    case xtpPopupAnimationUnfold: m_stateTarget.rcPopup = CRect(pt, pt); break;
    default: break;
  }
  m_nStep = (std::max)(1, FullSteps());
  SetTimer(XTP_TID_COLLAPSING, m_uStep, nullptr);
  UpdateState();
}

void CXTPPopupControl::Animate(int nStep) {
  // nStep is the number of steps left, this one included. Below 1 there is nothing to divide by,
  // so the state jumps to its target.
  if (nStep < 1) {
    m_stateCurrent = m_stateTarget;
  } else {
    CRect& rc = m_stateCurrent.rcPopup;
    const CRect& rcTarget = m_stateTarget.rcPopup;
    PopupStepToward(rc.top, rcTarget.top, nStep);
    PopupStepToward(rc.left, rcTarget.left, nStep);
    PopupStepToward(rc.right, rcTarget.right, nStep);
    PopupStepToward(rc.bottom, rcTarget.bottom, nStep);
    LONG nAlpha = m_stateCurrent.nTransparency;
    PopupStepToward(nAlpha, m_stateTarget.nTransparency, nStep);
    m_stateCurrent.nTransparency = static_cast<int>(nAlpha);
  }
  UpdateState();
}

void CXTPPopupControl::UpdateState() {
  if (!GetSafeHwnd()) return;
  const CRect& rc = m_stateCurrent.rcPopup;
  SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), kPopupSetWindowPosFlags);
  Invalidate(FALSE);
  // While the mouse is over the popup it stays opaque, so the animation must not overwrite the 255
  // set by OnMouseMove.
  if (!m_bHovered) SetLayeredTransparency(m_stateCurrent.nTransparency);
  // Paints at once, so that an animation frame does not wait behind other messages.
  UpdateWindow();
}

BOOL CXTPPopupControl::SetLayeredTransparency(int nTransparency) {
  if (nTransparency > 255) nTransparency = 255;
  if (nTransparency == m_nCurrentTransparency) return TRUE;
  // Recorded even if it cannot be applied, so a repeated call with the same value returns TRUE
  // from the test above.
  m_nCurrentTransparency = nTransparency;
  if (!m_pfnSetLayeredWindowAttributes || !GetSafeHwnd() || !(GetExStyle() & WS_EX_LAYERED))
    return FALSE;
  return m_pfnSetLayeredWindowAttributes(m_hWnd, 0, static_cast<BYTE>(nTransparency), LWA_ALPHA);
}

// --- Messages ---

void CXTPPopupControl::OnPaint() {
  // Constructed before the empty-size return because it validates the update region. Without that,
  // Windows would keep sending WM_PAINT.
  CPaintDC dcPaint(this);
  // The full popup size is used, not the current client size, so a slide or unfold uncovers a
  // finished picture instead of squeezing it.
  const CRect rc(0, 0, m_szPopup.cx, m_szPopup.cy);
  if (rc.IsRectEmpty()) return;
  CXTPBufferDC dc(dcPaint.GetSafeHdc(), rc);
  if (m_pPaintManager) m_pPaintManager->DrawBackground(&dc, this, rc);
  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) m_arrItems[i]->Draw(&dc);
}

// Erasing is reported as done because OnPaint covers the background itself; an extra erase would
// flicker.
BOOL CXTPPopupControl::OnEraseBkgnd(CDC*) { return TRUE; }

// The click is still delivered, but the window the user is working in keeps its activation.
int CXTPPopupControl::OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }

void CXTPPopupControl::OnTimer(UINT_PTR nIDEvent) {
  CWnd::OnTimer(nIDEvent);
  switch (nIDEvent) {
    case XTP_TID_EXPANDING:
    case XTP_TID_COLLAPSING:
      Animate(m_nStep);
      // With m_nStep = 3, Animate gets 3, 2 and 1, and the last call reaches the target exactly.
      // The timer is stopped before OnShow or Close moves on to the next state.
      if (--m_nStep <= 0) {
        KillTimer(nIDEvent);
        if (nIDEvent == XTP_TID_EXPANDING)
          OnShow();
        else
          Close();
      }
      break;
    case XTP_TID_SHOWDELAY:
      // Under the mouse the timer is left running, so the question comes up again after another
      // full delay and the popup collapses once the mouse has gone.
      if (!m_bHovered) {
        KillTimer(XTP_TID_SHOWDELAY);
        OnCollapsing();
      }
      break;
    default: break;
  }
}

void CXTPPopupControl::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_bPreventHoverActivation) {
    CRect rcClient;
    GetClientRect(&rcClient);
    // During a press the capture also delivers moves from outside the window. They do not end the
    // hover, so the popup does not fade while the button is held on an item.
    if (!rcClient.PtInRect(point) && !m_pPressedItem) {
      if (m_bHovered) {
        m_bHovered = FALSE;
        SetLayeredTransparency(m_nTransparency);
      }
    } else {
      if (!m_bHovered) {
        m_bHovered = TRUE;
        SetLayeredTransparency(255);
        // Windows reports a leave once per request, so it is asked for anew whenever a hover
        // begins.
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&tme);
      }
      if (m_nPopupState == xtpPopupStateCollapsing) {
        KillTimer(XTP_TID_COLLAPSING);
        // A fade has kept the full rectangle and the opacity was set to 255 just above, so the
        // popup is already fully shown. The other animations have shrunk the window and must grow
        // back.
        if (m_nPopupAnimation == xtpPopupAnimationFade)
          OnShow();
        else
          OnExpanding(FALSE);
      }
    }
  }
  CXTPPopupItem* pHit = HitTest(point);
  // While an item is pressed, no other item may become hot. OnLButtonUp relies on this to tell a
  // click from a release elsewhere.
  if (m_pPressedItem && pHit != m_pPressedItem) pHit = nullptr;
  if (pHit != m_pHotItem) {
    m_pHotItem = pHit;
    Invalidate(FALSE);
  }
  CWnd::OnMouseMove(nFlags, point);
}

// The point (-1, -1) lies outside the client area, so OnMouseMove ends the hover unless an item is
// still pressed.
void CXTPPopupControl::OnMouseLeave() { OnMouseMove(0, CPoint(-1, -1)); }

void CXTPPopupControl::OnLButtonDown(UINT nFlags, CPoint point) {
  // A press during the expansion finishes it at once, so the hit test below works on the popup in
  // its final place.
  if (!m_bPreventHoverActivation && m_nPopupState == xtpPopupStateExpanding) {
    m_stateCurrent = m_stateTarget;
    m_nStep = 0;
    UpdateState();
    KillTimer(XTP_TID_EXPANDING);
    OnShow();
  }
  CXTPPopupItem* pItem = HitTest(point);
  // A drag may start on empty space or on an item that does nothing when clicked: neither a button
  // nor a hyperlink with a caption. An item that can be clicked keeps its press.
  if (m_bAllowMove &&
      (!pItem || (!pItem->m_bButton && (pItem->GetCaption().IsEmpty() || !pItem->m_bHyperLink)))) {
    TrackMove();
    return;
  }
  if (pItem) {
    m_pPressedItem = pItem;
    SetCapture();
    Invalidate(FALSE);
  }
  CWnd::OnLButtonDown(nFlags, point);
}

void CXTPPopupControl::OnLButtonUp(UINT nFlags, CPoint point) {
  if (!m_pPressedItem) return;
  // ReleaseCapture sends WM_CAPTURECHANGED before it returns, and that handler drops the pressed
  // item. The pointer is therefore copied and the member cleared first.
  CXTPPopupItem* pPressed = m_pPressedItem;
  m_pPressedItem = nullptr;
  ReleaseCapture();
  Invalidate(FALSE);
  // The pressed item is still hot only if the mouse is over it. Otherwise the hover is worked out
  // again, since moves during the press were judged by the press rules.
  if (pPressed == m_pHotItem)
    OnClick(pPressed);
  else
    OnMouseMove(nFlags, point);
}

void CXTPPopupControl::OnCaptureChanged(CWnd* pWnd) {
  // If another window takes the capture, the press ends without a click, and a later button-up
  // finds nothing pressed.
  if (m_pPressedItem) {
    m_pPressedItem = nullptr;
    Invalidate(FALSE);
  }
  CWnd::OnCaptureChanged(pWnd);
}

BOOL CXTPPopupControl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  // WM_SETCURSOR carries no mouse position, so it has to be asked for.
  CPoint pt;
  ::GetCursorPos(&pt);
  ScreenToClient(&pt);
  CXTPPopupItem* pItem = HitTest(pt);
  if (pItem && pItem->m_bHyperLink && m_hCursorHand) {
    ::SetCursor(m_hCursorHand);
    return TRUE;
  }
  return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

// Runs its own message loop until the button is released, Escape is pressed, the capture is lost
// or the program quits. Other messages are dispatched, so timers and painting go on during the
// move.
void CXTPPopupControl::TrackMove() {
  SetCapture();
  CPoint ptStart;
  ::GetCursorPos(&ptStart);
  CRect rcStart;
  GetWindowRect(&rcStart);
  MSG msg;
  while (::GetCapture() == m_hWnd) {
    const BOOL bGot = ::GetMessageW(&msg, nullptr, 0, 0);
    // This loop has taken WM_QUIT out of the queue, so it is posted again for the outer loop to
    // end on.
    if (bGot == 0) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (bGot == -1 || msg.message == WM_LBUTTONUP) break;
    if (msg.message == WM_MOUSEMOVE) {
      // Where the message puts the cursor, in screen coordinates.
      POINT pt = {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
      ::ClientToScreen(msg.hwnd, &pt);
      // Each position is worked out from the start, not from the last one. If the mouse goes 50
      // pixels past the screen edge, the popup stays at the edge until the mouse has come those 50
      // pixels back.
      CRect rc(rcStart);
      rc.OffsetRect(pt.x - ptStart.x, pt.y - ptStart.y);
      // The work area is that of the monitor under the cursor, so the popup can be carried to
      // another screen. The right and bottom edges are corrected last and win if the popup is
      // larger than the area.
      const CRect rcWork = XTPMonitorHelper()->GetWorkArea(pt);
      if (rc.left < rcWork.left) rc.OffsetRect(rcWork.left - rc.left, 0);
      if (rc.top < rcWork.top) rc.OffsetRect(0, rcWork.top - rc.top);
      if (rc.right > rcWork.right) rc.OffsetRect(rcWork.right - rc.right, 0);
      if (rc.bottom > rcWork.bottom) rc.OffsetRect(0, rcWork.bottom - rc.bottom);
      MoveWindow(&rc, TRUE);
      continue;
    }
    if (msg.message == WM_KEYDOWN) {
      // Escape ends the move but leaves the popup where it stands. Other key presses are
      // swallowed.
      if (msg.wParam == VK_ESCAPE) break;
      continue;
    }
    ::DispatchMessageW(&msg);
  }
  ReleaseCapture();
  // A message dispatched in the loop may have closed the popup, and then there is no position to
  // store.
  if (!GetSafeHwnd()) return;
  CRect rc;
  GetWindowRect(&rc);
  m_stateCurrent.rcPopup = rc;
  m_stateTarget.rcPopup = rc;
  // CalculatePosition returns this corner from now on, so later animations and showings stay where
  // the user dropped the popup instead of going back to the taskbar.
  m_ptPopup = rc.BottomRight();
  Notify(XTP_POPUPN_POSITIONCHANGED, reinterpret_cast<LPARAM>(this));
}
