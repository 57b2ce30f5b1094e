#include "xtp/commandbars/XTPMiniToolBar.h"

#include <algorithm>

#include "mfc/win/Dc.h"
#include "mfc/win/FrameworkMessages.h"
#include "mfc/win/Module.h"
#include "mfc/win/Thread.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPCommandBarsSystem.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPHookManager.h"
#include "xtp/common/XTPShadowManager.h"
#include "xtp/common/XTPLibraryLoop.h"

namespace {

constexpr int kNeverOpaqueFade = 17;    // distance at which a new bar is gone
constexpr int kOpaqueFade = 90;         // distance at which a bar once opaque is gone
constexpr int kNeverOpaqueLife = 110;
constexpr int kOpaqueLife = 180;
constexpr int kShownOpacity = 20;       // without layered windows: shown above it
constexpr int kContextMenuGap = 15;
constexpr DWORD kMiniBarLayoutMode = 0x142;  // as every popup toolbar: rows, committed
constexpr UINT kShowHideFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;

POINT MiniBarCursorPos() {
  POINT pt = {0, 0};
  XTPCommandBarsSystemCalls().pfnGetCursorPos(&pt);
  return pt;
}

// The larger of the horizontal and vertical distances outside the rectangle.
int MiniBarDistance(const CRect& rc, POINT pt) {
  int dx = 0, dy = 0;
  if (pt.x < rc.left) dx = rc.left - pt.x;
  else if (pt.x > rc.right) dx = pt.x - rc.right;
  if (pt.y < rc.top) dy = rc.top - pt.y;
  else if (pt.y > rc.bottom) dy = pt.y - rc.bottom;
  return std::max(dx, dy);
}

void MiniBarShow(HWND hWnd, BOOL bShow) {
  if (hWnd) ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                           kShowHideFlags | (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

BOOL MiniBarRightToLeft(CWnd* pSite) {
  return pSite && pSite->GetSafeHwnd() &&
         (pSite->GetExStyle() & (WS_EX_LAYOUTRTL | WS_EX_RIGHT)) != 0;
}

}  // namespace

CXTPMiniToolBar::CXTPMiniToolBar() {
  m_rcBorders = CRect(2, 2, 2, 2);
  // Either may be missing on older systems.
  if (HMODULE hUser32 = ::GetModuleHandleW(L"USER32")) {
    m_pfnSetLayeredWindowAttributes = reinterpret_cast<PFNSETLAYEREDWINDOWATTRIBUTES>(
        reinterpret_cast<void*>(::GetProcAddress(hUser32, "SetLayeredWindowAttributes")));
    m_pfnUpdateLayeredWindow = reinterpret_cast<PFNUPDATELAYEREDWINDOW>(
        reinterpret_cast<void*>(::GetProcAddress(hUser32, "UpdateLayeredWindow")));
  }
}

BOOL CXTPMiniToolBar::Create() {
  const BOOL bExisted = GetSafeHwnd() != nullptr;
  if (!CXTPPopupToolBar::Create()) return FALSE;
  if (!bExisted && m_pfnSetLayeredWindowAttributes) {
    // Shown transparent until the first opacity is set.
    ::SetWindowLongW(GetSafeHwnd(), GWL_EXSTYLE, GetExStyle() | WS_EX_LAYERED);
    m_pfnSetLayeredWindowAttributes(GetSafeHwnd(), 0, 0, LWA_ALPHA);
  }
  return TRUE;
}

CSize CXTPMiniToolBar::CalcDynamicLayout(int nLength, DWORD dwMode) {
  if (!GetSafeHwnd() || m_nMinWidth <= 0) return CXTPPopupToolBar::CalcDynamicLayout(nLength, dwMode);
  CClientDC dc(this);
  CXTPPaintManager* pPaintManager = GetPaintManager();
  CFont* pOldFont = pPaintManager ? dc.SelectObject(pPaintManager->GetCommandBarFont(this)) : nullptr;
  CSize sz = m_pControls->CalcToolbarLayout(&dc, m_nMRUWidth, kMiniBarLayoutMode, GetBorders(),
                                            m_nMinWidth);
  if (pOldFont) dc.SelectObject(pOldFont);
  return sz;
}

BOOL CXTPMiniToolBar::SetTrackingMode(int bMode, BOOL bSelectFirst, BOOL bKeyboard) {
  return CXTPCommandBar::SetTrackingMode(bMode, bSelectFirst, bKeyboard);
}

BOOL CXTPMiniToolBar::IsCursorInside() const {
  POINT pt = MiniBarCursorPos();
  if (HWND hWnd = GetSafeHwnd()) {
    CRect rc;
    ::GetWindowRect(hWnd, &rc);
    if (rc.PtInRect(pt)) return TRUE;
  }
  CXTPMouseManager* pMouse = XTPMouseManagerIfAny();
  CXTPCommandBar* pHit = pMouse ? pMouse->HitTestTrackedBar(pt) : nullptr;
  return pHit && pHit->GetRootParent() == this;
}

void CXTPMiniToolBar::UpdateOpacity() {
  HWND hWnd = GetSafeHwnd();
  if (!hWnd) return;
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  int nDistance = MiniBarDistance(rc, MiniBarCursorPos());
  int nOpacity = 255;
  if (m_nSelected == -1 && !m_pContextMenu && m_nPopuped == -1 && nDistance != 0) {
    if (!m_bOpaque)
      nOpacity = nDistance < kNeverOpaqueFade ? 241 - 14 * nDistance : 0;
    else
      nOpacity = nDistance < kOpaqueFade ? ::MulDiv(255, kOpaqueFade - nDistance, kOpaqueFade) : 0;
  } else {
    nDistance = 0;
  }
  if (nOpacity != m_nOpacity) SetOpacity(nOpacity);
  if (nOpacity == 255) m_bOpaque = TRUE;
  if (nDistance > (m_bOpaque ? kOpaqueLife : kNeverOpaqueLife)) m_bActive = FALSE;
}

void CXTPMiniToolBar::SetOpacity(int nOpacity) {
  m_nOpacity = nOpacity;
  HWND hWnd = GetSafeHwnd();
  if (!hWnd) return;
  if (m_pfnSetLayeredWindowAttributes)
    m_pfnSetLayeredWindowAttributes(hWnd, 0, static_cast<BYTE>(nOpacity), LWA_ALPHA);
  else
    MiniBarShow(hWnd, nOpacity > kShownOpacity);

  CXTPPaintManager* pPaintManager = GetPaintManager();
  CXTPShadowManager* pShadows = pPaintManager ? pPaintManager->GetShadowManager() : nullptr;
  const CXTPShadowManager::CShadowList* pList = pShadows ? pShadows->GetShadows() : nullptr;
  if (!pList) return;
  for (POSITION pos = pList->GetHeadPosition(); pos;) {
    CXTPShadowManager::CShadowWnd* pShadow = pList->GetNext(pos);
    HWND hShadow = pShadow->GetSafeHwnd();
    if (pShadow->m_pShadowOwner != this || !hShadow) continue;
    if (m_pfnUpdateLayeredWindow) {
      BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(nOpacity), AC_SRC_ALPHA};
      m_pfnUpdateLayeredWindow(hShadow, nullptr, nullptr, nullptr, nullptr, nullptr, 0, &blend,
                               ULW_ALPHA);
    } else {
      MiniBarShow(hShadow, nOpacity > kShownOpacity);
    }
  }
}

INT_PTR CXTPMiniToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars || !pCommandBars->GetOptions()->bShowMiniToolbarTips) return -1;
  return CXTPPopupToolBar::OnToolHitTest(point, pTI);
}

BOOL CXTPMiniToolBar::ProcessSpecialKey(int nCode) {
  if (m_pContextMenu) return FALSE;
  return CXTPPopupToolBar::ProcessSpecialKey(nCode);
}

int CXTPMiniToolBar::OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam,
                                   LRESULT& lResult) {
  // Messages of the hooked site; keys of the keyboard manager come without a
  // window.
  if (hWnd) {
    if (m_bActive && (nMessage == WM_ENABLE || nMessage == WM_ACTIVATEAPP)) {
      MiniBarShow(GetSafeHwnd(), FALSE);
      m_bActive = FALSE;
    }
    return 0;
  }
  return CXTPPopupToolBar::OnHookMessage(hWnd, nMessage, wParam, lParam, lResult);
}

BOOL CXTPMiniToolBar::IsOwnEditWindow(HWND hWnd) const {
  HWND hBar = GetSafeHwnd();
  return hBar && hWnd && ::IsChild(hBar, hWnd);
}

void CXTPMiniToolBar::EndLife() { m_bActive = FALSE; }

void CXTPMiniToolBar::FilterMessage(const MSG& msg) {
  const UINT message = msg.message;
  if (!m_pContextMenu) {
    switch (message) {
      case WM_MOUSEMOVE:
        UpdateOpacity();
        break;
      case WM_KEYDOWN:
      case WM_CHAR:
      case WM_SYSKEYDOWN:
      case WM_MOUSEWHEEL:
        if (m_nPopuped == -1 && !(m_bKeepForEditControls && IsOwnEditWindow(msg.hwnd))) EndLife();
        break;
      case WM_CLOSE:
      case WM_SYSCOMMAND:
        EndLife();
        break;
      default:
        if (XTPIsMenuButtonDown(message) && !IsCursorInside()) EndLife();
        break;
    }
  } else if (XTPIsMenuButtonDown(message)) {
    POINT pt = MiniBarCursorPos();
    CRect rc;
    ::GetWindowRect(GetSafeHwnd(), &rc);
    if (rc.PtInRect(pt)) {
      // The bar stays as a plain mini toolbar.
      CXTPPopupBar* pContextMenu = m_pContextMenu;
      m_pContextMenu = nullptr;
      pContextMenu->SetTrackingMode(FALSE, TRUE, FALSE);
      SetTrackingMode(FALSE, TRUE, FALSE);
    } else {
      CXTPMouseManager* pMouse = XTPMouseManagerIfAny();
      if (!pMouse || !pMouse->HitTestTrackedBar(pt)) EndLife();
    }
  }
  if (message == WM_ACTIVATE || message == WM_ACTIVATEAPP || message == WM_CAPTURECHANGED)
    EndLife();
  if (m_pContextMenu && !m_pContextMenu->IsTrackingMode()) {
    MiniBarShow(GetSafeHwnd(), FALSE);
    EndLife();
  }
}

void CXTPMiniToolBar::PumpMessage() {
  CWnd* pSite = GetSite();
  HWND hSite = pSite ? pSite->GetSafeHwnd() : nullptr;
  HWND hTop = hSite ? ::GetAncestor(hSite, GA_ROOT) : nullptr;
  if (hSite) XTPHookManager()->SetHook(hSite, this);
  if (hTop && hTop != hSite) XTPHookManager()->SetHook(hTop, this);

  CWinThread* pThread = AfxGetThread();
  CXTPLibraryLoopScope libraryLoop;
  while (m_bActive && GetSafeHwnd()) {
    MSG msg;
    if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      ::WaitMessage();
      continue;
    }
    // A quit request ends the bar and is left for the caller's loop.
    if (msg.message == WM_QUIT) {
      EndLife();
      break;
    }
    FilterMessage(msg);
    if (!m_bActive) break;
    if (!::GetMessageW(&msg, nullptr, 0, 0)) {
      EndLife();
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (!m_bActive) {
      // Nothing taken after the end is lost.
      ::PostMessageW(msg.hwnd, msg.message, msg.wParam, msg.lParam);
      break;
    }
    if (msg.message != WM_KICKIDLE) {
      if (!pThread || !pThread->PreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
      }
    }
    if (pThread) pThread->OnIdle(0);
    if (GetSafeHwnd()) OnIdleUpdateCmdUI(TRUE, 0);
  }

  if (hSite) XTPHookManager()->RemoveHook(hSite, this);
  if (hTop && hTop != hSite) XTPHookManager()->RemoveHook(hTop, this);
}

void CXTPMiniToolBar::DestroyMiniBar() {
  m_bActive = FALSE;
  if (m_bTracking) SetTrackingMode(FALSE, TRUE, FALSE);
  if (CXTPPaintManager* pPaintManager = GetPaintManager())
    if (pPaintManager->GetShadowManager()) pPaintManager->GetShadowManager()->RemoveShadow(this);
  if (GetSafeHwnd()) DestroyWindow();
}

BOOL CXTPMiniToolBar::TrackMiniBar(UINT nFlags, int x, int y) {
  CXTPMouseManager* pMouse = XTPMouseManager();
  pMouse->CloseAllTracked();
  ::ReleaseCapture();
  m_bOpaque = FALSE;
  m_nOpacity = 0;
  m_bActive = TRUE;
  if (MiniBarRightToLeft(GetSite())) nFlags |= TPM_RIGHTALIGN;
  m_popupFlags = xtpPopupUp | ((nFlags & TPM_RIGHTALIGN) ? xtpPopupLeft : 0);
  m_bRightButtonTracking = (nFlags & TPM_RIGHTBUTTON) != 0;

  InternalAddRef();
  if (!PopupAt(x, y)) {
    m_bActive = FALSE;
    InternalRelease();
    return FALSE;
  }
  // The mini toolbar leaves the keyboard to the focus window.
  SetTrackingMode(FALSE, TRUE, FALSE);
  UpdateOpacity();
  PumpMessage();
  DestroyMiniBar();
  InternalRelease();
  return TRUE;
}

int CXTPMiniToolBar::TrackPopupMenu(CXTPPopupBar* pPopup, UINT nFlags, int x, int y) {
  if (!pPopup) return FALSE;
  m_bOpaque = FALSE;
  m_bActive = TRUE;
  m_nOpacity = 0;
  if (MiniBarRightToLeft(GetSite())) nFlags |= TPM_RIGHTALIGN;
  const DWORD dwLeft = (nFlags & TPM_RIGHTALIGN) ? xtpPopupLeft : 0;

  int nResult = TRUE;
  if (nFlags & TPM_RETURNCMD) nResult = 0;
  pPopup->m_pReturnCmd = (nFlags & TPM_RETURNCMD) ? &nResult : nullptr;
  pPopup->m_bRightButtonTracking = (nFlags & TPM_RIGHTBUTTON) != 0;
  pPopup->m_bNoNotify = (nFlags & TPM_NONOTIFY) != 0;

  CXTPMouseManager* pMouse = XTPMouseManager();
  pMouse->CloseAllTracked();
  ::ReleaseCapture();
  pMouse->m_bSwallowNextButtonUp = TRUE;

  InternalAddRef();
  pPopup->InternalAddRef();
  auto fail = [&]() {
    m_nMinWidth = 0;
    pPopup->m_nMinPopupWidth = 0;
    pPopup->m_pReturnCmd = nullptr;
    m_pContextMenu = nullptr;
    DestroyMiniBar();
    pPopup->InternalRelease();
    InternalRelease();
    return FALSE;
  };
  if (!Create() || !pPopup->Create()) return fail();

  // Where the popup will open, so the bar can keep clear of it.
  const CPoint pt(x, y);
  pPopup->m_popupFlags = dwLeft;
  pPopup->m_rcExclude.SetRectEmpty();
  CRect rcPopup = pPopup->CalcPopupRect(pt, pPopup->CalcDynamicLayout(0, 0));
  // Both take the width of the wider one.
  CSize szBar = CalcDynamicLayout(0, 0);
  if (szBar.cx > rcPopup.Width()) {
    pPopup->m_nMinPopupWidth = szBar.cx;
    pPopup->m_popupFlags = dwLeft;
    rcPopup = pPopup->CalcPopupRect(pt, pPopup->CalcDynamicLayout(0, 0));
  } else {
    m_nMinWidth = rcPopup.Width();
    szBar = CalcDynamicLayout(0, 0);
  }
  CRect rcWork, rcMonitor;
  GetMonitorAreas(pt, CRect(0, 0, 0, 0), rcWork, rcMonitor);

  int yBar = rcPopup.top - kContextMenuGap;
  DWORD dwBarFlags = xtpPopupUp;
  if (yBar - szBar.cy < rcWork.top) {
    // No room above the menu: below it, else above the point. Below it
    // always hangs down: with its bottom edge there it would cover the
    // menu's lower part.
    yBar = rcPopup.bottom + kContextMenuGap;
    dwBarFlags = 0;
    if (yBar + szBar.cy > rcWork.bottom) {
      yBar = y - kContextMenuGap - rcPopup.Height();
      dwBarFlags = xtpPopupUp;
    }
  }
  m_popupFlags = dwBarFlags | dwLeft;
  if (!PopupAt(x, yBar)) return fail();
  m_pContextMenu = pPopup;
  UpdateOpacity();

  pPopup->m_popupFlags = dwLeft;
  if (!pPopup->PopupAt(x, y)) return fail();

  PumpMessage();

  m_pContextMenu = nullptr;
  m_nMinWidth = 0;
  pPopup->m_nMinPopupWidth = 0;
  if (pPopup->IsTrackingMode()) pPopup->SetTrackingMode(FALSE, TRUE, FALSE);
  pPopup->m_pReturnCmd = nullptr;
  DestroyMiniBar();
  pPopup->InternalRelease();
  InternalRelease();
  return nResult;
}
