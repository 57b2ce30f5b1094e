// The menu bar on its site: the menu taken from the site and given back,
// the hooks on the site, its MDI client and the active child, Alt alone,
// and the switch between the MDI menus.
#include "xtp/commandbars/XTPMenuBar.h"

#include <iterator>

#include "mfc/ole/OleDocument.h"
#include "mfc/win/Frame.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMenuBarMDIMenus.h"
#include "xtp/commandbars/XTPMouseManager.h"
#include "xtp/common/XTPHookManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

constexpr UINT kMenuBarBarId = 1;
constexpr DWORD kMenuBarFlags = 0x5F;
constexpr int kMenuBarIconSize = 16;

}  // namespace


BEGIN_MESSAGE_MAP(CXTPMenuBar, CXTPToolBar)
ON_WM_DESTROY()
ON_WM_TIMER()
END_MESSAGE_MAP()

CXTPMenuBar::CXTPMenuBar() {
  m_barType = xtpBarTypeMenuBar;
  m_bCloseable = FALSE;
  m_bShowExpandButton = FALSE;
  m_nBarID = kMenuBarBarId;
  m_dwFlags = kMenuBarFlags;
  m_pMDIMenus = new CXTPMenuBarMDIMenus(this);
}

CXTPMenuBar::~CXTPMenuBar() {
  m_pMDIMenus->RemoveAll();
  m_pMDIMenus->InternalRelease();
}

BOOL CXTPMenuBar::LoadMenuBar(UINT nIDResource) {
  if (nIDResource != 0) {
    CMenu menu;
    if (!XTPResourceManager()->LoadMenu(&menu, nIDResource)) return FALSE;
    if (!LoadMenu(&menu, TRUE)) return FALSE;
    m_nIDResource = m_nIDResourceCurrent = nIDResource;
  }
  AttachToSite();
  return TRUE;
}

void CXTPMenuBar::AttachToSite() {
  CWnd* pSite = GetSite();
  HWND hSite = pSite ? pSite->GetSafeHwnd() : nullptr;
  m_bMdiApp = pSite && pSite->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd));
  if (hSite) XTPHookManager()->SetHook(hSite, this);
  if (HWND hClient = GetMDIClient()) XTPHookManager()->SetHook(hClient, this);

  static const UINT kSysCommands[] = {SC_RESTORE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE};
  CXTPCommandBars* pCommandBars = GetCommandBars();
  CXTPImageManager* pImageManager = pCommandBars && pCommandBars->GetImageManager()
                                        ? pCommandBars->GetImageManager()
                                        : XTPImageManager();
  pImageManager->SetIconsFromResource(XTP_IDB_MENUBAR_SYSCOMMANDS, kSysCommands,
                                      static_cast<int>(std::size(kSysCommands)),
                                      CSize(kMenuBarIconSize, kMenuBarIconSize));

  if (!m_hMenuSite && hSite) {
    m_hMenuSite = ::GetMenu(hSite);
    if (m_hMenuSite) ::SetMenu(hSite, nullptr);
  }
}

HWND CXTPMenuBar::GetMDIClient() const {
  if (!m_bMdiApp) return nullptr;
  auto* pFrame = static_cast<CMDIFrameWnd*>(GetSite());
  return pFrame ? pFrame->m_hWndMDIClient : nullptr;
}

HWND CXTPMenuBar::GetActiveMdiChild(BOOL* pbMaximized) const {
  BOOL bMaximized = FALSE;
  HWND hChild = nullptr;
  if (HWND hClient = GetMDIClient())
    hChild = reinterpret_cast<HWND>(
        ::SendMessageW(hClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&bMaximized)));
  if (pbMaximized) *pbMaximized = hChild && bMaximized;
  return hChild;
}

namespace {

// An active document object shown in place manages the frame's menus.
BOOL MenuBarShowsDocObject(HWND hChild) {
  auto* pFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(hChild));
  CDocument* pDocument = pFrame ? pFrame->GetActiveDocument() : nullptr;
  auto* pOleDocument = dynamic_cast<COleDocument*>(pDocument);
  if (!pOleDocument) return FALSE;
  POSITION pos = pOleDocument->GetStartPosition();
  while (pos) {
    auto* pItem = dynamic_cast<COleDocObjectItem*>(pOleDocument->GetNextItem(pos));
    if (pItem && pItem->GetItemState() >= COleClientItem::activeState) return TRUE;
  }
  return FALSE;
}

}  // namespace

void CXTPMenuBar::RefreshActiveChild() {
  HWND hChild = GetActiveMdiChild();
  if (hChild == m_hWndActiveChild) return;
  if (hChild && MenuBarShowsDocObject(hChild)) return;
  if (m_hWndActiveChild) XTPHookManager()->RemoveHook(m_hWndActiveChild, this);
  m_hWndActiveChild = hChild;
  if (hChild) XTPHookManager()->SetHook(hChild, this);
}

void CXTPMenuBar::ReturnSiteMenu() {
  if (!m_hMenuSite) return;
  CWnd* pSite = GetSite();
  if (pSite && pSite->GetSafeHwnd() && ::IsMenu(m_hMenuSite))
    ::SetMenu(pSite->GetSafeHwnd(), m_hMenuSite);
  m_hMenuSite = nullptr;
}

void CXTPMenuBar::OnDestroy() {
  ReturnSiteMenu();
  CXTPToolBar::OnDestroy();
}

void CXTPMenuBar::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != XTP_TID_MDI_CHILD) {
    CXTPToolBar::OnTimer(nIDEvent);
    return;
  }
  RefreshActiveChild();
  if (IsVisible()) UpdateMdiChildControls();
}

// --- The site's messages ----------------------------------------------------------------

BOOL CXTPMenuBar::OnAltAlone() {
  CXTPCommandBars* pCommandBars = GetCommandBars();
  CXTPMouseManager* pMouse = pCommandBars ? pCommandBars->GetMouseManager() : nullptr;
  if (!IsVisible() || !pCommandBars || (pMouse && pMouse->IsMouseLocked()) ||
      ::GetKeyState(VK_SHIFT) < 0 || IsCustomizeMode())
    return FALSE;
  if (!OnAccelKey(VK_MENU)) pCommandBars->ActivateNextBar(this, 0);
  return TRUE;
}

LRESULT CXTPMenuBar::OnSetMenu(WPARAM wParam, LPARAM /*lParam*/, BOOL& bHandled) {
  CWnd* pSite = GetSite();
  HWND hSite = pSite ? pSite->GetSafeHwnd() : nullptr;
  bHandled = TRUE;
  if (!IsVisible()) {
    // The frame's own menu shows instead of the bar.
    if (hSite && ::GetMenu(hSite)) bHandled = FALSE;
    return 0;
  }
  if (!IsCustomizeMode() && !(m_dwFlags & xtpFlagIgnoreSetMenuMessage)) {
    HMENU hMenu = wParam ? reinterpret_cast<HMENU>(wParam) : m_hMenuSite;
    if (hMenu && ::IsMenu(hMenu) && ::GetMenuItemCount(hMenu) > 0) {
      CXTPCommandBars* pCommandBars = GetCommandBars();
      UINT nIDResource = hMenu == m_hMenuSite || !pCommandBars
                             ? m_nIDResource
                             : pCommandBars->GetActiveDocTemplate();
      SwitchMDIMenu(nIDResource, CMenu::FromHandle(hMenu));
    }
  }
  if (hSite && ::GetMenu(hSite)) ::SetMenu(hSite, nullptr);
  UpdateMdiChildControls();
  return 0;
}

int CXTPMenuBar::OnHookMessage(HWND hWnd, UINT nMessage, WPARAM& wParam, LPARAM& lParam,
                               LRESULT& lResult) {
  CWnd* pSite = GetSite();
  HWND hSite = pSite ? pSite->GetSafeHwnd() : nullptr;
  switch (nMessage) {
    case WM_SYSCOMMAND:
      if (hWnd == hSite && (wParam & 0xFFF0) == SC_KEYMENU && lParam == 0 && OnAltAlone()) {
        lResult = 0;
        return 1;
      }
      break;
    case WM_DESTROY:
      if (hWnd == hSite) ReturnSiteMenu();
      // The hook manager lets the child's hook go with its window.
      if (hWnd == m_hWndActiveChild) m_hWndActiveChild = nullptr;
      break;
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED:
      if (hWnd == m_hWndActiveChild && GetSafeHwnd())
        ::PostMessageW(GetSafeHwnd(), WM_TIMER, XTP_TID_MDI_CHILD, 0);
      break;
    case WM_MDICREATE:
    case WM_MDIDESTROY:
    case WM_MDIACTIVATE:
      if (hWnd == GetMDIClient() && GetSafeHwnd())
        ::PostMessageW(GetSafeHwnd(), WM_TIMER, XTP_TID_MDI_CHILD, 0);
      break;
    case WM_MDISETMENU:
      if (hWnd == GetMDIClient()) {
        BOOL bHandled = TRUE;
        LRESULT lAnswer = OnSetMenu(wParam, lParam, bHandled);
        if (bHandled) {
          lResult = lAnswer;
          return 1;
        }
        return 0;
      }
      break;
    default:
      break;
  }
  return CXTPToolBar::OnHookMessage(hWnd, nMessage, wParam, lParam, lResult);
}

// --- MDI menus ---------------------------------------------------------------------------

void CXTPMenuBar::ShowControls(CXTPControls* pControls) {
  if (pControls == m_pControls) return;
  if (m_bTracking) SetTrackingMode(FALSE, TRUE, FALSE);
  m_nSelected = -1;
  m_nPopuped = -1;
  pControls->InternalAddRef();
  m_pControls->InternalRelease();
  m_pControls = pControls;
  m_pControls->SetParent(this);
  m_pControls->SetCommandBars(GetCommandBars());
  m_pControls->RefreshIndexes();
}

void CXTPMenuBar::SwitchMDIMenu(UINT nIDResource, CMenu* pMenu) {
  if (nIDResource == 0 || m_nIDResourceCurrent == 0 || nIDResource == m_nIDResourceCurrent) return;
  CXTPCommandBars* pCommandBars = GetCommandBars();
  CXTPMenuBarMDIMenuInfo* pNext = m_pMDIMenus->Lookup(nIDResource);
  // The buttons of the maximised child are made again for the new menu.
  RemoveMdiChildControls();

  if (!IsCustomizable() || (!pNext && !pMenu)) {
    if (pMenu) LoadMenu(pMenu, TRUE);
    DelayLayout();
    m_nIDResourceCurrent = nIDResource;
    return;
  }

  CXTPMenuBarMDIMenuInfo* pCurrent = m_pMDIMenus->Lookup(m_nIDResourceCurrent);
  if (!pCurrent) {
    pCurrent = new CXTPMenuBarMDIMenuInfo(pCommandBars, m_nIDResourceCurrent);
    m_pMDIMenus->SetAt(m_nIDResourceCurrent, pCurrent);
  }
  if (pCurrent->m_pControls != m_pControls) {
    m_pControls->InternalAddRef();
    pCurrent->m_pControls->InternalRelease();
    pCurrent->m_pControls = m_pControls;
  }

  if (!pNext) {
    pNext = new CXTPMenuBarMDIMenuInfo(pCommandBars, nIDResource);
    m_pMDIMenus->SetAt(nIDResource, pNext);
    ShowControls(pNext->m_pControls);
    LoadMenu(pMenu, TRUE);
    m_pControls->CreateSnapshot();
  } else {
    ShowControls(pNext->m_pControls);
    if (!m_pControls->GetSnapshot() && pMenu) {
      // The default set is what the menu builds, kept beside the shown set.
      CXTPControls* pShown = m_pControls;
      auto* pDefault = new CXTPOriginalControls;
      pDefault->SetParent(this);
      pDefault->SetCommandBars(pCommandBars);
      m_pControls = pDefault;
      LoadMenu(pMenu, TRUE);
      m_pControls = pShown;
      pDefault->SetParent(nullptr);
      pDefault->RefreshIndexes();
      pShown->SetSnapshot(pDefault);
      pShown->RefreshIndexes();
    }
  }
  if (nIDResource == m_nIDResource) {
    // The bar's own record carries the default menu's controls; a copy kept
    // among the document menus would be saved a second time.
    m_pMDIMenus->RemoveKey(nIDResource);
    pNext->InternalRelease();
  }
  DelayLayout();
  m_nIDResourceCurrent = nIDResource;
}

// --- Reset and copy ------------------------------------------------------------------------

void CXTPMenuBar::Reset(BOOL bShowWarningMessage) {
  if (m_pControls->GetSnapshot()) {
    CXTPToolBar::Reset(bShowWarningMessage);
  } else if (m_pMDIMenus->GetCount() > 0 || m_nIDResourceCurrent != 0) {
    if (bShowWarningMessage && !ConfirmReset()) return;
    m_bResetMenus = TRUE;
    CMenu menu;
    if (m_nIDResourceCurrent != 0 && XTPResourceManager()->LoadMenu(&menu, m_nIDResourceCurrent))
      LoadMenu(&menu, TRUE);
    m_bResetMenus = FALSE;
    if (CWnd* pSite = GetSite())
      ::SendMessageW(pSite->GetSafeHwnd(), XTPWM_TOOLBARRESET, 0, reinterpret_cast<LPARAM>(this));
  }
  RefreshActiveChild();
  if (IsVisible()) UpdateMdiChildControls();
  UpdateCommandUI();
  DelayLayout();
}

// Asked without first switching to the default menu: switching inside a query would show the
// frame's menu while a document is active and make the next Reset restore the wrong menu.
BOOL CXTPMenuBar::IsResettable() const {
  if (!IsCustomizable()) return FALSE;
  POSITION pos = m_pMDIMenus->GetStartPosition();
  while (pos) {
    CXTPMenuBarMDIMenuInfo* pInfo = nullptr;
    m_pMDIMenus->GetNextMenu(pos, pInfo);
    if (!pInfo) continue;
    CXTPOriginalControls* pDefault = pInfo->m_pControls->GetSnapshot();
    if (!pDefault || !pInfo->m_pControls->IsEqual(pDefault)) return TRUE;
  }
  return CXTPToolBar::IsResettable();
}

void CXTPMenuBar::Copy(CXTPCommandBar* pCommandBar, BOOL bRecursive) {
  CXTPToolBar::Copy(pCommandBar, bRecursive);
  auto* pMenuBar = dynamic_cast<CXTPMenuBar*>(pCommandBar);
  if (!pMenuBar) return;
  m_nIDResource = pMenuBar->m_nIDResource;
  POSITION pos = pMenuBar->m_pMDIMenus->GetStartPosition();
  while (pos) {
    CXTPMenuBarMDIMenuInfo* pSource = nullptr;
    pMenuBar->m_pMDIMenus->GetNextMenu(pos, pSource);
    if (!pSource) continue;
    if (CXTPMenuBarMDIMenuInfo* pOwn = m_pMDIMenus->Lookup(pSource->m_nIDResource)) {
      // The entry keeps its default set and shows the source's controls.
      CXTPOriginalControls* pDefault = pOwn->m_pControls->GetSnapshot();
      if (pDefault) pDefault->InternalAddRef();
      pOwn->m_pControls->Copy(pSource->m_pControls, bRecursive);
      pOwn->m_pControls->SetSnapshot(pDefault);
    } else {
      pSource->InternalAddRef();
      m_pMDIMenus->SetAt(pSource->m_nIDResource, pSource);
    }
  }
}
