// The custom control's window: attaching and hooking it, placing it on the
// control less the margins, showing and hiding it with the control, and the
// exchange that finds it again by its dialog id after a layout was loaded.
#include "xtp/commandbars/XTPControlCustom.h"

#include "mfc/win/BarLayout.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlListExpansion.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPPropExchange.h"

// With this flag OnCustomizePress still selects the control but returns before it starts a drag.
CXTPControlCustom::CXTPControlCustom() { m_dwFlags = xtpFlagNoMovable; }

// The hook manager holds a pointer to this object, so the hooks must go before the object does.
CXTPControlCustom::~CXTPControlCustom() { XTPHookManager()->RemoveAll(this); }

// A null or dead handle still gives a control, but one whose id is left unset.
CXTPControlCustom* CXTPControlCustom::CreateForWindow(HWND hWnd) {
  auto* pControl = new CXTPControlCustom;
  pControl->SetControl(hWnd);
  if (hWnd && ::IsWindow(hWnd)) {
    pControl->m_nControlID = ::GetDlgCtrlID(hWnd);
    pControl->SetID(pControl->m_nControlID);
  }
  return pControl;
}

void CXTPControlCustom::SetControl(HWND hWnd) {
  // The old hook goes first, so changing windows never leaves the former one reporting here. A
  // null handle thus ends unhooked with size 0 by 0.
  XTPHookManager()->RemoveAll(this);
  m_hwndControl = hWnd;
  m_szControl = CSize(0, 0);
  if (!hWnd) return;
  XTPHookManager()->SetHook(hWnd, this);
  CRect rc;
  // The outer size, frame included, is taken once. GetSize works from this stored value, so a
  // later stretch by SetRect does not feed back into the layout.
  if (::IsWindow(hWnd) && ::GetWindowRect(hWnd, &rc)) m_szControl = rc.Size();
}

void CXTPControlCustom::ShowHideWindow() {
  if (dynamic_cast<CXTPOriginalControls*>(m_pControls)) return;
  if (!m_hwndControl || !::IsWindow(m_hwndControl) || !m_pParent || !m_pParent->GetSafeHwnd()) return;
  // Copy lets several controls share one handle. Only a control on the bar that currently parents
  // the window may show or hide it.
  if (::GetParent(m_hwndControl) != m_pParent->GetSafeHwnd()) return;
  const BOOL bShow = m_bControlVisible && IsVisible(0);
  ::SetWindowPos(m_hwndControl, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                     (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void CXTPControlCustom::SetRect(CRect rcControl) {
  const BOOL bWindow = m_hwndControl && ::IsWindow(m_hwndControl);
  const BOOL bParented = bWindow && m_pParent && ::GetParent(m_hwndControl) == m_pParent->GetSafeHwnd();
  // An unchanged rectangle is skipped only if the window already sits on this bar; after a move to
  // another bar the same rectangle must still re-parent it.
  if (m_rcControl == rcControl && (!bWindow || bParented)) return;
  m_rcControl = rcControl;
  // With borders 2, 1, 2, 1 a control at (10, 2)-(110, 24) puts its window at (12, 3), 96 wide and
  // 20 high.
  if (bWindow && m_pParent && m_pParent->GetSafeHwnd()) {
    ::SetParent(m_hwndControl, m_pParent->GetSafeHwnd());
    // SetParent leaves these style bits alone, so a former popup window is made a child here,
    // before it is placed in the bar's client coordinates.
    LONG_PTR style = ::GetWindowLongPtrW(m_hwndControl, GWL_STYLE);
    ::SetWindowLongPtrW(m_hwndControl, GWL_STYLE, (style & ~static_cast<LONG_PTR>(WS_POPUP)) | WS_CHILD);
    ::MoveWindow(m_hwndControl, rcControl.left + m_rcBorders.left, rcControl.top + m_rcBorders.top,
                 rcControl.Width() - m_rcBorders.left - m_rcBorders.right,
                 rcControl.Height() - m_rcBorders.top - m_rcBorders.bottom, TRUE);
  }
  // Must follow the re-parenting, as ShowHideWindow ignores a window on another parent.
  ShowHideWindow();
}

void CXTPControlCustom::SetHideFlags(DWORD dwFlags) {
  // OnBeforeLayout comes through here during layout; stopping on equal flags keeps it from
  // requesting a further layout each time.
  if (m_dwHideFlags == dwFlags) return;
  m_dwHideFlags = dwFlags;
  ShowHideWindow();
  DelayLayoutParent();
}

CSize CXTPControlCustom::GetSize(CDC* pDC) {
  // An 80 by 20 window with borders 2, 1, 2, 1 asks for 84 by 22. With no window, or one switched
  // off for a vertical bar, the button's size counts.
  if (m_hwndControl && m_bControlVisible)
    return CSize(m_szControl.cx + m_rcBorders.left + m_rcBorders.right,
                 m_szControl.cy + m_rcBorders.top + m_rcBorders.bottom);
  return CXTPControlButton::GetSize(pDC);
}

void CXTPControlCustom::Draw(CDC* pDC) {
  if (m_hwndControl && ::IsWindowVisible(m_hwndControl)) return;
  CXTPControlButton::Draw(pDC);
}

void CXTPControlCustom::OnBeforeLayout(int nLayoutMode) {
  const BOOL bVertical = (nLayoutMode & LM_VERTDOCK) != 0;
  if (m_verticalOptions == xtpVerticalHide) {
    // Only the docking bit changes, so reasons to hide set elsewhere survive.
    SetHideFlags(bVertical ? (m_dwHideFlags | xtpHideDockingPosition)
                           : (m_dwHideFlags & ~DWORD(xtpHideDockingPosition)));
  } else if (m_verticalOptions == xtpVerticalButton) {
    // Set before the sizes are asked for, so that GetSize already answers with the button's size
    // in a vertical bar.
    m_bControlVisible = !bVertical;
    ShowHideWindow();
  }
}

void CXTPControlCustom::OnEnabledChanged() {
  if (m_hwndControl && ::IsWindow(m_hwndControl)) ::EnableWindow(m_hwndControl, GetEnabled() != 0);
}

void CXTPControlCustom::OnActionPropertyChanged(int nProperty) {
  if (nProperty == xtpActionPropertyCaption)
    OnCaptionChanged();
  else if (nProperty == xtpActionPropertyEnabled)
    OnEnabledChanged();
  else if (nProperty == xtpActionPropertyVisible)
    ShowHideWindow();
}

void CXTPControlCustom::OnRemoved() {
  // Cleared first, so a later ShowHideWindow cannot bring the window back. The hiding below is
  // done directly because ShowHideWindow would skip a window on another parent.
  m_bControlVisible = FALSE;
  if (m_hwndControl && ::IsWindow(m_hwndControl))
    ::SetWindowPos(m_hwndControl, nullptr, 0, 0, 0, 0,
                   SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
  CXTPControl::OnRemoved();
}

void CXTPControlCustom::OnClick(BOOL bKeyboard, CPoint pt) {
  // While the window shows, a click on the control counts only in customize mode.
  if (m_hwndControl && ::IsWindowVisible(m_hwndControl) && !IsCustomizeMode()) return;
  CXTPControlButton::OnClick(bKeyboard, pt);
}

BOOL CXTPControlCustom::CanDropOnBar(CXTPCommandBar* pBar, CPoint /*pt*/, int& dropEffect) {
  return CanDropOnPopupBarOnly(pBar, dropEffect);
}

void CXTPControlCustom::Copy(CXTPControl* pControl, BOOL bRecursive) {
  if (auto* pSource = dynamic_cast<CXTPControlCustom*>(pControl)) {
    m_rcBorders = pSource->m_rcBorders;
    m_verticalOptions = pSource->m_verticalOptions;
    m_szControl = pSource->m_szControl;
    // The handle is shared and no hook is set here; SetControl is what hooks.
    m_hwndControl = pSource->m_hwndControl;
    m_nControlID = pSource->m_nControlID;
  }
  CXTPControlButton::Copy(pControl, bRecursive);
}

CXTPControl* CXTPControlCustom::Clone(BOOL bRecursive) { return CXTPControlButton::Clone(bRecursive); }

int CXTPControlCustom::OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam,
                                     LRESULT& /*lResult*/) {
  if (nMessage == WM_MOUSEMOVE && hWnd == m_hwndControl && m_pParent && m_pParent->GetSafeHwnd()) {
    // The casts keep the sign, since a captured mouse left of the window gives negative values:
    // 0xFFFB is -5. For a window at (12, 3) in the bar, (5, 4) becomes (17, 7).
    POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    ::MapWindowPoints(hWnd, m_pParent->GetSafeHwnd(), &pt, 1);
    ::SendMessageW(m_pParent->GetSafeHwnd(), WM_MOUSEMOVE, wParam, MAKELPARAM(pt.x, pt.y));
  }
  return 0;
}

HWND CXTPControlCustom::FindWindowById(int nId) const {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  if (!pCommandBars) return nullptr;
  // The site is asked before the toolbars and the first match wins, so with duplicate ids the
  // site's child is taken. GetDlgItem sees direct children only.
  if (CWnd* pSite = pCommandBars->GetSite())
    if (HWND hWnd = pSite->GetSafeHwnd() ? ::GetDlgItem(pSite->GetSafeHwnd(), nId) : nullptr) return hWnd;
  for (int i = 0; i < pCommandBars->GetCount(); ++i) {
    CXTPToolBar* pBar = pCommandBars->GetAt(i);
    if (HWND hWnd = pBar && pBar->GetSafeHwnd() ? ::GetDlgItem(pBar->GetSafeHwnd(), nId) : nullptr) return hWnd;
  }
  return nullptr;
}

void CXTPControlCustom::DoPropExchange(CXTPPropExchange* pPX) {
  // The plain control record: the old style value follows below.
  CXTPControl::DoPropExchange(pPX);
  const int nSchema = pPX->GetSchema();
  int nZero = 0;
  RECT rcEmpty = {0, 0, 0, 0};
  POINT ptEmpty = {0, 0};
  // Records below schema 18 carry the style at this point; the exchange order must stay as it is
  // for them to load.
  if (nSchema < 18) {
    int nStyle = static_cast<int>(m_buttonStyle);
    pPX->ExchangeProp(L"Style", VT_I4, &nStyle, &nZero);
    if (pPX->IsLoading()) m_buttonStyle = static_cast<XTPButtonStyle>(nStyle);
  }
  // Borders and size pass through plain structs, which are copied back to the members only on
  // loading.
  RECT rcBorders = m_rcBorders;
  pPX->ExchangeProp(L"Borders", VT_PX_RECT, &rcBorders, &rcEmpty);
  POINT ptSize = {m_szControl.cx, m_szControl.cy};
  pPX->ExchangeProp(L"ControlSize", VT_PX_POINT, &ptSize, &ptEmpty);
  pPX->ExchangeProp(L"VerticalOptions", VT_I4, &m_verticalOptions, &nZero);
  if (nSchema > 5) pPX->ExchangeProp(L"ControlId", VT_I4, &m_nControlID, &nZero);
  if (!pPX->IsLoading()) return;
  m_rcBorders = rcBorders;
  m_szControl = CSize(ptSize.x, ptSize.y);
  // Only the handle: the loaded size stays and the window is not hooked.
  if (m_nControlID != 0)
    if (HWND hWnd = FindWindowById(m_nControlID)) m_hwndControl = hWnd;
}
