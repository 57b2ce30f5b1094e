#include "server/formsite/ZELParentWnd.h"

#include <algorithm>
#include <vector>

#include "server/shared/ZELFormSite.h"
#include "server/shared/ZELTabControls.h"
#include "server/formsite/ZELRibbonSiteBar.h"
#include "mfc/ole/Factory.h"
#include "mfc/win/Dc.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPLibraryLoop.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/XTPPaintManager.h"

IMPLEMENT_DYNAMIC(CZELParentWnd, CWnd)

CMap<HWND, HWND, CZELParentWnd*, CZELParentWnd*> CZELParentWnd::s_mapForms;

namespace {

// Every site Attach made, also after its form went away (DeleteAll frees them).
std::vector<CZELParentWnd*>& AllSites() {
  static std::vector<CZELParentWnd*> sites;
  return sites;
}

// Takes over a form whose site is deleted while a later subclass sits on top
// of ours: the form's messages still pass through our procedure, which now
// only hands them to the procedure before it.
class CPassThroughFormWnd : public CWnd {
 public:
  void TakeOver(HWND hWnd, WNDPROC pfnSuper) {
    CWnd::Attach(hWnd);
    m_pfnSuper = pfnSuper;
  }

 protected:
  void PostNcDestroy() override { delete this; }
};

constexpr int kCustomizeQuickAccessId = 9603;
// The ribbon's quick access row moves below the ribbon (9608, 9609) or
// above it (9610).
constexpr UINT kQuickAccessBelow = 9608;
constexpr UINT kQuickAccessAbove = 9610;
// Device pixels, not scaled.
constexpr int kRibbonMinimizeDelta = 91;
constexpr DWORD kMinNcDoubleClick = 100;  // ms after the button-down
constexpr UINT kBarIdFirst = 0;
constexpr UINT kBarIdLast = 0xFFFF;
constexpr UINT kLeftOverPane = 0xE900;

}  // namespace

// --- The idle and pre-translation driver of the host's message loop ---------

// A thread's WH_GETMESSAGE hook while a site of the thread is attached: the
// messages of an attached form's windows are pre-translated up to the form,
// and idle-worthy ones post one idle kick to the form's site.
class CZELParentWndDriver {
 public:
  static void AddSite() {
    State& state = ThreadState();
    if (state.nSites++ == 0 && !state.hHook)
      state.hHook = ::SetWindowsHookExW(WH_GETMESSAGE, &GetMessageHook, nullptr,
                                        ::GetCurrentThreadId());
  }
  static void RemoveSite() {
    State& state = ThreadState();
    if (state.nSites > 0 && --state.nSites == 0 && state.hHook) {
      ::UnhookWindowsHookEx(state.hHook);
      state.hHook = nullptr;
    }
  }
  static HHOOK GetHook() { return ThreadState().hHook; }

 private:
  struct State {
    HHOOK hHook;
    int nSites;
    BOOL bInHook;
    UINT nLastMouseMessage;
    POINT ptLastMouse;
  };
  static State& ThreadState() {
    static thread_local State s_state = {};
    return s_state;
  }

  // The site of the attached form whose tree holds the window, else null.
  static CZELParentWnd* SiteOfWindow(HWND hWnd) {
    for (HWND h = hWnd; h; h = (::GetWindowLongW(h, GWL_STYLE) & WS_CHILD) ? ::GetParent(h) : nullptr) {
      CZELParentWnd* pSite = nullptr;
      if (CZELParentWnd::s_mapForms.Lookup(h, pSite)) return pSite;
    }
    return nullptr;
  }

  // The framework's rule: paint, the caret's timer and mouse moves that do
  // not move are not worth an idle pass (nor the kick itself).
  static BOOL IsIdleMessage(const MSG& msg) {
    if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
      State& state = ThreadState();
      if (state.nLastMouseMessage == msg.message && state.ptLastMouse.x == msg.pt.x &&
          state.ptLastMouse.y == msg.pt.y)
        return FALSE;
      state.nLastMouseMessage = msg.message;
      state.ptLastMouse = msg.pt;
      return TRUE;
    }
    return msg.message != WM_PAINT && msg.message != 0x0118 && msg.message != WM_KICKIDLE &&
           msg.message != WM_NULL;
  }

  static void OnMessage(MSG* pMsg) {
    CZELParentWnd* pSite = SiteOfWindow(pMsg->hwnd);
    if (!pSite) return;
    HWND hForm = pSite->GetSafeHwnd();
    if (pMsg->message != WM_KICKIDLE && CWnd::WalkPreTranslateTree(hForm, pMsg)) {
      pMsg->message = WM_NULL;
      pMsg->wParam = 0;
      pMsg->lParam = 0;
      return;
    }
    // Pre-translation may have ended the form.
    pSite = SiteOfWindow(pMsg->hwnd);
    if (!pSite || pSite->m_bIdlePending || !IsIdleMessage(*pMsg)) return;
    if (::PostMessageW(pSite->GetSafeHwnd(), WM_KICKIDLE, 0, 0)) pSite->m_bIdlePending = TRUE;
  }

  static LRESULT CALLBACK GetMessageHook(int nCode, WPARAM wParam, LPARAM lParam) {
    State& state = ThreadState();
    HHOOK hHook = state.hHook;
    // The library's own loops pre-translate what they need themselves.
    if (nCode == HC_ACTION && wParam == PM_REMOVE && !state.bInHook &&
        CXTPLibraryLoopScope::GetDepth() == 0) {
      state.bInHook = TRUE;
      try {
        zel::mfc::FrameworkCallScope scope;
        OnMessage(reinterpret_cast<MSG*>(lParam));
      } catch (CException* e) {
        e->Delete();
      } catch (...) {
      }
      state.bInHook = FALSE;
    }
    return ::CallNextHookEx(hHook, nCode, wParam, lParam);
  }
};

BOOL CZELParentWnd::HasMessageDriver() { return CZELParentWndDriver::GetHook() != nullptr; }

CZELParentWnd::SystemCalls& CZELParentWnd::GetSystemCalls() {
  static SystemCalls s_calls = {&::GetAsyncKeyState, &::GetTickCount};
  return s_calls;
}

// --- Attachment ---------------------------------------------------------------

namespace {

// The control base's questions, answered from the map of sites.
class CFormSites : public IZELFormSite {
 public:
  BOOL HasSite(HWND hWndForm) override {
    CZELParentWnd* pSite = nullptr;
    return CZELParentWnd::s_mapForms.Lookup(hWndForm, pSite);
  }
  HWND GetSiteWindow(HWND hWndForm) override {
    CZELParentWnd* pSite = nullptr;
    CZELParentWnd::s_mapForms.Lookup(hWndForm, pSite);
    return pSite != nullptr ? pSite->GetSafeHwnd() : nullptr;
  }
  void PaintFormBackground(HWND hWndForm, CDC* pDC) override {
    CZELParentWnd* pSite = nullptr;
    CZELParentWnd::s_mapForms.Lookup(hWndForm, pSite);
    if (pSite != nullptr) pSite->PaintBackground(pDC);
  }
};

CFormSites g_formSites;

}  // namespace

CZELParentWnd::CZELParentWnd() { ZELRegisterFormSite(&g_formSites); }

CZELParentWnd::~CZELParentWnd() {
  auto& sites = AllSites();
  sites.erase(std::remove(sites.begin(), sites.end(), this), sites.end());
  HWND hWnd = m_hWnd;
  if (!hWnd) return;
  if (m_bAttached) EndAttachment(hWnd);
  // The command bars go while the form still has our procedure.
  ReleaseCommandBars();
  if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC)) == AfxGetAfxWndProc() ||
      m_pfnSuper == nullptr) {
    UnsubclassWindow();
  } else {
    WNDPROC pfnSuper = m_pfnSuper;
    m_pfnSuper = nullptr;
    Detach();
    (new CPassThroughFormWnd)->TakeOver(hWnd, pfnSuper);
  }
}

CZELParentWnd* CZELParentWnd::Attach(HWND hWndForm) {
  if (!hWndForm || !::IsWindow(hWndForm)) return nullptr;
  if (CZELParentWnd* pSite = Find(hWndForm)) return pSite;
  auto* pSite = new CZELParentWnd;
  if (CWnd::FromHandlePermanent(hWndForm) || !pSite->SubclassWindow(hWndForm)) {
    delete pSite;
    return nullptr;
  }
  AllSites().push_back(pSite);
  s_mapForms.SetAt(hWndForm, pSite);
  pSite->m_bAttached = TRUE;
  // The library stays loaded while the form runs our procedure.
  AfxOleLockApp();
  CZELParentWndDriver::AddSite();
  ::RedrawWindow(hWndForm, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  return pSite;
}

CZELParentWnd* CZELParentWnd::Find(HWND hWndForm) {
  CZELParentWnd* pSite = nullptr;
  return hWndForm && s_mapForms.Lookup(hWndForm, pSite) ? pSite : nullptr;
}

void CZELParentWnd::DeleteAll() {
  // Take the objects out first: a destructor looks at the map.
  std::vector<CZELParentWnd*> objects = AllSites();
  POSITION pos = s_mapForms.GetStartPosition();
  while (pos) {
    HWND hForm = nullptr;
    CZELParentWnd* pWnd = nullptr;
    s_mapForms.GetNextAssoc(pos, hForm, pWnd);
    if (std::find(objects.begin(), objects.end(), pWnd) == objects.end()) objects.push_back(pWnd);
  }
  for (CZELParentWnd* pSite : objects) delete pSite;
  s_mapForms.RemoveAll();
  AllSites().clear();
}

void CZELParentWnd::EndAttachment(HWND hWndForm) {
  if (!m_bAttached) return;
  m_bAttached = FALSE;
  CZELParentWnd* pMapped = nullptr;
  if (s_mapForms.Lookup(hWndForm, pMapped) && pMapped == this) s_mapForms.RemoveKey(hWndForm);
  CZELParentWndDriver::RemoveSite();
  AfxOleUnlockApp();
}

void CZELParentWnd::OnNcDestroy() {
  HWND hWnd = m_hWnd;
  CWnd::OnNcDestroy();
  // A new window may get the same handle: it has no site.
  EndAttachment(hWnd);
}

// --- Layout -------------------------------------------------------------------

void CZELParentWnd::RecalcLayout() {
  if (!m_pCommandBars) return;
  // Only the images made from the icons go, so they are made again:
  // emptying the manager would lose the icons the controls registered.
  if (CXTPImageManager* pImages = m_pCommandBars->GetImageManager()) pImages->DropDerivedImages();
  m_pCommandBars->OnSettingsChanged();
  HWND hWnd = GetSafeHwnd();
  if (!hWnd) return;
  ::SendMessageW(hWnd, WM_NCPAINT, 0, 0);
  ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CZELParentWnd::ShiftChildren(int dy, int dx, int dyAnchored, int dxRight, int dyBottom) {
  HWND hForm = GetSafeHwnd();
  if (!hForm) return;
  RECT rcClient;
  ::GetClientRect(hForm, &rcClient);
  // Moving may re-order the children: take the list first.
  std::vector<HWND> children;
  for (HWND h = ::GetWindow(hForm, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    children.push_back(h);
  static const char kPss[] = "PSS";
  for (HWND hChild : children) {
    WCHAR szClass[128] = {};
    ::GetClassNameW(hChild, szClass, 128);
    if (lstrcmpW(szClass, L"XTPDockBar") == 0) continue;
    RECT rc = {};
    if (::IsWindow(hChild)) {
      ::GetWindowRect(hChild, &rc);
      ::MapWindowPoints(nullptr, hForm, reinterpret_cast<POINT*>(&rc), 2);
    }
    if (rc.right <= 0 && rc.bottom <= 0) continue;
    if (rc.left >= rcClient.right && rc.top >= rcClient.bottom) continue;
    const WORD wStyle = LOWORD(::SendMessageW(hForm, ZEL_WM_GETPRESENTATIONSTYLE,
                                              reinterpret_cast<WPARAM>(hChild),
                                              reinterpret_cast<LPARAM>(kPss)));
    RECT rcNew = rc;
    if (wStyle & ZEL_PSS_LEFT) rcNew.left += dx;
    rcNew.top += (wStyle & ZEL_PSS_ANCHORED) ? dyAnchored : dy;
    if (wStyle & ZEL_PSS_RIGHT)
      rcNew.right += dxRight;
    else if (wStyle & ZEL_PSS_ANCHORED)
      rcNew.right += dx;
    if (wStyle & ZEL_PSS_BOTTOM)
      rcNew.bottom += dyBottom;
    else
      rcNew.bottom += (wStyle & ZEL_PSS_ANCHORED) ? dyAnchored : dy;
    if (::EqualRect(&rc, &rcNew)) continue;
    ::MoveWindow(hChild, rcNew.left, rcNew.top, rcNew.right - rcNew.left, rcNew.bottom - rcNew.top,
                 TRUE);
  }
}

CZELParentWnd::ShiftDeltas CZELParentWnd::FrameThemeDeltas(BOOL bFlatStyle,
                                                           BOOL bQuickAccessBelow) {
  const int nFlat = bFlatStyle ? 6 : 0;
  const int fx = ::GetSystemMetrics(SM_CXFRAME) + nFlat;
  const int fy = ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) + nFlat;
  const int t = (bFlatStyle ? -1 : 2) + (bQuickAccessBelow ? 5 : 0);
  return {t, fx, fy, fx, fy};
}

int CZELParentWnd::RestoredDelta(BOOL bFlatStyle) { return bFlatStyle ? 26 : 23; }

int CZELParentWnd::QuickAccessDelta(BOOL bFlatStyle, BOOL bFrameTheme) {
  if (bFlatStyle) return 26;
  return bFrameTheme ? 21 : 23;
}

// --- Painting -----------------------------------------------------------------

void CZELParentWnd::PaintBackground(CDC* pDC) {
  HWND hWnd = GetSafeHwnd();
  if (hWnd == nullptr || pDC == nullptr) return;
  HDC hDC = pDC->GetSafeHdc();
  const int nSaved = ::SaveDC(hDC);
  // Only Tab controls answer; a request from the site is told apart from a
  // control's by the run-time class of wParam.
  for (auto it = g_listTabControls.rbegin(); it != g_listTabControls.rend(); ++it) {
    HWND hControl = (*it)->GetSafeHwnd();
    if (!hControl || !::IsWindowVisible(hControl)) continue;
    // Every control window answers its form.
    if (reinterpret_cast<HWND>(::SendMessageW(hControl, ZEL_WM_GETFORM, 0, 0)) != hWnd) continue;
    RECT rc = {0, 0, 0, 0};
    ::SendMessageW(hControl, ZEL_WM_TABPAGERECT, reinterpret_cast<WPARAM>(static_cast<CWnd*>(this)),
                   reinterpret_cast<LPARAM>(&rc));
    if (rc.top < 0 || rc.top >= rc.bottom) continue;
    ::SendMessageW(hControl, ZEL_WM_TABPAGEPAINT, reinterpret_cast<WPARAM>(pDC),
                   reinterpret_cast<LPARAM>(&rc));
    ::ExcludeClipRect(hDC, rc.left, rc.top, rc.right, rc.bottom);
  }
  // The form's own procedure; the current one would come back here.
  if (m_pfnSuper != nullptr)
    ::CallWindowProcW(m_pfnSuper, hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hDC), 0);
  else
    ::DefWindowProcW(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hDC), 0);
  ::RestoreDC(hDC, nSaved);
}

// --- Closing ------------------------------------------------------------------

BOOL CZELParentWnd::QueryClose() {
  HWND hForm = GetSafeHwnd();
  BOOL bObjected = FALSE;
  for (INT_PTR i = 0; i < m_arrCloseQuery.GetSize(); ++i) {
    HWND hWnd = m_arrCloseQuery[i];
    // A stored handle may name another window by now: only the form's own
    // descendants are asked.
    if (!hForm || !::IsWindow(hWnd) || !::IsChild(hForm, hWnd)) continue;
    if (::SendMessageW(hWnd, ZEL_WM_QUERYCLOSE, 0, 0) != 0) bObjected = TRUE;
  }
  return bObjected;
}

BOOL CZELParentWnd::QueryCloseMdiChildren() {
  HWND hForm = GetSafeHwnd();
  if (!hForm) return FALSE;
  HWND hClient = ::FindWindowExW(hForm, nullptr, L"MDIClient", nullptr);
  if (!hClient) return FALSE;
  std::vector<HWND> children;
  for (HWND h = ::GetWindow(hClient, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
    children.push_back(h);
  BOOL bObjected = FALSE;
  for (HWND hChild : children)
    if (CZELParentWnd* pSite = Find(hChild))
      if (pSite->QueryClose()) bObjected = TRUE;
  return bObjected;
}

BOOL CZELParentWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const SystemCalls& calls = GetSystemCalls();
  if ((calls.pfnGetAsyncKeyState(VK_MENU) & 0x8000) && (calls.pfnGetAsyncKeyState(VK_F4) & 0x8000)) {
    if (!QueryClose()) ::SendMessageW(GetSafeHwnd(), WM_CLOSE, 0, 0);
    return TRUE;
  }
  return CXTPCommandBarsSiteBase<CWnd>::OnCommand(wParam, lParam);
}

// --- The ribbon bar -------------------------------------------------------------

CZELRibbonSiteBar* CZELParentWnd::CreateRibbonBar(CWnd* pOwnerControl, BOOL bFrameTheme) {
  HWND hForm = GetSafeHwnd();
  if (!m_pCommandBars || !hForm) return nullptr;
  // The bar takes the menu's room: the window shrinks by it, so the client
  // area keeps its height.
  if (::GetMenu(hForm)) {
    ::SetMenu(hForm, nullptr);
    RECT rc;
    ::GetWindowRect(hForm, &rc);
    rc.bottom -= ::GetSystemMetrics(SM_CYMENU);
    if (HWND hParent = (::GetWindowLongW(hForm, GWL_STYLE) & WS_CHILD) ? ::GetParent(hForm) : nullptr)
      ::MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&rc), 2);
    ::MoveWindow(hForm, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
  }
  m_pRibbonBar = nullptr;
  CObject* pObject = s_pRibbonBarClass ? s_pRibbonBarClass->CreateObject() : nullptr;
  if (!pObject) return nullptr;
  if (!pObject->IsKindOf(RUNTIME_CLASS(CZELRibbonSiteBar))) {
    delete pObject;
    return nullptr;
  }
  auto* pBar = static_cast<CZELRibbonSiteBar*>(
      m_pCommandBars->Add(static_cast<CZELRibbonSiteBar*>(pObject), L"The Ribbon", xtpBarTop));
  if (!pBar) return nullptr;
  // The forms' themed frames are painted by the frame themes.
  CXTPCommandBarsFrameHook::m_bAllowDwm = FALSE;
  if (!bFrameTheme) {
    pBar->m_dwFlags = 0;
    pBar->EnableFrameTheme(FALSE);
  }
  m_pCommandBars->EnableActions(TRUE);
  m_pCommandBars->GetOptions()->bShowKeyboardTips = TRUE;
  if (CXTPControl* pCustomize = pBar->GetControls()->FindControl(kCustomizeQuickAccessId)) {
    const DWORD dwOld = pCustomize->GetHideFlags();
    pCustomize->SetHideFlags(dwOld | xtpHideGeneric);
    if (pCustomize->GetHideFlags() != dwOld) pBar->DelayLayout();
  }
  m_pOwnerControl = pOwnerControl;
  m_pRibbonBar = pBar;
  return pBar;
}

BOOL CZELParentWnd::RemoveRibbonBar(CZELRibbonSiteBar* pBar) {
  if (!pBar || pBar != m_pRibbonBar || !m_pCommandBars) return FALSE;
  if (pBar->IsFrameThemeEnabled()) EnableFrameTheme(FALSE);
  m_pRibbonBar = nullptr;
  m_pOwnerControl = nullptr;
  m_pCommandBars->Remove(pBar);
  RecalcLayout();
  return TRUE;
}

BOOL CZELParentWnd::IsFlatStyle() const { return m_pRibbonBar && m_pRibbonBar->m_bFlatStyle; }

BOOL CZELParentWnd::IsRibbonFrameThemeEnabled() const {
  return m_pRibbonBar && m_pRibbonBar->IsFrameThemeEnabled();
}

void CZELParentWnd::EnableFrameTheme(BOOL bEnable) {
  if (!m_pRibbonBar) return;
  const ShiftDeltas d = FrameThemeDeltas(IsFlatStyle(), m_pRibbonBar->IsQuickAccessBelow());
  const BOOL bOn = m_pRibbonBar->IsFrameThemeEnabled();
  if (bOn && !bEnable) {
    m_pRibbonBar->EnableFrameTheme(FALSE);
    ShiftChildren(-d.dy, -d.dx, -d.dyAnchored, -d.dxRight, -d.dyBottom);
  } else if (!bOn && bEnable) {
    m_pRibbonBar->EnableFrameTheme(TRUE);
    ShiftChildren(d.dy, d.dx, d.dyAnchored, d.dxRight, d.dyBottom);
  }
}

LRESULT CZELParentWnd::OnRibbonMinimizeChanged(WPARAM wParam, LPARAM lParam) {
  // The message carries a pointer: only this site's own bar is taken.
  if (!m_pRibbonBar || wParam != reinterpret_cast<WPARAM>(static_cast<CXTPRibbonBar*>(m_pRibbonBar)))
    return 0;
  ShiftChildren(m_pRibbonBar->IsRibbonMinimized() ? -kRibbonMinimizeDelta : kRibbonMinimizeDelta, 0,
                0, 0, 0);
  ::RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  if (m_pOwnerControl && m_pOwnerControl->GetSafeHwnd())
    ::SendMessageW(m_pOwnerControl->GetSafeHwnd(), XTPWM_RIBBONMINIMIZECHANGED, wParam, lParam);
  return 0;
}

void CZELParentWnd::OnQuickAccessPosition(UINT nId) {
  if (!m_pRibbonBar) return;
  int q = QuickAccessDelta(IsFlatStyle(), IsRibbonFrameThemeEnabled());
  if (nId == kQuickAccessAbove) q = -q;
  ShiftChildren(q, 0, 0, 0, 0);
  ::RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// --- Theme --------------------------------------------------------------------

void CZELParentWnd::SetTheme(int nTheme, LPCWSTR lpszIni, LPCWSTR lpszIni2) {
  if (!m_pCommandBars) return;
  HMODULE hModule = AfxGetInstanceHandle();
  if (!hModule) hModule = ::GetModuleHandleW(nullptr);
  if (lpszIni)
    XTPResourceImages()->SetResourceModule(hModule, lpszIni, lpszIni2);
  else
    XTPResourceImages()->SetResourceModule(hModule);
  CXTPPaintManager* pTheme = CXTPPaintManager::CreateTheme(nTheme);
  if (!pTheme) return;
  CXTPPaintManager::SetGlobalTheme(pTheme);
  XTPPaintManager()->m_nTheme = nTheme;
}

// --- The message table --------------------------------------------------------

BEGIN_MESSAGE_MAP(CZELParentWnd, CWnd)
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_CLOSE()
ON_WM_SYSCOMMAND()
ON_MESSAGE(ZEL_WM_PARENTWND_IDENTITY, OnIdentity)
ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
ON_WM_NCLBUTTONDOWN()
ON_WM_NCLBUTTONDBLCLK()
ON_WM_ACTIVATE()
ON_MESSAGE(XTPWM_RIBBONMINIMIZECHANGED, OnRibbonMinimizeChanged)
ON_COMMAND_RANGE(kQuickAccessBelow, kQuickAccessAbove, OnQuickAccessPosition)
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

BOOL CZELParentWnd::OnEraseBkgnd(CDC* pDC) {
  PaintBackground(pDC);
  return TRUE;
}

void CZELParentWnd::OnSize(UINT nType, int /*cx*/, int /*cy*/) {
  Default();
  if (!m_pRibbonBar) return;
  RepositionBars(kBarIdFirst, kBarIdLast, kLeftOverPane);
  if (nType == SIZE_MINIMIZED)
    s_bRestoredFromMinimized = TRUE;
  else if (!s_bRestoredFromMinimized)
    return;
  if (::IsIconic(GetSafeHwnd())) return;
  s_bRestoredFromMinimized = FALSE;
  if (IsRibbonFrameThemeEnabled()) {
    const int h = RestoredDelta(IsFlatStyle());
    ShiftChildren(0, 0, h, 0, h);
  }
}

void CZELParentWnd::OnClose() {
  // Its answer does not keep the form open.
  QueryCloseMdiChildren();
  Default();
}

void CZELParentWnd::OnSysCommand(UINT nID, LPARAM /*lParam*/) {
  if ((nID & 0xFFF0) == SC_CLOSE && QueryClose()) return;
  Default();
}

LRESULT CZELParentWnd::OnIdentity(WPARAM, LPARAM) { return ZEL_PARENTWND_IDENTITY; }

LRESULT CZELParentWnd::OnKickIdle(WPARAM, LPARAM) {
  m_bIdlePending = FALSE;
  Default();
  if (m_pCommandBars) m_pCommandBars->UpdateCommandBars();
  return 0;
}

void CZELParentWnd::OnNcLButtonDown(UINT, CPoint) {
  m_dwLastNcClick = GetSystemCalls().pfnGetTickCount();
  Default();
}

void CZELParentWnd::OnNcLButtonDblClk(UINT, CPoint) {
  const DWORD dwNow = GetSystemCalls().pfnGetTickCount();
  const DWORD dwElapsed = dwNow - m_dwLastNcClick;
  m_dwLastNcClick = dwNow;
  if (dwElapsed >= kMinNcDoubleClick && dwElapsed <= ::GetDoubleClickTime()) Default();
}

void CZELParentWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
