// A test-only control on CZELOleBase and the windows the host gives it: form,
// design form and container classes, created in the test process. The
// control's tables are defined here: include this header from one source
// file of a test program only.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/ZELOleBase.h"
#include "markup/Markup.h"
#include "mfc/ole/Members.h"

namespace zel::testing {

// {4E0C8B62-1F0A-4C55-9E7B-3B8E21A5D7C4}
inline constexpr IID kIidDispatch = {
    0x4E0C8B62, 0x1F0A, 0x4C55, {0x9E, 0x7B, 0x3B, 0x8E, 0x21, 0xA5, 0xD7, 0xC4}};
// {A1D54E07-6B33-4F1D-8C2A-95E0F3C6B718}
inline constexpr IID kIidEvents = {
    0xA1D54E07, 0x6B33, 0x4F1D, {0x8C, 0x2A, 0x95, 0xE0, 0xF3, 0xC6, 0xB7, 0x18}};

// What the control paints: a 4 x 4 square of this colour at (1, 1).
inline constexpr COLORREF kMarkColor = RGB(1, 2, 3);

inline std::vector<CString>& Reports() {
  static std::vector<CString> reports;
  return reports;
}
inline void RecordReport(const CString& s) { Reports().push_back(s); }

}  // namespace zel::testing

class COleBaseTestCtrl : public CZELOleBase {
 public:
  explicit COleBaseTestCtrl(int nId = 0) : m_nId(nId) {
    InitializeIIDs(&zel::testing::kIidDispatch, &zel::testing::kIidEvents);
  }

  int GetControlId() override { return m_nId; }
  using CZELOleBase::FireOnContextMenuClick;

  // The base's protected state, as the base's tests set and read it.
  using CZELOleBase::m_animBuffer;
  using CZELOleBase::m_animState;
  using CZELOleBase::m_bAskHover;
  using CZELOleBase::m_bBordersEnabled;
  using CZELOleBase::m_bDblClkAsClick;
  using CZELOleBase::m_bDesignForm;
  using CZELOleBase::m_bHasFocus;
  using CZELOleBase::m_bHoverRequested;
  using CZELOleBase::m_bPassFocusOn;
  using CZELOleBase::m_colorsDisabled;
  using CZELOleBase::m_colorsHot;
  using CZELOleBase::m_colorsNormal;
  using CZELOleBase::m_hWndForm;
  using CZELOleBase::m_hWndHost;
  using CZELOleBase::m_menu;
  using CZELOleBase::m_menuEnabled;
  using CZELOleBase::m_menuItems;
  using CZELOleBase::m_nBorderType;
  using CZELOleBase::m_ptMenu;
  using CZELOleBase::m_strMenuUserData;

  BOOL OnHookKeyDown(UINT nKey, BOOL bShift, BOOL bCtrl, BOOL bAlt, BOOL bRepeat,
                     LPARAM lParam) override {
    m_keys.push_back({true, nKey, bShift, bCtrl, bAlt, bRepeat, lParam});
    if (m_bThrowOnKey) AfxThrowInvalidArgException();
    return m_bHandleKeys;
  }
  BOOL OnHookKeyUp(UINT nKey, BOOL bShift, BOOL bCtrl, BOOL bAlt, LPARAM lParam) override {
    m_keys.push_back({false, nKey, bShift, bCtrl, bAlt, FALSE, lParam});
    return m_bHandleKeys;
  }
  void OnActivationNotice(BOOL bActive) override { m_activations.push_back(bActive); }
  void OnMouseEnter() override {
    Log().push_back({this, L"enter", g_pHotControl == this});
    CZELOleBase::OnMouseEnter();
  }
  void OnMouseExit() override {
    Log().push_back({this, L"exit", g_pHotControl == this});
    CZELOleBase::OnMouseExit();
  }
  // Enter and exit calls of every test control, in order (hot: the control
  // was the hot control during the call).
  struct Call {
    COleBaseTestCtrl* p;
    const wchar_t* what;
    bool bHot;
  };
  static std::vector<Call>& Log() {
    static std::vector<Call> log;
    return log;
  }
  void OnRefreshNotice() override { ++m_nRefreshes; }
  BOOL OnAccelerator(UINT nCommand) override {
    m_commands.push_back(nCommand);
    return TRUE;
  }
  void OnEnabledChanged() override { ++m_nEnabledChanges; }
  void InitExtension(CMarkup& xml) override {
    ++m_nExtensions;
    m_strExtensionTag = xml.GetTagName();
    m_strExtensionChild = xml.GetChildTagName();
  }
  void DrawControl(CDC* pDC, const CRect&, const CRect&) override {
    if (m_bPaintMark) pDC->FillSolidRect(1, 1, 4, 4, zel::testing::kMarkColor);
  }

  // The shared keyboard hook's key handling, as the hook calls it.
  using CZELOleBase::HandleHookKey;
  using CZELOleBase::MouseHookProc;
  using CZELOleBase::PaintBackground;

  struct Key {
    bool bDown;
    UINT nKey;
    BOOL bShift, bCtrl, bAlt, bRepeat;
    LPARAM lParam;
  };
  int m_nId;
  BOOL m_bHandleKeys = FALSE;
  bool m_bThrowOnKey = false;
  bool m_bPaintMark = true;
  std::vector<Key> m_keys;
  std::vector<BOOL> m_activations;
  std::vector<UINT> m_commands;
  int m_nRefreshes = 0;
  int m_nEnabledChanges = 0;
  int m_nExtensions = 0;
  CString m_strExtensionTag;
  CString m_strExtensionChild;

  DECLARE_DISPATCH_MAP()
  DECLARE_EVENT_MAP()
};

BEGIN_DISPATCH_MAP(COleBaseTestCtrl, CZELOleBase)
#define ZEL_MEMBERS_OF COleBaseTestCtrl
#include "mfc/ole/MembersTable.h"
#include "server/shared/ZELOleBaseMembers.h"
#undef ZEL_MEMBERS_OF
END_DISPATCH_MAP()

BEGIN_EVENT_MAP(COleBaseTestCtrl, CZELOleBase)
#include "mfc/ole/MembersEvents.h"
#include "server/shared/ZELOleBaseMembers.h"
END_EVENT_MAP()

namespace zel::testing {

// Window classes of the host; a form class erases its background with its
// class brush colour (kept in the window's user data as a COLORREF).
inline LRESULT CALLBACK PlainProc(HWND hWnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_ERASEBKGND) {
    RECT rc;
    ::GetClientRect(hWnd, &rc);
    HBRUSH hBrush =
        ::CreateSolidBrush(static_cast<COLORREF>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA)));
    ::FillRect(reinterpret_cast<HDC>(wp), &rc, hBrush);
    ::DeleteObject(hBrush);
    return 1;
  }
  return ::DefWindowProcW(hWnd, msg, wp, lp);
}

inline void RegisterClassOnce(const wchar_t* name, WNDPROC proc = &PlainProc) {
  WNDCLASSW wc = {};
  if (::GetClassInfoW(::GetModuleHandleW(nullptr), name, &wc)) return;
  wc.lpfnWndProc = proc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = name;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  ::RegisterClassW(&wc);
}

inline HWND MakeWindow(const wchar_t* cls, HWND hParent, int x, int y, int cx, int cy,
                       COLORREF clrErase = RGB(255, 255, 255), DWORD dwExtraStyle = 0) {
  RegisterClassOnce(cls);
  const DWORD style =
      (hParent != nullptr ? WS_CHILD : WS_OVERLAPPED | WS_POPUP) | WS_VISIBLE | dwExtraStyle;
  HWND h = ::CreateWindowExW(0, cls, L"", style, x, y, cx, cy, hParent, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
  ::SetWindowLongPtrW(h, GWLP_USERDATA, static_cast<LONG_PTR>(clrErase));
  return h;
}

// A control whose window is made in a parent without a container site.
inline COleBaseTestCtrl* MakeControl(HWND hParent, const RECT& rc, int nId = 0,
                                     int nBorderType = 0) {
  auto* p = new COleBaseTestCtrl(nId);
  p->m_nBorderType = nBorderType;
  if (!p->CreateControlWindow(hParent, CRect(rc))) {
    p->ExternalRelease();
    return nullptr;
  }
  ::ShowWindow(p->GetSafeHwnd(), SW_SHOWNA);
  return p;
}

// Destroys the window, then drops the object.
inline void DropControl(COleBaseTestCtrl* p) {
  if (p == nullptr) return;
  if (p->GetSafeHwnd() != nullptr) p->DestroyWindow();
  p->ExternalRelease();
}

}  // namespace zel::testing
