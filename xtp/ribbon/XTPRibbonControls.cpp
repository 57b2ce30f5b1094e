/*
 * Keeps two collections that share control objects in step with each other and with the ribbon
 * groups. A control added to the quick access list is also inserted into the ribbon's collection,
 * which takes a reference of its own. Removal may start on either side and is passed to the other;
 * clearing a control's m_pControls first, and taking it out of the list's array early, stops the
 * calls from going round in circles. Two tests on a control decide what removal, copying and
 * saving may touch.
 */
#include "xtp/ribbon/XTPRibbonControls.h"

#include "xtp/common/XTPPropExchange.h"

#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonControlTab.h"
#include "xtp/ribbon/XTPRibbonControlsInsert.h"
#include "xtp/ribbon/XTPRibbonGroup.h"

IMPLEMENT_DYNCREATE(CXTPRibbonControls, CXTPControls)
IMPLEMENT_DYNCREATE(CXTPRibbonQuickAccessControls, CXTPControls)

namespace {

BOOL IsGroupButton(const CXTPControl* pControl) {
  return dynamic_cast<const CXTPRibbonGroupOption*>(pControl) ||
         dynamic_cast<const CXTPRibbonGroupControlPopup*>(pControl);
}

BOOL IsScrollButton(const CXTPControl* pControl) {
  return dynamic_cast<const CXTPRibbonScrollableBar::CControlGroupsScroll*>(pControl) != nullptr;
}

}  // namespace

// --- The ribbon's own collection -----------------------------------------------------------

CXTPRibbonBar* CXTPRibbonControls::GetRibbonBar() const {
  return dynamic_cast<CXTPRibbonBar*>(m_pParent);
}

// A group's button is structural only while it is linked to its group, so CXTPRibbonGroup clears
// the link before it takes the button out.
BOOL CXTPRibbonControls::IsStructuralControl(CXTPControl* pControl) const {
  if (!pControl) return FALSE;
  if (IsGroupButton(pControl)) return pControl->m_pRibbonGroup != nullptr;
  if (dynamic_cast<CXTPRibbonControlTab*>(pControl) || IsScrollButton(pControl)) return TRUE;
  CXTPRibbonBar* pRibbonBar = GetRibbonBar();
  return pRibbonBar && (pControl == pRibbonBar->GetControlQuickAccess() ||
                        pControl == pRibbonBar->GetControlQuickAccessMore());
}

// pControl must not be null here, as it is used without a check.
BOOL CXTPRibbonControls::IsChangeableControl(CXTPControl* pControl) const {
  if (pControl->GetTemporary() || pControl->m_pRibbonGroup) return FALSE;
  if (dynamic_cast<CXTPRibbonControlSystemButton*>(pControl)) return FALSE;
  if (dynamic_cast<CXTPRibbonControlTab*>(pControl) || IsScrollButton(pControl)) return FALSE;
  CXTPRibbonBar* pRibbonBar = GetRibbonBar();
  return !(pRibbonBar && pRibbonBar->IsQuickAccessControl(pControl));
}

void CXTPRibbonControls::DoPropExchange(CXTPPropExchange* pPX) {
  m_bLoadingRecord = pPX && pPX->IsLoading();
  try {
    CXTPControls::DoPropExchange(pPX);
  } catch (...) {
    // Left set after a failed load, the flag would go on widening what IsControlProtected guards.
    m_bLoadingRecord = FALSE;
    throw;
  }
  m_bLoadingRecord = FALSE;
}

void CXTPRibbonControls::Copy(CXTPControls* pControls, BOOL bRecursive) {
  RemoveAll();
  auto* pSource = dynamic_cast<CXTPRibbonControls*>(pControls);
  for (int i = 0; i < pControls->GetCount(); ++i) {
    CXTPControl* pSourceControl = pControls->GetAt(i);
    const BOOL bChangeable = pSource ? pSource->IsChangeableControl(pSourceControl)
                                     : !pSourceControl->GetTemporary();
    if (!bChangeable) continue;
    CObject* pObject = pSourceControl->GetRuntimeClass()->CreateObject();
    auto* pControl = dynamic_cast<CXTPControl*>(pObject);
    if (!pControl) {
      delete pObject;
      continue;
    }
    // The new object's first reference becomes the collection's, so none is added. The control has
    // its place in the collection before Copy fills it in.
    m_arrControls.Add(pControl);
    OnControlAdded(pControl);
    pControl->Copy(pSourceControl, bRecursive);
  }
}

void CXTPRibbonControls::OnControlRemoved(CXTPControl* pControl) {
  // Cleared before the group and the list are told: both look at this pointer and would otherwise
  // call Remove on this collection again.
  pControl->m_pControls = nullptr;
  if (CXTPRibbonGroup* pGroup = pControl->m_pRibbonGroup) pGroup->Remove(pControl);
  CXTPRibbonBar* pRibbonBar = GetRibbonBar();
  if (pRibbonBar) {
    if (pControl == pRibbonBar->m_pControlSystemButton) pRibbonBar->m_pControlSystemButton = nullptr;
    if (pRibbonBar->IsQuickAccessControl(pControl))
      pRibbonBar->GetQuickAccessControls()->Remove(pControl);
  }
  CXTPControls::OnControlRemoved(pControl);
}

// --- The quick access list -------------------------------------------------------------------

CXTPRibbonBar* CXTPRibbonQuickAccessControls::GetRibbonBar() const {
  return dynamic_cast<CXTPRibbonBar*>(m_pParent);
}

void CXTPRibbonQuickAccessControls::OnControlAdded(CXTPControl* pControl) {
  CXTPRibbonBar* pRibbonBar = GetRibbonBar();
  if (!pRibbonBar) return;
  int nPosition = -1;
  for (int i = GetCount() - 1; i >= 0; --i) {
    if (m_arrControls[i] == pControl) {
      nPosition = i;
      break;
    }
  }
  // The system button stays first.
  int nBefore = nPosition;
  // Behind a system button a list position shifts by one: the third control, position 2, goes in
  // at 3. A position of -1 appends.
  if (nBefore >= 0 && pRibbonBar->GetSystemButton()) ++nBefore;
  XTPRibbonInsertControl(pRibbonBar->GetControls(), pControl, nBefore);
  RefreshIndexes();
}

void CXTPRibbonQuickAccessControls::Remove(CXTPControl* pControl) {
  for (INT_PTR i = 0; i < m_arrControls.GetSize(); ++i) {
    if (m_arrControls[i] != pControl) continue;
    m_arrControls.RemoveAt(i);
    // The array entry is already gone, so a call coming back from the ribbon's collection finds
    // nothing to remove. The list's reference is released last and keeps the control alive until
    // then.
    OnControlRemoved(pControl);
    pControl->InternalRelease();
    return;
  }
}

void CXTPRibbonQuickAccessControls::OnControlRemoved(CXTPControl* pControl) {
  CXTPRibbonBar* pRibbonBar = GetRibbonBar();
  if (!pRibbonBar) return;
  CXTPControls* pControls = pRibbonBar->GetControls();
  // Through the collection, unless it is already leaving it.
  if (pControl->m_pControls == pControls) pControls->Remove(pControl);
}

void CXTPRibbonQuickAccessControls::RefreshIndexes() {
  // Only the parent is set; these controls also stand in the ribbon's collection, where their
  // positions can differ.
  for (int i = 0; i < GetCount(); ++i) m_arrControls[i]->SetParent(m_pParent);
}

CXTPControl* CXTPRibbonQuickAccessControls::FindDuplicate(CXTPControl* pControl) const {
  for (int i = 0; i < GetCount(); ++i) {
    // pControl itself is not skipped if it is in the list.
    CXTPControl* p = m_arrControls[i];
    if (p->GetID() == pControl->GetID() && p->IsVisible(xtpHideWrap) &&
        p->GetType() == pControl->GetType() &&
        p->GetRuntimeClass() == pControl->GetRuntimeClass())
      return p;
  }
  return nullptr;
}
