/*
 * Keeps each command's texts and states in one action that its linked controls share, and keeps
 * the actions in an array ordered by id. Add gives an action its id, fills its texts from the
 * string resource and inserts it in order, which the binary search in FindAction depends on.
 * Controls join through AddControl and give up their own values; SetCaption then tells them of a
 * new text. RemoveAll unlinks the controls before it releases the actions, so no control is left
 * pointing at a released one.
 */
#include "xtp/commandbars/XTPControlAction.h"

#include "xtp/commandbars/XTPCommandBar.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandPrompt.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/common/XTPResourceManager.h"

namespace {

constexpr int kActionIdMax = 0x0FFFFFFE;

}  // namespace

IMPLEMENT_DYNAMIC(CXTPControlAction, CCmdTarget)

CXTPControlAction::CXTPControlAction(CXTPControlActions* pActions) : m_pActions(pActions) {}

CXTPControlAction::~CXTPControlAction() {
  if (m_pTarget) m_pTarget->InternalRelease();
}

void CXTPControlAction::AddControl(CXTPControl* pControl) {
  for (INT_PTR i = 0; i < m_arrControls.GetSize(); ++i)
    if (m_arrControls[i] == pControl) return;
  m_arrControls.Add(pControl);

  // -1 is neither TRUE nor FALSE and marks the control's own state as unset; RemoveControl puts
  // real values back.
  pControl->m_bEnabled = -1;
  pControl->m_bChecked = -1;
  pControl->m_nId = m_nId;
  pControl->m_strCaption.Empty();
  pControl->m_strTooltip.Empty();
  pControl->m_strDescription.Empty();
  pControl->m_strCategory.Empty();
  pControl->m_strShortcutText.Empty();
  pControl->m_strKeyboardTip.Empty();
}

void CXTPControlAction::RemoveControl(CXTPControl* pControl) {
  for (INT_PTR i = 0; i < m_arrControls.GetSize(); ++i) {
    if (m_arrControls[i] != pControl) continue;
    m_arrControls.RemoveAt(i);
    pControl->m_bEnabled = TRUE;
    pControl->m_bChecked = FALSE;
    return;
  }
}

void CXTPControlAction::SetCaption(LPCTSTR lpszCaption) {
  CString strCaption(lpszCaption);
  // "Open\tCtrl+O" is stored as "Open". The cut comes before the comparison, so a change in the
  // part after the TAB alone notifies nobody.
  int nTab = strCaption.Find(L'\t');
  if (nTab >= 0) strCaption = strCaption.Left(nTab);
  if (strCaption == m_strCaption) return;

  // Every control hears of the change while the old caption is still stored, and again once the
  // new one is in place.
  for (INT_PTR i = 0; i < m_arrControls.GetSize(); ++i)
    m_arrControls[i]->OnActionPropertyChanging(xtpActionPropertyCaption);
  m_strCaption = strCaption;
  for (INT_PTR i = 0; i < m_arrControls.GetSize(); ++i) {
    CXTPControl* pControl = m_arrControls[i];
    pControl->OnActionPropertyChanged(xtpActionPropertyCaption);
    if (pControl->GetParent()) pControl->GetParent()->DelayLayout();
  }
}

void CXTPControlAction::ApplyPrompt(LPCTSTR lpszPrompt) {
  if (!lpszPrompt || !*lpszPrompt) return;
  CString strPrompt(lpszPrompt);
  if (strPrompt.Find(L'\n') >= 0) {
    m_strTooltip = XTPGetPromptPart(strPrompt, 1);
    m_strDescription = XTPGetPromptPart(strPrompt, 0);
  } else {
    m_strTooltip = strPrompt;
    m_strDescription = strPrompt;
  }
  // Caption and keyboard tip are filled only when empty, so values set earlier survive, while
  // tooltip and description are overwritten. Linked controls are not notified.
  if (m_strCaption.IsEmpty()) m_strCaption = XTPGetPromptPart(strPrompt, 2);
  if (m_strKeyboardTip.IsEmpty()) m_strKeyboardTip = XTPGetPromptPart(strPrompt, 3);
}

BOOL CXTPControlAction::GetEnabled() const {
  CXTPCommandBars* pCommandBars = m_pActions ? m_pActions->GetCommandBars() : nullptr;
  if (pCommandBars && pCommandBars->IsCustomizeMode()) return TRUE;
  return m_bEnabled;
}

CXTPControlActions::CXTPControlActions(CXTPCommandBars* pCommandBars)
    : m_pCommandBars(pCommandBars) {}

CXTPControlActions::~CXTPControlActions() { RemoveAll(); }

CXTPControlAction* CXTPControlActions::FindAction(int nId) const {
  if (nId < 1 || nId > kActionIdMax) return nullptr;
  INT_PTR nLow = 0;
  INT_PTR nHigh = m_arrActions.GetSize() - 1;
  while (nLow <= nHigh) {
    INT_PTR nMiddle = nLow + (nHigh - nLow) / 2;
    CXTPControlAction* pAction = m_arrActions[nMiddle];
    if (pAction->m_nId == nId) return pAction;
    if (pAction->m_nId < nId)
      nLow = nMiddle + 1;
    else
      nHigh = nMiddle - 1;
  }
  return nullptr;
}

CXTPControlAction* CXTPControlActions::Add(int nId, CXTPControlAction* pAction) {
  pAction->m_nId = nId;
  CString strPrompt;
  if (nId > 0 && XTPResourceManager()->LoadString(&strPrompt, static_cast<UINT>(nId)))
    pAction->ApplyPrompt(strPrompt);

  // An equal id goes after those already stored: with ids 5 and 9, another 9 lands at index 2.
  INT_PTR nIndex = 0;
  while (nIndex < m_arrActions.GetSize() && m_arrActions[nIndex]->m_nId <= nId) ++nIndex;
  m_arrActions.InsertAt(nIndex, pAction);
  return pAction;
}

void CXTPControlActions::RemoveAll() {
  for (INT_PTR i = 0; i < m_arrActions.GetSize(); ++i) {
    CXTPControlAction* pAction = m_arrActions[i];
    while (pAction->GetCount() > 0) {
      CXTPControl* pControl = pAction->GetControl(0);
      int nBefore = pAction->GetCount();
      pControl->SetAction(nullptr);
      // An override that keeps the link would loop here for ever.
      if (pAction->GetCount() >= nBefore) {
        // Forces the count down so that the loop ends, and clears the back pointer before the
        // action is released.
        pAction->RemoveControl(pControl);
        if (pControl->m_pAction == pAction) pControl->m_pAction = nullptr;
      }
    }
    pAction->InternalRelease();
  }
  m_arrActions.RemoveAll();
}
