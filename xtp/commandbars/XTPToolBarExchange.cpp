// The toolbar's record of a saved layout, its placement from and to the
// placement records, and the merge of a loaded copy into a built-in bar.
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPCommandBarsLayout.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPDialogBar.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/commandbars/XTPDockContext.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/common/XTPPropExchange.h"
#include "xtp/common/XTPResourceManager.h"
#include "xtp/common/XTPWndRect.h"

void CXTPToolBar::DoPropExchange(CXTPPropExchange* pPX) {
  if (!pPX) return;
  CXTPCommandBar::DoPropExchange(pPX);
  const int nSchema = pPX->GetSchema();
  const BOOL bTrue = TRUE, bFalse = FALSE;
  pPX->ExchangeProp(L"BuiltIn", VT_BOOL, &m_bBuiltIn, &bTrue);
  pPX->ExchangeProp(L"TearOff", VT_BOOL, &m_bTearOff, &bFalse);
  if (nSchema > 6) pPX->ExchangeProp(L"Closeable", VT_BOOL, &m_bCloseable, &bTrue);
  if (nSchema > 7) pPX->ExchangeProp(L"ContextMenuPresent", VT_BOOL, &m_bContextMenuPresent, &bTrue);
  if (nSchema > 16)
    pPX->ExchangeProp(L"CustomizeDialogPresent", VT_BOOL, &m_bCustomizeDialogPresent, &bTrue);
  // Older layouts did not know the menu bar cannot be closed.
  if (pPX->IsLoading() && nSchema <= 16 && m_barType == xtpBarTypeMenuBar) m_bCloseable = FALSE;
}

BOOL CXTPToolBar::IsCustomized() const {
  if (!IsCustomizable()) return FALSE;
  CXTPOriginalControls* pSnapshot = m_pControls->GetSnapshot();
  return !pSnapshot || !m_pControls->IsEqual(pSnapshot);
}

void CXTPToolBar::MergeLoadedToolBar(CXTPToolBar* pToolBar, BOOL bSilent) {
  if (!pToolBar) return;
  CXTPOriginalControls* pLoadedSnapshot = pToolBar->m_pControls->GetSnapshot();
  CXTPOriginalControls* pOwnSnapshot = m_pControls->GetSnapshot();
  // Copy replaces the snapshot: the previous one is held across it.
  if (pOwnSnapshot) pOwnSnapshot->InternalAddRef();
  BOOL bCopy = TRUE;
  BOOL bKeepOwnSnapshot = !pLoadedSnapshot;
  if (pLoadedSnapshot && pOwnSnapshot && !pLoadedSnapshot->IsEqual(pOwnSnapshot)) {
    // The built-in toolbar changed since the layout was saved.
    bCopy = FALSE;
    if (!bSilent && !pToolBar->m_pControls->IsEqual(pLoadedSnapshot)) {
      CString strMessage;
      strMessage.Format(XTPResourceManager()->LoadString(XTP_IDS_CONFIRM_UPDATE),
                        static_cast<LPCTSTR>(m_strTitle));
      if (XTPResourceManager()->ShowMessage(strMessage, MB_YESNO | MB_ICONQUESTION) == IDNO) {
        bCopy = TRUE;
        bKeepOwnSnapshot = TRUE;
      }
    }
  }
  if (bCopy) {
    Copy(pToolBar, FALSE);
    if (bKeepOwnSnapshot) {
      m_pControls->SetSnapshot(pOwnSnapshot);
      pOwnSnapshot = nullptr;
    }
  }
  if (pOwnSnapshot) pOwnSnapshot->InternalRelease();
}

void CXTPToolBar::GetBarInfo(CToolBarInfo* pInfo) {
  pInfo->m_nBarID = m_nBarID;
  pInfo->m_pBar = this;
  pInfo->m_bVisible = IsVisible();
  pInfo->m_nMRUWidth = m_nMRUWidth;
  if (GetSafeHwnd()) {
    CXTPWndScreenRect rcWindow(this);
    CPoint pt = rcWindow.TopLeft();
    if (m_pDockBar && m_pDockBar->GetSafeHwnd()) m_pDockBar->ScreenToClient(&pt);
    pInfo->m_pointPos = pt;
  } else if (m_pDockContext) {
    pInfo->m_pointPos = m_pDockContext->m_ptMRUFloatPos;
  }
  pInfo->m_bFloating = m_barPosition == xtpBarFloating;
  if (m_pDockContext) {
    pInfo->m_uMRUDockPosition = static_cast<int>(m_pDockContext->m_uMRUDockPosition);
    pInfo->m_rectMRUDockPos = m_pDockContext->m_rectMRUDockPos;
    pInfo->m_ptMRUFloatPos = m_pDockContext->m_ptMRUFloatPos;
  }
  pInfo->m_bDialogBar = IsDialogBar();
  pInfo->m_szDialogBarDockingClient = CSize(0, 0);
  pInfo->m_szDialogBarFloatingClient = CSize(0, 0);
  if (auto* pDialogBar = dynamic_cast<CXTPDialogBar*>(this)) {
    pInfo->m_szDialogBarDockingClient = pDialogBar->m_szDockingClient;
    pInfo->m_szDialogBarFloatingClient = pDialogBar->m_szFloatingClient;
  }
}

void CXTPToolBar::SetBarInfo(CToolBarInfo* pInfo) {
  UINT nFlags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (!pInfo->m_bFloating) {
    nFlags |= SWP_NOSIZE;
    if (!m_pDockBar) nFlags |= SWP_NOMOVE;
  }
  m_nMRUWidth = pInfo->m_nMRUWidth;
  auto* pDialogBar = dynamic_cast<CXTPDialogBar*>(this);
  if (pInfo->m_bDialogBar && pDialogBar) {
    pDialogBar->m_szDockingClient = pInfo->m_szDialogBarDockingClient;
    pDialogBar->m_szFloatingClient = pInfo->m_szDialogBarFloatingClient;
  }
  if (!m_pDockContext) return;
  m_pDockContext->m_uMRUDockPosition = static_cast<UINT>(pInfo->m_uMRUDockPosition);
  m_pDockContext->m_rectMRUDockPos = pInfo->m_rectMRUDockPos;
  m_pDockContext->m_ptMRUFloatPos = pInfo->m_ptMRUFloatPos;
  if (GetSafeHwnd())
    ::SetWindowPos(GetSafeHwnd(), nullptr, pInfo->m_pointPos.x, pInfo->m_pointPos.y, 0, 0,
                   nFlags | (pInfo->m_bVisible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  m_bVisible = pInfo->m_bVisible ? TRUE : FALSE;
  if (pInfo->m_bFloating) OnRecalcLayout();
}
