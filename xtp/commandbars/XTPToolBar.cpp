/*
 * Manages a toolbar's window and its shown state. CreateBarWindow sends a docked position to the
 * manager's dock bar, while a floating one first gets its window from CreateToolBarWindow, which
 * also switches an existing window between child and popup. SetVisible changes the recorded state
 * and informs layout and site; SetSuspended hides only the window and restores it later. Copying
 * and the Tab key in dialogs are handled here too.
 */
#include "xtp/commandbars/XTPToolBar.h"

#include "mfc/win/BarLayout.h"
#include "mfc/win/Module.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/commandbars/XTPDockContext.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

constexpr DWORD kNewToolBarFlags = 0x3F;
// Neither style holds WS_VISIBLE, so CreateToolBarWindow shows the new window itself.
constexpr DWORD kFloatingToolBarStyle = 0x86000100;  // WS_POPUP, clip children and siblings
constexpr DWORD kDockedToolBarStyle = 0x46000100;    // WS_CHILD instead of WS_POPUP
// Sent to the site with the bar in wParam and its new visibility in lParam.
constexpr UINT kBarVisibilityChanged = 0x2855;

}  // namespace


CXTPToolBar::CXTPToolBar() {
  m_dwFlags = kNewToolBarFlags;
  // ProcessSpecialKey takes a bar without this context for one in a dialog.
  m_pDockContext = new CXTPDockContext(this);
}

CXTPToolBar::~CXTPToolBar() {
  delete m_pDockContext;
  m_pDockContext = nullptr;
}

LPCWSTR CXTPToolBar::RegisterToolBarClass() {
  // Under the module's instance handle (the library's inside the DLL), the
  // one the bar's window is created with.
  CXTPDrawHelpers::RegisterWndClass(nullptr, XTP_TOOLBAR_CLASSNAME, CS_DBLCLKS);
  return XTP_TOOLBAR_CLASSNAME;
}

BOOL CXTPToolBar::CreateToolBarWindow(CWnd* pParentWnd, BOOL bFloating) {
  // The window is created once; later calls only adapt its style, owner and z-order.
  if (!GetSafeHwnd()) {
    CWnd* pSite = GetSite();
    CXTPCommandBars* pCommandBars = GetCommandBars();
    DWORD dwExStyle = 0;
    // The command bars' direction, not the bar's own window: it has none yet.
    if ((pSite && pSite->GetSafeHwnd() && (pSite->GetExStyle() & WS_EX_LAYOUTRTL)) ||
        (pCommandBars && pCommandBars->IsLayoutRTL()))
      dwExStyle |= WS_EX_LAYOUTRTL;
    // A starting size, used unless the dock context already holds a floating rectangle.
    CSize sz(100, 100);
    if (m_pDockContext && !m_pDockContext->m_rectDragFloat.IsRectEmpty())
      sz = m_pDockContext->m_rectDragFloat.Size();
    if (!CreateEx(dwExStyle, RegisterToolBarClass(), m_strTitle,
                  bFloating ? kFloatingToolBarStyle : kDockedToolBarStyle, CRect(CPoint(0, 0), sz),
                  pParentWnd, 0))
      return FALSE;
    ::SetWindowLongPtrW(m_hWnd, GWLP_ID, 0);
    ::ShowWindow(m_hWnd, SW_SHOWNA);
  }
  if (bFloating) {
    // GWLP_HWNDPARENT sets an owner only on a top-level window, so the child style and the parent
    // go first.
    ModifyStyle(WS_CHILD, WS_POPUP);
    // A floating bar belongs to the window it floats over.
    HWND hOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    ::SetParent(m_hWnd, nullptr);
    ::SetWindowLongPtrW(m_hWnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(hOwner));
    if (hOwner && (::GetWindowLongW(hOwner, GWL_EXSTYLE) & WS_EX_TOPMOST))
      ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  } else {
    // Only the style changes here; an existing window keeps its parent.
    ModifyStyle(WS_POPUP, WS_CHILD);
  }
  // Reached on every successful call, not just when the window is new.
  OnCreateToolBarWindow();
  return TRUE;
}

BOOL CXTPToolBar::CreateBarWindow(DWORD dwPosition) {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars) return FALSE;
  if (dwPosition <= xtpBarRight)
    return pCommandBars->DockCommandBar(this, nullptr,
                                        pCommandBars->GetDockBar(static_cast<int>(dwPosition)));
  if (dwPosition == xtpBarFloating) {
    if (!CreateToolBarWindow(pCommandBars->GetSite(), TRUE)) return FALSE;
    return pCommandBars->FloatCommandBar(this);
  }
  return FALSE;
}

void CXTPToolBar::SetVisible(BOOL bVisible) {
  // Brought to TRUE or FALSE before comparing: a passed 2 would otherwise differ from a stored
  // TRUE and count as a change.
  bVisible = bVisible ? TRUE : FALSE;
  if (m_bVisible == bVisible) return;
  // Tracking ends while the bar still counts as visible.
  if (!bVisible && m_bTracking) SetTrackingMode(FALSE, TRUE, FALSE);
  m_bVisible = bVisible;
  if (HWND hWnd = GetSafeHwnd()) ::ShowWindow(hWnd, bVisible ? SW_SHOWNA : SW_HIDE);
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (bVisible) {
    DelayLayout();
  } else if (IsDocked()) {
    if (pCommandBars) {
      pCommandBars->RecalcFrameLayout(FALSE);
    } else if (CWnd* pSite = GetSite()) {
      // Without a manager, the site is sent WM_SIZE with its present client size, so that it lays
      // out its bars again although nothing was resized.
      CRect rc;
      ::GetClientRect(pSite->GetSafeHwnd(), &rc);
      ::SendMessageW(pSite->GetSafeHwnd(), WM_SIZE, 0, MAKELPARAM(rc.Width(), rc.Height()));
    }
  }
  if (!pCommandBars) return;
  if (CWnd* pSite = pCommandBars->GetSite())
    ::SendMessageW(pSite->GetSafeHwnd(), kBarVisibilityChanged, reinterpret_cast<WPARAM>(this),
                   bVisible);
  pCommandBars->GetOptions()->bDirtyState = TRUE;
  // Last: the manager's release may delete this bar.
  if (!bVisible && m_bTemporary) pCommandBars->Remove(this);
}

void CXTPToolBar::SetSuspended(BOOL bSuspended) {
  bSuspended = bSuspended ? TRUE : FALSE;
  if (m_bSuspended == bSuspended) return;
  m_bSuspended = bSuspended;
  HWND hWnd = GetSafeHwnd();
  if (bSuspended) {
    // m_bVisible itself stays untouched, so IsVisible still reports the state from before the
    // suspension. No frame layout is requested at this point either.
    m_bPreviousVisible = m_bVisible;
    if (hWnd) ::ShowWindow(hWnd, SW_HIDE);
    return;
  }
  // A bar that was hidden when suspended stays hidden.
  if (!m_bPreviousVisible) return;
  if (hWnd) ::ShowWindow(hWnd, SW_SHOWNA);
  m_bVisible = TRUE;
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (pCommandBars && IsDocked()) pCommandBars->RecalcFrameLayout(FALSE);
}

void CXTPToolBar::Copy(CXTPCommandBar* pCommandBar, BOOL bRecursive) {
  CXTPCommandBar::Copy(pCommandBar, bRecursive);
  // The toolbar flags are taken only from another toolbar; with any other command bar as the
  // source they keep their values.
  if (auto* pToolBar = dynamic_cast<CXTPToolBar*>(pCommandBar)) {
    m_bBuiltIn = pToolBar->m_bBuiltIn;
    m_bTemporary = pToolBar->m_bTemporary;
    m_bCloseable = pToolBar->m_bCloseable;
  }
}

CXTPCommandBar* CXTPToolBar::Clone(BOOL bRecursive) {
  // Created through the runtime class, so a derived toolbar is cloned as its own type. The new
  // object goes to the caller without a further reference being taken.
  auto* pToolBar = static_cast<CXTPToolBar*>(GetRuntimeClass()->CreateObject());
  pToolBar->Copy(this, bRecursive);
  return pToolBar;
}

BOOL CXTPToolBar::ProcessSpecialKey(int nCode) {
  // A bar in a dialog hands Tab on to the dialog's next tab item.
  if (!m_pDockContext && (nCode == xtpKeyNext || nCode == xtpKeyPrev) &&
      (::GetKeyState(VK_TAB) & 0x8000)) {
    // The high bit of the key state means the key is down. Without a parent window the key falls
    // through to the base class.
    HWND hParent = GetSafeHwnd() ? ::GetParent(m_hWnd) : nullptr;
    if (hParent) {
      BOOL bPrevious = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
      HWND hNext = ::GetNextDlgTabItem(hParent, m_hWnd, bPrevious);
      // Tracking stops before the focus moves. The key counts as handled even if the dialog has no
      // next item.
      SetTrackingMode(FALSE, TRUE, FALSE);
      if (hNext) ::SetFocus(hNext);
      return TRUE;
    }
  }
  return CXTPCommandBar::ProcessSpecialKey(nCode);
}

