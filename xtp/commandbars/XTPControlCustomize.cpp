// The control side of customize mode: whether a control may be dragged, the
// press that drags it to another place or bar, and the resize of its width
// by an edge.
#include <algorithm>
#include <cstdlib>

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPCustomizeDragSource.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPLibraryLoop.h"
#include "xtp/common/XTPResourceIds.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

constexpr int kResizeEdge = 2;       // how near an edge a resize starts
constexpr int kLeftEdgeChoice = 3;   // which edge the resize moves
constexpr int kFrameThickness = 2;   // the inverted frame on the desktop

HCURSOR ResizeCursor() {
  HCURSOR hCursor = XTPResourceManager()->LoadCursor(XTP_IDC_RESIZE);
  return hCursor ? hCursor : ::LoadCursorW(nullptr, IDC_SIZEWE);
}

// The four strips along the rectangle's edges, inverted: drawn twice, the
// frame is gone.
void InvertFrame(HDC hDC, const CRect& rc) {
  const int t = kFrameThickness;
  ::PatBlt(hDC, rc.left, rc.top, rc.Width(), t, DSTINVERT);
  ::PatBlt(hDC, rc.left, rc.bottom - t, rc.Width(), t, DSTINVERT);
  ::PatBlt(hDC, rc.left, rc.top + t, t, rc.Height() - 2 * t, DSTINVERT);
  ::PatBlt(hDC, rc.right - t, rc.top + t, t, rc.Height() - 2 * t, DSTINVERT);
}

// The desktop DC of the resize frame, with the desktop locked for updates
// when that can be had; given back on every way the resize ends.
class CDesktopFrameDC {
 public:
  CDesktopFrameDC() {
    HWND hDesktop = ::GetDesktopWindow();
    m_bLocked = ::LockWindowUpdate(hDesktop);
    m_hDC = ::GetDCEx(hDesktop, nullptr,
                      DCX_WINDOW | DCX_CACHE | (m_bLocked ? DCX_LOCKWINDOWUPDATE : 0));
  }
  ~CDesktopFrameDC() {
    if (m_bLocked) ::LockWindowUpdate(nullptr);
    if (m_hDC) ::ReleaseDC(::GetDesktopWindow(), m_hDC);
  }
  CDesktopFrameDC(const CDesktopFrameDC&) = delete;
  CDesktopFrameDC& operator=(const CDesktopFrameDC&) = delete;
  HDC Get() const { return m_hDC; }

 private:
  HDC m_hDC = nullptr;
  BOOL m_bLocked = FALSE;
};

}  // namespace

BOOL CXTPControl::IsMovable() const {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars) return FALSE;
  if (m_pParent && m_pParent->IsCustomizable() && !(m_dwFlags & xtpFlagNoMovable)) return TRUE;
  return pCommandBars->m_bAllControlsMovable;
}

BOOL CXTPControl::IsCustomizeResizeEdge(CPoint point) const {
  if (!m_rcControl.PtInRect(point)) return FALSE;
  return point.x - m_rcControl.left <= kResizeEdge || m_rcControl.right - point.x <= kResizeEdge;
}

void CXTPControl::UpdateResizeCursor(CPoint point) {
  if (IsResizable() && IsCustomizeResizeEdge(point)) ::SetCursor(ResizeCursor());
}

void CXTPControl::OnDraggedOver(CXTPControl* /*pDataObject*/, CPoint /*point*/, int& /*dropEffect*/) {
  if (!m_pParent) return;
  m_pParent->SetOpenPopup(-1, FALSE);
  m_pParent->SetSelected(-1, xtpSelectByMouse);
}

void CXTPControl::OnCustomizePress(CPoint point) {
  CXTPCommandBar* pBar = m_pParent;
  if (!pBar) return;
  if (pBar->m_nPopuped != -1 && pBar->m_nPopuped != m_nIndex) pBar->SetOpenPopup(-1, FALSE);
  // Deselecting a menu title would close the popup its click just opened
  // for dropping into; that selection stays.
  if (pBar->m_nPopuped != m_nIndex) pBar->SetSelected(-1, xtpSelectByMouse);

  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars || !pCommandBars->m_pDragSource) return;
  if (pCommandBars->GetDragControl() == this && IsResizable() && TrackCustomizeResize(point)) return;
  pCommandBars->SetDragControl(this);
  if (m_dwFlags & xtpFlagNoMovable) return;

  // The drop may remove this control from its bar; it lives until the end.
  InternalAddRef();
  const int nResult = pCommandBars->m_pDragSource->DoDragDrop(this, FALSE);
  if (nResult == xtpDropNone || nResult == xtpDropMove) {
    CXTPCommandBar* pParent = m_pParent;
    CXTPControls* pControls = m_pControls;
    if (pParent) {
      pParent->SetOpenPopup(-1, FALSE);
      pParent->SetSelected(-1, xtpSelectByMouse);
    }
    if (pCommandBars->GetDragControl() == this) pCommandBars->SetDragControl(nullptr);
    if (pControls) {
      const int nIndex = GetIndex();
      const int nCount = pControls->GetCount();
      CXTPControl* pNext = nIndex + 1 < nCount ? pControls->GetAt(nIndex + 1) : nullptr;
      // The separator in front of the group stays with the group.
      if (m_bBeginGroup && pNext) pNext->SetBeginGroup(TRUE);
      if (nIndex == 0 && pNext) pNext->SetBeginGroup(FALSE);
      pControls->Remove(this);
    }
    if (pParent) pParent->OnRecalcLayout();
  } else if (nResult != xtpDropCopy || !pCommandBars->GetDragControl()) {
    // A copy leaves its drop selected; otherwise this control is again.
    pCommandBars->SetDragControl(this);
    RedrawParent(TRUE);
  }
  InternalRelease();
}

BOOL CXTPControl::TrackCustomizeResize(CPoint point) {
  if (!IsCustomizeResizeEdge(point)) return FALSE;
  CXTPCommandBar* pBar = m_pParent;
  HWND hWnd = pBar ? pBar->GetSafeHwnd() : nullptr;
  if (!hWnd) return FALSE;
  CXTPCommandBars* pCommandBars = GetCommandBars();

  InternalAddRef();
  pBar->InternalAddRef();
  // Not drawn selected while its frame is dragged.
  if (pCommandBars) pCommandBars->SetDragControl(nullptr);
  pBar->Redraw(nullptr, FALSE);
  ::UpdateWindow(hWnd);

  CRect rcStart = m_rcControl;
  pBar->ClientToScreen(&rcStart);
  CPoint ptScreen = point;
  pBar->ClientToScreen(&ptScreen);
  ::SetCapture(hWnd);
  ::SetCursor(ResizeCursor());

  const BOOL bLeft = std::abs(point.x - m_rcControl.left) <= kLeftEdgeChoice;
  const int nOffset = (bLeft ? rcStart.left : rcStart.right) - ptScreen.x;
  const int nMinWidth = std::max(0, GetMinResizeWidth());
  CRect rcFrame = rcStart;
  BOOL bAccepted = FALSE;
  {
    CDesktopFrameDC dc;
    if (dc.Get()) InvertFrame(dc.Get(), rcFrame);
    CXTPLibraryLoopScope libraryLoop;
    while (::GetCapture() == hWnd) {
      MSG msg;
      if (!::GetMessageW(&msg, nullptr, 0, 0)) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
      if (msg.message == WM_MOUSEMOVE) {
        CPoint pt(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
        if (msg.hwnd) ::ClientToScreen(msg.hwnd, &pt);
        const int x = pt.x + nOffset;
        CRect rcNew = rcFrame;
        if (bLeft)
          rcNew.left = std::min(x, static_cast<int>(rcNew.right) - nMinWidth);
        else
          rcNew.right = std::max(x, static_cast<int>(rcNew.left) + nMinWidth);
        if (rcNew != rcFrame) {
          if (dc.Get()) InvertFrame(dc.Get(), rcFrame);
          rcFrame = rcNew;
          if (dc.Get()) InvertFrame(dc.Get(), rcFrame);
        }
        continue;
      }
      if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) break;
      if (msg.message == WM_LBUTTONUP) {
        bAccepted = TRUE;
        break;
      }
      ::DispatchMessageW(&msg);
    }
    if (dc.Get()) InvertFrame(dc.Get(), rcFrame);
    if (::GetCapture() == hWnd) ::ReleaseCapture();
  }
  if (pCommandBars) pCommandBars->SetDragControl(this);

  if (bAccepted && rcFrame.Width() != rcStart.Width() && m_pParent == pBar) {
    int nWidth = rcFrame.Width();
    if (pBar->GetType() == xtpBarTypePopup)
      if (CXTPPaintManager* pPaintManager = GetPaintManager())
        nWidth -= pPaintManager->GetPopupGutterWidth(pBar);
    SetWidth(nWidth);
    pBar->OnRecalcLayout();
  }
  pBar->Redraw(nullptr, TRUE);
  pBar->InternalRelease();
  InternalRelease();
  return TRUE;
}
