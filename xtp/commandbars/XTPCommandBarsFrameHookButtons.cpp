// The frame hook's own caption buttons: state, placement, hit test and the
// press that sends their system command.
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPFramePaintManager.h"
#include "xtp/common/XTPLibraryLoop.h"

CXTPCommandBarsFrameHook::CControlCaptionButton::CControlCaptionButton(
    CXTPCommandBarsFrameHook* pFrame, int nId, int nHitTest)
    : m_pFrame(pFrame) {
  // Set before the control is added, so that no prompt text is loaded.
  m_nId = nId;
  m_nIconId = nHitTest;
}

int CXTPCommandBarsFrameHook::CControlCaptionButton::GetSelected() const {
  return m_pFrame->GetHotButton() == this;
}

int CXTPCommandBarsFrameHook::CControlCaptionButton::GetPressed() const {
  return m_pFrame->GetHotButton() == this && m_pFrame->IsPressed();
}

BOOL CXTPCommandBarsFrameHook::IsControlEnabled(const CXTPControl* pControl) const {
  return pControl->GetEnabled() != FALSE;
}

void CXTPCommandBarsFrameHook::SetHotButton(CControlCaptionButton* pButton) {
  if (m_pHotButton == pButton) return;
  m_pHotButton = pButton;
  RedrawFrame();
}

void CXTPCommandBarsFrameHook::UpdateFrameCaptionButtons() {
  if (!m_hwndSite || !m_pCaptionButtons) return;
  const DWORD dwStyle = GetSiteStyle();
  const BOOL bMinimized = (dwStyle & WS_MINIMIZE) != 0;
  const BOOL bMaximized = (dwStyle & WS_MAXIMIZE) != 0;
  const BOOL bToolWindow = (GetSiteExStyle() & WS_EX_TOOLWINDOW) != 0;
  const BOOL bSysMenu = (dwStyle & WS_SYSMENU) != 0;
  const BOOL bMinMax =
      !bToolWindow && bSysMenu && (dwStyle & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0;
  BOOL bCloseEnabled = TRUE;
  if (bSysMenu && !bToolWindow) {
    if (HMENU hMenu = ::GetSystemMenu(m_hwndSite, FALSE)) {
      const UINT nState = ::GetMenuState(hMenu, SC_CLOSE, MF_BYCOMMAND);
      if (nState != static_cast<UINT>(-1) && (nState & (MF_GRAYED | MF_DISABLED)))
        bCloseEnabled = FALSE;
    }
  }

  for (int i = 0; i < m_pCaptionButtons->GetCount(); ++i) {
    CXTPControl* pButton = m_pCaptionButtons->GetAt(i);
    BOOL bVisible = FALSE;
    BOOL bEnabled = FALSE;
    switch (pButton->GetID()) {
      case SC_CLOSE:
        bVisible = bSysMenu;
        bEnabled = bCloseEnabled;
        break;
      case SC_MINIMIZE:
        bVisible = !bMinimized && bMinMax;
        bEnabled = (dwStyle & WS_MINIMIZEBOX) != 0;
        break;
      case SC_MAXIMIZE:
        bVisible = !bMaximized && bMinMax;
        bEnabled = (dwStyle & WS_MAXIMIZEBOX) != 0;
        break;
      case SC_RESTORE:
        if (bMinimized) {
          pButton->SetIconId(HTMINBUTTON);
          bVisible = bMinMax;
          bEnabled = (dwStyle & WS_MINIMIZEBOX) != 0;
        } else {
          pButton->SetIconId(HTMAXBUTTON);
          bVisible = bMaximized && bMinMax;
          bEnabled = (dwStyle & WS_MAXIMIZEBOX) != 0;
        }
        break;
      default:
        break;
    }
    pButton->SetVisible(bVisible);
    pButton->SetEnabled(bEnabled);
  }

  CXTPFramePaintManager* pFrame = GetFramePaintManager();
  if (!pFrame) return;
  const CRect rcCaption = pFrame->GetCaptionRect(this);
  int x = rcCaption.right;
  for (int i = 0; i < m_pCaptionButtons->GetCount(); ++i) {
    CXTPControl* pButton = m_pCaptionButtons->GetAt(i);
    if (!pButton->IsVisible()) continue;
    const CSize sz = pFrame->GetCaptionButtonSize(static_cast<UINT>(pButton->GetID()));
    pButton->SetRect(CRect(x - sz.cx, rcCaption.top, x, rcCaption.top + sz.cy));
    x -= sz.cx;
  }
  pFrame->OnCaptionButtonsArranged(this);
}

CXTPCommandBarsFrameHook::CControlCaptionButton* CXTPCommandBarsFrameHook::HitTestCaptionButton(
    CPoint point) {
  if (!m_pCaptionButtons) return nullptr;
  for (int i = 0; i < m_pCaptionButtons->GetCount(); ++i) {
    CXTPControl* pButton = m_pCaptionButtons->GetAt(i);
    if (!pButton->IsVisible() || !pButton->GetRect().PtInRect(point)) continue;
    return IsControlEnabled(pButton) ? static_cast<CControlCaptionButton*>(pButton) : nullptr;
  }
  return nullptr;
}

void CXTPCommandBarsFrameHook::TrackCaptionButton(CControlCaptionButton* pButton) {
  const HWND hWnd = m_hwndSite;
  ::SetCapture(hWnd);
  m_pHotButton = pButton;
  m_bButtonPressed = TRUE;
  RedrawFrame();

  BOOL bClick = FALSE;
  CXTPLibraryLoopScope libraryLoop;
  while (::GetCapture() == hWnd) {
    MSG msg = {};
    if (!::GetMessageW(&msg, nullptr, 0, 0)) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_LBUTTONUP) {
      bClick = m_bButtonPressed;
      break;
    }
    if (msg.message == WM_MOUSEMOVE && msg.hwnd == hWnd) {
      // Client coordinates of the capturing site, to window coordinates.
      POINT pt = {static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
      ::ClientToScreen(hWnd, &pt);
      const BOOL bPressed = pButton->GetRect().PtInRect(WindowPoint(MAKELPARAM(pt.x, pt.y)));
      if (bPressed != m_bButtonPressed) {
        m_bButtonPressed = bPressed;
        RedrawFrame();
      }
      continue;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
    if (!m_bEnabled) break;  // detached while the loop ran
  }

  m_bButtonPressed = FALSE;
  m_pHotButton = nullptr;
  if (::GetCapture() == hWnd) ::ReleaseCapture();
  RedrawFrame();
  if (bClick && ::IsWindow(hWnd))
    ::SendMessageW(hWnd, WM_SYSCOMMAND, static_cast<WPARAM>(pButton->GetID()), 0);
}
