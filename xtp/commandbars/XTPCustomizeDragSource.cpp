// The customize drag loop: the dragged control follows the mouse from bar to
// bar, Ctrl switches between moving and copying, and the bar under the
// mouse at the release takes the drop.
#include "xtp/commandbars/XTPCustomizeDragSource.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/common/XTPLibraryLoop.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

// The library's cursor, else the system's of the same sense.
HCURSOR LoadDragCursor(UINT nId, LPCWSTR lpszFallback) {
  HCURSOR hCursor = XTPResourceManager()->LoadCursor(nId);
  return hCursor ? hCursor : ::LoadCursorW(nullptr, lpszFallback);
}

// The short casts keep the sign: under capture, a mouse left of or above the window gives negative
// client coordinates, so a low word of 0xFFF6 must read as -10, not 65526. A message without a
// window is taken as already in screen coordinates.
CPoint MessagePoint(const MSG& msg) {
  CPoint pt(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
  if (msg.hwnd) ::ClientToScreen(msg.hwnd, &pt);
  return pt;
}

CPoint ToClient(CXTPCommandBar* pBar, CPoint ptScreen) {
  if (pBar && pBar->GetSafeHwnd()) ::ScreenToClient(pBar->GetSafeHwnd(), &ptScreen);
  return ptScreen;
}

}  // namespace

CXTPCustomizeDragSource::CXTPCustomizeDragSource(CXTPCommandBars* pCommandBars)
    : m_pCommandBars(pCommandBars) {
  m_hcurNoDrop = LoadDragCursor(XTP_IDC_COMMANDBARS_DRAGNONE, IDC_NO);
  m_hcurMove = LoadDragCursor(XTP_IDC_COMMANDBARS_DRAGMOVE, IDC_ARROW);
  m_hcurCopy = LoadDragCursor(XTP_IDC_COMMANDBARS_DRAGCOPY, IDC_ARROW);
}

// Clears just the back pointers that still name this source, so a bar since registered elsewhere
// keeps its link. Every entry is dereferenced, so a bar must be unregistered before it is
// destroyed.
CXTPCustomizeDragSource::~CXTPCustomizeDragSource() {
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
    if (m_arrBars[i]->m_pDropSource == this) m_arrBars[i]->m_pDropSource = nullptr;
}

void CXTPCustomizeDragSource::RegisterBar(CXTPCommandBar* pBar) {
  if (!pBar) return;
  // Duplicates are not checked: a bar registered twice has two entries, and UnregisterBar removes
  // both.
  m_arrBars.Add(pBar);
  pBar->m_pDropSource = this;
}

void CXTPCustomizeDragSource::UnregisterBar(CXTPCommandBar* pBar) {
  // Walks from the end because RemoveAt shifts the later entries down; a forward walk would skip
  // the one after each removal.
  for (INT_PTR i = m_arrBars.GetSize() - 1; i >= 0; --i)
    if (m_arrBars[i] == pBar) m_arrBars.RemoveAt(i);
  if (pBar && pBar->m_pDropSource == this) pBar->m_pDropSource = nullptr;
  // A bar that goes away in mid-drag stops being the target at once, without a leave call, so the
  // drag loop does not call into it afterwards.
  if (m_pTarget == pBar) m_pTarget = nullptr;
}

BOOL CXTPCustomizeDragSource::IsRegistered(const CXTPCommandBar* pBar) const {
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
    if (m_arrBars[i] == pBar) return TRUE;
  return FALSE;
}

void CXTPCustomizeDragSource::UpdateCursor() {
  if (!m_pTarget)
    ::SetCursor(m_hcurNoDrop);
  else
    ::SetCursor(!m_bMove || m_bForceCopy ? m_hcurCopy : m_hcurMove);
}

void CXTPCustomizeDragSource::TrackTarget(CPoint ptScreen) {
  // The topmost window decides, so a bar covered by another window is not found even though its
  // rectangle contains the point.
  HWND hWndPoint = ::WindowFromPoint(ptScreen);
  CXTPCommandBar* pFound = nullptr;
  // Among bars that contain the point's window, the one registered last wins.
  for (INT_PTR i = m_arrBars.GetSize() - 1; i >= 0 && hWndPoint; --i) {
    CXTPCommandBar* pBar = m_arrBars[i];
    HWND hWndBar = pBar->GetSafeHwnd();
    if (!hWndBar || !pBar->IsVisible()) continue;
    CRect rcWindow;
    ::GetWindowRect(hWndBar, &rcWindow);
    if (!rcWindow.PtInRect(ptScreen)) continue;
    if (hWndBar == hWndPoint || ::IsChild(hWndBar, hWndPoint)) {
      pFound = pBar;
      break;
    }
  }
  if (pFound && pFound == m_pTarget) {
    pFound->OnCustomizeDragOver(m_pControl, ToClient(pFound, ptScreen));
  } else {
    if (m_pTarget) {
      CXTPCommandBar* pOld = m_pTarget;
      // Cleared before the call, so code run by the leave handler already sees a drag without a
      // target.
      m_pTarget = nullptr;
      pOld->OnCustomizeDragLeave();
    }
    // Enter may refuse with 0. The target then stays null, the cursor shows no drop, and the next
    // mouse move over the same bar asks again.
    if (pFound && pFound->OnCustomizeDragEnter(m_pControl, ToClient(pFound, ptScreen)) != 0)
      m_pTarget = pFound;
  }
  UpdateCursor();
}

int CXTPCustomizeDragSource::DoDragDrop(CXTPControl* pControl, BOOL bForceCopy) {
  CWnd* pSite = m_pCommandBars ? m_pCommandBars->GetSite() : nullptr;
  HWND hWndSite = pSite ? pSite->GetSafeHwnd() : nullptr;
  // Returns before the capture or the drag state is touched.
  if (!pControl || !hWndSite) return xtpDropNone;

  m_pControl = pControl;
  m_bForceCopy = bForceCopy;
  ::GetCursorPos(&m_ptStart);
  m_bMove = FALSE;
  m_pTarget = nullptr;
  m_hwndCapture = hWndSite;
  ::SetCapture(hWndSite);

  // Stands until the first mouse move, so a plain click returns xtpDropCancel. After a move it
  // becomes xtpDropNone, which then means a release outside any accepting bar.
  int nResult = xtpDropCancel;
  BOOL bMoved = FALSE;
  BOOL bDrop = FALSE;
  CPoint ptDrop = m_ptStart;
  CXTPLibraryLoopScope libraryLoop;
  // The capture is read again on each turn, because a dispatched message may hand it to another
  // window, and that ends the drag.
  while (::GetCapture() == hWndSite) {
    MSG msg;
    // WM_QUIT ends this loop and is posted again, so that the outer message loop sees it too.
    if (!::GetMessageW(&msg, nullptr, 0, 0)) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      nResult = xtpDropCancel;
      break;
    }
    if (msg.message == WM_LBUTTONUP) {
      ptDrop = MessagePoint(msg);
      bDrop = TRUE;
      break;
    }
    if (msg.message == WM_RBUTTONDOWN) {
      nResult = xtpDropCancel;
      break;
    }
    if (msg.message == WM_MOUSEMOVE) {
      const CPoint ptScreen = MessagePoint(msg);
      if (!bMoved) {
        bMoved = TRUE;
        int nEffect = xtpDropCancel;
        pControl->OnDraggedOver(pControl, ToClient(pControl->GetParent(), ptScreen), nEffect);
      }
      m_bMove = !(msg.wParam & MK_CONTROL);
      TrackTarget(ptScreen);
      nResult = xtpDropNone;
      // The button is already up although no release reached this loop, so this move counts as the
      // drop.
      if (!(msg.wParam & MK_LBUTTON)) {
        ptDrop = ptScreen;
        bDrop = TRUE;
        break;
      }
      continue;
    }
    if (msg.message == WM_KEYDOWN) {
      if (msg.wParam == VK_ESCAPE) {
        nResult = xtpDropCancel;
        break;
      }
      // Auto-repeat sends more key-downs while Ctrl is held; testing m_bMove updates the cursor
      // just on the change.
      if (msg.wParam == VK_CONTROL && m_bMove) {
        m_bMove = FALSE;
        UpdateCursor();
      }
      continue;
    }
    if (msg.message == WM_KEYUP) {
      if (msg.wParam == VK_CONTROL && !m_bMove) {
        m_bMove = TRUE;
        UpdateCursor();
      }
      continue;
    }
    ::DispatchMessageW(&msg);
  }
  // A capture lost to another window cancels.
  if (!bDrop && nResult != xtpDropCancel && ::GetCapture() != hWndSite) nResult = xtpDropCancel;

  if (bDrop && m_pTarget) {
    CXTPCommandBar* pTarget = m_pTarget;
    // Cleared first, so the leave call further down is not made for a bar that got the drop.
    m_pTarget = nullptr;
    nResult = m_bMove && !m_bForceCopy ? xtpDropMove : xtpDropCopy;
    pTarget->OnCustomizeDrop(pControl, nResult, ToClient(pTarget, ptDrop),
                             ToClient(pTarget, m_ptStart));
    // A target that could not take the control refuses the drop; the
    // control then stays where it was instead of being removed.
    if (nResult == xtpDropNone) nResult = xtpDropCancel;
  }

  // A target left here means the drag ended without a drop, such as by Escape, the right button or
  // a lost capture, and the bar must still undo its drag feedback.
  if (m_pTarget) {
    CXTPCommandBar* pTarget = m_pTarget;
    m_pTarget = nullptr;
    pTarget->OnCustomizeDragLeave();
  }
  // Releasing unconditionally would take the capture away from whichever window has since gained
  // it.
  if (::GetCapture() == hWndSite) ::ReleaseCapture();
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  m_pControl = nullptr;
  m_hwndCapture = nullptr;
  return nResult;
}
