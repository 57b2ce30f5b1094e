// The resize gripper of a popup holding a resizable gallery: its cursor
// and the drag that sizes the gallery.
#include <algorithm>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPShadowManager.h"

namespace {

// Lets the user drag a popup's gripper to resize the gallery inside it. GetResizeGripperActiveRect
// says where a drag can start, and TrackResize runs its own message loop, changes the gallery's
// size and has ApplyResize fit the window around it. Keys that arrive through the hook reach
// OnResizeKeyDown, which shares m_bResizeTracking and m_bResizeCancelled with the loop.
constexpr int kHeightOnly = 2;
constexpr int kWidthBit = 1;
constexpr int kHeightBit = 2;

}  // namespace

CXTPControl* CXTPPopupBar::GetResizableControl() const {
  for (int i = 0; i < GetControlCount(); ++i) {
    CXTPControl* pControl = GetControl(i);
    if (pControl->GetType() == xtpControlGallery && pControl->IsVisible() &&
        pControl->IsResizable())
      return pControl;
  }
  return nullptr;
}

int CXTPPopupBar::GetResizeGripperHeight(int nMode) {
  // Height only gives 8 pixels, width with or without height gives 11.
  return nMode == 0 ? 0 : nMode == kHeightOnly ? 8 : 11;
}

CRect CXTPPopupBar::GetResizeGripperActiveRect() const {
  if (m_nResizeMode == 0) return CRect(0, 0, 0, 0);
  if (m_nResizeMode == kHeightOnly) return m_rcResizeGripper;
  CRect rc = m_rcResizeGripper;
  // A square as wide as the gripper is high: with a gripper from 0 to 200 and a height of 11, the
  // active part starts at 189. A narrower gripper is active as a whole.
  rc.left = std::max(rc.left, rc.right - rc.Height());
  return rc;
}

BOOL CXTPPopupBar::OnResizeSetCursor() {
  if (m_nResizeMode == 0 || !GetSafeHwnd()) return FALSE;
  CPoint pt;
  ::GetCursorPos(&pt);
  ::ScreenToClient(GetSafeHwnd(), &pt);
  if (!GetResizeGripperActiveRect().PtInRect(pt)) return FALSE;
  LPCWSTR idCursor = m_nResizeMode == kHeightOnly ? IDC_SIZENS
                     : IsLayoutRTL()              ? IDC_SIZENESW
                                                  : IDC_SIZENWSE;
  ::SetCursor(::LoadCursorW(nullptr, idCursor));
  return TRUE;
}

// Expects the gallery's new size to be set already, since the window's size comes from the layout.
// The anchor is the corner that stays put: mirrored, with the right edge at 800, a width of 300
// gives x = 500.
void CXTPPopupBar::ApplyResize(CPoint ptAnchor, BOOL bRTL) {
  HWND hWnd = GetSafeHwnd();
  CSize sz = CalcDynamicLayout(0, 0);
  int x = bRTL ? ptAnchor.x - sz.cx : ptAnchor.x;
  ::SetWindowPos(hWnd, nullptr, x, ptAnchor.y, sz.cx, sz.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  CXTPPaintManager* pPaintManager = GetPaintManager();
  if (pPaintManager) {
    pPaintManager->SetBarRegion(this);
    if (CXTPShadowManager* pShadows = pPaintManager->GetShadowManager();
        pShadows && m_bShowShadow && pPaintManager->m_bShowShadow) {
      // The old shadow fits the former size, so it is replaced after the window has moved.
      pShadows->RemoveShadow(this);
      pShadows->AddShadow(this, m_rcExclude);
    }
  }
  Redraw(nullptr, FALSE);
}

BOOL CXTPPopupBar::OnResizeKeyDown(UINT nChar) {
  if (!m_bResizeTracking) return FALSE;
  // The tracking bar's keyboard hook sees the keys first: the drag takes
  // them all, and Escape ends it.
  if (nChar == VK_ESCAPE) {
    m_bResizeCancelled = TRUE;
    // The loop may be waiting in GetMessageW; an empty message wakes it to see the flag.
    if (GetSafeHwnd()) ::PostMessageW(GetSafeHwnd(), WM_NULL, 0, 0);
  }
  return TRUE;
}

void CXTPPopupBar::TrackResize() {
  HWND hWnd = GetSafeHwnd();
  CXTPControl* pControl = GetResizableControl();
  if (!hWnd || !pControl || m_nResizeMode == 0) return;
  const int nMode = m_nResizeMode;
  const BOOL bRTL = IsLayoutRTL();
  CRect rcWindow;
  ::GetWindowRect(hWnd, &rcWindow);
  const CPoint ptAnchor(bRTL ? rcWindow.right : rcWindow.left, rcWindow.top);
  // Kept as they were, even when zero, so that a cancelled drag restores a size that was never set
  // to just that state.
  const CSize szBefore(pControl->GetWidth(), pControl->GetHeight());
  // A size never set starts from where the control lies.
  const CSize szBase(szBefore.cx > 0 ? szBefore.cx : pControl->GetRect().Width(),
                     szBefore.cy > 0 ? szBefore.cy : pControl->GetRect().Height());
  const int nMinWidth = pControl->GetMinResizeWidth();
  const int nMinHeight = pControl->GetMinResizeHeight();
  CPoint ptStart;
  ::GetCursorPos(&ptStart);

  BOOL bRestore = FALSE;
  m_bResizeTracking = TRUE;
  m_bResizeCancelled = FALSE;
  ::SetCapture(hWnd);
  // Losing the capture to another window also ends the drag.
  while (::GetCapture() == hWnd && !m_bResizeCancelled) {
    MSG msg;
    // WM_QUIT was taken from the queue here and is posted again for the outer message loop.
    if (!::GetMessageW(&msg, nullptr, 0, 0)) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_LBUTTONUP) break;
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
      bRestore = TRUE;
      break;
    }
    // These end the drag with the size reached so far; only Escape restores the old one.
    if (msg.message == WM_RBUTTONDOWN || msg.message == WM_CANCELMODE) break;
    if (msg.message != WM_MOUSEMOVE) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
      continue;
    }
    CPoint pt;
    ::GetCursorPos(&pt);
    // In a mirrored popup, moving left widens: from 500 to 470 gives 30.
    const int dx = bRTL ? ptStart.x - pt.x : pt.x - ptStart.x;
    const int dy = pt.y - ptStart.y;
    // With a base width of 200 and a minimum of 120, a move of -100 gives 120. A direction the
    // mode does not allow keeps its former value.
    const int nWidth = (nMode & kWidthBit) ? std::max(nMinWidth, static_cast<int>(szBase.cx) + dx) : static_cast<int>(szBefore.cx);
    const int nHeight = (nMode & kHeightBit) ? std::max(nMinHeight, static_cast<int>(szBase.cy) + dy) : static_cast<int>(szBefore.cy);
    // Moves that change nothing, such as those beyond the minimum, cause no new layout.
    if (nWidth == pControl->GetWidth() && nHeight == pControl->GetHeight()) continue;
    pControl->SetWidth(nWidth);
    pControl->SetHeight(nHeight);
    ApplyResize(ptAnchor, bRTL);
  }
  if (::GetCapture() == hWnd) ::ReleaseCapture();
  m_bResizeTracking = FALSE;
  if (m_bResizeCancelled) bRestore = TRUE;
  // A message dispatched in the loop may have destroyed the window.
  if (bRestore && ::IsWindow(hWnd)) {
    pControl->SetWidth(szBefore.cx);
    pControl->SetHeight(szBefore.cy);
    ApplyResize(ptAnchor, bRTL);
  }
}
