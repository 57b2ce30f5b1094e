/*
 * Draws and measures the two buttons a ribbon group owns and runs the popup that a collapsed group
 * opens. Painting and sizing go to the ribbon painter, which is looked up anew for each call.
 * Opening builds a popup toolbar from m_pPopupGroup; closing ends its tracking and hands the
 * toolbar's group copy back through CopyFromPopup. Clone constructs a new button and then runs
 * Copy, which decides the group the new button stands for.
 */
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPCommandBarsClasses.h"
#include "xtp/commandbars/XTPControlAction.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/ribbon/XTPRibbonBar.h"
#include "xtp/ribbon/XTPRibbonBarMorePopupToolBar.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonPaintManager.h"
#include "xtp/ribbon/XTPRibbonTabPopupToolBar.h"

IMPLEMENT_SERIAL(CXTPRibbonGroupOption, CXTPControlButton, XTP_COMMANDBARS_SCHEMA)
IMPLEMENT_SERIAL(CXTPRibbonGroupControlPopup, CXTPControlPopup, XTP_COMMANDBARS_SCHEMA)

namespace {

// Null when the control has no paint manager or that manager has no ribbon painter; the callers
// then draw nothing or report a zero size.
CXTPRibbonPaintManager* RibbonPainterOf(CXTPControl* pControl) {
  CXTPPaintManager* pPaintManager = pControl->GetPaintManager();
  return pPaintManager ? pPaintManager->GetRibbonPaintManager() : nullptr;
}

}  // namespace

CXTPRibbonGroupOption::CXTPRibbonGroupOption() {
  m_controlType = xtpControlButton;
  m_dwFlags = xtpFlagNoMovable;
}

void CXTPRibbonGroupOption::Draw(CDC* pDC) {
  // Without a group there is no caption row to draw for, so the button paints as an ordinary one.
  if (!m_pRibbonGroup) {
    CXTPControlButton::Draw(pDC);
    return;
  }
  if (CXTPRibbonPaintManager* pRibbonPaintManager = RibbonPainterOf(this))
    pRibbonPaintManager->DrawGroupOptionButton(pDC, this, TRUE);
}

CXTPControl* CXTPRibbonGroupOption::Clone(BOOL bRecursive) {
  auto* pClone = new CXTPRibbonGroupOption;
  pClone->Copy(this, bRecursive);
  return pClone;
}

CXTPRibbonGroupControlPopup::CXTPRibbonGroupControlPopup(CXTPRibbonGroup* pGroup)
    : m_pPopupGroup(pGroup) {
  m_pRibbonGroup = pGroup;
  m_controlType = xtpControlButtonPopup;
  m_dwFlags = xtpFlagNoMovable | xtpFlagManualUpdate;
  CXTPPopupBar* pPopupBar = CXTPPopupBar::CreatePopupBar(nullptr);
  SetCommandBar(pPopupBar);
  // The button holds the bar from SetCommandBar on, so the reference from its creation is given up
  // here.
  if (pPopupBar) pPopupBar->InternalRelease();
}

// Flags in dwSkipFlags do not count as hiding: with xtpHideWrap passed, a button hidden by that
// flag alone is visible. A hidden action or group still hides it.
BOOL CXTPRibbonGroupControlPopup::IsVisible(DWORD dwSkipFlags) const {
  if (m_pAction && !m_pAction->GetVisible()) return FALSE;
  if ((m_dwHideFlags & ~dwSkipFlags) != 0) return FALSE;
  return !m_pPopupGroup || m_pPopupGroup->m_bVisible;
}

CSize CXTPRibbonGroupControlPopup::GetSize(CDC* pDC) {
  CXTPRibbonPaintManager* pRibbonPaintManager = RibbonPainterOf(this);
  // The same painter method measures with FALSE and paints with TRUE, so size and picture come
  // from one place.
  return pRibbonPaintManager ? pRibbonPaintManager->DrawGroupPopupButton(pDC, this, FALSE)
                             : CSize(0, 0);
}

void CXTPRibbonGroupControlPopup::Draw(CDC* pDC) {
  if (CXTPRibbonPaintManager* pRibbonPaintManager = RibbonPainterOf(this))
    pRibbonPaintManager->DrawGroupPopupButton(pDC, this, TRUE);
}

CXTPRibbonBar* CXTPRibbonGroupControlPopup::GetRibbonBar() const {
  if (auto* pRibbonBar = dynamic_cast<CXTPRibbonBar*>(m_pParent)) return pRibbonBar;
  if (auto* pTabPopup = dynamic_cast<CXTPRibbonTabPopupToolBar*>(m_pParent))
    return pTabPopup->m_pRibbonBar;
  if (auto* pGroupPopup = dynamic_cast<CXTPRibbonGroupPopupToolBar*>(m_pParent))
    return pGroupPopup->m_pRibbonBar;
  if (auto* pMorePopup = dynamic_cast<CXTPRibbonBarMorePopupToolBar*>(m_pParent))
    return pMorePopup->m_pRibbonBar;
  return nullptr;
}

void CXTPRibbonGroupControlPopup::Copy(CXTPControl* pControl, BOOL bRecursive) {
  CXTPControlPopup::Copy(pControl, bRecursive);
  auto* pSource = dynamic_cast<CXTPRibbonGroupControlPopup*>(pControl);
  if (!pSource) return;
  CXTPRibbonBar* pRibbonBar = GetRibbonBar();
  CXTPRibbonBar* pSourceRibbonBar = pSource->GetRibbonBar();
  // Between two ribbons the group is looked up by id, so the button does not point into the
  // source's ribbon. If either side has no ribbon yet, the source's pointer is taken as it is.
  if (pRibbonBar && pSourceRibbonBar && pRibbonBar != pSourceRibbonBar && pSource->m_pPopupGroup)
    m_pPopupGroup = pRibbonBar->FindGroup(pSource->m_pPopupGroup->GetID());
  else
    m_pPopupGroup = pSource->m_pPopupGroup;
}

BOOL CXTPRibbonGroupControlPopup::OnSetPopup(BOOL bPopup) {
  // Read before m_bPopup is overwritten: only a button that was open copies back, so a second
  // close leaves the group alone.
  const BOOL bWasOpen = m_bPopup;
  m_bPopup = bPopup;
  if (bPopup && m_pParent && m_pParent->GetSafeHwnd()) {
    // A fresh copy of the group each time the button opens; a button that
    // stands for no group opens a plain popup toolbar.
    CXTPPopupToolBar* pPopup = nullptr;
    if (m_pPopupGroup) {
      pPopup = new CXTPRibbonGroupPopupToolBar(m_pPopupGroup);
    } else {
      pPopup = new CXTPPopupToolBar;
      pPopup->SetCommandBars(GetCommandBars());
    }
    SetCommandBar(pPopup);
    pPopup->InternalRelease();
    // A popup that fails to open leaves the button closed, and a later close then copies nothing
    // back.
    if (!pPopup->Popup(this, TRUE)) m_bPopup = FALSE;
  } else if (!bPopup && m_pCommandBar) {
    CXTPCommandBar* pPopup = m_pCommandBar;
    // This reference keeps the toolbar, and with it m_pGroupCopy, alive until CopyFromPopup is
    // done, even if the end of tracking lets go of it.
    pPopup->InternalAddRef();
    pPopup->SetTrackingMode(FALSE);
    // What changed inside the popup (a gallery's selection, a checked
    // state) goes back to the group it stands for.
    auto* pGroupPopup = dynamic_cast<CXTPRibbonGroupPopupToolBar*>(pPopup);
    if (bWasOpen && pGroupPopup && pGroupPopup->m_pGroupCopy && m_pPopupGroup)
      m_pPopupGroup->CopyFromPopup(pGroupPopup->m_pGroupCopy);
    pPopup->InternalRelease();
  }
  if (IsVisible() && m_pParent) RedrawParent(TRUE);
  return TRUE;
}

CXTPControl* CXTPRibbonGroupControlPopup::Clone(BOOL bRecursive) {
  auto* pClone = new CXTPRibbonGroupControlPopup(m_pPopupGroup);
  pClone->Copy(this, bRecursive);
  return pClone;
}
