// Tearing a popup off into a floating toolbar.
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPLibraryLoop.h"

namespace {

constexpr UINT kTearOffHoverInterval = 80;
constexpr int kTearOffSlack = 10;  // the pointer stays in while this near the gripper
// Sent by SwitchTearOff to the site, with the toolbar in WPARAM and the popup it came from in
// LPARAM.
constexpr UINT kPopupTornOff = 0x2867;
constexpr DWORD kTornOffLayout = LM_HORZ | LM_MRUWIDTH | LM_COMMIT;  // 0x46
constexpr DWORD kTornOffClearHide = xtpHideExpand | xtpHidePopup;

}  // namespace

// Only stores the settings; a null caption becomes an empty one. The ID is the key by which
// SwitchTearOff finds a toolbar torn off earlier, and the width is given to a newly made toolbar,
// not to one found again.
void CXTPPopupBar::SetTearOffPopup(LPCTSTR lpszCaption, UINT nID, int nWidth) {
  m_bTearOffPopup = TRUE;
  m_strTearOffCaption = lpszCaption ? lpszCaption : L"";
  m_nTearOffID = nID;
  m_nTearOffWidth = nWidth;
}

// Returns TRUE while the pointer is on the gripper, which makes OnWndMsg swallow the move. The
// highlight set here is taken back by the hover timer, since no move reaches the popup once the
// pointer has left it.
BOOL CXTPPopupBar::OnTearOffMouseMove(CPoint pt) {
  if (!m_bTearOffPopup || IsCustomizeMode() || !m_rcTearOffGripper.PtInRect(pt)) return FALSE;
  SetSelected(-1, xtpSelectByMouse);
  if (!m_bTearOffSelected) {
    m_bTearOffSelected = TRUE;
    Redraw(nullptr, FALSE);
  }
  if (!m_nTearOffTimer)
    m_nTearOffTimer = ::SetTimer(m_hWnd, XTP_TID_TEAROFF_HOVER, kTearOffHoverInterval, nullptr);
  return TRUE;
}

CXTPToolBar* CXTPPopupBar::SwitchTearOff() {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars) return nullptr;
  CXTPToolBar* pToolBar = pCommandBars->GetToolBar(m_nTearOffID);
  if (pToolBar) {
    // The bar torn off before comes back instead of a second one.
    if (!pToolBar->IsFloating()) {
      pToolBar->CreateToolBarWindow(pCommandBars->GetSite(), TRUE);
      pCommandBars->FloatCommandBar(pToolBar);
    }
    pToolBar->SetVisible(TRUE);
    pCommandBars->RecalcFrameLayout(FALSE);
  } else {
    pToolBar = pCommandBars->AddCustomBar(m_strTearOffCaption, m_nTearOffID, TRUE);
    if (!pToolBar) return nullptr;
    pToolBar->m_nMRUWidth = m_nTearOffWidth;
    for (int i = 0; i < GetControlCount(); ++i) {
      CXTPControl* pControl = GetControl(i);
      // The temporary expand button is one CalcDynamicLayout added to a collapsed popup, so it is
      // not cloned into the toolbar.
      if (pControl->GetID() == XTP_ID_POPUPBAR_EXPAND && pControl->GetTemporary()) continue;
      CXTPControl* pCopy = pToolBar->GetControls()->AddClone(pControl);
      pCopy->SetHideFlags(pCopy->GetHideFlags() & ~kTornOffClearHide);
    }
  }
  // Sent before the toolbar is measured, so whatever a handler changes in it counts in the size
  // below.
  if (CWnd* pSite = pCommandBars->GetSite(); pSite && pSite->GetSafeHwnd())
    ::SendMessageW(pSite->GetSafeHwnd(), kPopupTornOff, reinterpret_cast<WPARAM>(pToolBar),
                   reinterpret_cast<LPARAM>(this));
  m_szTearOffBar = pToolBar->CalcDynamicLayout(-1, kTornOffLayout);
  if (HWND hBar = pToolBar->GetSafeHwnd())
    ::SetWindowPos(hBar, nullptr, 0, 0, m_szTearOffBar.cx, m_szTearOffBar.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_pTearOffBar = pToolBar;
  return pToolBar;
}

// Runs its own message loop until the button goes up, a cancelling input arrives or the capture is
// lost. Returns TRUE if the pointer was last seen outside the gripper area and there is a toolbar
// to show for it.
BOOL CXTPPopupBar::TrackTearOff() {
  HWND hWnd = GetSafeHwnd();
  if (!hWnd) return FALSE;
  CRect rcIn = m_rcTearOffGripper;
  ::ClientToScreen(hWnd, reinterpret_cast<POINT*>(&rcIn.left));
  ::ClientToScreen(hWnd, reinterpret_cast<POINT*>(&rcIn.right));
  // A mirrored window swaps the sides on screen: unordered, no point was
  // ever inside and the first move tore the popup off.
  rcIn.NormalizeRect();
  // A gripper at 100 to 200 across and 50 to 58 down on screen gives 90 to 210 and 40 to 68.
  rcIn.InflateRect(kTearOffSlack, kTearOffSlack);

  m_bTearOffTracking = TRUE;
  // Cleared so that a toolbar from an earlier drag is not moved or reported if SwitchTearOff
  // returns null this time.
  m_pTearOffBar = nullptr;
  BOOL bOut = FALSE;
  ::SetCapture(hWnd);
  CXTPLibraryLoopScope libraryLoop;
  while (::GetCapture() == hWnd) {
    MSG msg;
    // WM_QUIT is posted again, because this loop has taken it and the outer loop must still see
    // it.
    if (!::GetMessageW(&msg, nullptr, 0, 0)) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_LBUTTONUP) break;
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) break;
    if (msg.message == WM_RBUTTONDOWN || msg.message == WM_CANCELMODE) break;
    if (msg.message != WM_MOUSEMOVE) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
      continue;
    }
    CPoint pt;
    ::GetCursorPos(&pt);
    const BOOL bInside = rcIn.PtInRect(pt);
    // bOut makes each crossing of the edge act once. Going out swaps the popup for the toolbar,
    // coming back swaps them again.
    if (!bInside && !bOut) {
      ::ShowWindow(hWnd, SW_HIDE);
      SwitchTearOff();
      bOut = TRUE;
    } else if (bInside && bOut) {
      ::ShowWindow(hWnd, SW_SHOWNA);
      if (m_pTearOffBar) m_pTearOffBar->SetVisible(FALSE);
      bOut = FALSE;
    }
    // Centres the toolbar on the pointer, slightly below its top edge: with a width of 200 and the
    // pointer at 500, 300 it lands at 400, 290.
    if (bOut && m_pTearOffBar && m_pTearOffBar->GetSafeHwnd())
      ::SetWindowPos(m_pTearOffBar->GetSafeHwnd(), nullptr, pt.x - m_szTearOffBar.cx / 2,
                     pt.y - kTearOffSlack, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (::GetCapture() == hWnd) ::ReleaseCapture();
  m_bTearOffTracking = FALSE;
  const BOOL bTornOff = bOut && m_pTearOffBar;
  if (bTornOff)
    if (CXTPCommandBars* pCommandBars = GetCommandBars()) pCommandBars->ClosePopups();
  return bTornOff;
}
