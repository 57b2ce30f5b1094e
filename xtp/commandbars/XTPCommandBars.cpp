#include "xtp/commandbars/XTPCommandBars.h"

#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPMenuSoundPlayer.h"
#include "xtp/common/XTPToolTipContext.h"

namespace {

// The manager's tooltips start without this style bit.
constexpr DWORD kManagerTipStyleCleared = 0x2;
constexpr UINT XTPWM_DRAGCONTROLCHANGED = 0x2857;

}  // namespace

CXTPPaintManager* XTPPaintManager() {
  if (!CXTPPaintManager::s_pInstance)
    CXTPPaintManager::SetGlobalTheme(new CXTPCommandBarsOffice2000Theme);
  return CXTPPaintManager::s_pInstance;
}

IMPLEMENT_DYNCREATE(CXTPCommandBars, CCmdTarget)

CXTPCommandBars::CXTPCommandBars() {
  m_pOptions = new CXTPCommandBarsOptions;
  m_pOptions->m_pCommandBars = this;
  m_pToolTipContext = new CXTPToolTipContext;
  m_pToolTipContext->SetToolTipStyle(m_pToolTipContext->GetToolTipStyle() &
                                     ~kManagerTipStyleCleared);
  m_pActions = new CXTPControlActions(this);

  XTPMenuSoundPlayer();
  m_pOptions->ShowKeyboardCues(xtpKeyboardCuesShowWindowsDefault);
  CXTPCommandBarsOptions::GetKeyboardCuesFlags(xtpKeyboardCuesShowWindowsDefault,
                                               &m_bKeyboardCuesVisible, &m_bUseKeyboardCues);
}

CXTPCommandBars::~CXTPCommandBars() {
  if (m_pDragSelected) m_pDragSelected->InternalRelease();
  m_pDragSelected = nullptr;
  if (m_pPaintManager) m_pPaintManager->InternalRelease();
  if (m_pImageManager) m_pImageManager->InternalRelease();
  if (m_pToolTipContext) m_pToolTipContext->InternalRelease();
  if (m_pOptions) m_pOptions->InternalRelease();
  XTPMenuSoundPlayer()->StopThread();
  if (m_pActions) {
    m_pActions->RemoveAll();
    m_pActions->InternalRelease();
  }
}

CXTPPaintManager* CXTPCommandBars::GetPaintManager() const {
  return m_pPaintManager ? m_pPaintManager : XTPPaintManager();
}

CXTPImageManager* CXTPCommandBars::GetImageManager() const {
  return m_pImageManager ? m_pImageManager : XTPImageManager();
}

CXTPControlAction* CXTPCommandBars::EnsureAction(int nId) {
  CXTPControlAction* pAction = m_pActions->FindAction(nId);
  if (pAction) return pAction;
  return m_pActions->Add(nId, new CXTPControlAction(m_pActions));
}

void CXTPCommandBars::SetCustomizeMode(BOOL bMode) {
  m_pOptions->bDirtyState = TRUE;
  m_bCustomizeMode = bMode;
  SetDragControl(nullptr);
  if (m_bUseKeyboardCues) m_bKeyboardCuesVisible = bMode;
}

void CXTPCommandBars::SetDragControl(CXTPControl* pControl) {
  if (pControl == m_pDragSelected) return;
  if (pControl) pControl->InternalAddRef();
  CXTPControl* pOld = m_pDragSelected;
  m_pDragSelected = pControl;
  if (pOld) {
    pOld->RedrawParent(TRUE);
    pOld->InternalRelease();
  }
  if (pControl) pControl->RedrawParent(TRUE);
  if (m_pFrame && m_pFrame->GetSafeHwnd())
    ::SendMessageW(m_pFrame->GetSafeHwnd(), XTPWM_DRAGCONTROLCHANGED, 0, 0);
}
