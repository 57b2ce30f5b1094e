// The manager's dock bars and its docking, floating and toolbar creation.
#include <windows.h>
// after windows.h
#include <commctrl.h>

#include "mfc/win/BarLayout.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/commandbars/XTPDockContext.h"
#include "xtp/commandbars/XTPReBar.h"
#include "xtp/commandbars/XTPShortcutManager.h"
#include "xtp/commandbars/XTPToolBar.h"

namespace {

struct DockBarSpec {
  DWORD dwStyle;
  UINT nID;
  LPCTSTR lpszTitle;
};

// Top, bottom, left, right: the order of the manager's dock bars.
constexpr DockBarSpec kDockBarSpecs[4] = {
    {0x2800, AFX_IDW_DOCKBAR_TOP, L"xtpBarTop"},
    {0x8200, AFX_IDW_DOCKBAR_BOTTOM, L"xtpBarBottom"},
    {0x1400, AFX_IDW_DOCKBAR_LEFT, L"xtpBarLeft"},
    {0x4100, AFX_IDW_DOCKBAR_RIGHT, L"xtpBarRight"},
};

constexpr int kDockMargin = 20;

}  // namespace

void CXTPCommandBars::CreateDockBars() {
  for (int i = 0; i < 4; ++i) {
    if (m_pDocks[i]) continue;
    auto* pDockBar = new CXTPDockBar;
    if (!m_pFrame || !pDockBar->CreateDockBar(this, m_pFrame, kDockBarSpecs[i].dwStyle,
                                              kDockBarSpecs[i].nID, kDockBarSpecs[i].lpszTitle)) {
      delete pDockBar;
      AfxThrowResourceException();
    }
    m_pDocks[i] = pDockBar;
  }
}

CXTPDockBar* CXTPCommandBars::GetDockBar(int nPosition) const {
  if (nPosition < 0 || nPosition > xtpBarRight) return nullptr;
  return m_pDocks[nPosition];
}

CXTPDockBar* CXTPCommandBars::CanDock(CPoint pt, CXTPDockBar* pCurrent) const {
  auto hits = [pt](CXTPDockBar* pDockBar) {
    if (!pDockBar || !pDockBar->GetSafeHwnd()) return false;
    CRect rc;
    pDockBar->GetWindowRect(&rc);
    rc.InflateRect(kDockMargin, kDockMargin);
    return rc.PtInRect(pt) != FALSE;
  };
  if (hits(pCurrent)) return pCurrent;
  for (CXTPDockBar* pDockBar : m_pDocks)
    if (hits(pDockBar)) return pDockBar;
  return nullptr;
}

BOOL CXTPCommandBars::DockCommandBar(CXTPToolBar* pBar, LPCRECT lpRect, CXTPDockBar* pDockBar) {
  if (!pBar || !pDockBar) return FALSE;
  if (!pBar->CreateToolBarWindow(pDockBar, FALSE)) return FALSE;
  pDockBar->DockCommandBar(pBar, lpRect);
  pBar->m_barPosition = pDockBar->GetPosition();
  return TRUE;
}

BOOL CXTPCommandBars::FloatCommandBar(CXTPToolBar* pBar) {
  if (pBar->m_pDockBar) pBar->m_pDockBar->RemoveCommandBar(pBar, -1);
  pBar->m_pDockBar = nullptr;
  pBar->m_barPosition = xtpBarFloating;
  return TRUE;
}

CXTPToolBar* CXTPCommandBars::AddCustomBar(LPCTSTR lpszCaption, UINT nID, BOOL bTearOff) {
  CXTPToolBar* pBar = nullptr;
  XTP_COMMANDBARS_CREATEBAR cs;
  cs.bCustomBar = TRUE;
  cs.bTearOffBar = bTearOff;
  cs.lpcstrCaption = lpszCaption;
  cs.nID = nID;
  if (m_pFrame && m_pFrame->GetSafeHwnd() &&
      ::SendMessageW(m_pFrame->GetSafeHwnd(), XTPWM_COMMANDBARS_CREATEBAR, 0,
                     reinterpret_cast<LPARAM>(&cs)) != 0 && cs.pCommandBar) {
    pBar = dynamic_cast<CXTPToolBar*>(cs.pCommandBar);
    // A bar of another kind is not ours to keep.
    if (!pBar) cs.pCommandBar->InternalRelease();
  }
  if (!pBar) pBar = static_cast<CXTPToolBar*>(RUNTIME_CLASS(CXTPToolBar)->CreateObject());
  pBar->SetCommandBars(this);
  pBar->m_strTitle = lpszCaption ? lpszCaption : L"";
  if (!pBar->CreateBarWindow(bTearOff ? xtpBarFloating : xtpBarTop)) {
    pBar->InternalRelease();
    return nullptr;
  }
  m_arrBars.Add(pBar);
  pBar->m_nBarID = nID;
  pBar->m_bBuiltIn = FALSE;
  pBar->m_bTearOff = bTearOff;
  if (!bTearOff) RecalcFrameLayout(FALSE);
  AddToReBar(pBar);
  return pBar;
}

CXTPToolBar* CXTPCommandBars::AddToolBar(LPCTSTR lpszCaption, UINT nID, BOOL bFloating) {
  CXTPToolBar* pBar = AddCustomBar(lpszCaption, nID, bFloating);
  if (pBar) pBar->m_bTearOff = FALSE;
  return pBar;
}

CXTPToolBar* CXTPCommandBars::Add(CXTPToolBar* pToolBar, LPCTSTR lpszCaption, int nPosition) {
  if (!pToolBar) return nullptr;
  pToolBar->SetCommandBars(this);
  pToolBar->m_strTitle = lpszCaption ? lpszCaption : L"";
  if (!pToolBar->CreateBarWindow(static_cast<DWORD>(nPosition))) {
    pToolBar->InternalRelease();
    return nullptr;
  }
  m_arrBars.Add(pToolBar);
  return pToolBar;
}

namespace {

CXTPReBar* SiteReBar(CWnd* pSite) {
  HWND hSite = pSite ? pSite->GetSafeHwnd() : nullptr;
  HWND hReBar = hSite ? ::GetDlgItem(hSite, AFX_IDW_REBAR) : nullptr;
  return hReBar ? dynamic_cast<CXTPReBar*>(CWnd::FromHandlePermanent(hReBar)) : nullptr;
}

}  // namespace

void CXTPCommandBars::AddToReBar(CXTPToolBar* pToolBar) {
  if (CXTPReBar* pReBar = SiteReBar(m_pFrame)) pReBar->AddToolBar(pToolBar);
}

void CXTPCommandBars::RemoveFromReBar(CXTPToolBar* pToolBar) {
  CXTPReBar* pReBar = SiteReBar(m_pFrame);
  if (!pReBar) return;
  int nBand = pReBar->FindBand(pToolBar);
  if (nBand != -1) ::SendMessageW(pReBar->GetSafeHwnd(), RB_DELETEBAND, nBand, 0);
}

CXTPToolBar* CXTPCommandBars::GetToolBar(UINT nID) const {
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
    if (m_arrBars[i]->GetBarID() == nID) return m_arrBars[i];
  return nullptr;
}

void CXTPCommandBars::HideCommandBars(BOOL bHide) {
  bHide = bHide ? TRUE : FALSE;
  if (m_bHideCommandBars == bHide) return;
  m_bHideCommandBars = bHide;
  // Shortcuts of hidden bars would run commands nobody sees.
  if (m_pShortcutManager) m_pShortcutManager->m_nDisableShortcuts += bHide ? 1 : -1;
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i) m_arrBars[i]->SetSuspended(bHide);
}
