// The maximised MDI child's controls on the menu bar: its system-menu
// popup first, its minimise, restore and close buttons last.
#include <iterator>

#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPMenuBar.h"
#include "xtp/commandbars/XTPPaintManager.h"

namespace {

constexpr DWORD kMDIButtonFlags =
    xtpFlagRightAlign | xtpFlagSkipFocus | xtpFlagManualUpdate | xtpFlagNoMovable;  // 27
constexpr DWORD kMDISysMenuFlags = xtpFlagManualUpdate | xtpFlagNoMovable;          // 24
constexpr DWORD kSysCommandButtonFlags = xtpFlagManualUpdate;
constexpr int kMenuBarMDIControlSize = 16;
constexpr UINT kSysCommandFirst = 0xF000;
constexpr UINT kSysCommandLast = 0xF1EF;
constexpr UINT kSysCommandPromptBase = 0xEF00;
constexpr int kMenuBarItemTextMax = 1024;

struct MDIButtonRule {
  int nId;
  LPCWSTR lpszGlyph;
  DWORD dwNeededStyle;  // besides WS_SYSMENU
  DWORD dwHideFlag;
};

const MDIButtonRule kMDIButtonRules[] = {
    {XTP_ID_MENUBAR_MINIMIZE, L"0", WS_MINIMIZEBOX, xtpFlagHideMinimizeBox},
    {XTP_ID_MENUBAR_RESTORE, L"2", WS_MAXIMIZEBOX, xtpFlagHideMaximizeBox},
    {XTP_ID_MENUBAR_CLOSE, L"r", 0, xtpFlagHideClose},
};

UINT MDIButtonSysCommand(int nId) {
  switch (nId) {
    case XTP_ID_MENUBAR_CLOSE:
      return SC_CLOSE;
    case XTP_ID_MENUBAR_RESTORE:
      return SC_RESTORE;
    case XTP_ID_MENUBAR_MINIMIZE:
      return SC_MINIMIZE;
    default:
      return 0;
  }
}

// The child's icon: its own answer, its window icons, its class's, the
// system's.
HICON MDIChildIcon(HWND hChild) {
  auto hIcon = reinterpret_cast<HICON>(::SendMessageW(hChild, XTPWM_GETMDICHILDICON, 0, 0));
  if (!hIcon) hIcon = reinterpret_cast<HICON>(::SendMessageW(hChild, WM_GETICON, ICON_SMALL, 0));
  if (!hIcon) hIcon = reinterpret_cast<HICON>(::SendMessageW(hChild, WM_GETICON, ICON_BIG, 0));
  if (!hIcon) hIcon = reinterpret_cast<HICON>(::GetClassLongPtrW(hChild, GCLP_HICONSM));
  if (!hIcon) hIcon = ::LoadIconW(nullptr, IDI_WINLOGO);
  return hIcon;
}

}  // namespace

// --- The buttons ----------------------------------------------------------------------------

CXTPMenuBar::CControlMDIButton::CControlMDIButton() { m_dwFlags = kMDIButtonFlags; }

CSize CXTPMenuBar::CControlMDIButton::GetSize(CDC* /*pDC*/) {
  return CSize(kMenuBarMDIControlSize, kMenuBarMDIControlSize);
}

void CXTPMenuBar::CControlMDIButton::Draw(CDC* pDC) {
  GetPaintManager()->DrawMdiCaptionButton(pDC, this);
}

void CXTPMenuBar::CControlMDIButton::OnExecute() {
  auto* pMenuBar = dynamic_cast<CXTPMenuBar*>(GetParent());
  HWND hChild = pMenuBar ? pMenuBar->GetActiveMdiChild() : nullptr;
  const UINT nCommand = MDIButtonSysCommand(GetID());
  if (hChild && nCommand) ::PostMessageW(hChild, WM_SYSCOMMAND, nCommand, 0);
}

// --- The system-menu popup ---------------------------------------------------------------

CXTPMenuBar::CControlMDISysMenuPopup::CControlMDISysMenuPopup() {
  m_controlType = xtpControlPopup;
  m_dwFlags = kMDISysMenuFlags;
}

CXTPMenuBar::CControlMDISysMenuPopup::~CControlMDISysMenuPopup() {
  if (m_hIcon) ::DestroyIcon(m_hIcon);
}

CSize CXTPMenuBar::CControlMDISysMenuPopup::GetSize(CDC* /*pDC*/) {
  return CSize(kMenuBarMDIControlSize, kMenuBarMDIControlSize);
}

void CXTPMenuBar::CControlMDISysMenuPopup::Draw(CDC* pDC) {
  if (!m_hIcon) return;
  CRect rc = GetRect();
  ::DrawIconEx(pDC->GetSafeHdc(), rc.left + (rc.Width() - kMenuBarMDIControlSize) / 2,
               rc.top + (rc.Height() - kMenuBarMDIControlSize) / 2, m_hIcon, kMenuBarMDIControlSize,
               kMenuBarMDIControlSize, 0, nullptr, DI_NORMAL);
}

void CXTPMenuBar::CControlMDISysMenuPopup::SetMDISysMenu(HWND hWndChild, HMENU hSysMenu) {
  if (m_hIcon) ::DestroyIcon(m_hIcon);
  m_hIcon = static_cast<HICON>(::CopyImage(MDIChildIcon(hWndChild), IMAGE_ICON,
                                           kMenuBarMDIControlSize, kMenuBarMDIControlSize, 0));
  m_hSysMenu = hSysMenu;

  if (!m_pCommandBar) {
    auto* pPopupBar = new CXTPSysMenuPopupBar;
    CXTPCommandBar* pParent = GetParent();
    pPopupBar->SetCommandBars(pParent ? pParent->GetCommandBars() : nullptr);
    SetCommandBar(pPopupBar);
    pPopupBar->InternalRelease();
  }
  CXTPControls* pControls = m_pCommandBar->GetControls();
  pControls->RemoveAll();

  CMenu* pMenu = CMenu::FromHandle(hSysMenu);
  // A greyed default item is still the menu's default.
  const UINT nDefault = ::GetMenuDefaultItem(hSysMenu, FALSE, GMDI_USEDISABLED);
  BOOL bBeginGroup = FALSE;
  const int nCount = ::GetMenuItemCount(hSysMenu);
  for (int i = 0; i < nCount; ++i) {
    MENUITEMINFOW info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU;
    if (!::GetMenuItemInfoW(hSysMenu, static_cast<UINT>(i), TRUE, &info)) continue;
    if ((info.fType & MFT_SEPARATOR) || (info.wID == 0 && !info.hSubMenu)) {
      bBeginGroup = TRUE;
      continue;
    }
    CXTPControl* pControl = nullptr;
    if (!info.hSubMenu && info.wID >= kSysCommandFirst && info.wID <= kSysCommandLast) {
      pControl = pControls->Add(xtpControlButton, static_cast<int>(info.wID));
      if (!pControl) continue;
      WCHAR szText[kMenuBarItemTextMax + 1] = {};
      // The count holds the terminator too.
      ::GetMenuStringW(hSysMenu, static_cast<UINT>(i), szText, kMenuBarItemTextMax + 1,
                       MF_BYPOSITION);
      pControl->SetCaption(szText);
      CString strPrompt;
      strPrompt.LoadString(kSysCommandPromptBase + (info.wID - kSysCommandFirst) / 16);
      pControl->SetDescription(strPrompt);
      pControl->SetFlags(kSysCommandButtonFlags);
      pControl->SetDefaultItem(info.wID == nDefault);
      pControl->SetEnabled(!(info.fState & MFS_GRAYED));
    } else {
      pControl = pControls->AddMenuItem(pMenu, i);
      if (!pControl) continue;
    }
    if (bBeginGroup) {
      pControl->SetBeginGroup(TRUE);
      bBeginGroup = FALSE;
    }
  }
}

// --- Keeping them as the child is -----------------------------------------------------------

void CXTPMenuBar::RemoveMdiChildControls() {
  static const int kIds[] = {XTP_ID_MENUBAR_SYSMENU, XTP_ID_MENUBAR_MINIMIZE,
                             XTP_ID_MENUBAR_RESTORE, XTP_ID_MENUBAR_CLOSE};
  for (int nId : kIds) {
    while (CXTPControl* pControl = m_pControls->FindTemporaryControl(nId))
      m_pControls->Remove(pControl);
  }
}

void CXTPMenuBar::UpdateMdiChildControls() {
  BOOL bMaximized = FALSE;
  HWND hChild = GetActiveMdiChild(&bMaximized);
  const DWORD dwStyle = hChild ? static_cast<DWORD>(::GetWindowLongW(hChild, GWL_STYLE)) : 0;
  HMENU hSysMenu = nullptr;
  if (bMaximized && (m_dwFlags & xtpFlagAddMDISysPopup)) {
    hSysMenu = ::GetSystemMenu(hChild, FALSE);
    if (hSysMenu && !::IsMenu(hSysMenu)) hSysMenu = nullptr;
  }

  BOOL bChanged = FALSE;
  CXTPControl* pFound = m_pControls->FindTemporaryControl(XTP_ID_MENUBAR_SYSMENU);
  auto* pSysMenu = dynamic_cast<CControlMDISysMenuPopup*>(pFound);
  if (pFound && (!pSysMenu || !hSysMenu)) {
    m_pControls->Remove(pFound);
    pSysMenu = nullptr;
    bChanged = TRUE;
  }
  if (hSysMenu) {
    if (!pSysMenu) {
      pSysMenu = new CControlMDISysMenuPopup;
      m_pControls->AddControl(pSysMenu, XTP_ID_MENUBAR_SYSMENU, L"", 0, TRUE);
      pSysMenu->SetCaption(L"-");
    }
    if (pSysMenu->m_hSysMenu != hSysMenu) {
      pSysMenu->SetMDISysMenu(hChild, hSysMenu);
      bChanged = TRUE;
    }
  }

  for (const MDIButtonRule& rule : kMDIButtonRules) {
    const BOOL bShow = bMaximized && (dwStyle & WS_SYSMENU) &&
                       (dwStyle & rule.dwNeededStyle) == rule.dwNeededStyle &&
                       !(m_dwFlags & rule.dwHideFlag);
    CXTPControl* pButton = m_pControls->FindTemporaryControl(rule.nId);
    if (bShow && !pButton) {
      m_pControls->AddControl(new CControlMDIButton, rule.nId, rule.lpszGlyph, -1, TRUE);
      bChanged = TRUE;
    } else if (!bShow && pButton) {
      m_pControls->Remove(pButton);
      bChanged = TRUE;
    }
  }
  if (bChanged) DelayLayout();
}
