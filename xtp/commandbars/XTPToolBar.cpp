#include "xtp/commandbars/XTPToolBar.h"

#include "mfc/win/Module.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

constexpr DWORD kNewToolBarFlags = 0x3F;

}  // namespace

IMPLEMENT_DYNCREATE(CXTPToolBar, CXTPCommandBar)

CXTPToolBar::CXTPToolBar() { m_dwFlags = kNewToolBarFlags; }

void CXTPToolBar::SetVisible(BOOL bVisible) {
  m_bVisible = bVisible;
  if (HWND hWnd = GetSafeHwnd()) ::ShowWindow(hWnd, bVisible ? SW_SHOWNA : SW_HIDE);
}

// --- Reset ---------------------------------------------------------------------------------

BOOL CXTPToolBar::ConfirmReset() {
  CString strFormat = XTPResourceManager()->LoadString(XTP_IDS_CONFIRM_RESET);
  CString strMessage;
  strMessage.Format(strFormat, static_cast<LPCTSTR>(GetTitle()));
  CWnd* pSite = GetSite();
  HWND hOwner = pSite ? pSite->GetSafeHwnd() : nullptr;
  return ::MessageBoxW(hOwner, strMessage, AfxGetAppName(), MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

void CXTPToolBar::Reset(BOOL bShowWarningMessage) {
  if (!m_bBuiltIn || m_nBarID == 0 || !m_bCustomizable) return;
  if (bShowWarningMessage && !ConfirmReset()) return;
  CXTPOriginalControls* pOriginal = m_pControls->GetSnapshot();
  if (pOriginal) {
    // The snapshot stays the bar's while its copies come back.
    pOriginal->InternalAddRef();
    m_pControls->RemoveAll();
    for (int i = 0; i < pOriginal->GetCount(); ++i) {
      CXTPControl* pControl = pOriginal->GetAt(i);
      if (!pControl->m_bTemporary) m_pControls->AddClone(pControl, -1, TRUE);
    }
    pOriginal->InternalRelease();
  }
  if (CWnd* pSite = GetSite())
    ::SendMessageW(pSite->GetSafeHwnd(), XTPWM_TOOLBARRESET, 0, reinterpret_cast<LPARAM>(this));
  UpdateCommandUI();
  DelayLayout();
}

BOOL CXTPToolBar::IsResettable() const {
  if (!IsCustomizable()) return FALSE;
  CXTPOriginalControls* pOriginal = m_pControls->GetSnapshot();
  return !pOriginal || !m_pControls->IsEqual(pOriginal);
}
