// CZELOleBase: construction, window creation and destruction, host and form
// discovery, the process-wide maps, the shared thread hooks, accelerators,
// focus handling and the window procedure.
#include "server/ZELOleBase.h"


#include "core/helpers/ZELDelimiters.h"
#include "server/shared/ZELFormSite.h"
#include "xtp/common/XTPAuxData.h"

IMPLEMENT_DYNAMIC(CZELOleBase, COleControl)

CMap<HWND, HWND, CZELOleBase*, CZELOleBase*> g_mapHostToControl;
// Holds each control's own window and its registered child windows. The mouse hook finds the
// control under the pointer here, and ActivateAndFocus uses it to tell whether the focus is in a
// library control.
CMap<HWND, HWND, CZELOleBase*, CZELOleBase*> g_mapWindowToControl;
// Holds registered child windows alone. The call-window hook treats a focus change on one of them
// as a focus change of its control.
CMap<HWND, HWND, CZELOleBase*, CZELOleBase*> g_mapChildToControl;
// The list owns its entries: RemoveAccelerator deletes one, and OnDestroy deletes those of the
// control going away.
std::list<_ACCEL_INFO*> g_listAccelerators;
// The control the mouse hook last found under the pointer. OnDestroy clears it so that the hook
// does not call a control whose window is gone.
CZELOleBase* g_pHotControl = nullptr;
WNDPROC g_pfnFirstFormProc = nullptr;

namespace {

// One hook shared by all controls: nCount counts the control windows that need it. It is installed
// when the count leaves 0 and removed when the count returns to 0.
struct SharedHook {
  HHOOK hHook;
  int nCount;
};
// Index 0 is the keyboard hook, 1 the call-window hook and 2 the mouse hook. The arrays in
// OnCreate and the hook procedures rely on this order.
SharedHook g_hooks[3] = {};

// Positions handed out for accelerator entries: never reused, so a position
// kept after its entry went cannot name a newer one.
UINT_PTR g_nNextAccelToken = 1;

CString ClassNameOf(HWND hWnd) {
  WCHAR sz[256] = {};
  ::GetClassNameW(hWnd, sz, 256);
  // The buffer starts zeroed, so a failed call gives an empty name, which matches none of the
  // class tests.
  return CString(sz);
}

bool IsChildWindow(HWND hWnd) { return (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) != 0; }

bool IsHostClass(HWND hWnd) {
  const CString cls = ClassNameOf(hWnd);
  // Compares the first eight characters only, so class names with a suffix after "AtlAxWin" count
  // as hosts too.
  return wcsncmp(cls, L"AtlAxWin", 8) == 0 || cls == L"RTIOLECONTROL";
}

// The mask drops the lowest bit of GetKeyState, the toggle state: a key that is toggled but not
// held gives 0x0001 and reads as up.
bool KeyStateDown(int nKey) { return (::GetKeyState(nKey) & 0xFFF0) != 0; }

CZELOleBase* LookUp(CMap<HWND, HWND, CZELOleBase*, CZELOleBase*>& map, HWND hWnd) {
  CZELOleBase* p = nullptr;
  if (hWnd != nullptr && map.Lookup(hWnd, p)) return p;
  return nullptr;
}

void RemoveValue(CMap<HWND, HWND, CZELOleBase*, CZELOleBase*>& map, CZELOleBase* pControl) {
  CArray<HWND, HWND> keys;
  POSITION pos = map.GetStartPosition();
  while (pos != nullptr) {
    HWND h = nullptr;
    CZELOleBase* p = nullptr;
    map.GetNextAssoc(pos, h, p);
    // Keys are collected first and removed after the walk, because removing during it could upset
    // the position. One control can have several keys, its own window and its children.
    if (p == pControl) keys.Add(h);
  }
  for (INT_PTR i = 0; i < keys.GetSize(); ++i) map.RemoveKey(keys[i]);
}

void ReportDeferred(CZELOleBase* pControl, LPCWSTR lpszSource, CException* e) {
  // Never a modal box inside the hook: the control's window shows it later.
  auto* pText = new CString(FormatExceptionReport(lpszSource, e));
  HWND hWnd = pControl != nullptr ? pControl->GetSafeHwnd() : nullptr;
  // A successful post hands the string to the window, where WindowProc takes ownership and frees
  // it. If there is no window or the post fails, it is deleted here instead.
  if (hWnd == nullptr || !::PostMessageW(hWnd, CZELOleBase::GetDeferredReportMessage(), 0,
                                         reinterpret_cast<LPARAM>(pText)))
    delete pText;
}

}  // namespace

namespace zel {
int GetOleBaseHookCount(OleBaseHook hook) { return g_hooks[static_cast<int>(hook)].nCount; }
HHOOK GetOleBaseHookHandle(OleBaseHook hook) { return g_hooks[static_cast<int>(hook)].hHook; }
}  // namespace zel

HWND FindFormWindow(HWND hWnd) {
  // A null handle or a window that is not a child is its own answer. Otherwise the walk tests
  // parents only, so the class of the starting window itself is not looked at.
  if (hWnd == nullptr || !IsChildWindow(hWnd)) return hWnd;
  HWND h = hWnd;
  for (;;) {
    HWND hParent = ::GetParent(h);
    if (hParent == nullptr) return h;
    h = hParent;
    if (!IsChildWindow(h) || ClassNameOf(h) == L"RTI_PrCl") return h;
  }
}

HWND FindHostWindow(HWND hWndControl) {
  HWND h = hWndControl;
  for (;;) {
    HWND hParent = ::GetParent(h);
    if (hParent == nullptr) return h;
    h = hParent;
    // Stops at the nearest known host class. Without one the walk ends at the first window that is
    // not a child, so a control always gets some window as its host.
    if (!IsChildWindow(h) || IsHostClass(h)) return h;
  }
}

HWND FindFormFromHost(HWND hWndHost, BOOL* pbDesignForm) {
  HWND h = hWndHost;
  // Unlike FindFormWindow, this tests the starting window as well, so a host that already has one
  // of the two form classes is returned at once.
  while (h != nullptr && IsChildWindow(h)) {
    const CString cls = ClassNameOf(h);
    if (cls == L"RTI_PrCl" || cls == L"WINDOW") break;
    HWND hParent = ::GetParent(h);
    if (hParent == nullptr) break;
    h = hParent;
  }
  // Tested after the loop because the walk can also end on a non-child window, whose class the
  // loop has not examined.
  if (pbDesignForm != nullptr) *pbDesignForm = h != nullptr && ClassNameOf(h) == L"WINDOW";
  return h;
}

BOOL CZELDblClickMgr::IsDoubleClick(UINT, int nX, int nY) {
  // Uses the time of the message being processed, so call it while handling the press, not later.
  return IsDoubleClick(WM_LBUTTONDOWN, nX, nY, static_cast<DWORD>(::GetMessageTime()));
}

BOOL CZELDblClickMgr::IsDoubleClick(UINT nPressMessage, int nX, int nY, DWORD nNow) {
  const BOOL bWasPending = bPending;
  // The pending press is used up whatever the outcome. A third quick press therefore cannot pair
  // with the first unless the caller records a new one.
  bPending = FALSE;
  if (!bWasPending || nMessage != nPressMessage) return FALSE;
  // Unsigned subtraction survives the wrap of the tick count: from 0xFFFFFFF0 to 0x00000010 gives
  // 0x20, or 32 ms.
  const DWORD nElapsed = nNow - nTime;
  // All three limits are exclusive: with a double-click width of 4, a shift of 3 pixels still
  // counts and one of 4 does not.
  return nElapsed < ::GetDoubleClickTime() && abs(nX - x) < ::GetSystemMetrics(SM_CXDOUBLECLK) &&
         abs(nY - y) < ::GetSystemMetrics(SM_CYDOUBLECLK);
}

BEGIN_MESSAGE_MAP(CZELOleBase, COleControl)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEHOVER()
ON_WM_MOUSELEAVE()
ON_WM_NCMOUSEMOVE()
ON_WM_NCMOUSELEAVE()
ON_WM_SYSCOLORCHANGE()
ON_WM_THEMECHANGED()
ON_WM_NCPAINT()
ON_MESSAGE(WM_PRINT, OnPrint)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

CZELOleBase::CZELOleBase() {
  m_animState.m_nState = kBorderStateNormal;
  m_animState.m_nPrevState = kBorderStateNormal;
}

CZELOleBase::~CZELOleBase() = default;

// --- Base behaviour of the added operations ---

BOOL CZELOleBase::OnHookKeyDown(UINT, BOOL, BOOL, BOOL, BOOL, LPARAM) { return FALSE; }
BOOL CZELOleBase::OnHookKeyUp(UINT, BOOL, BOOL, BOOL, LPARAM) { return FALSE; }
BOOL CZELOleBase::OnAccelerator(UINT) { return FALSE; }
void CZELOleBase::DrawControl(CDC*, const CRect&, const CRect&) {}
void CZELOleBase::OnControlGotFocus(CWnd*) {
  // A control that passes the focus on fires no focus events, since it is not meant to keep the
  // focus.
  if (!m_bPassFocusOn) FireOnGotFocus();
}
void CZELOleBase::OnControlLostFocus(CWnd*) {
  if (!m_bPassFocusOn) FireOnLostFocus();
}
void CZELOleBase::OnMouseEnter() { FireOnMouseEnter(); }
void CZELOleBase::OnMouseExit() { FireOnMouseExit(); }
void CZELOleBase::OnActivationNotice(BOOL) {}
void CZELOleBase::OnControlThemeChanged() {}
void CZELOleBase::GetCallOutAnchor(POINT& pt) { zel::GetDefaultCallOutAnchor(*this, pt); }
void CZELOleBase::ShowCallOut(LPCTSTR lpszConfig, int x, int y) {
  zel::ShowCallOut(*this, lpszConfig, x, y);
}
void CZELOleBase::HideCallOut() { zel::HideCallOut(*this); }
void CZELOleBase::UpdateCallOutPosition() { zel::UpdateCallOutPosition(*this); }
void CZELOleBase::OnCallOutClicked(BOOL, UINT, BOOL, BOOL) {}
void CZELOleBase::OnRefreshNotice() {}
BOOL CZELOleBase::QueryReady() { return TRUE; }
BOOL CZELOleBase::QueryPageFlag() { return FALSE; }
void CZELOleBase::InitExtension(CMarkup&) {}
int CZELOleBase::Reserved() { return 0; }

// --- Creation and destruction ---

int CZELOleBase::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // A failed base creation returns before any map entry or hook count exists, so there is nothing
  // to undo.
  if (COleControl::OnCreate(lpCreateStruct) == -1) return -1;
  HWND hWnd = GetSafeHwnd();

  // The host comes first: it is the key for finding this control in the hooks, and the search for
  // the form starts from it.
  m_hWndHost = FindHostWindow(hWnd);
  g_mapHostToControl[m_hWndHost] = this;
  g_mapWindowToControl[hWnd] = this;

  BOOL bDesign = FALSE;
  m_hWndForm = FindFormFromHost(m_hWndHost, &bDesign);
  m_bDesignForm = bDesign ? 1 : 0;

  // With WS_CLIPCHILDREN the form's own painting leaves out the areas of its child windows, so it
  // does not draw over the control.
  if ((::GetWindowLongW(m_hWndForm, GWL_STYLE) & WS_CLIPCHILDREN) == 0)
    ::SetWindowLongW(m_hWndForm, GWL_STYLE,
                     ::GetWindowLongW(m_hWndForm, GWL_STYLE) | WS_CLIPCHILDREN);
  // True from 7.1 on: 7.0 fails, while 7.1 and 8.0 pass. Below that the host's style is left
  // alone.
  const bool bEngine71 = g_nEngineMajor > 7 || (g_nEngineMajor == 7 && g_nEngineMinor >= 1);
  if (bEngine71 && (::GetWindowLongW(m_hWndHost, GWL_STYLE) & WS_CLIPCHILDREN) == 0)
    ::SetWindowLongW(m_hWndHost, GWL_STYLE,
                     ::GetWindowLongW(m_hWndHost, GWL_STYLE) | WS_CLIPCHILDREN);

  // Taken from the first form seen and then kept; controls on later forms do not replace it.
  if (g_pfnFirstFormProc == nullptr)
    g_pfnFirstFormProc = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWndForm, GWLP_WNDPROC));

  if (GetControlId() == ZEL_CONTROL_ID_TAB) g_listTabControls.push_back(this);

  static const int kHookTypes[3] = {WH_KEYBOARD, WH_CALLWNDPROC, WH_MOUSE};
  static const HOOKPROC kHookProcs[3] = {&KeyboardHookProc, &CallWndProcHookProc, &MouseHookProc};
  for (int i = 0; i < 3; ++i) {
    // The first control raises the count from 0 and installs the hook; a second raises it to 2 and
    // shares it. The count also rises when installation fails, which is why OnDestroy tests the
    // handle before unhooking.
    if (g_hooks[i].nCount++ == 0)
      g_hooks[i].hHook =
          ::SetWindowsHookExW(kHookTypes[i], kHookProcs[i], nullptr, ::GetCurrentThreadId());
  }
  m_callOut.CreateCallOut(this);
  return 0;
}

void CZELOleBase::OnDestroy() {
  if (g_pHotControl == this) g_pHotControl = nullptr;
  HideCallOut();

  // Removes by value, because child windows may still be registered under their own handles when
  // the control goes.
  RemoveValue(g_mapWindowToControl, this);
  RemoveValue(g_mapChildToControl, this);
  // A control created later in the same host replaces the entry, so it is removed only while it
  // still names this one.
  if (LookUp(g_mapHostToControl, m_hWndHost) == this) g_mapHostToControl.RemoveKey(m_hWndHost);

  if (GetControlId() == ZEL_CONTROL_ID_TAB) g_listTabControls.remove(this);

  for (auto& hook : g_hooks) {
    if (hook.nCount > 0 && --hook.nCount == 0) {
      if (hook.hHook != nullptr) ::UnhookWindowsHookEx(hook.hHook);
      hook.hHook = nullptr;
    }
  }

  for (auto it = g_listAccelerators.begin(); it != g_listAccelerators.end();) {
    // Entries left behind would make the keyboard hook call an owner that no longer exists. erase
    // returns the next position, so the iterator advances only in the other branch.
    if ((*it)->pOwner == this) {
      delete *it;
      it = g_listAccelerators.erase(it);
    } else {
      ++it;
    }
  }
  COleControl::OnDestroy();
}

// --- Accelerators ---

POSITION CZELOleBase::AddAccelerator(UINT nKey, BOOL bShift, BOOL bCtrl, BOOL bAlt, BYTE bExtra,
                                     UINT nCommand, CZELOleBase* pOwner) {
  // A BOOL may be any non-zero value; reducing it to 0 or 1 makes it comparable with the stored
  // bytes.
  const BYTE s = bShift ? 1 : 0, c = bCtrl ? 1 : 0, a = bAlt ? 1 : 0;
  for (_ACCEL_INFO* p : g_listAccelerators) {
    // A key combination occurs once in the list. Adding it again updates the entry, and the same
    // owner gets its former position back.
    if (p->nKey == nKey && p->bShift == s && p->bCtrl == c && p->bAlt == a) {
      // Another control taking the entry over gets a position of its own.
      if (p->pOwner != pOwner) p->nToken = g_nNextAccelToken++;
      p->pOwner = pOwner;
      p->nCommand = nCommand;
      p->bExtra = bExtra;
      // The position is a token in pointer form, not an address: it must not be dereferenced or
      // used as a list position.
      return reinterpret_cast<POSITION>(p->nToken);
    }
  }
  auto* p = new _ACCEL_INFO{pOwner, nKey, nCommand, s, c, a, bExtra, g_nNextAccelToken++};
  g_listAccelerators.push_back(p);
  return reinterpret_cast<POSITION>(p->nToken);
}

void CZELOleBase::RemoveAccelerator(POSITION& pos) {
  // The caller's position is cleared at once, so a second call with it does nothing. The token is
  // searched for, so one whose entry is already gone simply finds no match.
  const auto nToken = reinterpret_cast<UINT_PTR>(pos);
  pos = nullptr;
  if (nToken == 0) return;
  for (auto it = g_listAccelerators.begin(); it != g_listAccelerators.end(); ++it) {
    if ((*it)->nToken == nToken) {
      delete *it;
      g_listAccelerators.erase(it);
      return;
    }
  }
}

// --- The shared hooks ---

BOOL CZELOleBase::HandleHookKey(UINT nKey, LPARAM lParam) {
  const BOOL bShift = KeyStateDown(VK_SHIFT);
  const BOOL bCtrl = KeyStateDown(VK_CONTROL);
  // Bit 29 is set while Alt is down, bit 31 on a release, and bit 30 if the key was down before.
  // So 0x20000001 is a first press with Alt, and 0x40000001 a repeat without it.
  const BOOL bAlt = (lParam & (1 << 29)) != 0;
  const BOOL bDown = (lParam & (1u << 31)) == 0;
  const BOOL bRepeat = bDown && (lParam & (1 << 30)) != 0;

  CZELOleBase* pControl = nullptr;
  // The focus may be in a window nested inside the control, so the parents are climbed until one
  // is a known host.
  for (HWND h = ::GetFocus(); h != nullptr && pControl == nullptr; h = ::GetParent(h))
    pControl = LookUp(g_mapHostToControl, h);

  // Tracks whose code is running, so that a failure is reported to that control's window and not
  // to another.
  CZELOleBase* pCalled = pControl;
  try {
    BOOL bHandled = FALSE;
    if (pControl != nullptr)
      bHandled = bDown ? pControl->OnHookKeyDown(nKey, bShift, bCtrl, bAlt, bRepeat, lParam)
                       : pControl->OnHookKeyUp(nKey, bShift, bCtrl, bAlt, lParam);
    // Accelerators come second: the focused control sees the key first, and a release never
    // triggers one.
    if (!bDown || bHandled) return bHandled;
    for (_ACCEL_INFO* p : g_listAccelerators) {
      if (p->nKey == nKey && p->bShift == (bShift ? 1 : 0) && p->bCtrl == (bCtrl ? 1 : 0) &&
          p->bAlt == (bAlt ? 1 : 0)) {
        CZELOleBase* pOwner = p->pOwner;
        // An accelerator works only while its owner's form is in the foreground; otherwise the key
        // continues to its normal target.
        if (pOwner == nullptr || ::GetForegroundWindow() != FindFormWindow(pOwner->GetSafeHwnd()))
          return FALSE;
        pCalled = pOwner;
        // Returns straight from the handler, so one that adds or removes accelerators cannot
        // disturb this loop.
        return pOwner->OnAccelerator(p->nCommand);
      }
    }
  } catch (CException* e) {
    ReportDeferred(pCalled, L"ZELOleBase::KeyboardHook", e);
    e->Delete();
  } catch (...) {
  }
  return FALSE;
}

LRESULT CALLBACK CZELOleBase::KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  // Copied before any handler runs: a handler may destroy the last control, which sets the shared
  // handle to null.
  HHOOK hHook = g_hooks[0].hHook;
  // A handled key returns 1, which keeps it from the target window; any other key goes on to the
  // next hook.
  if (nCode == HC_ACTION && zel::mfc::CallAtBoundary(FALSE, [&] {
        return HandleHookKey(static_cast<UINT>(wParam), lParam);
      }))
    return 1;
  return ::CallNextHookEx(hHook, nCode, wParam, lParam);
}

LRESULT CALLBACK CZELOleBase::CallWndProcHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  HHOOK hHook = g_hooks[1].hHook;
  if (nCode == HC_ACTION) {
    try {
      const auto* p = reinterpret_cast<const CWPSTRUCT*>(lParam);
      switch (p->message) {
        case WM_ENABLE:
          // Enabling or disabling applies to the host window, so the control learns of it here and
          // repaints.
          if (CZELOleBase* pc = LookUp(g_mapHostToControl, p->hwnd)) {
            pc->OnEnabledChanged();
            pc->InvalidateControl();
          }
          break;
        case WM_CUT:
        case WM_COPY:
        case WM_PASTE:
        case WM_CLEAR:
        case WM_UNDO:
          // An edit command sent to the host is passed to the control's own window, which would
          // otherwise not receive it.
          if (CZELOleBase* pc = LookUp(g_mapHostToControl, p->hwnd))
            if (pc->GetSafeHwnd() != nullptr)
              ::SendMessageW(pc->GetSafeHwnd(), p->message, p->wParam, p->lParam);
          break;
        case WM_WINDOWPOSCHANGED:
        case WM_VSCROLL:
          zel::UpdateFormCallOuts(p->hwnd);
          break;
        case WM_SYSCOLORCHANGE:
          XTPAuxData().UpdateSysColors();
          XTPAuxData().UpdateSysMetrics();
          break;
        case WM_ACTIVATE:
        case WM_MDIACTIVATE:
          // Only the control whose host holds the focus is told, and only if its form is the
          // window changing state or lies inside it.
          if (CZELOleBase* pc = LookUp(g_mapHostToControl, ::GetFocus())) {
            const HWND hForm = pc->m_hWndForm;
            if (p->hwnd == hForm || ::IsChild(p->hwnd, hForm)) {
              // For WM_ACTIVATE a low word of 0 means deactivation. WM_MDIACTIVATE goes to both
              // the window losing and the one gaining activation, and lParam names the latter, so
              // the comparison is true for that one alone.
              const BOOL bActive = p->message == WM_ACTIVATE
                                       ? LOWORD(p->wParam) != 0
                                       : reinterpret_cast<HWND>(p->lParam) == p->hwnd;
              pc->OnActivationNotice(bActive);
            }
          }
          break;
        case WM_SETFOCUS:
          // Focus arriving in a registered child counts as focus for the control. The host is then
          // told as well, with the child's handle as wParam.
          if (CZELOleBase* pc = LookUp(g_mapChildToControl, p->hwnd)) {
            pc->HandleSetFocus(nullptr);
            ::SendMessageW(pc->m_hWndHost, WM_SETFOCUS, reinterpret_cast<WPARAM>(p->hwnd), 0);
          }
          break;
        case WM_KILLFOCUS:
          if (CZELOleBase* pc = LookUp(g_mapChildToControl, p->hwnd)) pc->HandleKillFocus(nullptr);
          break;
        default:
          break;
      }
    } catch (CException* e) {
      // An exception must not leave a Windows callback. Here it is dropped without a report,
      // unlike in the keyboard hook.
      e->Delete();
    } catch (...) {
    }
  }
  return ::CallNextHookEx(hHook, nCode, wParam, lParam);
}

LRESULT CALLBACK CZELOleBase::MouseHookProc(int nCode, WPARAM wParam, LPARAM lParam) {
  HHOOK hHook = g_hooks[2].hHook;
  if (nCode == HC_ACTION && (wParam == WM_MOUSEMOVE || wParam == WM_NCMOUSEMOVE)) {
    try {
      const auto* p = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
      CZELOleBase* pFound = LookUp(g_mapWindowToControl, p->hwnd);
      // A child that was not registered is still recognised through its direct parent, but the
      // search goes no higher.
      if (pFound == nullptr && p->hwnd != nullptr)
        pFound = LookUp(g_mapWindowToControl, ::GetParent(p->hwnd));
      if (pFound != g_pHotControl) {
        if (CZELOleBase* pOld = g_pHotControl) {
          // Cleared before the exit call, so that mouse messages arising inside it do not report
          // the same exit twice.
          g_pHotControl = nullptr;
          pOld->OnMouseExit();
          pOld->UpdateBorderState();
        }
        if (pFound != nullptr) {
          g_pHotControl = pFound;
          pFound->OnMouseEnter();
          // OnMouseEnter may have destroyed the control, and OnDestroy then resets the global; the
          // border is updated only if the control is still the hot one.
          if (g_pHotControl == pFound) pFound->UpdateBorderState();
        }
      }
    } catch (CException* e) {
      e->Delete();
    } catch (...) {
    }
  }
  return ::CallNextHookEx(hHook, nCode, wParam, lParam);
}

// --- Windows and focus ---

void CZELOleBase::RegisterChildWindow(CWnd* pChild) {
  HWND h = pChild != nullptr ? pChild->GetSafeHwnd() : nullptr;
  if (h == nullptr) return;
  g_mapWindowToControl[h] = this;
  g_mapChildToControl[h] = this;
}

void CZELOleBase::UnregisterChildWindow(HWND hWndChild) {
  // The owner is checked first, so a control cannot remove an entry that another has since made
  // for the same handle.
  if (LookUp(g_mapWindowToControl, hWndChild) == this) g_mapWindowToControl.RemoveKey(hWndChild);
  if (LookUp(g_mapChildToControl, hWndChild) == this) g_mapChildToControl.RemoveKey(hWndChild);
}

BOOL CZELOleBase::IsControlEnabled() {
  HWND h = ::IsWindow(m_hWndHost) ? m_hWndHost : GetSafeHwnd();
  if (h == nullptr || !::IsWindow(h) || !::IsWindowEnabled(h)) return FALSE;
  // A disabled form does not disable its controls, except for the edit table, which needs both
  // host and form enabled.
  if (m_hWndForm == nullptr || ::IsWindowEnabled(m_hWndForm)) return TRUE;
  return GetControlId() != ZEL_CONTROL_ID_EDITTABLE;
}

BOOL CZELOleBase::HasParentWnd() {
  if (m_hWndForm == nullptr) return FALSE;
  IZELFormSite* pSite = ZELGetFormSite();
  if (pSite != nullptr && pSite->HasSite(m_hWndForm)) return TRUE;
  // The message is sent only when the form site is absent or does not know the form; the expected
  // answer then identifies it.
  return ::SendMessageW(m_hWndForm, ZEL_WM_PARENTWND_IDENTITY, 0, 0) == ZEL_PARENTWND_IDENTITY;
}

BOOL CZELOleBase::IsFocusableForPassOn(HWND hWnd) {
  const CString cls = ClassNameOf(hWnd);
  if (wcsncmp(cls, L"AtlAxWin", 8) == 0 || wcsncmp(cls, L"AfxOleControl", 13) == 0 ||
      wcsncmp(cls, L"AfxWnd", 6) == 0 || cls == L"Static" || cls == L"MDIClient")
    return FALSE;
  if (cls.CompareNoCase(L"Button") == 0) {
    const LONG style = ::GetWindowLongW(hWnd, GWL_STYLE);
    // The low four bits hold the button type. Type 7 is refused outright, type 0 only without
    // BS_MULTILINE; other types depend on being enabled and visible.
    if ((style & 0xF) == 7) return FALSE;
    if ((style & 0xF) == 0 && (style & BS_MULTILINE) == 0) return FALSE;
  }
  return ::IsWindowEnabled(hWnd) && ::IsWindowVisible(hWnd);
}

void CZELOleBase::OnSetFocus(CWnd* pOldWnd) {
  COleControl::OnSetFocus(pOldWnd);
  HandleSetFocus(pOldWnd);
}

void CZELOleBase::HandleSetFocus(CWnd* pOldWnd) {
  // Both the window's own WM_SETFOCUS and the hook's message for a child lead here. The flag makes
  // the second arrival do nothing, so the focus events fire once.
  if (m_bHasFocus || !IsControlEnabled()) return;
  m_bHasFocus = 1;
  OnControlGotFocus(pOldWnd);
  if (m_bPassFocusOn) {
    HWND hParent = ::GetParent(GetSafeHwnd());
    HWND hGrand = hParent != nullptr ? ::GetParent(hParent) : nullptr;
    bool bFocusable = false;
    // In the usual nesting of control, host and form, this walks the form's children, looking for
    // a window that could take the focus.
    for (HWND h = hGrand != nullptr ? ::GetWindow(hGrand, GW_CHILD) : nullptr;
         h != nullptr && !bFocusable; h = ::GetWindow(h, GW_HWNDNEXT))
      bFocusable = IsFocusableForPassOn(h) != FALSE;
    if (bFocusable) {
      ::PostMessageW(m_hWndHost, WM_CHAR, 9, 0x000F0001);
      // Character 9, a tab, has been posted to the host to move the focus on. Clearing the flag
      // lets the next arrival be handled again. With no focusable window the control keeps the
      // focus.
      m_bHasFocus = 0;
    }
  }
  UpdateBorderState();
  UpdateCallOutPosition();
  InvalidateControl();
}

void CZELOleBase::OnKillFocus(CWnd* pNewWnd) {
  COleControl::OnKillFocus(pNewWnd);
  HandleKillFocus(pNewWnd);
}

void CZELOleBase::HandleKillFocus(CWnd* pNewWnd) {
  if (!m_bHasFocus || !IsControlEnabled()) return;
  HWND hNew = pNewWnd != nullptr ? pNewWnd->GetSafeHwnd() : nullptr;
  // A move to a child window or to the host is not a loss. A null window is, and that is what the
  // hook passes when a registered child loses the focus.
  if (hNew == nullptr || !(::IsChild(GetSafeHwnd(), hNew) || hNew == m_hWndHost)) {
    m_bHasFocus = 0;
    OnControlLostFocus(pNewWnd);
  }
  if (!m_bHasFocus) InvalidateControl();
  UpdateBorderState();
  UpdateCallOutPosition();
}

// Returns the window that had the focus. Null means that the holder refused, that this control
// already had the focus, or that no window had it.
CWnd* CZELOleBase::ActivateAndFocus() {
  HWND hFocus = ::GetFocus();
  // A library control (or its editor) holding the focus may refuse to give it up.
  if (hFocus != nullptr) {
    bool bOurs = false;
    for (HWND h = hFocus; h != nullptr && !bOurs; h = ::GetParent(h))
      bOurs = LookUp(g_mapWindowToControl, h) != nullptr;
    // Only windows of the library are asked; a non-zero answer keeps the focus where it is, before
    // any form has been activated.
    if (bOurs && ::SendMessageW(hFocus, ZEL_WM_QUERYKEEPFOCUS, 0, 0) != 0) return nullptr;
  }
  // An MDI child is activated through its MDI client, and only if it is not already active; other
  // forms are activated directly.
  if (::GetWindowLongW(m_hWndForm, GWL_EXSTYLE) & WS_EX_MDICHILD) {
    HWND hClient = ::GetParent(m_hWndForm);
    auto hActive = reinterpret_cast<HWND>(::SendMessageW(hClient, WM_MDIGETACTIVE, 0, 0));
    if (hActive != m_hWndForm)
      ::SendMessageW(hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWndForm), 0);
  } else if (::GetActiveWindow() != m_hWndForm) {
    ::SetActiveWindow(m_hWndForm);
  }
  if (m_bHasFocus) return nullptr;
  HWND hOld = ::SetFocus(GetSafeHwnd());
  m_bHasFocus = 1;
  ::SendMessageW(m_hWndHost, WM_SETFOCUS, reinterpret_cast<WPARAM>(hOld), 0);
  return hOld != nullptr ? CWnd::FromHandle(hOld) : nullptr;
}

HRESULT CZELOleBase::OnActivateInPlace(BOOL bUIActivate, LPMSG pMsg) {
  // A repeated activation reports success without running the base activation a second time.
  if (IsInPlaceActive()) return S_OK;
  return COleControl::OnActivateInPlace(bUIActivate, pMsg);
}

// --- Window procedure and messages ---

UINT CZELOleBase::GetDeferredReportMessage() {
  // Registered once, on first use. The number is assigned by Windows for this name, so it cannot
  // clash with the fixed message numbers.
  static const UINT nMessage = ::RegisterWindowMessageW(L"ZELOleBase.DeferredReport");
  return nMessage;
}

LRESULT CZELOleBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Without a form the post would become a message of the thread.
  if (g_nEngineMajor < 5 && m_hWndForm != nullptr &&
      ((message >= WM_KEYFIRST && message <= 0x109) ||
       (message >= WM_MOUSEFIRST && message <= 0x20E)))
    ::PostMessageW(m_hWndForm, message, wParam, lParam);

  if (message == WM_TIMER || message == ZEL_WM_CALLOUT_CLICKED) {
    LRESULT lr = 0;
    // Timer 1001 hides the balloon and still reaches the control's own timers.
    if (zel::HandleCallOutMessage(*this, message, wParam, lParam, &lr) &&
        message == ZEL_WM_CALLOUT_CLICKED)
      return lr;
  }

  // The second press of a fast pair arrives as a double-click message. It is sent again as a plain
  // press and ends here, so the control sees two presses and no double-click.
  if (m_bDblClkAsClick) {
    UINT nDown = 0;
    if (message == WM_LBUTTONDBLCLK) nDown = WM_LBUTTONDOWN;
    if (message == WM_RBUTTONDBLCLK) nDown = WM_RBUTTONDOWN;
    if (message == WM_MBUTTONDBLCLK) nDown = WM_MBUTTONDOWN;
    if (nDown != 0) {
      ::SendMessageW(GetSafeHwnd(), nDown, wParam, lParam);
      return 0;
    }
  }

  switch (message) {
    case WM_ENABLE:
      UpdateBorderState();
      InvalidateControl();
      break;
    case ZEL_WM_GETHOST:
      return reinterpret_cast<LRESULT>(m_hWndHost);
    case ZEL_WM_GETFORM:
      return reinterpret_cast<LRESULT>(m_hWndForm);
    case ZEL_WM_SHOWCONTEXTMENU:
      return ShowPreparedMenu();
    case ZEL_WM_GETCONTROLID:
      return GetControlId();
    case ZEL_WM_ACTIVATIONNOTICE:
      OnActivationNotice(wParam != 0);
      return 0;
    case ZEL_WM_REFRESHNOTICE:
      OnRefreshNotice();
      return 0;
    case ZEL_WM_HOOKKEYDOWN:
      return ForwardHookKey(TRUE, wParam, lParam);
    case ZEL_WM_HOOKKEYUP:
      return ForwardHookKey(FALSE, wParam, lParam);
    case ZEL_WM_QUERYKEEPFOCUS:
      return 0;
    case WM_MOUSEACTIVATE: {
      // The form is already active, so the click need not activate it again; MA_NOACTIVATE still
      // lets the mouse message through.
      if (::GetActiveWindow() == m_hWndForm) return MA_NOACTIVATE;
      HWND hParent = ::GetParent(m_hWndForm);
      if (hParent != nullptr &&
          reinterpret_cast<HWND>(::SendMessageW(hParent, WM_MDIGETACTIVE, 0, 0)) == m_hWndForm)
        return MA_NOACTIVATE;
      break;
    }
    default:
      // A registered message number is known only at run time, so it cannot be a case label.
      if (message == GetDeferredReportMessage()) {
        // Takes over the string that ReportDeferred posted, so it is freed even if showing it
        // throws.
        std::unique_ptr<CString> pText(reinterpret_cast<CString*>(lParam));
        if (pText) zel::ShowReport(*pText);
        return 0;
      }
      break;
  }
  return COleControl::WindowProc(message, wParam, lParam);
}

LRESULT CZELOleBase::ForwardHookKey(BOOL bDown, WPARAM wParam, LPARAM lParam) {
  const BOOL bShift = KeyStateDown(VK_SHIFT);
  const BOOL bCtrl = KeyStateDown(VK_CONTROL);
  const BOOL bAlt = (lParam & (1 << 29)) != 0;
  const auto nKey = static_cast<UINT>(wParam);
  if (bDown) {
    // Decodes lParam by the same bits as HandleHookKey, but calls this control directly, without a
    // focus search or accelerators.
    const BOOL bRepeat = (lParam & (1 << 30)) != 0 && (lParam & (1u << 31)) == 0;
    return OnHookKeyDown(nKey, bShift, bCtrl, bAlt, bRepeat, lParam) ? 1 : 0;
  }
  return OnHookKeyUp(nKey, bShift, bCtrl, bAlt, lParam) ? 1 : 0;
}

void CZELOleBase::OnSize(UINT nType, int cx, int cy) {
  COleControl::OnSize(nType, cx, cy);
  m_animBuffer.Stop();
}

// TRUE tells Windows the background is done, which avoids a flash of erased background before
// painting.
BOOL CZELOleBase::OnEraseBkgnd(CDC*) { return TRUE; }

void CZELOleBase::OnMouseMove(UINT nFlags, CPoint point) {
  COleControl::OnMouseMove(nFlags, point);
  // A hover request is good for one notification. The flag prevents a new request on each move,
  // which would restart the waiting time; hover and leave clear it so a later move can ask again.
  if (m_bAskHover && !m_bHoverRequested) {
    TRACKMOUSEEVENT tme = {sizeof(tme), TME_HOVER, GetSafeHwnd(), m_nHoverTime};
    ::TrackMouseEvent(&tme);
    m_bHoverRequested = 1;
  }
}

void CZELOleBase::OnMouseHover(UINT, CPoint) { m_bHoverRequested = 0; }
void CZELOleBase::OnMouseLeave() { m_bHoverRequested = 0; }

void CZELOleBase::OnNcMouseMove(UINT nHitTest, CPoint point) {
  ::DefWindowProcW(GetSafeHwnd(), WM_NCMOUSEMOVE, nHitTest, MAKELPARAM(point.x, point.y));
}

void CZELOleBase::OnNcMouseLeave() { ::DefWindowProcW(GetSafeHwnd(), WM_NCMOUSELEAVE, 0, 0); }

void CZELOleBase::OnSysColorChange() {
  COleControl::OnSysColorChange();
  // A repaint is enough here, because the call-window hook refreshes the shared colours and
  // metrics when it sees this message sent.
  InvalidateControl();
}

LRESULT CZELOleBase::OnThemeChanged() {
  // Shared colours and metrics are refreshed first, so that the control's own theme handler and
  // the repaint use the new values.
  XTPAuxData().UpdateSysColors();
  XTPAuxData().UpdateSysMetrics();
  InvalidateControl();
  OnControlThemeChanged();
  return 0;
}
