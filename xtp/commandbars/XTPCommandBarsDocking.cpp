// The manager's dock operations. Until the dock bars exist only what the
// toolbar relies on is here: a bar docks in a dock bar or not at all, and
// a floating bar is at the floating position.
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolBar.h"

BOOL CXTPCommandBars::DockCommandBar(CXTPToolBar* /*pBar*/, LPCRECT /*lpRect*/,
                                     CXTPDockBar* /*pDockBar*/) {
  // No dock bar is made yet, so there is none to dock in.
  return FALSE;
}

BOOL CXTPCommandBars::FloatCommandBar(CXTPToolBar* pBar) {
  if (!pBar) return FALSE;
  pBar->m_pDockBar = nullptr;
  pBar->m_barPosition = xtpBarFloating;
  return TRUE;
}

CXTPToolBar* CXTPCommandBars::AddCustomBar(LPCTSTR lpszCaption, UINT nID, BOOL bTearOffBar) {
  auto* pToolBar = static_cast<CXTPToolBar*>(RUNTIME_CLASS(CXTPToolBar)->CreateObject());
  pToolBar->SetCommandBars(this);
  if (m_pFrame && m_pFrame->GetSafeHwnd()) {
    XTP_COMMANDBARS_CREATEBAR cs;
    cs.pCommandBar = pToolBar;
    cs.bCustomBar = TRUE;
    cs.bTearOffBar = bTearOffBar;
    cs.lpcstrCaption = lpszCaption;
    cs.nID = nID;
    ::SendMessageW(m_pFrame->GetSafeHwnd(), XTPWM_COMMANDBARS_CREATEBAR, 0,
                   reinterpret_cast<LPARAM>(&cs));
  }
  pToolBar->SetTitle(lpszCaption);
  if (!pToolBar->Create(bTearOffBar ? xtpBarFloating : xtpBarTop)) {
    pToolBar->InternalRelease();
    return nullptr;
  }
  m_arrBars.Add(pToolBar);
  pToolBar->m_nBarID = nID;
  pToolBar->m_bBuiltIn = FALSE;
  pToolBar->m_bTearOff = bTearOffBar;
  if (!bTearOffBar) RecalcFrameLayout(FALSE);
  return pToolBar;
}

CXTPToolBar* CXTPCommandBars::GetToolBar(UINT nID) const {
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
    if (m_arrBars[i]->GetBarID() == nID) return m_arrBars[i];
  return nullptr;
}
