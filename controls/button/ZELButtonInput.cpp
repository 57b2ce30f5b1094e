// The Button's input: mouse and capture, keys and the two thread hooks, the
// focus and the default look, the drop-down menu, the tooltip, the status
// text and the window's life.
#include "controls/button/ZELButtonCtrl.h"
#include "controls/button/ZELButtonGlobals.h"

using namespace zel::button;

namespace zel::button {

ButtonMap& DefaultButtons() {
  static ButtonMap map;
  return map;
}
ButtonMap& CancelButtons() {
  static ButtonMap map;
  return map;
}
ButtonMap& ButtonWindows() {
  static ButtonMap map;
  return map;
}
CZELButtonCtrl*& MenuOwner() {
  static CZELButtonCtrl* p = nullptr;
  return p;
}

}  // namespace zel::button

namespace {

struct HookSlot {
  int nCount = 0;
  HHOOK hHook = nullptr;
};
// 0: the keyboard hook, 1: the focus (call-window) hook.
HookSlot g_hooks[2];

CString ClassNameOf(HWND hWnd) {
  WCHAR sz[64] = {};
  if (hWnd != nullptr) ::GetClassNameW(hWnd, sz, 64);
  return sz;
}

bool IsChildStyle(HWND hWnd) { return (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) != 0; }

// The "RTI_PrCl" window above a child window, walking child parents; the
// first parent that is no child ends the walk (it is still tested).
HWND FormOfWindow(HWND hWnd) {
  if (hWnd == nullptr || !IsChildStyle(hWnd)) return nullptr;
  for (HWND h = ::GetParent(hWnd); h != nullptr; h = ::GetParent(h)) {
    if (ClassNameOf(h) == L"RTI_PrCl") return h;
    if (!IsChildStyle(h)) return nullptr;
  }
  return nullptr;
}

LONG PushKind(HWND hWnd) { return ::GetWindowLongW(hWnd, GWL_STYLE) & 0xF; }

bool IsNativePushButton(HWND hWnd) {
  return hWnd != nullptr && ClassNameOf(hWnd).CompareNoCase(L"Button") == 0 &&
         (PushKind(hWnd) == BS_PUSHBUTTON || PushKind(hWnd) == BS_DEFPUSHBUTTON);
}

// The default look is BS_DEFPUSHBUTTON in the style's low four bits.
void SetLook(HWND hWnd, bool bOn) {
  if (hWnd == nullptr) return;
  const LONG style = ::GetWindowLongW(hWnd, GWL_STYLE);
  ::SetWindowLongW(hWnd, GWL_STYLE, bOn ? (style & ~0xE) | BS_DEFPUSHBUTTON : style & ~0xF);
}

CZELButtonCtrl* Find(ButtonMap& map, HWND hWnd) {
  CZELButtonCtrl* p = nullptr;
  return map.Lookup(hWnd, p) ? p : nullptr;
}

BOOL KeyDown(int nKey) { return (::GetKeyState(nKey) & 0x8000) != 0; }

bool HandleButtonKey(UINT nKey, LPARAM lParam) {
  const BOOL bShift = KeyDown(VK_SHIFT), bCtrl = KeyDown(VK_CONTROL);
  const BOOL bAlt = (lParam & (1 << 29)) != 0;
  const bool bUp = (lParam & (1u << 31)) != 0;
  const BOOL bRepeat = !bUp && (lParam & (1 << 30)) != 0;
  HWND hFocus = ::GetFocus();
  CZELButtonCtrl* pFocused = CZELButtonCtrl::FromButtonWindow(hFocus);
  if (bUp) {
    if (nKey != VK_RETURN || pFocused == nullptr) return false;
    pFocused->OnDefaultKeyUp(nKey, bShift, bCtrl, bAlt, bRepeat);
    return true;
  }
  if (nKey == VK_ESCAPE) {
    if (hFocus != nullptr && ::SendMessageW(hFocus, ZEL_WM_QUERYESCAPE, 0, 0) != 0) return false;
    HWND hForm = FormOfWindow(hFocus);
    CZELButtonCtrl* pCancel = hForm != nullptr ? CZELButtonCtrl::GetFormCancel(hForm) : nullptr;
    if (pCancel == nullptr) return false;
    pCancel->OnDefaultKeyDown(nKey, bShift, bCtrl, bAlt, bRepeat, lParam);
    pCancel->ActivateAndFocus();
    return true;
  }
  if (nKey == VK_RETURN) {
    if (pFocused != nullptr) {
      pFocused->OnDefaultKeyDown(nKey, bShift, bCtrl, bAlt, bRepeat, lParam);
      return true;
    }
    HWND hForm = FormOfWindow(hFocus);
    CZELButtonCtrl* pDefault = hForm != nullptr ? CZELButtonCtrl::GetFormDefault(hForm) : nullptr;
    if (pDefault == nullptr || IsNativePushButton(hFocus)) return false;
    pDefault->OnDefaultKeyDown(nKey, bShift, bCtrl, bAlt, bRepeat, lParam);
    pDefault->ActivateAndFocus();
    return true;
  }
  return false;
}

}  // namespace

// --- Process-wide state ---

CZELButtonCtrl* CZELButtonCtrl::GetFormDefault(HWND hWndForm) {
  return Find(DefaultButtons(), hWndForm);
}
CZELButtonCtrl* CZELButtonCtrl::GetFormCancel(HWND hWndForm) {
  return Find(CancelButtons(), hWndForm);
}
CZELButtonCtrl* CZELButtonCtrl::FromButtonWindow(HWND hWnd) {
  return hWnd != nullptr ? Find(ButtonWindows(), hWnd) : nullptr;
}
int CZELButtonCtrl::GetHookCount(int nHook) {
  return nHook == 0 || nHook == 1 ? g_hooks[nHook].nCount : 0;
}
HHOOK CZELButtonCtrl::GetHookHandle(int nHook) {
  return nHook == 0 || nHook == 1 ? g_hooks[nHook].hHook : nullptr;
}

// No exception may leave a hook: one that would is dropped.
LRESULT CALLBACK CZELButtonCtrl::KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode == HC_ACTION && zel::mfc::CallAtBoundary(false, [&] {
        return HandleButtonKey(static_cast<UINT>(wParam), lParam);
      }))
    return 1;
  return ::CallNextHookEx(g_hooks[0].hHook, nCode, wParam, lParam);
}

LRESULT CALLBACK CZELButtonCtrl::FocusHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  const auto* cwp = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (nCode == HC_ACTION && cwp != nullptr && cwp->message == WM_SETFOCUS) {
    zel::mfc::CallAtBoundary(false, [cwp] {
      HWND hForm = FormOfWindow(cwp->hwnd);
      CZELButtonCtrl* pDefault = hForm != nullptr ? GetFormDefault(hForm) : nullptr;
      if (pDefault == nullptr) return false;
      // A focused focusable Button moves the look itself; the notice its
      // container gets afterwards must not hand the look back.
      CZELButtonCtrl* pFocused = FromButtonWindow(::GetFocus());
      if (pFocused != nullptr && pFocused->IsFocusable()) return false;
      if (IsNativePushButton(cwp->hwnd)) {
        pDefault->SetDefaultLook(false);
      } else {
        if (HWND hNative = FindNativeDefaultButton(hForm)) {
          SetLook(hNative, false);
          ::InvalidateRect(hNative, nullptr, TRUE);
        }
        pDefault->SetDefaultLook(true);
      }
      pDefault->UpdateVisualState();
      return false;
    });
  }
  return ::CallNextHookEx(g_hooks[1].hHook, nCode, wParam, lParam);
}

BOOL CALLBACK CZELButtonCtrl::FindDefPushButtonProc(HWND hWnd, LPARAM lParam) {
  return zel::mfc::CallAtBoundary(FALSE, [&]() -> BOOL {
    if (ClassNameOf(hWnd).CompareNoCase(L"BUTTON") == 0 && PushKind(hWnd) == BS_DEFPUSHBUTTON) {
      *reinterpret_cast<HWND*>(lParam) = hWnd;
      return FALSE;
    }
    return TRUE;
  });
}

HWND CZELButtonCtrl::FindNativeDefaultButton(HWND hWndForm) {
  HWND hFound = nullptr;
  if (hWndForm != nullptr)
    ::EnumChildWindows(hWndForm, &FindDefPushButtonProc, reinterpret_cast<LPARAM>(&hFound));
  return hFound;
}

// --- Default look and roles ---

bool CZELButtonCtrl::HasDefaultLook() const {
  return GetSafeHwnd() != nullptr && PushKind(GetSafeHwnd()) == BS_DEFPUSHBUTTON;
}

void CZELButtonCtrl::SetDefaultLook(bool bOn) { SetLook(GetSafeHwnd(), bOn); }

void CZELButtonCtrl::SetDefault(bool bDefault) {
  if (GetSafeHwnd() == nullptr) {
    // No form yet: the role waits for the window.
    m_bDefaultOnCreate = bDefault;
  } else if (!bDefault) {
    if (GetFormDefault(m_hWndForm) == this) {
      SetDefaultLook(false);
      DefaultButtons().RemoveKey(m_hWndForm);
      UpdateVisualState();
    }
  } else if (GetFormDefault(m_hWndForm) != this) {
    CZELButtonCtrl* pPrevious = GetFormDefault(m_hWndForm);
    DefaultButtons().SetAt(m_hWndForm, this);
    if (pPrevious != nullptr) {
      pPrevious->SetDefaultLook(false);
      pPrevious->UpdateVisualState();
    }
    if (ClassNameOf(::GetFocus()).CompareNoCase(L"Button") != 0) {
      if (HWND hNative = FindNativeDefaultButton(m_hWndForm)) {
        SetLook(hNative, false);
        ::InvalidateRect(hNative, nullptr, TRUE);
      }
      SetDefaultLook(true);
      UpdateVisualState();
    }
  }
  SetModifiedFlag(TRUE);
}

// --- Keys ---

BOOL CZELButtonCtrl::OnDefaultKeyDown(UINT nKey, BOOL bShift, BOOL bCtrl, BOOL, BOOL bRepeat,
                                      LPARAM) {
  if (!IsControlEnabled() || bRepeat) return FALSE;
  if (m_bHasFocus && IsFocusable() && nKey == VK_RETURN) {
    m_bPressed = true;
    UpdateVisualState();
    return TRUE;
  }
  if ((nKey == VK_RETURN && GetFormDefault(m_hWndForm) == this) ||
      (nKey == VK_ESCAPE && GetFormCancel(m_hWndForm) == this)) {
    if (CZELButtonCtrl* pOwner = MenuOwner()) {
      ::SendMessageW(pOwner->GetSafeHwnd(), WM_CANCELMODE, 0, 0);
    } else {
      AdvanceState();
      FireClick(L"Enter", bShift, bCtrl, 0, 0);
    }
    return TRUE;
  }
  return FALSE;
}

BOOL CZELButtonCtrl::OnDefaultKeyUp(UINT nKey, BOOL bShift, BOOL bCtrl, BOOL, BOOL) {
  if (!m_bPressed || nKey != VK_RETURN) return FALSE;
  AdvanceState();
  FireClick(L"Enter", bShift, bCtrl, 0, 0);
  m_bPressed = false;
  UpdateVisualState();
  return TRUE;
}

BOOL CZELButtonCtrl::OnAccelerator(UINT nCommand) {
  if (nCommand != kAcceleratorCommand || !IsFocusable() || MenuOwner() != nullptr) return FALSE;
  if (FindFormWindow(::GetFocus()) != m_hWndForm) return FALSE;
  FireClick(L"Accelerator", FALSE, FALSE, 0, 0);
  return TRUE;
}

void CZELButtonCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_ESCAPE && m_bPressed) {
    m_bPressed = false;
    UpdateVisualState();
  }
  CZELOleBase::OnKeyDown(nChar, nRepCnt, nFlags);
}

// --- Clicks ---

void CZELButtonCtrl::AdvanceState() { m_nState = NextState(m_nState, m_nButtonType); }

void CZELButtonCtrl::FireClick(LPCTSTR lpszButton, BOOL bShift, BOOL bCtrl, int x, int y) {
  HMENU hMenu = m_contextMenu.GetSafeHmenu();
  HWND hWnd = GetSafeHwnd();
  if (hMenu == nullptr || hWnd == nullptr) {
    FireOnClick(FormatPoint(x, y), lpszButton, bShift ? 1 : 0, bCtrl ? 1 : 0);
    InvalidateControl(nullptr, TRUE);
    return;
  }
  const UINT kRedraw = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
  m_bPressed = true;
  UpdateVisualState();
  ::RedrawWindow(hWnd, nullptr, nullptr, kRedraw);
  CRect rc;
  ::GetWindowRect(hWnd, &rc);
  MenuOwner() = this;
  const UINT nCommand = static_cast<UINT>(
      ::TrackPopupMenu(hMenu, TPM_RETURNCMD, rc.left, rc.bottom, 0, hWnd, nullptr));
  MenuOwner() = nullptr;
  if (nCommand != 0) {
    WCHAR sz[1024] = {};
    ::GetMenuStringW(hMenu, nCommand, sz, 1024, MF_BYCOMMAND);
    if (sz[0] != 0) FireOnContextMenu(sz);
  }
  if (!::IsWindow(hWnd)) return;
  m_bPressed = false;
  UpdateVisualState();
  ::RedrawWindow(hWnd, nullptr, nullptr, kRedraw);
}

void CZELButtonCtrl::DoClick(LPCTSTR lpszPoint, LPCTSTR lpszButton, long nShift, long nCtrl) {
  FireOnClick(lpszPoint, lpszButton, nShift, nCtrl);
}

// --- Mouse ---

void CZELButtonCtrl::OnLButtonDown(UINT, CPoint) {
  SetCapture();
  if (!IsControlEnabled()) return;
  m_bPressed = true;
  UpdateVisualState();
  if (!m_bHasFocus && IsFocusable()) ActivateAndFocus();
}

void CZELButtonCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  if (IsControlEnabled() && ::GetCapture() == GetSafeHwnd()) {
    CRect rc;
    GetClientRect(&rc);
    ClientToScreen(&rc);
    CPoint pt = point;
    ClientToScreen(&pt);
    const bool bInside = rc.PtInRect(pt) != FALSE;
    if (bInside != m_bHot || bInside != m_bPressed) {
      m_bHot = m_bPressed = bInside;
      UpdateVisualState();
    }
  }
  m_ptLastMouse = point;
  CZELOleBase::OnMouseMove(nFlags, point);
}

void CZELButtonCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  if (::GetCapture() != GetSafeHwnd()) return;
  ::ReleaseCapture();
  m_bPressed = false;
  if (m_bHot) {
    AdvanceState();
    FireClick(L"Left", nFlags & MK_SHIFT, nFlags & MK_CONTROL, point.x, point.y);
  }
  UpdateVisualState();
  if (IsFocusable() && GetSafeHwnd() != nullptr) CZELOleBase::OnLButtonUp(nFlags, point);
}

void CZELButtonCtrl::OnMButtonDown(UINT nFlags, CPoint point) {
  if (IsControlEnabled() && m_bHot)
    FireClick(L"Middle", nFlags & MK_SHIFT, nFlags & MK_CONTROL, point.x, point.y);
  if (IsFocusable() && GetSafeHwnd() != nullptr) CZELOleBase::OnMButtonDown(nFlags, point);
}

void CZELButtonCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
  if (IsControlEnabled() && m_bHot)
    FireClick(L"Right", nFlags & MK_SHIFT, nFlags & MK_CONTROL, point.x, point.y);
  if (IsFocusable() && GetSafeHwnd() != nullptr) CZELOleBase::OnRButtonDown(nFlags, point);
}

void CZELButtonCtrl::OnMouseEnter() {
  if (IsControlEnabled()) {
    m_bHot = true;
    UpdateVisualState();
    HWND hBar = m_statusBarLink.GetStatusBar();
    if (!m_strStatusBarText.IsEmpty() && hBar != nullptr)
      ::SendMessageW(hBar, ZEL_WM_STATUSTEXT,
                     reinterpret_cast<WPARAM>(static_cast<LPCWSTR>(m_strStatusBarText)),
                     reinterpret_cast<LPARAM>(GetSafeHwnd()));
  }
  FireOnMouseEnter();
}

void CZELButtonCtrl::PostStatusEnd() {
  if (HWND hBar = m_statusBarLink.GetStatusBar())
    ::PostMessageW(hBar, ZEL_WM_STATUSTEXTEND, reinterpret_cast<WPARAM>(GetSafeHwnd()), 0);
}

void CZELButtonCtrl::OnMouseExit() {
  if (IsControlEnabled()) {
    m_bHot = m_bPressed = false;
    UpdateVisualState();
    PostStatusEnd();
  }
  FireOnMouseExit();
}

// --- Focus ---

void CZELButtonCtrl::OnControlGotFocus(CWnd*) {
  FireGotFocus();
  if (!IsFocusable()) {
    UpdateVisualState();
    return;
  }
  FireOnGotFocus();
  if (HWND hNative = FindNativeDefaultButton(m_hWndForm)) {
    SetLook(hNative, false);
    ::InvalidateRect(hNative, nullptr, FALSE);
    m_hWndNativeDefault = hNative;
  } else if (CZELButtonCtrl* pDefault = GetFormDefault(m_hWndForm)) {
    pDefault->SetDefaultLook(false);
  }
  SetDefaultLook(true);
  UpdateVisualState();
}

void CZELButtonCtrl::OnControlLostFocus(CWnd*) {
  if (IsFocusable()) FireOnLostFocus();
  m_bPressed = false;
  FireLostFocus();
  if (m_hWndNativeDefault != nullptr) {
    if (::IsWindow(m_hWndNativeDefault)) {
      SetLook(m_hWndNativeDefault, true);
      ::InvalidateRect(m_hWndNativeDefault, nullptr, TRUE);
    }
    m_hWndNativeDefault = nullptr;
  }
  if (HasDefaultLook()) SetDefaultLook(false);
  UpdateVisualState();
}

void CZELButtonCtrl::OnEnabledChanged() {
  COleControl::OnEnabledChanged();
  m_bHot = m_bPressed = false;
  m_nState = 0;
  PostStatusEnd();
  UpdateVisualState();
}

// --- Tooltip ---

void CZELButtonCtrl::SetToolTip(LPCTSTR lpszText) {
  // Kept before the window exists too (the tool takes it when it is made):
  // a stored ToolTip is loaded before the window and would else be lost.
  m_strToolTip = lpszText;
  if (m_toolTip.GetSafeHwnd() != nullptr) {
    if (!m_strToolTip.IsEmpty()) m_toolTip.UpdateTipText(m_strToolTip, this, kToolId);
    m_toolTip.Activate(!m_strToolTip.IsEmpty());
  }
  SetModifiedFlag(TRUE);
}

// --- Window procedure and life ---

LRESULT CZELButtonCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= WM_MOUSEFIRST && message <= 0x20E && m_toolTip.GetSafeHwnd() != nullptr) {
    MSG msg = {GetSafeHwnd(), message, wParam, lParam, 0, {0, 0}};
    m_toolTip.RelayEvent(&msg);
  }
  switch (message) {
    case WM_CHAR:
      if (wParam == VK_TAB) {
        ::PostMessageW(m_hWndHost, WM_CHAR, wParam, lParam);
        return 0;
      }
      break;
    case WM_KEYUP:
      if (wParam == VK_RIGHT || wParam == VK_DOWN || wParam == VK_LEFT || wParam == VK_UP) {
        // The host moves the focus on Tab; Shift marked down moves it back.
        BYTE keys[256] = {};
        ::GetKeyboardState(keys);
        BYTE changed[256];
        memcpy(changed, keys, sizeof(keys));
        const bool bBack = wParam == VK_LEFT || wParam == VK_UP;
        changed[VK_SHIFT] = bBack ? 0x80 : 0;
        ::SetKeyboardState(changed);
        ::SendMessageW(m_hWndHost, WM_CHAR, VK_TAB, 0xF0001);
        ::SetKeyboardState(keys);
        return 0;
      }
      break;
    case WM_ENABLE:
      // Enabled or not is judged from the host window.
      if (!wParam) ::EnableWindow(GetSafeHwnd(), TRUE);
      break;
    case WM_INITMENUPOPUP:
      if (reinterpret_cast<HMENU>(wParam) == m_contextMenu.GetSafeHmenu() && wParam != 0) {
        const int n = ::GetMenuItemCount(m_contextMenu.GetSafeHmenu());
        for (int i = 0; i < n; ++i)
          ::EnableMenuItem(m_contextMenu.GetSafeHmenu(), i, MF_BYPOSITION | MF_ENABLED);
        return 0;
      }
      break;
    case WM_CANCELMODE:
      if (MenuOwner() == this) ::EndMenu();
      break;
    default:
      break;
  }
  return CZELOleBase::WindowProc(message, wParam, lParam);
}

int CZELButtonCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  m_bDblClkAsClick = 1;
  m_bPassFocusOn = IsFocusable() ? 0 : 1;
  m_bBordersEnabled = 0;
  m_nBorderType = 0;
  m_toolTip.Create(this, TTS_ALWAYSTIP);
  m_statusBarLink.SetForm(m_hWndForm);
  static const int kTypes[2] = {WH_KEYBOARD, WH_CALLWNDPROC};
  static const HOOKPROC kProcs[2] = {&KeyboardHookProc, &FocusHookProc};
  for (int i = 0; i < 2; ++i)
    if (g_hooks[i].nCount++ == 0)
      g_hooks[i].hHook = ::SetWindowsHookExW(kTypes[i], kProcs[i], nullptr, ::GetCurrentThreadId());
  ButtonWindows().SetAt(GetSafeHwnd(), this);
  if (m_bCancelOnCreate) {
    CancelButtons().SetAt(m_hWndForm, this);
    SetModifiedFlag(TRUE);
  }
  if (m_bDefaultOnCreate) SetDefault(true);
  // The first look is drawn as it is, not faded in.
  m_stateAnimationState.m_nState = m_stateAnimationState.m_nPrevState = VisualState(GetFlags());
  return 0;
}

void CZELButtonCtrl::OnSize(UINT nType, int cx, int cy) {
  CZELOleBase::OnSize(nType, cx, cy);
  m_stateAnimation.Stop();
  if (m_toolTip.GetSafeHwnd() == nullptr) return;
  const CRect rc(0, 0, cx, cy);
  if (m_toolTip.GetToolCount() == 0) {
    m_toolTip.AddTool(this, m_strToolTip, &rc, kToolId);
    m_toolTip.Activate(!m_strToolTip.IsEmpty());
  } else {
    m_toolTip.SetToolRect(this, kToolId, &rc);
  }
}

void CZELButtonCtrl::OnDestroy() {
  HWND hWnd = GetSafeHwnd();
  ButtonWindows().RemoveKey(hWnd);
  // The hooks must never find a Button whose window is gone; a window made
  // again takes the roles back.
  if (GetFormDefault(m_hWndForm) == this) {
    DefaultButtons().RemoveKey(m_hWndForm);
    m_bDefaultOnCreate = true;
  }
  if (GetFormCancel(m_hWndForm) == this) {
    CancelButtons().RemoveKey(m_hWndForm);
    m_bCancelOnCreate = true;
  }
  if (MenuOwner() == this) MenuOwner() = nullptr;
  ClearIconLayers();
  ClearCaptionLayers();
  RemoveAccelerator(m_posAccelerator);
  for (HookSlot& hook : g_hooks) {
    if (hook.nCount > 0 && --hook.nCount == 0) {
      if (hook.hHook != nullptr) ::UnhookWindowsHookEx(hook.hHook);
      hook.hHook = nullptr;
    }
  }
  m_icon.Clear();
  CZELOleBase::OnDestroy();
}
