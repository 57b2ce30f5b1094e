#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPShortcutManager.h"

#include "mfc/win/App.h"
#include "mfc/win/DocTemplate.h"
#include "mfc/win/Document.h"
#include "mfc/win/Frame.h"
#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBarsFrameHook.h"
#include "xtp/commandbars/XTPDockBar.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/XTPCommandBarsOffice2000Theme.h"
#include "xtp/commandbars/XTPCommandBarsOptions.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPCustomizeDragSource.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPMenuSoundPlayer.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/common/XTPToolTipContext.h"

namespace {

// The manager's tooltips start without this style bit.
constexpr DWORD kManagerTipStyleCleared = 0x2;
constexpr UINT XTPWM_DRAGCONTROLCHANGED = 0x2857;
constexpr int kOptionsSectionMax = 255;
constexpr UINT kCustomizeCommandId = 35001;

// "<name>-Options", or empty when the name is missing or too long: like
// every section of a stored layout it stays within 255 characters, and a
// longer one is refused rather than overrunning or cut to another name.
CString OptionsSectionName(LPCTSTR lpszProfileName) {
  if (!lpszProfileName) return CString();
  CString strSection(lpszProfileName);
  strSection += L"-Options";
  if (strSection.GetLength() > kOptionsSectionMax) return CString();
  return strSection;
}

BOOL CommandIdInSet(const CXTPCommandIdSet& set, UINT nId) {
  BOOL bValue = FALSE;
  return set.Lookup(nId, bValue);
}

}  // namespace

CXTPPaintManager* XTPPaintManager() {
  if (!CXTPPaintManager::s_pInstance) {
    XTPResourceImages();
    CXTPPaintManager::SetGlobalTheme(new CXTPCommandBarsOffice2000Theme);
    CXTPPaintManager::s_pInstance->m_nTheme = xtpThemeOffice2000;
  }
  return CXTPPaintManager::s_pInstance;
}

CXTPCommandBarList::~CXTPCommandBarList() { RemoveAll(); }

CXTPCommandBar* CXTPCommandBarList::Add(CXTPCommandBar* pCommandBar) {
  m_arrBars.Add(pCommandBar);
  return pCommandBar;
}

BOOL CXTPCommandBarList::Lookup(CXTPCommandBar* pCommandBar) const {
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
    if (m_arrBars[i] == pCommandBar) return TRUE;
  return FALSE;
}

CXTPCommandBar* CXTPCommandBarList::FindCommandBar(UINT nBarID) const {
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
    if (m_arrBars[i]->GetBarID() == nBarID) return m_arrBars[i];
  return nullptr;
}

CXTPCommandBar* CXTPCommandBarsContextMenus::Add(CXTPCommandBar* pCommandBar) {
  if (auto* pPopupBar = dynamic_cast<CXTPPopupBar*>(pCommandBar)) pPopupBar->m_bContextMenu = TRUE;
  return CXTPCommandBarList::Add(pCommandBar);
}

void CXTPCommandBarList::RemoveAll() {
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i) m_arrBars[i]->InternalRelease();
  m_arrBars.RemoveAll();
}

IMPLEMENT_DYNCREATE(CXTPCommandBars, CCmdTarget)

CXTPCommandBars::CXTPCommandBars() {
  m_pDragSource = new CXTPCustomizeDragSource(this);
  m_pOptions = new CXTPCommandBarsOptions;
  m_pOptions->m_pCommandBars = this;
  m_pToolTipContext = new CXTPToolTipContext;
  m_pToolTipContext->SetToolTipStyle(m_pToolTipContext->GetToolTipStyle() &
                                     ~kManagerTipStyleCleared);
  m_pActions = new CXTPControlActions(this);
  m_pShortcutManager = new CXTPShortcutManager(this);
  m_pContextMenus = new CXTPCommandBarsContextMenus(this);

  XTPMenuSoundPlayer();
  m_pOptions->ShowKeyboardCues(xtpKeyboardCuesShowWindowsDefault);
}

CXTPCommandBars::~CXTPCommandBars() {
  // The tips are owned here and stand for the bars' controls.
  HideKeyboardTips();
  // The context menus go while the manager they resolve through is whole.
  if (m_pContextMenus) m_pContextMenus->InternalRelease();
  m_pContextMenus = nullptr;
  if (m_pDragSelected) m_pDragSelected->InternalRelease();
  m_pDragSelected = nullptr;
  if (m_pDragObject) m_pDragObject->InternalRelease();
  m_pDragObject = nullptr;
  m_bRecalcLayout = TRUE;
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i) {
    CXTPToolBar* pBar = m_arrBars[i];
    if (pBar->GetSafeHwnd()) ::ShowWindow(pBar->GetSafeHwnd(), SW_HIDE);
    RemoveFromReBar(pBar);
    pBar->OnRemoved();
    pBar->InternalRelease();
  }
  m_arrBars.RemoveAll();
  for (CXTPDockBar*& pDockBar : m_pDocks) {
    delete pDockBar;
    pDockBar = nullptr;
  }
  delete m_pDragSource;
  m_pDragSource = nullptr;
  if (m_pPaintManager) m_pPaintManager->InternalRelease();
  if (m_pImageManager) m_pImageManager->InternalRelease();
  if (m_pToolTipContext) m_pToolTipContext->InternalRelease();
  if (m_pOptions) m_pOptions->InternalRelease();
  XTPMenuSoundPlayer()->StopThread();
  if (m_pActions) {
    m_pActions->RemoveAll();
    m_pActions->InternalRelease();
  }
  delete m_pFrameHook;
  m_pFrameHook = nullptr;
  if (m_pShortcutManager) m_pShortcutManager->InternalRelease();
  m_pShortcutManager = nullptr;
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
  SetKeyboardCuesShown(bMode);
}

void CXTPCommandBars::SetDragControl(CXTPControl* pControl) {
  BOOL bChanged = FALSE;
  if (m_pDragObject) {
    m_pDragObject->InternalRelease();
    m_pDragObject = nullptr;
    RedrawCommandBars();
    bChanged = TRUE;
  }
  if (pControl != m_pDragSelected) {
    if (pControl) pControl->InternalAddRef();
    CXTPControl* pOld = m_pDragSelected;
    m_pDragSelected = pControl;
    if (pOld) {
      pOld->RedrawParent(TRUE);
      pOld->InternalRelease();
    }
    if (pControl) pControl->RedrawParent(TRUE);
    bChanged = TRUE;
  }
  if (bChanged) NotifyDragObjectChanged();
}

void CXTPCommandBars::SetDragObject(CCmdTarget* pObject) {
  if (!pObject || pObject->IsKindOf(RUNTIME_CLASS(CXTPControl))) {
    SetDragControl(static_cast<CXTPControl*>(pObject));
    return;
  }
  if (pObject == m_pDragObject) return;
  pObject->InternalAddRef();
  CCmdTarget* pOldObject = m_pDragObject;
  CXTPControl* pOldControl = m_pDragSelected;
  m_pDragObject = pObject;
  m_pDragSelected = nullptr;
  if (pOldControl) {
    pOldControl->RedrawParent(TRUE);
    pOldControl->InternalRelease();
  }
  if (pOldObject) pOldObject->InternalRelease();
  // Only the bars know where such an object is drawn.
  RedrawCommandBars();
  NotifyDragObjectChanged();
}

void CXTPCommandBars::NotifyDragObjectChanged() {
  if (m_pFrame && m_pFrame->GetSafeHwnd())
    ::SendMessageW(m_pFrame->GetSafeHwnd(), XTPWM_DRAGCONTROLCHANGED, 0, 0);
}

CCmdTarget* CXTPCommandBars::GetDragObject() const {
  return m_pDragSelected ? static_cast<CCmdTarget*>(m_pDragSelected) : m_pDragObject;
}

BOOL CXTPCommandBars::IsCommandHidden(UINT nId) {
  return CommandIdInSet(m_pOptions->m_mapHiddenCommands, nId) &&
         !CommandIdInSet(m_pOptions->m_mapUsedCommands, nId);
}

BOOL CXTPCommandBars::IsControlHidden(CXTPControl* pControl) {
  if (IsCommandHidden(static_cast<UINT>(pControl->GetID()))) return TRUE;
  if (!m_pOptions->bAutoHideUnusedPopups) return FALSE;
  XTPControlType type = pControl->GetType();
  if (type != xtpControlPopup && type != xtpControlButtonPopup &&
      type != xtpControlSplitButtonPopup)
    return FALSE;
  CXTPCommandBar* pPopupBar = pControl->GetCommandBar();
  if (!pPopupBar || pPopupBar->GetControlCount() == 0) return FALSE;
  for (int i = 0; i < pPopupBar->GetControlCount(); ++i)
    if (!IsControlHidden(pPopupBar->GetControl(i))) return FALSE;
  return TRUE;
}

void CXTPCommandBars::SetCommandUsed(UINT nId) {
  if (!IsCommandHidden(nId)) return;
  m_pOptions->m_mapUsedCommands.SetAt(nId, TRUE);
  m_pOptions->bDirtyState = TRUE;
}

BOOL CXTPCommandBars::SaveOptions(LPCTSTR lpszProfileName) {
  CString strSection = OptionsSectionName(lpszProfileName);
  if (strSection.IsEmpty()) return FALSE;
  CXTPPropExchangeSection px(FALSE, strSection);
  if (!px) return FALSE;
  px->ClearSection();
  m_pOptions->DoPropExchange(px, TRUE);
  return TRUE;
}

BOOL CXTPCommandBars::LoadOptions(LPCTSTR lpszProfileName) {
  CString strSection = OptionsSectionName(lpszProfileName);
  if (strSection.IsEmpty()) return FALSE;
  CXTPPropExchangeSection px(TRUE, strSection);
  if (!px) return FALSE;
  m_pOptions->DoPropExchange(px, TRUE);
  return TRUE;
}

void CXTPCommandBars::SetSite(CWnd* pSite) {
  m_pFrame = pSite;
  HWND hWnd = pSite ? pSite->GetSafeHwnd() : nullptr;
  if (!hWnd) return;
  AFX_CMDHANDLERINFO info = {};
  m_bCustomizeAvail = pSite->OnCmdMsg(kCustomizeCommandId, CN_COMMAND, this, &info);
  m_bRightToLeft = (::GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) ? WS_EX_LAYOUTRTL : 0;
}

UINT CXTPCommandBars::GetActiveDocTemplate() {
  auto* pMDIFrame = dynamic_cast<CMDIFrameWnd*>(m_pFrame);
  if (!pMDIFrame || !pMDIFrame->GetSafeHwnd()) return 0;
  CMDIChildWnd* pChild = pMDIFrame->MDIGetActive();
  if (!pChild) return static_cast<WORD>(m_nDefaultMenuID);

  CDocument* pDocument = pChild->GetActiveDocument();
  if (!pDocument) return pChild->m_nIDHelp;
  auto* pTemplate = dynamic_cast<CMultiDocTemplate*>(pDocument->GetDocTemplate());
  if (!pTemplate) return 0;
  if (pTemplate->m_hMenuShared == pChild->m_hMenuShared) return pTemplate->m_nIDResource;

  // A child may show another template's menu: the first such template wins.
  CWinApp* pApp = AfxGetApp();
  if (!pApp) return 0;
  POSITION pos = pApp->GetFirstDocTemplatePosition();
  while (pos) {
    auto* pOther = dynamic_cast<CMultiDocTemplate*>(pApp->GetNextDocTemplate(pos));
    if (pOther && pOther->m_hMenuShared == pChild->m_hMenuShared) return pOther->m_nIDResource;
  }
  return 0;
}

void CXTPCommandBars::Remove(CXTPToolBar* pToolBar) {
  INT_PTR nIndex = -1;
  for (INT_PTR i = 0; i < m_arrBars.GetSize() && nIndex < 0; ++i)
    if (m_arrBars[i] == pToolBar) nIndex = i;
  if (nIndex < 0) return;
  if (pToolBar->GetSafeHwnd()) ::ShowWindow(pToolBar->GetSafeHwnd(), SW_HIDE);
  pToolBar->m_bVisible = FALSE;
  if (CXTPDockBar* pDockBar = pToolBar->GetDockBar()) pDockBar->RemoveCommandBar(pToolBar, -1);
  if (pToolBar->IsDocked()) RecalcFrameLayout(FALSE);
  RemoveFromReBar(pToolBar);
  pToolBar->OnRemoved();
  m_arrBars.RemoveAt(nIndex);
  pToolBar->InternalRelease();
}

void CXTPCommandBars::RemoveAll() {
  m_bRecalcLayout = TRUE;
  for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i) {
    CXTPToolBar* pToolBar = m_arrBars[i];
    if (pToolBar->GetSafeHwnd()) ::ShowWindow(pToolBar->GetSafeHwnd(), SW_HIDE);
    pToolBar->m_bVisible = FALSE;
    if (CXTPDockBar* pDockBar = pToolBar->GetDockBar()) pDockBar->RemoveCommandBar(pToolBar, -1);
    RemoveFromReBar(pToolBar);
    pToolBar->OnRemoved();
    pToolBar->InternalRelease();
  }
  m_arrBars.RemoveAll();
  m_bRecalcLayout = FALSE;
  RecalcFrameLayout(TRUE);
}
